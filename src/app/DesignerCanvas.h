#pragma once

#include <QWidget>

class Editor;
class ScreenModel;

// The one canvas that shows the whole editor; every paint redraws it from the
// model. Mouse and key events are only translated into the editor's handlers.
class DesignerCanvas : public QWidget
{
    Q_OBJECT

  public:
    DesignerCanvas(ScreenModel &model, QWidget *parent = nullptr);

    // The handlers that the canvas's mouse and key events go to.
    void SetEditor(Editor *editor);

    // The editor's one-character key text for a Qt key, or an empty text for
    // the keys the editor does not handle.
    static QString KeyText(int qtKey);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    ScreenModel &m_model;
    Editor *m_editor = nullptr;
    // Drag and release events belong to a press that the editor handled.
    bool m_pressHandled = false;
};

#pragma once

#include "app/QtPlatform.h"
#include "model/ScreenModel.h"

#include <QWidget>

#include <memory>

class DesignerCanvas;
class Editor;
class QLabel;
class QLineEdit;

// The single editor window: the canvas that fills it, and over the third
// toolbar row the "Untitled" label and the sampled-colour field.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int OpeningWidth = 1500;
    static constexpr int OpeningHeight = 940;
    static constexpr int MinimumWidth = 1420;
    static constexpr int MinimumHeight = 900;

    // Tests pass a scripted platform; the program uses the Qt one.
    explicit MainWindow(Platform *platform = nullptr, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Centres the window on the main screen, shows it and runs the opening
    // handler; once open, a further call only brings the same window forward.
    void Open();
    void Event_Opening();

    ScreenModel &Model() { return m_model; }
    Platform &PlatformServices() { return *m_platform; }
    Editor &Interaction() { return *m_editor; }
    DesignerCanvas *Designer() const { return m_designer; }
    QLabel *SampledColorLabel() const { return m_sampledColorLabel; }
    QLineEdit *SampledColorField() const { return m_sampledColorField; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ScreenModel m_model;
    std::unique_ptr<QtPlatform> m_ownPlatform;
    Platform *m_platform;
    std::unique_ptr<Editor> m_editor;
    DesignerCanvas *m_designer;
    QLabel *m_sampledColorLabel;
    QLineEdit *m_sampledColorField;
    bool m_opened = false;
};

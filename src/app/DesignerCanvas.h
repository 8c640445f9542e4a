#pragma once

#include <QWidget>

class ScreenModel;

// The one canvas that shows the whole editor; every paint redraws it from the model.
class DesignerCanvas : public QWidget
{
    Q_OBJECT

public:
    DesignerCanvas(ScreenModel &model, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenModel &m_model;
};

#include "app/DesignerCanvas.h"

#include "model/ScreenModel.h"
#include "render/DrawUI.h"

#include <QPainter>

DesignerCanvas::DesignerCanvas(ScreenModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("Designer"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setToolTip(QStringLiteral("Drag elements to move them. Drag the blue handle to resize."));
}

void DesignerCanvas::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    DrawUI(g, m_model, width(), height());
}

#include "render/DrawUI.h"

#include "model/ScreenModel.h"

#include <QPainter>

void DrawUI(QPainter &g, ScreenModel &model, qint64 canvasWidth, qint64 canvasHeight)
{
    model.EnsureModel();
    g.fillRect(QRect(0, 0, int(canvasWidth), int(canvasHeight)), QColor::fromRgb(0x20242B));
    g.setPen(QColor::fromRgb(0xFFFFFF));
    g.drawText(QPoint(18, int(canvasHeight) - 24), model.StatusText);
}

/*
 * Helpers that put the canvas drawing model onto a QPainter: one colour serves as both pen and
 * brush, each font setting changes a single attribute of the painter's current font, and integer
 * rectangles are clamped to int before they are filled or outlined.
 */
#include "render/Painting.h"

#include "model/SharedRules.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <limits>

void SetDrawingColor(QPainter &g, const QColor &color)
{
    QPen pen(color);
    pen.setWidth(1);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    g.setPen(pen);
    g.setBrush(color);
}

void SetFontFace(QPainter &g, const QString &family)
{
    QFont font = g.font();
    font.setFamily(family);
    g.setFont(font);
}

void SetFontPoints(QPainter &g, double points)
{
    QFont font = g.font();
    // The size passes through float, so points keep only single precision; at 144 DPI, 12 points
    // become a point size of 8, which Qt draws at 8 * 144 / 72 = 16 pixels, that is 12 * 4 / 3.
    const float single = float(points);
    // Qt turns points into pixels with the device's logical DPI; scale so that
    // the pixel size is always points * 4 / 3.
    const int dpi = g.device() ? g.device()->logicalDpiY() : 96;
    font.setPointSizeF(double(single) * 96.0 / double(dpi > 0 ? dpi : 96));
    g.setFont(font);
}

void SetFontBold(QPainter &g, bool bold)
{
    QFont font = g.font();
    font.setBold(bold);
    g.setFont(font);
}

int ToPainterCoordinate(qint64 v)
{
    // Clamping to half the int range keeps the sum of a clamped x and w within int.
    return int(Clamp<qint64>(v, std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2));
}

QRect ToQRect(const CanvasRect &r)
{
    return QRect(ToPainterCoordinate(r.x), ToPainterCoordinate(r.y), ToPainterCoordinate(r.w),
                 ToPainterCoordinate(r.h));
}

void FillCanvasRect(QPainter &g, const CanvasRect &r)
{
    if (r.w > 0 && r.h > 0)
        g.fillRect(ToQRect(r), g.brush());
}

void StrokeCanvasRect(QPainter &g, const CanvasRect &r)
{
    if (r.w <= 0 || r.h <= 0)
        return;
    const QRect area = ToQRect(r);
    const QBrush brush = g.brush();
    g.setBrush(Qt::NoBrush);
    // With the one-pixel pen, drawRect covers width + 1 pixels, so w = 10 is drawn with width 9
    // over the ten filled columns; the brush is cleared so the inside stays unfilled, then
    // restored for later fills.
    g.drawRect(QRect(area.x(), area.y(), area.width() - 1, area.height() - 1));
    g.setBrush(brush);
}

#pragma once

#include "model/PreviewGeometry.h"

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

// The canvas keeps one drawing colour for strokes, fills and text, and text
// settings that stay in force until the next step changes them.

// Sets the pen (one pixel, square caps) and the brush to the colour together.
void SetDrawingColor(QPainter &g, const QColor &color);

// Font face, size and bold of the painter. Sizes are points, kept in single
// precision; one point is 4/3 of a canvas pixel whatever the device's DPI.
void SetFontFace(QPainter &g, const QString &family);
void SetFontPoints(QPainter &g, double points);
void SetFontBold(QPainter &g, bool bold);

// A canvas rectangle (x, y, w, h) covers the pixels x .. x + w - 1 and
// y .. y + h - 1 when filled, and its outline lies on those same border pixels,
// so an outline over a fill frames exactly the filled area. Coordinates are
// limited to what Qt can take.
int ToPainterCoordinate(qint64 v);
QRect ToQRect(const CanvasRect &r);
void FillCanvasRect(QPainter &g, const CanvasRect &r);   // in the current drawing colour
void StrokeCanvasRect(QPainter &g, const CanvasRect &r); // one pixel, no fill

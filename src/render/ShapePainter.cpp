/*
 * Runs a list of shape steps on a QPainter, handing it nothing far from the visible area.
 * PaintShapes derives one widened Bounds from the VisibleArea and dispatches each step variant to
 * a helper. Colour and font steps change painter state that later steps draw with, so the order of
 * the steps matters. Shapes within SafeReach go to the painter's own primitives; larger ones are
 * cut first: rectangles by intersection, lines by Liang-Barsky, ovals and rounded rectangles row
 * by row, and pictures by cutting source and target in proportion.
 */
#include "render/ShapePainter.h"

#include "render/Painting.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Shapes within this distance of the visible area go to the painter as they
// are; beyond it the painter's own integer and fixed-point coordinates would
// no longer be safe, so such shapes are cut to the visible area first.
constexpr double SafeReach = 4096;

// The visible area, widened by a pixel so that cut edges fall outside it.
struct Bounds
{
    // Whole-pixel edges in canvas coordinates. right and bottom are exclusive.
    double left, top, right, bottom;
};

Bounds CutBounds(const VisibleArea &v)
{
    // Edges are rounded outward and widened by 2; for example, a visible left of 10.5 becomes 8.
    return {std::floor(v.left) - 2, std::floor(v.top) - 2, std::ceil(v.right) + 2, std::ceil(v.bottom) + 2};
}

bool WithinReach(const Bounds &b, const ShapeRect &r)
{
    // Checks the whole shape, not just its overlap. With bounds left 0, a rectangle at x = -5000
    // is out of reach even if it also covers the visible area.
    return r.x >= b.left - SafeReach && r.y >= b.top - SafeReach && r.x + r.w <= b.right + SafeReach &&
           r.y + r.h <= b.bottom + SafeReach;
}

bool Touches(const Bounds &b, const ShapeRect &r)
{
    // The comparisons are strict, so a shape that ends exactly on the bounds' left edge does not
    // touch it.
    return r.x < b.right && r.x + r.w > b.left && r.y < b.bottom && r.y + r.h > b.top;
}

void FillCut(QPainter &g, const Bounds &b, double x, double y, double w, double h)
{
    // This test is written negated so that NaN sizes are rejected too, along with zero and
    // negative ones.
    if (!(w > 0 && h > 0))
        return;
    const double x0 = std::max(x, b.left), y0 = std::max(y, b.top);
    const double x1 = std::min(x + w, b.right), y1 = std::min(y + h, b.bottom);
    if (x0 >= x1 || y0 >= y1)
        return;
    // The rectangle handed over is never larger than the bounds, whatever the shape's size.
    g.fillRect(QRectF(x0, y0, x1 - x0, y1 - y0), g.brush());
}

void StrokeCut(QPainter &g, const Bounds &b, const ShapeRect &r)
{
    // Four one-pixel bands cover the border. For r = (0, 0, 5, 3): row 0, row 2, then columns 0
    // and 4 on row 1. With h = 1, only the top band is drawn; with h = 2, both rows but no sides;
    // with w = 1, the left side only.
    if (!(r.w > 0 && r.h > 0))
        return;
    FillCut(g, b, r.x, r.y, r.w, 1);
    if (r.h > 1)
        FillCut(g, b, r.x, r.y + r.h - 1, r.w, 1);
    if (r.h > 2) {
        FillCut(g, b, r.x, r.y + 1, 1, r.h - 2);
        if (r.w > 1)
            FillCut(g, b, r.x + r.w - 1, r.y + 1, 1, r.h - 2);
    }
}

// The horizontal extent at height yc of a rectangle with elliptic corners of
// radii rx, ry (an oval when they are half the sides).
bool SpanAt(const ShapeRect &r, double rx, double ry, double yc, double &x0, double &x1)
{
    // Rows outside the rectangle have no span.
    if (yc < r.y || yc > r.y + r.h)
        return false;
    double inset = 0;
    if (ry > 0) {
        double dy = 0;
        // dy is how far into a corner's radius the row lies, from 0 to 1, and the inset follows
        // the ellipse rx * (1 - sqrt(1 - dy^2)). For rx = ry = 10 and dy = 0.6, sqrt(0.64) = 0.8,
        // so the inset is 2.
        if (yc < r.y + ry)
            dy = (r.y + ry - yc) / ry;
        else if (yc > r.y + r.h - ry)
            dy = (yc - (r.y + r.h - ry)) / ry;
        if (dy > 0)
            inset = rx * (1.0 - std::sqrt(std::max(0.0, 1.0 - dy * dy)));
    }
    x0 = r.x + inset;
    x1 = r.x + r.w - inset;
    return x0 <= x1;
}

// Pixel columns whose centres lie inside the shape on row py, or false.
bool PixelSpan(const ShapeRect &r, double rx, double ry, double py, double &first, double &last)
{
    double x0, x1;
    if (!SpanAt(r, rx, ry, py + 0.5, x0, x1))
        return false;
    // These are the columns whose centre c + 0.5 lies within [x0, x1]. x0 = 2.3 gives ceil(1.8) =
    // 2 (centre 2.5), and x1 = 7.5 gives floor(7.0) = 7 (centre 7.5, on the edge and kept).
    first = std::ceil(x0 - 0.5);
    last = std::floor(x1 - 0.5);
    return first <= last;
}

// Row-by-row drawing of a shape far larger than the canvas, over the visible rows only.
void FillRowsCut(QPainter &g, const Bounds &b, const ShapeRect &r, double rx, double ry)
{
    // The rows are limited to the bounds, so the loop runs at most the bounds' height, whatever
    // the shape's height.
    const double top = std::max(std::floor(r.y), b.top);
    const double bottom = std::min(std::ceil(r.y + r.h), b.bottom);
    for (double py = top; py < bottom; ++py) {
        double first, last;
        if (PixelSpan(r, rx, ry, py, first, last))
            FillCut(g, b, first, py, last - first + 1, 1);
    }
}

void StrokeRowsCut(QPainter &g, const Bounds &b, const ShapeRect &r, double rx, double ry)
{
    const double top = std::max(std::floor(r.y), b.top);
    const double bottom = std::min(std::ceil(r.y + r.h), b.bottom);
    for (double py = top; py < bottom; ++py) {
        double first, last, aboveFirst, aboveLast, belowFirst, belowLast;
        if (!PixelSpan(r, rx, ry, py, first, last))
            continue;
        const bool above = PixelSpan(r, rx, ry, py - 1, aboveFirst, aboveLast);
        const bool below = PixelSpan(r, rx, ry, py + 1, belowFirst, belowLast);
        // A row with no span above or below it is a top or bottom edge of the shape and is drawn
        // in full.
        if (!above || !below) {
            FillCut(g, b, first, py, last - first + 1, 1);
            continue;
        }
        // Otherwise, only pixels reaching to just inside the neighbours' ends are kept, so sloping
        // edges stay connected. With first = 10 and neighbours starting at 6 and 14, pixels 10..13
        // are drawn; when both neighbours start at 10, only pixel 10 is drawn.
        const double leftEnd = std::max(first, std::max(aboveFirst, belowFirst) - 1);
        const double rightStart = std::min(last, std::min(aboveLast, belowLast) + 1);
        FillCut(g, b, first, py, leftEnd - first + 1, 1);
        FillCut(g, b, rightStart, py, last - rightStart + 1, 1);
    }
}

void FillOval(QPainter &g, const Bounds &b, const ShapeRect &r)
{
    if (!(r.w > 0 && r.h > 0) || !Touches(b, r))
        return;
    if (!WithinReach(b, r)) {
        FillRowsCut(g, b, r, r.w / 2, r.h / 2);
        return;
    }
    // The pen is cleared so the ellipse is filled without an outline, then restored for later
    // steps such as lines.
    const QPen pen = g.pen();
    g.setPen(Qt::NoPen);
    g.drawEllipse(QRectF(r.x, r.y, r.w, r.h));
    g.setPen(pen);
}

void StrokeOval(QPainter &g, const Bounds &b, const ShapeRect &r)
{
    if (!(r.w > 0 && r.h > 0) || !Touches(b, r))
        return;
    if (!WithinReach(b, r)) {
        StrokeRowsCut(g, b, r, r.w / 2, r.h / 2);
        return;
    }
    const QBrush brush = g.brush();
    g.setBrush(Qt::NoBrush);
    // The box is one smaller in each direction so that the one-pixel outline lands on the last
    // column and row, as StrokeCut's coverage does.
    g.drawEllipse(QRectF(r.x, r.y, r.w - 1, r.h - 1));
    g.setBrush(brush);
}

void FillRoundedRect(QPainter &g, const Bounds &b, const ShapeRect &r, double radius)
{
    if (!(r.w > 0 && r.h > 0) || !Touches(b, r))
        return;
    // Each radius is clamped to half its side, and a negative radius gives square corners. With w
    // = 10, h = 40 and radius 8, rx = 5 and ry = 8.
    const double rx = std::clamp(radius, 0.0, r.w / 2), ry = std::clamp(radius, 0.0, r.h / 2);
    if (!WithinReach(b, r)) {
        FillRowsCut(g, b, r, rx, ry);
        return;
    }
    const QPen pen = g.pen();
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(QRectF(r.x, r.y, r.w, r.h), rx, ry);
    g.setPen(pen);
}

// Liang-Barsky: cuts the segment to the bounds; false when nothing is left.
bool ClipSegment(const Bounds &b, double &x1, double &y1, double &x2, double &y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    // For each edge, p gives the direction along the segment and q the start's distance inside
    // that edge. If p < 0, the crossing t is where the segment enters, which raises t0; if p > 0,
    // it is where it leaves, which lowers t1. A segment parallel to an edge (p == 0) is rejected
    // only if it lies outside that edge.
    const double q[4] = {x1 - b.left, b.right - x1, y1 - b.top, b.bottom - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    // The start is copied first because x1 and y1 are overwritten before the end point is computed
    // from them.
    const double sx = x1, sy = y1;
    x1 = sx + t0 * dx;
    y1 = sy + t0 * dy;
    x2 = sx + t1 * dx;
    y2 = sy + t1 * dy;
    return true;
}

void DrawLine(QPainter &g, const Bounds &b, Shape::Line line)
{
    const ShapeRect box{std::min(line.x1, line.x2), std::min(line.y1, line.y2), std::abs(line.x2 - line.x1),
                        std::abs(line.y2 - line.y1)};
    // Lines whose bounding box is within reach are drawn whole. Only far ones are clipped, and a
    // far line that misses the bounds draws nothing.
    if (!WithinReach(b, box) && !ClipSegment(b, line.x1, line.y1, line.x2, line.y2))
        return;
    g.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
}

bool TextMayShow(const VisibleArea &v, double x, double baseline)
{
    // Text runs rightward from x, so a start far to the left may still reach the view and gets
    // SafeReach. The other sides allow only the glyph margin.
    return x <= v.right + VisibleArea::GlyphMargin && x >= v.left - SafeReach &&
           baseline >= v.top - VisibleArea::GlyphMargin && baseline <= v.bottom + VisibleArea::GlyphMargin;
}

// The source rectangle is first cut to the picture, then the target to the
// bounds, each cut carried over to the other rectangle in proportion.
void DrawPicture(QPainter &g, const Bounds &b, const Shape::Picture &step)
{
    if (!step.picture || step.picture->isNull())
        return;
    ShapeRect t = step.target, s = step.source;
    if (!(t.w > 0 && t.h > 0 && s.w > 0 && s.h > 0))
        return;
    // k is target pixels per source pixel. With a source width of 100 and a target width of 200,
    // kx = 2, so cutting 10 source pixels off the left moves the target's start by 20.
    const double kx = t.w / s.w, ky = t.h / s.h;
    auto cut = [](double &a0, double &a1, double &b0, double &b1, double low, double high, double k) {
        // a is cut to [low, high]; b (in the other rectangle) follows with factor k = b / a.
        if (a0 < low) {
            b0 += (low - a0) * k;
            a0 = low;
        }
        if (a1 > high) {
            b1 -= (a1 - high) * k;
            a1 = high;
        }
    };
    double sx0 = s.x, sx1 = s.x + s.w, sy0 = s.y, sy1 = s.y + s.h;
    double tx0 = t.x, tx1 = t.x + t.w, ty0 = t.y, ty1 = t.y + t.h;
    // Cutting the source to the picture comes first; the target is then cut to the bounds with the
    // inverse factor.
    cut(sx0, sx1, tx0, tx1, 0, step.picture->width(), kx);
    cut(sy0, sy1, ty0, ty1, 0, step.picture->height(), ky);
    cut(tx0, tx1, sx0, sx1, b.left, b.right, 1 / kx);
    cut(ty0, ty1, sy0, sy1, b.top, b.bottom, 1 / ky);
    // A cut can empty either rectangle, and then nothing is drawn.
    if (!(tx1 > tx0 && ty1 > ty0 && sx1 > sx0 && sy1 > sy0))
        return;
    g.drawImage(QRectF(tx0, ty0, tx1 - tx0, ty1 - ty0), *step.picture,
                QRectF(sx0, sy0, sx1 - sx0, sy1 - sy0));
}

} // namespace

void PaintShapes(QPainter &g, const std::vector<ShapeStep> &steps, const VisibleArea &visible)
{
    const Bounds b = CutBounds(visible);
    for (const ShapeStep &step : steps) {
        if (const auto *color = std::get_if<Shape::SetColor>(&step)) {
            SetDrawingColor(g, color->color);
        } else if (const auto *font = std::get_if<Shape::SetFont>(&step)) {
            SetFontFace(g, font->font.face);
            SetFontPoints(g, font->font.points);
            // Preview text is never bold, so bold is cleared whatever an earlier step or the
            // caller left.
            SetFontBold(g, false);
        } else if (const auto *fill = std::get_if<Shape::FillRect>(&step)) {
            FillCut(g, b, fill->r.x, fill->r.y, fill->r.w, fill->r.h);
        } else if (const auto *stroke = std::get_if<Shape::StrokeRect>(&step)) {
            StrokeCut(g, b, stroke->r);
        } else if (const auto *oval = std::get_if<Shape::FillOval>(&step)) {
            FillOval(g, b, oval->r);
        } else if (const auto *ring = std::get_if<Shape::StrokeOval>(&step)) {
            StrokeOval(g, b, ring->r);
        } else if (const auto *rounded = std::get_if<Shape::FillRoundedRect>(&step)) {
            FillRoundedRect(g, b, rounded->r, rounded->radius);
        } else if (const auto *line = std::get_if<Shape::Line>(&step)) {
            DrawLine(g, b, *line);
        } else if (const auto *glyphs = std::get_if<Shape::Glyphs>(&step)) {
            DrawPreviewGlyphs(g, glyphs->glyphs, &visible);
        } else if (const auto *centred = std::get_if<Shape::CenteredText>(&step)) {
            DrawCentered(g, centred->text, centred->x, centred->y, centred->w, centred->h, &visible);
        } else if (const auto *plain = std::get_if<Shape::PlainText>(&step)) {
            // Only the text's start point is tested; its end is left to the painter.
            if (TextMayShow(visible, plain->x, plain->baseline))
                g.drawText(QPointF(plain->x, plain->baseline), plain->text);
        } else if (const auto *picture = std::get_if<Shape::Picture>(&step)) {
            DrawPicture(g, b, *picture);
        }
    }
}

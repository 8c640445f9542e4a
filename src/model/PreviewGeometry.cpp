/*
 * Places the 320 × 480 or 480 × 320 device screen on the canvas and maps device coordinates to
 * canvas pixels. The constructor derives the view box, scale and origin once; MapX, MapY and
 * ScaleLength then apply them with rounding and saturation, and ElementRect, ElementAt and
 * IsResizeHandle build the hit tests on top of those mappings.
 */
#include "model/PreviewGeometry.h"

#include "model/DesignElement.h"
#include "model/SharedRules.h"

#include <algorithm>
#include <cmath>

qint64 CanvasRect::right() const
{
    return SatAdd(x, w);
}

qint64 CanvasRect::bottom() const
{
    return SatAdd(y, h);
}

bool CanvasRect::containsInclusive(qint64 px, qint64 py) const
{
    return x <= px && px <= right() && y <= py && py <= bottom();
}

bool CanvasRect::containsFilled(qint64 px, qint64 py) const
{
    return x <= px && px < right() && y <= py && py < bottom();
}

PreviewGeometry::PreviewGeometry(qint64 canvasWidth, qint64 canvasHeight, bool landscape)
    : m_screenWidth(landscape ? 480 : 320)
    , m_screenHeight(landscape ? 320 : 480)
    , m_viewWidth(std::max<qint64>(200, SatSub(canvasWidth, 560)))
    , m_viewHeight(std::max<qint64>(200, SatSub(canvasHeight, 226)))
{
    const double a = double(m_viewWidth - 32) / double(m_screenWidth);
    const double b = double(m_viewHeight - 32) / double(m_screenHeight);
    // The scale fits the screen inside a 16-pixel margin on each side, capped at 1.5 and floored
    // at 0.5. Portrait in 940 × 714: a = 908 / 320 ≈ 2.84, b = 682 / 480 ≈ 1.42, so the scale is
    // about 1.42.
    m_scale = std::max(0.5, std::min({1.5, a, b}));

    const qint64 pw = Round(double(m_screenWidth) * m_scale);
    const qint64 ph = Round(double(m_screenHeight) * m_scale);
    // The preview is centred in the view but kept at least 16 pixels from its top-left. Continuing
    // the example: pw = 455, ph = 682, halfX = 242.5, so originX = trunc(190 + 242.5) = 432 and
    // originY = 154 + 16 = 170.
    const double halfX = double(m_viewWidth - pw) / 2.0;
    const double halfY = double(m_viewHeight - ph) / 2.0;
    m_originX = static_cast<qint64>(std::trunc(double(ScreenLeft) + std::max(16.0, halfX)));
    m_originY = static_cast<qint64>(std::trunc(double(ScreenTop) + std::max(16.0, halfY)));
}

CanvasRect PreviewGeometry::ScreenView() const
{
    return {ScreenLeft, ScreenTop, m_viewWidth, m_viewHeight};
}

CanvasRect PreviewGeometry::ScreenPreview() const
{
    return {m_originX, m_originY, ScaleLength(m_screenWidth), ScaleLength(m_screenHeight)};
}

qint64 PreviewGeometry::MapX(qint64 deviceX) const
{
    return SatAdd(m_originX, Round(double(deviceX) * m_scale));
}

qint64 PreviewGeometry::MapY(qint64 deviceY) const
{
    return SatAdd(m_originY, Round(double(deviceY) * m_scale));
}

qint64 PreviewGeometry::ScaleLength(qint64 length) const
{
    return Round(double(length) * m_scale);
}

CanvasRect PreviewGeometry::ElementRect(const DesignElement &e) const
{
    // Position and size are rounded separately, so the right edge can differ by one pixel from
    // MapX(X + W).
    return {MapX(e.X), MapY(e.Y), ScaleLength(e.W), ScaleLength(e.H)};
}

qint64 PreviewGeometry::ElementAt(qint64 x, qint64 y, const std::vector<DesignElement> &elements) const
{
    // Scans from the back, so of overlapping elements the one latest in the list wins the hit.
    for (qint64 i = static_cast<qint64>(elements.size()) - 1; i >= 0; --i) {
        if (ElementRect(elements[static_cast<size_t>(i)]).containsInclusive(x, y))
            return i;
    }
    return -1;
}

bool PreviewGeometry::IsResizeHandle(qint64 x, qint64 y, const DesignElement &e) const
{
    if (IsFixedSizeKind(e.Kind))
        return false;
    // The handle is a square around the mapped bottom-right corner, reaching from 14 pixels inside
    // to 3 pixels outside on each axis.
    const qint64 right = MapX(SatAdd(e.X, e.W));
    const qint64 bottom = MapY(SatAdd(e.Y, e.H));
    return SatSub(right, 14) <= x && x <= SatAdd(right, 3) && SatSub(bottom, 14) <= y
           && y <= SatAdd(bottom, 3);
}

#pragma once

#include <QtGlobal>

#include <vector>

struct DesignElement;

// An integer rectangle of canvas pixels; 64-bit so that no element position can overflow.
struct CanvasRect
{
    qint64 x = 0;
    qint64 y = 0;
    qint64 w = 0;
    qint64 h = 0;

    qint64 right() const;  // x + w, saturating
    qint64 bottom() const; // y + h, saturating
    // Inclusive of all four edges, as the element hit test wants it.
    bool containsInclusive(qint64 px, qint64 py) const;
    // The pixels a fill covers: x .. x + w - 1.
    bool containsFilled(qint64 px, qint64 py) const;
    friend bool operator==(const CanvasRect &, const CanvasRect &) = default;
};

// Where the device screen sits on the canvas and how it is scaled, from the
// canvas size and the orientation alone. Drawing and hit testing both use it.
class PreviewGeometry
{
public:
    static constexpr qint64 ScreenLeft = 190;
    static constexpr qint64 ScreenTop = 154;

    PreviewGeometry(qint64 canvasWidth, qint64 canvasHeight, bool landscape);

    qint64 ScreenPixelWidth() const { return m_screenWidth; }
    qint64 ScreenPixelHeight() const { return m_screenHeight; }
    qint64 ViewWidth() const { return m_viewWidth; }
    qint64 ViewHeight() const { return m_viewHeight; }
    double CanvasScale() const { return m_scale; }
    qint64 CanvasOriginX() const { return m_originX; }
    qint64 CanvasOriginY() const { return m_originY; }

    CanvasRect ScreenView() const;
    CanvasRect ScreenPreview() const;

    // Canvas x or y of a device coordinate, and the canvas length of a device length.
    qint64 MapX(qint64 deviceX) const;
    qint64 MapY(qint64 deviceY) const;
    qint64 ScaleLength(qint64 length) const;

    // The element's preview rectangle: position and size scaled and rounded apart.
    CanvasRect ElementRect(const DesignElement &e) const;

    // Index of the topmost element whose preview rectangle (edges included)
    // holds the point, or -1.
    qint64 ElementAt(qint64 x, qint64 y, const std::vector<DesignElement> &elements) const;

    // True when the point grabs the element's resize handle; never for fixed-size kinds.
    bool IsResizeHandle(qint64 x, qint64 y, const DesignElement &e) const;

private:
    qint64 m_screenWidth;
    qint64 m_screenHeight;
    qint64 m_viewWidth;
    qint64 m_viewHeight;
    double m_scale;
    qint64 m_originX;
    qint64 m_originY;
};

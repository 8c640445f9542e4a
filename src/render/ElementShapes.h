#pragma once

#include "model/DesignElement.h"
#include "render/PreviewText.h"

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <variant>
#include <vector>

// An element's preview as data: the frame every kind shares and the list of
// drawing steps its body and the common tail make, in order. The painter
// (ShapePainter) walks the steps; tests read them.
//
// A step draws in the colour and font that are current on the painter when it
// runs, exactly as the steps before it left them: SetColor and SetFont change
// that state and nothing restores it. A body that sets no font therefore draws
// its text, and the selected element's number, in the font left by whatever
// was drawn before, the previous element included.

// A rectangle in canvas pixels; coordinates may be fractions (Slider, Lamp).
struct ShapeRect
{
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    friend bool operator==(const ShapeRect &, const ShapeRect &) = default;
};

// The values every body and the tail share, computed once per element.
struct ElementFrame
{
    double s = 1;  // canvas pixels per device pixel
    qint64 ex = 0; // originX + Round(X * s)
    qint64 ey = 0; // originY + Round(Y * s)
    qint64 ew = 0; // Round(W * s)
    qint64 eh = 0; // Round(H * s)
    QColor fg;     // TextColor
    QColor bg;     // BackgroundColor
};

// scale > 0 is used as it is; 0 or less means canvasScale.
ElementFrame ComputeElementFrame(const DesignElement &e, qint64 originX, qint64 originY, double scale,
                                 double canvasScale);

namespace Shape {

// Sets pen and brush together.
struct SetColor
{
    QColor color;
    friend bool operator==(const SetColor &, const SetColor &) = default;
};
struct SetFont
{
    PreviewFont font;
    friend bool operator==(const SetFont &, const SetFont &) = default;
};
// Covers the pixels x .. x + w - 1, y .. y + h - 1.
struct FillRect
{
    ShapeRect r;
    friend bool operator==(const FillRect &, const FillRect &) = default;
};
// A one-pixel outline on the border pixels of the same area a fill covers.
struct StrokeRect
{
    ShapeRect r;
    friend bool operator==(const StrokeRect &, const StrokeRect &) = default;
};
struct FillOval
{
    ShapeRect r;
    friend bool operator==(const FillOval &, const FillOval &) = default;
};
struct StrokeOval
{
    ShapeRect r;
    friend bool operator==(const StrokeOval &, const StrokeOval &) = default;
};
// radius is the corner's radius, the same horizontally and vertically.
struct FillRoundedRect
{
    ShapeRect r;
    double radius = 0;
    friend bool operator==(const FillRoundedRect &, const FillRoundedRect &) = default;
};
struct Line
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const Line &, const Line &) = default;
};
// Glyphs placed by the device metrics, drawn in the current font.
struct Glyphs
{
    GlyphLayout glyphs;
    friend bool operator==(const Glyphs &, const Glyphs &) = default;
};
// A text centred in the box by the current font's own width (DrawCentered).
struct CenteredText
{
    QString text;
    qint64 x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const CenteredText &, const CenteredText &) = default;
};
// A text at a baseline position in the current font (the selected element's number).
struct PlainText
{
    QString text;
    double x = 0;
    double baseline = 0;
    friend bool operator==(const PlainText &, const PlainText &) = default;
};
// The picture's source rectangle drawn scaled into the target.
struct Picture
{
    SharedPicture picture;
    ShapeRect target;
    ShapeRect source;
    friend bool operator==(const Picture &, const Picture &) = default;
};

} // namespace Shape

using ShapeStep = std::variant<Shape::SetColor, Shape::SetFont, Shape::FillRect, Shape::StrokeRect,
                               Shape::FillOval, Shape::StrokeOval, Shape::FillRoundedRect, Shape::Line,
                               Shape::Glyphs, Shape::CenteredText, Shape::PlainText, Shape::Picture>;

struct ElementShapes
{
    ElementFrame frame;
    std::vector<ShapeStep> steps;
};

// The fixed editor colours of the element preview.
namespace PreviewColors {
inline constexpr QRgb Selected = 0x27A7FF;
inline constexpr QRgb Outline = 0x707986;
inline constexpr QRgb CheckSquare = 0xFFFFFF;
inline constexpr QRgb LampOn = 0xFFF030;
inline constexpr QRgb LampOff = 0x555555;
inline constexpr QRgb SwitchOn = 0x24C86A;
inline constexpr QRgb SwitchOff = 0x5C626B;
inline constexpr QRgb SwitchKnob = 0xFFFFFF;
inline constexpr QRgb PlaceholderBox = 0x303640;
inline constexpr QRgb PlaceholderText = 0xFFFFFF;
} // namespace PreviewColors

// The frame, the body of the element's kind (none for an unknown kind) and the
// tail (outline; when selected the resize handle and the number). Steps that
// could only land outside `visible` may be left out.
ElementShapes ComputeElementShapes(const DesignElement &e, bool selected, qint64 originX, qint64 originY,
                                   double scale, double canvasScale, const VisibleArea &visible = {});

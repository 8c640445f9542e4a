/*
 * Turns one design element into a flat list of drawing steps rather than painting it.
 * ComputeElementFrame scales the element's position and size and parses its two colours; a
 * ShapeBuilder holds that frame and appends steps to the caller's vector; the body function whose
 * kind name matches, ignoring case, draws the kind, and DrawTail then adds the outline and, for a
 * selected element, the handle and number. The builder remembers the last font it emitted, so
 * repeated font settings in one element yield one step. The visible area lets list rows and glyph
 * layout skip what cannot show.
 */
#include "render/ElementShapes.h"

#include "model/SharedRules.h"
#include "render/DeviceFont.h"
#include "render/RenderMath.h"
#include "render/Rgb565.h"

#include <algorithm>
#include <cmath>
#include <optional>

// Integer sums and differences of coordinates saturate (SatAdd, SatSub) and
// real ones are taken in double, so that no position or size a project file
// carries can overflow. Within the screen's range every value is exact.

ElementFrame ComputeElementFrame(const DesignElement &e, qint64 originX, qint64 originY, double scale,
                                 double canvasScale)
{
    ElementFrame frame;
    // Example: X 10, W 20, scale 1.5 and originX 100 give ex 115 and ew 30; a scale of 0 uses
    // canvasScale.
    frame.s = scale > 0 ? scale : canvasScale;
    frame.ex = SatAdd(originX, Round(double(e.X) * frame.s));
    frame.ey = SatAdd(originY, Round(double(e.Y) * frame.s));
    frame.ew = Round(double(e.W) * frame.s);
    frame.eh = Round(double(e.H) * frame.s);
    frame.fg = ColorFromRGB565Text(e.TextColor);
    frame.bg = ColorFromRGB565Text(e.BackgroundColor);
    return frame;
}

namespace {

double D(qint64 v)
{
    return double(v);
}

// Collects the steps of one element; knows the frame and the element.
class ShapeBuilder
{
  public:
    // Stores references only: the frame, visible area and step vector must outlive the builder.
    ShapeBuilder(const DesignElement &e, const ElementFrame &frame, const VisibleArea &visible,
                 std::vector<ShapeStep> &steps)
        : e(e)
        , f(frame)
        , s(frame.s)
        , m_visible(visible)
        , m_steps(steps)
    {
    }

    // Public so that the body functions read the element, frame and scale directly.
    const DesignElement &e;
    const ElementFrame &f;
    const double s;

    // k device pixels brought to the preview's scale.
    qint64 R(double k) const { return Round(k * s); }

    // The baseline of one line of the element's font centred in its height.
    qint64 CentredBaseline() const
    {
        const double ph = D(Round(D(Z4RFontPixelHeight(e.Font)) * s));
        const qint64 asc = Round(D(Z4RFontAscent(e.Font)) * s);
        // Example at scale 1: eh 40, a 20-pixel line and ascent 16 give top ey + 10 and baseline
        // ey + 26; a line taller than the frame starts at ey.
        const qint64 top = Trunc(D(f.ey) + std::max(0.0, (D(f.eh) - ph) / 2.0));
        return SatAdd(top, asc);
    }

    const VisibleArea &Visible() const { return m_visible; }

    void Color(const QColor &color) { m_steps.push_back(Shape::SetColor{color}); }
    void Color(QRgb rgb) { Color(QColor::fromRgb(rgb)); }
    void Fill(double x, double y, double w, double h) { m_steps.push_back(Shape::FillRect{{x, y, w, h}}); }
    void Stroke(double x, double y, double w, double h)
    {
        m_steps.push_back(Shape::StrokeRect{{x, y, w, h}});
    }
    void FillFrame() { Fill(D(f.ex), D(f.ey), D(f.ew), D(f.eh)); }
    void StrokeFrame() { Stroke(D(f.ex), D(f.ey), D(f.ew), D(f.eh)); }
    void FillOval(double x, double y, double w, double h)
    {
        m_steps.push_back(Shape::FillOval{{x, y, w, h}});
    }
    void StrokeOval(double x, double y, double w, double h)
    {
        m_steps.push_back(Shape::StrokeOval{{x, y, w, h}});
    }
    void FillRounded(double x, double y, double w, double h, double radius)
    {
        m_steps.push_back(Shape::FillRoundedRect{{x, y, w, h}, radius});
    }
    void Line(double x1, double y1, double x2, double y2) { m_steps.push_back(Shape::Line{x1, y1, x2, y2}); }
    void Centered(const QString &text, qint64 x, qint64 y, qint64 w, qint64 h)
    {
        m_steps.push_back(Shape::CenteredText{text, x, y, w, h});
    }
    void Plain(const QString &text, double x, double baseline)
    {
        m_steps.push_back(Shape::PlainText{text, x, baseline});
    }
    void Picture(const SharedPicture &picture, ShapeRect target, ShapeRect source)
    {
        m_steps.push_back(Shape::Picture{picture, target, source});
    }

    // ApplyZ4RPreviewFont. Setting the font that this element already set is
    // left out: it changes nothing.
    void Font(qint64 font)
    {
        const PreviewFont preview = Z4RPreviewFont(font, s);
        // m_font starts empty, so the first font request of each element always emits a step,
        // since the painter's font is unknown to the builder.
        if (m_font && *m_font == preview)
            return;
        m_font = preview;
        m_steps.push_back(Shape::SetFont{preview});
    }

    // DrawZ4RPreviewText: always applies the font, even for an empty text.
    void Text(QStringView text, qint64 x, qint64 baseline, qint64 font, qint64 maxX)
    {
        Font(font);
        m_steps.push_back(Shape::Glyphs{LayoutZ4RPreviewText(text, x, baseline, font, s, maxX, m_visible)});
    }

    // DrawZ4RPreviewWrappedText: applies no font when it can draw nothing.
    void WrappedText(QStringView text, qint64 x, qint64 y, qint64 w, qint64 h, qint64 font)
    {
        // When WrappedTextAppliesFont says no, neither a font nor a glyph step is added.
        if (!WrappedTextAppliesFont(text, w, h))
            return;
        Font(font);
        m_steps.push_back(Shape::Glyphs{LayoutZ4RPreviewWrappedText(text, x, y, w, h, font, s, m_visible)});
    }

  private:
    const VisibleArea &m_visible;
    std::vector<ShapeStep> &m_steps;
    // The last font this builder emitted, not the painter's.
    std::optional<PreviewFont> m_font;
};

// Where Value lies between Minimum and Maximum, 0 to 1; a range that is not
// increasing counts as 1 wide.
double ValueFraction(const DesignElement &e)
{
    // Example: Minimum 0, Maximum 200, Value 50 give 0.25; with Maximum at or below Minimum the
    // span is 1, so any value one above Minimum gives 1.
    const double span = std::max(1.0, Difference(e.Maximum, e.Minimum));
    return std::clamp(Difference(e.Value, e.Minimum) / span, 0.0, 1.0);
}

// The point at angle degrees (counter-clockwise, y up) and distance r from (cx, cy).
QPointF Polar(qint64 cx, qint64 cy, double degrees, double r)
{
    const double a = degrees * 3.141592653589793 / 180.0;
    // y is subtracted because canvas y grows downward: 90 degrees at r 10 gives (cx, cy - 10).
    return QPointF(D(SatAdd(cx, Round(std::cos(a) * r))), D(SatSub(cy, Round(std::sin(a) * r))));
}

// The centred caption of "Button" and "RoundedButton", cut Round(3 * s) before the right edge.
void CentredCaption(ShapeBuilder &b)
{
    const ElementFrame &f = b.f;
    // Measured with the device font's advances, then scaled. Example: ew 100 and tw 40 give x = ex
    // + 30; a caption wider than the frame starts at ex.
    const qint64 tw = Round(D(Z4RTextPixelWidth(PreviewTextPart(b.e.Caption), b.e.Font)) * b.s);
    const qint64 x = Trunc(D(f.ex) + std::max(0.0, Difference(f.ew, tw) / 2.0));
    b.Text(b.e.Caption, x, b.CentredBaseline(), b.e.Font, SatSub(SatAdd(f.ex, f.ew), b.R(3)));
}

void DrawButton(ShapeBuilder &b)
{
    b.Color(b.f.bg);
    b.FillFrame();
    b.Color(b.f.fg);
    b.StrokeFrame();
    // CentredCaption's Text asks for the same font again, and Font drops the duplicate.
    b.Font(b.e.Font);
    CentredCaption(b);
}

void DrawBoxedText(ShapeBuilder &b, const QString &text)
{
    const ElementFrame &f = b.f;
    b.Color(f.bg);
    b.FillFrame();
    b.Color(f.fg);
    b.StrokeFrame();
    // Insets 5 pixels left and right and 4 top and bottom, scaled; width and height stay at least
    // 1 for a tiny frame.
    b.WrappedText(text, SatAdd(f.ex, b.R(5)), SatAdd(f.ey, b.R(4)),
                  std::max<qint64>(1, SatSub(f.ew, b.R(10))), std::max<qint64>(1, SatSub(f.eh, b.R(8))),
                  b.e.Font);
}

void DrawTextBox(ShapeBuilder &b)
{
    DrawBoxedText(b, b.e.Caption);
}

void DrawPasswordTextBox(ShapeBuilder &b)
{
    // One "*" per character of the previewed part, so a surrogate pair gives one star.
    DrawBoxedText(b, QString(CharacterCount(PreviewTextPart(b.e.Caption)), u'*'));
}

void DrawLabel(ShapeBuilder &b)
{
    const ElementFrame &f = b.f;
    b.Color(f.bg);
    b.FillFrame();
    b.Color(f.fg);
    // No outline: the label text wraps within the whole frame.
    b.WrappedText(b.e.Caption, f.ex, f.ey, f.ew, f.eh, b.e.Font);
}

void DrawCheckBox(ShapeBuilder &b)
{
    const ElementFrame &f = b.f;
    b.Color(f.bg);
    b.FillFrame();

    // Sized from the unscaled height e.H, clamped to 16..28 and only then scaled: H 20 gives 16, H
    // 50 gives 28.
    const qint64 d = std::max<qint64>(16, std::min<qint64>(28, SatSub(b.e.H, 4)));
    const qint64 box = b.R(D(d));
    const qint64 bx = f.ex;
    const qint64 by = SatAdd(f.ey, b.R(2));
    b.Color(PreviewColors::CheckSquare);
    b.Fill(D(bx), D(by), D(box), D(box));
    b.Color(f.fg);
    b.Stroke(D(bx), D(by), D(box), D(box));

    if (b.e.Checked) {
        const double dd = D(d);
        // Two strokes per leg, the second one pixel lower, thicken the tick; its points are fixed
        // fractions of the box size.
        const qint64 x1 = SatAdd(bx, b.R(4)), y1 = SatAdd(by, Round(dd * 0.52 * b.s));
        const qint64 x2 = SatAdd(bx, Round(dd * 0.34 * b.s)), y2 = SatAdd(by, Round(dd * 0.72 * b.s));
        const qint64 x3 = SatAdd(bx, Round(dd * 0.82 * b.s)), y3 = SatAdd(by, Round(dd * 0.26 * b.s));
        b.Line(D(x1), D(y1), D(x2), D(y2));
        b.Line(D(x1), D(SatAdd(y1, 1)), D(x2), D(SatAdd(y2, 1)));
        b.Line(D(x2), D(y2), D(x3), D(y3));
        b.Line(D(x2), D(SatAdd(y2, 1)), D(x3), D(SatAdd(y3, 1)));
    }

    b.Font(b.e.Font);
    b.Text(b.e.Caption, SatAdd(f.ex, b.R(D(d) + 6)), b.CentredBaseline(), b.e.Font, SatAdd(f.ex, f.ew));
}

// Track, knob and the 14-pixel inset are canvas pixels at every scale.
void DrawSlider(ShapeBuilder &b)
{
    const ElementFrame &f = b.f;
    b.Color(f.bg);
    b.FillFrame();
    b.Color(f.fg);
    const qint64 trackW = std::max<qint64>(4, SatSub(f.ew, 28));
    const double middle = D(f.ey) + D(f.eh) / 2.0;
    b.Fill(D(f.ex) + 14, middle - 3, D(trackW), 6);
    // Value is clamped to 0..100 here, not to Minimum..Maximum. Example: ew 128 gives trackW 100,
    // and Value 50 puts the knob centre at ex + 64.
    const qint64 v = Clamp<qint64>(b.e.Value, 0, 100);
    const qint64 kx = Trunc(D(f.ex) + 14 + D(v) * D(trackW) / 100.0);
    b.FillOval(D(kx) - 12, middle - 12, 24, 24);
}

void DrawListBox(ShapeBuilder &b)
{
    const ElementFrame &f = b.f;
    const DesignElement &e = b.e;
    b.Color(f.bg);
    b.FillFrame();
    b.Color(f.fg);
    b.StrokeFrame();

    const qint64 ph = Round(D(Z4RFontPixelHeight(e.Font)) * b.s);
    const qint64 asc = Round(D(Z4RFontAscent(e.Font)) * b.s);
    // A row is at least 16 pixels high, whatever the font.
    const qint64 rowH = std::max<qint64>(16, SatAdd(ph, b.R(4)));
    const qint64 bottom = SatAdd(f.ey, f.eh);
    b.Font(e.Font);

    // Items are the parts between "|"; an empty caption is one empty item.
    const QStringView caption = PreviewTextPart(e.Caption);
    qsizetype start = 0;
    // Example: caption "A|B|" gives three items, the last one empty. i counts every item,
    // including skipped ones, so Value still picks the right row.
    for (qint64 i = 0;; ++i) {
        const qsizetype bar = caption.indexOf(u'|', start);
        const QStringView item = caption.mid(start, bar < 0 ? caption.size() - start : bar - start);
        const qint64 top = SatAdd(f.ey, SatMul(i, rowH));
        // A row is drawn only while it lies wholly inside the frame, and the loop stops once rows
        // fall below the visible area.
        if (SatAdd(top, rowH) > bottom || D(top) > b.Visible().bottom + VisibleArea::GlyphMargin)
            break;
        // Rows above the visible area show nothing; skip their steps.
        if (D(SatAdd(top, rowH)) >= b.Visible().top - VisibleArea::GlyphMargin) {
            // The row numbered Value is filled with the text colour and its text drawn in the
            // background colour.
            if (i == e.Value) {
                b.Color(f.fg);
                b.Fill(D(SatAdd(f.ex, 1)), D(SatAdd(top, 1)), D(std::max<qint64>(1, SatSub(f.ew, 2))),
                       D(std::max<qint64>(1, rowH - 1)));
                b.Color(f.bg);
            } else {
                b.Color(f.fg);
            }
            b.Text(item, SatAdd(f.ex, b.R(4)), SatAdd(SatAdd(top, asc), b.R(2)), e.Font,
                   SatSub(SatAdd(f.ex, f.ew), b.R(4)));
        }
        if (bar < 0)
            break;
        start = bar + 1;
    }
}

void DrawAnalogMeter(ShapeBuilder &b)
{
    const ElementFrame &f = b.f;
    b.Color(f.bg);
    b.FillFrame();
    b.Color(f.fg);

    // The dial fits the width less 8 and the height less 24 (scaled), leaving room for the value
    // below it.
    const qint64 d = std::min(SatSub(f.ew, b.R(8)), SatSub(f.eh, b.R(24)));
    const qint64 left = Trunc(D(f.ex) + Difference(f.ew, d) / 2.0);
    const qint64 top = SatAdd(f.ey, b.R(4));
    b.StrokeOval(D(left), D(top), D(d), D(d));
    const qint64 cx = Trunc(D(left) + D(d) / 2.0);
    const qint64 cy = Trunc(D(top) + D(d) / 2.0);

    // Eleven ticks 27 degrees apart sweep 270 degrees, from 225 down to -45, between 0.38 and 0.46
    // of the diameter.
    for (int i = 0; i <= 10; ++i) {
        const double a = 225.0 - 27.0 * i;
        const QPointF inner = Polar(cx, cy, a, D(d) * 0.38);
        const QPointF outer = Polar(cx, cy, a, D(d) * 0.46);
        b.Line(inner.x(), inner.y(), outer.x(), outer.y());
    }
    // The needle turns clockwise with the fraction: 0.5 points it at 90 degrees, straight up.
    const QPointF tip = Polar(cx, cy, 225.0 - 270.0 * ValueFraction(b.e), D(d) * 0.36);
    b.Line(D(cx), D(cy), tip.x(), tip.y());
    b.FillOval(D(SatSub(cx, b.R(3))), D(SatSub(cy, b.R(3))), D(b.R(6)), D(b.R(6)));

    b.Font(1);
    // Font 1 always, whatever the element's font; the value sits in a 20-pixel band 22 above the
    // frame's bottom.
    b.Centered(DecimalText(b.e.Value), f.ex, SatSub(SatAdd(f.ey, f.eh), b.R(22)), f.ew, b.R(20));
}

void DrawVerticalBarMeter(ShapeBuilder &b)
{
    const ElementFrame &f = b.f;
    b.Color(f.bg);
    b.FillFrame();
    b.Color(f.fg);
    b.StrokeFrame();

    const qint64 pad = b.R(8);
    const qint64 band = b.R(20);
    const qint64 barH = std::max<qint64>(4, SatSub(SatSub(f.eh, SatMul(2, pad)), band));
    const qint64 barW = std::max<qint64>(6, SatSub(f.ew, SatMul(2, pad)));
    // Example: barH 100 and fraction 0.25 give fillH 25, filled from barY + 76 for 23 pixels,
    // rising from the bar's bottom.
    const qint64 fillH = Round(D(barH) * ValueFraction(b.e));
    const qint64 barX = SatAdd(f.ex, pad);
    const qint64 barY = SatAdd(f.ey, pad);
    b.Stroke(D(barX), D(barY), D(barW), D(barH));
    b.Fill(D(SatAdd(barX, 2)), D(SatAdd(SatSub(SatAdd(barY, barH), fillH), 1)),
           D(std::max<qint64>(1, barW - 3)), D(std::max<qint64>(1, SatSub(fillH, 2))));

    b.Font(1);
    b.Centered(DecimalText(b.e.Value), f.ex, SatSub(SatAdd(f.ey, f.eh), band), f.ew, band);
}

void DrawLamp(ShapeBuilder &b)
{
    const ElementFrame &f = b.f;
    b.Color(f.bg);
    b.FillFrame();

    // At most 28 device pixels, and 8 less than the frame's height; the lamp is centred
    // vertically.
    const qint64 dia = std::min(SatSub(f.eh, b.R(8)), b.R(28));
    const double x = D(SatAdd(f.ex, b.R(4)));
    const double y = D(f.ey) + Difference(f.eh, dia) / 2.0;
    b.Color(b.e.Checked ? PreviewColors::LampOn : PreviewColors::LampOff);
    b.FillOval(x, y, D(dia), D(dia));
    b.Color(f.fg);
    b.StrokeOval(x, y, D(dia), D(dia));

    b.Font(b.e.Font);
    // The caption starts dia plus 10 (scaled) right of the frame's left edge.
    b.Text(b.e.Caption, SatAdd(SatAdd(f.ex, dia), b.R(10)), b.CentredBaseline(), b.e.Font,
           SatAdd(f.ex, f.ew));
}

void DrawSwitch(ShapeBuilder &b)
{
    const ElementFrame &f = b.f;
    b.Color(f.bg);
    b.FillFrame();

    // The track is a third of the frame's width, held between 28 and 48 scaled pixels; its height
    // between 16 and 24. A radius of half the height makes it a pill.
    const qint64 trackW = Trunc(std::min(D(b.R(48)), std::max(D(b.R(28)), D(f.ew) / 3.0)));
    const qint64 trackH = Trunc(std::min(D(b.R(24)), std::max(D(b.R(16)), D(SatSub(f.eh, b.R(10))))));
    const qint64 tx = SatAdd(f.ex, b.R(4));
    const qint64 ty = Trunc(D(f.ey) + Difference(f.eh, trackH) / 2.0);
    b.Color(b.e.Checked ? PreviewColors::SwitchOn : PreviewColors::SwitchOff);
    b.FillRounded(D(tx), D(ty), D(trackW), D(trackH), D(trackH) / 2.0);

    b.Color(PreviewColors::SwitchKnob);
    const qint64 knob = std::max<qint64>(8, SatSub(trackH, b.R(4)));
    // Checked puts the knob 2 pixels from the track's right end; unchecked, 2 from its left.
    const qint64 knobLeft =
        b.e.Checked ? SatSub(SatSub(SatAdd(tx, trackW), knob), b.R(2)) : SatAdd(tx, b.R(2));
    const double knobTop = D(ty) + Difference(trackH, knob) / 2.0;
    b.FillOval(D(knobLeft), knobTop, D(knob), D(knob));

    b.Color(f.fg);
    b.Font(b.e.Font);
    b.Text(b.e.Caption, SatAdd(SatAdd(tx, trackW), b.R(8)), b.CentredBaseline(), b.e.Font,
           SatAdd(f.ex, f.ew));
}

void DrawRoundedButton(ShapeBuilder &b)
{
    const ElementFrame &f = b.f;
    const DesignElement &e = b.e;
    const double limit = std::min(D(e.W), D(e.H)) / 2.0;
    // The radius is held between 1 and half the smaller unscaled side, then scaled: W 100, H 40
    // and CornerRadius 30 give 20 at scale 1.
    const qint64 r = Round(std::max(1.0, std::min(limit, D(e.CornerRadius))) * b.s);

    b.Color(f.bg);
    b.FillRounded(D(f.ex), D(f.ey), D(f.ew), D(f.eh), D(r));
    b.Color(f.fg);
    // The outline comes from filling the text colour over the whole frame and the background
    // colour one pixel inside it.
    b.FillRounded(D(f.ex), D(f.ey), D(f.ew), D(f.eh), D(r));
    b.Color(f.bg);
    b.FillRounded(D(SatAdd(f.ex, 1)), D(SatAdd(f.ey, 1)), D(std::max<qint64>(1, SatSub(f.ew, 2))),
                  D(std::max<qint64>(1, SatSub(f.eh, 2))), D(std::max<qint64>(1, SatSub(r, 1))));

    b.Color(f.fg);
    b.Font(e.Font);
    CentredCaption(b);
}

// No font is set: the number shows in whatever font the painter holds.
void DrawIcon(ShapeBuilder &b)
{
    const ElementFrame &f = b.f;
    b.Color(f.bg);
    // The icon is an oval in the background colour with its number centred on it.
    b.FillOval(D(f.ex), D(f.ey), D(f.ew), D(f.eh));
    b.Color(f.fg);
    b.Centered(DecimalText(b.e.IconNumber), f.ex, f.ey, f.ew, f.eh);
}

void DrawSDBmp(ShapeBuilder &b)
{
    const ElementFrame &f = b.f;
    const DesignElement &e = b.e;
    if (e.BmpPicture && !e.BmpPicture->isNull()) {
        // The whole W × H picture is scaled into the frame; without a loaded picture a placeholder
        // box shows the caption.
        b.Picture(e.BmpPicture, {D(f.ex), D(f.ey), D(f.ew), D(f.eh)}, {0, 0, D(e.W), D(e.H)});
        return;
    }
    b.Color(PreviewColors::PlaceholderBox);
    b.FillFrame();
    b.Color(PreviewColors::PlaceholderText);
    b.Centered(e.Caption, f.ex, f.ey, f.ew, f.eh);
}

void DrawKeyboard(ShapeBuilder &b)
{
    const ElementFrame &f = b.f;
    b.Color(f.bg);
    b.FillFrame();
    b.Color(f.fg);
    for (qint64 i = 1; i <= 4; ++i) {
        // Four lines at each fifth of the height, inset 8 canvas pixels at both ends.
        const double y = D(f.ey) + D(SatMul(i, f.eh)) / 5.0;
        b.Line(D(SatAdd(f.ex, 8)), y, D(SatSub(SatAdd(f.ex, f.ew), 8)), y);
    }
    b.Centered(QStringLiteral("Keyboard \u2192 ") + DecimalText(b.e.KeyboardTarget), f.ex, f.ey, f.ew, f.eh);
}

// Maps one kind name to the function that draws its body.
struct KindBody
{
    const char *kind;
    void (*draw)(ShapeBuilder &);
};

// Looked up in this order; "Switch" and "ToggleSwitch" share one body.
constexpr KindBody kBodies[] = {
    {"Button", DrawButton},
    {"TextBox", DrawTextBox},
    {"PasswordTextBox", DrawPasswordTextBox},
    {"Label", DrawLabel},
    {"CheckBox", DrawCheckBox},
    {"Slider", DrawSlider},
    {"ListBox", DrawListBox},
    {"AnalogMeter", DrawAnalogMeter},
    {"VerticalBarMeter", DrawVerticalBarMeter},
    {"Lamp", DrawLamp},
    {"Switch", DrawSwitch},
    {"ToggleSwitch", DrawSwitch},
    {"RoundedButton", DrawRoundedButton},
    {"Icon", DrawIcon},
    {"SDBmp", DrawSDBmp},
    {"Keyboard", DrawKeyboard},
};

void DrawTail(ShapeBuilder &b, bool selected)
{
    const ElementFrame &f = b.f;
    b.Color(selected ? PreviewColors::Selected : PreviewColors::Outline);
    b.StrokeFrame();
    if (!selected)
        return;
    // Fixed-size kinds get no resize handle; the handle is 10 × 10 canvas pixels at every scale.
    if (!IsFixedSizeKind(b.e.Kind))
        b.Fill(D(SatSub(SatAdd(f.ex, f.ew), 10)), D(SatSub(SatAdd(f.ey, f.eh), 10)), 10, 10);
    // Drawn in whatever font the body left in force.
    b.Plain(DecimalText(b.e.Number), D(SatAdd(f.ex, 4)), D(SatAdd(f.ey, 15)));
}

} // namespace

ElementShapes ComputeElementShapes(const DesignElement &e, bool selected, qint64 originX, qint64 originY,
                                   double scale, double canvasScale, const VisibleArea &visible)
{
    ElementShapes shapes;
    shapes.frame = ComputeElementFrame(e, originX, originY, scale, canvasScale);
    // Room for a typical element's steps, so the vector does not grow step by step.
    shapes.steps.reserve(24);
    ShapeBuilder builder(e, shapes.frame, visible, shapes.steps);
    // The kind texts upper-cased once: the lookup runs for every element of every paint.
    static const std::vector<QString> upperKinds = [] {
        std::vector<QString> kinds;
        for (const KindBody &body : kBodies)
            kinds.push_back(UpperText(QString::fromLatin1(body.kind)));
        return kinds;
    }();
    const QString kind = UpperText(e.Kind);
    // The first match wins; a kind matching no entry gets no body, only the tail.
    for (size_t i = 0; i < std::size(kBodies); ++i) {
        if (kind == upperKinds[i]) {
            kBodies[i].draw(builder);
            break;
        }
    }
    DrawTail(builder, selected);
    return shapes;
}

#pragma once

#include <QPointF>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <limits>
#include <vector>

class QPainter;

// Element texts in the device's metrics: every glyph is placed where the
// device's advances put it, and the desktop face only supplies its shape.
// The layout functions return the glyph positions as data; the Draw functions
// apply the font and walk that data.

// The canvas area in which drawing can show. Layouts place nothing far
// outside it, so a huge box or a huge text costs no more than what is visible.
struct VisibleArea
{
    static constexpr double Unbounded = std::numeric_limits<double>::infinity();
    double left = -Unbounded;
    double top = -Unbounded;
    double right = Unbounded;
    double bottom = Unbounded;
    // How far a glyph's ink may reach from its pen position and baseline.
    static constexpr double GlyphMargin = 256;
};

// Preview texts are laid out, measured and drawn up to this many UTF-16 units.
// A box on the device screen cannot show more glyphs than that, and a project
// file's megabyte caption would otherwise cost its full length on every paint.
inline constexpr qsizetype PreviewTextLimit = 65536;

// The part of a text that the preview considers.
QStringView PreviewTextPart(QStringView text);

// The desktop face and size that show a device font at a scale. Text is never bold.
struct PreviewFont
{
    QString face;
    float points = 0; // single precision; 1 pt = 4/3 canvas px
    friend bool operator==(const PreviewFont &, const PreviewFont &) = default;
};

// scale must be positive here; ApplyZ4RPreviewFont resolves a scale of 0 or less.
PreviewFont Z4RPreviewFont(qint64 font, double scale);

// One glyph: its character and the left end of its baseline in canvas pixels.
struct PreviewGlyph
{
    char32_t character = 0;
    double x = 0;
    double baseline = 0;
    friend bool operator==(const PreviewGlyph &, const PreviewGlyph &) = default;
};

using GlyphLayout = std::vector<PreviewGlyph>;

// One line from x on the baseline; stops before the first glyph that would end
// past maxX. Line breaks are not interpreted.
GlyphLayout LayoutZ4RPreviewText(QStringView text, qint64 x, qint64 baseline, qint64 font, double scale,
                                 qint64 maxX, const VisibleArea &visible = {});

// Word-wrapped whole lines inside the box (x, y, w, h). TABs are laid out as
// blanks (the glyph is a blank), blanks are dropped at line starts and wraps.
GlyphLayout LayoutZ4RPreviewWrappedText(QStringView text, qint64 x, qint64 y, qint64 w, qint64 h, qint64 font,
                                        double scale, const VisibleArea &visible = {});

// The wrapped drawing applies its font only when it can draw something.
bool WrappedTextAppliesFont(QStringView text, qint64 w, qint64 h);

// Where DrawCentered puts a text whose width in the current font is textWidth.
QPointF CenteredTextPosition(double textWidth, qint64 x, qint64 y, qint64 w, qint64 h);

// Sets face, size and bold for a device font; a scale of 0 or less means canvasScale.
void ApplyZ4RPreviewFont(QPainter &g, qint64 font, double scale, double canvasScale);

void DrawZ4RPreviewText(QPainter &g, QStringView text, qint64 x, qint64 baseline, qint64 font, double scale,
                        qint64 maxX);
void DrawZ4RPreviewWrappedText(QPainter &g, QStringView text, qint64 x, qint64 y, qint64 w, qint64 h,
                               qint64 font, double scale);

// Centres text in the box by the current font's own width; sets no font.
// visible, when given, is the painter's visible area computed beforehand.
void DrawCentered(QPainter &g, const QString &text, qint64 x, qint64 y, qint64 w, qint64 h,
                  const VisibleArea *visible = nullptr);

// Draws laid-out glyphs in the painter's current font and colour.
void DrawPreviewGlyphs(QPainter &g, const GlyphLayout &glyphs, const VisibleArea *visible = nullptr);

// The part of the painter's device that its clip leaves open, in painter coordinates.
VisibleArea PainterVisibleArea(const QPainter &g);

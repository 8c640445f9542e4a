/*
 * Turns preview text into glyphs placed at canvas positions, then draws them. The layout is either
 * a single line cut at a right limit or word-wrapped in a box, and it uses device advances scaled
 * per character. Glyphs whose origin lies outside the painter's visible area (PainterVisibleArea:
 * device size, inverse world transform, clip) are dropped during layout and again when drawing.
 * Each Draw function first applies the preview font and then lays out and draws. DrawPreviewGlyphs
 * sends glyphs the face holds out in one glyph run and draws the rest as text. DrawCentered
 * measures with the painter's current font rather than setting one.
 */
#include "render/PreviewText.h"

#include "model/SharedRules.h"
#include "render/DeviceFont.h"
#include "render/Painting.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>

#include <algorithm>

namespace {

bool IsBlankOrTab(char32_t c)
{
    return c == U' ' || c == U'\t';
}

bool EndsWord(char32_t c)
{
    return IsBlankOrTab(c) || c == U'\n' || c == U'\r';
}

bool GlyphMayShow(const VisibleArea &visible, double x, double baseline)
{
    // Only the glyph's origin (pen x and baseline) is tested, against the visible area widened by
    // GlyphMargin on every side.
    return x >= visible.left - VisibleArea::GlyphMargin && x <= visible.right + VisibleArea::GlyphMargin &&
           baseline >= visible.top - VisibleArea::GlyphMargin &&
           baseline <= visible.bottom + VisibleArea::GlyphMargin;
}

// A device advance brought to the preview scale, each character by itself.
qint64 ScaledAdvance(char32_t c, qint64 font, double scale)
{
    // Rounding each character separately makes a word's width the sum of rounded advances: advance
    // 5 at scale 1.25 gives Round(6.25) = 6 per character, so three characters measure 18, not
    // Round(18.75).
    return Round(double(Z4RCharacterAdvance(c, font)) * scale);
}

// Word-wrap state: the pen and the top of the current line, all integers.
class WrapState
{
  public:
    // m_right and m_bottom are exclusive limits, computed with saturating adds so that huge boxes
    // cannot overflow.
    WrapState(qint64 x, qint64 y, qint64 w, qint64 h, qint64 lineH, qint64 base, const VisibleArea &visible,
              GlyphLayout &out)
        : m_x(x)
        , m_right(SatAdd(x, w))
        , m_bottom(SatAdd(y, h))
        , m_lineH(lineH)
        , m_base(base)
        , m_lineTop(y)
        , m_pen(x)
        , m_visible(visible)
        , m_out(out)
    {
    }

    // With y = 0, h = 30 and lineH = 12, lines at tops 0 and 12 fit (24 <= 30), and the line at
    // top 24 does not (36 > 30).
    bool LineFits() const { return SatAdd(m_lineTop, m_lineH) <= m_bottom; }
    // Lines below the visible area can show nothing; later ones lie lower still.
    bool BelowView() const { return double(m_lineTop) > m_visible.bottom + VisibleArea::GlyphMargin; }
    bool AtLineStart() const { return m_pen == m_x; }
    // A glyph ending exactly on m_right still fits; only passing it overflows.
    bool Overflows(qint64 width) const { return SatAdd(m_pen, width) > m_right; }

    void NewLine()
    {
        m_lineTop = SatAdd(m_lineTop, m_lineH);
        m_pen = m_x;
    }

    void Place(char32_t c, qint64 advance)
    {
        const double x = double(m_pen);
        const double baseline = double(SatAdd(m_lineTop, m_base));
        // An invisible glyph is skipped, but the pen still advances, so the glyphs after it keep
        // their positions.
        if (GlyphMayShow(m_visible, x, baseline))
            m_out.push_back({c, x, baseline});
        m_pen = SatAdd(m_pen, advance);
    }

  private:
    qint64 m_x;
    qint64 m_right;
    qint64 m_bottom;
    qint64 m_lineH;
    qint64 m_base;
    qint64 m_lineTop;
    qint64 m_pen;
    const VisibleArea &m_visible;
    GlyphLayout &m_out;
};

// Lays out the word that starts at i; returns false when no further line fits.
bool LayoutWord(QStringView text, qsizetype i, qsizetype end, qint64 font, double scale, WrapState &state)
{
    // The whole word is measured first. If it does not fit the rest of a line that already holds
    // text, it starts a fresh line. A word wider than a full line is then broken between
    // characters by the loop below.
    qint64 wordW = 0;
    for (qsizetype k = i; k < end; k += CharacterLength(text, k))
        wordW = SatAdd(wordW, ScaledAdvance(CharacterAt(text, k), font, scale));
    if (!state.AtLineStart() && state.Overflows(wordW)) {
        state.NewLine();
        if (!state.LineFits())
            return false;
    }
    // Checking LineFits here stops placement as soon as a break has pushed the line past the box
    // bottom.
    for (qsizetype k = i; k < end && state.LineFits(); k += CharacterLength(text, k)) {
        const char32_t c = CharacterAt(text, k);
        const qint64 a = ScaledAdvance(c, font, scale);
        if (state.Overflows(a)) {
            state.NewLine();
            if (!state.LineFits())
                return false;
        }
        state.Place(c, a);
    }
    return true;
}

} // namespace

QStringView PreviewTextPart(QStringView text)
{
    // The limit counts UTF-16 units. When the last unit kept would be a high surrogate, the cut
    // moves one unit earlier, so the result can be PreviewTextLimit - 1 units long.
    if (text.size() <= PreviewTextLimit)
        return text;
    // Never split a surrogate pair.
    const qsizetype end =
        text[PreviewTextLimit - 1].isHighSurrogate() ? PreviewTextLimit - 1 : PreviewTextLimit;
    return text.left(end);
}

PreviewFont Z4RPreviewFont(qint64 font, double scale)
{
    PreviewFont result;
    result.face = font == 6 ? QStringLiteral("Arial Narrow") : QStringLiteral("Arial");
    // Pixel height * scale * 0.75 undoes the 4/3 points-to-pixels rule, with a floor of 6 points:
    // height 16 at scale 1 gives 12 points, and at scale 0.25 it gives 3, raised to 6.
    result.points = float(std::max(6.0, double(Z4RFontPixelHeight(font)) * scale * 0.75));
    return result;
}

GlyphLayout LayoutZ4RPreviewText(QStringView text, qint64 x, qint64 baseline, qint64 font, double scale,
                                 qint64 maxX, const VisibleArea &visible)
{
    GlyphLayout glyphs;
    text = PreviewTextPart(text);
    // Unlike wrapped text, the pen here is a double that accumulates unrounded scaled advances.
    double pen = double(x);
    const double line = double(baseline);
    for (qsizetype i = 0; i < text.size(); i += CharacterLength(text, i)) {
        const char32_t c = CharacterAt(text, i);
        const double next = pen + double(Z4RCharacterAdvance(c, font)) * scale;
        // The first character whose end would pass maxX is dropped, and so is everything after it,
        // even narrower characters.
        if (next > double(maxX))
            break;
        if (GlyphMayShow(visible, pen, line))
            glyphs.push_back({c, pen, line});
        pen = next;
        // The pen only moves right: nothing after this can show.
        if (scale > 0 && pen > visible.right + VisibleArea::GlyphMargin)
            break;
    }
    return glyphs;
}

bool WrappedTextAppliesFont(QStringView text, qint64 w, qint64 h)
{
    // DrawZ4RPreviewWrappedText runs the same test before it sets the font, so empty text or an
    // empty box leaves the painter's font unchanged.
    return !text.isEmpty() && w > 0 && h > 0;
}

GlyphLayout LayoutZ4RPreviewWrappedText(QStringView text, qint64 x, qint64 y, qint64 w, qint64 h, qint64 font,
                                        double scale, const VisibleArea &visible)
{
    GlyphLayout glyphs;
    if (!WrappedTextAppliesFont(text, w, h))
        return glyphs;
    text = PreviewTextPart(text);
    // The line height is at least 1, so NewLine always moves down even at tiny scales. base is the
    // scaled ascent, the baseline's offset from each line top.
    const qint64 lineH = std::max<qint64>(1, Round(double(Z4RFontPixelHeight(font)) * scale));
    const qint64 base = Round(double(Z4RFontAscent(font)) * scale);
    const qint64 blank = ScaledAdvance(U' ', font, scale);
    WrapState state(x, y, w, h, lineH, base, visible, glyphs);

    qsizetype i = 0;
    // CR is ignored and LF breaks the line. A blank or tab is dropped at a line start, placed as
    // one space's width otherwise, or turned into a line break when that space would overflow.
    // Layout stops once a line no longer fits the box or starts below the view.
    while (i < text.size() && state.LineFits() && !state.BelowView()) {
        const char32_t c = CharacterAt(text, i);
        if (c == U'\r') {
            ++i;
        } else if (c == U'\n') {
            state.NewLine();
            ++i;
        } else if (IsBlankOrTab(c)) {
            if (!state.AtLineStart()) {
                if (state.Overflows(blank))
                    state.NewLine();
                else
                    state.Place(U' ', blank);
            }
            ++i;
        } else {
            qsizetype end = i;
            // A word runs up to the next blank, tab, CR or LF, or to the end of the text.
            while (end < text.size() && !EndsWord(CharacterAt(text, end)))
                end += CharacterLength(text, end);
            if (!LayoutWord(text, i, end, font, scale, state))
                break;
            i = end;
        }
    }
    return glyphs;
}

QPointF CenteredTextPosition(double textWidth, qint64 x, qint64 y, qint64 w, qint64 h)
{
    // The left edge is at least 4 pixels in: with w = 100, a 40-pixel text starts at x + 30, and a
    // 120-pixel text starts at x + 4. The baseline sits 5 pixels below the box's middle.
    return QPointF(double(x) + std::max(4.0, (double(w) - textWidth) / 2.0),
                   double(y) + double(h) / 2.0 + 5.0);
}

void ApplyZ4RPreviewFont(QPainter &g, qint64 font, double scale, double canvasScale)
{
    // The Draw functions pass scale for both arguments, so a non-positive scale reaches
    // Z4RPreviewFont unchanged.
    const PreviewFont preview = Z4RPreviewFont(font, scale > 0 ? scale : canvasScale);
    SetFontFace(g, preview.face);
    SetFontPoints(g, preview.points);
    SetFontBold(g, false);
}

void DrawZ4RPreviewText(QPainter &g, QStringView text, qint64 x, qint64 baseline, qint64 font, double scale,
                        qint64 maxX)
{
    ApplyZ4RPreviewFont(g, font, scale, scale);
    DrawPreviewGlyphs(g, LayoutZ4RPreviewText(text, x, baseline, font, scale, maxX, PainterVisibleArea(g)));
}

void DrawZ4RPreviewWrappedText(QPainter &g, QStringView text, qint64 x, qint64 y, qint64 w, qint64 h,
                               qint64 font, double scale)
{
    if (!WrappedTextAppliesFont(text, w, h))
        return;
    ApplyZ4RPreviewFont(g, font, scale, scale);
    DrawPreviewGlyphs(g, LayoutZ4RPreviewWrappedText(text, x, y, w, h, font, scale, PainterVisibleArea(g)));
}

void DrawCentered(QPainter &g, const QString &text, qint64 x, qint64 y, qint64 w, qint64 h,
                  const VisibleArea *known)
{
    const VisibleArea visible = known ? *known : PainterVisibleArea(g);
    // Widths come from the painter's current font measured on its own device, so they match what
    // drawText produces.
    const QFontMetricsF metrics(g.font(), g.device());
    // A text whose first characters already overflow the box starts at x + 4
    // whatever follows; when those characters also reach past the view's right
    // edge, what follows cannot show: only that head is measured and drawn.
    constexpr qsizetype Head = 1024;
    QString shown = PreviewTextPart(text).toString();
    double width = 0;
    // A text over 1024 units has its head (1023 units if a surrogate pair would be split) measured
    // first. Only when the head is already wider than w - 8, so that the start is clamped to x +
    // 4, and reaches past the view's right edge is the tail dropped. Otherwise the whole text is
    // measured.
    if (shown.size() > Head) {
        const QString head = shown.left(shown[Head - 1].isHighSurrogate() ? Head - 1 : Head);
        width = metrics.horizontalAdvance(head);
        if (width > double(w) - 8.0 && double(x) + 4.0 + width > visible.right + VisibleArea::GlyphMargin)
            shown = head;
        else
            width = metrics.horizontalAdvance(shown);
    } else {
        width = metrics.horizontalAdvance(shown);
    }
    const QPointF at = CenteredTextPosition(width, x, y, w, h);
    // Nothing is drawn when the text's span lies wholly outside the widened visible area.
    if (at.x() > visible.right + VisibleArea::GlyphMargin ||
        at.x() + width < visible.left - VisibleArea::GlyphMargin ||
        at.y() < visible.top - VisibleArea::GlyphMargin || at.y() > visible.bottom + VisibleArea::GlyphMargin)
        return;
    g.drawText(at, shown);
}

void DrawPreviewGlyphs(QPainter &g, const GlyphLayout &glyphs, const VisibleArea *known)
{
    const VisibleArea visible = known ? *known : PainterVisibleArea(g);
    // The glyphs the current face holds go out in one run at their own
    // positions; others (control characters, characters the face lacks) are
    // drawn one by one as text, so that the platform may pick a fallback face.
    const QRawFont face = QRawFont::fromFont(g.font());
    QList<quint32> indexes;
    QList<QPointF> positions;
    for (const PreviewGlyph &glyph : glyphs) {
        if (!GlyphMayShow(visible, glyph.x, glyph.baseline))
            continue;
        QChar units[2];
        qsizetype length = 1;
        // Characters outside the Basic Multilingual Plane become a surrogate pair, both for the
        // glyph lookup and for the fallback drawText.
        if (QChar::requiresSurrogates(glyph.character)) {
            units[0] = QChar::highSurrogate(glyph.character);
            units[1] = QChar::lowSurrogate(glyph.character);
            length = 2;
        } else {
            units[0] = QChar(char16_t(glyph.character));
        }
        quint32 index = 0;
        int count = 1;
        // The run takes only characters from 32 upwards other than 127, which the valid face
        // supports and maps to exactly one nonzero glyph index.
        if (glyph.character >= 32 && glyph.character != 127 && face.isValid() &&
            face.supportsCharacter(glyph.character) &&
            face.glyphIndexesForChars(units, int(length), &index, &count) && count == 1 && index != 0) {
            indexes.push_back(index);
            positions.push_back(QPointF(glyph.x, glyph.baseline));
            continue;
        }
        g.drawText(QPointF(glyph.x, glyph.baseline), QString::fromRawData(units, length));
    }
    if (indexes.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    // Positions are already absolute canvas coordinates, so the run is drawn from origin (0, 0).
    g.drawGlyphRun(QPointF(0, 0), run);
}

VisibleArea PainterVisibleArea(const QPainter &g)
{
    VisibleArea area;
    const QPaintDevice *device = g.device();
    if (!device)
        return area;
    // The device rectangle is mapped back through the inverse world transform into the coordinates
    // that layout positions use. It is then narrowed to the clip's bounding rectangle. Without a
    // device, the default VisibleArea is returned.
    QRectF open(0, 0, device->width(), device->height());
    if (g.worldMatrixEnabled() && !g.worldTransform().isIdentity())
        open = g.worldTransform().inverted().mapRect(open);
    if (g.hasClipping())
        open = open.intersected(g.clipBoundingRect());
    area.left = open.left();
    area.top = open.top();
    area.right = open.right();
    area.bottom = open.bottom();
    return area;
}

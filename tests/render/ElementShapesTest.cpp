/*
 * Unit tests for the element renderer, which turns a design element into a list of drawing steps.
 * Each step is turned into one line of text, so a whole render can be compared with an expected
 * list of strings. The frame tests check how position, size, scale and colours are converted. Each
 * body test builds an element at (20, 20) on a 1:1 canvas and checks either the whole list of
 * steps or the lines with a given prefix. The final tests draw several elements in a row on a real
 * painter to see which font and pen state carry over, and run every kind with extreme values to
 * check that the output stays bounded.
 */
#include "render/ElementShapes.h"

#include "model/SharedRules.h"
#include "render/ElementPreview.h"
#include "render/Painting.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// Formats a double with 17 significant digits, so a value that is not a whole number shows its
// full binary value (the Keyboard test relies on this) while whole numbers still print without a
// decimal point.
QString N(double v)
{
    return QString::number(v, 'g', 17);
}

QString RectText(const ShapeRect &r)
{
    return QStringLiteral("%1 %2 %3 %4").arg(N(r.x), N(r.y), N(r.w), N(r.h));
}

// Writes the colour as upper-case hex with a "0x" prefix, matching the "color 0x…" lines the tests
// expect.
QString ColorName(const QColor &c)
{
    return c.name().toUpper().replace(u'#', QStringLiteral("0x"));
}

// One line of text per step; glyphs list "character@x" on their baseline.
QString Describe(const ShapeStep &step)
{
    // Each branch tests one alternative of the step variant in turn; any alternative not listed
    // here falls through to "?", which no expected list contains, so a new step kind makes the
    // comparisons fail until it is described here.
    if (const auto *s = std::get_if<Shape::SetColor>(&step))
        return QStringLiteral("color ") + ColorName(s->color);
    if (const auto *s = std::get_if<Shape::SetFont>(&step))
        return QStringLiteral("font %1 %2").arg(s->font.face, N(s->font.points));
    if (const auto *s = std::get_if<Shape::FillRect>(&step))
        return QStringLiteral("fill ") + RectText(s->r);
    if (const auto *s = std::get_if<Shape::StrokeRect>(&step))
        return QStringLiteral("stroke ") + RectText(s->r);
    if (const auto *s = std::get_if<Shape::FillOval>(&step))
        return QStringLiteral("fillOval ") + RectText(s->r);
    if (const auto *s = std::get_if<Shape::StrokeOval>(&step))
        return QStringLiteral("strokeOval ") + RectText(s->r);
    if (const auto *s = std::get_if<Shape::FillRoundedRect>(&step))
        return QStringLiteral("rounded %1 r %2").arg(RectText(s->r), N(s->radius));
    if (const auto *s = std::get_if<Shape::Line>(&step))
        return QStringLiteral("line %1 %2 %3 %4").arg(N(s->x1), N(s->y1), N(s->x2), N(s->y2));
    // Only the last glyph's baseline is printed, so a run is taken to share one baseline; an empty
    // run gives "glyphs none" rather than an empty list.
    if (const auto *s = std::get_if<Shape::Glyphs>(&step)) {
        QStringList parts;
        double baseline = 0;
        for (const PreviewGlyph &g : s->glyphs) {
            parts << QString::fromUcs4(&g.character, 1) + u'@' + N(g.x);
            baseline = g.baseline;
        }
        if (parts.isEmpty())
            return QStringLiteral("glyphs none");
        return QStringLiteral("glyphs base %1: %2").arg(N(baseline), parts.join(u' '));
    }
    // Unlike the other branches, the coordinates here go straight to arg() and not through N().
    if (const auto *s = std::get_if<Shape::CenteredText>(&step))
        return QStringLiteral("centered \"%1\" %2 %3 %4 %5")
            .arg(s->text)
            .arg(s->x)
            .arg(s->y)
            .arg(s->w)
            .arg(s->h);
    if (const auto *s = std::get_if<Shape::PlainText>(&step))
        return QStringLiteral("text \"%1\" %2 %3").arg(s->text, N(s->x), N(s->baseline));
    if (const auto *s = std::get_if<Shape::Picture>(&step))
        return QStringLiteral("picture %1 from %2").arg(RectText(s->target), RectText(s->source));
    return QStringLiteral("?");
}

QStringList Describe(const ElementShapes &shapes)
{
    QStringList lines;
    for (const ShapeStep &step : shapes.steps)
        lines << Describe(step);
    return lines;
}

// An element at (20, 20) as the worked examples place it.
DesignElement Element(const char *kind, qint64 w, qint64 h)
{
    DesignElement e(QString::fromLatin1(kind), 7, 20, 20, w, h);
    e.TextColor = QStringLiteral("65535");
    e.BackgroundColor = QStringLiteral("0");
    return e;
}

// Scale 1 and origin (0, 0), as in the 1:1 render.
QStringList Steps(const DesignElement &e, bool selected = false)
{
    // The last two factors are the element scale and the canvas scale; both are 1, so expected
    // coordinates equal design coordinates.
    return Describe(ComputeElementShapes(e, selected, 0, 0, 1.0, 1.0));
}

// Matching is by prefix only, so "fill" also catches "fillOval" lines and "stroke" also catches
// "strokeOval" lines.
QStringList StepsOf(const QStringList &steps, const QString &prefix)
{
    QStringList found;
    for (const QString &line : steps)
        if (line.startsWith(prefix))
            found << line;
    return found;
}

// The closing outline of an unselected element 140 by 44 at (20, 20): the grey colour and a stroke
// of the element's rectangle.
const QStringList Tail = {QStringLiteral("color 0x707986"), QStringLiteral("stroke 20 20 140 44")};

} // namespace

// Each slot is one Qt Test case; a slot ending in _data supplies the rows for the slot of the same
// name without the suffix.
class ElementShapesTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void frame_data();
    void frame();
    void scaleZeroOrLessUsesCanvasScale();
    void tail_data();
    void tail();
    void kindIsCaseBlind();
    void unknownKindIsTailOnly();
    void button();
    void buttonCaptionWiderThanButton();
    void textBox();
    void emptyTextBoxAppliesNoFont();
    void passwordTextBox();
    void label();
    void checkBoxSquare_data();
    void checkBoxSquare();
    void checkBoxTick();
    void slider_data();
    void slider();
    void listBoxRowPitch_data();
    void listBoxRowPitch();
    void listBoxHighlight();
    void listBoxNoHighlight();
    void analogMeter();
    void analogMeterNeedle_data();
    void analogMeterNeedle();
    void analogMeterDegenerate();
    void verticalBarMeter_data();
    void verticalBarMeter();
    void verticalBarMeterTiny();
    void lamp();
    void lampDisc_data();
    void lampDisc();
    void switchBody_data();
    void switchBody();
    void roundedButton();
    void roundedButtonRadius_data();
    void roundedButtonRadius();
    void icon();
    void sdBmp();
    void sdBmpPlaceholder();
    void keyboard();
    void fontCarriesOverBetweenElements();
    void extremeValuesComputeWithoutOverflow_data();
    void extremeValuesComputeWithoutOverflow();
};

void ElementShapesTest::frame_data()
{
    QTest::addColumn<qint64>("x");
    QTest::addColumn<qint64>("w");
    QTest::addColumn<qint64>("origin");
    QTest::addColumn<double>("scale");
    QTest::addColumn<qint64>("ex");
    QTest::addColumn<qint64>("ew");
    // 190 + 10 × 0.5 gives x 195, and 100 × 0.5 gives width 50.
    QTest::newRow("origin 190 at 0.5")
        << qint64(10) << qint64(100) << qint64(190) << 0.5 << qint64(195) << qint64(50);
    QTest::newRow("scale 1") << qint64(10) << qint64(100) << qint64(0) << 1.0 << qint64(10) << qint64(100);
    // 341/240 is about 1.4208: 432 + 120 × 1.4208 is 602.5, which rounds to 603, and the width
    // 170.5 rounds to 171.
    QTest::newRow("tie rounds away from zero")
        << qint64(120) << qint64(120) << qint64(432) << 341.0 / 240.0 << qint64(603) << qint64(171);
    // 432 + 1.42 rounds to 433 and 1.42 rounds to 1, so x and width are each rounded on their own;
    // the right edge is not rounded and then turned back into a width.
    QTest::newRow("position and size apart")
        << qint64(1) << qint64(1) << qint64(432) << 341.0 / 240.0 << qint64(433) << qint64(1);
}

void ElementShapesTest::frame()
{
    QFETCH(qint64, x);
    QFETCH(qint64, w);
    QFETCH(qint64, origin);
    QFETCH(double, scale);
    QFETCH(qint64, ex);
    QFETCH(qint64, ew);
    // The same value is used for x and y and for width and height, so one expected pair checks
    // both axes.
    DesignElement e(QStringLiteral("Label"), 1, x, x, w, w);
    e.TextColor = QStringLiteral("30000");
    e.BackgroundColor = QStringLiteral("2016");
    const ElementFrame f = ComputeElementFrame(e, origin, origin, scale, 1.0);
    QCOMPARE(f.s, scale);
    QCOMPARE(f.ex, ex);
    QCOMPARE(f.ey, ex);
    QCOMPARE(f.ew, ew);
    QCOMPARE(f.eh, ew);
    // The alpha byte is masked off so that only the RGB value is compared.
    QCOMPARE(f.fg.rgb() & 0xFFFFFFu, 0x73A583u);
    QCOMPARE(f.bg.rgb() & 0xFFFFFFu, 0x00FF00u);
}

void ElementShapesTest::scaleZeroOrLessUsesCanvasScale()
{
    // The scale argument 0 and then -1 both give a frame that uses the canvas scale, 0.5, as the
    // frame test's first row does.
    DesignElement e(QStringLiteral("Label"), 1, 10, 10, 100, 100);
    for (const double scale : {0.0, -1.0}) {
        const ElementFrame f = ComputeElementFrame(e, 190, 190, scale, 0.5);
        QCOMPARE(f.s, 0.5);
        QCOMPARE(f.ex, 195);
        QCOMPARE(f.ew, 50);
    }
}

void ElementShapesTest::tail_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QStringList>("tail");
    // The unselected tail is a grey outline; the selected tail is a blue outline plus the number 7
    // at (24, 35), and, for kinds that can be resized, a 10-by-10 handle at the bottom-right
    // corner: 20 + 140 − 10 = 150 and 20 + 44 − 10 = 54.
    const QStringList grey = {QStringLiteral("color 0x707986"), QStringLiteral("stroke 20 20 140 44")};
    const QStringList blueNoHandle = {QStringLiteral("color 0x27A7FF"), QStringLiteral("stroke 20 20 140 44"),
                                      QStringLiteral("text \"7\" 24 35")};
    const QStringList blue = {QStringLiteral("color 0x27A7FF"), QStringLiteral("stroke 20 20 140 44"),
                              QStringLiteral("fill 150 54 10 10"), QStringLiteral("text \"7\" 24 35")};
    for (const char *kind : ElementKinds) {
        QTest::addRow("%s unselected", kind) << QString::fromLatin1(kind) << false << grey;
        const bool fixed = IsFixedSizeKind(QString::fromLatin1(kind));
        QTest::addRow("%s selected", kind)
            << QString::fromLatin1(kind) << true << (fixed ? blueNoHandle : blue);
    }
    // A lower-case "sdbmp" still counts as a fixed-size kind, while an unknown kind such as
    // "Gauge" is treated as resizable and gets the handle.
    QTest::newRow("sdbmp lower case selected") << QStringLiteral("sdbmp") << true << blueNoHandle;
    QTest::newRow("unknown selected") << QStringLiteral("Gauge") << true << blue;
}

void ElementShapesTest::tail()
{
    QFETCH(QString, kind);
    QFETCH(bool, selected);
    QFETCH(QStringList, tail);
    DesignElement e(kind, 7, 20, 20, 140, 44);
    const QStringList steps = Steps(e, selected);
    // Compares only the last tail.size() steps, so the test does not depend on what the body draws
    // before them.
    QCOMPARE(steps.mid(steps.size() - tail.size()), tail);
    // Nothing of the tail comes earlier: the outline is drawn over the body.
    QCOMPARE(steps.count(QStringLiteral("color 0x27A7FF")) + steps.count(QStringLiteral("color 0x707986")),
             1);
}

void ElementShapesTest::kindIsCaseBlind()
{
    DesignElement upper = Element("Button", 140, 44);
    DesignElement lower = Element("button", 140, 44);
    // Copies the caption so that the two elements differ only in the case of the kind.
    lower.Caption = upper.Caption;
    QCOMPARE(Steps(lower), Steps(upper));
}

void ElementShapesTest::unknownKindIsTailOnly()
{
    // Neither an empty kind nor a kind with a leading space matches any body, so the kind is not
    // trimmed; only the outline is drawn.
    QCOMPARE(Steps(Element("Gauge", 140, 44)), Tail);
    QCOMPARE(Steps(Element("", 140, 44)), Tail);
    QCOMPARE(Steps(Element(" Button", 140, 44)), Tail);
}

// Caption "Button" in font 2 is 59 device pixels: centred from x 60, on the
// baseline 20 + (44 - 22) / 2 + 17.
void ElementShapesTest::button()
{
    DesignElement e = Element("Button", 140, 44);
    e.Caption = QStringLiteral("Button");
    e.TextColor = QStringLiteral("63488");
    e.BackgroundColor = QStringLiteral("31");
    // The body fills with the background colour, strokes its border in the text colour, then sets
    // the font and draws the caption, always in that order and before the tail.
    const QStringList expected = {
        QStringLiteral("color 0x0000FF"),  QStringLiteral("fill 20 20 140 44"),
        QStringLiteral("color 0xFF0000"),  QStringLiteral("stroke 20 20 140 44"),
        QStringLiteral("font Arial 16.5"), QStringLiteral("glyphs base 48: B@60 u@72 t@83 t@90 o@97 n@108"),
    };
    QCOMPARE(Steps(e), expected + Tail);
}

void ElementShapesTest::buttonCaptionWiderThanButton()
{
    // The baseline is 20 + (30 − 22) / 2 + 17 = 41; the caption starts at the element's x 20
    // rather than further left, and any glyph that would run past maxX is dropped whole.
    DesignElement e = Element("Button", 40, 30);
    e.Caption = QStringLiteral("Button");
    // maxX = 20 + 40 - 3 = 57: B ends at 32, u at 43, t at 50, t at 57, o would end at 68.
    QCOMPARE(StepsOf(Steps(e), QStringLiteral("glyphs")),
             QStringList{QStringLiteral("glyphs base 41: B@20 u@32 t@43 t@50")});
}

void ElementShapesTest::textBox()
{
    DesignElement e = Element("TextBox", 140, 44);
    e.Caption = QStringLiteral("Hi there");
    // The box inset by 5 and 4: (25, 24, 130, 36); "Hi there" fits on one line of font 2.
    const QStringList expected = {
        QStringLiteral("color 0x000000"),
        QStringLiteral("fill 20 20 140 44"),
        QStringLiteral("color 0xFFFFFF"),
        QStringLiteral("stroke 20 20 140 44"),
        QStringLiteral("font Arial 16.5"),
        QStringLiteral("glyphs base 41: H@25 i@39 _@44 t@50 h@57 e@68 r@79 e@86").replace(u'_', u' '),
    };
    QCOMPARE(Steps(e), expected + Tail);
}

void ElementShapesTest::emptyTextBoxAppliesNoFont()
{
    DesignElement e = Element("TextBox", 140, 44);
    e.Caption.clear();
    // With an empty caption the body emits no font step, and the Label checks below expect the
    // same for an empty caption and for a zero width.
    const QStringList expected = {QStringLiteral("color 0x000000"), QStringLiteral("fill 20 20 140 44"),
                                  QStringLiteral("color 0xFFFFFF"), QStringLiteral("stroke 20 20 140 44")};
    QCOMPARE(Steps(e), expected + Tail);
    e.Kind = QStringLiteral("Label");
    QVERIFY(StepsOf(Steps(e), QStringLiteral("font")).isEmpty());
    e.Caption = QStringLiteral("Label");
    e.W = 0;
    QVERIFY(StepsOf(Steps(e), QStringLiteral("font")).isEmpty());
}

void ElementShapesTest::passwordTextBox()
{
    DesignElement e = Element("PasswordTextBox", 140, 44);
    e.Caption = QStringLiteral("ab d");
    // Four "*" (font 2: 9 each) in one unbroken run.
    QCOMPARE(StepsOf(Steps(e), QStringLiteral("glyphs")),
             QStringList{QStringLiteral("glyphs base 41: *@25 *@34 *@43 *@52")});
    e.Caption.clear();
    QVERIFY(StepsOf(Steps(e), QStringLiteral("glyphs")).isEmpty());
}

void ElementShapesTest::label()
{
    DesignElement e = Element("Label", 140, 44);
    e.Caption = QStringLiteral("Label");
    // A Label has no border stroke; its text starts at x 20 with no inset, and its baseline is the
    // top edge plus the ascent: 20 + 17 = 37.
    const QStringList expected = {
        QStringLiteral("color 0x000000"),
        QStringLiteral("fill 20 20 140 44"),
        QStringLiteral("color 0xFFFFFF"),
        QStringLiteral("font Arial 16.5"),
        QStringLiteral("glyphs base 37: L@20 a@30 b@41 e@52 l@63"),
    };
    QCOMPARE(Steps(e), expected + Tail);
}

void ElementShapesTest::checkBoxSquare_data()
{
    QTest::addColumn<qint64>("h");
    QTest::addColumn<qint64>("side");
    // The expected side follows h − 4 kept between 16 and 28: 10 gives 6, raised to 16; 24 gives
    // 20; 32 gives 28; 500 is cut to 28; and the smallest qint64 also gives 16, with no overflow.
    QTest::newRow("H 10") << qint64(10) << qint64(16);
    QTest::newRow("H 24") << qint64(24) << qint64(20);
    QTest::newRow("H 32") << qint64(32) << qint64(28);
    QTest::newRow("H 500") << qint64(500) << qint64(28);
    QTest::newRow("H min") << std::numeric_limits<qint64>::min() << qint64(16);
}

void ElementShapesTest::checkBoxSquare()
{
    QFETCH(qint64, h);
    QFETCH(qint64, side);
    DesignElement e = Element("CheckBox", 140, h);
    const QStringList steps = Steps(e);
    const QString square = QStringLiteral("20 22 %1 %1").arg(side);
    // Steps 2 to 5 come after the background colour and fill: the square is filled and then
    // stroked, and both use the text colour.
    QCOMPARE(steps.mid(2, 4),
             (QStringList{QStringLiteral("color 0xFFFFFF"), QStringLiteral("fill ") + square,
                          QStringLiteral("color 0xFFFFFF"), QStringLiteral("stroke ") + square}));
    // The caption starts 6 device pixels right of the square.
    QVERIFY(
        StepsOf(steps, QStringLiteral("glyphs"))[0].contains(QStringLiteral(": O@%1 ").arg(20 + side + 6)));
}

void ElementShapesTest::checkBoxTick()
{
    DesignElement e = Element("CheckBox", 140, 24); // d = 20, square at (20, 22)
    e.Checked = true;
    e.Caption = QStringLiteral("Option");
    // Through (bx + 4, by + 10), (bx + 7, by + 14), (bx + 16, by + 5), each stroke twice.
    const QStringList lines = {QStringLiteral("line 24 32 27 36"), QStringLiteral("line 24 33 27 37"),
                               QStringLiteral("line 27 36 36 27"), QStringLiteral("line 27 37 36 28")};
    const QStringList steps = Steps(e);
    QCOMPARE(StepsOf(steps, QStringLiteral("line")), lines);
    // Baseline: top 20 + (24 - 22) / 2 = 21, plus the ascent 17.
    QCOMPARE(StepsOf(steps, QStringLiteral("glyphs")),
             QStringList{QStringLiteral("glyphs base 38: O@46 p@60 t@71 i@78 o@83 n@94")});
    e.Checked = false;
    QVERIFY(StepsOf(Steps(e), QStringLiteral("line")).isEmpty());
    // Turning the tick off removes only the lines; the caption's glyphs stay the same.
    QCOMPARE(StepsOf(Steps(e), QStringLiteral("glyphs")), StepsOf(steps, QStringLiteral("glyphs")));
}

void ElementShapesTest::slider_data()
{
    QTest::addColumn<qint64>("w");
    QTest::addColumn<qint64>("minimum");
    QTest::addColumn<qint64>("maximum");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("track");
    QTest::addColumn<QString>("knob");
    // Element 140 x 41 at (20, 20): centre line 40.5, track 112 wide from 34.
    QTest::newRow("50 %") << qint64(140) << qint64(0) << qint64(100) << qint64(50)
                          << QStringLiteral("fill 34 37.5 112 6") << QStringLiteral("fillOval 78 28.5 24 24");
    // Values outside 0 to 100 are clamped: 150 puts the knob's centre at 146 (left edge 134), and
    // −20 puts it at 34 (left edge 22).
    QTest::newRow("150 at the right end")
        << qint64(140) << qint64(0) << qint64(100) << qint64(150) << QStringLiteral("fill 34 37.5 112 6")
        << QStringLiteral("fillOval 134 28.5 24 24");
    QTest::newRow("-20 at the left end")
        << qint64(140) << qint64(0) << qint64(100) << qint64(-20) << QStringLiteral("fill 34 37.5 112 6")
        << QStringLiteral("fillOval 22 28.5 24 24");
    // The knob position uses Value as a percentage and ignores Minimum and Maximum: 112 × 55 / 100
    // is 61.6, cut to 61, so 34 + 61 − 12 = 83. Measured against 50 to 60 it would sit at the
    // middle, 78.
    QTest::newRow("range ignored") << qint64(140) << qint64(50) << qint64(60) << qint64(55)
                                   << QStringLiteral("fill 34 37.5 112 6")
                                   << QStringLiteral("fillOval 83 28.5 24 24");
    // Width 30 leaves 30 − 28 = 2 for the track, which is raised to 4; value 100 puts the knob's
    // centre at 38, so its left edge is 26.
    QTest::newRow("narrow track is 4 wide")
        << qint64(30) << qint64(0) << qint64(100) << qint64(100) << QStringLiteral("fill 34 37.5 4 6")
        << QStringLiteral("fillOval 26 28.5 24 24");
}

void ElementShapesTest::slider()
{
    QFETCH(qint64, w);
    QFETCH(qint64, minimum);
    QFETCH(qint64, maximum);
    QFETCH(qint64, value);
    QFETCH(QString, track);
    QFETCH(QString, knob);
    DesignElement e = Element("Slider", w, 41);
    e.Minimum = minimum;
    e.Maximum = maximum;
    e.Value = value;
    // A slider has no border in its body and draws no text, so the grey outline follows straight
    // after the knob.
    const QStringList expected = {QStringLiteral("color 0x000000"),
                                  QStringLiteral("fill 20 20 %1 41").arg(w),
                                  QStringLiteral("color 0xFFFFFF"),
                                  track,
                                  knob,
                                  QStringLiteral("color 0x707986"),
                                  QStringLiteral("stroke 20 20 %1 41").arg(w)};
    QCOMPARE(Steps(e), expected);
}

void ElementShapesTest::listBoxRowPitch_data()
{
    QTest::addColumn<qint64>("font");
    QTest::addColumn<double>("scale");
    QTest::addColumn<qint64>("pitch");
    QTest::newRow("font 1") << qint64(1) << 1.0 << qint64(19);
    QTest::newRow("font 2") << qint64(2) << 1.0 << qint64(26);
    QTest::newRow("font 6") << qint64(6) << 1.0 << qint64(68);
    // At scale 0.5 the pitch for font 1 is 16, not half of 19, so the pitch is not just scaled
    // with the element.
    QTest::newRow("font 1 at 0.5 is 16") << qint64(1) << 0.5 << qint64(16);
}

void ElementShapesTest::listBoxRowPitch()
{
    QFETCH(qint64, font);
    QFETCH(double, scale);
    QFETCH(qint64, pitch);
    // The element is large enough to show every row; Value −1 turns the highlight off, so only row
    // pitch changes the baselines.
    DesignElement e(QStringLiteral("ListBox"), 1, 0, 0, 2000, 2000);
    e.Font = font;
    e.Caption = QStringLiteral("A|B");
    e.Value = -1;
    QList<double> baselines;
    for (const ShapeStep &step : ComputeElementShapes(e, false, 0, 0, scale, 1.0).steps)
        if (const auto *glyphs = std::get_if<Shape::Glyphs>(&step))
            baselines << glyphs->glyphs.at(0).baseline;
    QCOMPARE(baselines.size(), 2);
    QCOMPARE(baselines[1] - baselines[0], double(pitch));
}

// Font 1: rows 19 high. 40 high holds two rows; C is not drawn.
void ElementShapesTest::listBoxHighlight()
{
    DesignElement e = Element("ListBox", 140, 40);
    e.Font = 1;
    e.Caption = QStringLiteral("A|B|C");
    e.Value = 1;
    // Each row sets its text colour before its glyphs. The highlighted row fills (21, 40, 138,
    // 18), one pixel in from the left, right and top of its 19-pixel slot (20 + 1 + 19 = 40), and
    // then draws its text in the background colour.
    const QStringList expected = {
        QStringLiteral("color 0x000000"),       QStringLiteral("fill 20 20 140 40"),
        QStringLiteral("color 0xFFFFFF"),       QStringLiteral("stroke 20 20 140 40"),
        QStringLiteral("font Arial 11.25"),     QStringLiteral("color 0xFFFFFF"),
        QStringLiteral("glyphs base 34: A@24"), QStringLiteral("color 0xFFFFFF"),
        QStringLiteral("fill 21 40 138 18"),    QStringLiteral("color 0x000000"),
        QStringLiteral("glyphs base 53: B@24"), QStringLiteral("color 0x707986"),
        QStringLiteral("stroke 20 20 140 40"),
    };
    QCOMPARE(Steps(e), expected);
}

void ElementShapesTest::listBoxNoHighlight()
{
    DesignElement e = Element("ListBox", 140, 100);
    e.Caption = QStringLiteral("A|B|C");
    // Value −1, one past the last item, and the largest qint64 all give no highlight: the only
    // fill is the background, and all three items are still drawn.
    for (const qint64 value : {qint64(-1), qint64(3), std::numeric_limits<qint64>::max()}) {
        e.Value = value;
        const QStringList steps = Steps(e);
        QCOMPARE(StepsOf(steps, QStringLiteral("fill")).size(), 1);
        QCOMPARE(StepsOf(steps, QStringLiteral("glyphs")).size(), 3);
    }
    // An empty caption is one empty item: only the highlight of row 0 shows it.
    e.Caption.clear();
    e.Value = 0;
    QCOMPARE(StepsOf(Steps(e), QStringLiteral("fill")).size(), 2);
}

void ElementShapesTest::analogMeter()
{
    DesignElement e = Element("AnalogMeter", 140, 130);
    e.Minimum = 0;
    e.Maximum = 100;
    e.Value = 50;
    const QStringList steps = Steps(e);
    // The dial's diameter is 130 − 24 = 106; it is centred across the width at x 20 + (140 − 106)
    // / 2 = 37 and starts at y 24, so its centre is (90, 77).
    QCOMPARE(steps.mid(0, 4),
             (QStringList{QStringLiteral("color 0x000000"), QStringLiteral("fill 20 20 140 130"),
                          QStringLiteral("color 0xFFFFFF"), QStringLiteral("strokeOval 37 24 106 106")}));
    const QStringList lines = StepsOf(steps, QStringLiteral("line"));
    // Eleven tick lines, from the lower left (index 0) through the top (index 5) to the lower
    // right (index 10), and then the needle at index 11.
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines[0], QStringLiteral("line 62 105 56 111"));
    QCOMPARE(lines[5], QStringLiteral("line 90 37 90 28"));
    QCOMPARE(lines[10], QStringLiteral("line 118 105 124 111"));
    QCOMPARE(lines[11], QStringLiteral("line 90 77 90 39"));
    QCOMPARE(StepsOf(steps, QStringLiteral("fillOval")), QStringList{QStringLiteral("fillOval 87 74 6 6")});
    QCOMPARE(StepsOf(steps, QStringLiteral("font")), QStringList{QStringLiteral("font Arial 11.25")});
    // The value text uses the small font and is centred in a strip 140 wide and 20 high at y 128.
    QCOMPARE(StepsOf(steps, QStringLiteral("centered")),
             QStringList{QStringLiteral("centered \"50\" 20 128 140 20")});
}

void ElementShapesTest::analogMeterNeedle_data()
{
    QTest::addColumn<qint64>("minimum");
    QTest::addColumn<qint64>("maximum");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QString>("text");
    const qint64 big = std::numeric_limits<qint64>::max(), small = std::numeric_limits<qint64>::min();
    QTest::newRow("0") << qint64(0) << qint64(100) << qint64(0) << QStringLiteral("line 90 77 63 104")
                       << QStringLiteral("0");
    QTest::newRow("100") << qint64(0) << qint64(100) << qint64(100) << QStringLiteral("line 90 77 117 104")
                         << QStringLiteral("100");
    QTest::newRow("75") << qint64(0) << qint64(100) << qint64(75) << QStringLiteral("line 90 77 125 62")
                        << QStringLiteral("75");
    // The needle is clamped to the ends of the scale, but the text shows the raw value.
    QTest::newRow("-20 as 0") << qint64(0) << qint64(100) << qint64(-20)
                              << QStringLiteral("line 90 77 63 104") << QStringLiteral("-20");
    QTest::newRow("250 as 100") << qint64(0) << qint64(100) << qint64(250)
                                << QStringLiteral("line 90 77 117 104") << QStringLiteral("250");
    // An empty range, and a value equal to Minimum on a reversed range, put the needle at the left
    // end; on the reversed range 100 to 0, one above Minimum already goes to the right end.
    QTest::newRow("empty range") << qint64(5) << qint64(5) << qint64(5) << QStringLiteral("line 90 77 63 104")
                                 << QStringLiteral("5");
    QTest::newRow("reversed range, 101") << qint64(100) << qint64(0) << qint64(101)
                                         << QStringLiteral("line 90 77 117 104") << QStringLiteral("101");
    QTest::newRow("reversed range, 100") << qint64(100) << qint64(0) << qint64(100)
                                         << QStringLiteral("line 90 77 63 104") << QStringLiteral("100");
    // The full qint64 span must not overflow: 0 sits in the middle, pointing straight up like 50
    // out of 100, and the largest value reaches the right end.
    QTest::newRow("full 64-bit range, middle")
        << small << big << qint64(0) << QStringLiteral("line 90 77 90 39") << QStringLiteral("0");
    QTest::newRow("full 64-bit range, top") << small << big << big << QStringLiteral("line 90 77 117 104")
                                            << QStringLiteral("9223372036854775807");
    QTest::newRow("value far below") << big << big << small << QStringLiteral("line 90 77 63 104")
                                     << QStringLiteral("-9223372036854775808");
}

void ElementShapesTest::analogMeterNeedle()
{
    QFETCH(qint64, minimum);
    QFETCH(qint64, maximum);
    QFETCH(qint64, value);
    QFETCH(QString, needle);
    QFETCH(QString, text);
    DesignElement e = Element("AnalogMeter", 140, 130);
    e.Minimum = minimum;
    e.Maximum = maximum;
    e.Value = value;
    const QStringList steps = Steps(e);
    QCOMPARE(StepsOf(steps, QStringLiteral("line")).at(11), needle);
    QCOMPARE(StepsOf(steps, QStringLiteral("centered")),
             QStringList{QStringLiteral("centered \"%1\" 20 128 140 20").arg(text)});
}

void ElementShapesTest::analogMeterDegenerate()
{
    DesignElement e = Element("AnalogMeter", 1, 130);
    const QStringList steps = Steps(e);
    // With width 1 the expected diameter is negative, −7, and x is 20 + (1 + 7) / 2 = 24; the dial
    // is not skipped. With no Value set, the text reads 50.
    QCOMPARE(steps[3], QStringLiteral("strokeOval 24 24 -7 -7"));
    QCOMPARE(StepsOf(steps, QStringLiteral("centered")),
             QStringList{QStringLiteral("centered \"50\" 20 128 1 20")});
}

void ElementShapesTest::verticalBarMeter_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("filling");
    // The inner frame is inset 8, at (28, 28, 54, 144); the bar is 51 wide from x 30, and its
    // rectangle is fixed exactly for each value.
    QTest::newRow("50") << qint64(50) << QStringLiteral("fill 30 101 51 70");
    QTest::newRow("100") << qint64(100) << QStringLiteral("fill 30 29 51 142");
    QTest::newRow("1") << qint64(1) << QStringLiteral("fill 30 172 51 1");
    // Even at 0 a one-pixel bar is emitted, at y 173, just below the inner frame's bottom edge at
    // 28 + 144 = 172.
    QTest::newRow("0 lies below the frame") << qint64(0) << QStringLiteral("fill 30 173 51 1");
}

void ElementShapesTest::verticalBarMeter()
{
    QFETCH(qint64, value);
    QFETCH(QString, filling);
    DesignElement e = Element("VerticalBarMeter", 70, 180);
    e.Value = value;
    const QStringList expected = {
        QStringLiteral("color 0x000000"),      QStringLiteral("fill 20 20 70 180"),
        QStringLiteral("color 0xFFFFFF"),      QStringLiteral("stroke 20 20 70 180"),
        QStringLiteral("stroke 28 28 54 144"), filling,
        QStringLiteral("font Arial 11.25"),    QStringLiteral("centered \"%1\" 20 180 70 20").arg(value),
        QStringLiteral("color 0x707986"),      QStringLiteral("stroke 20 20 70 180"),
    };
    QCOMPARE(Steps(e), expected);
}

void ElementShapesTest::verticalBarMeterTiny()
{
    const QStringList steps = Steps(Element("VerticalBarMeter", 12, 30));
    // At 12 by 30 the inner frame is expected to be 6 by 4, not a negative size from the inset.
    QCOMPARE(steps[4], QStringLiteral("stroke 28 28 6 4"));
}

void ElementShapesTest::lamp()
{
    DesignElement e = Element("Lamp", 120, 40);
    e.Caption = QStringLiteral("LAMP");
    // The disc is 28 across, 4 from the left edge and centred in height: 20 + (40 − 28) / 2 = 26.
    // Off it is dark grey; with Checked it turns yellow. The caption starts 6 past the disc (24 +
    // 28 + 6 = 58) on the baseline 20 + (40 − 22) / 2 + 17 = 46.
    const QStringList expected = {
        QStringLiteral("color 0x000000"),  QStringLiteral("fill 20 20 120 40"),
        QStringLiteral("color 0x555555"),  QStringLiteral("fillOval 24 26 28 28"),
        QStringLiteral("color 0xFFFFFF"),  QStringLiteral("strokeOval 24 26 28 28"),
        QStringLiteral("font Arial 16.5"), QStringLiteral("glyphs base 46: L@58 A@68 M@80 P@96"),
        QStringLiteral("color 0x707986"),  QStringLiteral("stroke 20 20 120 40"),
    };
    QCOMPARE(Steps(e), expected);
    e.Checked = true;
    QCOMPARE(Steps(e)[2], QStringLiteral("color 0xFFF030"));
    // Cut at the element's right edge, 140: "P" would end at 107 + ... fits; a longer caption is cut.
    e.Caption = QStringLiteral("LAMPLAMP");
    // The second "M" would start at 129 and, 16 wide, end past the right edge at 140, so the run
    // stops after "A".
    QCOMPARE(StepsOf(Steps(e), QStringLiteral("glyphs")),
             QStringList{QStringLiteral("glyphs base 46: L@58 A@68 M@80 P@96 L@107 A@117")});
}

void ElementShapesTest::lampDisc_data()
{
    QTest::addColumn<qint64>("h");
    QTest::addColumn<QString>("disc");
    // The diameter follows h − 8 capped at 28: 41 keeps 28, centred at 20 + 6.5; 60 keeps 28 at
    // 36; 20 gives 12 at 24.
    QTest::newRow("H 41") << qint64(41) << QStringLiteral("fillOval 24 26.5 28 28");
    QTest::newRow("H 60") << qint64(60) << QStringLiteral("fillOval 24 36 28 28");
    QTest::newRow("H 20") << qint64(20) << QStringLiteral("fillOval 24 24 12 12");
}

void ElementShapesTest::lampDisc()
{
    QFETCH(qint64, h);
    QFETCH(QString, disc);
    QCOMPARE(StepsOf(Steps(Element("Lamp", 120, h)), QStringLiteral("fillOval")), QStringList{disc});
}

void ElementShapesTest::switchBody_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("track");
    QTest::addColumn<QString>("knob");
    // Switch and ToggleSwitch share one body; only Checked changes the track colour and moves the
    // knob from 2 past the track's left edge (26) to 2 inside its right edge (24 + 46 − 2 − 20 =
    // 48).
    QTest::newRow("Switch off") << QStringLiteral("Switch") << false << QStringLiteral("color 0x5C626B")
                                << QStringLiteral("fillOval 26 31 20 20");
    QTest::newRow("Switch on") << QStringLiteral("Switch") << true << QStringLiteral("color 0x24C86A")
                               << QStringLiteral("fillOval 48 31 20 20");
    QTest::newRow("ToggleSwitch off")
        << QStringLiteral("ToggleSwitch") << false << QStringLiteral("color 0x5C626B")
        << QStringLiteral("fillOval 26 31 20 20");
    QTest::newRow("ToggleSwitch on") << QStringLiteral("ToggleSwitch") << true
                                     << QStringLiteral("color 0x24C86A")
                                     << QStringLiteral("fillOval 48 31 20 20");
}

void ElementShapesTest::switchBody()
{
    QFETCH(QString, kind);
    QFETCH(bool, checked);
    QFETCH(QString, track);
    QFETCH(QString, knob);
    // Built directly instead of through Element(), so only the background colour is set
    // explicitly.
    DesignElement e(kind, 7, 20, 20, 140, 42);
    e.BackgroundColor = QStringLiteral("0");
    e.Caption = QStringLiteral("ON");
    e.Checked = checked;
    // The track is 46 by 24 with radius 12, centred in height: 20 + (42 − 24) / 2 = 29. The
    // caption starts at 78, 8 past the track's right edge at 70.
    const QStringList expected = {
        QStringLiteral("color 0x000000"),
        QStringLiteral("fill 20 20 140 42"),
        track,
        QStringLiteral("rounded 24 29 46 24 r 12"),
        QStringLiteral("color 0xFFFFFF"),
        knob,
        QStringLiteral("color 0xFFFFFF"),
        QStringLiteral("font Arial 16.5"),
        QStringLiteral("glyphs base 47: O@78 N@92"),
        QStringLiteral("color 0x707986"),
        QStringLiteral("stroke 20 20 140 42"),
    };
    QCOMPARE(Steps(e), expected);
}

void ElementShapesTest::roundedButton()
{
    DesignElement e = Element("RoundedButton", 140, 44);
    e.CornerRadius = 10;
    e.Caption = QStringLiteral("BUTTON");
    e.BackgroundColor = QStringLiteral("31");
    // Three rounded shapes: the background fill, the same shape in the text colour as a border,
    // and the background again inset by 1 with the radius one smaller, leaving a one-pixel ring.
    const QStringList expected = {
        QStringLiteral("color 0x0000FF"),
        QStringLiteral("rounded 20 20 140 44 r 10"),
        QStringLiteral("color 0xFFFFFF"),
        QStringLiteral("rounded 20 20 140 44 r 10"),
        QStringLiteral("color 0x0000FF"),
        QStringLiteral("rounded 21 21 138 42 r 9"),
        QStringLiteral("color 0xFFFFFF"),
        QStringLiteral("font Arial 16.5"),
        QStringLiteral("glyphs base 48: B@53 U@65 T@78 T@89 O@100 N@114"),
        QStringLiteral("color 0x707986"),
        QStringLiteral("stroke 20 20 140 44"),
    };
    QCOMPARE(Steps(e), expected);
}

void ElementShapesTest::roundedButtonRadius_data()
{
    QTest::addColumn<qint64>("h");
    QTest::addColumn<qint64>("corner");
    QTest::addColumn<QString>("outer");
    QTest::addColumn<QString>("inner");
    // The radius is kept between 1 and half the height: 100 becomes 44 / 2 = 22, 0 and negative
    // values become 1, and 45 / 2 = 22.5 rounds up to 23. The inner radius is one less but never
    // below 1.
    QTest::newRow("100 limited to 22")
        << qint64(44) << qint64(100) << QStringLiteral("r 22") << QStringLiteral("r 21");
    QTest::newRow("0 counts as 1") << qint64(44) << qint64(0) << QStringLiteral("r 1")
                                   << QStringLiteral("r 1");
    QTest::newRow("height 45 ties to 23")
        << qint64(45) << qint64(100) << QStringLiteral("r 23") << QStringLiteral("r 22");
    QTest::newRow("negative") << qint64(44) << std::numeric_limits<qint64>::min() << QStringLiteral("r 1")
                              << QStringLiteral("r 1");
}

void ElementShapesTest::roundedButtonRadius()
{
    QFETCH(qint64, h);
    QFETCH(qint64, corner);
    QFETCH(QString, outer);
    QFETCH(QString, inner);
    DesignElement e = Element("RoundedButton", 140, h);
    e.CornerRadius = corner;
    const QStringList rounded = StepsOf(Steps(e), QStringLiteral("rounded"));
    QCOMPARE(rounded.size(), 3);
    QVERIFY2(rounded[0].endsWith(outer), qPrintable(rounded[0]));
    QVERIFY2(rounded[2].endsWith(inner), qPrintable(rounded[2]));
}

void ElementShapesTest::icon()
{
    DesignElement e = Element("Icon", 96, 80);
    e.IconNumber = 1;
    // The icon body is an oval filling the whole rectangle, with the icon number centred on it; it
    // sets no font.
    const QStringList expected = {
        QStringLiteral("color 0x000000"), QStringLiteral("fillOval 20 20 96 80"),
        QStringLiteral("color 0xFFFFFF"), QStringLiteral("centered \"1\" 20 20 96 80"),
        QStringLiteral("color 0x707986"), QStringLiteral("stroke 20 20 96 80"),
    };
    QCOMPARE(Steps(e), expected);
}

void ElementShapesTest::sdBmp()
{
    DesignElement e = Element("SDBmp", 200, 100);
    e.BmpPicture = std::make_shared<const QImage>(200, 100, QImage::Format_RGB32);
    // A loaded picture draws from its top-left corner into the element's rectangle, with no
    // background fill.
    const QStringList expected = {QStringLiteral("picture 20 20 200 100 from 0 0 200 100"),
                                  QStringLiteral("color 0x707986"), QStringLiteral("stroke 20 20 200 100")};
    QCOMPARE(Steps(e), expected);
    // A width limited to the screen shows the picture's left columns.
    e.BmpPicture = std::make_shared<const QImage>(600, 100, QImage::Format_RGB32);
    e.W = 320;
    QCOMPARE(Steps(e)[0], QStringLiteral("picture 20 20 320 100 from 0 0 320 100"));
}

void ElementShapesTest::sdBmpPlaceholder()
{
    DesignElement e = Element("SDBmp", 200, 100);
    e.Caption = QStringLiteral("logo.bmp");
    const QStringList expected = {
        QStringLiteral("color 0x303640"), QStringLiteral("fill 20 20 200 100"),
        QStringLiteral("color 0xFFFFFF"), QStringLiteral("centered \"logo.bmp\" 20 20 200 100"),
        QStringLiteral("color 0x707986"), QStringLiteral("stroke 20 20 200 100"),
    };
    QCOMPARE(Steps(e), expected);
    // A null QImage counts the same as no picture: a dark fill with the caption centred.
    e.BmpPicture = std::make_shared<const QImage>();
    QCOMPARE(Steps(e), expected);
}

void ElementShapesTest::keyboard()
{
    DesignElement e = Element("Keyboard", 300, 160);
    e.KeyboardTarget = 1;
    // Four lines split the height into five rows of 160 / 5 = 32, inset 8 on each side (28 to
    // 312), with the target number centred as text.
    const QStringList expected = {
        QStringLiteral("color 0x000000"),      QStringLiteral("fill 20 20 300 160"),
        QStringLiteral("color 0xFFFFFF"),      QStringLiteral("line 28 52 312 52"),
        QStringLiteral("line 28 84 312 84"),   QStringLiteral("line 28 116 312 116"),
        QStringLiteral("line 28 148 312 148"), QStringLiteral("centered \"Keyboard \u2192 1\" 20 20 300 160"),
        QStringLiteral("color 0x707986"),      QStringLiteral("stroke 20 20 300 160"),
    };
    QCOMPARE(Steps(e), expected);
    // 161 / 5 = 32.2 is not rounded, so the line positions keep their fractional binary values.
    e.H = 161;
    QCOMPARE(StepsOf(Steps(e), QStringLiteral("line")),
             (QStringList{QStringLiteral("line 28 52.200000000000003 312 52.200000000000003"),
                          QStringLiteral("line 28 84.400000000000006 312 84.400000000000006"),
                          QStringLiteral("line 28 116.59999999999999 312 116.59999999999999"),
                          QStringLiteral("line 28 148.80000000000001 312 148.80000000000001")}));
}

// Bodies that set no font draw their text, and the selected number, in the
// font the element before left on the painter.
void ElementShapesTest::fontCarriesOverBetweenElements()
{
    QImage image(320, 480, QImage::Format_RGB32);
    QPainter g(&image);
    SetFontFace(g, QStringLiteral("Liberation Mono"));
    SetFontPoints(g, 12);

    DesignElement icon = Element("Icon", 96, 80);
    // The selected Icon draws its body and number without setting a font, so the painter keeps the
    // font set above.
    DrawElement(g, icon, true, 0, 0, 1.0, 1.0);
    QCOMPARE(g.font().family(), QStringLiteral("Liberation Mono"));

    DesignElement lamp = Element("Lamp", 120, 40);
    lamp.Font = 5;
    // The Lamp sets font 5, expected here as Arial at 48 pixels; its unselected grey outline
    // leaves the pen grey.
    DrawElement(g, lamp, false, 0, 0, 1.0, 1.0);
    QCOMPARE(g.font().family(), QStringLiteral("Arial"));
    QCOMPARE(QFontInfo(g.font()).pixelSize(), 48);
    QCOMPARE(g.pen().color().rgb() & 0xFFFFFFu, 0x707986u);

    // Bodies that set no font leave the 48-pixel font in place, and after the selected blue
    // outline both the pen and the brush are blue.
    for (const char *kind : {"Icon", "Slider", "SDBmp", "Keyboard", "Gauge"}) {
        DrawElement(g, Element(kind, 96, 80), true, 0, 0, 1.0, 1.0);
        QCOMPARE(QFontInfo(g.font()).pixelSize(), 48);
        QCOMPARE(g.pen().color().rgb() & 0xFFFFFFu, 0x27A7FFu);
        QCOMPARE(g.brush().color().rgb() & 0xFFFFFFu, 0x27A7FFu);
    }
    // The two meters set their own small font for the value text, expected here at 15 pixels.
    for (const char *kind : {"AnalogMeter", "VerticalBarMeter"}) {
        DrawElement(g, Element(kind, 96, 80), false, 0, 0, 1.0, 1.0);
        QCOMPARE(QFontInfo(g.font()).pixelSize(), 15);
    }
}

void ElementShapesTest::extremeValuesComputeWithoutOverflow_data()
{
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("size");
    const qint64 big = std::numeric_limits<qint64>::max(), small = std::numeric_limits<qint64>::min();
    // Every combination of extreme position and size is rendered for every kind, value and scale;
    // the test checks only that the renders finish with a bounded number of steps and glyphs.
    QTest::newRow("max size") << qint64(0) << big;
    QTest::newRow("min size") << qint64(0) << small;
    QTest::newRow("max position") << big << qint64(100);
    QTest::newRow("min position") << small << qint64(100);
    QTest::newRow("max both") << big << big;
    QTest::newRow("min both") << small << small;
    QTest::newRow("2^62") << qint64(1) << (qint64(1) << 62);
    QTest::newRow("zero size") << qint64(10) << qint64(0);
    QTest::newRow("negative size") << qint64(10) << qint64(-50);
}

void ElementShapesTest::extremeValuesComputeWithoutOverflow()
{
    QFETCH(qint64, position);
    QFETCH(qint64, size);
    const qint64 big = std::numeric_limits<qint64>::max(), small = std::numeric_limits<qint64>::min();
    VisibleArea visible;
    visible.left = 0;
    visible.top = 0;
    visible.right = 1500;
    visible.bottom = 940;
    for (const char *kind : ElementKinds) {
        for (const qint64 value : {small, qint64(0), big}) {
            DesignElement e(QString::fromLatin1(kind), value, position, position, size, size);
            e.Value = value;
            // SatSub is used because 0 minus the smallest qint64 does not fit in a qint64.
            e.Minimum = SatSub(0, value);
            e.Maximum = value;
            e.CornerRadius = value;
            e.IconNumber = value;
            e.KeyboardTarget = value;
            e.Font = value;
            // The caption gives ListBox 2001 items, almost all empty, and every other kind one
            // long unbroken run.
            e.Caption = QString(2000, u'|') + QString(2000, u'W');
            // The text colour string is far outside any colour range.
            e.TextColor = QStringLiteral("-99999999999999999999");
            e.BmpPicture = std::make_shared<const QImage>(8, 8, QImage::Format_RGB32);
            for (const double scale : {1.0, 341.0 / 240.0, 0.5}) {
                // The visible area is passed so that steps and glyphs lying outside it can be left
                // out, which keeps the counts bounded even for huge sizes.
                const ElementShapes shapes = ComputeElementShapes(e, true, 432, 170, scale, 1.0, visible);
                QVERIFY(shapes.steps.size() < 1000);
                for (const ShapeStep &step : shapes.steps)
                    if (const auto *glyphs = std::get_if<Shape::Glyphs>(&step))
                        QVERIFY(glyphs->glyphs.size() < 2000);
            }
        }
    }
}

// Builds the test executable's main(), which runs every private slot in declaration order; the
// .moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(ElementShapesTest)
#include "ElementShapesTest.moc"

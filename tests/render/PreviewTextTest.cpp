/*
 * Tests the preview-text helpers against fixed expectations: font face and point choice per font
 * number and scale, single-line layout stopped at a right edge, wrapped layout inside a box,
 * centring, and painting on a 400 by 300 canvas. Layout results are turned into comparable strings
 * by Describe, and painted output is checked by scanning the canvas for bright pixels. Font tests
 * read the painter's font after each call, so they depend on the order of calls within each test.
 * Extreme qint64 boxes and very long texts check that layout output stays small and limited to the
 * visible area.
 */
#include "render/PreviewText.h"

#include "render/Painting.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// "c x baseline" per glyph, glyphs separated by " | ", blanks written as "_".
QString Describe(const GlyphLayout &glyphs)
{
    // One entry per laid-out glyph, in layout order, so a dropped or moved glyph changes the
    // string compared in the tests.
    QStringList parts;
    for (const PreviewGlyph &g : glyphs) {
        // Only U+0020 becomes "_"; any other character, a line break included, is written as
        // itself.
        const QString c = g.character == U' ' ? QStringLiteral("_") : QString::fromUcs4(&g.character, 1);
        parts << QStringLiteral("%1 %2 %3").arg(c).arg(g.x).arg(g.baseline);
    }
    return parts.join(QStringLiteral(" | "));
}

QImage Canvas()
{
    // A black RGB32 canvas, so the ink checks below can treat any pixel with a gray value above
    // 100 or 128 as painted text.
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

} // namespace

class PreviewTextTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void previewFont_data();
    void previewFont();
    void facesResolveToInstalledFonts_data();
    void facesResolveToInstalledFonts();
    void pointsAreFourThirdsOfAPixel();
    void singleLine_data();
    void singleLine();
    void wrapped_data();
    void wrapped();
    void wrappedDrawsNothingWithoutRoom();
    void fontIsAppliedEvenForEmptyText();
    void emptyWrappedTextLeavesFont();
    void centredPosition_data();
    void centredPosition();
    void centredTextUsesCurrentFont();
    void hugeBoxesStayBounded();
    void longCentredTextFromFarLeftReachesTheView();
    void glyphsArePaintedWhereLaidOut();
    void previewConsidersALimitedPart();
};

void PreviewTextTest::previewFont_data()
{
    // Points are compared as float with QCOMPARE, so the expected values must match what
    // Z4RPreviewFont computes in float.
    QTest::addColumn<qint64>("font");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("face");
    QTest::addColumn<float>("points");
    // 24.75 pt at scale 1.5 is 16.5 pt at scale 1, which is 22 pixels at four thirds of a pixel
    // per point.
    QTest::newRow("font 2 at 1.5") << qint64(2) << 1.5 << QStringLiteral("Arial") << 24.75f;
    // 11.25 times 0.5 gives 5.625 pt, which the row name says is raised to 6.
    QTest::newRow("font 1 at 0.5 raised to 6") << qint64(1) << 0.5 << QStringLiteral("Arial") << 6.0f;
    QTest::newRow("font 6 at 341/240")
        << qint64(6) << 341.0 / 240.0 << QStringLiteral("Arial Narrow") << float(64 * (341.0 / 240.0) * 0.75);
    QTest::newRow("font 7 is Arial at font-6 size") << qint64(7) << 1.0 << QStringLiteral("Arial") << 48.0f;
    QTest::newRow("font 0 is Arial at font-1 size") << qint64(0) << 1.0 << QStringLiteral("Arial") << 11.25f;
    QTest::newRow("font 5 at 1") << qint64(5) << 1.0 << QStringLiteral("Arial") << 36.0f;
}

void PreviewTextTest::previewFont()
{
    QFETCH(qint64, font);
    QFETCH(double, scale);
    QFETCH(QString, face);
    QFETCH(float, points);
    const PreviewFont preview = Z4RPreviewFont(font, scale);
    QCOMPARE(preview.face, face);
    QCOMPARE(preview.points, points);
    // Repeats the font 6 case with an explicit value, so every row also checks that 64 times
    // 341/240 times 0.75 comes out within 1e-4 of 68.2.
    QVERIFY(qAbs(Z4RPreviewFont(6, 341.0 / 240.0).points - 68.2f) < 1e-4f);
}

// The faces are asked for by name; on Linux fontconfig serves them from
// fonts-liberation's metric-compatible faces.
void PreviewTextTest::facesResolveToInstalledFonts_data()
{
    QTest::addColumn<qint64>("font");
    QTest::addColumn<QStringList>("families");
    // Either the requested name or its Liberation counterpart is accepted, because QFontInfo
    // reports the family that was actually matched.
    QTest::newRow("Arial") << qint64(2) << QStringList{"Arial", "Liberation Sans"};
    QTest::newRow("Arial Narrow") << qint64(6) << QStringList{"Arial Narrow", "Liberation Sans Narrow"};
}

void PreviewTextTest::facesResolveToInstalledFonts()
{
    QFETCH(qint64, font);
    QFETCH(QStringList, families);
    QImage image = Canvas();
    QPainter g(&image);
    ApplyZ4RPreviewFont(g, font, 1.0, 1.0);
    const QString family = QFontInfo(g.font()).family();
    QVERIFY2(families.contains(family), qPrintable(family));
    // The applied preview font must not be bold.
    QVERIFY(!QFontInfo(g.font()).bold());
}

void PreviewTextTest::pointsAreFourThirdsOfAPixel()
{
    QImage image = Canvas();
    for (const int dpi : {72, 96, 144}) {
        // 72, 96 and 144 dpi converted to dots per metre, so the pixel sizes below are checked at
        // three device resolutions.
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        QPainter g(&image);
        ApplyZ4RPreviewFont(g, 1, 1.0, 1.0); // 11.25 pt
        // 11.25 pt times 4/3 gives 15 pixels at every dpi, so the size expected here does not
        // depend on device resolution.
        QCOMPARE(QFontInfo(g.font()).pixelSize(), 15);
        ApplyZ4RPreviewFont(g, 6, 0, 1.5); // scale 0 takes the canvas scale: 72 pt
        // Font 6 is 48 pt at scale 1; the canvas scale of 1.5 makes it 72 pt, and 72 times 4/3 is
        // 96 pixels.
        QCOMPARE(QFontInfo(g.font()).pixelSize(), 96);
    }
}

void PreviewTextTest::singleLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("x");
    QTest::addColumn<qint64>("font");
    QTest::addColumn<double>("scale");
    QTest::addColumn<qint64>("maxX");
    QTest::addColumn<QString>("glyphs");
    QTest::newRow("Button stops at o")
        << QStringLiteral("Button") << qint64(0) << qint64(2) << 1.5 << qint64(60)
        << QStringLiteral("B 0 30 | u 18 30 | t 34.5 30 | t 45 30");
    QTest::newRow("ends exactly at maxX") << QStringLiteral("AB") << qint64(10) << qint64(1) << 1.0
                                          << qint64(26) << QStringLiteral("A 10 30 | B 18 30");
    QTest::newRow("stop is final") << QStringLiteral("WiW") << qint64(0) << qint64(1) << 1.0 << qint64(11)
                                   << QString();
    QTest::newRow("line breaks advance as ?") << QStringLiteral("a\nb") << qint64(0) << qint64(1) << 1.0
                                              << qint64(100) << QStringLiteral("a 0 30 | \n 7 30 | b 13 30");
    QTest::newRow("empty") << QString() << qint64(0) << qint64(1) << 1.0 << qint64(100) << QString();
}

void PreviewTextTest::singleLine()
{
    QFETCH(QString, text);
    QFETCH(qint64, x);
    QFETCH(qint64, font);
    QFETCH(double, scale);
    QFETCH(qint64, maxX);
    QFETCH(QString, glyphs);
    // Baseline 30 is passed directly, and the expected strings show that it is kept unchanged.
    QCOMPARE(Describe(LayoutZ4RPreviewText(text, x, 30, font, scale, maxX)), glyphs);
}

void PreviewTextTest::wrapped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("x");
    QTest::addColumn<qint64>("y");
    QTest::addColumn<qint64>("w");
    QTest::addColumn<qint64>("h");
    QTest::addColumn<qint64>("font");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("glyphs");

    QTest::newRow("blank at the wrap is dropped")
        << QStringLiteral("Item 1 Item 2") << qint64(0) << qint64(0) << qint64(60) << qint64(50) << qint64(2)
        << 1.0
        << QStringLiteral("I 0 17 | t 5 17 | e 12 17 | m 23 17 | _ 41 17 | 1 47 17 | "
                          "I 0 39 | t 5 39 | e 12 39 | m 23 39 | _ 41 39 | 2 47 39");
    QTest::newRow("only whole lines")
        << QStringLiteral("Item 1 Item 2") << qint64(0) << qint64(0) << qint64(60) << qint64(43) << qint64(2)
        << 1.0 << QStringLiteral("I 0 17 | t 5 17 | e 12 17 | m 23 17 | _ 41 17 | 1 47 17");
    QTest::newRow("blanks dropped at line starts, LF LF leaves an empty line")
        << QStringLiteral("  Label\n\n  Button") << qint64(10) << qint64(10) << qint64(200) << qint64(100)
        << qint64(1) << 1.0
        << QStringLiteral("L 10 22 | a 17 22 | b 24 22 | e 32 22 | l 39 22 | "
                          "B 10 52 | u 18 52 | t 26 52 | t 31 52 | o 36 52 | n 43 52");
    QTest::newRow("CR LF is one break")
        << QStringLiteral("a\r\nb") << qint64(0) << qint64(0) << qint64(100) << qint64(100) << qint64(1)
        << 1.0 << QStringLiteral("a 0 12 | b 0 27");
    QTest::newRow("long word broken where the line is full")
        << QStringLiteral("ABCDEFGHIJ") << qint64(0) << qint64(0) << qint64(30) << qint64(100) << qint64(1)
        << 1.0
        << QStringLiteral("A 0 12 | B 8 12 | C 16 12 | D 0 27 | E 9 27 | F 17 27 | "
                          "G 0 42 | H 9 42 | I 18 42 | J 22 42");
    QTest::newRow("glyphs wider than the box")
        << QStringLiteral("WWW") << qint64(0) << qint64(0) << qint64(10) << qint64(100) << qint64(1) << 1.0
        << QStringLiteral("W 0 27 | W 0 42 | W 0 57");
    QTest::newRow("TAB as a blank") << QStringLiteral("a\tb") << qint64(0) << qint64(0) << qint64(100)
                                    << qint64(20) << qint64(1) << 1.0
                                    << QStringLiteral("a 0 12 | _ 7 12 | b 11 12");
    QTest::newRow("last line cuts a long word")
        << QStringLiteral("ABCDEFGHIJ") << qint64(0) << qint64(0) << qint64(30) << qint64(30) << qint64(1)
        << 1.0 << QStringLiteral("A 0 12 | B 8 12 | C 16 12 | D 0 27 | E 9 27 | F 17 27");
    QTest::newRow("word moves to the next line")
        << QStringLiteral("ab cd") << qint64(0) << qint64(0) << qint64(24) << qint64(40) << qint64(1) << 1.0
        << QStringLiteral("a 0 12 | b 7 12 | _ 15 12 | c 0 27 | d 7 27");
    QTest::newRow("no room for the next word stops")
        << QStringLiteral("ab cd") << qint64(0) << qint64(0) << qint64(24) << qint64(20) << qint64(1) << 1.0
        << QStringLiteral("a 0 12 | b 7 12 | _ 15 12");
    QTest::newRow("several blanks inside a line are drawn")
        << QStringLiteral("a  b") << qint64(0) << qint64(0) << qint64(100) << qint64(20) << qint64(1) << 1.0
        << QStringLiteral("a 0 12 | _ 7 12 | _ 11 12 | b 15 12");
    QTest::newRow("advances rounded one by one at 1.5")
        << QStringLiteral("it") << qint64(0) << qint64(0) << qint64(100) << qint64(40) << qint64(1) << 1.5
        << QStringLiteral("i 0 18 | t 5 18");
}

void PreviewTextTest::wrapped()
{
    QFETCH(QString, text);
    QFETCH(qint64, x);
    QFETCH(qint64, y);
    QFETCH(qint64, w);
    QFETCH(qint64, h);
    QFETCH(qint64, font);
    QFETCH(double, scale);
    QFETCH(QString, glyphs);
    QCOMPARE(Describe(LayoutZ4RPreviewWrappedText(text, x, y, w, h, font, scale)), glyphs);
}

void PreviewTextTest::wrappedDrawsNothingWithoutRoom()
{
    // One line needs 15 pixels with font 1, so a box 14 high places nothing.
    QVERIFY(LayoutZ4RPreviewWrappedText(u"Label", 0, 0, 100, 14, 1, 1.0).empty());
    // Even a box that places nothing still applies the font. Empty text, zero width or negative
    // height apply nothing.
    QVERIFY(WrappedTextAppliesFont(u"Label", 100, 14));
    QVERIFY(!WrappedTextAppliesFont(u"", 100, 100));
    QVERIFY(!WrappedTextAppliesFont(u"Label", 0, 100));
    QVERIFY(!WrappedTextAppliesFont(u"Label", 100, -1));
    // Four separators means five glyphs, so all of "Label" fits once the box is 15 high.
    QCOMPARE(Describe(LayoutZ4RPreviewWrappedText(u"Label", 0, 0, 100, 15, 1, 1.0)).count(u'|'), 4);
}

void PreviewTextTest::fontIsAppliedEvenForEmptyText()
{
    QImage image = Canvas();
    QPainter g(&image);
    SetFontFace(g, QStringLiteral("Liberation Mono"));
    SetFontPoints(g, 30);
    // Empty text still switches the painter to font 6: Arial Narrow at 48 pt, which is 64 pixels.
    DrawZ4RPreviewText(g, u"", 0, 20, 6, 1.0, 100);
    QCOMPARE(g.font().family(), QStringLiteral("Arial Narrow"));
    QCOMPARE(QFontInfo(g.font()).pixelSize(), 64);

    // A box lower than a line draws nothing but applies the font.
    SetFontFace(g, QStringLiteral("Liberation Mono"));
    // Drawn after the face was reset, so the Arial checked next can only come from this call.
    DrawZ4RPreviewWrappedText(g, u"Label", 0, 0, 100, 14, 1, 1.0);
    QCOMPARE(g.font().family(), QStringLiteral("Arial"));
    g.end();
    // The painter is ended before the pixel is read, and black there means the box that was too
    // low drew nothing.
    QCOMPARE(image.pixel(5, 5), QColor(Qt::black).rgb());
}

void PreviewTextTest::emptyWrappedTextLeavesFont()
{
    QImage image = Canvas();
    QPainter g(&image);
    SetFontFace(g, QStringLiteral("Liberation Mono"));
    SetFontPoints(g, 30);
    SetFontBold(g, true);
    const QFont before = g.font();
    // Each of these three calls hits one of the cases where WrappedTextAppliesFont is false, so
    // face, size and bold must all stay as they were.
    DrawZ4RPreviewWrappedText(g, u"", 0, 0, 100, 100, 1, 1.0);
    DrawZ4RPreviewWrappedText(g, u"Label", 0, 0, 0, 100, 1, 1.0);
    DrawZ4RPreviewWrappedText(g, u"Label", 0, 0, 100, -3, 1, 1.0);
    QCOMPARE(g.font(), before);
}

void PreviewTextTest::centredPosition_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<qint64>("x");
    QTest::addColumn<qint64>("y");
    QTest::addColumn<qint64>("w");
    QTest::addColumn<qint64>("h");
    QTest::addColumn<QPointF>("at");
    QTest::newRow("7 wide") << 7.0 << qint64(20) << qint64(20) << qint64(96) << qint64(80)
                            << QPointF(64.5, 65);
    QTest::newRow("100 wide") << 100.0 << qint64(20) << qint64(20) << qint64(96) << qint64(80)
                              << QPointF(24, 65);
    QTest::newRow("odd height") << 10.0 << qint64(0) << qint64(0) << qint64(50) << qint64(21)
                                << QPointF(20, 15.5);
}

void PreviewTextTest::centredPosition()
{
    QFETCH(double, width);
    QFETCH(qint64, x);
    QFETCH(qint64, y);
    QFETCH(qint64, w);
    QFETCH(qint64, h);
    QFETCH(QPointF, at);
    QCOMPARE(CenteredTextPosition(width, x, y, w, h), at);
}

// DrawCentered sets no font: the same call draws wider in a larger font.
void PreviewTextTest::centredTextUsesCurrentFont()
{
    QImage image = Canvas();
    QPainter g(&image);
    SetDrawingColor(g, Qt::white);
    ApplyZ4RPreviewFont(g, 1, 1.0, 1.0);
    const QFont small = g.font();
    // Centred drawing must leave the current font unchanged.
    DrawCentered(g, QStringLiteral("MMMM"), 0, 0, 400, 100);
    QCOMPARE(g.font(), small);
    ApplyZ4RPreviewFont(g, 5, 1.0, 1.0);
    DrawCentered(g, QStringLiteral("MMMM"), 0, 100, 400, 100);
    g.end();

    // Returns right minus left over all bright pixels in a band of rows. With no ink it returns
    // -401, which fails the positive check that follows.
    auto inkSpan = [&](int top, int bottom) {
        int left = 400, right = -1;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < 400; ++x)
                if (qGray(image.pixel(x, y)) > 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return right - left;
    };
    QVERIFY(inkSpan(0, 100) > 0);
    // Font 5 is 48 pixels against 15 for font 1, so the same "MMMM" should ink more than twice as
    // wide.
    QVERIFY(inkSpan(100, 200) > 2 * inkSpan(0, 100));
}

void PreviewTextTest::hugeBoxesStayBounded()
{
    const qint64 big = std::numeric_limits<qint64>::max();
    const qint64 small = std::numeric_limits<qint64>::min();
    // 200001 characters, 100000 of them trailing blanks, so any layout that walks the whole text
    // or every line would grow far beyond the bounds asserted below.
    const QString text = QString(100000, u'x') + QStringLiteral(" ") + QString(100000, u' ');
    VisibleArea visible;
    visible.left = 0;
    visible.top = 0;
    visible.right = 1500;
    visible.bottom = 940;
    // Even with maxX at the qint64 maximum, only glyphs near the 1500 by 940 visible area are
    // kept.
    QVERIFY(LayoutZ4RPreviewText(text, 0, 20, 1, 1.0, big, visible).size() < 300);
    // Starting at the qint64 minimum, no glyph reaches the visible area.
    QVERIFY(LayoutZ4RPreviewText(text, small, 20, 1, 1.0, big, visible).empty());
    QVERIFY(LayoutZ4RPreviewWrappedText(text, 0, 0, big, big, 1, 1.0, visible).size() < 300);
    // Four glyphs a line, lines down to the visible bottom and a glyph margin below it.
    QVERIFY(LayoutZ4RPreviewWrappedText(text, 0, 0, 30, big, 1, 1.0, visible).size() < 400);
    QVERIFY(LayoutZ4RPreviewWrappedText(text, small, small, big, big, 6, 1.5, visible).empty());
    QVERIFY(LayoutZ4RPreviewWrappedText(text, big, big, big, big, 6, 1.5, visible).empty());
    // The first baseline lies beyond the visible bottom, so nothing is laid out.
    QVERIFY(LayoutZ4RPreviewWrappedText(text, 0, big - 5, 100, big, 1, 1.0, visible).empty());

    QImage image = Canvas();
    QPainter g(&image);
    // These draw calls have no assertion, so they pass as long as they return.
    DrawZ4RPreviewText(g, text, small, big, 3, 1.0, big);
    DrawZ4RPreviewWrappedText(g, text, small, small, big, big, 3, 1.0);
    DrawCentered(g, text, small, small, big, big);
    DrawCentered(g, text, big, big, big, big);
}

// A centred text wider than its box starts at x + 4 and runs on: begun far
// left of the canvas, its later characters still cross the canvas.
void PreviewTextTest::longCentredTextFromFarLeftReachesTheView()
{
    QImage image = Canvas();
    QPainter g(&image);
    SetDrawingColor(g, Qt::white);
    ApplyZ4RPreviewFont(g, 2, 1.0, 1.0);
    const QString text(4000, u'W');
    const double width = QFontMetricsF(g.font(), g.device()).horizontalAdvance(text);
    // Advance of the first 1024 characters, used to place the start so that this part ends left of
    // the canvas.
    const double head = QFontMetricsF(g.font(), g.device()).horizontalAdvance(text.left(1024));
    // The first 1024 characters end left of the canvas, the whole text right of it.
    const qint64 x = -qint64(head) - 2000;
    QVERIFY(double(x) + 4 + width > 600);
    DrawCentered(g, text, x, 0, 100, 100);
    g.end();
    bool ink = false;
    // Rows 30 to 60 cover the line drawn at the box's centre baseline of 55.
    for (int y = 30; y < 60 && !ink; ++y)
        for (int px = 0; px < 400 && !ink; ++px)
            ink = qGray(image.pixel(px, y)) > 128;
    QVERIFY(ink);
}

void PreviewTextTest::glyphsArePaintedWhereLaidOut()
{
    QImage image = Canvas();
    QPainter g(&image);
    SetDrawingColor(g, Qt::white);
    // "l" in font 3 is 7 device pixels wide: each stroke sits near its own pen position.
    DrawZ4RPreviewText(g, u"l l", 100, 100, 3, 1.0, 400);
    g.end();
    auto inkBetween = [&](int x0, int x1) {
        for (int y = 70; y < 110; ++y)
            for (int x = x0; x < x1; ++x)
                if (qGray(image.pixel(x, y)) > 100)
                    return true;
        return false;
    };
    // Ink in 100 to 107 for the first 'l', a clear gap up to 115 for the blank, then the second
    // 'l'.
    QVERIFY(inkBetween(100, 107));
    QVERIFY(!inkBetween(107, 115));
    QVERIFY(inkBetween(115, 122));
    // Nothing to the left of the start at 100, so glyphs are not drawn shifted back from their
    // layout positions.
    QVERIFY(!inkBetween(0, 99));
}

void PreviewTextTest::previewConsidersALimitedPart()
{
    const QString longText(PreviewTextLimit + 10, u'i');
    // The part is cut to exactly PreviewTextLimit UTF-16 units.
    QCOMPARE(PreviewTextPart(longText).size(), PreviewTextLimit);
    QCOMPARE(PreviewTextPart(u"short"), QStringView(u"short"));
    // A surrogate pair across the limit is left out whole.
    QString split(PreviewTextLimit - 1, u'i');
    split += QString::fromUcs4(U"\U0001F600");
    // The string is PreviewTextLimit + 1 units long with the pair in the last two, so leaving the
    // pair out whole gives PreviewTextLimit - 1.
    QCOMPARE(PreviewTextPart(split).size(), PreviewTextLimit - 1);
    // A line without a cut-off places the whole part and nothing after it.
    QCOMPARE(LayoutZ4RPreviewText(longText, 0, 20, 1, 1.0, std::numeric_limits<qint64>::max()).size(),
             size_t(PreviewTextLimit));
}

// The moc include below is needed because PreviewTextTest declares Q_OBJECT inside this .cpp file.
QTEST_MAIN(PreviewTextTest)
#include "PreviewTextTest.moc"

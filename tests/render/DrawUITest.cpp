/*
 * Renders the whole editor canvas with DrawUI into an image and checks single pixels and ink
 * boxes. The checks cover band and panel fills, toolbar colours by state, the list's selection
 * band, inspector cells and RGB565 swatches, the colour picker, status text size, where texts sit
 * and where they are cut, and drawing at extreme sizes. Render fills the image with magenta first,
 * so any pixel left unpainted shows up. InkBounds finds the box of pixels that differ from a known
 * fill, which lets tests locate text without matching glyphs. Unless a test gives another size,
 * its fixed coordinates are those of a 1500x940 canvas; other tests read positions from
 * CanvasLayout.
 */
#include "render/DrawUI.h"

#include "model/ScreenModel.h"
#include "render/CanvasLayout.h"
#include "render/ChromeContent.h"
#include "render/Rgb565.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

ScreenModel ModelWithElements(int count, qint64 selected)
{
    // Element i gets one of the sixteen kinds in turn, the number i + 1, and the position (10, 10
    // + i) with size 60x20.
    ScreenModel model;
    for (int i = 0; i < count; ++i) {
        const char *kind = ElementKinds[i % 16];
        model.Elements.emplace_back(QString::fromUtf8(kind), i + 1, 10, 10 + i, 60, 20);
    }
    model.Selected = selected;
    // A status text is set so that the status band has something to draw by default.
    model.StatusText = QStringLiteral("Ready.");
    return model;
}

// Renders the canvas and, when asked, reports the text size the paint ended with.
QImage Render(ScreenModel &model, int w = 1500, int h = 940, double *endPoints = nullptr)
{
    // The image is taken by non-const reference in the model, so anything DrawUI writes back, such
    // as a clamped selection, reaches the caller.
    QImage image(w, h, QImage::Format_RGB32);
    // Magenta marks pixels DrawUI never painted; drawsAtEverySize looks for it.
    image.fill(Qt::magenta);
    QPainter g(&image);
    DrawUI(g, model, w, h);
    if (endPoints)
        *endPoints = g.font().pointSizeF() * image.logicalDpiY() / 96.0;
    return image;
}

QRgb Pixel(const QImage &image, qint64 x, qint64 y)
{
    // Drops the alpha byte, which Format_RGB32 sets to 0xFF, so pixels compare as plain RGB.
    return image.pixel(int(x), int(y)) & 0xFFFFFF;
}

QString Hex(QRgb rgb)
{
    return QStringLiteral("0x%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

// Compares hex strings rather than numbers, so a failure prints both colours readably.
#define COMPARE_PIXEL(image, x, y, rgb) QCOMPARE(Hex(Pixel(image, x, y)), Hex(rgb))

// The rightmost column of the status band that holds a pixel of text.
int StatusInkRight(const QImage &image)
{
    int right = -1;
    // The status band is the last 42 rows; any pixel there that differs from the band's fill
    // counts as text. The result is -1 if there is none.
    for (int y = image.height() - 42; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (Pixel(image, x, y) != 0x15181D)
                right = std::max(right, x);
        }
    }
    return right;
}

// The box holding every pixel of (x0, y0) .. (x1, y1) that differs from the fill under the text.
QRect InkBounds(const QImage &image, int x0, int y0, int x1, int y1, QRgb fill)
{
    // The rect starts null, and each 1x1 rect united into it grows the box; if no pixel differs,
    // it stays empty.
    QRect ink;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (Pixel(image, x, y) != fill)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace

// Each private slot is one test function; those ending in _data supply rows for the slot of the
// same name.
class DrawUITest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void fillsTheBackgroundAndBands();
    void buttonColours_data();
    void buttonColours();
    void buttonCoversItsRectangleOnly();
    void selectedBand();
    void noSelectionBand();
    void inspectorSwatches_data();
    void inspectorSwatches();
    void inspectorCellsAndNotes();
    void inspectorWithoutSelection();
    void selectionPastTheEndShowsTheLastElement();
    void pickerCells();
    void pickerParts();
    void pickerClosedDrawsNothing();
    void statusTextSize();
    void longStatusTextIsNotCut();
    void listRowsRunPastThePanel();
    void textsSitOnTheirAnchors_data();
    void textsSitOnTheirAnchors();
    void captionsStayOnTheirButtons_data();
    void captionsStayOnTheirButtons();
    void titleAndSubtitleDoNotMeet();
    void longValuesStayInTheirCells();
    void drawsAtEverySize_data();
    void drawsAtEverySize();
    void degenerateSizesDoNotCrash();
};

void DrawUITest::fillsTheBackgroundAndBands()
{
    ScreenModel model = ModelWithElements(1, 0);
    const QImage image = Render(model);
    COMPARE_PIXEL(image, 5, 5, 0x20242B);     // header: no fill of its own
    COMPARE_PIXEL(image, 5, 150, 0x20242B);   // canvas background
    COMPARE_PIXEL(image, 14, 160, 0x292E36);  // element list panel
    COMPARE_PIXEL(image, 175, 867, 0x292E36); // its last pixel (12 + 164 - 1, 154 + 714 - 1)
    // Column 176 and row 868 are one past the list panel's right and bottom edges.
    COMPARE_PIXEL(image, 176, 500, 0x20242B);
    COMPARE_PIXEL(image, 14, 868, 0x20242B);
    COMPARE_PIXEL(image, 1141, 120, 0x292E36); // inspector panel (1140, 114, 340, 714)
    COMPARE_PIXEL(image, 1479, 500, 0x292E36);
    // The inspector spans 1140 to 1479; these two pixels lie just outside it on either side.
    COMPARE_PIXEL(image, 1480, 500, 0x20242B);
    COMPARE_PIXEL(image, 1139, 500, 0x20242B);
    COMPARE_PIXEL(image, 1499, 939, 0x15181D); // status band (0, 898, 1500, 42)
    COMPARE_PIXEL(image, 1499, 898, 0x15181D);
    // The row above the status band still shows the canvas background.
    COMPARE_PIXEL(image, 1499, 897, 0x20242B);
}

void DrawUITest::buttonColours_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("sampling");

    QTest::newRow("default") << false << false << false;
    QTest::newRow("landscape") << true << false << false;
    QTest::newRow("background picture") << false << true << false;
    QTest::newRow("sampling") << false << false << true;
    QTest::newRow("all") << true << true << true;
}

// CopyBasic is always lit; Orientation, BackgroundBmp and SampleColor light with landscape, a
// loaded picture and sampling; every other button stays dark.
void DrawUITest::buttonColours()
{
    QFETCH(bool, landscape);
    QFETCH(bool, picture);
    QFETCH(bool, sampling);
    ScreenModel model = ModelWithElements(1, 0);
    model.LandscapeMode = landscape;
    if (picture)
        model.ScreenBmpPicture = std::make_shared<const QImage>(320, 480, QImage::Format_RGB32);
    model.ScreenBmpName = QStringLiteral("named.bmp"); // a name alone lights nothing
    model.ScreenSampleMode = sampling;
    const QImage image = Render(model);

    // The layout is built from the same model and size as the render, so button rects match what
    // was drawn.
    const CanvasLayout layout(model, 1500, 940);
    for (const ToolbarButton &button : layout.Toolbar) {
        bool lit = false;
        if (button.command == ToolbarCommand::CopyBasic)
            lit = true;
        else if (button.command == ToolbarCommand::Orientation)
            lit = landscape;
        else if (button.command == ToolbarCommand::BackgroundBmp)
            lit = picture;
        else if (button.command == ToolbarCommand::SampleColor)
            lit = sampling;
        // Left of the caption and below the corner arcs.
        COMPARE_PIXEL(image, button.rect.x + 4, button.rect.y + 15, lit ? 0x1677FF : 0x343A44);
        // One pixel in from the right edge and 4 down from the top, below the corner arc.
        COMPARE_PIXEL(image, button.rect.right() - 1, button.rect.y + 4, lit ? 0x1677FF : 0x343A44);
    }
}

void DrawUITest::buttonCoversItsRectangleOnly()
{
    ScreenModel model = ModelWithElements(1, 0);
    const QImage image = Render(model);
    // "+ Button" (16, 40, 82, 30): columns 16 to 97, rows 40 to 69.
    COMPARE_PIXEL(image, 16, 55, 0x343A44);
    COMPARE_PIXEL(image, 15, 55, 0x20242B);
    COMPARE_PIXEL(image, 97, 44, 0x343A44);
    COMPARE_PIXEL(image, 98, 44, 0x20242B);
    COMPARE_PIXEL(image, 20, 40, 0x343A44);
    COMPARE_PIXEL(image, 20, 39, 0x20242B);
    COMPARE_PIXEL(image, 20, 69, 0x343A44);
    COMPARE_PIXEL(image, 20, 70, 0x20242B);
    // The corner arcs are rounded: the very corner pixel stays background.
    COMPARE_PIXEL(image, 16, 40, 0x20242B);
    // The orientation button ends at 1407.
    COMPARE_PIXEL(image, 1407, 55, 0x343A44);
    // The column after the button's last one shows the background.
    COMPARE_PIXEL(image, 1408, 55, 0x20242B);
}

void DrawUITest::selectedBand()
{
    // Five elements with the fourth selected; lines are 28 pixels apart, starting at 189.
    ScreenModel model = ModelWithElements(5, 3);
    const QImage image = Render(model);
    // Band (18, 189 + 28 * 3, 152, 25) = (18, 273, 152, 25).
    COMPARE_PIXEL(image, 19, 274, 0x164F8F);
    // The band's top-left pixel is filled, so the band is square-cornered.
    COMPARE_PIXEL(image, 18, 273, 0x164F8F);
    // Bottom-right pixel of the band: 18 + 152 − 1 = 169 and 273 + 25 − 1 = 297; the next four
    // checks step one pixel outside each edge.
    COMPARE_PIXEL(image, 169, 297, 0x164F8F);
    COMPARE_PIXEL(image, 170, 285, 0x292E36);
    COMPARE_PIXEL(image, 17, 285, 0x292E36);
    COMPARE_PIXEL(image, 100, 272, 0x292E36);
    COMPARE_PIXEL(image, 160, 298, 0x292E36);
    // Other lines have no band.
    COMPARE_PIXEL(image, 19, 246, 0x292E36);
    COMPARE_PIXEL(image, 19, 302, 0x292E36);
}

void DrawUITest::noSelectionBand()
{
    // A selection of -1 selects nothing, so no line gets a band.
    ScreenModel model = ModelWithElements(5, -1);
    const QImage image = Render(model);
    for (int i = 0; i < 5; ++i)
        COMPARE_PIXEL(image, 19, 190 + 28 * i, 0x292E36);
}

void DrawUITest::inspectorSwatches_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<uint>("colour");

    // Each 5- or 6-bit channel is scaled by 255/31 or 255/63 and truncated; for 30000 the fields
    // are 14, 41 and 16, giving 115, 165 and 131, which is 0x73A583.
    QTest::newRow("white") << QStringLiteral("65535") << 0xFFFFFFu;
    QTest::newRow("black") << QStringLiteral("0") << 0x000000u;
    QTest::newRow("green") << QStringLiteral("2016") << 0x00FF00u;
    QTest::newRow("truncated channels") << QStringLiteral("30000") << 0x73A583u;
    // 1024 leaves green at 32, and 32 × 255 / 63 = 129.5 truncates to 129, or 0x81.
    QTest::newRow("half green") << QStringLiteral("1024") << 0x008100u;
    // Values above 65535 clamp to white, values below 0 to black, and text that is not a number
    // also gives black.
    QTest::newRow("above range") << QStringLiteral("70000") << 0xFFFFFFu;
    QTest::newRow("below range") << QStringLiteral("-5") << 0x000000u;
    QTest::newRow("not a number") << QStringLiteral("abc") << 0x000000u;
}

void DrawUITest::inspectorSwatches()
{
    QFETCH(QString, value);
    QFETCH(uint, colour);
    // The conversion is checked on its own first, then through the three swatches of a render.
    QCOMPARE(Hex(ColorFromRGB565Text(value).rgb()), Hex(colour));
    ScreenModel model = ModelWithElements(1, 0);
    model.ScreenColor = value;
    model.Elements[0].TextColor = value;
    model.Elements[0].BackgroundColor = value;
    const QImage image = Render(model);
    // 1152 is 12 pixels inside the inspector panel, which starts at 1140.
    const qint64 px = 1152;
    // The screen colour row at 152 and element rows 15 and 16, at 262 + 30k.
    for (const qint64 y : {qint64(152), qint64(712), qint64(742)}) {
        // Swatch (px + 256, y + 3, 18, 18): interior in the RGB565 colour, border in 0x68717E.
        COMPARE_PIXEL(image, px + 265, y + 12, colour);
        COMPARE_PIXEL(image, px + 257, y + 4, colour);
        COMPARE_PIXEL(image, px + 272, y + 19, colour);
        // The border is one pixel wide on the swatch's outer edges, 256 and 273 = 256 + 18 − 1;
        // the last two checks sit one pixel beyond it.
        COMPARE_PIXEL(image, px + 256, y + 3, 0x68717E);
        COMPARE_PIXEL(image, px + 273, y + 20, 0x68717E);
        COMPARE_PIXEL(image, px + 256, y + 12, 0x68717E);
        COMPARE_PIXEL(image, px + 274, y + 12, 0x292E36);
        COMPARE_PIXEL(image, px + 265, y + 21, 0x292E36);
    }
}

void DrawUITest::inspectorCellsAndNotes()
{
    ScreenModel model = ModelWithElements(1, 0);
    const QImage image = Render(model);
    const qint64 px = 1152;
    // Plain value cell (px + 132, y, 180, 24); colour value cell 120 wide.
    COMPARE_PIXEL(image, px + 133, 183, 0x171B21);
    COMPARE_PIXEL(image, px + 311, 183, 0x171B21);
    COMPARE_PIXEL(image, px + 312, 183, 0x292E36);
    // Row 153 lies in the screen colour row, whose value cell stops at px + 251 to leave room for
    // the swatch and the Pick button.
    COMPARE_PIXEL(image, px + 251, 153, 0x171B21);
    COMPARE_PIXEL(image, px + 252, 153, 0x292E36);
    // Pick button (px + 278, y, 34, 24), clear of its caption and corners.
    COMPARE_PIXEL(image, px + 300, 154, 0x343A44);
    COMPARE_PIXEL(image, px + 300, 714, 0x343A44);
    // Element row cells at 262 + 30k, 24 high, with 6-pixel gaps.
    for (int k = 0; k < 19; ++k) {
        const qint64 y = 262 + 30 * k;
        COMPARE_PIXEL(image, px + 133, y, 0x171B21);
        COMPARE_PIXEL(image, px + 133, y - 1, 0x292E36);
    }
    // The notes box (px, 824, 312, 128) covers the lowest two rows of the corner radius cell.
    COMPARE_PIXEL(image, px + 200, 823, 0x171B21);
    COMPARE_PIXEL(image, px + 200, 824, 0x111419);
    COMPARE_PIXEL(image, px + 2, 850, 0x111419);
    COMPARE_PIXEL(image, px + 311, 890, 0x111419);
    COMPARE_PIXEL(image, px + 312, 890, 0x20242B);
    COMPARE_PIXEL(image, px + 311, 897, 0x111419);
    COMPARE_PIXEL(image, px + 311, 898, 0x15181D); // the status band is drawn over it
}

void DrawUITest::inspectorWithoutSelection()
{
    // Three elements, none selected.
    ScreenModel model = ModelWithElements(3, -1);
    const QImage image = Render(model);
    const qint64 px = 1152;
    COMPARE_PIXEL(image, px + 133, 213, 0x171B21); // the screen rows stay
    // The screen colour swatch is still drawn, here in black.
    COMPARE_PIXEL(image, px + 265, 164, 0x000000);
    // Without a selection, no element row cells are drawn.
    for (int k = 0; k < 19; ++k)
        COMPARE_PIXEL(image, px + 133, 262 + 30 * k, 0x292E36);
    COMPARE_PIXEL(image, px + 200, 826, 0x292E36); // no notes box
    COMPARE_PIXEL(image, px + 200, 850, 0x20242B);
}

void DrawUITest::selectionPastTheEndShowsTheLastElement()
{
    ScreenModel model = ModelWithElements(3, 7);
    const QImage image = Render(model);
    // Render passes the model by reference, and the selection past the end has been clamped to the
    // last index, 2, in the model itself.
    QCOMPARE(model.Selected, qint64(2));
    COMPARE_PIXEL(image, 19, 190 + 28 * 2, 0x164F8F);
    // The clamped selection also fills the first element row cell.
    COMPARE_PIXEL(image, 1152 + 133, 262, 0x171B21);
}

void DrawUITest::pickerCells()
{
    ScreenModel model = ModelWithElements(1, 0);
    model.ColorPickerActive = true;
    model.ColorPickerValue = QStringLiteral("1202");
    const QImage image = Render(model);
    // The picker sits at (1096, 330) and its colour field 30 to the right and 62 down from that
    // corner.
    const qint64 fx = 1096 + 30;
    const qint64 fy = 330 + 62;
    int checked = 0;
    // The field holds 4x3-pixel cells over 320x180; one sample is taken per cell.
    for (qint64 y = 0; y < 180; y += 3) {
        // Field rows 132 to 157 hold the value row, drawn over the cells.
        if (y + 3 > 132 && y < 158)
            continue;
        for (qint64 x = 0; x < 320; x += 4) {
            const QRgb expected = PickerColorAt(x, y).rgb() & 0xFFFFFF;
            // Inside the frame every pixel of the cell is its colour; on the frame, only the inner ones.
            for (const qint64 dx : {1, 2}) {
                for (const qint64 dy : {1, 2}) {
                    if (x + dx > 318 || y + dy > 178)
                        continue;
                    if (Pixel(image, fx + x + dx, fy + y + dy) != expected) {
                        QFAIL(qPrintable(QStringLiteral("cell (%1, %2): %3, expected %4")
                                             .arg(x)
                                             .arg(y)
                                             .arg(Hex(Pixel(image, fx + x + dx, fy + y + dy)))
                                             .arg(Hex(expected))));
                    }
                    ++checked;
                }
            }
        }
    }
    // Guards against the skips leaving almost nothing checked.
    QVERIFY(checked > 4000);
    // Cells are in full 24-bit colour: (160, 90) is 0x009496, not the swatch's 0x009594.
    COMPARE_PIXEL(image, fx + 161, fy + 91, 0x009496);
    // Three corner cells: top-left, top-right and bottom-left.
    COMPARE_PIXEL(image, fx + 1, fy + 1, 0xFF0000);
    COMPARE_PIXEL(image, fx + 317, fy + 1, 0xFF000E);
    COMPARE_PIXEL(image, fx + 1, fy + 178, 0x300000);
}

void DrawUITest::pickerParts()
{
    ScreenModel model = ModelWithElements(1, 0);
    model.ColorPickerActive = true;
    model.ColorPickerValue = QStringLiteral("1202");
    const QImage image = Render(model);
    const qint64 L = 1096;
    const qint64 T = 330;
    // The panel spans L to L + 379 and T to T + 279; the frame is drawn as a square over the
    // rounded fill, and the pixels one past it show the inspector.
    COMPARE_PIXEL(image, L + 200, T + 260, 0x101216); // panel fill below the field
    COMPARE_PIXEL(image, L, T + 140, 0x68717E);       // square outline over the rounded fill
    COMPARE_PIXEL(image, L, T, 0x68717E);
    COMPARE_PIXEL(image, L + 379, T + 279, 0x68717E);
    COMPARE_PIXEL(image, L + 380, T + 140, 0x292E36); // the inspector beyond it
    COMPARE_PIXEL(image, L + 50, T + 280, 0x292E36);
    COMPARE_PIXEL(image, L + 50, T + 279, 0x68717E);
    // The field's white frame runs from L + 30 to L + 349 and from T + 62 to T + 241, which is
    // 320x180 inside a one-pixel frame.
    COMPARE_PIXEL(image, L + 30, T + 100, 0xFFFFFF); // the field's frame
    COMPARE_PIXEL(image, L + 349, T + 100, 0xFFFFFF);
    COMPARE_PIXEL(image, L + 200, T + 62, 0xFFFFFF);
    COMPARE_PIXEL(image, L + 200, T + 241, 0xFFFFFF);
    COMPARE_PIXEL(image, L + 350, T + 100, 0x101216);
    COMPARE_PIXEL(image, L + 200, T + 242, 0x101216);
    COMPARE_PIXEL(image, L + 141, T + 195, 0x171B21); // value box
    COMPARE_PIXEL(image, L + 257, T + 219, 0x171B21);
    // The swatch shows 1202 at RGB565 depth: green field 37 and blue field 18 give 149 and 148,
    // which is 0x009594.
    COMPARE_PIXEL(image, L + 288, T + 207, 0x009594); // swatch at RGB565 depth
    COMPARE_PIXEL(image, L + 270, T + 194, 0xB7C0CA);
    COMPARE_PIXEL(image, L + 305, T + 219, 0xB7C0CA);
    COMPARE_PIXEL(image, L + 345, T + 197, 0x343A44); // OK button
}

void DrawUITest::pickerClosedDrawsNothing()
{
    ScreenModel model = ModelWithElements(1, 0);
    // A picker value is set but the picker stays closed, so its area shows the inspector.
    model.ColorPickerValue = QStringLiteral("1202");
    const QImage image = Render(model);
    COMPARE_PIXEL(image, 1096 + 50, 330 + 260, 0x292E36);
    COMPARE_PIXEL(image, 1096 + 50, 330 + 100, 0x292E36);
}

void DrawUITest::statusTextSize()
{
    ScreenModel model = ModelWithElements(1, 0);
    model.StatusText = QString(60, QLatin1Char('M'));
    double closedPoints = 0;
    double openPoints = 0;
    const QImage closed = Render(model, 1500, 940, &closedPoints);
    model.ColorPickerActive = true;
    const QImage open = Render(model, 1500, 940, &openPoints);
    // The sizes are compared to one decimal: 12 pt with the picker closed and 11 pt with it open.
    QCOMPARE(qRound(closedPoints * 10), 120);
    QCOMPARE(qRound(openPoints * 10), 110);
    QVERIFY(!closed.isNull() && !open.isNull());
    // The same text drawn at 11 pt ends about a twelfth sooner than at 12 pt.
    const int closedRight = StatusInkRight(closed) - 16;
    const int openRight = StatusInkRight(open) - 16;
    QVERIFY(closedRight > 300);
    // 11/12 of the width is one twelfth shorter; the bounds accept between 1/24 and 1/6 shorter,
    // so for closedRight = 600 the open width must be below 575 and above 500.
    QVERIFY2(openRight < closedRight - closedRight / 24,
             qPrintable(QStringLiteral("%1 vs %2").arg(openRight).arg(closedRight)));
    QVERIFY2(openRight > closedRight - closedRight / 6,
             qPrintable(QStringLiteral("%1 vs %2").arg(openRight).arg(closedRight)));
}

void DrawUITest::longStatusTextIsNotCut()
{
    ScreenModel model = ModelWithElements(1, 0);
    model.StatusText = QString(300, QLatin1Char('M'));
    const QImage image = Render(model);
    // Neither wrapped nor shortened: the text runs on to the canvas's last column.
    QCOMPARE(StatusInkRight(image), 1499);
    const QRect ink = InkBounds(image, 0, 898, 1499, 939, 0x15181D);
    // A height under 20 pixels means the text stays on one line.
    QVERIFY2(ink.height() < 20, qPrintable(QString::number(ink.height())));
}

void DrawUITest::listRowsRunPastThePanel()
{
    ScreenModel model = ModelWithElements(48, 0);
    // With the status text cleared, any ink in the status band could only come from list rows.
    model.StatusText.clear();
    const QImage image = Render(model);
    // Row 24 (baseline 878) is drawn below the panel's lower edge (y 867) on the canvas background.
    QVERIFY(!InkBounds(image, 26, 869, 170, 878, 0x20242B).isEmpty());
    // Rows 25 and 26 (baselines 906 and 934) lie under the status band, which is drawn after them.
    QVERIFY(InkBounds(image, 0, 898, 1499, 939, 0x15181D).isEmpty());
}

void DrawUITest::textsSitOnTheirAnchors_data()
{
    // Each row gives the text's anchor x, its baseline y, how far to search to the right, and the
    // fill behind the text.
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("width");
    QTest::addColumn<uint>("fill");

    // Texts without descenders, so that their ink ends on the row above the baseline.
    QTest::newRow("ELEMENTS") << 24 << 180 << 140 << 0x292E36u;
    // Element 0 is selected, so this line's text sits on the selection band's colour.
    QTest::newRow("list row 1  Label over the band") << 26 << 206 << 140 << 0x164F8Fu;
    QTest::newRow("Start number label") << 1152 << 230 << 125 << 0x292E36u;
    QTest::newRow("Start number value") << 1292 << 230 << 160 << 0x171B21u;
    QTest::newRow("first notes line") << 1162 << 846 << 300 << 0x111419u;
    QTest::newRow("status text") << 16 << 924 << 600 << 0x15181Du;
}

void DrawUITest::textsSitOnTheirAnchors()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, width);
    QFETCH(uint, fill);
    ScreenModel model = ModelWithElements(1, 0);
    model.StatusText = QStringLiteral("READ");
    const QImage image = Render(model);
    // Searches from 4 pixels left and 16 above the anchor to 3 below the baseline.
    const QRect ink = InkBounds(image, x - 4, y - 16, x + width, y + 3, fill);
    QVERIFY(!ink.isEmpty());
    // The ink's left edge must be within a pixel left or four pixels right of the anchor, and its
    // bottom within the two rows above the baseline or on the baseline itself.
    QVERIFY2(ink.left() >= x - 1 && ink.left() <= x + 4, qPrintable(QString::number(ink.left())));
    QVERIFY2(ink.bottom() >= y - 2 && ink.bottom() <= y, qPrintable(QString::number(ink.bottom())));
}

void DrawUITest::captionsStayOnTheirButtons_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::newRow("portrait") << false;
    QTest::newRow("landscape") << true;
}

void DrawUITest::captionsStayOnTheirButtons()
{
    QFETCH(bool, landscape);
    ScreenModel model = ModelWithElements(1, 0);
    model.LandscapeMode = landscape;
    const QImage image = Render(model);
    const CanvasLayout layout(model, 1500, 940);
    // The columns right of each button, up to the next one, show only the canvas background.
    for (const ToolbarButton &button : layout.Toolbar) {
        // A strip four columns wide starting at the button's right() and covering the button's
        // height must show only the canvas background, so no caption spills past its button.
        const QRect ink = InkBounds(image, int(button.rect.right()), int(button.rect.y),
                                    int(button.rect.right()) + 3, int(button.rect.bottom()) - 1, 0x20242B);
        QVERIFY2(ink.isEmpty(), qPrintable(ToolbarCaption(button, model)));
    }
}

void DrawUITest::titleAndSubtitleDoNotMeet()
{
    ScreenModel model = ModelWithElements(1, 0);
    const QImage image = Render(model);
    const CanvasLayout layout(model, 1500, 940);
    const int subtitleX = int(layout.HeaderSubtitle.x);
    // The title's ink ends and the subtitle's begins with a clear gap between them.
    const QRect title = InkBounds(image, 0, 0, subtitleX - 1, 39, 0x20242B);
    const QRect subtitle = InkBounds(image, subtitleX - 2, 0, 1499, 39, 0x20242B);
    QVERIFY(!title.isEmpty() && !subtitle.isEmpty());
    QVERIFY2(subtitle.left() - title.right() >= 10,
             qPrintable(QStringLiteral("%1 .. %2").arg(title.right()).arg(subtitle.left())));
}

void DrawUITest::longValuesStayInTheirCells()
{
    ScreenModel model = ModelWithElements(1, 0);
    const QString name = QStringLiteral("MainMenuScreenWithLongName_30");
    model.ScreenName = name;
    model.Elements[0].TextColor = QStringLiteral("65535000000000000");
    model.ScreenBmpName = QStringLiteral("bg.bmp");
    // A path of wide letters, long enough that it must be cut to fit the notes box.
    model.ScreenBmpRuntimePath = QStringLiteral("/sdcard/WWWWWWWWWWWWWWWWWWWWWWWWWW.bmp");
    const QImage image = Render(model, 2560, 1440);
    // The inspector's inner x is the canvas width less 348, which is 1152 at 1500 and 2212 at
    // 2560.
    const qint64 px = 2560 - 348;
    // The name's cell ends at px + 312; the panel beside it stays clear.
    QVERIFY(InkBounds(image, int(px + 312), 182, int(px + 327), 205, 0x292E36).isEmpty());
    // The colour value ends before the swatch at px + 256.
    QVERIFY(InkBounds(image, int(px + 252), 712, int(px + 255), 735, 0x292E36).isEmpty());
    // The background path ends inside the notes box.
    QVERIFY(InkBounds(image, int(px + 302), 912, int(px + 311), 932, 0x111419).isEmpty());
    // The model keeps the whole value.
    QCOMPARE(model.ScreenName, name);
}

void DrawUITest::drawsAtEverySize_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::newRow("minimum 1420x900") << 1420 << 900;
    QTest::newRow("default 1500x940") << 1500 << 940;
    QTest::newRow("large 2560x1440") << 2560 << 1440;
}

void DrawUITest::drawsAtEverySize()
{
    QFETCH(int, w);
    QFETCH(int, h);
    ScreenModel model = ModelWithElements(48, 47);
    model.ColorPickerActive = true;
    const QImage image = Render(model, w, h);
    const CanvasLayout layout(model, w, h);
    // Every pixel is painted, the last toolbar button is on the canvas, and
    // the inspector keeps its place at the right edge.
    for (int y = 0; y < h; y += 7) {
        for (int x = 0; x < w; x += 7)
            QVERIFY(Pixel(image, x, y) != 0xFF00FF);
    }
    // The last toolbar button stays at 1407 whatever the width.
    COMPARE_PIXEL(image, 1407, 45, 0x343A44);
    // The inspector runs from w − 360 to w − 21, which is 1140 to 1479 at width 1500, leaving a
    // 20-pixel margin at the right.
    COMPARE_PIXEL(image, w - 359, 120, 0x292E36);
    COMPARE_PIXEL(image, w - 21, 120, 0x292E36);
    COMPARE_PIXEL(image, w - 20, 120, 0x20242B);
    COMPARE_PIXEL(image, layout.ColorPicker.x + 200, layout.ColorPicker.y + 260, 0x101216);
    // The bottom-right pixel always falls in the status band.
    COMPARE_PIXEL(image, w - 1, h - 1, 0x15181D);
}

void DrawUITest::degenerateSizesDoNotCrash()
{
    ScreenModel model = ModelWithElements(48, 5);
    model.ColorPickerActive = true;
    // The fifth element gets the smallest qint64 as its value and a colour text far beyond any
    // number range.
    model.Elements[5].Value = std::numeric_limits<qint64>::min();
    model.Elements[5].TextColor = QStringLiteral("99999999999999999999999");
    QImage image(64, 48, QImage::Format_RGB32);
    const qint64 big = std::numeric_limits<qint64>::max();
    const qint64 small = std::numeric_limits<qint64>::min();
    // Every width and height pair, negative, zero and at the ends of qint64, is drawn onto the
    // same 64x48 image.
    for (const qint64 w : {small, qint64(-5), qint64(0), qint64(64), big}) {
        for (const qint64 h : {small, qint64(0), qint64(48), big}) {
            // Each painter ends with its loop iteration, so one painting finishes before the next
            // one starts on the image.
            QPainter g(&image);
            DrawUI(g, model, w, h);
        }
    }
    // Reaching this check without a crash is what the test proves.
    QVERIFY(!image.isNull());
}

// QTEST_MAIN creates the application object that painting text needs.
QTEST_MAIN(DrawUITest)
#include "DrawUITest.moc"

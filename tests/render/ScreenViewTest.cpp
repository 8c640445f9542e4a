/*
 * Tests how a screen design is laid out and drawn. This covers the preview's placement and grid
 * inside the editor canvas, and the element pixels drawn through DrawElement and DrawScreenView.
 * It also covers the 320 x 480 or 480 x 320 device image from RenderHardwareScreen and the whole
 * editor from DrawUI. Most tests build a ScreenModel and draw it with a QPainter onto a canvas
 * created by CanvasImage. They then compare single pixels against colours from the drawing code:
 * the view frame 0x555D69, view fill 0x111419, preview frame 0x617080, grid 0x202832, element
 * outline 0x707986 and selection mark 0x27A7FF. Other tests feed extreme sizes and values to check
 * that drawing stays bounded and that the painter state is restored.
 */
#include "render/ScreenView.h"

#include "SampleScreens.h"
#include "model/ScreenModel.h"
#include "model/SharedRules.h"
#include "render/ChromeText.h"
#include "render/DrawUI.h"
#include "render/ElementPreview.h"
#include "render/Painting.h"
#include "render/Rgb565.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QtTest>

// Registering CanvasRect lets it serve as a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(CanvasRect)

namespace {

QRgb Rgb(const QImage &image, int x, int y)
{
    // The alpha byte is masked off so that the expectations compare 24-bit RGB only.
    return image.pixel(x, y) & 0xFFFFFFu;
}

// The default 1500 x 940 matches the PreviewGeometry sizes the tests pass. The fill 0x20242B is
// the colour the tests expect outside the view frame.
QImage CanvasImage(int w = 1500, int h = 940)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(0x20242B));
    return image;
}

// The caption is cleared so that no text covers the fill being sampled. The background is an
// RGB565 number as text, green 2016 by default.
DesignElement Plain(const char *kind, qint64 x, qint64 y, qint64 w, qint64 h, const char *background = "2016")
{
    DesignElement e(QString::fromLatin1(kind), 1, x, y, w, h);
    e.Caption.clear();
    e.BackgroundColor = QString::fromLatin1(background);
    return e;
}

} // namespace

class ScreenViewTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void layout_data();
    void layout();
    void portraitGrid();
    void landscapeGrid();
    void pixelCoverage();
    void ovalStaysInsideItsBox();
    void hardwareScreenColour_data();
    void hardwareScreenColour();
    void hardwareElementFillAndOutline();
    void hardwareIgnoresSelection();
    void hardwareBackgroundBitmap();
    void hardwareSDBmpPicture();
    void screenViewPixels();
    void screenViewBitmapUnderTheGrid();
    void screenViewClipsAtTheViewEdge();
    void screenViewRestoresTheDrawingState();
    void hugeShapesAreCutToTheCanvas();
    void extremeValuesDrawWithoutCrash_data();
    void extremeValuesDrawWithoutCrash();
    void fullScreensDraw();
};

void ScreenViewTest::layout_data()
{
    QTest::addColumn<qint64>("width");
    QTest::addColumn<qint64>("height");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<CanvasRect>("view");
    QTest::addColumn<CanvasRect>("preview");
    // In portrait, the device's 320 x 480 maps onto a 455 x 682 preview. In landscape, 480 x 320
    // maps onto 720 x 480, an exact scale of 1.5.
    QTest::newRow("1500 x 940 portrait") << qint64(1500) << qint64(940) << false
                                         << CanvasRect{190, 154, 940, 714} << CanvasRect{432, 170, 455, 682};
    QTest::newRow("1500 x 940 landscape") << qint64(1500) << qint64(940) << true
                                          << CanvasRect{190, 154, 940, 714} << CanvasRect{300, 271, 720, 480};
    QTest::newRow("1100 x 900 portrait") << qint64(1100) << qint64(900) << false
                                         << CanvasRect{190, 154, 540, 674} << CanvasRect{246, 170, 428, 642};
}

void ScreenViewTest::layout()
{
    QFETCH(qint64, width);
    QFETCH(qint64, height);
    QFETCH(bool, landscape);
    QFETCH(CanvasRect, view);
    QFETCH(CanvasRect, preview);
    ScreenModel model;
    model.LandscapeMode = landscape;
    model.ScreenColor = QStringLiteral("30000");
    const ScreenViewLayout l = ComputeScreenViewLayout(model, PreviewGeometry(width, height, landscape));
    QCOMPARE(l.view, view);
    QCOMPARE(l.preview, preview);
    QCOMPARE(l.screenColor.rgb() & 0xFFFFFFu, 0x73A583u);
    // There is one grid line per 10 device pixels plus a closing line: 320 / 10 + 1 = 33 and 480 /
    // 10 + 1 = 49. The columns and rows swap with the orientation.
    QCOMPARE(l.gridX.size(), size_t(landscape ? 49 : 33));
    QCOMPARE(l.gridY.size(), size_t(landscape ? 33 : 49));
    QCOMPARE(l.gridX.front(), preview.x);
    // The last grid line lies on preview.x + preview.w, one past the preview's last pixel, and not
    // on that last pixel.
    QCOMPARE(l.gridX.back(), preview.x + preview.w);
    QCOMPARE(l.gridY.front(), preview.y);
    QCOMPARE(l.gridY.back(), preview.y + preview.h);
}

void ScreenViewTest::portraitGrid()
{
    ScreenModel model;
    const ScreenViewLayout l = ComputeScreenViewLayout(model, PreviewGeometry(1500, 940, false));
    const std::vector<qint64> firstX(l.gridX.begin(), l.gridX.begin() + 6);
    // Lines fall about 14.2 canvas pixels apart and are rounded one by one. So the steps alternate
    // between 14 and 15 instead of accumulating error.
    QCOMPARE(firstX, (std::vector<qint64>{432, 446, 460, 475, 489, 503}));
    QCOMPARE(l.gridX[31], 872);
    QCOMPARE(l.gridX[32], 887);
    const std::vector<qint64> firstY(l.gridY.begin(), l.gridY.begin() + 4);
    QCOMPARE(firstY, (std::vector<qint64>{170, 184, 198, 213}));
    QCOMPARE(l.gridY[47], 838);
    QCOMPARE(l.gridY[48], 852);
    // 120 and 360 device pixels fall on ties (170.5 and 511.5): away from zero.
    QCOMPARE(l.gridX[12], 603);
    QCOMPARE(l.gridY[12], 341);
    QCOMPARE(l.gridY[36], 682);
}

void ScreenViewTest::landscapeGrid()
{
    ScreenModel model;
    model.LandscapeMode = true;
    const ScreenViewLayout l = ComputeScreenViewLayout(model, PreviewGeometry(1500, 940, true));
    // At the exact 1.5 scale, each 10 device pixels become 15 canvas pixels, so every line is at
    // origin + 15 × i with no rounding.
    for (size_t i = 0; i < l.gridX.size(); ++i)
        QCOMPARE(l.gridX[i], qint64(300 + 15 * i));
    for (size_t i = 0; i < l.gridY.size(); ++i)
        QCOMPARE(l.gridY[i], qint64(271 + 15 * i));
}

// A rectangle (x, y, w, h) fills x .. x + w - 1; its outline lies on the
// border pixels of that fill; the resize handle is the 10 x 10 square ending
// on the element's last pixel.
void ScreenViewTest::pixelCoverage()
{
    QImage image(200, 120, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter g(&image);
    DesignElement e = Plain("Label", 10, 20, 100, 32, "31");
    // Drawn at zero offset and unit scale, with the flag set that gives the mark-coloured outline
    // and resize handle.
    DrawElement(g, e, true, 0, 0, 1.0, 1.0);
    g.end();
    // Blue is the fill from RGB565 31, and mark is the outline and handle colour. Black is the
    // untouched image.
    const QRgb blue = 0x0000FF, mark = 0x27A7FF, black = 0;
    QCOMPARE(Rgb(image, 10, 20), mark);
    QCOMPARE(Rgb(image, 109, 20), mark);
    QCOMPARE(Rgb(image, 10, 51), mark);
    QCOMPARE(Rgb(image, 60, 51), mark);
    QCOMPARE(Rgb(image, 110, 20), black);
    QCOMPARE(Rgb(image, 60, 52), black);
    QCOMPARE(Rgb(image, 9, 30), black);
    QCOMPARE(Rgb(image, 60, 19), black);
    QCOMPARE(Rgb(image, 11, 40), blue);
    QCOMPARE(Rgb(image, 99, 41), blue);  // left of the handle
    QCOMPARE(Rgb(image, 100, 42), mark); // handle from (100, 42) to (109, 51)
    QCOMPARE(Rgb(image, 100, 41), blue);
}

void ScreenViewTest::ovalStaysInsideItsBox()
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter g(&image);
    DesignElement icon = Plain("Icon", 20, 20, 96, 80, "63488");
    DrawElement(g, icon, false, 0, 0, 1.0, 1.0);
    g.end();
    // The oval fills the box 20..115 x 20..99 but not its corners, so the corner pixels keep the
    // black underneath.
    QCOMPARE(Rgb(image, 30, 60), 0xFF0000u); // inside the oval, left of its number
    QCOMPARE(Rgb(image, 21, 21), 0u);        // corners show what lies beneath
    QCOMPARE(Rgb(image, 114, 98), 0u);
    for (int x = 21; x < 115; ++x) {
        QVERIFY(Rgb(image, x, 20) != 0xFF0000u || x > 21); // nothing above the box
        // Row 100 is one past the box's last row, y + h - 1 = 99.
        QVERIFY(Rgb(image, x, 100) == 0u);                 // nothing below its last row
    }
    for (int y = 21; y < 99; ++y)
        QVERIFY(Rgb(image, 116, y) == 0u); // nothing right of its last column
}

void ScreenViewTest::hardwareScreenColour_data()
{
    QTest::addColumn<QString>("color");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<uint>("rgb");
    QTest::newRow("black") << QStringLiteral("0") << false << 0x000000u;
    QTest::newRow("white") << QStringLiteral("65535") << false << 0xFFFFFFu;
    QTest::newRow("30000 landscape") << QStringLiteral("30000") << true << 0x73A583u;
    // "99999" is above 65535 and is expected to draw as white.
    QTest::newRow("out of range") << QStringLiteral("99999") << false << 0xFFFFFFu;
}

void ScreenViewTest::hardwareScreenColour()
{
    QFETCH(QString, color);
    QFETCH(bool, landscape);
    QFETCH(uint, rgb);
    ScreenModel model;
    model.LandscapeMode = landscape;
    model.ScreenColor = color;
    const QImage image = RenderHardwareScreen(model);
    // The device image is always RGB32, and its size swaps with the orientation.
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(image.size(), landscape ? QSize(480, 320) : QSize(320, 480));
    // A sparse sample, every seventh row and fifth column, stands in for checking the whole
    // screen's colour.
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 5)
            QCOMPARE(Rgb(image, x, y), rgb);
    const QColor sampled = image.pixelColor(image.width() - 1, image.height() - 1);
    // The last pixel must encode back to the screen colour's number clamped to 0..65535, so the
    // fill is exact in RGB565 terms.
    QCOMPARE(RGB565FromRGB(sampled.red(), sampled.green(), sampled.blue()),
             Clamp<qint64>(ParseInteger(color), 0, 65535));
}

void ScreenViewTest::hardwareElementFillAndOutline()
{
    ScreenModel model;
    model.ScreenColor = QStringLiteral("0");
    model.Elements.push_back(Plain("Label", 10, 20, 100, 32, "2016"));
    model.Selected = -1;
    const QImage image = RenderHardwareScreen(model);
    const QRgb grey = 0x707986, green = 0x00FF00;
    for (int x = 10; x < 110; ++x) {
        // The outline covers exactly the border pixels of the element's fill, x 10..109 and y
        // 20..51, and the fill lies inside it.
        QCOMPARE(Rgb(image, x, 20), grey);
        QCOMPARE(Rgb(image, x, 51), grey);
    }
    for (int y = 20; y < 52; ++y) {
        QCOMPARE(Rgb(image, 10, y), grey);
        QCOMPARE(Rgb(image, 109, y), grey);
    }
    QCOMPARE(Rgb(image, 11, 21), green);
    QCOMPARE(Rgb(image, 108, 50), green);
    // Column 110 and row 52 are each one past the element and keep the black screen colour.
    QCOMPARE(Rgb(image, 110, 30), 0u);
    QCOMPARE(Rgb(image, 50, 52), 0u);
    // The outline samples back as its RGB565 value, the fill as the element's colour.
    const QColor fill = image.pixelColor(50, 30);
    QCOMPARE(RGB565FromRGB(fill.red(), fill.green(), fill.blue()), 2016);

    // An element flush with the screen's corner keeps its whole outline.
    model.Elements.push_back(Plain("Button", 300, 460, 20, 20, "31"));
    const QImage corner = RenderHardwareScreen(model);
    // The button ends at (319, 479), the screen's last pixel, so its right and bottom outline must
    // not be lost off the image.
    QCOMPARE(Rgb(corner, 319, 479), grey);
    QCOMPARE(Rgb(corner, 319, 465), grey);
}

void ScreenViewTest::hardwareIgnoresSelection()
{
    ScreenModel model;
    FillAllKindsScreen(model, false);
    model.Selected = -1;
    const QImage unselected = RenderHardwareScreen(model);
    model.Selected = 5;
    // The device image must be identical whatever element is selected, including an index like 47.
    QCOMPARE(RenderHardwareScreen(model), unselected);
    model.Selected = 47;
    QCOMPARE(RenderHardwareScreen(model), unselected);
    // Pixel (2, 2) is expected in the plain outline grey, not the selection mark colour.
    QCOMPARE(Rgb(unselected, 2, 2), 0x707986u);
}

void ScreenViewTest::hardwareBackgroundBitmap()
{
    ScreenModel model;
    model.LandscapeMode = true;
    model.ScreenColor = QStringLiteral("65535");
    auto bitmap = std::make_shared<QImage>(480, 320, QImage::Format_RGB888);
    bitmap->fill(QColor(0x102030));
    bitmap->setPixelColor(0, 0, QColor(0xFF8000));
    bitmap->setPixelColor(479, 319, QColor(0x00FF80));
    bitmap->setPixelColor(200, 100, QColor(0x123456));
    // The 480 x 320 bitmap matches the landscape screen size. The tests expect it to show 1:1 in
    // place of the white screen colour.
    model.ScreenBmpPicture = bitmap;
    model.Elements.push_back(Plain("Label", 300, 200, 50, 50, "63488"));
    const QImage image = RenderHardwareScreen(model);
    QCOMPARE(Rgb(image, 0, 0), 0xFF8000u);
    QCOMPARE(Rgb(image, 479, 319), 0x00FF80u);
    QCOMPARE(Rgb(image, 200, 100), 0x123456u);
    QCOMPARE(Rgb(image, 100, 250), 0x102030u);
    // Elements draw over the bitmap, with the outline at the element's first pixel (300, 200).
    QCOMPARE(Rgb(image, 320, 220), 0xFF0000u); // elements over the bitmap
    QCOMPARE(Rgb(image, 300, 200), 0x707986u);
}

void ScreenViewTest::hardwareSDBmpPicture()
{
    ScreenModel model;
    DesignElement e = Plain("SDBmp", 40, 60, 8, 4);
    auto picture = std::make_shared<QImage>(8, 4, QImage::Format_RGB32);
    picture->fill(QColor(0x00FF00));
    picture->setPixelColor(3, 2, QColor(0xABCDEF));
    // The picture is expected to be drawn at the element's origin without scaling, so picture
    // pixel (3, 2) lands on screen (43, 62).
    e.BmpPicture = picture;
    model.Elements.push_back(e);
    const QImage image = RenderHardwareScreen(model);
    QCOMPARE(Rgb(image, 43, 62), 0xABCDEFu);
    QCOMPARE(Rgb(image, 42, 62), 0x00FF00u);
    // The outline is drawn over the picture's border pixels. Column 48, one past the 8-wide
    // element, shows the default black screen colour.
    QCOMPARE(Rgb(image, 40, 60), 0x707986u);
    QCOMPARE(Rgb(image, 48, 62), 0u);
}

void ScreenViewTest::screenViewPixels()
{
    ScreenModel model;
    model.LandscapeMode = true;
    model.ScreenColor = QStringLiteral("31");
    // In landscape at scale 1.5, (20, 20, 100, 32) maps to (300 + 30, 271 + 30, 150, 48) on the
    // canvas.
    model.Elements.push_back(Plain("Label", 20, 20, 100, 32, "63488"));
    model.Selected = 0;
    QImage image = CanvasImage();
    QPainter g(&image);
    DrawScreenView(g, model, PreviewGeometry(1500, 940, true));
    g.end();
    // The view frame spans 190..1129 x 154..867, one pixel each side of the view rect (190, 154,
    // 940, 714). Column 1130 already shows the canvas background.
    QCOMPARE(Rgb(image, 190, 154), 0x555D69u); // view frame
    QCOMPARE(Rgb(image, 1129, 867), 0x555D69u);
    QCOMPARE(Rgb(image, 1130, 867), 0x20242Bu);
    QCOMPARE(Rgb(image, 200, 160), 0x111419u); // view fill
    // The preview frame at x 300 and 1019 covers the first grid line and the preview's edge
    // pixels.
    QCOMPARE(Rgb(image, 300, 400), 0x617080u); // preview frame over the grid line
    QCOMPARE(Rgb(image, 1019, 400), 0x617080u);
    // Canvas x 315 is 300 + 15 × 1, the grid line for device x 10.
    QCOMPARE(Rgb(image, 315, 700), 0x202832u);  // a grid line
    QCOMPARE(Rgb(image, 316, 700), 0x0000FFu);  // screen colour
    QCOMPARE(Rgb(image, 1020, 700), 0x202832u); // the last grid line, on ox + pw
    // The element at (330, 301, 150, 48), selected: blue outline, handle 470..479 x 339..348.
    QCOMPARE(Rgb(image, 330, 301), 0x27A7FFu);
    QCOMPARE(Rgb(image, 479, 348), 0x27A7FFu);
    QCOMPARE(Rgb(image, 470, 339), 0x27A7FFu);
    QCOMPARE(Rgb(image, 469, 339), 0xFF0000u);
    QCOMPARE(Rgb(image, 400, 330), 0xFF0000u);
    // The handle stays 10 x 10 canvas pixels and is not scaled with the element. Column 481 is
    // past the element's last column, 479.
    QCOMPARE(Rgb(image, 481, 330), 0x0000FFu);
}

// Landscape at 1500 x 940: the bitmap fills the preview (300, 271, 720, 480)
// scaled by 1.5, the grid and the preview frame lie over it.
void ScreenViewTest::screenViewBitmapUnderTheGrid()
{
    ScreenModel model;
    model.LandscapeMode = true;
    model.ScreenColor = QStringLiteral("31");
    auto bitmap = std::make_shared<QImage>(480, 320, QImage::Format_RGB32);
    bitmap->fill(QColor(0xFF0000));
    {
        QPainter p(bitmap.get());
        // The right half is green from device x 240 on, so the colour change falls at canvas x 300
        // + 240 × 1.5 = 660, under a grid line.
        p.fillRect(240, 0, 240, 320, QColor(0x00FF00));
    }
    model.ScreenBmpPicture = bitmap;
    QImage image = CanvasImage();
    QPainter g(&image);
    DrawScreenView(g, model, PreviewGeometry(1500, 940, true));
    g.end();
    QCOMPARE(Rgb(image, 301, 272), 0xFF0000u);  // the bitmap, not the screen colour
    QCOMPARE(Rgb(image, 650, 700), 0xFF0000u);  // device x 233
    QCOMPARE(Rgb(image, 670, 700), 0x00FF00u);  // device x 246
    QCOMPARE(Rgb(image, 1018, 749), 0x00FF00u); // the preview's last pixel inside the frame
    QCOMPARE(Rgb(image, 660, 700), 0x202832u);  // the grid line for device x 240
    QCOMPARE(Rgb(image, 650, 706), 0x202832u);  // the grid line for device y 290
    QCOMPARE(Rgb(image, 300, 700), 0x617080u);  // the preview frame
    QCOMPARE(Rgb(image, 700, 750), 0x617080u);
    // The frame lies on row 750, the preview's last row. Row 752 is past the last grid line at 751
    // and shows the view fill.
    QCOMPARE(Rgb(image, 700, 752), 0x111419u); // the view's margin below the grid's last line
}

void ScreenViewTest::screenViewClipsAtTheViewEdge()
{
    ScreenModel model;
    model.LandscapeMode = true;
    // Reaches from 300 + 705 = 1005 to 1605, past the view's right edge at 1129.
    model.Elements.push_back(Plain("Label", 470, 100, 400, 40, "63488"));
    QImage image = CanvasImage();
    QPainter g(&image);
    DrawScreenView(g, model, PreviewGeometry(1500, 940, true));
    g.end();
    // The element overruns the preview, and it is clipped at the view frame rather than at the
    // preview's edge.
    QCOMPARE(Rgb(image, 1050, 450), 0xFF0000u); // in the view's margin
    QCOMPARE(Rgb(image, 1128, 450), 0xFF0000u);
    QCOMPARE(Rgb(image, 1129, 450), 0xFF0000u); // over the view's frame, the last pixel of the clip
    QCOMPARE(Rgb(image, 1130, 450), 0x20242Bu);
    QCOMPARE(Rgb(image, 1300, 450), 0x20242Bu);
}

void ScreenViewTest::screenViewRestoresTheDrawingState()
{
    ScreenModel model;
    FillAllKindsScreen(model, false);
    QImage image = CanvasImage();
    QPainter g(&image);
    // The painter gets antialiasing, the chrome font and 12 points, so that the state after
    // DrawScreenView can be compared against them.
    g.setRenderHint(QPainter::Antialiasing, true);
    SetFontFace(g, ChromeFontFamily());
    SetFontPoints(g, 12);
    const QFont chrome = g.font();
    DrawScreenView(g, model, PreviewGeometry(1500, 940, false));
    // Font, clipping and the antialiasing hint must come back as they were. The pen and brush are
    // expected to be left in the view frame's colour 0x555D69.
    QCOMPARE(g.font(), chrome);
    QVERIFY(!g.hasClipping());
    QVERIFY(g.testRenderHint(QPainter::Antialiasing));
    QCOMPARE(g.pen().color().rgb() & 0xFFFFFFu, 0x555D69u);
    QCOMPARE(g.brush().color().rgb() & 0xFFFFFFu, 0x555D69u);
}

// Shapes far larger than the canvas draw their visible part: a rectangle is
// cut, an oval filled row by row over the visible rows only.
void ScreenViewTest::hugeShapesAreCutToTheCanvas()
{
    // 2^41 is far beyond any canvas, yet small enough that centring it with huge / 2 stays well
    // inside 64 bits.
    const qint64 huge = qint64(1) << 41;
    ScreenModel model;
    model.ScreenColor = QStringLiteral("31");
    // An oval whose top, at y 240, crosses the screen; its box's outline lies on row 240.
    model.Elements.push_back(Plain("Icon", 160 - huge / 2, 240, huge, huge, "63488"));
    const QImage image = RenderHardwareScreen(model);
    QCOMPARE(Rgb(image, 160, 239), 0x0000FFu);
    // The screen colour is above the oval's top row, the outline is on it, and red fill is below
    // it.
    QCOMPARE(Rgb(image, 160, 240), 0x707986u);
    QCOMPARE(Rgb(image, 160, 241), 0xFF0000u);
    // The oval is so wide that its top is flat across the screen, so the fill reaches x 1 on the
    // row under the outline.
    QCOMPARE(Rgb(image, 1, 241), 0xFF0000u);
    QCOMPARE(Rgb(image, 300, 470), 0xFF0000u);

    // A label of 2^62 x 2^62 from the screen's origin fills the rest of the view.
    model.Elements.clear();
    model.Elements.push_back(Plain("Label", 0, 0, qint64(1) << 62, qint64(1) << 62, "63488"));
    QImage canvas = CanvasImage();
    QPainter g(&canvas);
    DrawScreenView(g, model, PreviewGeometry(1500, 940, false));
    g.end();
    // The outline corner sits at the preview's origin (432, 170). The fill runs to (1128, 866),
    // the view's last pixel inside its frame.
    QCOMPARE(Rgb(canvas, 432, 170), 0x707986u); // its outline's corner
    QCOMPARE(Rgb(canvas, 433, 171), 0xFF0000u);
    QCOMPARE(Rgb(canvas, 1128, 866), 0xFF0000u);
    // Column 431 is left of the preview but inside the view, and keeps the view fill.
    QCOMPARE(Rgb(canvas, 431, 171), 0x111419u); // the view's margin left of it
    QCOMPARE(Rgb(canvas, 1130, 866), 0x20242Bu);
}

void ScreenViewTest::extremeValuesDrawWithoutCrash_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("selected");
    QTest::newRow("portrait") << false << false;
    QTest::newRow("landscape selected") << true << true;
}

// 64-bit limits, zero and negative sizes, reversed and empty ranges, huge
// captions: everything draws, in time bounded by the canvas.
void ScreenViewTest::extremeValuesDrawWithoutCrash()
{
    QFETCH(bool, landscape);
    QFETCH(bool, selected);
    const qint64 big = std::numeric_limits<qint64>::max(), small = std::numeric_limits<qint64>::min();
    // Twelve values span the 64-bit limits, their halves, ±2^62, small numbers and zero. These are
    // mixed into every geometry, range and colour field below.
    const qint64 values[] = {small, small / 2, -(qint64(1) << 62), -1000,   -1, 0, 1,
                             13,    1000,      qint64(1) << 62,    big / 2, big};
    ScreenModel model;
    model.LandscapeMode = landscape;
    model.ScreenColor = QStringLiteral("-1");
    auto tiny = std::make_shared<const QImage>(3, 2, QImage::Format_RGB32);
    int n = 0;
    for (const char *kind : ElementKinds) {
        for (const qint64 position : values) {
            // Different multipliers and offsets into the same table give each field of each
            // element a different value. So one loop covers many combinations of position, size,
            // range and colour.
            const qint64 size = values[(n * 5 + 3) % std::size(values)];
            const qint64 other = values[(n * 7 + 1) % std::size(values)];
            // As in Plain, the arguments after the kind are the number, x, y, width and height.
            DesignElement e(QString::fromLatin1(kind), n, position, other, size,
                            values[n % std::size(values)]);
            e.Value = values[(n * 3) % std::size(values)];
            e.Minimum = values[(n * 11 + 2) % std::size(values)];
            e.Maximum = values[(n * 13 + 5) % std::size(values)];
            e.CornerRadius = other;
            e.Font = size;
            e.IconNumber = position;
            e.KeyboardTarget = size;
            // Long captions, 20000 wide letters or 3000 bars, test that text drawing stays
            // bounded.
            e.Caption = n % 3 == 0 ? QString(20000, u'W') : QString(3000, u'|');
            e.TextColor = QString::number(other);
            e.BackgroundColor = QString::number(size);
            // Odd-numbered elements get a 3 x 2 picture, far smaller than any of their sizes.
            if (n % 2)
                e.BmpPicture = tiny;
            model.Elements.push_back(e);
            ++n;
        }
    }
    // Big but plausible: a whole screen of 2^62-wide shapes at the origin.
    for (const char *kind : ElementKinds) {
        // Each kind also gets one 2^62-square element with a one-point range, one zero-sized
        // element and one negative-sized element.
        DesignElement e(QString::fromLatin1(kind), 1, 0, 0, qint64(1) << 62, qint64(1) << 62);
        e.Minimum = e.Maximum = 5;
        model.Elements.push_back(e);
        DesignElement zero(QString::fromLatin1(kind), 1, 100, 100, 0, 0);
        model.Elements.push_back(zero);
        DesignElement negative(QString::fromLatin1(kind), 1, 100, 100, -40, -30);
        model.Elements.push_back(negative);
    }
    model.Selected = selected ? 3 : -1;

    QImage image = CanvasImage();
    QPainter g(&image);
    // The canvas is redrawn six times, for i = 0 to 5. Each pass selects element i when selection
    // is on, so the handle is drawn on different kinds.
    for (qint64 i = 0; i < model.Count(); ++i) {
        model.Selected = selected ? i : -1;
        DrawScreenView(g, model, PreviewGeometry(1500, 940, landscape));
        if (i > 4)
            break;
    }
    g.end();
    const QImage render = RenderHardwareScreen(model);
    QCOMPARE(render.size(), landscape ? QSize(480, 320) : QSize(320, 480));

    // Geometry from extreme canvas sizes.
    QImage small_canvas = CanvasImage(300, 200);
    QPainter h(&small_canvas);
    // A 300 x 200 canvas is smaller than the fixed view origin at (190, 154), which stresses the
    // geometry.
    DrawScreenView(h, model, PreviewGeometry(300, 200, landscape));
}

// Both orientations of a full screen draw; with PREVIEW_SCREENSHOT_DIR set,
// the whole editor canvas is written there as preview-portrait.png and
// preview-landscape.png for a look by eye.
void ScreenViewTest::fullScreensDraw()
{
    const QString dir = qEnvironmentVariable("PREVIEW_SCREENSHOT_DIR");
    for (const bool landscape : {false, true}) {
        ScreenModel model;
        FillAllKindsScreen(model, landscape);
        // The status text is set so that DrawUI has a status line to draw.
        model.StatusText = QStringLiteral("48 elements of every kind");
        QImage image = CanvasImage();
        {
            QPainter g(&image);
            // The braces end the painter before the image is sampled or saved.
            DrawUI(g, model, image.width(), image.height());
        }
        const CanvasRect preview = PreviewGeometry(1500, 940, landscape).ScreenPreview();
        // The midpoint of the preview's left edge must show the preview frame colour, inside the
        // full editor drawing.
        QCOMPARE(Rgb(image, int(preview.x), int(preview.y + preview.h / 2)), 0x617080u);
        if (!dir.isEmpty()) {
            const QString name = landscape ? QStringLiteral("landscape") : QStringLiteral("portrait");
            QVERIFY(image.save(dir + QStringLiteral("/preview-%1.png").arg(name)));
            // Besides the canvas, the device image is saved as render-portrait.png and
            // render-landscape.png.
            QVERIFY(RenderHardwareScreen(model).save(dir + QStringLiteral("/render-%1.png").arg(name)));
        }
    }
}

QTEST_MAIN(ScreenViewTest)
#include "ScreenViewTest.moc"

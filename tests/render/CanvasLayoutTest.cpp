/*
 * Checks CanvasLayout, which turns a canvas width, height and LayoutState into pixel rectangles
 * and text anchors for the chrome, and answers clicks through ToolbarButtonAt, ToolboxRowAt,
 * InspectorAt and PickerAt. Most slots pair a _data table with a slot that builds a layout and
 * compares fields, printing rectangles through RectText so mismatches show their coordinates. The
 * expected numbers pin the layout rules: the toolbar is fixed, panels follow width and height, the
 * preview scale is capped at 1.5, and most hit ranges include their right and bottom edge. The
 * last slot feeds extreme sizes to check the arithmetic still completes.
 */
#include "render/CanvasLayout.h"

#include "model/ScreenModel.h"
#include "render/ChromeContent.h"
#include "render/ChromeText.h"

#include <QtTest>

// Registering CanvasRect and HitRange lets QTest::addColumn and QFETCH carry them as data-table
// columns.
Q_DECLARE_METATYPE(CanvasRect)
Q_DECLARE_METATYPE(HitRange)

namespace {

// Formats a rectangle as "(x, y, w, h)" so that a failing QCOMPARE on two such strings prints both
// rectangles in full.
QString RectText(const CanvasRect &r)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.x).arg(r.y).arg(r.w).arg(r.h);
}

// Builds the LayoutState a layout is computed from; the defaults describe a portrait screen with
// one selected element and the color picker closed.
LayoutState State(bool landscape = false, qint64 count = 1, bool selected = true, bool picker = false)
{
    LayoutState state;
    state.landscape = landscape;
    state.elementCount = count;
    state.elementSelected = selected;
    state.pickerOpen = picker;
    return state;
}

} // namespace

class CanvasLayoutTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void toolbarButtons_data();
    void toolbarButtons();
    void toolbarDoesNotFollowWidth();
    void toolbarClicks_data();
    void toolbarClicks();
    void panels_data();
    void panels();
    void toolboxRows();
    void toolboxClicks_data();
    void toolboxClicks();
    void inspectorRows();
    void inspectorClicks_data();
    void inspectorClicks();
    void pickerRegions_data();
    void pickerRegions();
    void pickerClicks_data();
    void pickerClicks();
    void fromModel();
    void extremeSizesDoNotOverflow();
};

// Lists all 26 toolbar buttons in table order. Row 1 holds eight 82-pixel add buttons stepping 86
// (16, 102, ...), then command buttons after a 12-pixel gap (618 + 82 = 700, Duplicate at 712).
// Row 2 holds eight 96-pixel add buttons stepping 100, and row 3 holds two wide buttons. Rows
// start at y 40, 76 and 112, 36 apart, with 30-pixel buttons.
void CanvasLayoutTest::toolbarButtons_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("row");
    QTest::addColumn<CanvasRect>("rect");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("kind");

    using C = ToolbarCommand;
    // One expected button; kind is the element type an add button creates and is empty for every
    // other command. The Orientation caption is empty in the layout, and ChromeContentTest shows
    // its text comes from the model through ToolbarCaption.
    struct Row
    {
        C command;
        int row;
        CanvasRect rect;
        const char *caption;
        const char *kind;
    };
    const Row rows[] = {
        {C::AddElement, 1, {16, 40, 82, 30}, "+ Button", "Button"},
        {C::AddElement, 1, {102, 40, 82, 30}, "+ TextBox", "TextBox"},
        {C::AddElement, 1, {188, 40, 82, 30}, "+ Label", "Label"},
        {C::AddElement, 1, {274, 40, 82, 30}, "+ CheckBox", "CheckBox"},
        {C::AddElement, 1, {360, 40, 82, 30}, "+ Slider", "Slider"},
        {C::AddElement, 1, {446, 40, 82, 30}, "+ Icon", "Icon"},
        {C::AddElement, 1, {532, 40, 82, 30}, "+ SD BMP", "SDBmp"},
        {C::AddElement, 1, {618, 40, 82, 30}, "+ Keyboard", "Keyboard"},
        {C::Duplicate, 1, {712, 40, 76, 30}, "Duplicate", ""},
        {C::Delete, 1, {792, 40, 64, 30}, "Delete", ""},
        {C::CopyBasic, 1, {860, 40, 100, 30}, "Copy Z4R BASIC", ""},
        {C::Load, 1, {964, 40, 72, 30}, "Load", ""},
        {C::Save, 1, {1040, 40, 72, 30}, "Save", ""},
        {C::ScreenColor, 1, {1116, 40, 108, 30}, "Screen color", ""},
        {C::About, 1, {1228, 40, 72, 30}, "About", ""},
        {C::Orientation, 1, {1304, 40, 104, 30}, "", ""},
        {C::AddElement, 2, {16, 76, 96, 30}, "+ List Box", "ListBox"},
        {C::AddElement, 2, {116, 76, 96, 30}, "+ Analog Meter", "AnalogMeter"},
        {C::AddElement, 2, {216, 76, 96, 30}, "+ V Bar", "VerticalBarMeter"},
        {C::AddElement, 2, {316, 76, 96, 30}, "+ Lamp", "Lamp"},
        {C::AddElement, 2, {416, 76, 96, 30}, "+ Switch", "Switch"},
        {C::AddElement, 2, {516, 76, 96, 30}, "+ Toggle", "ToggleSwitch"},
        {C::AddElement, 2, {616, 76, 96, 30}, "+ Rounded Btn", "RoundedButton"},
        {C::AddElement, 2, {716, 76, 96, 30}, "+ Password", "PasswordTextBox"},
        {C::BackgroundBmp, 3, {16, 112, 146, 30}, "Background BMP", ""},
        {C::SampleColor, 3, {174, 112, 110, 30}, "Sample Color", ""},
    };
    // The running index both names each data row and selects the button in Toolbar, so this
    // table's order must match the layout's order exactly.
    int i = 0;
    for (const Row &r : rows) {
        QTest::addRow("%d %s", i, r.caption) << i << int(r.command) << r.row << r.rect
                                             << QString::fromUtf8(r.caption) << QString::fromUtf8(r.kind);
        ++i;
    }
}

void CanvasLayoutTest::toolbarButtons()
{
    QFETCH(int, index);
    QFETCH(int, command);
    QFETCH(int, row);
    QFETCH(CanvasRect, rect);
    QFETCH(QString, caption);
    QFETCH(QString, kind);

    // Every data row builds the same 1500 x 940 default layout and checks only the button at its
    // index.
    const CanvasLayout layout(1500, 940, State());
    QCOMPARE(layout.Toolbar.size(), size_t(26));
    const ToolbarButton &button = layout.Toolbar[size_t(index)];
    QCOMPARE(int(button.command), command);
    QCOMPARE(button.row, row);
    QCOMPARE(RectText(button.rect), RectText(rect));
    QCOMPARE(button.caption, caption);
    QCOMPARE(button.kind, kind);
    // Caption text is anchored 9 pixels right of and 20 pixels below the button's corner.
    QCOMPARE(button.captionAnchor.x, rect.x + 9);
    QCOMPARE(button.captionAnchor.y, rect.y + 20);
    // The click range ends at x + w and y + 30, one pixel past the drawn rectangle, so both the
    // right and the bottom edge count as hits; the first button, for example, answers on x 16..98
    // and y 40..70.
    QCOMPARE(button.click, (HitRange{rect.x, rect.y, rect.x + rect.w, rect.y + 30}));
}

// The toolbar depends on neither width, height nor orientation, so the minimum portrait canvas and
// a large landscape one must give identical rectangles.
void CanvasLayoutTest::toolbarDoesNotFollowWidth()
{
    const CanvasLayout narrow(1420, 900, State());
    const CanvasLayout wide(2560, 1440, State(true));
    for (size_t i = 0; i < narrow.Toolbar.size(); ++i)
        QCOMPARE(RectText(narrow.Toolbar[i].rect), RectText(wide.Toolbar[i].rect));
    // At the minimum width the whole first row is on the canvas.
    QVERIFY(narrow.Toolbar[15].rect.right() <= 1420);
    // Orientation is the last row-1 button: 1304 + 104 = 1408, 12 pixels inside the 1420 minimum
    // width.
    QCOMPARE(narrow.Toolbar[15].rect.right(), qint64(1408));
}

// Probes each edge of the toolbar's hit ranges at 1500 x 940.
void CanvasLayoutTest::toolbarClicks_data()
{
    QTest::addColumn<qint64>("x");
    QTest::addColumn<qint64>("y");
    QTest::addColumn<int>("expected"); // index in the table, -1 for none

    QTest::newRow("first button left edge") << qint64(16) << qint64(40) << 0;
    QTest::newRow("first button one past right") << qint64(98) << qint64(55) << 0;
    // Button 0's range ends at 98 and button 1 starts at 102, so 99 through 101 hit nothing.
    QTest::newRow("gap 99") << qint64(99) << qint64(55) << -1;
    QTest::newRow("gap 101") << qint64(101) << qint64(55) << -1;
    QTest::newRow("second button") << qint64(102) << qint64(55) << 1;
    QTest::newRow("row 1 bottom 70") << qint64(20) << qint64(70) << 0;
    // Row 1's ranges end at y 70 and row 2 starts at 76; 71..75 is the gap between them.
    QTest::newRow("between rows 71") << qint64(20) << qint64(71) << -1;
    QTest::newRow("between rows 75") << qint64(20) << qint64(75) << -1;
    QTest::newRow("row 2 top 76") << qint64(20) << qint64(76) << 16;
    // y 39 is the last header pixel above the first toolbar row.
    QTest::newRow("header") << qint64(20) << qint64(39) << -1;
    // The last row-1 add button's range ends at 700 (618 + 82), Duplicate starts at 712, so
    // 701..711 is a gap.
    QTest::newRow("gap before duplicate 701") << qint64(701) << qint64(50) << -1;
    QTest::newRow("gap before duplicate 711") << qint64(711) << qint64(50) << -1;
    QTest::newRow("duplicate 712") << qint64(712) << qint64(50) << 8;
    QTest::newRow("duplicate 788") << qint64(788) << qint64(50) << 8;
    QTest::newRow("delete 792") << qint64(792) << qint64(50) << 9;
    QTest::newRow("delete 856") << qint64(856) << qint64(50) << 9;
    // Each command button's right edge x + w is still a hit: 860 + 100 = 960, 964 + 72 = 1036, and
    // so on up to Orientation at 1408.
    QTest::newRow("copy 960") << qint64(960) << qint64(50) << 10;
    QTest::newRow("load 1036") << qint64(1036) << qint64(50) << 11;
    QTest::newRow("save 1112") << qint64(1112) << qint64(50) << 12;
    QTest::newRow("screen color 1224") << qint64(1224) << qint64(50) << 13;
    QTest::newRow("about 1300") << qint64(1300) << qint64(50) << 14;
    QTest::newRow("orientation 1408") << qint64(1408) << qint64(50) << 15;
    QTest::newRow("past orientation 1409") << qint64(1409) << qint64(50) << -1;
    // The last row-2 button spans x 716..812 and its range reaches y 106 (76 + 30).
    QTest::newRow("row 2 last 812") << qint64(812) << qint64(106) << 23;
    QTest::newRow("row 2 past last 813") << qint64(813) << qint64(90) << -1;
    // Background BMP ends at 16 + 146 = 162 and y 112 + 30 = 142; Sample Color starts after the
    // gap 163..173.
    QTest::newRow("background bmp 162") << qint64(162) << qint64(142) << 24;
    QTest::newRow("row 3 gap 163") << qint64(163) << qint64(120) << -1;
    QTest::newRow("row 3 gap 173") << qint64(173) << qint64(120) << -1;
    QTest::newRow("sample color 174") << qint64(174) << qint64(112) << 25;
    QTest::newRow("sample color 284") << qint64(284) << qint64(120) << 25;
    QTest::newRow("past sample color 285") << qint64(285) << qint64(120) << -1;
    QTest::newRow("below row 3") << qint64(20) << qint64(143) << -1;
}

void CanvasLayoutTest::toolbarClicks()
{
    QFETCH(qint64, x);
    QFETCH(qint64, y);
    QFETCH(int, expected);
    const CanvasLayout layout(1500, 940, State());
    // ToolbarButtonAt returns a pointer into layout.Toolbar, so a hit is checked by address rather
    // than by value.
    const ToolbarButton *button = layout.ToolbarButtonAt(x, y);
    if (expected < 0) {
        QCOMPARE(button, nullptr);
    } else {
        QVERIFY(button);
        QCOMPARE(button, &layout.Toolbar[size_t(expected)]);
    }
}

// The rows fit these formulas: toolbox {12, 154, 164, H - 226}, screen view {190, 154, W - 560, H
// - 226}, inspector {W - 360, 114, 340, H - 226}, picker {W - 404, (H - 280) / 2, 380, 280} and
// status line {0, H - 42, W, 42}. The preview is the screen scaled by the smaller of (view w - 32)
// / screen w and (view h - 32) / screen h, at most 1.5, and centred in the view.
void CanvasLayoutTest::panels_data()
{
    QTest::addColumn<qint64>("w");
    QTest::addColumn<qint64>("h");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<CanvasRect>("toolbox");
    QTest::addColumn<CanvasRect>("screenView");
    QTest::addColumn<CanvasRect>("screenPreview");
    QTest::addColumn<CanvasRect>("inspector");
    QTest::addColumn<CanvasRect>("picker");
    QTest::addColumn<CanvasRect>("statusLine");

    // At 1500 x 940 the view is 940 x 714; the portrait scale 682 / 480 gives 455 x 682 (320 x
    // 1.42 is about 454.7), centred at x 190 + (940 - 455) / 2 = 432 and y 154 + 16 = 170.
    QTest::newRow("1500x940 portrait")
        << qint64(1500) << qint64(940) << false << CanvasRect{12, 154, 164, 714}
        << CanvasRect{190, 154, 940, 714} << CanvasRect{432, 170, 455, 682} << CanvasRect{1140, 114, 340, 714}
        << CanvasRect{1096, 330, 380, 280} << CanvasRect{0, 898, 1500, 42};
    // In landscape 908 / 480 and 682 / 320 both exceed 1.5, so the preview is 720 x 480 at x 190 +
    // 110 = 300 and y 154 + 117 = 271.
    QTest::newRow("1500x940 landscape")
        << qint64(1500) << qint64(940) << true << CanvasRect{12, 154, 164, 714}
        << CanvasRect{190, 154, 940, 714} << CanvasRect{300, 271, 720, 480} << CanvasRect{1140, 114, 340, 714}
        << CanvasRect{1096, 330, 380, 280} << CanvasRect{0, 898, 1500, 42};
    // The minimum window: 1420 x 900. View 860 x 674: a = 828/320, b = 642/480 = 1.3375 (portrait);
    // landscape a = 828/480 = 1.725, b = 642/320 = 2.00625 -> 1.5.
    QTest::newRow("1420x900 portrait")
        << qint64(1420) << qint64(900) << false << CanvasRect{12, 154, 164, 674}
        << CanvasRect{190, 154, 860, 674} << CanvasRect{406, 170, 428, 642} << CanvasRect{1060, 114, 340, 674}
        << CanvasRect{1016, 310, 380, 280} << CanvasRect{0, 858, 1420, 42};
    QTest::newRow("1420x900 landscape")
        << qint64(1420) << qint64(900) << true << CanvasRect{12, 154, 164, 674}
        << CanvasRect{190, 154, 860, 674} << CanvasRect{260, 251, 720, 480} << CanvasRect{1060, 114, 340, 674}
        << CanvasRect{1016, 310, 380, 280} << CanvasRect{0, 858, 1420, 42};
    // A 2000 x 1214 view allows 6.15 and 2.46, so the 1.5 cap gives a 480 x 720 preview, centred
    // at 190 + 760 = 950 and 154 + 247 = 401.
    QTest::newRow("2560x1440 portrait") << qint64(2560) << qint64(1440) << false
                                        << CanvasRect{12, 154, 164, 1214} << CanvasRect{190, 154, 2000, 1214}
                                        << CanvasRect{950, 401, 480, 720} << CanvasRect{2200, 114, 340, 1214}
                                        << CanvasRect{2156, 580, 380, 280} << CanvasRect{0, 1398, 2560, 42};
    // An odd H - 280 loses the half pixel.
    QTest::newRow("1500x941 portrait")
        << qint64(1500) << qint64(941) << false << CanvasRect{12, 154, 164, 715}
        << CanvasRect{190, 154, 940, 715} << CanvasRect{432, 170, 455, 683} << CanvasRect{1140, 114, 340, 715}
        << CanvasRect{1096, 330, 380, 280} << CanvasRect{0, 899, 1500, 42};
}

void CanvasLayoutTest::panels()
{
    QFETCH(qint64, w);
    QFETCH(qint64, h);
    QFETCH(bool, landscape);
    QFETCH(CanvasRect, toolbox);
    QFETCH(CanvasRect, screenView);
    QFETCH(CanvasRect, screenPreview);
    QFETCH(CanvasRect, inspector);
    QFETCH(CanvasRect, picker);
    QFETCH(CanvasRect, statusLine);

    const CanvasLayout layout(w, h, State(landscape));
    QCOMPARE(RectText(layout.Canvas), RectText(CanvasRect{0, 0, w, h}));
    // The header is a fixed 40-pixel band across the full width.
    QCOMPARE(RectText(layout.Header), RectText(CanvasRect{0, 0, w, 40}));
    QCOMPARE(layout.HeaderTitle, (TextAnchor{16, 27}));
    // The subtitle starts at 210 or, where the 18 pt bold title reaches that far, 12 pixels after it.
    QCOMPARE(layout.HeaderSubtitle.y, qint64(26));
    QVERIFY(layout.HeaderSubtitle.x >= 210);
    // The title width is measured with the chrome text settings; the upper bound below leaves one
    // pixel for rounding.
    QVERIFY(layout.HeaderSubtitle.x >= 16 + ChromeTextWidth(HeaderTitleText, HeaderTitleSettings) + 12);
    QVERIFY(layout.HeaderSubtitle.x <=
            std::max(210.0, 16 + ChromeTextWidth(HeaderTitleText, HeaderTitleSettings) + 13));
    QCOMPARE(RectText(layout.Toolbox), RectText(toolbox));
    QCOMPARE(layout.ToolboxHeader, (TextAnchor{24, 180}));
    QCOMPARE(RectText(layout.ScreenView), RectText(screenView));
    QCOMPARE(RectText(layout.ScreenPreview), RectText(screenPreview));
    QCOMPARE(RectText(layout.Inspector), RectText(inspector));
    // The inspector's text column starts 12 pixels inside its panel (W - 360 + 12 = W - 348), and
    // the notes box stays at y 824 whatever the height.
    QCOMPARE(layout.InspectorColumnX, w - 348);
    QCOMPARE(layout.InspectorHeader, (TextAnchor{w - 348, 140}));
    QCOMPARE(RectText(layout.NotesBox), RectText(CanvasRect{w - 348, 824, 312, 128}));
    QCOMPARE(RectText(layout.ColorPicker), RectText(picker));
    QCOMPARE(RectText(layout.StatusLine), RectText(statusLine));
    // Status text sits 16 pixels above the canvas bottom.
    QCOMPARE(layout.StatusText, (TextAnchor{16, h - 16}));
    // The inspector sits right of the toolbar's last button at every width from the minimum up.
    QVERIFY(layout.Inspector.x >= 1408 - 360);
    // The screen view ends at 190 + W - 560 = W - 370, leaving 10 pixels before the inspector at W
    // - 360.
    QVERIFY(layout.ScreenView.right() <= layout.Inspector.x);
}

// Toolbox rows step 28 pixels: band {18, 189 + 28k, 152, 25} with text at {26, 206 + 28k}. One row
// is laid out per element even past the panel's bottom, so a 48-element list runs to row 47 at y
// 1505.
void CanvasLayoutTest::toolboxRows()
{
    const CanvasLayout layout(1500, 940, State(false, 48));
    QCOMPARE(layout.ToolboxRows.size(), size_t(48));
    QCOMPARE(layout.ToolboxRows[0].text, (TextAnchor{26, 206}));
    QCOMPARE(RectText(layout.ToolboxRows[0].band), RectText(CanvasRect{18, 189, 152, 25}));
    // The click range covers the band plus the 3-pixel gap under it (189..216), so consecutive
    // rows tile without holes; its right end 170 is 18 + 152.
    QCOMPARE(layout.ToolboxRows[0].click, (HitRange{18, 189, 170, 216}));
    QCOMPARE(layout.ToolboxRows[24].text, (TextAnchor{26, 878}));
    QCOMPARE(layout.ToolboxRows[25].text, (TextAnchor{26, 906}));
    QCOMPARE(layout.ToolboxRows[26].text, (TextAnchor{26, 934}));
    QCOMPARE(RectText(layout.ToolboxRows[47].band), RectText(CanvasRect{18, 189 + 28 * 47, 152, 25}));
    // The panel ends at y 868; row 24 lies below it.
    QCOMPARE(layout.Toolbox.bottom(), qint64(868));

    // With no elements no rows are laid out.
    QVERIFY(CanvasLayout(1500, 940, State(false, 0, false)).ToolboxRows.empty());
}

void CanvasLayoutTest::toolboxClicks_data()
{
    // expected is the row index ToolboxRowAt returns, or -1 for none.
    QTest::addColumn<qint64>("count");
    QTest::addColumn<qint64>("x");
    QTest::addColumn<qint64>("y");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("first line top-left") << qint64(3) << qint64(18) << qint64(189) << qint64(0);
    QTest::newRow("first line right edge") << qint64(3) << qint64(170) << qint64(216) << qint64(0);
    QTest::newRow("second line") << qint64(3) << qint64(100) << qint64(217) << qint64(1);
    // Three rows answer on y 189 through 189 + 3 * 28 - 1 = 272.
    QTest::newRow("last line bottom") << qint64(3) << qint64(100) << qint64(272) << qint64(2);
    QTest::newRow("below last line") << qint64(3) << qint64(100) << qint64(273) << qint64(-1);
    QTest::newRow("above first line") << qint64(3) << qint64(100) << qint64(188) << qint64(-1);
    QTest::newRow("left of lines") << qint64(3) << qint64(17) << qint64(200) << qint64(-1);
    QTest::newRow("right of lines") << qint64(3) << qint64(171) << qint64(200) << qint64(-1);
    QTest::newRow("empty list") << qint64(0) << qint64(100) << qint64(200) << qint64(-1);
    // The hit test is not clipped to the panel: y 910, on the status line, gives (910 - 189) / 28
    // = 25 with 48 rows.
    QTest::newRow("below the panel, on the status line")
        << qint64(48) << qint64(100) << qint64(910) << qint64(25);
}

void CanvasLayoutTest::toolboxClicks()
{
    QFETCH(qint64, count);
    QFETCH(qint64, x);
    QFETCH(qint64, y);
    QFETCH(qint64, expected);
    // Selection follows the count, so an empty list is never marked selected.
    const CanvasLayout layout(1500, 940, State(false, count, count > 0));
    QCOMPARE(layout.ToolboxRowAt(x, y), expected);
}

// At 1500 x 940 the inspector column starts at x 1152 (W - 348). Screen rows start at y 152, 182
// and 212, element rows at 262 + 30k for k 0..18. Each row's label and value anchors sit 18 below
// its origin; the 24-tall value cell starts 132 to the right and is 180 wide, or 120 on colour
// rows to leave room for the swatch and the pick button.
void CanvasLayoutTest::inspectorRows()
{
    const CanvasLayout layout(1500, 940, State());
    const qint64 px = 1152;
    QCOMPARE(layout.ScreenColorRow.origin, (TextAnchor{px, 152}));
    QVERIFY(layout.ScreenColorRow.colour);
    QCOMPARE(RectText(layout.ScreenColorRow.valueCell), RectText(CanvasRect{px + 132, 152, 120, 24}));
    QCOMPARE(RectText(layout.ScreenColorRow.swatch), RectText(CanvasRect{px + 256, 155, 18, 18}));
    QCOMPARE(RectText(layout.ScreenColorRow.pickButton), RectText(CanvasRect{px + 278, 152, 34, 24}));
    // The pick button is placed by width: px + 278 = 1430 = W - 70, and it ends at W - 36.
    QCOMPARE(layout.ScreenColorRow.pickButton.x, qint64(1500 - 70));
    QCOMPARE(layout.ScreenColorRow.pickCaption, (TextAnchor{px + 282, 170}));
    QCOMPARE(layout.ScreenColorRow.label, (TextAnchor{px, 170}));
    QCOMPARE(layout.ScreenColorRow.value, (TextAnchor{px + 140, 170}));
    QCOMPARE(layout.ScreenNameRow.origin, (TextAnchor{px, 182}));
    QVERIFY(!layout.ScreenNameRow.colour);
    QCOMPARE(RectText(layout.ScreenNameRow.valueCell), RectText(CanvasRect{px + 132, 182, 180, 24}));
    QCOMPARE(layout.StartNumberRow.origin, (TextAnchor{px, 212}));

    for (qint64 k = 0; k < 19; ++k) {
        const InspectorRowLayout &row = layout.ElementRows[size_t(k)];
        QCOMPARE(row.origin, (TextAnchor{px, 262 + 30 * k}));
        // Rows 15 and 16, Text color and Background, are the colour rows.
        const bool colour = k == 15 || k == 16;
        QCOMPARE(row.colour, colour);
        QCOMPARE(RectText(row.valueCell),
                 RectText(CanvasRect{px + 132, 262 + 30 * k, colour ? 120 : 180, 24}));
        QCOMPARE(row.label, (TextAnchor{px, 280 + 30 * k}));
        QCOMPARE(row.value, (TextAnchor{px + 140, 280 + 30 * k}));
    }
    // The corner radius cell spans y 802 to 825; the notes box starts at 824.
    QCOMPARE(layout.ElementRows[18].valueCell.y, qint64(802));
    // bottom() is y + h, so the 24-tall cell's last pixel is bottom() - 1 = 825, overlapping the
    // notes box by two pixels.
    QCOMPARE(layout.ElementRows[18].valueCell.bottom() - 1, qint64(825));
    // Notes lines sit 10 pixels right of the column; the first is 22 below the box top, the others
    // 20 apart.
    const qint64 notesY[] = {846, 868, 888, 908, 928};
    for (size_t i = 0; i < 5; ++i)
        QCOMPARE(layout.NotesLines[i], (TextAnchor{px + 10, notesY[i]}));
}

// Each row gives InspectorAt's region, an element row index or -1, and whether the point is on a
// colour row's pick button. The column answers for x 1152..1464, that is W - 348 to W - 36.
void CanvasLayoutTest::inspectorClicks_data()
{
    QTest::addColumn<qint64>("x");
    QTest::addColumn<qint64>("y");
    QTest::addColumn<int>("region");
    QTest::addColumn<qint64>("row");
    QTest::addColumn<bool>("pick");

    using R = InspectorHit::Region;
    QTest::newRow("left of column") << qint64(1151) << qint64(160) << int(R::None) << qint64(-1) << false;
    QTest::newRow("right of column") << qint64(1465) << qint64(160) << int(R::None) << qint64(-1) << false;
    // The screen colour band answers on y 152..175.
    QTest::newRow("screen colour value")
        << qint64(1152) << qint64(152) << int(R::ScreenColor) << qint64(-1) << false;
    QTest::newRow("screen colour y 175 left of pick")
        << qint64(1429) << qint64(175) << int(R::ScreenColor) << qint64(-1) << false;
    // pick is true from x 1430 (W - 70) to 1464 (W - 36), and only on colour rows.
    QTest::newRow("screen colour pick W-70")
        << qint64(1430) << qint64(160) << int(R::ScreenColor) << qint64(-1) << true;
    QTest::newRow("screen colour pick W-36")
        << qint64(1464) << qint64(175) << int(R::ScreenColor) << qint64(-1) << true;
    // Screen rows answer only on their 24-pixel band, so y 176..181 between them hits nothing.
    QTest::newRow("gap 176") << qint64(1200) << qint64(176) << int(R::None) << qint64(-1) << false;
    QTest::newRow("gap 181") << qint64(1200) << qint64(181) << int(R::None) << qint64(-1) << false;
    QTest::newRow("screen name") << qint64(1200) << qint64(182) << int(R::ScreenName) << qint64(-1) << false;
    QTest::newRow("screen name far right, no pick")
        << qint64(1464) << qint64(205) << int(R::ScreenName) << qint64(-1) << false;
    QTest::newRow("gap 206") << qint64(1200) << qint64(206) << int(R::None) << qint64(-1) << false;
    QTest::newRow("start number") << qint64(1200) << qint64(235) << int(R::StartNumber) << qint64(-1)
                                  << false;
    QTest::newRow("gap 236") << qint64(1200) << qint64(236) << int(R::None) << qint64(-1) << false;
    QTest::newRow("gap 261") << qint64(1200) << qint64(261) << int(R::None) << qint64(-1) << false;
    // Element rows answer on their full 30-pixel step, so the 6-pixel gap under a row still
    // belongs to it; row 0 covers 262..291.
    QTest::newRow("row 0 top") << qint64(1200) << qint64(262) << int(R::ElementRow) << qint64(0) << false;
    QTest::newRow("row 0 gap below") << qint64(1200) << qint64(291) << int(R::ElementRow) << qint64(0)
                                     << false;
    QTest::newRow("row 1") << qint64(1200) << qint64(292) << int(R::ElementRow) << qint64(1) << false;
    QTest::newRow("row 15 W-71") << qint64(1429) << qint64(712) << int(R::ElementRow) << qint64(15) << false;
    QTest::newRow("row 15 W-70") << qint64(1430) << qint64(712) << int(R::ElementRow) << qint64(15) << true;
    // Row 16 starts at 742; y 771 lies in its gap, yet it still picks because it is a colour row.
    QTest::newRow("row 16 W-36 in gap")
        << qint64(1464) << qint64(771) << int(R::ElementRow) << qint64(16) << true;
    QTest::newRow("row 14 far right, no pick")
        << qint64(1464) << qint64(682) << int(R::ElementRow) << qint64(14) << false;
    // Row 18 covers y 802..831, past the notes box top at 824; 832 is the first miss below it.
    QTest::newRow("row 18 notes top")
        << qint64(1200) << qint64(831) << int(R::ElementRow) << qint64(18) << false;
    QTest::newRow("below rows 832") << qint64(1200) << qint64(832) << int(R::None) << qint64(-1) << false;
    QTest::newRow("above rows") << qint64(1200) << qint64(151) << int(R::None) << qint64(-1) << false;
}

void CanvasLayoutTest::inspectorClicks()
{
    QFETCH(qint64, x);
    QFETCH(qint64, y);
    QFETCH(int, region);
    QFETCH(qint64, row);
    QFETCH(bool, pick);
    // The bands answer with and without a selected element.
    for (const bool selected : {true, false}) {
        // An element count of 0 goes with no selection, so the hit test is checked with and
        // without element rows present.
        const CanvasLayout layout(1500, 940, State(false, selected ? 1 : 0, selected));
        const InspectorHit hit = layout.InspectorAt(x, y);
        QCOMPARE(int(hit.region), region);
        QCOMPARE(hit.row, row);
        QCOMPARE(hit.pick, pick);
    }
}

void CanvasLayoutTest::pickerRegions_data()
{
    QTest::addColumn<qint64>("w");
    QTest::addColumn<qint64>("h");
    QTest::newRow("1500x940") << qint64(1500) << qint64(940);
    QTest::newRow("1420x900") << qint64(1420) << qint64(900);
    QTest::newRow("2560x1440") << qint64(2560) << qint64(1440);
    QTest::newRow("1500x941") << qint64(1500) << qint64(941);
}

// At every size the picker is a 380 x 280 panel at L = W - 404 and T = (H - 280) / 2, and each
// part sits at a fixed offset from that corner; at H 941 integer division turns 661 / 2 into 330.
void CanvasLayoutTest::pickerRegions()
{
    QFETCH(qint64, w);
    QFETCH(qint64, h);
    // The picker is open here, while panels checked the same ColorPicker rectangle with it closed.
    const CanvasLayout layout(w, h, State(false, 1, true, true));
    const qint64 L = w - 404;
    const qint64 T = (h - 280) / 2;
    QCOMPARE(RectText(layout.ColorPicker), RectText(CanvasRect{L, T, 380, 280}));
    QCOMPARE(RectText(layout.PickerSpectrum), RectText(CanvasRect{L + 30, T + 62, 320, 180}));
    QCOMPARE(RectText(layout.PickerValueBox), RectText(CanvasRect{L + 140, T + 194, 118, 26}));
    QCOMPARE(RectText(layout.PickerSwatch), RectText(CanvasRect{L + 270, T + 194, 36, 26}));
    QCOMPARE(RectText(layout.PickerOKButton), RectText(CanvasRect{L + 310, T + 194, 40, 26}));
    QCOMPARE(layout.PickerTitle, (TextAnchor{L + 20, T + 27}));
    QCOMPARE(layout.PickerHint, (TextAnchor{L + 20, T + 48}));
    QCOMPARE(layout.PickerValueLabel, (TextAnchor{L + 30, T + 212}));
    QCOMPARE(layout.PickerValueText, (TextAnchor{L + 150, T + 213}));
    QCOMPARE(layout.PickerOKCaption, (TextAnchor{L + 320, T + 213}));
    // The OK button's right edge lies on the field's right edge.
    QCOMPARE(layout.PickerOKButton.right(), layout.PickerSpectrum.right());
}

// Offsets from the picker's corner and the expected PickerHit; sx and sy are dx - 30 and dy - 62
// when the point is on the spectrum and zero otherwise.
void CanvasLayoutTest::pickerClicks_data()
{
    QTest::addColumn<qint64>("dx"); // from L
    QTest::addColumn<qint64>("dy"); // from T
    QTest::addColumn<int>("region");
    QTest::addColumn<qint64>("sx");
    QTest::addColumn<qint64>("sy");

    using R = PickerHit::Region;
    // The value box and OK button lie inside the spectrum's area and win over it; their ranges
    // include the right and bottom edge (140 + 118 = 258, 194 + 26 = 220).
    QTest::newRow("value box top-left")
        << qint64(140) << qint64(194) << int(R::ValueBox) << qint64(0) << qint64(0);
    QTest::newRow("value box bottom-right")
        << qint64(258) << qint64(220) << int(R::ValueBox) << qint64(0) << qint64(0);
    QTest::newRow("ok top-left") << qint64(310) << qint64(194) << int(R::OKButton) << qint64(0) << qint64(0);
    QTest::newRow("ok last column 350")
        << qint64(350) << qint64(220) << int(R::OKButton) << qint64(0) << qint64(0);
    // The swatch has no region of its own, so dx 280, dy 200 falls to the spectrum at 280 - 30 =
    // 250, 200 - 62 = 138.
    QTest::newRow("swatch belongs to spectrum")
        << qint64(280) << qint64(200) << int(R::Spectrum) << qint64(250) << qint64(138);
    QTest::newRow("spectrum top-left")
        << qint64(30) << qint64(62) << int(R::Spectrum) << qint64(0) << qint64(0);
    // The spectrum excludes its right and bottom edge: its last pixel is 30 + 320 - 1 = 349 and 62
    // + 180 - 1 = 241.
    QTest::newRow("spectrum bottom-right")
        << qint64(349) << qint64(241) << int(R::Spectrum) << qint64(319) << qint64(179);
    QTest::newRow("past spectrum right")
        << qint64(350) << qint64(100) << int(R::Panel) << qint64(0) << qint64(0);
    QTest::newRow("past spectrum bottom")
        << qint64(100) << qint64(242) << int(R::Panel) << qint64(0) << qint64(0);
    QTest::newRow("title") << qint64(20) << qint64(20) << int(R::Panel) << qint64(0) << qint64(0);
    // The panel itself includes x 380 and y 280.
    QTest::newRow("panel corner far")
        << qint64(380) << qint64(280) << int(R::Panel) << qint64(0) << qint64(0);
    QTest::newRow("panel corner near") << qint64(0) << qint64(0) << int(R::Panel) << qint64(0) << qint64(0);
    // One pixel past the panel on any side is Outside.
    QTest::newRow("right of panel") << qint64(381) << qint64(100) << int(R::Outside) << qint64(0)
                                    << qint64(0);
    QTest::newRow("below panel") << qint64(100) << qint64(281) << int(R::Outside) << qint64(0) << qint64(0);
    QTest::newRow("left of panel") << qint64(-1) << qint64(100) << int(R::Outside) << qint64(0) << qint64(0);
    QTest::newRow("above panel") << qint64(100) << qint64(-1) << int(R::Outside) << qint64(0) << qint64(0);
}

void CanvasLayoutTest::pickerClicks()
{
    QFETCH(qint64, dx);
    QFETCH(qint64, dy);
    QFETCH(int, region);
    QFETCH(qint64, sx);
    QFETCH(qint64, sy);
    const CanvasLayout layout(1500, 940, State(false, 1, true, true));
    // 1096, 330 is the picker's corner at 1500 x 940.
    const PickerHit hit = layout.PickerAt(1096 + dx, 330 + dy);
    QCOMPARE(int(hit.region), region);
    QCOMPARE(hit.spectrumX, sx);
    QCOMPARE(hit.spectrumY, sy);
}

// LayoutState::FromModel reads orientation, element count, selection and picker state from a
// ScreenModel, and a layout built straight from the model matches: two elements give two toolbox
// rows, and landscape gives the 720 x 480 preview.
void CanvasLayoutTest::fromModel()
{
    ScreenModel model;
    model.Elements.emplace_back(QStringLiteral("Label"), 1, 20, 20, 120, 28);
    model.Elements.emplace_back(QStringLiteral("Button"), 2, 40, 40, 100, 32);
    model.Selected = 1;
    model.LandscapeMode = true;
    model.ColorPickerActive = true;
    const LayoutState state = LayoutState::FromModel(model);
    QVERIFY(state.landscape);
    QCOMPARE(state.elementCount, qint64(2));
    QVERIFY(state.elementSelected);
    QVERIFY(state.pickerOpen);
    const CanvasLayout layout(model, 1500, 940);
    QCOMPARE(layout.ToolboxRows.size(), size_t(2));
    QCOMPARE(RectText(layout.ScreenPreview), RectText(CanvasRect{300, 271, 720, 480}));

    // A selection of -1 reads as no element selected.
    model.Selected = -1;
    QVERIFY(!LayoutState::FromModel(model).elementSelected);
}

// Widths and heights from the qint64 minimum to its maximum, with a maximal element count and the
// picker open, must still give a non-negative canvas size. The hit tests are then called at
// extreme points with their results ignored, so they only need to return.
void CanvasLayoutTest::extremeSizesDoNotOverflow()
{
    const qint64 big = std::numeric_limits<qint64>::max();
    const qint64 small = std::numeric_limits<qint64>::min();
    for (const qint64 w : {small, qint64(-5), qint64(0), qint64(700), big}) {
        for (const qint64 h : {small, qint64(0), qint64(400), big}) {
            const CanvasLayout layout(w, h, State(false, big, true, true));
            QVERIFY(layout.CanvasWidth >= 0);
            QVERIFY(layout.CanvasHeight >= 0);
            layout.ToolbarButtonAt(big, small);
            layout.ToolboxRowAt(100, big);
            layout.InspectorAt(layout.InspectorColumnX, big);
            layout.PickerAt(small, big);
        }
    }
}

// QTEST_MAIN supplies main() for this test; the Q_OBJECT class is declared in this .cpp file, so
// its moc output is included right after.
QTEST_MAIN(CanvasLayoutTest)
#include "CanvasLayoutTest.moc"

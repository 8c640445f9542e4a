/*
 * Computes, once per construction, every rectangle, text anchor, text room and click range of the
 * editor canvas from the clamped canvas size and a LayoutState. The hit-test methods then only
 * read these stored ranges. The toolbar depends on neither size nor state, so it is built once
 * into a static table and copied into each layout. The inspector and the picker hang off the right
 * edge W, and the picker is centred vertically. Clicks on toolbar buttons are found by scanning in
 * table order, while list lines and inspector element rows are found by dividing by their pitch.
 */
#include "render/CanvasLayout.h"

#include "model/ScreenModel.h"
#include "model/SharedRules.h"
#include "render/ChromeContent.h"
#include "render/ChromeText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Row tops are 36 apart and buttons are 30 high, so a 6-pixel gap separates the rows.
constexpr qint64 ToolbarRow1Y = 40;
constexpr qint64 ToolbarRow2Y = 76;
constexpr qint64 ToolbarRow3Y = 112;

constexpr qint64 PanelTop = 154; // the element list and the screen view
constexpr qint64 InspectorTop = 114;
// List line i has its baseline at 206 + 28i; its band and click area start 17 pixels above that,
// at 189 + 28i.
constexpr qint64 ToolboxFirstBaseline = 206;
constexpr qint64 ToolboxPitch = 28;
// List lines and their header end with the selected band, inside the panel.
constexpr qint64 ToolboxBandRight = 18 + 152;

constexpr qint64 InspectorFirstElementRowY = 262;
constexpr qint64 InspectorRowPitch = 30;
constexpr qint64 InspectorCellHeight = 24;
constexpr qint64 InspectorColumnWidth = 312; // the column's right edge is x + 312 = W - 36
constexpr qint64 PickZoneOffset = 278;       // W - 70
// Notes lines get the box width less this on both sides: 312 - 2 * 10 = 292.
constexpr qint64 NotesPadding = 10;

// Canvas sizes come from a widget; anything beyond this is treated as this, so
// that no offset below can overflow.
constexpr qint64 MaxCanvasSide = qint64(1) << 30;

constexpr qint64 PickerWidth = 380;
constexpr qint64 PickerHeight = 280;
// The title and hint room is 380 - 2 * 20 = 340.
constexpr qint64 PickerPadding = 20; // the title and the hint keep it on both sides

// A text ends at least this far before the drawing that follows it.
constexpr qint64 TextMargin = 2;
// The subtitle starts at 210 unless the title reaches within 12 pixels of it; then it starts 12
// pixels past the title's end.
constexpr qint64 HeaderGap = 12; // between the title and the subtitle
constexpr qint64 HeaderSubtitleLeft = 210;
constexpr qint64 HeaderRightMargin = 16;

// The room of a text at x that must end before the drawing at nextLeft.
qint64 RoomBefore(qint64 x, qint64 nextLeft)
{
    // Zero, never negative, when the text already starts past nextLeft. Example: the first add
    // button's caption at x = 25 before its edge at 98 gets 98 - 2 - 25 = 71.
    return std::max<qint64>(0, nextLeft - TextMargin - x);
}

// The click area runs to x + w and y + 30, one pixel past the drawn rectangle on each of those
// sides. Example: the first add button draws (16, 40, 82, 30) and clicks on [16, 98] x [40, 70].
ToolbarButton MakeButton(ToolbarCommand command, int row, int index, qint64 x, qint64 y, qint64 w,
                         const QString &caption, const QString &kind = QString())
{
    ToolbarButton button;
    button.command = command;
    button.row = row;
    button.index = index;
    button.rect = {x, y, w, CanvasLayout::ButtonHeight};
    button.caption = caption;
    button.kind = kind;
    button.click = {x, y, x + w, y + CanvasLayout::ButtonHeight};
    button.captionAnchor = {x + 9, y + 20};
    button.captionWidth = RoomBefore(button.captionAnchor.x, x + w);
    return button;
}

// The label is the shown caption after "+ "; kind is the element kind stored in the button.
struct AddButtonLabel
{
    const char *label;
    const char *kind;
};

// Eight buttons, 82 wide on an 86 pitch from x = 16, so the run ends at 16 + 8 * 86 = 704.
constexpr AddButtonLabel Row1AddButtons[] = {
    {"Button", "Button"}, {"TextBox", "TextBox"}, {"Label", "Label"},  {"CheckBox", "CheckBox"},
    {"Slider", "Slider"}, {"Icon", "Icon"},       {"SD BMP", "SDBmp"}, {"Keyboard", "Keyboard"},
};

// Eight buttons, 96 wide on a 100 pitch from x = 16, ending at 812.
constexpr AddButtonLabel Row2AddButtons[] = {
    {"List Box", "ListBox"},
    {"Analog Meter", "AnalogMeter"},
    {"V Bar", "VerticalBarMeter"},
    {"Lamp", "Lamp"},
    {"Switch", "Switch"},
    {"Toggle", "ToggleSwitch"},
    {"Rounded Btn", "RoundedButton"},
    {"Password", "PasswordTextBox"},
};

// Example: Duplicate sits at 704 + 8 = 712 and ends at 788. Orientation sits at 1304 and ends at
// 1408, and ToolbarCaption gives it its text at draw time.
struct CommandButton
{
    ToolbarCommand command;
    qint64 offset; // from the end of the row-1 add buttons
    qint64 width;
    const char *caption;
};

// The row-1 commands, in the order in which they are drawn and tested.
constexpr CommandButton Row1Commands[] = {
    {ToolbarCommand::Duplicate, 8, 76, "Duplicate"},
    {ToolbarCommand::Delete, 88, 64, "Delete"},
    {ToolbarCommand::CopyBasic, 156, 100, "Copy Z4R BASIC"},
    {ToolbarCommand::Load, 260, 72, "Load"},
    {ToolbarCommand::Save, 336, 72, "Save"},
    {ToolbarCommand::ScreenColor, 412, 108, "Screen color"},
    {ToolbarCommand::About, 524, 72, "About"},
    {ToolbarCommand::Orientation, 600, 104, ""},
};

// The index restarts at 0 on each row, so row 1 holds indices 0 to 15, row 2 holds 0 to 7 and row
// 3 holds 0 and 1.
std::vector<ToolbarButton> BuildToolbar()
{
    std::vector<ToolbarButton> buttons;
    qint64 x = 16;
    int index = 0;
    for (const AddButtonLabel &add : Row1AddButtons) {
        buttons.push_back(MakeButton(ToolbarCommand::AddElement, 1, index++, x, ToolbarRow1Y, 82,
                                     QStringLiteral("+ ") + QString::fromUtf8(add.label),
                                     QString::fromUtf8(add.kind)));
        x += 86;
    }
    const qint64 addRunEnd = x; // 704
    for (const CommandButton &command : Row1Commands) {
        buttons.push_back(MakeButton(command.command, 1, index++, addRunEnd + command.offset, ToolbarRow1Y,
                                     command.width, QString::fromUtf8(command.caption)));
    }

    x = 16;
    index = 0;
    for (const AddButtonLabel &add : Row2AddButtons) {
        buttons.push_back(MakeButton(ToolbarCommand::AddElement, 2, index++, x, ToolbarRow2Y, 96,
                                     QStringLiteral("+ ") + QString::fromUtf8(add.label),
                                     QString::fromUtf8(add.kind)));
        x += 100;
    }

    buttons.push_back(MakeButton(ToolbarCommand::BackgroundBmp, 3, 0, 16, ToolbarRow3Y, 146,
                                 QStringLiteral("Background BMP")));
    buttons.push_back(MakeButton(ToolbarCommand::SampleColor, 3, 1, 174, ToolbarRow3Y, 110,
                                 QStringLiteral("Sample Color")));
    return buttons;
}

// A function-local static is built on the first call only; C++ makes that first initialisation
// thread-safe.
const std::vector<ToolbarButton> &ToolbarTable()
{
    static const std::vector<ToolbarButton> table = BuildToolbar();
    return table;
}

// A row of the inspector at origin (x, y) whose click band is bandHeight high.
InspectorRowLayout MakeInspectorRow(qint64 x, qint64 y, bool colour, qint64 bandHeight)
{
    InspectorRowLayout row;
    row.origin = {x, y};
    row.colour = colour;
    row.label = {x, y + 18};
    row.valueCell = {x + 132, y, colour ? 120 : 180, InspectorCellHeight};
    row.labelWidth = RoomBefore(row.label.x, row.valueCell.x);
    row.value = {x + 140, y + 18};
    row.valueWidth = RoomBefore(row.value.x, row.valueCell.right());
    row.click = {x, y, x + InspectorColumnWidth, y + bandHeight - 1};
    if (colour) {
        row.swatch = {x + 256, y + 3, 18, 18};
        row.pickButton = {x + 278, y, 34, InspectorCellHeight};
        row.pickCaption = {x + 282, y + 18};
        row.pickCaptionWidth = RoomBefore(row.pickCaption.x, row.pickButton.right());
        row.pickZone = {x + PickZoneOffset, y, x + InspectorColumnWidth, y + bandHeight - 1};
    }
    return row;
}

// These are the model's two colour rows; ElementRowTexts must put its two Colour entries at the
// same indices.
bool IsColourElementRow(qint64 k)
{
    return k == ScreenModel::RowTextColor || k == ScreenModel::RowBackgroundColor;
}

} // namespace

LayoutState LayoutState::FromModel(const ScreenModel &model)
{
    LayoutState state;
    state.landscape = model.LandscapeMode;
    state.elementCount = model.Count();
    state.elementSelected = model.HasValidSelection();
    state.pickerOpen = model.ColorPickerActive;
    return state;
}

CanvasLayout::CanvasLayout(const ScreenModel &model, qint64 canvasWidth, qint64 canvasHeight)
    : CanvasLayout(canvasWidth, canvasHeight, LayoutState::FromModel(model))
{
}

// A negative side becomes 0 and a huge one becomes 2^30. Geometry is built from the clamped
// members, which works only because CanvasWidth and CanvasHeight are declared before it.
CanvasLayout::CanvasLayout(qint64 canvasWidth, qint64 canvasHeight, const LayoutState &state)
    : CanvasWidth(Clamp<qint64>(canvasWidth, 0, MaxCanvasSide))
    , CanvasHeight(Clamp<qint64>(canvasHeight, 0, MaxCanvasSide))
    , State(state)
    , Geometry(CanvasWidth, CanvasHeight, state.landscape)
{
    const qint64 W = CanvasWidth;
    const qint64 H = CanvasHeight;
    const qint64 viewHeight = Geometry.ViewHeight();

    Canvas = {0, 0, W, H};
    Header = {0, 0, W, ToolbarRow1Y};
    // The title is never made smaller; the subtitle makes way for it instead.
    const qint64 titleEnd =
        HeaderTitle.x + qint64(std::ceil(ChromeTextWidth(HeaderTitleText, HeaderTitleSettings)));
    HeaderSubtitle.x = std::max(HeaderSubtitleLeft, titleEnd + HeaderGap);
    HeaderTitleWidth = HeaderSubtitle.x - HeaderGap - HeaderTitle.x;
    // This is zero when the canvas is too narrow to show any of the subtitle.
    HeaderSubtitleWidth = std::max<qint64>(0, W - HeaderRightMargin - HeaderSubtitle.x);
    Toolbar = ToolbarTable();

    Toolbox = {12, PanelTop, 164, viewHeight};
    // 170 - 24 = 146.
    ToolboxHeaderWidth = ToolboxBandRight - ToolboxHeader.x;
    // One line per element; the bound only keeps a nonsense count from exhausting memory.
    const qint64 rows = Clamp<qint64>(state.elementCount, 0, 1 << 16);
    ToolboxRows.reserve(size_t(rows));
    for (qint64 i = 0; i < rows; ++i) {
        const qint64 baseline = ToolboxFirstBaseline + ToolboxPitch * i;
        ToolboxRow row;
        row.text = {26, baseline};
        row.textWidth = ToolboxBandRight - row.text.x;
        row.band = {18, baseline - 17, 152, 25};
        row.click = {18, baseline - 17, 170, baseline - 17 + ToolboxPitch - 1};
        ToolboxRows.push_back(row);
    }

    ScreenView = Geometry.ScreenView();
    ScreenPreview = Geometry.ScreenPreview();

    // Example: W = 1600 gives a column at 1252, a panel at 1240 and a column right edge at 1564,
    // which is W - 36.
    const qint64 px = W - 348;
    InspectorColumnX = px;
    Inspector = {px - 12, InspectorTop, 340, viewHeight};
    InspectorHeader = {px, 140};
    InspectorHeaderWidth = InspectorColumnWidth;
    // With the y bounds at the qint64 extremes, contains tests only x.
    InspectorColumn = {px, std::numeric_limits<qint64>::min(), px + InspectorColumnWidth,
                       std::numeric_limits<qint64>::max()};
    // The screen rows use 24-pixel bands at 152, 182 and 212, so clicks at y 176 to 181 and 206 to
    // 211 fall on none of them.
    ScreenColorRow = MakeInspectorRow(px, 152, true, InspectorCellHeight);
    ScreenNameRow = MakeInspectorRow(px, 182, false, InspectorCellHeight);
    StartNumberRow = MakeInspectorRow(px, 212, false, InspectorCellHeight);
    // Element row k starts at 262 + 30k; with 30-pixel bands, rows 0 to 18 cover y 262 to 831
    // without gaps.
    for (qint64 k = 0; k < InspectorElementRows; ++k) {
        ElementRows[size_t(k)] = MakeInspectorRow(px, InspectorFirstElementRowY + InspectorRowPitch * k,
                                                  IsColourElementRow(k), InspectorRowPitch);
    }
    NotesBox = {px, 824, 312, 128};
    // There are five anchors: four fixed notes lines and an optional background path line.
    NotesLines = {TextAnchor{px + 10, 846}, TextAnchor{px + 10, 868}, TextAnchor{px + 10, 888},
                  TextAnchor{px + 10, 908}, TextAnchor{px + 10, 928}};
    NotesLineWidth = NotesBox.w - 2 * NotesPadding;

    // The picker's right edge is L + 380 = W - 24. Truncation toward zero, unlike floor, gives T =
    // 0 for H = 279 (-0.5), and H = 901 gives T = 310.
    const qint64 L = W - 404;
    const qint64 T = qint64(std::trunc(double(H - PickerHeight) / 2.0));
    ColorPicker = {L, T, PickerWidth, PickerHeight};
    PickerSpectrum = {L + 30, T + 62, 320, 180};
    PickerValueBox = {L + 140, T + 194, 118, 26};
    PickerSwatch = {L + 270, T + 194, 36, 26};
    PickerOKButton = {L + 310, T + 194, 40, 26};
    PickerTitle = {L + 20, T + 27};
    PickerHint = {L + 20, T + 48};
    PickerValueLabel = {L + 30, T + 212};
    PickerValueText = {L + 150, T + 213};
    PickerOKCaption = {L + 320, T + 213};
    PickerTitleWidth = PickerWidth - 2 * PickerPadding;
    PickerHintWidth = PickerWidth - 2 * PickerPadding;
    PickerValueLabelWidth = RoomBefore(PickerValueLabel.x, PickerValueBox.x);
    PickerValueTextWidth = RoomBefore(PickerValueText.x, PickerValueBox.right());
    PickerOKCaptionWidth = RoomBefore(PickerOKCaption.x, PickerOKButton.right());
    PickerPanelClick = {L, T, L + PickerWidth, T + PickerHeight};
    // 320 x 180 inclusive pixels, matching the spectrum field, so PickerAt's offsets run 0..319
    // and 0..179.
    PickerSpectrumClick = {L + 30, T + 62, L + 349, T + 241};
    // As with the toolbar, these areas and the panel's run one pixel past the drawn box on the
    // right and at the bottom, for example x 140 to 258 for a box 118 wide.
    PickerValueBoxClick = {L + 140, T + 194, L + 258, T + 220};
    PickerOKButtonClick = {L + 310, T + 194, L + 350, T + 220};

    StatusLine = {0, H - 42, W, 42};
    StatusText = {16, H - 16};
}

// The first match in drawing order wins. Click areas run only one pixel past their 4-pixel gaps,
// so neighbours never overlap. The pointer points into Toolbar and lives as long as this layout.
const ToolbarButton *CanvasLayout::ToolbarButtonAt(qint64 x, qint64 y) const
{
    for (const ToolbarButton &button : Toolbar) {
        if (button.click.contains(x, y))
            return &button;
    }
    return nullptr;
}

qint64 CanvasLayout::ToolboxRowAt(qint64 x, qint64 y) const
{
    if (ToolboxRows.empty())
        return -1;
    const HitRange &first = ToolboxRows.front().click;
    if (x < first.left || x > first.right || y < first.top)
        return -1;
    // Lines are contiguous bands of one pitch, so the line follows from y alone.
    const qint64 line = (y - first.top) / ToolboxPitch;
    return line < qint64(ToolboxRows.size()) ? line : -1;
}

// The column is tested first, then the three screen rows in order. The element rows are tested
// last by arithmetic, whether or not an element is selected.
InspectorHit CanvasLayout::InspectorAt(qint64 x, qint64 y) const
{
    if (!InspectorColumn.contains(x, y))
        return {};
    const auto rowHit = [x, y](const InspectorRowLayout &row, InspectorHit::Region region,
                               qint64 k) -> InspectorHit {
        if (!row.click.contains(x, y))
            return {};
        return {region, k, row.colour && row.pickZone.contains(x, y)};
    };
    for (const InspectorHit hit : {rowHit(ScreenColorRow, InspectorHit::Region::ScreenColor, -1),
                                   rowHit(ScreenNameRow, InspectorHit::Region::ScreenName, -1),
                                   rowHit(StartNumberRow, InspectorHit::Region::StartNumber, -1)}) {
        if (hit.region != InspectorHit::Region::None)
            return hit;
    }
    // top is 262 and bottom is 262 + 18 * 30 + 29 = 831, so k is at most (831 - 262) / 30 = 18 and
    // stays inside ElementRows. Example: y = 300 gives row 1.
    const qint64 top = ElementRows.front().click.top;
    const qint64 bottom = ElementRows.back().click.bottom;
    if (y < top || y > bottom)
        return {};
    const qint64 k = (y - top) / InspectorRowPitch;
    return rowHit(ElementRows[size_t(k)], InspectorHit::Region::ElementRow, k);
}

// The order matters: the value box and most of the OK button lie inside the spectrum's area, so
// testing the spectrum first would read clicks on them as colour picks. Nothing here checks
// whether the picker is open.
PickerHit CanvasLayout::PickerAt(qint64 x, qint64 y) const
{
    if (PickerValueBoxClick.contains(x, y))
        return {PickerHit::Region::ValueBox};
    if (PickerOKButtonClick.contains(x, y))
        return {PickerHit::Region::OKButton};
    if (PickerSpectrumClick.contains(x, y))
        return {PickerHit::Region::Spectrum, x - PickerSpectrum.x, y - PickerSpectrum.y};
    if (PickerPanelClick.contains(x, y))
        return {PickerHit::Region::Panel};
    return {};
}

#pragma once

#include "model/PreviewGeometry.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

class ScreenModel;

// Every region of the editor canvas, computed from the canvas size and the few
// model facts that decide a rectangle. The painter draws exactly these
// rectangles and the click handling tests exactly these click areas: no
// coordinate of the chrome is written anywhere else.
//
// Two kinds of rectangle appear below:
// - a drawn rectangle is a CanvasRect (x, y, w, h); a fill covers the pixels
//   x .. x + w - 1 and y .. y + h - 1;
// - a click area is a HitRange whose four edges are all inclusive. Half-open
//   click rules ([a, b)) are stored as [a, b - 1], so every area is read alike.
// Text anchors are the left end of the text's baseline. Beside each anchor the
// table keeps the text's room: how many pixels it may run to the right before
// it meets the next drawing (its button's edge, a value cell, a panel edge).
// A fixed text wider than its room is drawn smaller, a value is elided.

// An integer area with all four edges included.
struct HitRange
{
    qint64 left = 0;
    qint64 top = 0;
    qint64 right = -1;
    qint64 bottom = -1;

    bool contains(qint64 x, qint64 y) const { return left <= x && x <= right && top <= y && y <= bottom; }
    friend bool operator==(const HitRange &, const HitRange &) = default;
};

// The left end of a text's baseline.
struct TextAnchor
{
    qint64 x = 0;
    qint64 y = 0;
    friend bool operator==(const TextAnchor &, const TextAnchor &) = default;
};

// What a toolbar button does when clicked.
enum class ToolbarCommand {
    AddElement,
    Duplicate,
    Delete,
    CopyBasic,
    Load,
    Save,
    ScreenColor,
    About,
    Orientation,
    BackgroundBmp,
    SampleColor,
};

struct ToolbarButton
{
    ToolbarCommand command = ToolbarCommand::AddElement;
    int row = 1;   // 1, 2 or 3
    int index = 0; // position within its row from the left, from 0 (j of an add button)
    CanvasRect rect;
    // The drawn caption ("+ " and the label for an add button). The orientation
    // button's caption is the current orientation name, so it is left empty here.
    QString caption;
    QString kind; // the element kind an add button adds; empty for commands
    // One pixel past the drawn button on the right and at the bottom.
    HitRange click;
    TextAnchor captionAnchor; // (x + 9, y + 20)
    qint64 captionWidth = 0;  // to a few pixels inside the button's right edge
};

// The model facts that decide a rectangle of the canvas.
struct LayoutState
{
    bool landscape = false;
    qint64 elementCount = 0;
    bool elementSelected = false; // the inspector shows the element rows and notes
    bool pickerOpen = false;

    // Reads the model as it stands; call EnsureModel first when the selection may be out of range.
    static LayoutState FromModel(const ScreenModel &model);
};

// One line of the element list.
struct ToolboxRow
{
    TextAnchor text;      // (26, 206 + 28i)
    qint64 textWidth = 0; // to the band's right edge, inside the panel
    CanvasRect band;      // the selected band (18, 189 + 28i, 152, 25)
    HitRange click;       // x [18, 170], y [189 + 28i, 217 + 28i)
};

// One row of the inspector, plain or colour.
struct InspectorRowLayout
{
    TextAnchor origin; // left edge of the label, top of the value cell
    bool colour = false;
    TextAnchor label;       // (x, y + 18)
    qint64 labelWidth = 0;  // to a few pixels before the value cell
    CanvasRect valueCell;   // (x + 132, y, 180 or 120, 24)
    TextAnchor value;       // (x + 140, y + 18)
    qint64 valueWidth = 0;  // to a few pixels inside the cell's right edge
    CanvasRect swatch;      // colour rows: (x + 256, y + 3, 18, 18)
    CanvasRect pickButton;  // colour rows: (x + 278, y, 34, 24), corner arcs 4 x 4
    TextAnchor pickCaption; // colour rows: (x + 282, y + 18)
    qint64 pickCaptionWidth = 0; // colour rows: to a few pixels inside the button
    HitRange click;              // the whole column over the row's band
    HitRange pickZone;           // colour rows: x [W - 70, W - 36] over the band; empty otherwise
};

// Which inspector region a click falls on.
struct InspectorHit
{
    enum class Region {
        None,
        ScreenColor,
        ScreenName,
        StartNumber,
        ElementRow,
    };
    Region region = Region::None;
    qint64 row = -1;   // the InspectorRow k for ElementRow
    bool pick = false; // inside the row's Pick zone (colour rows only)
    friend bool operator==(const InspectorHit &, const InspectorHit &) = default;
};

// Which part of the colour picker panel a click falls on, in the order of the click rules.
struct PickerHit
{
    enum class Region {
        ValueBox,
        OKButton,
        Spectrum,
        Panel, // inside the panel, on none of the above
        Outside,
    };
    Region region = Region::Outside;
    qint64 spectrumX = 0; // for Spectrum: the offset from the field's top-left corner, 0..319
    qint64 spectrumY = 0; // 0..179
    friend bool operator==(const PickerHit &, const PickerHit &) = default;
};

class CanvasLayout
{
  public:
    static constexpr qint64 ButtonHeight = 30;
    static constexpr qint64 InspectorElementRows = 19;

    CanvasLayout(qint64 canvasWidth, qint64 canvasHeight, const LayoutState &state);
    CanvasLayout(const ScreenModel &model, qint64 canvasWidth, qint64 canvasHeight);

    qint64 CanvasWidth;
    qint64 CanvasHeight;
    LayoutState State;
    PreviewGeometry Geometry;

    CanvasRect Canvas; // (0, 0, W, H), the background

    CanvasRect Header; // (0, 0, W, 40); no fill of its own
    TextAnchor HeaderTitle{16, 27};
    // The title keeps its size; the subtitle starts at 210, or further right
    // where the title would reach it, so that a gap stays between them.
    TextAnchor HeaderSubtitle{210, 26};
    qint64 HeaderTitleWidth = 0;
    qint64 HeaderSubtitleWidth = 0; // to the canvas's right margin

    // Row 1: the eight add buttons, then the eight commands; row 2: eight add
    // buttons; row 3: Background BMP and Sample Color. Drawing order, which is
    // also the order in which clicks are tested.
    std::vector<ToolbarButton> Toolbar;

    CanvasRect Toolbox; // (12, 154, 164, ViewHeight)
    TextAnchor ToolboxHeader{24, 180};
    qint64 ToolboxHeaderWidth = 0;
    std::vector<ToolboxRow> ToolboxRows; // one per element, past the panel's lower edge too

    CanvasRect ScreenView;
    CanvasRect ScreenPreview;

    // The inspector: panel (W - 360, 114, 340, ViewHeight), column x = W - 348.
    CanvasRect Inspector;
    qint64 InspectorColumnX;
    TextAnchor InspectorHeader;
    qint64 InspectorHeaderWidth = 0; // to the column's right edge
    HitRange InspectorColumn;        // x [W - 348, W - 36], any y
    InspectorRowLayout ScreenColorRow;
    InspectorRowLayout ScreenNameRow;
    InspectorRowLayout StartNumberRow;
    // Always computed: the rows are drawn only while an element is selected,
    // but their bands answer clicks either way.
    std::array<InspectorRowLayout, InspectorElementRows> ElementRows;
    CanvasRect NotesBox;                  // (px, 824, 312, 128)
    std::array<TextAnchor, 5> NotesLines; // x = px + 10; baselines 846, 868, 888, 908, 928
    qint64 NotesLineWidth = 0;            // to 10 pixels inside the box's right edge

    // The colour picker: L = W - 404, T = (H - 280) / 2 truncated toward zero.
    CanvasRect ColorPicker; // (L, T, 380, 280)
    CanvasRect PickerSpectrum;
    CanvasRect PickerValueBox;
    CanvasRect PickerSwatch;
    CanvasRect PickerOKButton;
    TextAnchor PickerTitle;
    TextAnchor PickerHint;
    TextAnchor PickerValueLabel;
    TextAnchor PickerValueText;
    TextAnchor PickerOKCaption;
    qint64 PickerTitleWidth = 0; // title and hint: to 20 pixels inside the panel's right edge
    qint64 PickerHintWidth = 0;
    qint64 PickerValueLabelWidth = 0; // to a few pixels before the value box
    qint64 PickerValueTextWidth = 0;  // to a few pixels inside the value box
    qint64 PickerOKCaptionWidth = 0;  // to a few pixels inside the button
    HitRange PickerPanelClick;        // [L, L + 380] x [T, T + 280]
    HitRange PickerSpectrumClick;     // [L + 30, L + 349] x [T + 62, T + 241]
    HitRange PickerValueBoxClick;     // [L + 140, L + 258] x [T + 194, T + 220]
    HitRange PickerOKButtonClick;     // [L + 310, L + 350] x [T + 194, T + 220]

    CanvasRect StatusLine; // (0, H - 42, W, 42)
    TextAnchor StatusText; // (16, H - 16)

    // The toolbar button under a click, or nullptr (gaps between buttons belong to none).
    const ToolbarButton *ToolbarButtonAt(qint64 x, qint64 y) const;
    // The element list line under a click, or -1; only while the list holds elements.
    qint64 ToolboxRowAt(qint64 x, qint64 y) const;
    // The inspector region under a click, whether or not an element is selected.
    InspectorHit InspectorAt(qint64 x, qint64 y) const;
    // The picker region under a click (meaningful while the picker is open).
    PickerHit PickerAt(qint64 x, qint64 y) const;
};

#include "render/DrawUI.h"

#include "model/ScreenModel.h"
#include "model/SharedRules.h"
#include "render/CanvasLayout.h"
#include "render/ChromeContent.h"
#include "render/Painting.h"
#include "render/Rgb565.h"
#include "render/ScreenView.h"

#include <QImage>
#include <QPainter>


// Rectangles are filled and outlined by the shared coverage rule of
// render/Painting.h; antialiasing stays off, so every edge falls on whole pixels.

namespace {

constexpr QRgb CanvasBackground = 0x20242B;
constexpr QRgb White = 0xFFFFFF;
constexpr QRgb SubtitleGrey = 0xAAB2BF;
constexpr QRgb ButtonFill = 0x343A44;
constexpr QRgb ButtonHighlight = 0x1677FF;
constexpr QRgb PanelFill = 0x292E36;
constexpr QRgb SelectedBand = 0x164F8F;
constexpr QRgb StatusBand = 0x15181D;
constexpr QRgb StatusTextGrey = 0xB9C2CF;
constexpr QRgb LabelGrey = 0xAAB2BF;
constexpr QRgb ValueCellFill = 0x171B21;
constexpr QRgb SwatchOutline = 0x68717E;
constexpr QRgb NotesFill = 0x111419;
constexpr QRgb NotesText = 0x9FB0C3;
constexpr QRgb PickerFill = 0x101216;
constexpr QRgb PickerOutline = 0x68717E;
constexpr QRgb PickerSwatchOutline = 0xB7C0CA;

constexpr int PickerCellWidth = 4;
constexpr int PickerCellHeight = 3;
constexpr int PickerCellColumns = 80; // 320 / 4
constexpr int PickerCellRows = 60;    // 180 / 3

// The text settings that one step of the paint leaves in force for the next.
// The chrome never sets a face: the painter's own face, the platform's
// interface font, is used throughout.
struct TextSettings
{
    float points;
    bool bold;
    friend bool operator==(const TextSettings &, const TextSettings &) = default;
};

void SetColor(QPainter &g, QRgb rgb)
{
    SetDrawingColor(g, QColor::fromRgb(rgb));
}

void Apply(QPainter &g, const TextSettings &text)
{
    SetFontPoints(g, text.points);
    SetFontBold(g, text.bold);
}

// A rounded fill whose corner arcs are `arc` wide and high, covering the same
// pixels as FillRect apart from the corners.
void FillRoundRect(QPainter &g, const CanvasRect &r, qreal arc)
{
    if (r.w <= 0 || r.h <= 0)
        return;
    const QPen pen = g.pen();
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(QRectF(ToQRect(r)), arc / 2, arc / 2);
    g.setPen(pen);
}

void DrawText(QPainter &g, const TextAnchor &at, const QString &text)
{
    g.drawText(QPoint(ToPainterCoordinate(at.x), ToPainterCoordinate(at.y)), text);
}

// Leaves 12 pt, not bold, for the toolbar, the list and the inspector.
TextSettings DrawHeader(QPainter &g, const CanvasLayout &layout, const ScreenModel &model)
{
    const TextSettings title{18, true};
    SetColor(g, White);
    Apply(g, title);
    DrawText(g, layout.HeaderTitle, QStringLiteral("Z4R Screen Designer"));

    const TextSettings body{12, false};
    Apply(g, body);
    SetColor(g, SubtitleGrey);
    DrawText(g, layout.HeaderSubtitle, HeaderSubtitleText(model));
    return body;
}

// The caption is drawn in the text settings in force; DrawButton sets none.
void DrawButton(QPainter &g, const ToolbarButton &button, const QString &caption, bool highlight)
{
    SetColor(g, highlight ? ButtonHighlight : ButtonFill);
    FillRoundRect(g, button.rect, 6);
    SetColor(g, White);
    DrawText(g, button.captionAnchor, caption);
}

TextSettings DrawToolbarRows(QPainter &g, const CanvasLayout &layout, const ScreenModel &model,
                             TextSettings text)
{
    Apply(g, text);
    for (const ToolbarButton &button : layout.Toolbar)
        DrawButton(g, button, ToolbarCaption(button, model), ToolbarHighlighted(button, model));
    return text;
}

// The list keeps the size it is given; only its header is bold.
TextSettings DrawToolbox(QPainter &g, const CanvasLayout &layout, const ScreenModel &model, TextSettings text)
{
    Apply(g, text);
    SetColor(g, PanelFill);
    FillCanvasRect(g, layout.Toolbox);

    SetColor(g, White);
    SetFontBold(g, true);
    DrawText(g, layout.ToolboxHeader, QStringLiteral("ELEMENTS"));
    SetFontBold(g, false);
    text.bold = false;

    // No scrolling and no clipping: lines past the panel run on down the canvas.
    for (size_t i = 0; i < layout.ToolboxRows.size(); ++i) {
        const ToolboxRow &row = layout.ToolboxRows[i];
        if (qint64(i) == model.Selected) {
            SetColor(g, SelectedBand);
            FillCanvasRect(g, row.band);
        }
        SetColor(g, White);
        DrawText(g, row.text, ToolboxRowText(model.Elements[i]));
    }
    return text;
}

// The screen view's preview faces and sizes must not reach the inspector: the
// drawing state is put back as it was before the view, text settings included.
TextSettings DrawScreen(QPainter &g, const CanvasLayout &layout, const ScreenModel &model, TextSettings text)
{
    g.save();
    DrawScreenView(g, model, layout.Geometry);
    g.restore();
    return text;
}

void DrawProperty(QPainter &g, const InspectorRowLayout &row, const InspectorRowText &content)
{
    SetColor(g, LabelGrey);
    DrawText(g, row.label, content.label);
    SetColor(g, ValueCellFill);
    FillCanvasRect(g, row.valueCell);
    SetColor(g, White);
    DrawText(g, row.value, content.value);
}

// The swatch and the Pick button come after the value text and cover any of it
// that runs into them.
void DrawColorProperty(QPainter &g, const InspectorRowLayout &row, const InspectorRowText &content)
{
    DrawProperty(g, row, content);
    SetDrawingColor(g, ColorFromRGB565(Clamp<qint64>(ParseInteger(content.value), 0, 65535)));
    FillCanvasRect(g, row.swatch);
    SetColor(g, SwatchOutline);
    StrokeCanvasRect(g, row.swatch);
    SetColor(g, ButtonFill);
    FillRoundRect(g, row.pickButton, 4);
    SetColor(g, White);
    DrawText(g, row.pickCaption, QStringLiteral("Pick"));
}

void DrawInspectorRow(QPainter &g, const InspectorRowLayout &row, const InspectorRowText &content)
{
    if (content.colour)
        DrawColorProperty(g, row, content);
    else
        DrawProperty(g, row, content);
}

// Draws every text in the size it is given; only the header is bold.
TextSettings DrawInspector(QPainter &g, const CanvasLayout &layout, const ScreenModel &model,
                           TextSettings text)
{
    const InspectorContent content = InspectorContentFor(model);
    Apply(g, text);

    SetColor(g, PanelFill);
    FillCanvasRect(g, layout.Inspector);
    SetColor(g, White);
    SetFontBold(g, true);
    DrawText(g, layout.InspectorHeader, QStringLiteral("PROPERTIES (click a row to edit)"));
    SetFontBold(g, false);
    text.bold = false;

    DrawInspectorRow(g, layout.ScreenColorRow, content.screenRows[0]);
    DrawInspectorRow(g, layout.ScreenNameRow, content.screenRows[1]);
    DrawInspectorRow(g, layout.StartNumberRow, content.screenRows[2]);
    if (content.elementRows.empty())
        return text;

    for (size_t k = 0; k < content.elementRows.size() && k < layout.ElementRows.size(); ++k)
        DrawInspectorRow(g, layout.ElementRows[k], content.elementRows[k]);

    SetColor(g, NotesFill);
    FillCanvasRect(g, layout.NotesBox);
    SetColor(g, NotesText);
    for (qsizetype i = 0; i < content.notesLines.size() && size_t(i) < layout.NotesLines.size(); ++i)
        DrawText(g, layout.NotesLines[size_t(i)], content.notesLines[i]);
    return text;
}

// While open, the panel leaves 11 pt, not bold, for the status line; closed,
// it leaves the settings as it found them.
TextSettings DrawColorPicker(QPainter &g, const CanvasLayout &layout, const ScreenModel &model,
                             TextSettings text)
{
    if (!model.ColorPickerActive)
        return text;

    SetColor(g, PickerFill);
    FillRoundRect(g, layout.ColorPicker, 12);
    SetColor(g, PickerOutline);
    StrokeCanvasRect(g, layout.ColorPicker);

    SetColor(g, White);
    Apply(g, TextSettings{14, true});
    DrawText(g, layout.PickerTitle, PickerTitleText);
    const TextSettings hint{11, false};
    Apply(g, hint);
    SetColor(g, SubtitleGrey);
    DrawText(g, layout.PickerHint, PickerHintText);

    // 80 x 60 cells of 4 x 3 pixels, each in the full-depth colour of its
    // top-left point. The cells go into one small picture that is drawn
    // enlarged without smoothing: the same pixels as 4,800 separate fills, at a
    // fraction of the cost.
    const CanvasRect &field = layout.PickerSpectrum;
    QImage cells(PickerCellColumns, PickerCellRows, QImage::Format_RGB32);
    for (int row = 0; row < PickerCellRows; ++row) {
        auto *line = reinterpret_cast<QRgb *>(cells.scanLine(row));
        for (int column = 0; column < PickerCellColumns; ++column)
            line[column] = PickerColorAt(column * PickerCellWidth, row * PickerCellHeight).rgb();
    }
    g.setRenderHint(QPainter::SmoothPixmapTransform, false);
    g.drawImage(ToQRect(field), cells);
    SetColor(g, White);
    StrokeCanvasRect(g, field);

    SetColor(g, LabelGrey);
    DrawText(g, layout.PickerValueLabel, PickerValueLabelText);
    SetColor(g, ValueCellFill);
    FillCanvasRect(g, layout.PickerValueBox);
    SetColor(g, White);
    DrawText(g, layout.PickerValueText, model.ColorPickerValue);
    SetDrawingColor(g, ColorFromRGB565Text(model.ColorPickerValue));
    FillCanvasRect(g, layout.PickerSwatch);
    SetColor(g, PickerSwatchOutline);
    StrokeCanvasRect(g, layout.PickerSwatch);
    SetColor(g, ButtonFill);
    FillRoundRect(g, layout.PickerOKButton, 5);
    SetColor(g, White);
    DrawText(g, layout.PickerOKCaption, PickerOKText);
    return hint;
}

// Has no size of its own: the status text is drawn in the settings the steps
// before left, 11 pt after an open colour picker and 12 pt otherwise.
void DrawStatusLine(QPainter &g, const CanvasLayout &layout, const ScreenModel &model, TextSettings text)
{
    SetColor(g, StatusBand);
    FillCanvasRect(g, layout.StatusLine);
    SetColor(g, StatusTextGrey);
    Apply(g, text);
    DrawText(g, layout.StatusText, model.StatusText);
}

} // namespace

void DrawUI(QPainter &g, ScreenModel &model, qint64 canvasWidth, qint64 canvasHeight)
{
    model.EnsureModel();
    const CanvasLayout layout(model, canvasWidth, canvasHeight);

    g.setRenderHint(QPainter::Antialiasing, false);
    SetColor(g, CanvasBackground);
    FillCanvasRect(g, layout.Canvas);

    // Each step returns the text settings it leaves in force; the next step
    // draws in them unless it sets its own.
    TextSettings text = DrawHeader(g, layout, model);
    text = DrawToolbarRows(g, layout, model, text);
    text = DrawToolbox(g, layout, model, text);
    text = DrawScreen(g, layout, model, text);
    text = DrawInspector(g, layout, model, text);
    text = DrawColorPicker(g, layout, model, text);
    DrawStatusLine(g, layout, model, text);
}

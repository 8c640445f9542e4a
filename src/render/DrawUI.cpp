#include "render/DrawUI.h"

#include "model/ScreenModel.h"
#include "model/SharedRules.h"
#include "render/CanvasLayout.h"
#include "render/ChromeContent.h"
#include "render/ChromeText.h"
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

// Each step of the paint returns the text settings it leaves in force for the
// next. The face is set once, at the start of the paint; only the screen view
// uses other faces, and it puts the chrome's back.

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

// A fixed text of the chrome: in the settings in force when it fits its room,
// otherwise in the largest smaller size that does. The settings in force stay
// in force for what follows.
void DrawFixedText(QPainter &g, const TextAnchor &at, qint64 room, const QString &text,
                   const TextSettings &inForce)
{
    const TextSettings fitted = FittedTextSettings(text, inForce, room);
    if (fitted == inForce) {
        DrawText(g, at, text);
        return;
    }
    Apply(g, fitted);
    DrawText(g, at, text);
    Apply(g, inForce);
}

// A value from the model, elided at the end of its cell when it is wider.
void DrawValueText(QPainter &g, const TextAnchor &at, qint64 room, const QString &text,
                   const TextSettings &inForce)
{
    DrawText(g, at, ElidedValueText(text, inForce, room));
}

// A panel's header: white, bold, in the size in force. Leaves that size, not
// bold, for the panel's rows.
TextSettings DrawPanelHeader(QPainter &g, const TextAnchor &at, qint64 room, const QString &header,
                             TextSettings text)
{
    SetColor(g, White);
    const TextSettings bold{text.points, true};
    Apply(g, bold);
    DrawFixedText(g, at, room, header, bold);
    text.bold = false;
    Apply(g, text);
    return text;
}

// Leaves 12 pt, not bold, for the toolbar, the list and the inspector.
TextSettings DrawHeader(QPainter &g, const CanvasLayout &layout, const ScreenModel &model)
{
    SetColor(g, White);
    Apply(g, HeaderTitleSettings);
    DrawFixedText(g, layout.HeaderTitle, layout.HeaderTitleWidth, HeaderTitleText, HeaderTitleSettings);

    const TextSettings body = ChromeBodySettings;
    Apply(g, body);
    SetColor(g, SubtitleGrey);
    DrawFixedText(g, layout.HeaderSubtitle, layout.HeaderSubtitleWidth, HeaderSubtitleText(model), body);
    return body;
}

// The caption is drawn in the text settings in force, smaller only where it
// would not fit on the button.
void DrawButton(QPainter &g, const ToolbarButton &button, const QString &caption, bool highlight,
                const TextSettings &text)
{
    SetColor(g, highlight ? ButtonHighlight : ButtonFill);
    FillRoundRect(g, button.rect, 6);
    SetColor(g, White);
    DrawFixedText(g, button.captionAnchor, button.captionWidth, caption, text);
}

TextSettings DrawToolbarRows(QPainter &g, const CanvasLayout &layout, const ScreenModel &model,
                             TextSettings text)
{
    Apply(g, text);
    for (const ToolbarButton &button : layout.Toolbar)
        DrawButton(g, button, ToolbarCaption(button, model), ToolbarHighlighted(button, model), text);
    return text;
}

// The list keeps the size it is given; only its header is bold.
TextSettings DrawToolbox(QPainter &g, const CanvasLayout &layout, const ScreenModel &model, TextSettings text)
{
    Apply(g, text);
    SetColor(g, PanelFill);
    FillCanvasRect(g, layout.Toolbox);

    text = DrawPanelHeader(g, layout.ToolboxHeader, layout.ToolboxHeaderWidth, ToolboxHeaderText, text);

    // No scrolling and no clipping: lines past the panel run on down the canvas.
    for (size_t i = 0; i < layout.ToolboxRows.size(); ++i) {
        const ToolboxRow &row = layout.ToolboxRows[i];
        if (qint64(i) == model.Selected) {
            SetColor(g, SelectedBand);
            FillCanvasRect(g, row.band);
        }
        SetColor(g, White);
        DrawFixedText(g, row.text, row.textWidth, ToolboxRowText(model.Elements[i]), text);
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

void DrawProperty(QPainter &g, const InspectorRowLayout &row, const InspectorRowText &content,
                  const TextSettings &text)
{
    SetColor(g, LabelGrey);
    DrawFixedText(g, row.label, row.labelWidth, content.label, text);
    SetColor(g, ValueCellFill);
    FillCanvasRect(g, row.valueCell);
    SetColor(g, White);
    DrawValueText(g, row.value, row.valueWidth, MarkedValue(content.value, content.cut), text);
}

// The value is elided before its cell ends, where the swatch begins.
void DrawColorProperty(QPainter &g, const InspectorRowLayout &row, const InspectorRowText &content,
                       const TextSettings &text)
{
    DrawProperty(g, row, content, text);
    SetDrawingColor(g, ColorFromRGB565(Clamp<qint64>(ParseInteger(content.value), 0, 65535)));
    FillCanvasRect(g, row.swatch);
    SetColor(g, SwatchOutline);
    StrokeCanvasRect(g, row.swatch);
    SetColor(g, ButtonFill);
    FillRoundRect(g, row.pickButton, 4);
    SetColor(g, White);
    DrawFixedText(g, row.pickCaption, row.pickCaptionWidth, PickCaptionText, text);
}

void DrawInspectorRow(QPainter &g, const InspectorRowLayout &row, const InspectorRowText &content,
                      const TextSettings &text)
{
    if (content.colour)
        DrawColorProperty(g, row, content, text);
    else
        DrawProperty(g, row, content, text);
}

// Draws every text in the size it is given; only the header is bold.
TextSettings DrawInspector(QPainter &g, const CanvasLayout &layout, const ScreenModel &model,
                           TextSettings text)
{
    const InspectorContent content = InspectorContentFor(model);
    Apply(g, text);

    SetColor(g, PanelFill);
    FillCanvasRect(g, layout.Inspector);
    text = DrawPanelHeader(g, layout.InspectorHeader, layout.InspectorHeaderWidth, InspectorHeaderText, text);

    DrawInspectorRow(g, layout.ScreenColorRow, content.screenRows[0], text);
    DrawInspectorRow(g, layout.ScreenNameRow, content.screenRows[1], text);
    DrawInspectorRow(g, layout.StartNumberRow, content.screenRows[2], text);
    if (content.elementRows.empty())
        return text;

    for (size_t k = 0; k < content.elementRows.size() && k < layout.ElementRows.size(); ++k)
        DrawInspectorRow(g, layout.ElementRows[k], content.elementRows[k], text);

    SetColor(g, NotesFill);
    FillCanvasRect(g, layout.NotesBox);
    SetColor(g, NotesText);
    for (qsizetype i = 0; i < content.notesLines.size() && size_t(i) < layout.NotesLines.size(); ++i) {
        const TextAnchor &at = layout.NotesLines[size_t(i)];
        if (i < InspectorContent::FixedNotesLines)
            DrawFixedText(g, at, layout.NotesLineWidth, content.notesLines[i], text);
        else
            DrawValueText(g, at, layout.NotesLineWidth,
                          MarkedValue(content.notesLines[i], content.backgroundPathCut), text);
    }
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
    Apply(g, PickerTitleSettings);
    DrawFixedText(g, layout.PickerTitle, layout.PickerTitleWidth, PickerTitleText, PickerTitleSettings);
    const TextSettings hint = PickerBodySettings;
    Apply(g, hint);
    SetColor(g, SubtitleGrey);
    DrawFixedText(g, layout.PickerHint, layout.PickerHintWidth, PickerHintText, hint);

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
    DrawFixedText(g, layout.PickerValueLabel, layout.PickerValueLabelWidth, PickerValueLabelText, hint);
    SetColor(g, ValueCellFill);
    FillCanvasRect(g, layout.PickerValueBox);
    SetColor(g, White);
    DrawValueText(g, layout.PickerValueText, layout.PickerValueTextWidth, model.ColorPickerValue, hint);
    SetDrawingColor(g, ColorFromRGB565Text(model.ColorPickerValue));
    FillCanvasRect(g, layout.PickerSwatch);
    SetColor(g, PickerSwatchOutline);
    StrokeCanvasRect(g, layout.PickerSwatch);
    SetColor(g, ButtonFill);
    FillRoundRect(g, layout.PickerOKButton, 5);
    SetColor(g, White);
    DrawFixedText(g, layout.PickerOKCaption, layout.PickerOKCaptionWidth, PickerOKText, hint);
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
    g.setFont(QFont(ChromeFontFamily()));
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

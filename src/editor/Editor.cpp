/*
 * Turns mouse clicks, drags, keys, toolbar buttons and inspector rows into changes of the
 * ScreenModel, asking the user through Platform for values. A mouse-down builds a CanvasLayout for
 * the current canvas size and routes the click by mode. Sampling mode takes it first, then an open
 * colour picker, then the toolbar, list, inspector and finally the elements on the preview. An
 * element press saves start positions in the model; each drag recomputes from them, and mouse-up
 * ends the gesture. Inspector rows index the kElementRows table, whose RowRule decides how an
 * answer is read and stored.
 */
#include "editor/Editor.h"

#include "app/App.h"
#include "app/Platform.h"
#include "codegen/ScriptGenerator.h"
#include "codegen/ScriptNames.h"
#include "editor/BitmapSelection.h"
#include "model/PreviewGeometry.h"
#include "model/ScreenModel.h"
#include "model/SharedRules.h"
#include "project/ProjectFiles.h"
#include "render/CanvasLayout.h"
#include "render/Rgb565.h"
#include "render/ScreenView.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// How an element row turns an answer into the new value.
enum class RowRule {
    None,         // the kind cannot be edited
    Integer,      // int(answer), limited to [low, high]
    Name,         // trimmed, upper-cased, blanks to "_"
    Caption,      // as typed; an "SDBmp" chooses a new bitmap instead
    Color,        // int(answer) limited to 0..65535, stored as decimal text
    Checked,      // on unless int(answer) is 0
    CornerRadius, // 1 .. min(W, H) / 2
};

// These are the defaults for rows without bounds: clamping to the full qint64 range leaves the
// parsed number unchanged.
constexpr qint64 kNoLow = std::numeric_limits<qint64>::min();
constexpr qint64 kNoHigh = std::numeric_limits<qint64>::max();

// Each row describes how to edit one inspector row. The integer or text member pointer names the
// field that the rule reads and writes; Checked and None use neither.
struct ElementRow
{
    RowRule rule;
    const char16_t *prompt;
    qint64 DesignElement::*integer = nullptr;
    QString DesignElement::*text = nullptr;
    qint64 low = kNoLow;
    qint64 high = kNoHigh;
    // Fixed-size kinds refuse the row with this message instead of asking.
    const char16_t *fixedSizeMessage = nullptr;
};

// An inspector row number indexes this array directly, so inserting or reordering entries changes
// which field each row edits. The picker reaches an element colour only when the row number equals
// ScreenModel::RowTextColor or RowBackgroundColor. The X, Y, W and H rows carry no bounds here.
const ElementRow kElementRows[] = {
    {RowRule::None, nullptr},
    {RowRule::Integer, u"Element number (1\u201348)", &DesignElement::Number, nullptr, 1, 48},
    {RowRule::Name, u"Z4R Basic variable name", nullptr, &DesignElement::Name},
    {RowRule::Integer, u"X coordinate (0\u2013319)", &DesignElement::X},
    {RowRule::Integer, u"Y coordinate (0\u2013479)", &DesignElement::Y},
    {RowRule::Integer, u"Width in display pixels", &DesignElement::W, nullptr, kNoLow, kNoHigh,
     u"This image uses its fixed bitmap width and cannot be resized."},
    {RowRule::Integer, u"Height in display pixels", &DesignElement::H, nullptr, kNoLow, kNoHigh,
     u"This image uses its fixed bitmap height and cannot be resized."},
    {RowRule::Caption, u"Caption or label text", nullptr, &DesignElement::Caption},
    {RowRule::Integer, u"Font: 1 small, 2 medium, 3 large, 4 extra large, 5 huge, 6 condensed huge",
     &DesignElement::Font, nullptr, 1, 6},
    {RowRule::Integer, u"Value", &DesignElement::Value},
    {RowRule::Integer, u"Minimum", &DesignElement::Minimum},
    {RowRule::Integer, u"Maximum", &DesignElement::Maximum},
    {RowRule::Integer, u"Maximum text length", &DesignElement::MaximumLength, nullptr, 1},
    {RowRule::Integer, u"z4r_icons icon number", &DesignElement::IconNumber, nullptr, 1},
    {RowRule::Integer, u"Target textbox element number", &DesignElement::KeyboardTarget, nullptr, 1},
    {RowRule::Color, u"Text color RGB565 decimal (0-65535)", nullptr, &DesignElement::TextColor},
    {RowRule::Color, u"Background color RGB565 decimal (0-65535)", nullptr, &DesignElement::BackgroundColor},
    {RowRule::Checked, u"Checked/on state: 0 off, 1 on"},
    {RowRule::CornerRadius, u"Rounded button corner radius in pixels", &DesignElement::CornerRadius},
};

// The row count bounds the row number that EditProperty accepts.
constexpr qint64 kElementRowCount = qint64(std::size(kElementRows));

QString Text(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// The value is clamped before being written as text: 70000 gives "65535" and -5 gives "0".
QString ColorText(qint64 value)
{
    return DecimalText(Clamp<qint64>(value, 0, 65535));
}

// Only spaces are replaced here; unlike GeneratedName, line breaks in the text are kept.
QString ReplaceBlanks(QString text)
{
    return text.replace(QLatin1Char(' '), QLatin1Char('_'));
}

} // namespace

Editor::Editor(ScreenModel &model, Platform &platform)
    : m_model(model)
    , m_platform(platform)
{
}

void Editor::SetCanvasSize(qint64 width, qint64 height)
{
    m_canvasWidth = width;
    m_canvasHeight = height;
}

PreviewGeometry Editor::Geometry() const
{
    // The geometry is rebuilt on each call from the last size given to SetCanvasSize and the
    // current orientation.
    return PreviewGeometry(m_canvasWidth, m_canvasHeight, m_model.LandscapeMode);
}

bool Editor::Designer_MouseDown(qint64 x, qint64 y)
{
    m_model.EnsureModel();
    if (FocusRequested)
        FocusRequested();

    // The regions are those the last paint drew, for the canvas size at this click.
    const CanvasLayout layout(m_model, m_canvasWidth, m_canvasHeight);
    // Sampling and picker modes are checked first, so while either is on, a click never reaches
    // the toolbar, list, inspector or elements.
    if (m_model.ScreenSampleMode)
        SamplingClick(layout, x, y);
    else if (m_model.ColorPickerActive)
        PickerClick(layout, x, y);
    else if (!ToolbarClick(layout, x, y) && !ListClick(layout, x, y) && !InspectorClick(layout, x, y))
        ElementClick(layout, x, y);
    return true;
}

void Editor::SamplingClick(const CanvasLayout &layout, qint64 x, qint64 y)
{
    // Only a click inside the filled screen preview samples; any other click leaves sampling mode
    // without a sample.
    if (layout.ScreenPreview.containsFilled(x, y)) {
        SampleScreenAt(x, y);
        return;
    }
    m_model.ScreenSampleMode = false;
    m_model.UpdateStatus(QStringLiteral("Screen color sampling cancelled."));
}

void Editor::PickerClick(const CanvasLayout &layout, qint64 x, qint64 y)
{
    const PickerHit hit = layout.PickerAt(x, y);
    switch (hit.region) {
    case PickerHit::Region::ValueBox: {
        const QString answer =
            m_platform.InputBox(QStringLiteral("RGB565 decimal color (0-65535)"),
                                QStringLiteral("Z4R RGB565 color"), m_model.ColorPickerValue);
        // A blank or cancelled answer leaves the colour as it was. Otherwise the number is clamped
        // by ApplyPickedColor and stored in the target.
        if (!answer.isEmpty())
            ApplyPickedColor(ParseInteger(answer));
        m_model.RequestRepaint();
        break;
    }
    case PickerHit::Region::OKButton:
        // OK only closes the picker; the colour was already stored by ApplyPickedColor when it was
        // chosen.
        m_model.ColorPickerActive = false;
        m_model.UpdateStatus(QStringLiteral("Color set to RGB565 decimal ") + m_model.ColorPickerValue +
                             QLatin1Char('.'));
        break;
    case PickerHit::Region::Spectrum:
        ApplyPickedColor(PickerRGB565At(hit.spectrumX, hit.spectrumY));
        m_model.RequestRepaint();
        break;
    // A click outside closes the picker, and colours already applied stay applied.
    case PickerHit::Region::Outside:
        m_model.ColorPickerActive = false;
        m_model.RequestRepaint();
        break;
    // Clicks on the panel's empty area keep the picker open and change nothing.
    case PickerHit::Region::Panel:
        break;
    }
}

bool Editor::ToolbarClick(const CanvasLayout &layout, qint64 x, qint64 y)
{
    const ToolbarButton *button = layout.ToolbarButtonAt(x, y);
    if (!button)
        return false;
    switch (button->command) {
    case ToolbarCommand::AddElement:
        // An add button's caption is "+ " followed by its label.
        AddButton_Click(button->caption.mid(2), button->kind);
        break;
    case ToolbarCommand::Duplicate:
        DuplicateButton_Click();
        break;
    case ToolbarCommand::Delete:
        DeleteButton_Click();
        break;
    case ToolbarCommand::CopyBasic:
        CopyBasicButton_Click();
        break;
    case ToolbarCommand::Load:
        LoadButton_Click();
        break;
    case ToolbarCommand::Save:
        SaveButton_Click();
        break;
    case ToolbarCommand::ScreenColor:
        ScreenColorButton_Click();
        break;
    case ToolbarCommand::About:
        AboutButton_Click();
        break;
    case ToolbarCommand::Orientation:
        OrientationButton_Click();
        break;
    case ToolbarCommand::BackgroundBmp:
        BackgroundBmpButton_Click();
        break;
    case ToolbarCommand::SampleColor:
        SampleColorButton_Click();
        break;
    }
    return true;
}

bool Editor::ListClick(const CanvasLayout &layout, qint64 x, qint64 y)
{
    const qint64 line = layout.ToolboxRowAt(x, y);
    if (line < 0)
        return false;
    // The toolbox row is clamped to an existing index before it becomes the selection.
    m_model.Selected = Clamp<qint64>(line, 0, m_model.Count() - 1);
    m_model.RequestRepaint();
    return true;
}

bool Editor::InspectorClick(const CanvasLayout &layout, qint64 x, qint64 y)
{
    const InspectorHit hit = layout.InspectorAt(x, y);
    switch (hit.region) {
    case InspectorHit::Region::None:
        return false;
    case InspectorHit::Region::ScreenColor:
        // With pick set, the click opened the swatch, so the picker is shown; otherwise the colour
        // is typed into an input box.
        if (hit.pick)
            OpenColorPicker(ScreenModel::ScreenColorTarget);
        else
            EditScreenColor();
        break;
    case InspectorHit::Region::ScreenName:
        EditScreenName();
        break;
    case InspectorHit::Region::StartNumber:
        EditStartNumber();
        break;
    case InspectorHit::Region::ElementRow:
        if (!hit.pick)
            EditProperty(hit.row);
        else if (m_model.HasValidSelection())
            OpenColorPicker(hit.row);
        // Without a selection a picker for an element colour would have nothing to edit.
        break;
    }
    return true;
}

void Editor::ElementClick(const CanvasLayout &layout, qint64 x, qint64 y)
{
    // ElementAt gives a negative index when no element is under the point, and then the click does
    // nothing.
    const qint64 hit = layout.Geometry.ElementAt(x, y, m_model.Elements);
    if (hit < 0)
        return;
    m_model.Selected = hit;
    const DesignElement &e = *m_model.ElementByIndex(hit);
    // A press on the resize handle starts a resize and anywhere else starts a move. The start
    // values saved below are the base that every later drag step adds to.
    m_model.Resizing = layout.Geometry.IsResizeHandle(x, y, e);
    m_model.Dragging = !m_model.Resizing;
    m_model.DragStartMouseX = x;
    m_model.DragStartMouseY = y;
    m_model.DragStartX = e.X;
    m_model.DragStartY = e.Y;
    m_model.DragStartW = e.W;
    m_model.DragStartH = e.H;
    m_model.RequestRepaint();
}

void Editor::Designer_MouseDrag(qint64 x, qint64 y)
{
    m_model.EnsureModel();
    DesignElement *e = m_model.SelectedElement();
    if (!e || !(m_model.Dragging || m_model.Resizing))
        return;

    // Always measured from the mouse-down point, so that rounding never accumulates.
    const double scale = Geometry().CanvasScale();
    // Mouse movement is divided by the canvas scale to get design pixels: at scale 2, a 6-pixel
    // move gives 3.
    const qint64 dx = Round(double(SatSub(x, m_model.DragStartMouseX)) / scale);
    const qint64 dy = Round(double(SatSub(y, m_model.DragStartMouseY)) / scale);
    if (m_model.Resizing) {
        e->W = SatAdd(m_model.DragStartW, dx);
        e->H = SatAdd(m_model.DragStartH, dy);
    } else {
        e->X = SatAdd(m_model.DragStartX, dx);
        e->Y = SatAdd(m_model.DragStartY, dy);
    }
    // The element is kept inside the screen after every drag step, not just at mouse-up.
    m_model.EnsureInside(*e);
    m_model.UpdateStatus(e->Kind + QLatin1Char(' ') + DecimalText(e->Number) + QStringLiteral("  x=") +
                         DecimalText(e->X) + QStringLiteral(" y=") + DecimalText(e->Y) +
                         QStringLiteral(" w=") + DecimalText(e->W) + QStringLiteral(" h=") +
                         DecimalText(e->H));
}

void Editor::Designer_MouseUp(qint64, qint64)
{
    // Mouse-up ends either gesture wherever it happens; the element keeps its last drag position.
    m_model.Dragging = false;
    m_model.Resizing = false;
}

bool Editor::Designer_KeyDown(const QString &key)
{
    m_model.EnsureModel();
    DesignElement *e = m_model.SelectedElement();
    if (!e || key.isEmpty())
        return false;

    // With Shift, arrows resize, unless the kind is fixed-size, in which case they move it. Up and
    // Left decrease Y or H and X or W by one.
    const bool resize = m_platform.IsShiftDown() && !IsFixedSizeKind(e->Kind);
    switch (key.at(0).unicode()) {
    case KeyLeft:
        (resize ? e->W : e->X) = SatSub(resize ? e->W : e->X, 1);
        break;
    case KeyRight:
        (resize ? e->W : e->X) = SatAdd(resize ? e->W : e->X, 1);
        break;
    case KeyUp:
        (resize ? e->H : e->Y) = SatSub(resize ? e->H : e->Y, 1);
        break;
    case KeyDown:
        (resize ? e->H : e->Y) = SatAdd(resize ? e->H : e->Y, 1);
        break;
    case KeyBackspace:
    case KeyDelete:
        // After removal, e may no longer be valid, so the selection is read again below rather
        // than using e.
        RemoveSelectedElement();
        break;
    default:
        // Unhandled keys return false and leave the model untouched, without a repaint.
        return false;
    }

    if (DesignElement *now = m_model.SelectedElement())
        m_model.EnsureInside(*now);
    m_model.RequestRepaint();
    return true;
}

void Editor::RemoveSelectedElement()
{
    m_model.RemoveElementByIndex(m_model.Selected);
    // Neither a gesture nor a picker may carry on onto the element that takes the removed one's place.
    m_model.Dragging = false;
    m_model.Resizing = false;
    // A picker for the screen colour stays open, because it does not depend on the selected
    // element.
    if (m_model.ColorPickerTarget != ScreenModel::ScreenColorTarget)
        m_model.ColorPickerActive = false;
}

void Editor::AddButton_Click(const QString &label, const QString &kind)
{
    const qint64 before = m_model.Count();
    m_model.AddElement(kind, m_platform);
    // AddElement may add nothing, so the status is written only when the count grew and a
    // selection exists.
    if (m_model.Count() > before && m_model.HasValidSelection())
        m_model.UpdateStatus(label + QStringLiteral(" added as element ") +
                             DecimalText(m_model.SelectedElement()->Number));
}

void Editor::DuplicateButton_Click()
{
    m_model.EnsureModel();
    const DesignElement *source = m_model.SelectedElement();
    if (!source)
        return;
    // A keyboard is refused outright, since a screen may have only one.
    if (IsKind(*source, "Keyboard")) {
        m_platform.ShowMessage(QStringLiteral("Only one keyboard can be added to a screen."));
        return;
    }
    // Duplication stops at MaxElements, matching the 48 elements that the device component
    // accepts.
    if (m_model.Count() >= ScreenModel::MaxElements) {
        m_platform.ShowMessage(
            QStringLiteral("The z4r_display component supports a maximum of 48 elements."));
        return;
    }
    // The copy gets the next free number and a fresh name for its kind. It is then appended,
    // selected and kept inside the screen.
    DesignElement copy = source->Clone(m_model.NextNumber());
    copy.Name = m_model.NextElementName(copy.Kind);
    m_model.Elements.push_back(std::move(copy));
    m_model.Selected = m_model.Count() - 1;
    m_model.EnsureInside(m_model.Elements.back());
    m_model.UpdateStatus(QStringLiteral("Element duplicated."));
}

void Editor::DeleteButton_Click()
{
    m_model.EnsureModel();
    if (!m_model.HasValidSelection())
        return;
    RemoveSelectedElement();
    m_model.UpdateStatus(QStringLiteral("Element deleted."));
}

void Editor::CopyBasicButton_Click()
{
    m_platform.SetClipboardText(GenerateBasic(m_model));
    // The status names the function that GenerateBasic wrote, using the same ScreenFunctionName
    // rule.
    m_model.UpdateStatus(QStringLiteral("Z4R Basic ") + ScreenFunctionName(m_model.ScreenName) +
                         QStringLiteral("() copied to the Windows clipboard."));
}

void Editor::LoadButton_Click()
{
    LoadProject(m_model, m_platform);
}

void Editor::SaveButton_Click()
{
    SaveProject(m_model, m_platform);
}

void Editor::ScreenColorButton_Click()
{
    OpenColorPicker(ScreenModel::ScreenColorTarget);
}

void Editor::AboutButton_Click()
{
    m_platform.ShowMessage(QStringLiteral("Z4R Basic Screen Designer\nVersion ") +
                           DecimalText(App::MajorVersion) + QLatin1Char('.') +
                           DecimalText(App::MinorVersion));
}

void Editor::OrientationButton_Click()
{
    m_model.LandscapeMode = !m_model.LandscapeMode;
    // The background picture is dropped on each flip, while its stored paths stay; every element
    // is then rechecked against the new orientation.
    m_model.ScreenBmpPicture.reset();
    m_model.EnsureModel();
    for (DesignElement &e : m_model.Elements)
        m_model.EnsureInside(e);
    m_model.SetTitle(OrientationTitle(m_model.LandscapeMode));
    m_model.RequestRepaint();
    m_model.UpdateStatus(QStringLiteral("Orientation changed to ") + m_model.OrientationName() +
                         QStringLiteral(". Existing display element functions are unchanged."));
}

void Editor::BackgroundBmpButton_Click()
{
    if (!m_model.ScreenBmpPicture) {
        ChooseScreenBackgroundBmp(m_model, m_platform);
        return;
    }
    const Platform::PromptAnswer answer = m_platform.Prompt(
        QStringLiteral("Type R to replace the current background BMP, C to clear it, or press Cancel."),
        QStringLiteral("Screen background BMP"), QStringLiteral("R"));
    if (!answer.accepted)
        return;
    // The answer is upper-cased but not trimmed: "r" replaces the background, while " R" does
    // nothing.
    const QString choice = UpperText(answer.text);
    if (choice == QLatin1String("C"))
        ClearScreenBackgroundBmp(m_model);
    else if (choice == QLatin1String("R"))
        ChooseScreenBackgroundBmp(m_model, m_platform);
}

void Editor::SampleColorButton_Click()
{
    // Sampling mode makes the next mouse-down go to SamplingClick.
    m_model.ScreenSampleMode = true;
    m_model.UpdateStatus(QStringLiteral("Sample Color: click any pixel inside the screen preview. The "
                                        "RGB565 decimal value will appear in the Sampled RGB565 box."));
}

void Editor::EditScreenColor()
{
    const QString answer = m_platform.InputBox(QStringLiteral("Screen color RGB565 decimal (0-65535)"),
                                               QStringLiteral("Z4R screen color"), m_model.ScreenColor);
    // A blank answer keeps the colour; any number is clamped to 0..65535 and stored as decimal
    // text.
    if (!answer.isEmpty())
        m_model.ScreenColor = ColorText(ParseInteger(answer));
    m_model.RequestRepaint();
}

void Editor::EditScreenName()
{
    const QString answer =
        TrimText(m_platform.InputBox(QStringLiteral("Screen name and Z4R Basic function name"),
                                     QStringLiteral("Z4R screen name"), m_model.ScreenName));
    // A trimmed answer that is empty keeps the old name; otherwise its inner spaces become "_".
    if (!answer.isEmpty())
        m_model.ScreenName = ReplaceBlanks(answer);
    m_model.RequestRepaint();
}

void Editor::EditStartNumber()
{
    const QString answer =
        TrimText(m_platform.InputBox(QStringLiteral("Starting element number for this screen"),
                                     QStringLiteral("Z4R start number"), DecimalText(m_model.StartNumber)));
    if (!answer.isEmpty())
        m_model.StartNumber = std::max<qint64>(0, ParseInteger(answer));
    m_model.RequestRepaint();
}

void Editor::EditProperty(qint64 row)
{
    m_model.EnsureModel();
    DesignElement *e = m_model.SelectedElement();
    // A missing selection or a row outside the table does nothing.
    if (!e || row < 0 || row >= kElementRowCount)
        return;
    const ElementRow &rowInfo = kElementRows[row];
    const QString title = QStringLiteral("Z4R property");

    if (rowInfo.rule == RowRule::None)
        return;
    // For an SDBmp, the caption row selects a new bitmap file instead of asking for text.
    if (rowInfo.rule == RowRule::Caption && IsKind(*e, "SDBmp")) {
        EditBitmapCaption();
        return;
    }

    // On a fixed-size kind, the width and height rows show their message and change nothing,
    // though EnsureInside and the repaint still run.
    if (rowInfo.fixedSizeMessage && IsFixedSizeKind(e->Kind)) {
        m_platform.ShowMessage(Text(rowInfo.fixedSizeMessage));
    } else {
        QString current;
        switch (rowInfo.rule) {
        case RowRule::Name:
        case RowRule::Caption:
        case RowRule::Color:
            // The default branch serves Integer and CornerRadius, which both have an integer
            // pointer; None has already returned above.
            current = e->*rowInfo.text;
            break;
        case RowRule::Checked:
            current = BasicBool(e->Checked);
            break;
        default:
            current = DecimalText(e->*rowInfo.integer);
            break;
        }

        const QString answer = m_platform.InputBox(Text(rowInfo.prompt), title, current);
        if (!answer.isEmpty()) {
            // The answer is parsed for every rule, but only Integer, Color, Checked and
            // CornerRadius use the number.
            const qint64 n = ParseInteger(answer);
            switch (rowInfo.rule) {
            case RowRule::Integer:
                // The clamp uses the row's bounds. For example, a font of 9 is stored as 6 and an
                // element number of 0 as 1.
                e->*rowInfo.integer = Clamp(n, rowInfo.low, rowInfo.high);
                break;
            case RowRule::Name:
                e->Name = ReplaceBlanks(UpperText(TrimText(answer)));
                break;
            case RowRule::Caption:
                e->Caption = answer;
                break;
            case RowRule::Color:
                e->*rowInfo.text = ColorText(n);
                break;
            case RowRule::Checked:
                e->Checked = n != 0;
                break;
            case RowRule::CornerRadius:
                // min(W, H) / 2 taken without rounding, then truncated: 45 allows 22.
                e->CornerRadius = std::max<qint64>(1, std::min(n, std::min(e->W, e->H) / 2));
                break;
            case RowRule::None:
                break;
            }
        }
    }

    m_model.EnsureInside(*e);
    m_model.RequestRepaint();
}

void Editor::EditBitmapCaption()
{
    // EditProperty has already checked the selection, so e is not null here.
    DesignElement *e = m_model.SelectedElement();
    BmpFile file;
    SharedPicture picture;
    if (SelectSDBmp(m_platform, file, picture)) {
        const QString path = ChooseBmpRuntimePath(m_platform, file.name);
        // Cancelling the storage prompt returns before EnsureInside and the repaint, leaving the
        // element unchanged. A cancelled file choice still reaches both below.
        if (path.isEmpty())
            return;
        e->Caption = file.name;
        e->BmpLocalPath = file.nativePath;
        e->BmpRuntimePath = path;
        e->BmpPicture = picture;
        // The element takes the bitmap's own size, which is why fixed-size kinds refuse width and
        // height edits.
        e->W = picture->width();
        e->H = picture->height();
    }
    m_model.EnsureInside(*e);
    m_model.RequestRepaint();
}

void Editor::OpenColorPicker(qint64 target)
{
    m_model.ColorPickerTarget = target;
    m_model.ColorPickerActive = true;
    // The picker starts from the target's current colour. An element target other than the two
    // colour rows keeps the previous ColorPickerValue.
    if (target == ScreenModel::ScreenColorTarget) {
        m_model.ColorPickerValue = m_model.ScreenColor;
    } else if (const DesignElement *e = m_model.SelectedElement()) {
        if (target == ScreenModel::RowTextColor)
            m_model.ColorPickerValue = e->TextColor;
        else if (target == ScreenModel::RowBackgroundColor)
            m_model.ColorPickerValue = e->BackgroundColor;
    }
    m_model.RequestRepaint();
}

void Editor::ApplyPickedColor(qint64 value)
{
    // The clamped value is stored as text once and copied to whichever colour the picker targets.
    // Without a selection, only ColorPickerValue changes.
    m_model.ColorPickerValue = ColorText(value);
    if (m_model.ColorPickerTarget == ScreenModel::ScreenColorTarget) {
        m_model.ScreenColor = m_model.ColorPickerValue;
    } else if (DesignElement *e = m_model.SelectedElement()) {
        if (m_model.ColorPickerTarget == ScreenModel::RowTextColor)
            e->TextColor = m_model.ColorPickerValue;
        else if (m_model.ColorPickerTarget == ScreenModel::RowBackgroundColor)
            e->BackgroundColor = m_model.ColorPickerValue;
    }
}

void Editor::SampleScreenAt(qint64 x, qint64 y)
{
    const PreviewGeometry geometry = Geometry();
    const double scale = geometry.CanvasScale();
    // The click is mapped to a screen pixel by removing the canvas origin, dividing by the scale
    // and rounding down: with origin 10 and scale 2, x = 15 gives pixel 2.
    const double fx = std::floor(double(SatSub(x, geometry.CanvasOriginX())) / scale);
    const double fy = std::floor(double(SatSub(y, geometry.CanvasOriginY())) / scale);
    if (fx < 0 || fx >= double(m_model.ScreenPixelWidth()) || fy < 0 ||
        fy >= double(m_model.ScreenPixelHeight()))
        return;
    const int px = int(fx);
    const int py = int(fy);

    // The whole hardware screen is rendered for each sample. Any early return here leaves sampling
    // mode on for another try.
    const QImage screen = RenderHardwareScreen(m_model);
    if (screen.isNull() || !screen.valid(px, py))
        return;
    const QRgb pixel = screen.pixel(px, py);
    m_model.SampledColorValue = DecimalText(RGB565FromRGB(qRed(pixel), qGreen(pixel), qBlue(pixel)));
    m_model.ShowSampledColor(m_model.SampledColorValue);
    // Sampling mode ends only after a pixel was actually read and shown.
    m_model.ScreenSampleMode = false;
    m_model.UpdateStatus(QStringLiteral("Sampled screen pixel (") + DecimalText(px) + QStringLiteral(", ") +
                         DecimalText(py) + QStringLiteral(") = RGB565 decimal ") + m_model.SampledColorValue +
                         QLatin1Char('.'));
}

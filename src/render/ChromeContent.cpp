/*
 * Turns the model into the texts the painter places in the CanvasLayout slots: the header
 * subtitle, the toolbar captions and highlights, the element list lines, and the inspector rows
 * and notes. Plain inspector values are cut to a fixed character count, and the row records
 * whether anything was dropped. MarkedValue then appends an ellipsis to a cut value. Colour values
 * are passed through whole.
 */
#include "render/ChromeContent.h"

#include "model/ScreenModel.h"
#include "model/SharedRules.h"
#include "render/CanvasLayout.h"

namespace {

// The cut flag is set only when LeftCharacters dropped something. It compares UTF-16 lengths,
// which differ exactly when characters were left out.
InspectorRowText Plain(const char *label, const QString &value)
{
    const QString shown = LeftCharacters(value, InspectorContent::PlainValueCharacters);
    return {QString::fromUtf8(label), shown, false, shown.size() < value.size()};
}

InspectorRowText Colour(const char *label, const QString &value)
{
    return {QString::fromUtf8(label), value, true};
}

// InspectorRow 0 to 18, in drawing order.
std::vector<InspectorRowText> ElementRowTexts(const DesignElement &e)
{
    return {
        Plain("Type", e.Kind),
        Plain("Number", DecimalText(e.Number)),
        Plain("Name", e.Name),
        Plain("X", DecimalText(e.X)),
        Plain("Y", DecimalText(e.Y)),
        Plain("Width", DecimalText(e.W)),
        Plain("Height", DecimalText(e.H)),
        Plain("Caption / symbol", e.Caption),
        Plain("Font 1/2/3/4/5/6", DecimalText(e.Font)),
        Plain("Value", DecimalText(e.Value)),
        Plain("Minimum", DecimalText(e.Minimum)),
        Plain("Maximum", DecimalText(e.Maximum)),
        Plain("Max text length", DecimalText(e.MaximumLength)),
        Plain("Icon number", DecimalText(e.IconNumber)),
        Plain("Keyboard target", DecimalText(e.KeyboardTarget)),
        Colour("Text color", e.TextColor),
        Colour("Background", e.BackgroundColor),
        Plain("Checked", e.Checked ? QStringLiteral("True") : QStringLiteral("False")),
        Plain("Corner radius", DecimalText(e.CornerRadius)),
    };
}

} // namespace

QString HeaderSubtitleText(const ScreenModel &model)
{
    return DecimalText(model.ScreenPixelWidth()) + QStringLiteral(" \u00D7 ") +
           DecimalText(model.ScreenPixelHeight()) + QStringLiteral(" ") + LowerText(model.OrientationName()) +
           QStringLiteral(" display \u2022 coordinates remain exact");
}

QString ToolbarCaption(const ToolbarButton &button, const ScreenModel &model)
{
    return button.command == ToolbarCommand::Orientation ? model.OrientationName() : button.caption;
}

// Copy Z4R BASIC is always highlighted; the other three flagged buttons follow model state; all
// remaining buttons never are.
bool ToolbarHighlighted(const ToolbarButton &button, const ScreenModel &model)
{
    switch (button.command) {
    case ToolbarCommand::CopyBasic:
        return true;
    case ToolbarCommand::Orientation:
        return model.LandscapeMode;
    case ToolbarCommand::BackgroundBmp:
        return model.ScreenBmpPicture != nullptr;
    case ToolbarCommand::SampleColor:
        return model.ScreenSampleMode;
    default:
        return false;
    }
}

QString ToolboxRowText(const DesignElement &e)
{
    return DecimalText(e.Number) + QStringLiteral("  ") + e.Kind;
}

// A surrogate pair counts as one character, so the result never ends in half of a pair. Example:
// "a", an emoji and "b" with count 2 gives "a" and the emoji, 3 code units. A lone surrogate
// counts as one, and count 0 or less gives an empty string.
QString LeftCharacters(const QString &text, qsizetype count)
{
    qsizetype units = 0;
    for (qsizetype taken = 0; taken < count && units < text.size(); ++taken) {
        const bool pair = text.at(units).isHighSurrogate() && units + 1 < text.size() &&
                          text.at(units + 1).isLowSurrogate();
        units += pair ? 2 : 1;
    }
    return text.left(units);
}

// U+2026 is the horizontal ellipsis.
QString MarkedValue(const QString &value, bool cut)
{
    return cut ? value + QChar(0x2026) : value;
}

// The screen rows are always filled. Element rows and notes stay empty without a selected element,
// and the notes get a fifth line only when a background name is stored.
InspectorContent InspectorContentFor(const ScreenModel &model)
{
    InspectorContent content;
    content.screenRows = {
        Colour("Screen RGB565", model.ScreenColor),
        Plain("Screen / function", model.ScreenName),
        Plain("Start number", DecimalText(model.StartNumber)),
    };
    const DesignElement *e = model.SelectedElement();
    if (!e)
        return content;

    content.elementRows = ElementRowTexts(*e);
    content.notesLines = {
        QStringLiteral("Accurate coordinate rule"),
        QStringLiteral("Model values are real ") + DecimalText(model.ScreenPixelWidth()) +
            QStringLiteral("\u00D7") + DecimalText(model.ScreenPixelHeight()) + QStringLiteral(" pixels."),
        QStringLiteral("Only the Windows preview is scaled."),
        QStringLiteral("Arrow keys move 1 pixel; Shift resizes."),
    };
    // The test is on the stored name, untrimmed: a name of blanks counts as set.
    if (!model.ScreenBmpName.isEmpty()) {
        const QString path =
            LeftCharacters(model.ScreenBmpRuntimePath, InspectorContent::BackgroundPathCharacters);
        content.notesLines.append(QStringLiteral("BG BMP: ") + path);
        content.backgroundPathCut = path.size() < model.ScreenBmpRuntimePath.size();
    }
    return content;
}

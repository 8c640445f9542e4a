/*
 * GenerateBasic turns the screen model into device script text. The text holds a header comment
 * and a function named after the screen. One let line per element gives its id as START_NUM plus
 * its number. Then come orientation, remove-all and clear calls, an optional background bitmap, an
 * add call and a colour call per element, at most one keyboard, then refresh and return. Add calls
 * are driven by data: kElementCalls maps each kind to a function name and an argument order, and
 * ArgumentText formats each argument. Every line ends in CR LF, and statements are indented four
 * spaces.
 */
#include "codegen/ScriptGenerator.h"

#include "codegen/ScriptNames.h"
#include "model/ScreenModel.h"
#include "model/SharedRules.h"

#include <initializer_list>

namespace {

// Each value names one formatted argument; One stands for the literal 1.
enum class Arg {
    Id,
    X,
    Y,
    W,
    H,
    Caption,
    Font,
    MaximumLength,
    TextColor,
    Checked,
    Minimum,
    Maximum,
    Value,
    CornerRadius,
    IconNumber,
    BmpPath,
    One,
};

// One row of the call table: the kind matched with IsKind, the script function, and its arguments
// in order.
struct ElementCall
{
    const char *kind;
    const char *call;
    std::initializer_list<Arg> args;
};

// The argument order differs from kind to kind (Checked before Font for a check
// box, after it for lamps and switches), so it is data rather than code.
const ElementCall kElementCalls[] = {
    {"Button", "displayAddButton", {Arg::Id, Arg::X, Arg::Y, Arg::W, Arg::H, Arg::Caption, Arg::Font}},
    {"TextBox",
     "displayAddTextBox",
     {Arg::Id, Arg::X, Arg::Y, Arg::W, Arg::H, Arg::Caption, Arg::MaximumLength, Arg::Font}},
    {"PasswordTextBox",
     "displayAddPasswordTextBox",
     {Arg::Id, Arg::X, Arg::Y, Arg::W, Arg::H, Arg::Caption, Arg::MaximumLength, Arg::Font}},
    {"Label",
     "displayAddLabel",
     {Arg::Id, Arg::X, Arg::Y, Arg::W, Arg::H, Arg::Caption, Arg::Font, Arg::TextColor}},
    {"CheckBox",
     "displayAddCheckBox",
     {Arg::Id, Arg::X, Arg::Y, Arg::W, Arg::H, Arg::Caption, Arg::Checked, Arg::Font}},
    {"Slider",
     "displayAddSlider",
     {Arg::Id, Arg::X, Arg::Y, Arg::W, Arg::H, Arg::Minimum, Arg::Maximum, Arg::Value}},
    {"ListBox",
     "displayAddListBox",
     {Arg::Id, Arg::X, Arg::Y, Arg::W, Arg::H, Arg::Caption, Arg::Value, Arg::Font}},
    {"AnalogMeter",
     "displayAddAnalogMeter",
     {Arg::Id, Arg::X, Arg::Y, Arg::W, Arg::H, Arg::Minimum, Arg::Maximum, Arg::Value}},
    {"VerticalBarMeter",
     "displayAddVerticalBarMeter",
     {Arg::Id, Arg::X, Arg::Y, Arg::W, Arg::H, Arg::Minimum, Arg::Maximum, Arg::Value}},
    {"Lamp",
     "displayAddLamp",
     {Arg::Id, Arg::X, Arg::Y, Arg::W, Arg::H, Arg::Caption, Arg::Font, Arg::Checked}},
    {"Switch",
     "displayAddSwitch",
     {Arg::Id, Arg::X, Arg::Y, Arg::W, Arg::H, Arg::Caption, Arg::Font, Arg::Checked}},
    {"ToggleSwitch",
     "displayAddFlipSwitch",
     {Arg::Id, Arg::X, Arg::Y, Arg::W, Arg::H, Arg::Caption, Arg::Font, Arg::Checked}},
    {"RoundedButton",
     "displayAddRoundedButton",
     {Arg::Id, Arg::X, Arg::Y, Arg::W, Arg::H, Arg::Caption, Arg::Font, Arg::CornerRadius}},
    {"Icon", "displayAddIcon", {Arg::Id, Arg::X, Arg::Y, Arg::IconNumber}},
    {"SDBmp", "displayAddBmpFromFile", {Arg::Id, Arg::X, Arg::Y, Arg::BmpPath, Arg::One}},
};

// Every line, the last included, ends in CR LF.
const QLatin1String kLineEnd("\r\n");
const QLatin1String kIndent("    ");

// Linear search, first match wins; Keyboard has no row and gets null, so it never takes the
// generic add call.
const ElementCall *CallFor(const DesignElement &e)
{
    for (const ElementCall &row : kElementCalls) {
        if (IsKind(e, row.kind))
            return &row;
    }
    return nullptr;
}

QString Quoted(const QString &text)
{
    // The text is escaped first, then wrapped in double quotes.
    return QLatin1Char('"') + EscapeBasic(text) + QLatin1Char('"');
}

// A stored device path wins; without one the bitmap is looked for on the SD card.
QString DevicePath(const QString &runtimePath, const QString &fileName)
{
    // A runtime path made only of spaces counts as none; otherwise it is returned as stored,
    // untrimmed. E.g. no runtime path and "logo.bmp" gives "/sdcard/logo.bmp".
    if (!TrimText(runtimePath).isEmpty())
        return runtimePath;
    return QStringLiteral("/sdcard/") + fileName;
}

QString ArgumentText(const DesignElement &e, Arg arg)
{
    switch (arg) {
    case Arg::Id:
        return GeneratedName(e);
    case Arg::X:
        return DecimalText(e.X);
    case Arg::Y:
        return DecimalText(e.Y);
    case Arg::W:
        return DecimalText(e.W);
    case Arg::H:
        return DecimalText(e.H);
    case Arg::Caption:
        return Quoted(e.Caption);
    case Arg::Font:
        return DecimalText(e.Font);
    case Arg::MaximumLength:
        return DecimalText(e.MaximumLength);
    case Arg::TextColor:
        // The colour is written as stored, without quotes or number formatting.
        return e.TextColor;
    case Arg::Checked:
        return BasicBool(e.Checked);
    case Arg::Minimum:
        return DecimalText(e.Minimum);
    case Arg::Maximum:
        return DecimalText(e.Maximum);
    case Arg::Value:
        return DecimalText(e.Value);
    case Arg::CornerRadius:
        return DecimalText(e.CornerRadius);
    case Arg::IconNumber:
        return DecimalText(e.IconNumber);
    case Arg::BmpPath:
        // For an SD bitmap, the caption holds the file name.
        return Quoted(DevicePath(e.BmpRuntimePath, e.Caption));
    case Arg::One:
        return QStringLiteral("1");
    }
    // Reached only for a value outside the enum.
    return QString();
}

void AppendLine(QString &out, const QString &line)
{
    out += line;
    out += kLineEnd;
}

void AppendStatement(QString &out, const QString &statement)
{
    out += kIndent;
    out += statement;
    out += kLineEnd;
}

// E.g. an Icon produces a line such as "    result = displayAddIcon(<id>, 10, 20, 3);" followed by
// CR LF.
void AppendElementCall(QString &out, const DesignElement &e, const ElementCall &call)
{
    out += kIndent;
    out += QLatin1String("result = ");
    out += QLatin1String(call.call);
    out += QLatin1Char('(');
    bool first = true;
    for (Arg arg : call.args) {
        if (!first)
            out += QLatin1String(", ");
        first = false;
        out += ArgumentText(e, arg);
    }
    out += QLatin1String(");");
    out += kLineEnd;
}

} // namespace

QString GenerateBasic(ScreenModel &model)
{
    // EnsureModel may change the model, which is why it is taken by non-const reference.
    model.EnsureModel();

    QString out;
    // A size guess of 1024 characters plus 160 per element, to avoid regrowing; the text can still
    // grow past it.
    out.reserve(1024 + 160 * static_cast<qsizetype>(model.Elements.size()));

    AppendLine(out, QStringLiteral("// Generated by Z4R Basic Screen Designer."));
    AppendLine(out, QStringLiteral("// Screen orientation: ") + model.OrientationName() + QLatin1Char(' ') +
                        DecimalText(model.ScreenPixelWidth()) + QLatin1Char('x') +
                        DecimalText(model.ScreenPixelHeight()) + QLatin1Char('.'));
    AppendLine(out, QStringLiteral("// Existing display element functions are unchanged."));
    AppendLine(out, QString());
    AppendLine(out,
               QStringLiteral("function ") + ScreenFunctionName(model.ScreenName) + QStringLiteral("()"));
    AppendStatement(out,
                    QStringLiteral("let START_NUM = ") + DecimalText(model.StartNumber) + QLatin1Char(';'));

    // Every element gets an id line, keyboards and kinds without a call row included.
    for (qint64 i = 0; i < model.Count(); ++i) {
        const DesignElement &e = *model.ElementByIndex(i);
        AppendStatement(out, QStringLiteral("let ") + GeneratedName(e) + QStringLiteral(" = START_NUM + ") +
                                 DecimalText(e.Number) + QLatin1Char(';'));
    }
    AppendLine(out, QString());

    AppendStatement(out, QStringLiteral("let result = displaySetOrientation(") +
                             BasicBool(model.LandscapeMode) + QStringLiteral(");"));
    AppendStatement(out, QStringLiteral("result = displayRemoveAllElements();"));
    // The screen colour is inserted as stored text.
    AppendStatement(out, QStringLiteral("result = displayClear(") + model.ScreenColor + QStringLiteral(");"));

    // The background takes the reserved element number 0 and an SD bitmap's argument order.
    if (!TrimText(model.ScreenBmpName).isEmpty()) {
        // The background uses id 0 at 0, 0 and ends with 0, where element bitmaps end with 1.
        AppendStatement(out, QStringLiteral("result = displayAddBmpFromFile(0, 0, 0, ") +
                                 Quoted(DevicePath(model.ScreenBmpRuntimePath, model.ScreenBmpName)) +
                                 QStringLiteral(", 0);"));
    }

    for (qint64 i = 0; i < model.Count(); ++i) {
        const DesignElement &e = *model.ElementByIndex(i);
        // Keyboards are left for the loop below, after every other element's add call.
        if (IsKind(e, "Keyboard"))
            continue;
        const ElementCall *call = CallFor(e);
        // Kinds without a call row get an id line but no add call.
        if (!call)
            continue;
        AppendElementCall(out, e, *call);
        // SD bitmaps get no colour call.
        if (!IsKind(e, "SDBmp")) {
            AppendStatement(out, QStringLiteral("result = displaySetColors(") + GeneratedName(e) +
                                     QStringLiteral(", ") + e.TextColor + QStringLiteral(", ") +
                                     e.BackgroundColor + QStringLiteral(");"));
        }
    }

    for (qint64 i = 0; i < model.Count(); ++i) {
        const DesignElement &e = *model.ElementByIndex(i);
        if (!IsKind(e, "Keyboard"))
            continue;
        // The keyboard's target number is turned into that element's generated name.
        AppendStatement(out, QStringLiteral("result = displayAddKeyboard(") + GeneratedName(e) +
                                 QStringLiteral(", ") + model.NameForElementNumber(e.KeyboardTarget) +
                                 QStringLiteral(");"));
        // Only the first keyboard in element order is written.
        break;
    }

    AppendStatement(out, QStringLiteral("result = displayRefresh();"));
    AppendStatement(out, QStringLiteral("return 1;"));
    // The fuzz test requires the script to end with this line.
    AppendLine(out, QStringLiteral("end function"));
    return out;
}

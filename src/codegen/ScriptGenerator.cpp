#include "codegen/ScriptGenerator.h"

#include "codegen/ScriptNames.h"
#include "model/ScreenModel.h"
#include "model/SharedRules.h"

#include <initializer_list>
#include <vector>

namespace {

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

struct ElementCall
{
    const char *kind; // upper case, as kinds are compared
    const char *call;
    std::initializer_list<Arg> args;
};

// The argument order differs from kind to kind (Checked before Font for a check
// box, after it for lamps and switches), so it is data rather than code.
const ElementCall kElementCalls[] = {
    {"BUTTON", "displayAddButton", {Arg::Id, Arg::X, Arg::Y, Arg::W, Arg::H, Arg::Caption, Arg::Font}},
    {"TEXTBOX",
     "displayAddTextBox",
     {Arg::Id, Arg::X, Arg::Y, Arg::W, Arg::H, Arg::Caption, Arg::MaximumLength, Arg::Font}},
    {"PASSWORDTEXTBOX",
     "displayAddPasswordTextBox",
     {Arg::Id, Arg::X, Arg::Y, Arg::W, Arg::H, Arg::Caption, Arg::MaximumLength, Arg::Font}},
    {"LABEL",
     "displayAddLabel",
     {Arg::Id, Arg::X, Arg::Y, Arg::W, Arg::H, Arg::Caption, Arg::Font, Arg::TextColor}},
    {"CHECKBOX",
     "displayAddCheckBox",
     {Arg::Id, Arg::X, Arg::Y, Arg::W, Arg::H, Arg::Caption, Arg::Checked, Arg::Font}},
    {"SLIDER",
     "displayAddSlider",
     {Arg::Id, Arg::X, Arg::Y, Arg::W, Arg::H, Arg::Minimum, Arg::Maximum, Arg::Value}},
    {"LISTBOX",
     "displayAddListBox",
     {Arg::Id, Arg::X, Arg::Y, Arg::W, Arg::H, Arg::Caption, Arg::Value, Arg::Font}},
    {"ANALOGMETER",
     "displayAddAnalogMeter",
     {Arg::Id, Arg::X, Arg::Y, Arg::W, Arg::H, Arg::Minimum, Arg::Maximum, Arg::Value}},
    {"VERTICALBARMETER",
     "displayAddVerticalBarMeter",
     {Arg::Id, Arg::X, Arg::Y, Arg::W, Arg::H, Arg::Minimum, Arg::Maximum, Arg::Value}},
    {"LAMP",
     "displayAddLamp",
     {Arg::Id, Arg::X, Arg::Y, Arg::W, Arg::H, Arg::Caption, Arg::Font, Arg::Checked}},
    {"SWITCH",
     "displayAddSwitch",
     {Arg::Id, Arg::X, Arg::Y, Arg::W, Arg::H, Arg::Caption, Arg::Font, Arg::Checked}},
    {"TOGGLESWITCH",
     "displayAddFlipSwitch",
     {Arg::Id, Arg::X, Arg::Y, Arg::W, Arg::H, Arg::Caption, Arg::Font, Arg::Checked}},
    {"ROUNDEDBUTTON",
     "displayAddRoundedButton",
     {Arg::Id, Arg::X, Arg::Y, Arg::W, Arg::H, Arg::Caption, Arg::Font, Arg::CornerRadius}},
    {"ICON", "displayAddIcon", {Arg::Id, Arg::X, Arg::Y, Arg::IconNumber}},
    {"SDBMP", "displayAddBmpFromFile", {Arg::Id, Arg::X, Arg::Y, Arg::BmpPath, Arg::One}},
};

const QLatin1String kLineEnd("\r\n");
const QLatin1String kIndent("    ");

const ElementCall *CallFor(const QString &upperKind)
{
    for (const ElementCall &row : kElementCalls) {
        if (upperKind == QLatin1String(row.kind))
            return &row;
    }
    return nullptr;
}

// What the passes need of one element, worked out once.
struct ElementScript
{
    QString id;
    const ElementCall *call = nullptr;
    bool keyboard = false;
    bool bitmap = false;
};

// A stored device path wins; without one the bitmap is looked for on the SD card.
QString DevicePath(const QString &runtimePath, const QString &fileName)
{
    if (!TrimText(runtimePath).isEmpty())
        return runtimePath;
    return QStringLiteral("/sdcard/") + fileName;
}

// Appends pieces straight to the script, without building each line apart.
template <typename... Pieces> void Put(QString &out, const Pieces &...pieces)
{
    ((out += pieces), ...);
}

// One statement of the function body: indented, ended by CR LF.
template <typename... Pieces> void PutStatement(QString &out, const Pieces &...pieces)
{
    Put(out, kIndent, pieces..., kLineEnd);
}

void PutQuoted(QString &out, const QString &text)
{
    Put(out, QLatin1Char('"'), EscapeBasic(text), QLatin1Char('"'));
}

void PutArgument(QString &out, const DesignElement &e, const QString &id, Arg arg)
{
    switch (arg) {
    case Arg::Id:
        return Put(out, id);
    case Arg::X:
        return Put(out, DecimalText(e.X));
    case Arg::Y:
        return Put(out, DecimalText(e.Y));
    case Arg::W:
        return Put(out, DecimalText(e.W));
    case Arg::H:
        return Put(out, DecimalText(e.H));
    case Arg::Caption:
        return PutQuoted(out, e.Caption);
    case Arg::Font:
        return Put(out, DecimalText(e.Font));
    case Arg::MaximumLength:
        return Put(out, DecimalText(e.MaximumLength));
    case Arg::TextColor:
        return Put(out, e.TextColor);
    case Arg::Checked:
        return Put(out, BasicBool(e.Checked));
    case Arg::Minimum:
        return Put(out, DecimalText(e.Minimum));
    case Arg::Maximum:
        return Put(out, DecimalText(e.Maximum));
    case Arg::Value:
        return Put(out, DecimalText(e.Value));
    case Arg::CornerRadius:
        return Put(out, DecimalText(e.CornerRadius));
    case Arg::IconNumber:
        return Put(out, DecimalText(e.IconNumber));
    case Arg::BmpPath:
        return PutQuoted(out, DevicePath(e.BmpRuntimePath, e.Caption));
    case Arg::One:
        return Put(out, QLatin1Char('1'));
    }
}

void PutElementCall(QString &out, const DesignElement &e, const QString &id, const ElementCall &call)
{
    Put(out, kIndent, QLatin1String("result = "), QLatin1String(call.call), QLatin1Char('('));
    bool first = true;
    for (Arg arg : call.args) {
        if (!first)
            Put(out, QLatin1String(", "));
        first = false;
        PutArgument(out, e, id, arg);
    }
    Put(out, QLatin1String(");"), kLineEnd);
}

} // namespace

QString GenerateBasic(ScreenModel &model)
{
    model.EnsureModel();

    QString out;
    out.reserve(1024 + 200 * static_cast<qsizetype>(model.Elements.size()));

    Put(out, QLatin1String("// Generated by Z4R Basic Screen Designer."), kLineEnd);
    Put(out, QLatin1String("// Screen orientation: "), model.OrientationName(), QLatin1Char(' '),
        DecimalText(model.ScreenPixelWidth()), QLatin1Char('x'), DecimalText(model.ScreenPixelHeight()),
        QLatin1Char('.'), kLineEnd);
    Put(out, QLatin1String("// Existing display element functions are unchanged."), kLineEnd);
    Put(out, kLineEnd);
    Put(out, QLatin1String("function "), ScreenFunctionName(model.ScreenName), QLatin1String("()"), kLineEnd);
    PutStatement(out, QLatin1String("let START_NUM = "), DecimalText(model.StartNumber), QLatin1Char(';'));

    std::vector<ElementScript> scripts;
    scripts.reserve(model.Elements.size());
    for (qint64 i = 0; i < model.Count(); ++i) {
        const DesignElement &e = *model.ElementByIndex(i);
        const QString upperKind = UpperText(e.Kind);
        ElementScript script;
        script.id = GeneratedName(e);
        script.call = CallFor(upperKind);
        script.keyboard = upperKind == QLatin1String("KEYBOARD");
        script.bitmap = upperKind == QLatin1String("SDBMP");
        scripts.push_back(std::move(script));
    }

    for (qint64 i = 0; i < model.Count(); ++i) {
        PutStatement(out, QLatin1String("let "), scripts[i].id, QLatin1String(" = START_NUM + "),
                     DecimalText(model.ElementByIndex(i)->Number), QLatin1Char(';'));
    }
    Put(out, kLineEnd);

    PutStatement(out, QLatin1String("let result = displaySetOrientation("), BasicBool(model.LandscapeMode),
                 QLatin1String(");"));
    PutStatement(out, QLatin1String("result = displayRemoveAllElements();"));
    PutStatement(out, QLatin1String("result = displayClear("), model.ScreenColor, QLatin1String(");"));

    // The background takes the reserved element number 0 and an SD bitmap's argument order.
    if (!TrimText(model.ScreenBmpName).isEmpty()) {
        Put(out, kIndent, QLatin1String("result = displayAddBmpFromFile(0, 0, 0, "));
        PutQuoted(out, DevicePath(model.ScreenBmpRuntimePath, model.ScreenBmpName));
        Put(out, QLatin1String(", 0);"), kLineEnd);
    }

    // A kind outside the table (which the editor never creates) gets its let line only.
    for (qint64 i = 0; i < model.Count(); ++i) {
        const ElementScript &script = scripts[i];
        if (script.keyboard || !script.call)
            continue;
        const DesignElement &e = *model.ElementByIndex(i);
        PutElementCall(out, e, script.id, *script.call);
        if (!script.bitmap) {
            PutStatement(out, QLatin1String("result = displaySetColors("), script.id, QLatin1String(", "),
                         e.TextColor, QLatin1String(", "), e.BackgroundColor, QLatin1String(");"));
        }
    }

    for (qint64 i = 0; i < model.Count(); ++i) {
        if (!scripts[i].keyboard)
            continue;
        PutStatement(out, QLatin1String("result = displayAddKeyboard("), scripts[i].id, QLatin1String(", "),
                     model.NameForElementNumber(model.ElementByIndex(i)->KeyboardTarget),
                     QLatin1String(");"));
        break;
    }

    PutStatement(out, QLatin1String("result = displayRefresh();"));
    PutStatement(out, QLatin1String("return 1;"));
    Put(out, QLatin1String("end function"), kLineEnd);
    return out;
}

/*
 * Builds elements with per-kind defaults, copies them, and answers case-insensitive kind tests.
 * The constructor names the element from its upper-cased kind and number, then takes caption,
 * font, value, icon number and keyboard target from the first table row whose kind matches; an
 * unknown kind keeps the member initialisers. Clone rebuilds through the constructor at an offset
 * and then copies the remaining fields over those defaults.
 */
#include "model/DesignElement.h"

#include "model/SharedRules.h"

namespace {

struct KindDefaults
{
    const char *kind;
    const char *caption;
    qint64 font;
    qint64 value;
    qint64 iconNumber;
    qint64 keyboardTarget;
};

// Only ListBox differs in font (1) and value (0); Icon starts at icon number 1 and Keyboard with
// keyboard target 1.
constexpr KindDefaults kKindDefaults[] = {
    {"Button", "Button", 2, 50, 0, 0},
    {"TextBox", "Text", 2, 50, 0, 0},
    {"PasswordTextBox", "", 2, 50, 0, 0},
    {"Label", "Label", 2, 50, 0, 0},
    {"CheckBox", "Option", 2, 50, 0, 0},
    {"Slider", "", 2, 50, 0, 0},
    {"Icon", "Icon 1", 2, 50, 1, 0},
    {"SDBmp", "image.bmp", 2, 50, 0, 0},
    {"Keyboard", "Keyboard", 2, 50, 0, 1},
    {"ListBox", "Item 1|Item 2|Item 3", 1, 0, 0, 0},
    {"AnalogMeter", "Meter", 2, 50, 0, 0},
    {"VerticalBarMeter", "Bar", 2, 50, 0, 0},
    {"Lamp", "LAMP", 2, 50, 0, 0},
    {"Switch", "SWITCH", 2, 50, 0, 0},
    {"ToggleSwitch", "TOGGLE", 2, 50, 0, 0},
    {"RoundedButton", "BUTTON", 2, 50, 0, 0},
};

} // namespace

DesignElement::DesignElement(const QString &kind, qint64 number, qint64 x, qint64 y, qint64 w, qint64 h)
    : H(h), Kind(kind), Number(number), W(w), X(x), Y(y)
{
    // Kind "Label" with number 3 gives "LABEL3"; callers may replace it afterwards.
    Name = UpperText(kind) + DecimalText(number);
    for (const KindDefaults &row : kKindDefaults) {
        if (SameText(kind, QLatin1String(row.kind))) {
            Caption = QString::fromLatin1(row.caption);
            Font = row.font;
            Value = row.value;
            IconNumber = row.iconNumber;
            KeyboardTarget = row.keyboardTarget;
            break;
        }
    }
}

DesignElement DesignElement::Clone(qint64 newNumber) const
{
    // The offset uses saturating addition, so an element already at the 64-bit maximum stays there
    // instead of wrapping.
    DesignElement copy(Kind, newNumber, SatAdd(X, 5), SatAdd(Y, 5), W, H);
    copy.Caption = Caption;
    copy.Font = Font;
    copy.TextColor = TextColor;
    copy.BackgroundColor = BackgroundColor;
    copy.Minimum = Minimum;
    copy.Maximum = Maximum;
    copy.Value = Value;
    copy.MaximumLength = MaximumLength;
    copy.Checked = Checked;
    copy.IconNumber = IconNumber;
    copy.KeyboardTarget = KeyboardTarget;
    copy.CornerRadius = CornerRadius;
    // The name is copied as is, so the clone carries the same Name as the original until a caller
    // renames it.
    copy.Name = Name;
    copy.BmpLocalPath = BmpLocalPath;
    copy.BmpRuntimePath = BmpRuntimePath;
    // The shared pointer is copied, so both elements show the same image object without loading it
    // again.
    copy.BmpPicture = BmpPicture;
    return copy;
}

bool IsSupportedElementKind(const QString &kind)
{
    for (const char *known : ElementKinds) {
        if (SameText(kind, QLatin1String(known)))
            return true;
    }
    return false;
}

bool IsKind(const DesignElement &e, const char *kind)
{
    return SameText(e.Kind, QLatin1String(kind));
}

bool IsFixedSizeKind(const QString &kind)
{
    return SameText(kind, QStringLiteral("Icon")) || SameText(kind, QStringLiteral("SDBmp"));
}

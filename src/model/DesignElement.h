#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

#include <memory>

// A loaded bitmap, shared and never changed, so that copies of an element show
// the same picture object.
using SharedPicture = std::shared_ptr<const QImage>;

// The sixteen element kinds, in the order the kind defaults are looked up.
inline constexpr const char *ElementKinds[] = {
    "Button", "TextBox", "PasswordTextBox", "Label", "CheckBox", "Slider", "Icon", "SDBmp",
    "Keyboard", "ListBox", "AnalogMeter", "VerticalBarMeter", "Lamp", "Switch", "ToggleSwitch",
    "RoundedButton",
};

// One element of the designed screen. A plain value; positions and sizes are
// device pixels, colours are RGB565 values held as decimal text.
struct DesignElement
{
    DesignElement(const QString &kind, qint64 number, qint64 x, qint64 y, qint64 w, qint64 h);

    // A copy with another number, moved by (5, 5), sharing the picture.
    DesignElement Clone(qint64 newNumber) const;

    QString BackgroundColor = QStringLiteral("0");
    QString BmpLocalPath;
    SharedPicture BmpPicture;
    QString BmpRuntimePath;
    QString Caption;
    bool Checked = false;
    qint64 CornerRadius = 10;
    qint64 Font = 2;
    qint64 H = 0;
    qint64 IconNumber = 0;
    qint64 KeyboardTarget = 0;
    QString Kind;
    qint64 Maximum = 100;
    qint64 MaximumLength = 32;
    qint64 Minimum = 0;
    QString Name;
    qint64 Number = 0;
    QString TextColor = QStringLiteral("65535");
    qint64 Value = 50;
    bool Visible = true;
    qint64 W = 0;
    qint64 X = 0;
    qint64 Y = 0;
};

// True when kind is one of the sixteen kinds, letter case ignored, nothing trimmed.
bool IsSupportedElementKind(const QString &kind);

// True when the element's kind equals the given kind text, letter case ignored.
bool IsKind(const DesignElement &e, const char *kind);

// "Icon" and "SDBmp" cannot be resized by the user.
bool IsFixedSizeKind(const QString &kind);

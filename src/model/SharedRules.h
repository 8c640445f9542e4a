#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// The text and number rules that every part of the designer shares, so that the
// preview, the hit tests, the prompts, the script and the project files agree.

// Rounds to the nearest integer, halves away from zero. Saturates at the 64-bit
// limits; NaN gives 0.
qint64 Round(double value);

// Reads a signed 64-bit decimal integer and never fails: white space around it
// is ignored, an optional sign and the longest run of ASCII digits are read,
// text with no digits gives 0, values beyond 64 bits saturate.
qint64 ParseInteger(QStringView text);

// Plain decimal digits with a leading "-" when negative.
QString DecimalText(qint64 value);

// Removes white space (Unicode white space, as QChar::isSpace) at both ends.
QString TrimText(const QString &text);
QString UpperText(const QString &text);
QString LowerText(const QString &text);

// Case-blind equality: two texts are the same when their upper-cased forms are.
bool SameText(const QString &a, const QString &b);

// Saturating 64-bit arithmetic: positions and sizes may carry anything a
// project file holds, and overflow must never happen.
qint64 SatAdd(qint64 a, qint64 b);
qint64 SatSub(qint64 a, qint64 b);
qint64 SatMul(qint64 a, qint64 b);

template <typename T>
constexpr T Clamp(T value, T low, T high)
{
    return value < low ? low : (value > high ? high : value);
}

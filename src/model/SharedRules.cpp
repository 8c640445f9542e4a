/*
 * Text and arithmetic helpers shared by the model: rounding to a 64-bit integer, lenient integer
 * parsing, decimal and case conversion, case-insensitive comparison, and saturating add, subtract
 * and multiply. Integer results are clamped to the qint64 range instead of wrapping, so positions
 * and sizes derived from typed values cannot overflow.
 */
#include "model/SharedRules.h"

#include <cmath>
#include <limits>

namespace {
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();
} // namespace

qint64 Round(double value)
{
    // NaN gives 0; std::round takes halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
    if (std::isnan(value))
        return 0;
    const double rounded = std::round(value);
    // 2^63 is exactly representable; anything at or beyond it saturates.
    if (rounded >= 9223372036854775808.0)
        return kMax;
    // -2^63 is exactly the minimum, so it and anything below give kMin.
    if (rounded <= -9223372036854775808.0)
        return kMin;
    return static_cast<qint64>(rounded);
}

qint64 ParseInteger(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Leading white space and one sign are skipped, and parsing stops at the first non-digit: "
    // +42px" gives 42, and text with no digits gives 0.
    while (i < n && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Accumulate as a negative number so that the minimum value is reachable.
    qint64 value = 0;
    bool saturated = false;
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        const int digit = text[i].unicode() - u'0';
        if (saturated)
            continue;
        // (kMin + digit) / 10 truncates toward zero, giving the smallest value that can take one
        // more digit without passing kMin; once saturated, the remaining digits are read but
        // ignored.
        if (value < (kMin + digit) / 10) {
            saturated = true;
            continue;
        }
        value = value * 10 - digit;
    }
    if (saturated)
        return negative ? kMin : kMax;
    if (negative)
        return value;
    // The positive text 9223372036854775808 accumulates exactly to kMin and is clamped to kMax;
    // any other value negates exactly.
    return value == kMin ? kMax : -value;
}

QString DecimalText(qint64 value)
{
    return QString::number(value);
}

QString TrimText(const QString &text)
{
    return text.trimmed();
}

QString UpperText(const QString &text)
{
    return text.toUpper();
}

QString LowerText(const QString &text)
{
    return text.toLower();
}

namespace {

bool IsAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

char16_t AsciiUpper(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c;
}

} // namespace

bool SameText(const QString &a, const QString &b)
{
    // Kinds and record keys are plain ASCII, where comparing letter by letter gives
    // what comparing the upper-cased texts gives, without building them.
    if (IsAscii(a) && IsAscii(b)) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (AsciiUpper(a[i].unicode()) != AsciiUpper(b[i].unicode()))
                return false;
        }
        return true;
    }
    // Non-ASCII text falls back to full Unicode upper-casing of both texts.
    return a.toUpper() == b.toUpper();
}

qint64 SatAdd(qint64 a, qint64 b)
{
    qint64 result;
    if (__builtin_add_overflow(a, b, &result))
        return b > 0 ? kMax : kMin;
    return result;
}

qint64 SatSub(qint64 a, qint64 b)
{
    qint64 result;
    // Subtraction overflows only when b's sign is opposite to a's; a negative b means the true
    // result is too large.
    if (__builtin_sub_overflow(a, b, &result))
        return b < 0 ? kMax : kMin;
    return result;
}

qint64 SatMul(qint64 a, qint64 b)
{
    qint64 result;
    if (__builtin_mul_overflow(a, b, &result))
        return ((a < 0) != (b < 0)) ? kMin : kMax;
    return result;
}

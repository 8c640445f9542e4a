#pragma once

#include <QtGlobal>

#include <cmath>
#include <limits>

// Truncation toward zero to a 64-bit integer, saturating at the limits (NaN
// gives 0), so that no coordinate conversion is ever undefined.
inline qint64 Trunc(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 9223372036854775808.0)
        return std::numeric_limits<qint64>::max();
    if (value <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}

// An exact difference when it fits in 64 bits, else the nearest double: value
// ranges from a project file may span more than 64 bits.
inline double Difference(qint64 a, qint64 b)
{
    qint64 d;
    if (__builtin_sub_overflow(a, b, &d))
        return double(a) - double(b);
    return double(d);
}

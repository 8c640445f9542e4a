/*
 * Converts between the device's 16-bit RGB565 colours and 24-bit QColor values, and maps points of
 * the colour picker's field to colours. ColorFromRGB565 unpacks and widens each channel, while
 * RGB565FromRGB narrows, rounds and packs them. Both picker functions go through PickerChannels,
 * so the colour shown at a point and the value stored for it come from the same channel values.
 */
#include "render/Rgb565.h"

#include "model/SharedRules.h"

#include <cmath>

QColor ColorFromRGB565(qint64 value)
{
    const qint64 v = Clamp<qint64>(value, 0, 65535);
    // Integer division splits the value, and truncating division widens it: 63488 gives red5 = 31,
    // so red is 255; green6 = 32 gives 32 * 255 / 63 = 129.
    const qint64 red5 = v / 2048;
    const qint64 green6 = (v % 2048) / 32;
    const qint64 blue5 = v % 32;
    return QColor(int(red5 * 255 / 31), int(green6 * 255 / 63), int(blue5 * 255 / 31));
}

QColor ColorFromRGB565Text(const QString &text)
{
    return ColorFromRGB565(ParseInteger(text));
}

qint64 RGB565FromRGB(qint64 r, qint64 g, qint64 b)
{
    r = Clamp<qint64>(r, 0, 255);
    g = Clamp<qint64>(g, 0, 255);
    b = Clamp<qint64>(b, 0, 255);
    // Each channel is scaled to its bit width and rounded, then shifted by multiplying (green by
    // 32 = 5 bits, red by 2048 = 11 bits). For example, g = 128 gives 31.6, which rounds to 32.
    return Round(double(r) * 31.0 / 255.0) * 2048 + Round(double(g) * 63.0 / 255.0) * 32
           + Round(double(b) * 31.0 / 255.0);
}

namespace {

struct Channels
{
    qint64 r, g, b;
};

Channels PickerChannels(qint64 x, qint64 y)
{
    // h runs from 0 to 6 across the 320 columns, and v falls from 1 on row 0 to 0.18 on row 179.
    const double h = double(Clamp<qint64>(x, 0, 319)) / 319.0 * 6.0;
    const double v = 1.0 - double(Clamp<qint64>(y, 0, 179)) / 179.0 * 0.82;
    const double floorH = std::floor(h);
    // At x = 319, h is exactly 6, and % 6 turns it into sector 0, so the right edge shows the same
    // red as the left edge.
    const int sector = int(floorH) % 6;
    const double f = h - floorH;
    const double q = v * (1.0 - f);
    const double t = v * f;
    double r = 0, g = 0, b = 0;
    switch (sector) {
    case 0: r = v; g = t; b = 0; break;
    case 1: r = q; g = v; b = 0; break;
    case 2: r = 0; g = v; b = t; break;
    case 3: r = 0; g = q; b = v; break;
    case 4: r = t; g = 0; b = v; break;
    default: r = v; g = 0; b = q; break;
    }
    return {Round(255.0 * r), Round(255.0 * g), Round(255.0 * b)};
}

} // namespace

QColor PickerColorAt(qint64 x, qint64 y)
{
    const Channels c = PickerChannels(x, y);
    return QColor(int(c.r), int(c.g), int(c.b));
}

qint64 PickerRGB565At(qint64 x, qint64 y)
{
    const Channels c = PickerChannels(x, y);
    return RGB565FromRGB(c.r, c.g, c.b);
}

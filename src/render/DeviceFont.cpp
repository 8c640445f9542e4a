/*
 * Gives pixel metrics of the device fonts from fixed tables: three per-character advance tables
 * indexed by code minus 32, and per-font line height and ascent arrays. Fonts 4 to 6 take their
 * advances from the font-3 table scaled by 4/3. The walking helpers treat a valid surrogate pair
 * as one character, and the width and count loops step by CharacterLength so they agree with it.
 */
#include "render/DeviceFont.h"

#include "model/SharedRules.h"

#include <array>

namespace {

using AdvanceTable = std::array<quint8, 95>;

// Advances of the characters 32 (blank) to 126 ("~") of fonts 1, 2 and 3.
// Fonts 4 to 6 are drawn from the font-3 table.
constexpr AdvanceTable kFont1 = {
    4,  5, 6, 10, 8, 11, 9, 3,  5, 5, 6, 10, 4,  4,  4,  4, //
    8,  8, 8, 8,  8, 8,  8, 8,  8, 8, 4, 4,  10, 10, 10, 6, //
    12, 8, 8, 8,  9, 8,  7, 9,  9, 4, 4, 8,  7,  10, 9,  9, //
    7,  9, 8, 8,  7, 9,  8, 12, 8, 7, 8, 5,  4,  5,  10, 6, //
    6,  7, 8, 7,  8, 7,  4, 8,  8, 3, 3, 7,  3,  12, 8,  7, //
    8,  8, 5, 6,  5, 8,  7, 10, 7, 7, 6, 8,  4,  8,  10,
};
constexpr AdvanceTable kFont2 = {
    6,  7,  8,  15, 11, 17, 14, 5,  7,  7,  9,  15, 6,  6,  6,  6,  //
    11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 6,  6,  15, 15, 15, 10, //
    18, 12, 12, 13, 14, 11, 10, 14, 14, 5,  5,  12, 10, 16, 13, 14, //
    11, 14, 12, 11, 11, 13, 12, 18, 12, 11, 12, 7,  6,  7,  15, 9,  //
    9,  11, 11, 10, 11, 11, 6,  11, 11, 5,  5,  10, 5,  18, 11, 11, //
    11, 11, 7,  9,  7,  11, 11, 15, 11, 11, 9,  11, 6,  11, 15,
};
constexpr AdvanceTable kFont3 = {
    8,  10, 11, 20, 15, 23, 19, 7,  9,  9,  12, 20, 8,  9,  8,  8,  //
    15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 8,  8,  20, 20, 20, 13, //
    24, 16, 16, 17, 18, 15, 14, 19, 18, 7,  7,  16, 13, 21, 18, 19, //
    14, 19, 17, 15, 15, 18, 16, 24, 16, 15, 16, 9,  8,  9,  20, 12, //
    12, 15, 15, 13, 15, 15, 8,  15, 15, 7,  7,  14, 7,  23, 15, 15, //
    15, 15, 10, 12, 9,  15, 14, 20, 14, 14, 13, 15, 8,  15, 20,
};

constexpr std::array<qint64, 6> kLineHeight = {15, 22, 29, 39, 48, 64};
constexpr std::array<qint64, 6> kAscent = {12, 17, 23, 31, 38, 51};

// Out-of-range fonts are clamped: 0 or below gives index 0, 7 or above gives index 5, so every
// array lookup stays in range.
int FontIndex(qint64 font)
{
    return int(Clamp<qint64>(font, 1, 6)) - 1;
}

} // namespace

qint64 Z4RCharacterAdvance(char32_t code, qint64 font)
{
    // Replacing every code outside 32..126 with "?" keeps index within 0..94, the 95 table
    // entries.
    if (code < 32 || code > 126)
        code = U'?';
    const size_t index = code - 32;
    switch (FontIndex(font)) {
    case 0:
        return kFont1[index];
    case 1:
        return kFont2[index];
    case 2:
        return kFont3[index];
    // Fonts 4, 5 and 6 all land here and get the same advance. (4x + 2) / 3 is the ceiling of 4x /
    // 3: a font-3 advance of 8 gives 11, of 9 gives 12.
    default:
        // 4/3 of the font-3 advance, rounded up.
        return (4 * qint64(kFont3[index]) + 2) / 3;
    }
}

qint64 Z4RFontPixelHeight(qint64 font)
{
    return kLineHeight[size_t(FontIndex(font))];
}

qint64 Z4RFontAscent(qint64 font)
{
    return kAscent[size_t(FontIndex(font))];
}

// index must be below text.size(). Only a high surrogate directly followed by a low one counts as
// 2; a lone surrogate, or a high one in the last unit, counts as 1.
qsizetype CharacterLength(QStringView text, qsizetype index)
{
    if (index + 1 < text.size() && text[index].isHighSurrogate() && text[index + 1].isLowSurrogate())
        return 2;
    return 1;
}

char32_t CharacterAt(QStringView text, qsizetype index)
{
    // A lone surrogate comes back as its own code unit, which lies outside 32..126 and so measures
    // as "?".
    if (CharacterLength(text, index) == 2)
        return QChar::surrogateToUcs4(text[index], text[index + 1]);
    return text[index].unicode();
}

qsizetype CharacterCount(QStringView text)
{
    qsizetype count = 0;
    // Example: "a" followed by one non-BMP character is three UTF-16 units but counts as 2.
    for (qsizetype i = 0; i < text.size(); i += CharacterLength(text, i))
        ++count;
    return count;
}

qint64 Z4RGlyphAdvance(QStringView text, qint64 font)
{
    if (text.isEmpty())
        return 0;
    return Z4RCharacterAdvance(CharacterAt(text, 0), font);
}

qint64 Z4RTextPixelWidth(QStringView text, qint64 font)
{
    qint64 width = 0;
    // A non-BMP character adds one "?" advance, not two.
    for (qsizetype i = 0; i < text.size(); i += CharacterLength(text, i))
        width += Z4RCharacterAdvance(CharacterAt(text, i), font);
    return width;
}

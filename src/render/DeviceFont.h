#pragma once

#include <QStringView>
#include <QtGlobal>

// The pixel metrics of the device's six built-in fonts. Preview text is laid
// out with these, never with the desktop face's own widths, so that lines,
// wraps and cut-offs fall where the device puts them. Every font number is
// clamped to 1..6 first. Results are unscaled device pixels.

qint64 Z4RFontPixelHeight(qint64 font);
qint64 Z4RFontAscent(qint64 font);

// The advance of the first character of text (0 for empty text). A character
// outside the printable ASCII range measures as "?".
qint64 Z4RGlyphAdvance(QStringView text, qint64 font);

// The advance of one character given by its code.
qint64 Z4RCharacterAdvance(char32_t code, qint64 font);

// The sum of the advances of every character of text.
qint64 Z4RTextPixelWidth(QStringView text, qint64 font);

// Text is measured and drawn by characters, not by UTF-16 units: a surrogate
// pair is one character. These walk a text that way.
qsizetype CharacterLength(QStringView text, qsizetype index);
char32_t CharacterAt(QStringView text, qsizetype index);
qsizetype CharacterCount(QStringView text);

#pragma once

#include <QString>

struct DesignElement;

// The element's identifier in the device script: its trimmed, upper-cased name
// (or kind and number when blank) with blanks and line breaks turned into "_";
// a toggle switch is always FLIPSWITCH<number>.
QString GeneratedName(const DesignElement &e);

// The script function's name: the trimmed screen name with blanks and line
// breaks turned into "_", or createScreen when empty.
QString ScreenFunctionName(const QString &screenName);

// Makes a text safe between double quotes: " becomes ', CR and LF become blanks.
QString EscapeBasic(QString text);

#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

// The device's 16-bit colours (red 15-11, green 10-5, blue 4-0) and the
// editor's 24-bit ones.

// The 24-bit colour a value is shown in; the value is clamped to 0..65535.
QColor ColorFromRGB565(qint64 value);

// A model colour text, read with the shared integer parse.
QColor ColorFromRGB565Text(const QString &text);

// Packs three 8-bit channels (each clamped to 0..255) into an RGB565 value.
qint64 RGB565FromRGB(qint64 r, qint64 g, qint64 b);

// The colour picker's 320 x 180 field: hue across, brightness down.
QColor PickerColorAt(qint64 x, qint64 y);
qint64 PickerRGB565At(qint64 x, qint64 y);

#pragma once

#include <QString>
#include <QtGlobal>

// How the chrome's texts are set: one face with Arial's widths on every
// platform (fontconfig serves Liberation Sans for it, Windows has Arial), so
// that the fixed layout of the canvas holds its texts wherever it runs. The
// element preview keeps its own device faces.
//
// Measuring needs the GUI application object. Results are cached by text,
// settings and room, so a paint looks them up instead of measuring again.

// The size and weight of a chrome text. One point is 4/3 of a canvas pixel.
struct TextSettings
{
    float points;
    bool bold;
    friend bool operator==(const TextSettings &, const TextSettings &) = default;
};

// No fixed text is shrunk below this size.
inline constexpr float MinimumFittedPoints = 8.0f;
// Fitted sizes are tried in steps of a quarter point.
inline constexpr float FittedPointsStep = 0.25f;

QString ChromeFontFamily();

// The advance width of text in canvas pixels, as the canvas draws it.
qreal ChromeTextWidth(const QString &text, const TextSettings &settings);

// The settings a fixed text is drawn in so that it stays within width pixels
// of its anchor: the given size when it fits, otherwise the largest smaller
// size that fits, down to MinimumFittedPoints. Bold is kept.
TextSettings FittedTextSettings(const QString &text, const TextSettings &settings, qint64 width);

// A value as drawn in a cell width pixels wide from its anchor: whole when it
// fits, otherwise cut at the right with "…" so that it stays inside.
QString ElidedValueText(const QString &text, const TextSettings &settings, qint64 width);

// The cached measurements; tests drop them between cases.
void ClearChromeTextCache();

#pragma once

#include "render/ChromeText.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <vector>

class ScreenModel;
struct DesignElement;
struct ToolbarButton;

// The texts and highlights the chrome shows, computed from the model as plain
// data; the painter only places them at the anchors of the canvas layout.

// The sizes the chrome's texts are set in before any fitting.
inline constexpr TextSettings HeaderTitleSettings{18, true};
inline constexpr TextSettings ChromeBodySettings{12, false}; // subtitle, buttons, list, inspector
inline constexpr TextSettings PickerTitleSettings{14, true};
inline constexpr TextSettings PickerBodySettings{11, false};

inline const QString HeaderTitleText = QStringLiteral("Z4R Screen Designer");
inline const QString ToolboxHeaderText = QStringLiteral("ELEMENTS");
inline const QString InspectorHeaderText = QStringLiteral("PROPERTIES (click a row to edit)");
inline const QString PickCaptionText = QStringLiteral("Pick");

// "320 × 480 portrait display • coordinates remain exact" and the like.
QString HeaderSubtitleText(const ScreenModel &model);

// A toolbar button's caption: its fixed caption, or the orientation name.
QString ToolbarCaption(const ToolbarButton &button, const ScreenModel &model);

// Copy Z4R BASIC always; the orientation button in landscape; Background BMP
// while a background picture is loaded; Sample Color while sampling is armed.
bool ToolbarHighlighted(const ToolbarButton &button, const ScreenModel &model);

// The element list line: the number, two blanks, the kind ("1  Label").
QString ToolboxRowText(const DesignElement &e);

// The first count characters of a text; a character outside the Basic
// Multilingual Plane counts as one and is never split.
QString LeftCharacters(const QString &text, qsizetype count);

// One inspector row: its label and the value as drawn (a plain row's value cut
// to 24 characters, a colour row's whole). The painter marks a cut value with
// "…" and elides any value at the end of its cell.
struct InspectorRowText
{
    QString label;
    QString value;
    bool colour = false;
    bool cut = false; // the value lost characters to the 24-character limit
    friend bool operator==(const InspectorRowText &, const InspectorRowText &) = default;
};

struct InspectorContent
{
    static constexpr qsizetype PlainValueCharacters = 24;
    static constexpr qsizetype BackgroundPathCharacters = 34;
    // The notes lines after these show a value, the background bitmap's path.
    static constexpr qsizetype FixedNotesLines = 4;

    std::array<InspectorRowText, 3> screenRows; // screen colour, screen / function, start number
    // The selected element's nineteen rows, InspectorRow 0 to 18; empty without a selection.
    std::vector<InspectorRowText> elementRows;
    // The notes box lines (four, or five with a background bitmap); empty without a selection.
    QStringList notesLines;
    bool backgroundPathCut = false; // the BG BMP line lost characters to the 34-character limit
};

// A value as the painter hands it to the width elision: a cut one ends in "…".
QString MarkedValue(const QString &value, bool cut);

// Reads the selection as it stands (the paint brings it into range first).
InspectorContent InspectorContentFor(const ScreenModel &model);

// The fixed texts of the colour picker panel.
inline const QString PickerTitleText = QStringLiteral("Z4R RGB565 COLOR PICKER");
inline const QString PickerHintText =
    QStringLiteral("Click a color. The exact decimal RGB565 value is shown below.");
inline const QString PickerValueLabelText = QStringLiteral("RGB565 decimal");
inline const QString PickerOKText = QStringLiteral("OK");

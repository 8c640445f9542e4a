#pragma once

#include <QString>

class BmpCache;
class Platform;
class ScreenModel;
struct LoadedProject;
struct LoadSkips;

// Asks for a file name and writes the screen into it. The file is replaced only
// once everything was written: a failed save leaves an earlier file as it was,
// shows why, and keeps the status text.
void SaveProject(ScreenModel &model, Platform &platform);

// The name the save dialog suggests: the script function's name and
// ".z4rscreen", made a plain file name. Path separators, control characters
// and the characters Windows refuses in names become "_", so that a screen
// name cannot steer the dialog into another folder.
QString SuggestedProjectFileName(const QString &screenName);

// The status text of a finished load: "Project loaded: " and the file name,
// followed, when the load left anything out, by one sentence with the counts.
QString LoadedStatusText(const QString &fileName, const LoadSkips &skips);

// Asks for a project file and reads it. The screen is replaced whole, or not at
// all when the file is refused or cannot be read.
void LoadProject(ScreenModel &model, Platform &platform);

// Puts a loaded project's screen into the model: orientation, elements, colour,
// name, start number and the background texts; selects the first element.
// Pictures are not reloaded.
void ApplyLoadedScreen(ScreenModel &model, LoadedProject project);

// Replaces the screen with a loaded project, reloads the background picture
// (from the cache the elements' pictures came from, when given), sets the
// title, selects the first element and reports the file name and what the
// load left out.
void CommitLoadedProject(ScreenModel &model, LoadedProject project, const QString &fileName,
                         LoadSkips skips, BmpCache *cache = nullptr);

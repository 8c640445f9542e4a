#pragma once

#include <QString>

class Platform;
class ScreenModel;
struct LoadedProject;

// Asks for a file name and writes the screen into it. The file is replaced only
// once everything was written: a failed save leaves an earlier file as it was,
// shows why, and keeps the status text.
void SaveProject(ScreenModel &model, Platform &platform);

// Asks for a project file and reads it. The screen is replaced whole, or not at
// all when the file is refused or cannot be read.
void LoadProject(ScreenModel &model, Platform &platform);

// Puts a loaded project's screen into the model: orientation, elements, colour,
// name, start number and the background texts; selects the first element.
// Pictures are not reloaded.
void ApplyLoadedScreen(ScreenModel &model, LoadedProject project);

// Replaces the screen with a loaded project, reloads the background picture,
// sets the title, selects the first element and reports the file name.
void CommitLoadedProject(ScreenModel &model, LoadedProject project, const QString &fileName);

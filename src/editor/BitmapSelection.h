#pragma once

#include "model/DesignElement.h"

#include <QString>

class Platform;
class ScreenModel;

// A chosen bitmap file: its name with extension and its native path.
struct BmpFile
{
    QString name;
    QString nativePath;
};

// The result of reading a BMP: a picture, or the loader's error message.
struct BmpLoadResult
{
    SharedPicture picture;
    QString error;
};

BmpLoadResult LoadBmpFile(const QString &path);

// Asks for a BMP file and loads it. False (with a message where the choice was
// refused) when cancelled, when the name does not end in .bmp or when it fails to load.
bool SelectSDBmp(Platform &platform, BmpFile &file, SharedPicture &picture);

// Asks where the bitmap is stored on the device: "/sdcard/<name>" for S,
// "/spiffs/<name>" for P, and an empty text for any other answer or Cancel.
QString ChooseBmpRuntimePath(Platform &platform, const QString &fileName);

// Chooses the screen background bitmap, which must be exactly the screen's size.
void ChooseScreenBackgroundBmp(ScreenModel &model, Platform &platform);
void ClearScreenBackgroundBmp(ScreenModel &model);

// Silent reloads of the preview pictures after a project was read.
void LoadScreenBackgroundPreview(ScreenModel &model);
void LoadSDBmpPreview(DesignElement &e);

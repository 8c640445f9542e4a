#pragma once

#include "model/DesignElement.h"

#include <QString>

class BmpCache;
class Platform;
class ScreenModel;

// No picture a 480 x 320 screen can show comes near these: a larger file, or
// a picture that would decode to more, is refused instead of being held.
inline constexpr qint64 MaxBmpFileBytes = 64 * 1024 * 1024;
inline constexpr int MaxBmpPictureMiB = 64;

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

// Reads a BMP file without waiting on it (pipes and devices are refused) and
// decodes it. Only BMP is accepted, whatever the content looks like: the
// device opens nothing else.
BmpLoadResult LoadBmpFile(const QString &path);
BmpLoadResult DecodeBmp(const QByteArray &bytes);

// Asks for a BMP file and loads it. False (with a message where the choice was
// refused) when cancelled, when the name does not end in .bmp or when it fails to load.
bool SelectSDBmp(Platform &platform, BmpFile &file, SharedPicture &picture);

// Asks where the bitmap is stored on the device: "/sdcard/<name>" for S,
// "/spiffs/<name>" for P, and an empty text for any other answer or Cancel.
QString ChooseBmpRuntimePath(Platform &platform, const QString &fileName);

// Chooses the screen background bitmap, which must be exactly the screen's size.
void ChooseScreenBackgroundBmp(ScreenModel &model, Platform &platform);
void ClearScreenBackgroundBmp(ScreenModel &model);

// What a silent preview reload found.
enum class PreviewReload {
    NoPath,     // the local path is blank
    NotFound,   // no file at the local path
    Unreadable, // the file could not be read or is no BMP
    WrongSize,  // a background that is not the screen's size
    Loaded,
};

// Silent reloads of the preview pictures after a project was read. With a
// cache, every element and the background naming one file share one picture.
PreviewReload LoadScreenBackgroundPreview(ScreenModel &model, BmpCache *cache = nullptr);
PreviewReload LoadSDBmpPreview(DesignElement &e, BmpCache *cache = nullptr);

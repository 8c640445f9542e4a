/*
 * Loads BMP files and asks the user which bitmap to use and where the device stores it.
 * SelectSDBmp checks the extension and loads the file, and ChooseBmpRuntimePath turns an S or P
 * answer into a device path. ChooseScreenBackgroundBmp chains both with an exact size check and
 * writes the model's four background fields only after every step succeeds. The preview loaders
 * reload silently from a stored local path and report the outcome as a PreviewReload. When given a
 * BmpCache they go through it, so one file is decoded once.
 */
#include "editor/BitmapSelection.h"

#include "app/Platform.h"
#include "editor/BmpCache.h"
#include "model/ScreenModel.h"
#include "model/SharedRules.h"
#include "project/RegularFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <memory>

BmpLoadResult LoadBmpFile(const QString &path)
{
    // ReadRegularFile is given MaxBmpFileBytes as its limit. Without bytes, its error is handed on
    // with a null picture, and nothing is decoded.
    const FileContent content = ReadRegularFile(path, MaxBmpFileBytes);
    if (!content.bytes)
        return {nullptr, content.error};
    return DecodeBmp(*content.bytes);
}

BmpLoadResult DecodeBmp(const QByteArray &bytes)
{
    BmpLoadResult result;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The format is forced to "bmp" and both auto-detection and content sniffing are turned off.
    // Content in any other image format therefore fails to decode.
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    // The limit is the reader's, for the whole program; bitmaps are the only
    // pictures the designer decodes.
    QImageReader::setAllocationLimit(MaxBmpPictureMiB);
    // A null image means decoding failed. The reader's errorString becomes the result's error and
    // the picture stays null.
    QImage image = reader.read();
    if (image.isNull()) {
        result.error = reader.errorString();
        return result;
    }
    // The image is moved into a shared pointer to const, so every holder of the result points at
    // one read-only picture.
    result.picture = std::make_shared<const QImage>(std::move(image));
    return result;
}

bool SelectSDBmp(Platform &platform, BmpFile &file, SharedPicture &picture)
{
    // The file is cleared first, so a false return never leaves an earlier choice in the caller's
    // BmpFile. The picture is only reset when loading fails; a cancel or a bad name leaves it as
    // it was.
    file = {};
    const QString path =
        platform.GetOpenFileName(QStringLiteral("Select a 16-bit or 24-bit BMP for the SD card"), {});
    if (path.isEmpty())
        return false;

    const QString name = QFileInfo(path).fileName();
    // The extension test ignores case and needs at least one character before it: "logo.BMP"
    // passes, while ".bmp" alone or "logo.png" is refused.
    if (name.size() <= 4 || LowerText(name.right(4)) != QLatin1String(".bmp")) {
        platform.ShowMessage(QStringLiteral("Please select a file whose name ends in .bmp."));
        return false;
    }

    BmpLoadResult loaded = LoadBmpFile(path);
    if (!loaded.picture) {
        picture.reset();
        // The loader's own message, when there is one, is added on a second line.
        QString message = QStringLiteral("The BMP could not be loaded.");
        if (!loaded.error.isEmpty())
            message += QLatin1Char('\n') + loaded.error;
        platform.ShowMessage(message);
        return false;
    }
    file.name = name;
    // The stored path is absolute and uses native separators, so later reloads do not depend on
    // the current directory.
    file.nativePath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    picture = loaded.picture;
    return true;
}

QString ChooseBmpRuntimePath(Platform &platform, const QString &fileName)
{
    const Platform::PromptAnswer answer = platform.Prompt(
        QStringLiteral("Where will this BMP be stored on the ESP32?\n"
                       "Enter S for SD card (/sdcard) or P for SPIFFS (/spiffs)."),
        QStringLiteral("BMP storage"), QStringLiteral("S"));
    // A cancelled prompt abandons the choice, as an unrecognised answer does.
    if (!answer.accepted)
        return {};
    // The answer is trimmed and upper-cased, so " p " counts as P. Any other text falls through to
    // the empty result.
    const QString choice = UpperText(TrimText(answer.text));
    if (choice == QLatin1String("P"))
        return QStringLiteral("/spiffs/") + fileName;
    if (choice == QLatin1String("S"))
        return QStringLiteral("/sdcard/") + fileName;
    return {};
}

void ChooseScreenBackgroundBmp(ScreenModel &model, Platform &platform)
{
    BmpFile file;
    SharedPicture picture;
    if (!SelectSDBmp(platform, file, picture))
        return;

    const qint64 sw = model.ScreenPixelWidth();
    const qint64 sh = model.ScreenPixelHeight();
    // The size must match exactly in both directions; an image one pixel off in either dimension
    // is refused with both sizes shown.
    if (picture->width() != sw || picture->height() != sh) {
        platform.ShowMessage(QStringLiteral("A screen background BMP must be exactly ") + DecimalText(sw)
                             + QStringLiteral(" pixels wide by ") + DecimalText(sh)
                             + QStringLiteral(" pixels high.\nSelected image: ")
                             + DecimalText(picture->width()) + QStringLiteral(" \u00D7 ")
                             + DecimalText(picture->height()));
        return;
    }

    // The storage question comes only after the size check, so a wrong-sized image never reaches
    // the prompt.
    const QString runtimePath = ChooseBmpRuntimePath(platform, file.name);
    if (runtimePath.isEmpty())
        return;

    // The model is written only here, after the file, the size and the storage path were all
    // accepted. A cancel at any step leaves the previous background intact.
    model.ScreenBmpName = file.name;
    model.ScreenBmpLocalPath = file.nativePath;
    model.ScreenBmpRuntimePath = runtimePath;
    model.ScreenBmpPicture = picture;
    model.UpdateStatus(QStringLiteral("Screen background BMP set to ") + runtimePath
                       + QStringLiteral(". It will use reserved element number 0."));
}

void ClearScreenBackgroundBmp(ScreenModel &model)
{
    // All four background fields are cleared together, so no runtime path is left without a
    // picture.
    model.ScreenBmpName.clear();
    model.ScreenBmpLocalPath.clear();
    model.ScreenBmpRuntimePath.clear();
    model.ScreenBmpPicture.reset();
    model.UpdateStatus(
        QStringLiteral("Screen background BMP cleared; solid Screen RGB565 color will be used."));
}

PreviewReload LoadScreenBackgroundPreview(ScreenModel &model, BmpCache *cache)
{
    // The picture is dropped first, so every outcome except Loaded leaves the model with none.
    // That includes WrongSize, where a picture was decoded but is then discarded.
    model.ScreenBmpPicture.reset();
    if (TrimText(model.ScreenBmpLocalPath).isEmpty())
        return PreviewReload::NoPath;
    if (!QFileInfo::exists(model.ScreenBmpLocalPath))
        return PreviewReload::NotFound;
    const BmpLoadResult loaded =
        cache ? cache->Load(model.ScreenBmpLocalPath) : LoadBmpFile(model.ScreenBmpLocalPath);
    if (!loaded.picture)
        return PreviewReload::Unreadable;
    // The decoded picture is checked against the model's current pixel size before it is kept.
    if (loaded.picture->width() != model.ScreenPixelWidth() ||
        loaded.picture->height() != model.ScreenPixelHeight())
        return PreviewReload::WrongSize;
    model.ScreenBmpPicture = loaded.picture;
    return PreviewReload::Loaded;
}

PreviewReload LoadSDBmpPreview(DesignElement &e, BmpCache *cache)
{
    // Unlike the background loader, this one keeps the element's old picture when the path is
    // blank or the file is missing. Only a load attempt replaces it, with a null picture when
    // decoding fails.
    if (TrimText(e.BmpLocalPath).isEmpty())
        return PreviewReload::NoPath;
    if (!QFileInfo::exists(e.BmpLocalPath))
        return PreviewReload::NotFound;
    e.BmpPicture = (cache ? cache->Load(e.BmpLocalPath) : LoadBmpFile(e.BmpLocalPath)).picture;
    return e.BmpPicture ? PreviewReload::Loaded : PreviewReload::Unreadable;
}

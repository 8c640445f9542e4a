#include "editor/BitmapSelection.h"

#include "app/Platform.h"
#include "model/ScreenModel.h"
#include "model/SharedRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <memory>

BmpLoadResult LoadBmpFile(const QString &path)
{
    BmpLoadResult result;
    // Opening a pipe or a device could block for ever; a bitmap is a plain file.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        result.error = QStringLiteral("This is not a regular file.");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    QImageReader reader(&file);
    QImage image = reader.read();
    if (image.isNull()) {
        result.error = reader.errorString();
        return result;
    }
    result.picture = std::make_shared<const QImage>(std::move(image));
    return result;
}

bool SelectSDBmp(Platform &platform, BmpFile &file, SharedPicture &picture)
{
    file = {};
    const QString path =
        platform.GetOpenFileName(QStringLiteral("Select a 16-bit or 24-bit BMP for the SD card"), {});
    if (path.isEmpty())
        return false;

    const QString name = QFileInfo(path).fileName();
    if (name.size() <= 4 || LowerText(name.right(4)) != QLatin1String(".bmp")) {
        platform.ShowMessage(QStringLiteral("Please select a file whose name ends in .bmp."));
        return false;
    }

    BmpLoadResult loaded = LoadBmpFile(path);
    if (!loaded.picture) {
        picture.reset();
        QString message = QStringLiteral("The BMP could not be loaded.");
        if (!loaded.error.isEmpty())
            message += QLatin1Char('\n') + loaded.error;
        platform.ShowMessage(message);
        return false;
    }
    file.name = name;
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
    if (picture->width() != sw || picture->height() != sh) {
        platform.ShowMessage(QStringLiteral("A screen background BMP must be exactly ") + DecimalText(sw)
                             + QStringLiteral(" pixels wide by ") + DecimalText(sh)
                             + QStringLiteral(" pixels high.\nSelected image: ")
                             + DecimalText(picture->width()) + QStringLiteral(" \u00D7 ")
                             + DecimalText(picture->height()));
        return;
    }

    const QString runtimePath = ChooseBmpRuntimePath(platform, file.name);
    if (runtimePath.isEmpty())
        return;

    model.ScreenBmpName = file.name;
    model.ScreenBmpLocalPath = file.nativePath;
    model.ScreenBmpRuntimePath = runtimePath;
    model.ScreenBmpPicture = picture;
    model.UpdateStatus(QStringLiteral("Screen background BMP set to ") + runtimePath
                       + QStringLiteral(". It will use reserved element number 0."));
}

void ClearScreenBackgroundBmp(ScreenModel &model)
{
    model.ScreenBmpName.clear();
    model.ScreenBmpLocalPath.clear();
    model.ScreenBmpRuntimePath.clear();
    model.ScreenBmpPicture.reset();
    model.UpdateStatus(
        QStringLiteral("Screen background BMP cleared; solid Screen RGB565 color will be used."));
}

void LoadScreenBackgroundPreview(ScreenModel &model)
{
    model.ScreenBmpPicture.reset();
    if (TrimText(model.ScreenBmpLocalPath).isEmpty())
        return;
    if (!QFileInfo::exists(model.ScreenBmpLocalPath))
        return;
    const BmpLoadResult loaded = LoadBmpFile(model.ScreenBmpLocalPath);
    if (loaded.picture && loaded.picture->width() == model.ScreenPixelWidth()
        && loaded.picture->height() == model.ScreenPixelHeight())
        model.ScreenBmpPicture = loaded.picture;
}

void LoadSDBmpPreview(DesignElement &e)
{
    if (TrimText(e.BmpLocalPath).isEmpty())
        return;
    if (!QFileInfo::exists(e.BmpLocalPath))
        return;
    e.BmpPicture = LoadBmpFile(e.BmpLocalPath).picture;
}

#include "project/ProjectFiles.h"

#include "app/Platform.h"
#include "codegen/ScriptNames.h"
#include "editor/BitmapSelection.h"
#include "editor/BmpCache.h"
#include "model/ScreenModel.h"
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"
#include "project/RegularFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <cerrno>

namespace {

void ShowSaveFailure(Platform &platform, const QString &errorText)
{
    platform.ShowMessage(QStringLiteral("The project could not be saved.\r\n") + errorText);
}

// The number (from 1) of the first line the reader would refuse as too long, or 0.
qint64 FirstOverlongLine(const QByteArray &text)
{
    qint64 number = 1;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        const qsizetype length = end - start - (end > start && text.at(end - 1) == '\r' ? 1 : 0);
        if (length > MaxProjectLineBytes)
            return number;
        start = end + 1;
        ++number;
    }
    return 0;
}

// Writes all bytes; false when the file took fewer. A short write is not an
// error to the system, so the rest is offered again until the call that
// fails carries the reason (a full disk, a size limit).
bool WriteAll(QSaveFile &file, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return file.flush() && file.error() == QFileDevice::NoError;
}

QString WriteError(const QSaveFile &file)
{
    // A file that stopped taking bytes without saying why is as good as full.
    return file.error() == QFileDevice::NoError ? qt_error_string(ENOSPC) : file.errorString();
}

bool IsRefusedInFileName(QChar c)
{
    static const QString refused = QStringLiteral("\\/:*?\"<>|");
    return c.category() == QChar::Other_Control || refused.contains(c);
}

QString Counted(qint64 n, const char *one, const char *many)
{
    return QString::number(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}

} // namespace

QString SuggestedProjectFileName(const QString &screenName)
{
    QString name = ScreenFunctionName(screenName) + QStringLiteral(".z4rscreen");
    for (QChar &c : name) {
        if (IsRefusedInFileName(c))
            c = QLatin1Char('_');
    }
    return name;
}

QString LoadedStatusText(const QString &fileName, const LoadSkips &skips)
{
    const QString loaded = QStringLiteral("Project loaded: ") + fileName;
    if (!skips.Any())
        return loaded;
    QStringList lines;
    if (skips.elementsPastLimit)
        lines << Counted(skips.elementsPastLimit, "element", "elements") +
                     QStringLiteral(" past the %1-element limit").arg(ScreenModel::MaxElements);
    if (skips.extraKeyboards)
        lines << Counted(skips.extraKeyboards, "second keyboard", "keyboards after the first");
    if (skips.unreadableLines)
        lines << Counted(skips.unreadableLines, "unreadable line", "unreadable lines");
    QStringList bitmaps;
    if (skips.bitmapsNotFound)
        bitmaps << Counted(skips.bitmapsNotFound, "bitmap not found", "bitmaps not found");
    if (skips.bitmapsUnreadable)
        bitmaps << Counted(skips.bitmapsUnreadable, "unreadable bitmap", "unreadable bitmaps");
    if (skips.backgroundsOfAnotherSize)
        bitmaps << Counted(skips.backgroundsOfAnotherSize, "background bitmap of the wrong size",
                           "background bitmaps of the wrong size");
    QStringList parts;
    if (!lines.isEmpty())
        parts << QStringLiteral("skipped ") + lines.join(QStringLiteral(", "));
    if (!bitmaps.isEmpty())
        parts << bitmaps.join(QStringLiteral(", "));
    return loaded + QStringLiteral(" (") + parts.join(QStringLiteral("; ")) + QLatin1Char(')');
}

void SaveProject(ScreenModel &model, Platform &platform)
{
    model.EnsureModel();
    const QString path = platform.GetSaveFileName(QStringLiteral("Save Z4R screen project"),
                                                  SuggestedProjectFileName(model.ScreenName), QString());
    if (path.isEmpty())
        return;

    const QByteArray bytes = WriteProjectText(model);
    // A file the reader would refuse is not written: the texts can be shortened first.
    if (const qint64 line = FirstOverlongLine(bytes)) {
        ShowSaveFailure(
            platform,
            QStringLiteral("Line %1 would be longer than %2 bytes.").arg(line).arg(MaxProjectLineBytes));
        return;
    }
    // Written beside the target and renamed over it only when complete, so a
    // failure at any point leaves an earlier project untouched.
    QSaveFile file(path);
    // Unbuffered: a write that fails while a buffer is flushed inside commit()
    // goes unnoticed there, and the cut-off file would replace the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        ShowSaveFailure(platform, file.errorString());
        return;
    }
    if (!WriteAll(file, bytes)) {
        const QString error = WriteError(file);
        file.cancelWriting();
        ShowSaveFailure(platform, error);
        return;
    }
    if (!file.commit()) {
        ShowSaveFailure(platform, file.errorString());
        return;
    }
    model.UpdateStatus(QStringLiteral("Project saved: ") + QFileInfo(path).fileName());
}

void LoadProject(ScreenModel &model, Platform &platform)
{
    const QString path = platform.GetOpenFileName(QStringLiteral("Load Z4R screen project"), QString());
    if (path.isEmpty())
        return;

    // Read whole before parsing, without waiting: a pipe, a device or a file
    // that blocks on read gives the message of an unreadable file.
    const FileContent content = ReadRegularFile(path, MaxProjectFileBytes);
    if (!content.bytes) {
        platform.ShowMessage(QStringLiteral("The project could not be loaded.\r\n") + content.error);
        return;
    }
    BmpCache pictures;
    ProjectReadResult result = ReadProjectBytes(*content.bytes, BmpPreviews::Reload, &pictures);
    if (result.outcome != ProjectReadResult::Outcome::Loaded) {
        platform.ShowMessage(result.Message());
        return;
    }
    CommitLoadedProject(model, std::move(result.project), QFileInfo(path).fileName(), result.skips,
                        &pictures);
}

void ApplyLoadedScreen(ScreenModel &model, LoadedProject project)
{
    model.LandscapeMode = project.LandscapeMode;
    model.Elements = std::move(project.Elements);
    model.ScreenColor = std::move(project.ScreenColor);
    model.ScreenName = std::move(project.ScreenName);
    model.StartNumber = project.StartNumber;
    model.ScreenBmpName = std::move(project.ScreenBmpName);
    model.ScreenBmpLocalPath = std::move(project.ScreenBmpLocalPath);
    model.ScreenBmpRuntimePath = std::move(project.ScreenBmpRuntimePath);
    model.Selected = model.Elements.empty() ? -1 : 0;
    model.NormalizeSelection();
}

void CommitLoadedProject(ScreenModel &model, LoadedProject project, const QString &fileName, LoadSkips skips,
                         BmpCache *cache)
{
    ApplyLoadedScreen(model, std::move(project));
    skips.Count(LoadScreenBackgroundPreview(model, cache));
    model.SetTitle(OrientationTitle(model.LandscapeMode));
    model.RequestRepaint();
    model.UpdateStatus(LoadedStatusText(fileName, skips));
}

#include "project/ProjectFiles.h"

#include "app/Platform.h"
#include "codegen/ScriptNames.h"
#include "editor/BitmapSelection.h"
#include "model/ScreenModel.h"
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

} // namespace

void SaveProject(ScreenModel &model, Platform &platform)
{
    model.EnsureModel();
    const QString path = platform.GetSaveFileName(
        QStringLiteral("Save Z4R screen project"),
        ScreenFunctionName(model.ScreenName) + QStringLiteral(".z4rscreen"), QString());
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
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString error = file.errorString();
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

    const QFileInfo info(path);
    // Opening a pipe or a device could block or never end; a project is a plain file.
    if (info.exists() && !info.isFile()) {
        platform.ShowMessage(QStringLiteral("The project could not be loaded.\r\n") +
                             QStringLiteral("This is not a regular file."));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        platform.ShowMessage(QStringLiteral("The project could not be loaded.\r\n") + file.errorString());
        return;
    }
    ProjectReadResult result = ReadProject(file, BmpPreviews::Reload);
    file.close();
    if (result.outcome != ProjectReadResult::Outcome::Loaded) {
        platform.ShowMessage(result.Message());
        return;
    }
    CommitLoadedProject(model, std::move(result.project), info.fileName());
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

void CommitLoadedProject(ScreenModel &model, LoadedProject project, const QString &fileName)
{
    ApplyLoadedScreen(model, std::move(project));
    LoadScreenBackgroundPreview(model);
    model.SetTitle(OrientationTitle(model.LandscapeMode));
    model.RequestRepaint();
    model.UpdateStatus(QStringLiteral("Project loaded: ") + fileName);
}

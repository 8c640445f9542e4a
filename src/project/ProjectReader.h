#pragma once

#include "model/DesignElement.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <vector>

class QIODevice;

// Undoes EncodeProjectField: "%0A", "%0D", "%09" and "%25" become LF, CR, TAB
// and "%"; any other "%" stays as it is.
QString DecodeProjectField(QStringView text);

// A screen read from a project file, every value already limited, ready to
// replace the editor's screen in one step that cannot fail.
struct LoadedProject
{
    bool LandscapeMode = false;
    QString ScreenColor = QStringLiteral("0");
    QString ScreenName = QStringLiteral("createScreen");
    qint64 StartNumber = 0;
    QString ScreenBmpName;
    QString ScreenBmpLocalPath;
    QString ScreenBmpRuntimePath;
    std::vector<DesignElement> Elements;
};

struct ProjectReadResult
{
    enum class Outcome {
        Loaded,
        Empty,       // no bytes (or a byte-order mark alone)
        NotAProject, // the first line is not the magic
        ReadFailed,  // the device reported an error
        InvalidData, // the content cannot be read (a line beyond MaxProjectLineBytes)
    };

    Outcome outcome = Outcome::Loaded;
    QString errorText; // the reason for ReadFailed and InvalidData
    LoadedProject project;

    // The message box text for a refused or failed read; empty when loaded.
    QString Message() const;
};

// Whether SD bitmap pictures are reopened from their local paths while reading.
enum class BmpPreviews {
    Reload,
    Skip,
};

// No line of a project file the editor writes comes near this; a longer line
// refuses the file instead of being held in memory.
inline constexpr qint64 MaxProjectLineBytes = 1024 * 1024;

// Reads a project from an open device, one line at a time: only the current
// line, the working values and at most 48 elements are held. Accepts CR LF and
// LF line ends and a UTF-8 byte-order mark.
ProjectReadResult ReadProject(QIODevice &in, BmpPreviews previews);
ProjectReadResult ReadProjectBytes(const QByteArray &bytes, BmpPreviews previews = BmpPreviews::Skip);

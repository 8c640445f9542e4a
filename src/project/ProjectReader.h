#pragma once

#include "editor/BitmapSelection.h"
#include "model/DesignElement.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <vector>

class BmpCache;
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

// What a load left out, so that the status line can say so; the screen is
// loaded all the same.
struct LoadSkips
{
    qint64 elementsPastLimit = 0; // element records read while 48 elements were held
    qint64 extraKeyboards = 0;    // keyboard records after the first keyboard
    qint64 unreadableLines = 0;   // lines that are neither blank nor a record the reader uses
    qint64 bitmapsNotFound = 0;   // named bitmaps with no file at their local path
    qint64 bitmapsUnreadable = 0; // bitmaps that could not be read or are no BMP
    qint64 backgroundsOfAnotherSize = 0;

    bool Any() const;
    void Count(PreviewReload reload);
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
    LoadSkips skips;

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

// A project file is read whole before it is parsed. Every file the writer can
// write (53 lines within MaxProjectLineBytes) fits.
inline constexpr qint64 MaxProjectFileBytes = 64 * 1024 * 1024;

// Reads a project from an open device, one line at a time: only the current
// line, the working values and at most 48 elements are held. Accepts CR LF and
// LF line ends and a UTF-8 byte-order mark as the file's first character;
// anywhere else U+FEFF is text like any other. Reloaded pictures come from the
// cache when one is given, so that the load's background can share them.
ProjectReadResult ReadProject(QIODevice &in, BmpPreviews previews, BmpCache *cache = nullptr);
ProjectReadResult ReadProjectBytes(const QByteArray &bytes, BmpPreviews previews = BmpPreviews::Skip,
                                   BmpCache *cache = nullptr);

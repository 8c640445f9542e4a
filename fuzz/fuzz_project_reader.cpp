// Feeds arbitrary bytes to the project reader. Every input must either load or
// be refused with a reason; a loaded screen must respect the reader's limits,
// turn into a script, and write a file that reads back to the same file with
// nothing skipped; what a load skips must agree with its status text.
#include "codegen/ScriptGenerator.h"
#include "model/ScreenModel.h"
#include "project/ProjectFiles.h"
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Aborts rather than returns, so the fuzzer records the input as a crash; the message names the
// rule that broke.
void Require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_project_reader: %s\n", what);
        std::abort();
    }
}

// Each bound a loaded project must keep: at most 48 elements, all colours in 0..65535, no negative
// start number, only supported kinds, and at most one keyboard.
void CheckLimits(const LoadedProject &project)
{
    Require(project.Elements.size() <= static_cast<size_t>(ScreenModel::MaxElements),
            "more than 48 elements");
    // The screen is 320x480 in portrait and 480x320 in landscape; e.g. in portrait, X = 300 with W
    // = 32 fails, since 332 > 320.
    const qint64 sw = project.LandscapeMode ? 480 : 320;
    const qint64 sh = project.LandscapeMode ? 320 : 480;
    const qint64 color = project.ScreenColor.toLongLong();
    Require(color >= 0 && color <= 65535, "screen colour out of range");
    Require(project.StartNumber >= 0, "negative start number");
    int keyboards = 0;
    for (const DesignElement &e : project.Elements) {
        Require(IsSupportedElementKind(e.Kind), "unsupported kind accepted");
        keyboards += IsKind(e, "Keyboard") ? 1 : 0;
        Require(e.W >= 1 && e.W <= sw && e.H >= 1 && e.H <= sh, "size outside the screen");
        Require(e.X >= 0 && e.X + e.W <= sw && e.Y >= 0 && e.Y + e.H <= sh, "position outside the screen");
        Require(e.Font >= 1 && e.Font <= 6, "font out of range");
        // These fields must be at least 1 for every element, whatever its kind.
        Require(e.MaximumLength >= 1 && e.IconNumber >= 1 && e.KeyboardTarget >= 1 && e.CornerRadius >= 1,
                "value below 1");
        const qint64 text = e.TextColor.toLongLong();
        const qint64 back = e.BackgroundColor.toLongLong();
        Require(text >= 0 && text <= 65535 && back >= 0 && back <= 65535, "element colour out of range");
    }
    Require(keyboards <= 1, "more than one keyboard");
}

// Checks the skip counters against the loaded elements and the status text.
void CheckSkips(const ProjectReadResult &result)
{
    const LoadSkips &skips = result.skips;
    Require(skips.elementsPastLimit >= 0 && skips.extraKeyboards >= 0 && skips.unreadableLines >= 0,
            "negative skip count");
    // ReadProjectBytes reads text only, so the bitmap counters must stay zero.
    Require(skips.bitmapsNotFound == 0 && skips.bitmapsUnreadable == 0 && skips.backgroundsOfAnotherSize == 0,
            "bitmaps counted without reloading any");
    // Elements are counted as past the limit only when the loaded list is full.
    Require(skips.elementsPastLimit == 0 ||
                result.project.Elements.size() == static_cast<size_t>(ScreenModel::MaxElements),
            "elements skipped below the limit");
    // With "f" as the file name, a clean load reads exactly "Project loaded: f", and a load with
    // skips reads that text followed by a bracketed part.
    const QString plain = QStringLiteral("Project loaded: f");
    const QString status = LoadedStatusText(QStringLiteral("f"), skips);
    Require(skips.Any() ? status.startsWith(plain + QStringLiteral(" (")) && status.endsWith(QLatin1Char(')'))
                        : status == plain,
            "status text does not match the counts");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Wraps the fuzzer's buffer without copying; the buffer lives for the whole call.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const ProjectReadResult first = ReadProjectBytes(bytes);
    // A refused input ends the test after its message is checked; no further checks apply.
    if (first.outcome != ProjectReadResult::Outcome::Loaded) {
        Require(!first.Message().isEmpty(), "refused without a message");
        return 0;
    }
    CheckLimits(first.project);
    CheckSkips(first);

    // Applies the load to a fresh model, then makes a script and a file from that model.
    ScreenModel model;
    ApplyLoadedScreen(model, first.project);
    const QString script = GenerateBasic(model);
    // GenerateBasic's last line is "end function" with CR LF, so a shorter tail means the output
    // was cut short.
    Require(script.endsWith(QLatin1String("end function\r\n")), "script without its last line");

    // The first input need not match what is written, but the written file must read back with
    // nothing skipped. Writing it again must give the same bytes.
    const QByteArray written = WriteProjectText(model);
    const ProjectReadResult second = ReadProjectBytes(written);
    Require(second.outcome == ProjectReadResult::Outcome::Loaded, "written file does not read back");
    Require(!second.skips.Any(), "a written file has lines the reader skips");
    ScreenModel reread;
    ApplyLoadedScreen(reread, second.project);
    Require(WriteProjectText(reread) == written, "write, read, write is not a fixed point");
    return 0;
}

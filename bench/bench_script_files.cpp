// Speed of the text work on a full screen: the device script, and the project
// file written and read in memory (no disk, no bitmaps).
#include "codegen/ScriptGenerator.h"
#include "model/ScreenModel.h"
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"

#include <benchmark/benchmark.h>

namespace {

// A 48-element screen with a background bitmap and every kind in turn. Its captions hold a percent
// sign and double quotes, so both the script and the project file have to escape text.
ScreenModel FullScreen()
{
    ScreenModel model;
    model.ScreenName = QStringLiteral("Main menu");
    model.StartNumber = 10;
    model.ScreenBmpName = QStringLiteral("bg.bmp");
    model.ScreenBmpLocalPath = QStringLiteral("/home/user/pictures/bg.bmp");
    model.ScreenBmpRuntimePath = QStringLiteral("/sdcard/bg.bmp");
    for (qint64 i = 0; i < ScreenModel::MaxElements; ++i) {
        const char *kind = ElementKinds[i % 16];
        // From the second pass over the kinds (i >= 16), a Keyboard becomes a Button, so only
        // element 16 is a keyboard; IsKind takes an element, hence the throwaway one.
        if (i >= 16 && IsKind(DesignElement(QString::fromLatin1(kind), 0, 0, 0, 0, 0), "Keyboard"))
            kind = "Button";
        // Positions step one pixel per element, e.g. i = 47 gives an element at 57, 67, sized
        // 100x32.
        DesignElement e(QString::fromLatin1(kind), i + 1, 10 + i, 20 + i, 100, 32);
        // Only %1 is replaced, by the index; the literal "50%" is not a placeholder.
        e.Caption = QStringLiteral("Caption %1 with 50% and \"quotes\"").arg(i);
        if (IsKind(e, "SDBmp")) {
            e.Caption = QStringLiteral("logo.bmp");
            e.BmpLocalPath = QStringLiteral("/home/user/pictures/logo.bmp");
            e.BmpRuntimePath = QStringLiteral("/spiffs/logo.bmp");
        }
        model.Elements.push_back(e);
    }
    return model;
}

// GenerateBasic takes the model by non-const reference, so this model is not const.
void GenerateBasicFullScreen(benchmark::State &state)
{
    ScreenModel model = FullScreen();
    for (auto _ : state)
        benchmark::DoNotOptimize(GenerateBasic(model));
}
BENCHMARK(GenerateBasicFullScreen)->Unit(benchmark::kMicrosecond);

void WriteProjectFullScreen(benchmark::State &state)
{
    const ScreenModel model = FullScreen();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteProjectText(model));
}
BENCHMARK(WriteProjectFullScreen)->Unit(benchmark::kMicrosecond);

void ReadProjectFullScreen(benchmark::State &state)
{
    // The file is written once, outside the loop; each pass parses the same bytes.
    const QByteArray file = WriteProjectText(FullScreen());
    for (auto _ : state) {
        ProjectReadResult result = ReadProjectBytes(file);
        // Reading back fewer than all 48 elements marks the run as failed.
        if (result.project.Elements.size() != 48)
            state.SkipWithError("the project did not read back");
        benchmark::DoNotOptimize(result);
    }
    // Reports throughput in bytes of project text parsed.
    state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(ReadProjectFullScreen)->Unit(benchmark::kMicrosecond);

} // namespace

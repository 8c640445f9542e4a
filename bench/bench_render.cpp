/*
 * Times two render paths on a screen filled by FillAllKindsScreen, once in portrait and once in
 * landscape, chosen by the benchmark argument. The first path draws the scaled screen view into
 * the 1500x940 canvas, as one paint of the editor does. The second makes the 1:1 device image that
 * colour sampling reads. main creates a QGuiApplication on the offscreen platform before any
 * benchmark runs, because painting text needs one.
 */
#include "SampleScreens.h"
#include "model/PreviewGeometry.h"
#include "model/ScreenModel.h"
#include "render/ChromeText.h"
#include "render/Painting.h"
#include "render/ScreenView.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// The screen view of a full screen at the default canvas size, as one paint draws it.
void DrawScreenViewBench(benchmark::State &state)
{
    // The argument is 0 for portrait and 1 for landscape, as registered below.
    const bool landscape = state.range(0) != 0;
    ScreenModel model;
    FillAllKindsScreen(model, landscape);
    const PreviewGeometry geometry(1500, 940, landscape);
    QImage canvas(1500, 940, QImage::Format_RGB32);
    // The canvas is filled once, so each pass draws over the previous one.
    canvas.fill(QColor(0x20242B));
    // The painter and font are set up outside the loop, so only DrawScreenView is timed.
    QPainter g(&canvas);
    SetFontFace(g, ChromeFontFamily());
    SetFontPoints(g, 12);
    for (auto _ : state) {
        DrawScreenView(g, model, geometry);
        // Makes the painter's writes count as observable, so the draw is not dropped.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DrawScreenViewBench)->Arg(0)->Arg(1)->ArgName("landscape")->Unit(benchmark::kMicrosecond);

// The 1:1 device render that colour sampling reads.
void RenderHardwareScreenBench(benchmark::State &state)
{
    const bool landscape = state.range(0) != 0;
    ScreenModel model;
    FillAllKindsScreen(model, landscape);
    for (auto _ : state) {
        // Each pass returns a new image, so allocating it is part of the measured time.
        QImage image = RenderHardwareScreen(model);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(RenderHardwareScreenBench)->Arg(0)->Arg(1)->ArgName("landscape")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Same headless default as EnsureApplication: an explicit platform setting wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The application exists before the benchmarks run, so text drawing finds it.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

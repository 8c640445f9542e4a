/*
 * Times two costs of the editor's chrome on a full 48-element screen: drawing the whole window
 * into an off-screen 1500x940 image, and building its layout. Both benchmarks build the model once
 * with FullScreen before timing. Only the DrawUI call, or the CanvasLayout construction, is
 * repeated in the loop. EnsureApplication gives the text code its QGuiApplication without a
 * display. If an application object already exists, it leaves that object alone.
 */
#include "model/ScreenModel.h"
#include "render/CanvasLayout.h"
#include "render/DrawUI.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// Text drawing needs the application object; the benchmarks run without a display.
void EnsureApplication()
{
    // QGuiApplication keeps references to argc and argv for its whole life, so they are static and
    // outlive the application object.
    static int argc = 1;
    static char name[] = "bench_chrome";
    static char *argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        // A platform chosen in the environment is kept; otherwise the headless offscreen one is
        // used.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Static, so the application is created once and lives until the program exits.
        static QGuiApplication app(argc, argv);
    }
}

// 48 elements, three of each kind, with long captions; the last one selected
// and the colour picker open.
ScreenModel FullScreen()
{
    ScreenModel model;
    // The index runs through the first 16 kinds three times; element i sits at column (i % 4) * 70
    // and row (i / 4) * 38, e.g. i = 47 is at 210, 418.
    for (int i = 0; i < ScreenModel::MaxElements; ++i) {
        const QString kind = QString::fromUtf8(ElementKinds[i % 16]);
        // Once the model has a keyboard, later Keyboard slots become Buttons, so the screen holds
        // at most one keyboard.
        if (kind == QLatin1String("Keyboard") && model.HasKeyboard())
            model.Elements.emplace_back(QStringLiteral("Button"), i + 1, (i % 4) * 70, (i / 4) * 38, 64, 32);
        else
            model.Elements.emplace_back(kind, i + 1, (i % 4) * 70, (i / 4) * 38, 64, 32);
        DesignElement &e = model.Elements.back();
        e.Name = model.NextElementName(e.Kind);
        e.Caption = QStringLiteral("A rather long caption for element number ") + QString::number(i + 1);
    }
    // Index 47 is the last of the 48 elements.
    model.Selected = 47;
    model.ColorPickerActive = true;
    model.ColorPickerValue = QStringLiteral("1202");
    model.StatusText =
        QStringLiteral("Ready. New controls are on row 2; Background BMP and Sample Color are on row 3.");
    return model;
}

void BM_DrawUI(benchmark::State &state)
{
    EnsureApplication();
    ScreenModel model = FullScreen();
    QImage image(1500, 940, QImage::Format_RGB32);
    for (auto _ : state) {
        // The painter is made and ended in each pass, so its setup and flush are part of the
        // measured time.
        QPainter g(&image);
        DrawUI(g, model, 1500, 940);
        g.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DrawUI)->Unit(benchmark::kMillisecond);

void BM_CanvasLayout(benchmark::State &state)
{
    EnsureApplication(); // the layout measures the header title
    ScreenModel model = FullScreen();
    for (auto _ : state) {
        // A fresh layout in each pass; touching ToolboxRows keeps the construction from being
        // optimised away.
        const CanvasLayout layout(model, 1500, 940);
        benchmark::DoNotOptimize(layout.ToolboxRows.data());
    }
}
BENCHMARK(BM_CanvasLayout)->Unit(benchmark::kMicrosecond);

} // namespace

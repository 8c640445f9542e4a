/*
 * Drives the real MainWindow, backed by FakePlatform's scripted dialog answers, with mouse and key
 * events on its DesignerCanvas, and checks ScreenModel state, status text and the dialog calls the
 * fake recorded. The Window helper opens the window as the program does; its layout() rebuilds
 * CanvasLayout from the current model and canvas size, so hit points come from the same layout the
 * canvas uses. Data-driven tests pin the pixel edges of toolbar buttons, list lines, inspector
 * rows, the colour picker and the sampling area. Other tests cover dragging, resizing, keys,
 * duplication, orientation, script generation and a save/load round trip. Each test builds its own
 * Window, and fake answers must be queued before the click that opens the dialog.
 */
#include "app/DesignerCanvas.h"
#include "app/MainWindow.h"

#include "FakePlatform.h"
#include "model/ScreenModel.h"
#include "model/SharedRules.h"
#include "render/CanvasLayout.h"
#include "render/Rgb565.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Status text of a freshly opened window; tests compare against it to tell whether a click changed
// the status.
const QString ReadyText =
    QStringLiteral("Ready. New controls are on row 2; Background BMP and Sample Color are on row 3.");

// Integer midpoint of a hit range, for example left 16 and right 98 give x 57.
QPoint Centre(const HitRange &r)
{
    return QPoint(int((r.left + r.right) / 2), int((r.top + r.bottom) / 2));
}

QPoint Centre(const CanvasRect &r)
{
    return QPoint(int(r.x + r.w / 2), int(r.y + r.h / 2));
}

// Writes a solid-colour bitmap of the given size; qFatal aborts the whole run if the file cannot
// be written.
QString WriteBmp(const QTemporaryDir &dir, const QString &name, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(0xFF102030);
    const QString path = dir.filePath(name);
    if (!image.save(path, "BMP"))
        qFatal("could not write %s", qPrintable(path));
    return path;
}

// Every line, the last included, ends in CRLF, matching the script the canvas puts on the
// clipboard.
QString ScriptText(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// The real window, opened as the program opens it, with scripted dialogs.
class Window
{
  public:
    // Declared before `window`, so it is destroyed after the window that holds a pointer to it.
    FakePlatform fake;
    std::unique_ptr<MainWindow> window;
    DesignerCanvas *canvas = nullptr;

    Window()
    {
        window = std::make_unique<MainWindow>(&fake);
        window->Open();
        // Waiting for exposure gives the canvas its final size before any layout or click depends
        // on it.
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("the window was not shown");
        canvas = window->Designer();
    }

    ScreenModel &model() { return window->Model(); }
    // Rebuilt from the model on every call, so it reflects elements added or moved since the last
    // call.
    CanvasLayout layout() { return CanvasLayout(model(), canvas->width(), canvas->height()); }

    void click(QPoint p) { QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, p); }
    void click(qint64 x, qint64 y) { click(QPoint(int(x), int(y))); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(canvas, k, modifiers);
    }

    // Toolbar positions are taken from a static layout at 1500 by 940 with a default LayoutState,
    // so they do not depend on the model. An empty kind matches the first button with the command,
    // and a missing button aborts the run.
    const ToolbarButton &button(ToolbarCommand command, const QString &kind = QString())
    {
        static CanvasLayout table(1500, 940, LayoutState());
        for (const ToolbarButton &b : table.Toolbar) {
            if (b.command == command && (kind.isEmpty() || b.kind == kind))
                return b;
        }
        qFatal("no such button");
    }
    void clickButton(ToolbarCommand command, const QString &kind = QString())
    {
        click(Centre(button(command, kind).click));
    }
    // Clicks the value cell of inspector row k for the selected element;
    // inspectorEditsThroughPrompts shows row 7 edits the caption, row 5 the width and row 15 the
    // text colour.
    void clickElementRow(qint64 k) { click(Centre(layout().ElementRows[size_t(k)].valueCell)); }
    // Presses inside the selected element's preview rectangle at the given offset.
    QPoint elementPoint(qint64 index, qint64 dx, qint64 dy)
    {
        // Offsets are in canvas pixels from the element's top-left corner in the preview.
        const CanvasRect r = layout().Geometry.ElementRect(model().Elements[size_t(index)]);
        return QPoint(int(r.x + dx), int(r.y + dy));
    }
    // A single move between press and release, so the canvas sees one step of the drag.
    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(canvas, to);
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
    }

    // What a click did that a person would notice first.
    QString effect(const QString &statusBefore)
    {
        if (!fake.messages.isEmpty())
            return QStringLiteral("(message) ") + fake.messages.first();
        if (!fake.promptCalls.isEmpty())
            return QStringLiteral("(prompt) ") + fake.promptCalls.first().prompt;
        if (!fake.openFileCalls.isEmpty())
            return QStringLiteral("(open) ") + fake.openFileCalls.first().title;
        if (!fake.saveFileCalls.isEmpty())
            return QStringLiteral("(save) ") + fake.saveFileCalls.first().title;
        if (model().ColorPickerActive)
            return QStringLiteral("(picker %1)").arg(model().ColorPickerTarget);
        if (model().StatusText != statusBefore)
            return model().StatusText;
        return QString();
    }
};

} // namespace

class CanvasInteractionTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void opensWithTheCanvasAtFullSize();
    void addEachKind_data();
    void addEachKind();
    void toolbarEdges_data();
    void toolbarEdges();
    void listClicks_data();
    void listClicks();
    void listBandReachesBelowThePanel();
    void inspectorClicks_data();
    void inspectorClicks();
    void inspectorEditsThroughPrompts();
    void pickerRegions_data();
    void pickerRegions();
    void pickerValueClamps_data();
    void pickerValueClamps();
    void pickerCapturesToolbarClicks();
    void samplingArea_data();
    void samplingArea();

    void selectOnThePreview();
    void dragMovesTheElement();
    void resizeThroughTheHandle();
    void iconIsAlwaysMoved();
    void arrowKeys_data();
    void arrowKeys();
    void deleteKeysAndButton();
    void tabStillMovesTheFocus();
    void canvasConsumesItsKeys_data();
    void canvasConsumesItsKeys();
    void duplicateButton();
    void orientationTitleAndClamping();
    void copyPutsTheScriptOnTheClipboard();
    void saveAndLoadThroughTheDialogs();
    void buildSaveLoadCompare();
};

// The window opens with one element, a label, which later tests show at 20,20 and 120 by 28.
void CanvasInteractionTest::opensWithTheCanvasAtFullSize()
{
    Window w;
    QCOMPARE(w.canvas->size(), QSize(1500, 940));
    QCOMPARE(w.model().Count(), 1);
    QCOMPARE(w.model().StatusText, ReadyText);
}

void CanvasInteractionTest::addEachKind_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("kind");

    // First column is the text shown in the status line, second the kind stored in the model and
    // used as the row name.
    const char *rows[][2] = {
        {"Button", "Button"},
        {"TextBox", "TextBox"},
        {"Label", "Label"},
        {"CheckBox", "CheckBox"},
        {"Slider", "Slider"},
        {"Icon", "Icon"},
        {"SD BMP", "SDBmp"},
        {"Keyboard", "Keyboard"},
        {"List Box", "ListBox"},
        {"Analog Meter", "AnalogMeter"},
        {"V Bar", "VerticalBarMeter"},
        {"Lamp", "Lamp"},
        {"Switch", "Switch"},
        {"Toggle", "ToggleSwitch"},
        {"Rounded Btn", "RoundedButton"},
        {"Password", "PasswordTextBox"},
    };
    for (const auto &row : rows)
        QTest::newRow(row[1]) << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1]);
}

void CanvasInteractionTest::addEachKind()
{
    QFETCH(QString, label);
    QFETCH(QString, kind);

    QTemporaryDir dir;
    Window w;
    // Adding a bitmap first asks for a file, then asks where it is stored; both answers are queued
    // before the click, and "S" leads to an /sdcard path.
    if (kind == QLatin1String("SDBmp")) {
        w.fake.openFileAnswers.push_back(WriteBmp(dir, QStringLiteral("logo.bmp"), 64, 48));
        w.fake.answerPrompt(QStringLiteral("S"));
    }
    w.clickButton(ToolbarCommand::AddElement, kind);

    // A new element is numbered 2, selected at index 1, and an added bitmap takes its width from
    // the file, 64 here.
    QCOMPARE(w.model().Count(), 2);
    QCOMPARE(w.model().Selected, 1);
    const DesignElement &e = w.model().Elements[1];
    QCOMPARE(e.Kind, kind);
    QCOMPARE(e.Number, 2);
    QCOMPARE(w.model().StatusText, label + QStringLiteral(" added as element 2"));
    if (kind == QLatin1String("SDBmp")) {
        QCOMPARE(e.BmpRuntimePath, QStringLiteral("/sdcard/logo.bmp"));
        QCOMPARE(e.W, 64);
    }
}

void CanvasInteractionTest::toolbarEdges_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("effect");

    const QString none;
    const QString openBmp = QStringLiteral("(open) Select a 16-bit or 24-bit BMP for the SD card");
    const QString sampling = QStringLiteral("Sample Color: click any pixel inside the screen preview. The "
                                            "RGB565 decimal value will appear in the Sampled RGB565 box.");
    // Edges are inclusive. The first add button spans x 16 to 98 and y 40 to 70, and the next
    // starts at 102, leaving a 3-pixel gap. Row 2 spans y 76 to 106 and row 3 y 112 to 142.
    const auto row = [](const char *name, int x, int y, const QString &effect) {
        QTest::newRow(name) << x << y << effect;
    };
    row("header", 50, 39, none);
    row("row 1 first pixel", 16, 40, QStringLiteral("Button added as element 2"));
    row("left of row 1", 15, 55, none);
    row("first add button right edge", 98, 55, QStringLiteral("Button added as element 2"));
    row("gap 99", 99, 55, none);
    row("gap 101", 101, 55, none);
    row("second add button", 102, 55, QStringLiteral("TextBox added as element 2"));
    row("row 1 bottom edge", 50, 70, QStringLiteral("Button added as element 2"));
    row("between rows 1 and 2 top", 50, 71, none);
    row("between rows 1 and 2 bottom", 50, 75, none);
    row("row 2 top edge", 50, 76, QStringLiteral("List Box added as element 2"));
    row("row 2 first right edge", 112, 106, QStringLiteral("List Box added as element 2"));
    row("row 2 gap", 113, 90, none);
    row("row 2 second", 116, 90, QStringLiteral("Analog Meter added as element 2"));
    row("row 2 last right edge", 812, 90, QStringLiteral("Password added as element 2"));
    row("right of row 2", 813, 90, none);
    row("between rows 2 and 3", 50, 107, none);
    row("between rows 2 and 3 bottom", 50, 111, none);
    row("background button", 16, 112, openBmp);
    row("background button corner", 162, 142, openBmp);
    row("row 3 gap start", 163, 120, none);
    row("row 3 gap end", 173, 120, none);
    row("sample button", 174, 120, sampling);
    row("sample button corner", 284, 142, sampling);
    row("right of sample button", 285, 120, none);
    row("below row 3", 100, 143, none);
    row("last add button of row 1", 700, 55, QStringLiteral("Keyboard added as element 2"));
    row("gap before duplicate start", 701, 55, none);
    row("gap before duplicate end", 711, 55, none);
    // Duplicate and Delete act on the opening label, which is selected when the window opens.
    row("duplicate", 712, 55, QStringLiteral("Element duplicated."));
    row("duplicate right edge", 788, 55, QStringLiteral("Element duplicated."));
    row("gap after duplicate", 789, 55, none);
    row("delete", 792, 55, QStringLiteral("Element deleted."));
    row("delete right edge", 856, 55, QStringLiteral("Element deleted."));
    row("copy", 860, 55, QStringLiteral("Z4R Basic createScreen() copied to the Windows clipboard."));
    row("copy right edge", 960, 70,
        QStringLiteral("Z4R Basic createScreen() copied to the Windows clipboard."));
    row("load", 964, 55, QStringLiteral("(open) Load Z4R screen project"));
    row("load right edge", 1036, 55, QStringLiteral("(open) Load Z4R screen project"));
    row("save", 1040, 55, QStringLiteral("(save) Save Z4R screen project"));
    row("save right edge", 1112, 55, QStringLiteral("(save) Save Z4R screen project"));
    // Target -1 is the screen colour; element rows use their own row index as target, as the
    // inspector data shows.
    row("screen colour", 1116, 55, QStringLiteral("(picker -1)"));
    row("screen colour right edge", 1224, 55, QStringLiteral("(picker -1)"));
    row("about", 1228, 55, QStringLiteral("(message) Z4R Basic Screen Designer\nVersion 2.0"));
    row("about right edge", 1300, 55, QStringLiteral("(message) Z4R Basic Screen Designer\nVersion 2.0"));
    row("gap before orientation", 1303, 55, none);
    row("orientation", 1304, 55,
        QStringLiteral(
            "Orientation changed to Landscape. Existing display element functions are unchanged."));
    row("orientation corner", 1408, 70,
        QStringLiteral(
            "Orientation changed to Landscape. Existing display element functions are unchanged."));
    row("right of orientation", 1409, 55, none);
}

void CanvasInteractionTest::toolbarEdges()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, effect);

    Window w;
    w.click(x, y);
    QCOMPARE(w.effect(ReadyText), effect);
    // A click that shows no effect must also leave the element count, selection, orientation and
    // clipboard untouched.
    if (effect.isEmpty()) {
        QCOMPARE(w.model().Count(), 1);
        QCOMPARE(w.model().Selected, 0);
        QVERIFY(!w.model().LandscapeMode);
        QVERIFY(w.fake.clipboard.isEmpty());
    }
}

void CanvasInteractionTest::listClicks_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("selected");

    QTest::newRow("first line top left") << 18 << 189 << 0;
    QTest::newRow("first line bottom right") << 170 << 216 << 0;
    QTest::newRow("second line top") << 100 << 217 << 1;
    QTest::newRow("second line bottom") << 100 << 244 << 1;
    QTest::newRow("third line") << 100 << 245 << 2;
    QTest::newRow("third line bottom") << 100 << 272 << 2;
    // -1 means the click selected nothing; with three elements there is no fourth line at 273.
    QTest::newRow("past the last line") << 100 << 273 << -1;
    QTest::newRow("above the first line") << 100 << 188 << -1;
    QTest::newRow("left of the lines") << 17 << 200 << -1;
    QTest::newRow("right of the lines") << 171 << 200 << -1;
}

void CanvasInteractionTest::listClicks()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, selected);

    Window w;
    w.clickButton(ToolbarCommand::AddElement, QStringLiteral("Button"));
    w.clickButton(ToolbarCommand::AddElement, QStringLiteral("Lamp"));
    // Selection and status are reset so the test can see that a list click selects without writing
    // status or starting a drag or resize.
    w.model().Selected = -1;
    w.model().StatusText = QStringLiteral("before");
    w.click(x, y);
    QCOMPARE(w.model().Selected, selected);
    QCOMPARE(w.model().StatusText, QStringLiteral("before"));
    QVERIFY(!w.model().Dragging);
    QVERIFY(!w.model().Resizing);
}

void CanvasInteractionTest::listBandReachesBelowThePanel()
{
    Window w;
    for (int i = 0; i < 29; ++i)
        w.clickButton(ToolbarCommand::AddElement, QStringLiteral("Label"));
    QCOMPARE(w.model().Count(), 30);
    // Line 26 lies at [917, 945), under the status line.
    w.click(100, 930);
    QCOMPARE(w.model().Selected, 26);

    // Without elements a click on the list panel changes nothing.
    Window empty;
    // Delete removes the opening label, which starts selected, leaving an empty model.
    empty.key(Qt::Key_Delete);
    QCOMPARE(empty.model().Count(), 0);
    empty.click(100, 200);
    QCOMPARE(empty.model().Selected, -1);
}

void CanvasInteractionTest::inspectorClicks_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("effect");

    const QString screenColour = QStringLiteral("(prompt) Screen color RGB565 decimal (0-65535)");
    const QString screenName = QStringLiteral("(prompt) Screen name and Z4R Basic function name");
    const QString startNumber = QStringLiteral("(prompt) Starting element number for this screen");
    const QString textColour = QStringLiteral("(prompt) Text color RGB565 decimal (0-65535)");
    const QString radius = QStringLiteral("(prompt) Rounded button corner radius in pixels");
    const QString none;
    const auto row = [](const char *name, bool selected, int x, int y, const QString &effect) {
        QTest::newRow(name) << selected << x << y << effect;
    };
    // The inspector column spans x 1152 to 1464, with a pick zone from 1430. The screen colour row
    // covers y 152 to 175, screen name 182 to 205 and start number 212 to 235, with dead gaps
    // between.
    row("left of the column", true, 1151, 160, none);
    row("column left edge", true, 1152, 160, screenColour);
    row("right of the column", true, 1465, 160, none);
    row("screen colour left of pick", true, 1429, 160, screenColour);
    row("screen colour pick left edge", true, 1430, 160, QStringLiteral("(picker -1)"));
    row("screen colour pick right edge", true, 1464, 175, QStringLiteral("(picker -1)"));
    row("screen colour bottom", true, 1200, 175, screenColour);
    row("above the screen rows", true, 1200, 151, none);
    row("gap 176", true, 1200, 176, none);
    row("gap 181", true, 1200, 181, none);
    row("screen name top", true, 1200, 182, screenName);
    row("screen name in the pick column", true, 1440, 190, screenName);
    row("screen name bottom", true, 1200, 205, screenName);
    row("gap 206", true, 1200, 206, none);
    row("start number top", true, 1200, 212, startNumber);
    row("start number bottom", true, 1200, 235, startNumber);
    row("gap 236", true, 1200, 236, none);
    row("gap 261", true, 1200, 261, none);
    // The type row takes no clicks at all.
    row("type row top", true, 1200, 262, none);
    row("type row bottom", true, 1200, 291, none);
    row("number row", true, 1200, 292, QStringLiteral("(prompt) Element number (1\u201348)"));
    row("text colour left of pick", true, 1429, 712, textColour);
    row("text colour pick", true, 1430, 712, QStringLiteral("(picker 15)"));
    row("text colour pick right edge", true, 1464, 741, QStringLiteral("(picker 15)"));
    // The background row starts straight after the text colour row, so the pick at 742 already
    // targets row 16.
    row("background pick", true, 1430, 742, QStringLiteral("(picker 16)"));
    // A RoundedButton is used because its last band prompts for the corner radius, ending at y
    // 831.
    row("notes box top", true, 1200, 824, radius);
    row("last band bottom", true, 1200, 831, radius);
    row("below the bands", true, 1200, 832, none);
    // Without a selection the element rows are inert, while the screen rows still answer.
    row("no selection: x row", false, 1200, 352, none);
    row("no selection: text colour pick", false, 1430, 712, none);
    row("no selection: background pick", false, 1464, 742, none);
    row("no selection: screen colour pick", false, 1430, 160, QStringLiteral("(picker -1)"));
    row("no selection: screen name", false, 1200, 182, screenName);
}

void CanvasInteractionTest::inspectorClicks()
{
    QFETCH(bool, selected);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, effect);

    Window w;
    w.clickButton(ToolbarCommand::AddElement, QStringLiteral("RoundedButton"));
    if (!selected)
        w.model().Selected = -1;
    const QString before = w.model().StatusText;
    w.click(x, y);
    QCOMPARE(w.effect(before), effect);
    // No inspector click changes the selection.
    QCOMPARE(w.model().Selected, selected ? 1 : -1);
}

void CanvasInteractionTest::inspectorEditsThroughPrompts()
{
    Window w;
    w.clickButton(ToolbarCommand::AddElement, QStringLiteral("Button"));
    const QString status = w.model().StatusText;

    w.fake.answerPrompt(QStringLiteral("Go"));
    w.clickElementRow(7);
    // A width of 400 on the 320-wide portrait screen is stored as 320 with X moved to 0, as the
    // checks below show.
    w.fake.answerPrompt(QStringLiteral("400"));
    w.clickElementRow(5);
    w.fake.answerPrompt(QStringLiteral("2016"));
    w.clickElementRow(15);
    w.fake.answerPrompt(QStringLiteral("Main Menu"));
    w.click(Centre(w.layout().ScreenNameRow.valueCell));

    const DesignElement &e = w.model().Elements[1];
    QCOMPARE(e.Caption, QStringLiteral("Go"));
    QCOMPARE(e.W, 320);
    QCOMPARE(e.X, 0);
    QCOMPARE(e.TextColor, QStringLiteral("2016"));
    // The space in the screen name becomes an underscore, and none of these prompt edits writes
    // the status line.
    QCOMPARE(w.model().ScreenName, QStringLiteral("Main_Menu"));
    QCOMPARE(w.model().StatusText, status);
}

void CanvasInteractionTest::pickerRegions_data()
{
    // With the canvas at 1500 by 940 the panel's top-left corner is 1096, 330, and edges are
    // inclusive from 0,0 to 380,280.
    QTest::addColumn<int>("dx"); // from the panel's left edge L = W - 404
    QTest::addColumn<int>("dy"); // from its top edge T = (H - 280) / 2
    QTest::addColumn<QString>("effect");

    // The expected colour comes from PickerRGB565At, taking spectrum-local coordinates; the
    // spectrum starts at offset 30,62 and is 320 by 180.
    const auto pick = [](int x, int y) {
        return QStringLiteral("pick ") + QString::number(PickerRGB565At(x, y));
    };
    const QString ok = QStringLiteral("closed: Color set to RGB565 decimal 0.");
    const QString prompt = QStringLiteral("prompt");
    // The value box and OK button lie over the spectrum but are hit first; the swatch and caption
    // are not, so clicks there pick colours.
    QTest::newRow("value box top left") << 140 << 194 << prompt;
    QTest::newRow("value box bottom right") << 258 << 220 << prompt;
    QTest::newRow("ok top left") << 310 << 194 << ok;
    QTest::newRow("ok bottom right") << 350 << 220 << ok;
    QTest::newRow("spectrum top left") << 30 << 62 << pick(0, 0);
    QTest::newRow("spectrum last column") << 349 << 100 << pick(319, 38);
    QTest::newRow("spectrum bottom right") << 349 << 241 << pick(319, 179);
    QTest::newRow("swatch picks the spectrum") << 270 << 194 << pick(240, 132);
    QTest::newRow("caption picks the spectrum") << 40 << 205 << pick(10, 143);
    QTest::newRow("right of the spectrum") << 350 << 100 << QStringLiteral("open");
    QTest::newRow("below the spectrum") << 100 << 242 << QStringLiteral("open");
    QTest::newRow("title") << 20 << 20 << QStringLiteral("open");
    QTest::newRow("panel top left") << 0 << 0 << QStringLiteral("open");
    QTest::newRow("panel bottom right") << 380 << 280 << QStringLiteral("open");
    // A click outside the panel closes it without writing status; OK closes it and reports the
    // colour, 0 for the untouched screen colour.
    QTest::newRow("right of the panel") << 381 << 100 << QStringLiteral("closed");
    QTest::newRow("below the panel") << 100 << 281 << QStringLiteral("closed");
    QTest::newRow("left of the panel") << -1 << 100 << QStringLiteral("closed");
    QTest::newRow("above the panel") << 100 << -1 << QStringLiteral("closed");
}

void CanvasInteractionTest::pickerRegions()
{
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(QString, effect);

    Window w;
    w.clickButton(ToolbarCommand::ScreenColor);
    QVERIFY(w.model().ColorPickerActive);
    const CanvasRect panel = w.layout().ColorPicker;
    QCOMPARE(panel.x, 1500 - 404);
    QCOMPARE(panel.y, (940 - 280) / 2);
    const QString status = w.model().StatusText;
    w.click(int(panel.x + dx), int(panel.y + dy));

    // Classifies the outcome: a prompt, a close with or without status, a changed screen colour,
    // or the picker still open with nothing changed.
    QString actual;
    if (!w.fake.promptCalls.isEmpty())
        actual = QStringLiteral("prompt");
    else if (!w.model().ColorPickerActive)
        actual = w.model().StatusText == status ? QStringLiteral("closed")
                                                : QStringLiteral("closed: ") + w.model().StatusText;
    else if (w.model().ScreenColor != QLatin1String("0"))
        actual = QStringLiteral("pick ") + w.model().ScreenColor;
    else
        actual = QStringLiteral("open");
    QCOMPARE(actual, effect);
    // A picked colour is also kept as the picker's current value.
    if (actual.startsWith(QLatin1String("pick")))
        QCOMPARE(w.model().ColorPickerValue, w.model().ScreenColor);
}

void CanvasInteractionTest::pickerValueClamps_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expected");

    // Accepted answers are parsed and clamped to 0 to 65535: 70000 gives 65535, -5 gives 0, a
    // 20-digit number gives 65535 and letters give 0.
    QTest::newRow("2016") << QStringLiteral("0") << true << QStringLiteral("2016") << QStringLiteral("2016");
    QTest::newRow("70000") << QStringLiteral("0") << true << QStringLiteral("70000")
                           << QStringLiteral("65535");
    QTest::newRow("-5") << QStringLiteral("9") << true << QStringLiteral("-5") << QStringLiteral("0");
    QTest::newRow("beyond 64 bits") << QStringLiteral("9") << true << QStringLiteral("99999999999999999999")
                                    << QStringLiteral("65535");
    QTest::newRow("letters") << QStringLiteral("9") << true << QStringLiteral("red") << QStringLiteral("0");
    // An accepted empty answer keeps the stored value.
    QTest::newRow("empty stores nothing") << QStringLiteral("9") << true << QString() << QStringLiteral("9");
    QTest::newRow("cancel keeps a valid value")
        << QStringLiteral("9") << false << QString() << QStringLiteral("9");
    // Even a cancelled prompt leaves the value re-parsed, so " 70000x" is stored as 65535.
    QTest::newRow("cancel parses an odd value")
        << QStringLiteral(" 70000x") << false << QString() << QStringLiteral("65535");
}

void CanvasInteractionTest::pickerValueClamps()
{
    QFETCH(QString, stored);
    QFETCH(bool, accepted);
    QFETCH(QString, answer);
    QFETCH(QString, expected);

    Window w;
    w.model().Elements[0].BackgroundColor = stored;
    // The pick zone of row 16 opens the picker on the opening element's background colour, seeded
    // with its stored value.
    w.click(Centre(w.layout().ElementRows[16].pickZone));
    QCOMPARE(w.model().ColorPickerTarget, 16);
    QCOMPARE(w.model().ColorPickerValue, stored);
    if (accepted)
        w.fake.answerPrompt(answer);
    else
        w.fake.cancelPrompt();
    w.click(Centre(w.layout().PickerValueBoxClick));

    QCOMPARE(w.fake.promptCalls.size(), 1);
    QCOMPARE(w.fake.promptCalls[0].prompt, QStringLiteral("RGB565 decimal color (0-65535)"));
    QCOMPARE(w.fake.promptCalls[0].title, QStringLiteral("Z4R RGB565 color"));
    QCOMPARE(w.fake.promptCalls[0].defaultText, stored);
    QCOMPARE(w.model().Elements[0].BackgroundColor, expected);
    // The picker stays open after the prompt; only OK closes it and reports the final value.
    QVERIFY(w.model().ColorPickerActive);

    w.click(Centre(w.layout().PickerOKButtonClick));
    QVERIFY(!w.model().ColorPickerActive);
    QCOMPARE(w.model().StatusText, QStringLiteral("Color set to RGB565 decimal ") + expected + '.');
}

void CanvasInteractionTest::pickerCapturesToolbarClicks()
{
    Window w;
    w.clickButton(ToolbarCommand::ScreenColor);
    // While the picker is open, a toolbar click only closes it: no element is added and the status
    // stays at ReadyText.
    w.clickButton(ToolbarCommand::AddElement, QStringLiteral("Button"));
    QVERIFY(!w.model().ColorPickerActive);
    QCOMPARE(w.model().Count(), 1);
    QCOMPARE(w.model().StatusText, ReadyText);
    w.clickButton(ToolbarCommand::AddElement, QStringLiteral("Button"));
    QCOMPARE(w.model().Count(), 2);
}

void CanvasInteractionTest::samplingArea_data()
{
    QTest::addColumn<int>("where"); // 0 left, 1 top, 2 first pixel, 3 last pixel, 4 right, 5 bottom, 6 button
    QTest::addColumn<QString>("status");

    const QString cancelled = QStringLiteral("Screen color sampling cancelled.");
    QTest::newRow("left of the preview") << 0 << cancelled;
    QTest::newRow("above the preview") << 1 << cancelled;
    QTest::newRow("first pixel") << 2 << QStringLiteral("Sampled screen pixel (0, 0) = RGB565 decimal 31.");
    QTest::newRow("last pixel") << 3
                                << QStringLiteral("Sampled screen pixel (319, 479) = RGB565 decimal 31.");
    QTest::newRow("right of the preview") << 4 << cancelled;
    QTest::newRow("below the preview") << 5 << cancelled;
    QTest::newRow("the sample button itself") << 6 << cancelled;
}

void CanvasInteractionTest::samplingArea()
{
    QFETCH(int, where);
    QFETCH(QString, status);

    Window w;
    // A known screen colour makes every pixel of the preview sample as 31.
    w.model().ScreenColor = QStringLiteral("31");
    w.clickButton(ToolbarCommand::SampleColor);
    QVERIFY(w.model().ScreenSampleMode);
    const CanvasRect p = w.layout().ScreenPreview;
    // right() and bottom() are one past the last pixel, so right() - 1 and bottom() - 1 hit the
    // last pixel, which maps to screen pixel 319,479.
    const QPoint points[] = {
        {int(p.x - 1), int(p.y + 5)},
        {int(p.x + 5), int(p.y - 1)},
        {int(p.x), int(p.y)},
        {int(p.right() - 1), int(p.bottom() - 1)},
        {int(p.right()), int(p.y + 5)},
        {int(p.x + 5), int(p.bottom())},
        Centre(w.button(ToolbarCommand::SampleColor).click),
    };
    w.click(points[where]);
    // Any click ends sampling; only hits inside the preview fill the sampled field, and a second
    // click on the sample button cancels instead of restarting.
    QVERIFY(!w.model().ScreenSampleMode);
    QCOMPARE(w.model().StatusText, status);
    const bool sampled = where == 2 || where == 3;
    QCOMPARE(w.window->SampledColorField()->text(), sampled ? QStringLiteral("31") : QString());
    // Sampling leaves the screen colour and the elements as they were.
    QCOMPARE(w.model().ScreenColor, QStringLiteral("31"));
    QCOMPARE(w.model().Count(), 1);
}

void CanvasInteractionTest::selectOnThePreview()
{
    Window w;
    w.clickButton(ToolbarCommand::AddElement, QStringLiteral("Button")); // overlaps LABEL1
    w.model().Selected = -1;
    w.click(w.elementPoint(0, 2, 2)); // only the label lies there
    QCOMPARE(w.model().Selected, 0);
    w.click(w.elementPoint(1, 2, 2)); // both: the later one is on top
    QCOMPARE(w.model().Selected, 1);
    QVERIFY(!w.model().Dragging); // the click ended
    const CanvasRect preview = w.layout().ScreenPreview;
    w.click(int(preview.right() - 5), int(preview.bottom() - 5)); // empty screen keeps the selection
    QCOMPARE(w.model().Selected, 1);
}

void CanvasInteractionTest::dragMovesTheElement()
{
    Window w;
    // Canvas pixels per device pixel, so a move of 40 canvas pixels shifts the element by Round(40
    // / scale) device pixels.
    const double scale = w.layout().Geometry.CanvasScale();
    const QPoint from = w.elementPoint(0, 10, 10);
    QTest::mousePress(w.canvas, Qt::LeftButton, Qt::NoModifier, from);
    QVERIFY(w.model().Dragging);
    QTest::mouseMove(w.canvas, from + QPoint(40, 30));
    QCOMPARE(w.model().Elements[0].X, 20 + Round(40 / scale));
    QCOMPARE(w.model().Elements[0].Y, 20 + Round(30 / scale));
    QCOMPARE(w.model().StatusText, QStringLiteral("Label 1  x=%1 y=%2 w=120 h=28")
                                       .arg(20 + Round(40 / scale))
                                       .arg(20 + Round(30 / scale)));
    // A move far outside is clamped to the screen: X to 0 and Y to 480 - 28 = 452, the label's
    // height inside the 480-tall screen.
    QTest::mouseMove(w.canvas, from + QPoint(-2000, 2000));
    QCOMPARE(w.model().Elements[0].X, 0);
    QCOMPARE(w.model().Elements[0].Y, 452);
    QTest::mouseRelease(w.canvas, Qt::LeftButton, Qt::NoModifier, from + QPoint(-2000, 2000));
    QVERIFY(!w.model().Dragging);

    // Moving without a button held moves nothing.
    QTest::mouseMove(w.canvas, from);
    QCOMPARE(w.model().Elements[0].X, 0);
}

void CanvasInteractionTest::resizeThroughTheHandle()
{
    Window w;
    const CanvasRect r = w.layout().Geometry.ElementRect(w.model().Elements[0]);
    // Pressing 3 pixels inside the bottom-right corner grabs the resize handle, which grows width
    // and height and leaves the position alone.
    const QPoint handle(int(r.right() - 3), int(r.bottom() - 3));
    const double scale = w.layout().Geometry.CanvasScale();
    w.drag(handle, handle + QPoint(50, 20));
    const DesignElement &e = w.model().Elements[0];
    QCOMPARE(e.W, 120 + Round(50 / scale));
    QCOMPARE(e.H, 28 + Round(20 / scale));
    QCOMPARE(e.X, 20);
    QCOMPARE(e.Y, 20);
    QVERIFY(!w.model().Resizing);
}

void CanvasInteractionTest::iconIsAlwaysMoved()
{
    Window w;
    w.clickButton(ToolbarCommand::AddElement, QStringLiteral("Icon"));
    const CanvasRect r = w.layout().Geometry.ElementRect(w.model().Elements[1]);
    const QPoint corner(int(r.right() - 3), int(r.bottom() - 3));
    w.drag(corner, corner + QPoint(30, 30));
    const DesignElement &icon = w.model().Elements[1];
    // An icon keeps its 96 by 80 size, so a press at its corner starts a move instead; the larger
    // X is taken as the sign of that move.
    QCOMPARE(icon.W, 96);
    QCOMPARE(icon.H, 80);
    QVERIFY(icon.X > 26);
}

void CanvasInteractionTest::arrowKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QRect>("expected"); // X, Y, W, H after the key

    // Plain arrows move the selected label by one pixel; with Shift they change its width or
    // height by one; other keys leave it alone.
    QTest::newRow("left") << int(Qt::Key_Left) << false << QRect(19, 20, 120, 28);
    QTest::newRow("right") << int(Qt::Key_Right) << false << QRect(21, 20, 120, 28);
    QTest::newRow("up") << int(Qt::Key_Up) << false << QRect(20, 19, 120, 28);
    QTest::newRow("down") << int(Qt::Key_Down) << false << QRect(20, 21, 120, 28);
    QTest::newRow("shift left") << int(Qt::Key_Left) << true << QRect(20, 20, 119, 28);
    QTest::newRow("shift right") << int(Qt::Key_Right) << true << QRect(20, 20, 121, 28);
    QTest::newRow("shift up") << int(Qt::Key_Up) << true << QRect(20, 20, 120, 27);
    QTest::newRow("shift down") << int(Qt::Key_Down) << true << QRect(20, 20, 120, 29);
    QTest::newRow("a letter") << int(Qt::Key_A) << false << QRect(20, 20, 120, 28);
}

void CanvasInteractionTest::arrowKeys()
{
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QRect, expected);

    Window w;
    // The fake's shift state is set to match the event modifier, so both sources agree.
    w.fake.shiftDown = shift;
    w.key(Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    const DesignElement &e = w.model().Elements[0];
    QCOMPARE(QRect(int(e.X), int(e.Y), int(e.W), int(e.H)), expected);
    // Keys never write the status line.
    QCOMPARE(w.model().StatusText, ReadyText);
}

void CanvasInteractionTest::deleteKeysAndButton()
{
    Window w;
    w.clickButton(ToolbarCommand::AddElement, QStringLiteral("Button"));
    w.clickButton(ToolbarCommand::AddElement, QStringLiteral("Lamp"));
    w.clickButton(ToolbarCommand::AddElement, QStringLiteral("Switch"));
    // Clicking toolbox row 1 selects the Button, at index 1.
    w.click(Centre(w.layout().ToolboxRows[1].click));
    const QString status = w.model().StatusText;

    // Backspace deletes like Delete, and the index stays at 1, now the Lamp.
    w.key(Qt::Key_Backspace);
    QCOMPARE(w.model().Count(), 3);
    QCOMPARE(w.model().Elements[1].Kind, QStringLiteral("Lamp"));
    QCOMPARE(w.model().Selected, 1);
    w.key(Qt::Key_Delete);
    QCOMPARE(w.model().Count(), 2);
    QCOMPARE(w.model().Selected, 1);
    // Keys delete without a status message; the toolbar button reports "Element deleted."
    QCOMPARE(w.model().StatusText, status);

    w.clickButton(ToolbarCommand::Delete);
    QCOMPARE(w.model().Count(), 1);
    QCOMPARE(w.model().Selected, 0);
    QCOMPARE(w.model().StatusText, QStringLiteral("Element deleted."));
    w.key(Qt::Key_Delete);
    QCOMPARE(w.model().Count(), 0);
    // Deleting the last element leaves no selection, -1.
    QCOMPARE(w.model().Selected, -1);
    w.key(Qt::Key_Delete); // nothing left: the key changes nothing
    QCOMPARE(w.model().Count(), 0);

    // A removal during a move ends it: the next element does not follow the pointer.
    Window m;
    m.clickButton(ToolbarCommand::AddElement, QStringLiteral("Button"));
    m.model().Elements[1].X = 200;
    m.model().Elements[1].Y = 300;
    const QPoint from = m.elementPoint(0, 5, 5);
    m.model().Selected = 0;
    QTest::mousePress(m.canvas, Qt::LeftButton, Qt::NoModifier, from);
    QVERIFY(m.model().Dragging);
    // Deleting mid-drag must end the drag, otherwise the element that moves to index 0 would
    // follow the pointer away from 200,300.
    m.key(Qt::Key_Delete);
    QTest::mouseMove(m.canvas, from + QPoint(30, 30));
    QTest::mouseRelease(m.canvas, Qt::LeftButton, Qt::NoModifier, from + QPoint(30, 30));
    QCOMPARE(m.model().Count(), 1);
    QCOMPARE(m.model().Elements[0].X, 200);
    QCOMPARE(m.model().Elements[0].Y, 300);
}

void CanvasInteractionTest::tabStillMovesTheFocus()
{
    Window w;
    w.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    // The click lands on the toolbar header, where it does nothing but focus the canvas.
    w.click(10, 10); // any click gives the canvas the focus
    QVERIFY(w.canvas->hasFocus());
    w.key(Qt::Key_Left);
    QVERIFY(w.canvas->hasFocus());
    QCOMPARE(w.model().Elements[0].X, 19);
    // The canvas takes arrows but lets Tab move the focus on, here to the sampled colour field.
    w.key(Qt::Key_Tab);
    QVERIFY(w.window->SampledColorField()->hasFocus());
}

void CanvasInteractionTest::canvasConsumesItsKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("selection");
    QTest::addColumn<bool>("consumed");

    QTest::newRow("left") << int(Qt::Key_Left) << true << true;
    // Arrows and Backspace are consumed even with nothing selected.
    QTest::newRow("down without a selection") << int(Qt::Key_Down) << false << true;
    QTest::newRow("backspace without a selection") << int(Qt::Key_Backspace) << false << true;
    QTest::newRow("delete") << int(Qt::Key_Delete) << true << true;
    QTest::newRow("a letter goes on") << int(Qt::Key_A) << true << false;
    QTest::newRow("return goes on") << int(Qt::Key_Return) << true << false;
}

void CanvasInteractionTest::canvasConsumesItsKeys()
{
    QFETCH(int, key);
    QFETCH(bool, selection);
    QFETCH(bool, consumed);

    Window w;
    if (!selection)
        w.model().Selected = -1;
    // A new key event starts accepted, so isAccepted() afterwards shows whether the canvas ignored
    // it to let it go on to its parent.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w.canvas, &press);
    QCOMPARE(press.isAccepted(), consumed);
    QCOMPARE(w.model().Count(), key == Qt::Key_Delete && selection ? 0 : 1);
}

void CanvasInteractionTest::duplicateButton()
{
    Window w;
    w.clickButton(ToolbarCommand::AddElement, QStringLiteral("Button"));
    w.model().Elements[1].Caption = QStringLiteral("Go");
    // The copy goes to the end and is selected, takes the next number, 3, and the kind's next
    // name, BUTTON2. It sits 5 pixels down and right of the original's 26,26 and keeps the
    // caption.
    w.clickButton(ToolbarCommand::Duplicate);
    QCOMPARE(w.model().Count(), 3);
    QCOMPARE(w.model().Selected, 2);
    const DesignElement &copy = w.model().Elements[2];
    QCOMPARE(copy.Name, QStringLiteral("BUTTON2"));
    QCOMPARE(copy.Number, 3);
    QCOMPARE(copy.X, 31);
    QCOMPARE(copy.Y, 31);
    QCOMPARE(copy.Caption, QStringLiteral("Go"));
    QCOMPARE(w.model().StatusText, QStringLiteral("Element duplicated."));
}

void CanvasInteractionTest::orientationTitleAndClamping()
{
    Window w;
    // Before any toggle the title names both orientations.
    QCOMPARE(w.window->windowTitle(),
             QStringLiteral("Z4R Basic Screen Designer \u2014 Portrait / Landscape"));
    DesignElement &e = w.model().Elements[0];
    e.W = 300;
    e.H = 400;
    e.Y = 50;
    w.clickButton(ToolbarCommand::Orientation);
    QVERIFY(w.model().LandscapeMode);
    QCOMPARE(w.window->windowTitle(),
             QStringLiteral("Z4R Basic Screen Designer \u2014 Landscape 480 \u00D7 320"));
    // The 480 by 320 landscape screen clamps the 400-pixel height to 320 and Y to 0; switching
    // back to portrait does not restore the old height.
    QCOMPARE(w.model().Elements[0].H, 320);
    QCOMPARE(w.model().Elements[0].Y, 0);
    QCOMPARE(w.model().StatusText,
             QStringLiteral(
                 "Orientation changed to Landscape. Existing display element functions are unchanged."));
    w.clickButton(ToolbarCommand::Orientation);
    QCOMPARE(w.window->windowTitle(),
             QStringLiteral("Z4R Basic Screen Designer \u2014 Portrait 320 \u00D7 480"));
    QCOMPARE(w.model().Elements[0].H, 320);
}

void CanvasInteractionTest::copyPutsTheScriptOnTheClipboard()
{
    Window w;
    w.clickButton(ToolbarCommand::AddElement, QStringLiteral("Button"));
    w.fake.answerPrompt(QStringLiteral("Main Menu"));
    w.click(Centre(w.layout().ScreenNameRow.valueCell));
    w.clickButton(ToolbarCommand::CopyBasic);

    // Element names are declared as offsets from START_NUM, 0 by default, in element order.
    const QString golden = ScriptText({
        QStringLiteral("// Generated by Z4R Basic Screen Designer."),
        QStringLiteral("// Screen orientation: Portrait 320x480."),
        QStringLiteral("// Existing display element functions are unchanged."),
        QString(),
        QStringLiteral("function Main_Menu()"),
        QStringLiteral("    let START_NUM = 0;"),
        QStringLiteral("    let LABEL1 = START_NUM + 1;"),
        QStringLiteral("    let BUTTON1 = START_NUM + 2;"),
        QString(),
        QStringLiteral("    let result = displaySetOrientation(0);"),
        QStringLiteral("    result = displayRemoveAllElements();"),
        QStringLiteral("    result = displayClear(0);"),
        QStringLiteral("    result = displayAddLabel(LABEL1, 20, 20, 120, 28, \"Label\", 2, 65535);"),
        QStringLiteral("    result = displaySetColors(LABEL1, 65535, 0);"),
        QStringLiteral("    result = displayAddButton(BUTTON1, 26, 26, 100, 32, \"Button\", 2);"),
        QStringLiteral("    result = displaySetColors(BUTTON1, 65535, 0);"),
        QStringLiteral("    result = displayRefresh();"),
        QStringLiteral("    return 1;"),
        QStringLiteral("end function"),
    });
    QCOMPARE(w.fake.clipboard, golden);
    QCOMPARE(w.model().StatusText, QStringLiteral("Z4R Basic Main_Menu() copied to the Windows clipboard."));
}

void CanvasInteractionTest::saveAndLoadThroughTheDialogs()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("screen.z4rscreen"));

    Window w;
    w.clickButton(ToolbarCommand::AddElement, QStringLiteral("Lamp"));
    w.fake.saveFileAnswers.push_back(path);
    w.clickButton(ToolbarCommand::Save);
    QCOMPARE(w.fake.saveFileCalls.size(), 1);
    // The suggested file name comes from the screen name, createScreen until it is changed, and
    // the status shows only the file name.
    QCOMPARE(w.fake.saveFileCalls[0].suggestedName, QStringLiteral("createScreen.z4rscreen"));
    QCOMPARE(w.model().StatusText, QStringLiteral("Project saved: screen.z4rscreen"));
    QVERIFY(QFileInfo::exists(path));

    Window other;
    other.fake.openFileAnswers.push_back(path);
    other.clickButton(ToolbarCommand::Load);
    QCOMPARE(other.model().Count(), 2);
    QCOMPARE(other.model().Elements[1].Kind, QStringLiteral("Lamp"));
    QCOMPARE(other.model().StatusText, QStringLiteral("Project loaded: screen.z4rscreen"));
    QCOMPARE(other.window->windowTitle(),
             QStringLiteral("Z4R Basic Screen Designer \u2014 Portrait 320 \u00D7 480"));

    // A cancelled dialog does nothing and reports nothing.
    const QString status = other.model().StatusText;
    // No answers are queued, so the fake acts as if both dialogs were cancelled.
    other.clickButton(ToolbarCommand::Load);
    other.clickButton(ToolbarCommand::Save);
    QCOMPARE(other.model().StatusText, status);
    QCOMPARE(other.model().Count(), 2);
}

void CanvasInteractionTest::buildSaveLoadCompare()
{
    QTemporaryDir dir;
    const QString bitmap = WriteBmp(dir, QStringLiteral("logo.bmp"), 40, 30);
    const QString project = dir.filePath(QStringLiteral("panel.z4rscreen"));

    Window w;
    // The screen's own settings, through the inspector's screen rows and the picker.
    w.fake.answerPrompt(QStringLiteral("control panel"));
    w.click(Centre(w.layout().ScreenNameRow.valueCell));
    w.fake.answerPrompt(QStringLiteral("20"));
    w.click(Centre(w.layout().StartNumberRow.valueCell));
    w.clickButton(ToolbarCommand::ScreenColor);
    // No answer is queued here, so the prompt counts as cancelled.
    w.click(Centre(w.layout().PickerValueBoxClick));
    // (The prompt was cancelled: the value stays; now pick from the spectrum and confirm.)
    const QPoint spectrumPoint = Centre(w.layout().PickerSpectrumClick);
    w.click(spectrumPoint);
    w.click(Centre(w.layout().PickerOKButtonClick));
    const QString screenColour = w.model().ScreenColor;
    const CanvasRect spectrum = w.layout().PickerSpectrum;
    QCOMPARE(screenColour,
             QString::number(PickerRGB565At(spectrumPoint.x() - spectrum.x, spectrumPoint.y() - spectrum.y)));

    // The opening label: a new caption, moved with the mouse.
    w.fake.answerPrompt(QStringLiteral("Temperature"));
    w.clickElementRow(7);
    // 71 and 142 canvas pixels come to 50 and 100 device pixels, moving the label from 20,20 to
    // 70,120.
    w.drag(w.elementPoint(0, 5, 5), w.elementPoint(0, 5, 5) + QPoint(71, 142)); // 50 and 100 device pixels

    // A text box and a keyboard aimed at it.
    w.clickButton(ToolbarCommand::AddElement, QStringLiteral("TextBox"));
    w.fake.answerPrompt(QStringLiteral("entry"));
    // The name "entry" comes out upper-cased as ENTRY, and row 12's 12 appears in
    // displayAddTextBox.
    w.clickElementRow(2);
    w.fake.answerPrompt(QStringLiteral("12"));
    w.clickElementRow(12);
    w.clickButton(ToolbarCommand::AddElement, QStringLiteral("Keyboard"));
    w.fake.answerPrompt(QStringLiteral("2"));
    // Row 14's answer 2 is the element number the keyboard aims at, which the script writes as
    // ENTRY.
    w.clickElementRow(14);
    w.fake.answerPrompt(QStringLiteral("300"));
    w.clickElementRow(4);

    // A slider with its range, nudged with the keys.
    w.clickButton(ToolbarCommand::AddElement, QStringLiteral("Slider"));
    w.fake.answerPrompt(QStringLiteral("-10"));
    w.clickElementRow(10);
    w.fake.answerPrompt(QStringLiteral("10"));
    w.clickElementRow(11);
    w.fake.answerPrompt(QStringLiteral("3"));
    w.clickElementRow(9);
    // The slider goes one pixel right and down, to 39,39, and Shift+Right widens it by one, to
    // 181.
    w.key(Qt::Key_Right);
    w.key(Qt::Key_Down);
    w.fake.shiftDown = true;
    w.key(Qt::Key_Right, Qt::ShiftModifier);
    w.fake.shiftDown = false;

    // A toggle switch, on, with a picked text colour.
    w.clickButton(ToolbarCommand::AddElement, QStringLiteral("ToggleSwitch"));
    w.fake.answerPrompt(QStringLiteral("1"));
    w.clickElementRow(17);
    // Row 15's pick zone opens the picker on the text colour, and the queued 63488 is applied
    // through the value box before OK.
    w.click(Centre(w.layout().ElementRows[15].pickZone));
    w.fake.answerPrompt(QStringLiteral("63488"));
    w.click(Centre(w.layout().PickerValueBoxClick));
    w.click(Centre(w.layout().PickerOKButtonClick));

    // A bitmap from the SPIFFS, duplicated.
    w.fake.openFileAnswers.push_back(bitmap);
    // A lower-case "p" still selects the /spiffs path; the duplicate lands 5 pixels down and
    // right, at 55,55.
    w.fake.answerPrompt(QStringLiteral("p"));
    w.clickButton(ToolbarCommand::AddElement, QStringLiteral("SDBmp"));
    w.clickButton(ToolbarCommand::Duplicate);

    QCOMPARE(w.model().Count(), 7);
    w.clickButton(ToolbarCommand::CopyBasic);
    const QString script = w.fake.clipboard;

    // The keyboard is declared in element order but added last, after the bitmaps, just before the
    // refresh. Elements without their own background take the screen colour.
    const QString golden = ScriptText({
        QStringLiteral("// Generated by Z4R Basic Screen Designer."),
        QStringLiteral("// Screen orientation: Portrait 320x480."),
        QStringLiteral("// Existing display element functions are unchanged."),
        QString(),
        QStringLiteral("function control_panel()"),
        QStringLiteral("    let START_NUM = 20;"),
        QStringLiteral("    let LABEL1 = START_NUM + 1;"),
        QStringLiteral("    let ENTRY = START_NUM + 2;"),
        QStringLiteral("    let KEYBOARD1 = START_NUM + 3;"),
        QStringLiteral("    let SLIDER1 = START_NUM + 4;"),
        QStringLiteral("    let FLIPSWITCH5 = START_NUM + 5;"),
        QStringLiteral("    let SDBMP1 = START_NUM + 6;"),
        QStringLiteral("    let SDBMP2 = START_NUM + 7;"),
        QString(),
        QStringLiteral("    let result = displaySetOrientation(0);"),
        QStringLiteral("    result = displayRemoveAllElements();"),
        QStringLiteral("    result = displayClear(%1);").arg(screenColour),
        QStringLiteral("    result = displayAddLabel(LABEL1, 70, 120, 120, 28, \"Temperature\", 2, 65535);"),
        QStringLiteral("    result = displaySetColors(LABEL1, 65535, 0);"),
        QStringLiteral("    result = displayAddTextBox(ENTRY, 26, 26, 150, 34, \"Text\", 12, 2);"),
        QStringLiteral("    result = displaySetColors(ENTRY, 65535, %1);").arg(screenColour),
        QStringLiteral("    result = displayAddSlider(SLIDER1, 39, 39, 181, 40, -10, 10, 3);"),
        QStringLiteral("    result = displaySetColors(SLIDER1, 65535, %1);").arg(screenColour),
        QStringLiteral("    result = displayAddFlipSwitch(FLIPSWITCH5, 44, 44, 140, 42, \"TOGGLE\", 2, 1);"),
        QStringLiteral("    result = displaySetColors(FLIPSWITCH5, 63488, %1);").arg(screenColour),
        QStringLiteral("    result = displayAddBmpFromFile(SDBMP1, 50, 50, \"/spiffs/logo.bmp\", 1);"),
        QStringLiteral("    result = displayAddBmpFromFile(SDBMP2, 55, 55, \"/spiffs/logo.bmp\", 1);"),
        QStringLiteral("    result = displayAddKeyboard(KEYBOARD1, ENTRY);"),
        QStringLiteral("    result = displayRefresh();"),
        QStringLiteral("    return 1;"),
        QStringLiteral("end function"),
    });
    QCOMPARE(script, golden);

    w.fake.saveFileAnswers.push_back(project);
    w.clickButton(ToolbarCommand::Save);
    // The suggested name follows the screen name set at the start.
    QCOMPARE(w.fake.saveFileCalls[0].suggestedName, QStringLiteral("control_panel.z4rscreen"));

    Window fresh;
    fresh.fake.openFileAnswers.push_back(project);
    fresh.clickButton(ToolbarCommand::Load);
    QCOMPARE(fresh.model().Count(), 7);
    fresh.clickButton(ToolbarCommand::CopyBasic);
    // Reloading and regenerating must give the same script, so the file keeps every property the
    // script uses.
    QCOMPARE(fresh.fake.clipboard, script);
    // The bitmap previews came back from their files.
    QVERIFY(fresh.model().Elements[5].BmpPicture);
}

QTEST_MAIN(CanvasInteractionTest)
#include "CanvasInteractionTest.moc"

/*
 * Tests MainWindow built over a FakePlatform. The cases cover the model and title right after
 * Open, that a second Open adds nothing, the window's size limits and flags, and the canvas, label
 * and field: their geometry, tooltips, focus and palettes. They also cover positions after
 * resizes, the tab chain, the field's length limit and frame pixels, and that model calls reach
 * the widgets. Each test builds its own platform and window, so no state passes between tests.
 * Settle runs after Open or a resize wherever geometry, focus or pixels depend on events the
 * window system still has to deliver.
 */
#include "FakePlatform.h"
#include "app/DesignerCanvas.h"
#include "app/MainWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// The status expected after Open. It is compared again after typing, to show that the field leaves
// the status alone.
const QString kReady =
    QStringLiteral("Ready. New controls are on row 2; Background BMP and Sample Color are on row 3.");
// Built from UTF-8 so that the dash is a single character and matches the title exactly.
const QString kTitle = QString::fromUtf8("Z4R Basic Screen Designer \u2014 Portrait / Landscape");

// Lets the window system deliver what a resize or a focus change queued.
void Settle()
{
    // Posted events are delivered first; processEvents then handles what the window system
    // produced in response.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

// QTest runs the private slots in declaration order, and each slot makes its own window. The _data
// slot feeds one row at a time into controlsAfterResize.
class TestMainWindow : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void stateRightAfterOpening();
    void openingTwiceKeepsTheSameWindow();
    void windowSettings();
    void controlsWhenOpened();
    void controlsAfterResize_data();
    void controlsAfterResize();
    void tabOrder();
    void fieldTakesAtMostFiveCharacters();
    void fieldHasAVisibleFrame();
    void modelHooksReachTheWindow();
};

void TestMainWindow::stateRightAfterOpening()
{
    FakePlatform platform;
    MainWindow window(&platform);
    window.Open();
    const ScreenModel &m = window.Model();

    // Open adds exactly one element, a label at 20, 20 sized 120 x 28, and selects it (index 0).
    QCOMPARE(m.Count(), qint64(1));
    const DesignElement &e = m.Elements.front();
    QCOMPARE(e.Kind, QStringLiteral("Label"));
    QCOMPARE(e.Number, qint64(1));
    QCOMPARE(e.Name, QStringLiteral("LABEL1"));
    QCOMPARE(e.X, qint64(20));
    QCOMPARE(e.Y, qint64(20));
    QCOMPARE(e.W, qint64(120));
    QCOMPARE(e.H, qint64(28));
    QCOMPARE(e.Caption, QStringLiteral("Label"));
    QCOMPARE(e.BackgroundColor, QStringLiteral("0"));
    QCOMPARE(m.Selected, qint64(0));
    QCOMPARE(m.StatusText, kReady);

    // The field starts empty, while the label holds fixed text that modelHooksReachTheWindow
    // checks again after model calls.
    QVERIFY(window.SampledColorField()->text().isEmpty());
    QCOMPARE(window.SampledColorLabel()->text(), QStringLiteral("Untitled"));
    QCOMPARE(window.windowTitle(), kTitle);
    QCOMPARE(m.Title, kTitle);

    // Every other property keeps its default.
    QCOMPARE(m.LandscapeMode, false);
    QCOMPARE(m.ScreenColor, QStringLiteral("0"));
    QCOMPARE(m.ScreenName, QStringLiteral("createScreen"));
    QCOMPARE(m.StartNumber, qint64(0));
    QCOMPARE(m.ColorPickerActive, false);
    QCOMPARE(m.ColorPickerTarget, qint64(-1));
    QCOMPARE(m.ColorPickerValue, QStringLiteral("65535"));
    QCOMPARE(m.ScreenSampleMode, false);
    QVERIFY(m.SampledColorValue.isEmpty());
    QVERIFY(m.ScreenBmpName.isEmpty());
    QVERIFY(m.ScreenBmpLocalPath.isEmpty());
    QVERIFY(m.ScreenBmpRuntimePath.isEmpty());
    QVERIFY(!m.ScreenBmpPicture);
    QCOMPARE(m.Dragging, false);
    QCOMPARE(m.Resizing, false);
    QCOMPARE(m.DragStartX, qint64(0));
    QCOMPARE(m.DragStartY, qint64(0));
    QCOMPARE(m.DragStartW, qint64(0));
    QCOMPARE(m.DragStartH, qint64(0));
    QCOMPARE(m.DragStartMouseX, qint64(0));
    QCOMPARE(m.DragStartMouseY, qint64(0));

    // Opening asks nothing and shows nothing.
    QVERIFY(platform.messages.isEmpty());
    QVERIFY(platform.promptCalls.isEmpty());
    QVERIFY(platform.openFileCalls.isEmpty());
}

void TestMainWindow::openingTwiceKeepsTheSameWindow()
{
    FakePlatform platform;
    MainWindow window(&platform);
    window.Open();
    // Status and selection are changed first, so that a second Open that reran its setup would
    // show up as reset values or a second label.
    window.Model().UpdateStatus(QStringLiteral("working"));
    window.Model().Selected = -1;

    // The opening handler runs once: no second label, status and selection kept.
    window.Open();
    QVERIFY(window.isVisible());
    QCOMPARE(window.Model().Count(), qint64(1));
    QCOMPARE(window.Model().Elements.front().Name, QStringLiteral("LABEL1"));
    QCOMPARE(window.Model().Selected, qint64(-1));
    QCOMPARE(window.Model().StatusText, QStringLiteral("working"));
}

void TestMainWindow::windowSettings()
{
    FakePlatform platform;
    MainWindow window(&platform);
    // The size holds before Open, so the constructor already sets it.
    QCOMPARE(window.size(), QSize(1500, 940));
    window.Open();
    Settle();
    QVERIFY(window.isVisible());
    QVERIFY(window.isWindow());
    QCOMPARE(window.size(), QSize(1500, 940));
    // This minimum is what the "below the minimum" resize row is clamped to.
    QCOMPARE(window.minimumSize(), QSize(1420, 900));
    QCOMPARE(window.maximumSize(), QSize(32000, 32000));
    QVERIFY(!window.isFullScreen());
    QVERIFY(window.autoFillBackground());
    QCOMPARE(window.palette().color(QPalette::Window), QColor::fromRgb(0x20242B));
    // A plain document window: the platform's full set of title-bar buttons.
    const Qt::WindowFlags flags = window.windowFlags();
    // WindowType_Mask compares only the window-type bits, ignoring hint flags.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(!flags.testFlag(Qt::CustomizeWindowHint));
}

void TestMainWindow::controlsWhenOpened()
{
    FakePlatform platform;
    MainWindow window(&platform);
    window.Open();
    Settle();

    DesignerCanvas *canvas = window.Designer();
    QLabel *label = window.SampledColorLabel();
    QLineEdit *field = window.SampledColorField();

    QCOMPARE(canvas->objectName(), QStringLiteral("Designer"));
    QCOMPARE(label->objectName(), QStringLiteral("SampledColorLabel"));
    QCOMPARE(field->objectName(), QStringLiteral("SampledColorField"));

    // The canvas covers the whole window, and the label and field sit on top of it at fixed
    // positions.
    QCOMPARE(canvas->geometry(), QRect(0, 0, 1500, 940));
    QCOMPARE(label->geometry(), QRect(300, 116, 112, 22));
    QCOMPARE(field->geometry(), QRect(416, 112, 110, 26));
    // The controls lie over the canvas.
    QCOMPARE(window.childAt(420, 120), static_cast<QWidget *>(field));

    QCOMPARE(canvas->toolTip(),
             QStringLiteral("Drag elements to move them. Drag the blue handle to resize."));
    QCOMPARE(field->toolTip(), QStringLiteral("RGB565 decimal color sampled from the 320x480 screen preview. "
                                              "Select and copy this value."));
    QVERIFY(label->toolTip().isEmpty());

    QCOMPARE(canvas->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    QCOMPARE(field->focusPolicy(), Qt::StrongFocus);

    QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
    QVERIFY(!label->wordWrap());
    QVERIFY(!label->autoFillBackground());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor::fromRgb(0xFFFFFF));
    QCOMPARE(label->font(), QApplication::font());

    QVERIFY(field->hasFrame());
    QVERIFY(!field->isReadOnly());
    QCOMPARE(field->echoMode(), QLineEdit::Normal);
    QVERIFY(field->placeholderText().isEmpty());
    QVERIFY(field->inputMask().isEmpty());
    QCOMPARE(field->palette().color(QPalette::Base), QColor::fromRgb(0x171B21));
    QCOMPARE(field->palette().color(QPalette::Text), QColor::fromRgb(0xFFFFFF));
    QCOMPARE(field->font(), QApplication::font());

    // All three controls are enabled and shown once opened.
    for (QWidget *w :
         {static_cast<QWidget *>(canvas), static_cast<QWidget *>(label), static_cast<QWidget *>(field)}) {
        QVERIFY(w->isEnabled());
        QVERIFY(w->isVisible());
    }
}

void TestMainWindow::controlsAfterResize_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected");

    QTest::newRow("minimum") << QSize(1420, 900) << QSize(1420, 900);
    // A request under the minimum size comes out at exactly 1420 x 900.
    QTest::newRow("below the minimum") << QSize(1100, 700) << QSize(1420, 900);
    QTest::newRow("a little larger") << QSize(1600, 1000) << QSize(1600, 1000);
    QTest::newRow("full HD") << QSize(1920, 1080) << QSize(1920, 1080);
    QTest::newRow("wide") << QSize(3000, 950) << QSize(3000, 950);
    QTest::newRow("back to the opening size") << QSize(1500, 940) << QSize(1500, 940);
}

void TestMainWindow::controlsAfterResize()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);

    FakePlatform platform;
    MainWindow window(&platform);
    window.Open();
    Settle();
    // The first Settle finishes opening; the second delivers the resize before any geometry is
    // read.
    window.resize(requested);
    Settle();

    QCOMPARE(window.size(), expected);
    // The canvas follows the window's size exactly, while the label and field keep their place.
    QCOMPARE(window.Designer()->geometry(), QRect(QPoint(0, 0), expected));
    // Anchored top-left: beside the third toolbar row's buttons at every width.
    QCOMPARE(window.SampledColorLabel()->geometry(), QRect(300, 116, 112, 22));
    QCOMPARE(window.SampledColorField()->geometry(), QRect(416, 112, 110, 26));
}

void TestMainWindow::tabOrder()
{
    FakePlatform platform;
    MainWindow window(&platform);
    window.Open();
    // The window must be active for setFocus and the simulated key presses to move focus.
    QApplication::setActiveWindow(&window);
    Settle();

    QWidget *canvas = window.Designer();
    QWidget *field = window.SampledColorField();

    // The focus chain after the canvas reaches the field before anything else that takes focus.
    QWidget *next = canvas->nextInFocusChain();
    // Widgets that take no focus, such as the label, are skipped. The loop ends if it comes back
    // round to the canvas.
    while (next != canvas && next->focusPolicy() == Qt::NoFocus)
        next = next->nextInFocusChain();
    QCOMPARE(next, field);

    canvas->setFocus(Qt::OtherFocusReason);
    Settle();
    QVERIFY(canvas->hasFocus());
    QTest::keyClick(canvas, Qt::Key_Tab);
    QVERIFY(field->hasFocus());
    QTest::keyClick(field, Qt::Key_Tab);
    // Tab from the field goes back to the canvas, so the tab cycle in this window alternates
    // between these two.
    QVERIFY(canvas->hasFocus());
    QTest::keyClick(canvas, Qt::Key_Backtab);
    QVERIFY(field->hasFocus());
}

void TestMainWindow::fieldTakesAtMostFiveCharacters()
{
    FakePlatform platform;
    MainWindow window(&platform);
    window.Open();
    QLineEdit *field = window.SampledColorField();
    QCOMPARE(field->maxLength(), 5);
    // Seven characters are typed, and maxLength keeps the first five.
    QTest::keyClicks(field, QStringLiteral("6553599"));
    QCOMPARE(field->text(), QStringLiteral("65535"));
    // Typing into the field changes nothing in the model.
    QVERIFY(window.Model().SampledColorValue.isEmpty());
    QCOMPARE(window.Model().StatusText, kReady);
}

void TestMainWindow::fieldHasAVisibleFrame()
{
    FakePlatform platform;
    MainWindow window(&platform);
    window.Open();
    Settle();
    // grab renders the widget at its own 110 x 26 size, frame included.
    const QImage field = window.SampledColorField()->grab().toImage();
    QCOMPARE(field.size(), QSize(110, 26));
    // The mask drops the alpha byte so only the colour is compared.
    const auto rgb = [&field](int x, int y) { return field.pixel(x, y) & 0xFFFFFFu; };
    // A one-pixel frame in the chrome's outline colour around the dark fill.
    for (const QPoint p : {QPoint(0, 13), QPoint(109, 13), QPoint(55, 0), QPoint(55, 25)})
        QCOMPARE(rgb(p.x(), p.y()), 0x68717Eu);
    // Just inside the frame lies the field's Base colour, the same one controlsWhenOpened reads
    // from the palette.
    QCOMPARE(rgb(1, 13), 0x171B21u);
    QCOMPARE(rgb(55, 1), 0x171B21u);
    QCOMPARE(rgb(108, 24), 0x171B21u);
}

void TestMainWindow::modelHooksReachTheWindow()
{
    FakePlatform platform;
    MainWindow window(&platform);
    window.Open();
    window.Model().SetTitle(QStringLiteral("Another title"));
    // SetTitle reaches the window title at once, without any event processing.
    QCOMPARE(window.windowTitle(), QStringLiteral("Another title"));
    window.Model().ShowSampledColor(QStringLiteral("2016"));
    QCOMPARE(window.SampledColorField()->text(), QStringLiteral("2016"));
    // An empty status is stored as given.
    window.Model().UpdateStatus(QString());
    QVERIFY(window.Model().StatusText.isEmpty());
    // The label never changes.
    QCOMPARE(window.SampledColorLabel()->text(), QStringLiteral("Untitled"));
}

// QTEST_MAIN creates the QApplication that widgets need and runs the slots.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

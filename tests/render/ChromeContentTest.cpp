/*
 * Checks the text the chrome draws from a ScreenModel: the header subtitle, toolbar captions and
 * highlights, toolbox row labels, the inspector's screen and element rows, and the notes lines.
 * Most slots start from ModelWithLabel, build a CanvasLayout when a ToolbarButton is needed, and
 * compare the returned strings. The inspector slots also pin where values are cut to 24
 * characters, which rows never are, and how the cut flags and MarkedValue report it.
 */
#include "render/ChromeContent.h"

#include "model/ScreenModel.h"
#include "render/CanvasLayout.h"

#include <QtTest>

namespace {

// One Label numbered 1 at 20, 20, sized 120 x 28, with a name and caption and selected, so the
// inspector has an element to show.
ScreenModel ModelWithLabel()
{
    ScreenModel model;
    model.Elements.emplace_back(QStringLiteral("Label"), 1, 20, 20, 120, 28);
    model.Elements.back().Name = QStringLiteral("LABEL1");
    model.Elements.back().Caption = QStringLiteral("Label");
    model.Selected = 0;
    return model;
}

// Returns the first button that carries the command; qFatal ends the run if the layout has none.
const ToolbarButton &ButtonFor(const CanvasLayout &layout, ToolbarCommand command)
{
    for (const ToolbarButton &button : layout.Toolbar) {
        if (button.command == command)
            return button;
    }
    qFatal("no such button");
}

} // namespace

class ChromeContentTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void headerSubtitle();
    void toolbarCaptionsAndHighlights();
    void toolboxRowText();
    void leftCharacters_data();
    void leftCharacters();
    void inspectorWithSelection();
    void inspectorValues_data();
    void inspectorValues();
    void inspectorCuts();
    void inspectorWithoutSelection();
    void notesLines();
};

// The subtitle swaps the screen's dimensions and the orientation word with LandscapeMode.
void ChromeContentTest::headerSubtitle()
{
    ScreenModel model;
    QCOMPARE(HeaderSubtitleText(model),
             QStringLiteral("320 \u00D7 480 portrait display \u2022 coordinates remain exact"));
    model.LandscapeMode = true;
    QCOMPARE(HeaderSubtitleText(model),
             QStringLiteral("480 \u00D7 320 landscape display \u2022 coordinates remain exact"));
}

// The Orientation caption follows the model. Of the buttons checked here, Copy Z4R BASIC lights in
// portrait already, Orientation lights in landscape, Background BMP with a loaded picture and
// Sample Color in sample mode, while add buttons stay dark.
void ChromeContentTest::toolbarCaptionsAndHighlights()
{
    ScreenModel model = ModelWithLabel();
    const CanvasLayout layout(model, 1500, 940);
    const ToolbarButton &orientation = ButtonFor(layout, ToolbarCommand::Orientation);
    const ToolbarButton &copy = ButtonFor(layout, ToolbarCommand::CopyBasic);
    const ToolbarButton &background = ButtonFor(layout, ToolbarCommand::BackgroundBmp);
    const ToolbarButton &sample = ButtonFor(layout, ToolbarCommand::SampleColor);

    QCOMPARE(ToolbarCaption(orientation, model), QStringLiteral("Portrait"));
    QCOMPARE(ToolbarCaption(copy, model), QStringLiteral("Copy Z4R BASIC"));
    // Toolbar[6] is the + SD BMP add button; its caption comes back as laid out.
    QCOMPARE(ToolbarCaption(layout.Toolbar[6], model), QStringLiteral("+ SD BMP"));
    QVERIFY(ToolbarHighlighted(copy, model));
    QVERIFY(!ToolbarHighlighted(orientation, model));
    QVERIFY(!ToolbarHighlighted(background, model));
    QVERIFY(!ToolbarHighlighted(sample, model));
    for (const ToolbarButton &button : layout.Toolbar) {
        if (button.command == ToolbarCommand::AddElement)
            QVERIFY(!ToolbarHighlighted(button, model));
    }

    model.LandscapeMode = true;
    QCOMPARE(ToolbarCaption(orientation, model), QStringLiteral("Landscape"));
    QVERIFY(ToolbarHighlighted(orientation, model));

    // A stored background name alone does not light the button; a loaded picture does.
    model.ScreenBmpName = QStringLiteral("bg.bmp");
    QVERIFY(!ToolbarHighlighted(background, model));
    model.ScreenBmpPicture = std::make_shared<const QImage>(320, 480, QImage::Format_RGB32);
    QVERIFY(ToolbarHighlighted(background, model));

    model.ScreenSampleMode = true;
    QVERIFY(ToolbarHighlighted(sample, model));
}

// A toolbox row is the number, two spaces and the kind exactly as stored, negative numbers and
// letter case included.
void ChromeContentTest::toolboxRowText()
{
    DesignElement e(QStringLiteral("Label"), 1, 20, 20, 120, 28);
    QCOMPARE(ToolboxRowText(e), QStringLiteral("1  Label"));
    e.Number = -7;
    e.Kind = QStringLiteral("roundedbutton");
    QCOMPARE(ToolboxRowText(e), QStringLiteral("-7  roundedbutton"));
}

// LeftCharacters counts code points, not UTF-16 units; a count at or past the length returns the
// text unchanged, and zero returns an empty string.
void ChromeContentTest::leftCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");

    QTest::newRow("shorter") << QStringLiteral("abc") << 24 << QStringLiteral("abc");
    QTest::newRow("exact") << QStringLiteral("abcd") << 4 << QStringLiteral("abcd");
    QTest::newRow("cut") << QStringLiteral("abcde") << 4 << QStringLiteral("abcd");
    QTest::newRow("empty") << QString() << 4 << QString();
    QTest::newRow("zero") << QStringLiteral("abc") << 0 << QString();
    // U+1F600 is one character of two UTF-16 units and is never split.
    QTest::newRow("astral kept whole")
        << QStringLiteral("ab\U0001F600cd") << 3 << QStringLiteral("ab\U0001F600");
    QTest::newRow("astral not split")
        << QStringLiteral("\U0001F600\U0001F600") << 1 << QStringLiteral("\U0001F600");
}

void ChromeContentTest::leftCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(LeftCharacters(text, count), expected);
}

// Screen rows are the RGB565 colour, which is a colour row, the screen or function name and the
// start number. Element rows cover 19 fields in a fixed order; values of fields the helper never
// sets are what a newly built Label carries.
void ChromeContentTest::inspectorWithSelection()
{
    ScreenModel model = ModelWithLabel();
    model.ScreenColor = QStringLiteral("2016");
    model.ScreenName = QStringLiteral("my screen");
    model.StartNumber = 12;
    const InspectorContent content = InspectorContentFor(model);

    QCOMPARE(content.screenRows[0],
             (InspectorRowText{QStringLiteral("Screen RGB565"), QStringLiteral("2016"), true}));
    // The name as stored, with its blank.
    QCOMPARE(content.screenRows[1],
             (InspectorRowText{QStringLiteral("Screen / function"), QStringLiteral("my screen"), false}));
    QCOMPARE(content.screenRows[2],
             (InspectorRowText{QStringLiteral("Start number"), QStringLiteral("12"), false}));

    const QStringList labels = {
        "Type",
        "Number",
        "Name",
        "X",
        "Y",
        "Width",
        "Height",
        "Caption / symbol",
        "Font 1/2/3/4/5/6",
        "Value",
        "Minimum",
        "Maximum",
        "Max text length",
        "Icon number",
        "Keyboard target",
        "Text color",
        "Background",
        "Checked",
        "Corner radius",
    };
    // Every row is shown for every kind, Icon number and Keyboard target of a Label included.
    const QStringList values = {
        "Label", "1",   "LABEL1", "20", "20", "120",   "28", "Label", "2",  "50",
        "0",     "100", "32",     "0",  "0",  "65535", "0",  "False", "10",
    };
    QCOMPARE(content.elementRows.size(), size_t(19));
    for (size_t k = 0; k < 19; ++k) {
        QCOMPARE(content.elementRows[k].label, labels[qsizetype(k)]);
        QCOMPARE(content.elementRows[k].value, values[qsizetype(k)]);
        // Only Text color and Background are colour rows.
        QCOMPARE(content.elementRows[k].colour, k == 15 || k == 16);
    }
}

// Numbers print as full decimals across the whole qint64 range, Checked shows True or False, and
// colour text and kind pass through untouched.
void ChromeContentTest::inspectorValues_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected");

    QTest::newRow("negative x") << 3 << QStringLiteral("-5");
    QTest::newRow("64-bit minimum") << 9 << QStringLiteral("-9223372036854775808");
    QTest::newRow("64-bit maximum") << 11 << QStringLiteral("9223372036854775807");
    QTest::newRow("checked") << 17 << QStringLiteral("True");
    QTest::newRow("colour text as stored") << 15 << QStringLiteral(" 70000x");
    QTest::newRow("kind as stored") << 0 << QStringLiteral("lAbEl");
}

void ChromeContentTest::inspectorValues()
{
    QFETCH(int, row);
    QFETCH(QString, expected);
    ScreenModel model = ModelWithLabel();
    DesignElement &e = model.Elements[0];
    e.X = -5;
    e.Value = std::numeric_limits<qint64>::min();
    e.Maximum = std::numeric_limits<qint64>::max();
    e.Checked = true;
    e.TextColor = QStringLiteral(" 70000x");
    e.Kind = QStringLiteral("lAbEl");
    QCOMPARE(InspectorContentFor(model).elementRows[size_t(row)].value, expected);
}

// Plain values keep at most 24 characters and are flagged cut when longer; colour values are never
// cut, however long.
void ChromeContentTest::inspectorCuts()
{
    ScreenModel model = ModelWithLabel();
    DesignElement &e = model.Elements[0];
    e.Name = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX");     // 24: shown whole
    e.Caption = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"); // 25: the first 24, nothing appended
    e.BackgroundColor = QStringLiteral("123456789012345678901234567890"); // colour rows are never cut
    model.ScreenName = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123");  // 30
    model.ScreenColor = QStringLiteral("000000000000000000000000065535");

    const InspectorContent content = InspectorContentFor(model);
    QCOMPARE(content.elementRows[2].value, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX"));
    QCOMPARE(content.elementRows[7].value, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX"));
    QCOMPARE(content.elementRows[16].value, QStringLiteral("123456789012345678901234567890"));
    QCOMPARE(content.screenRows[1].value, QStringLiteral("abcdefghijklmnopqrstuvwx"));
    QCOMPARE(content.screenRows[0].value, QStringLiteral("000000000000000000000000065535"));
    // The painter marks the cut values.
    QVERIFY(!content.elementRows[2].cut);
    QVERIFY(content.elementRows[7].cut);
    QVERIFY(content.screenRows[1].cut);
    QVERIFY(!content.elementRows[16].cut);
    // MarkedValue with true appends U+2026 to the shortened text.
    QCOMPARE(MarkedValue(content.screenRows[1].value, true),
             QStringLiteral("abcdefghijklmnopqrstuvwx\u2026"));
}

// Without a selection the screen rows stay, showing the defaults createScreen and 0, while element
// rows and notes stay empty even with a background named; an empty model gives no element rows
// either.
void ChromeContentTest::inspectorWithoutSelection()
{
    ScreenModel model = ModelWithLabel();
    model.Selected = -1;
    model.ScreenBmpName = QStringLiteral("bg.bmp");
    const InspectorContent content = InspectorContentFor(model);
    QCOMPARE(content.screenRows[0].label, QStringLiteral("Screen RGB565"));
    QCOMPARE(content.screenRows[1].value, QStringLiteral("createScreen"));
    QCOMPARE(content.screenRows[2].value, QStringLiteral("0"));
    QVERIFY(content.elementRows.empty());
    QVERIFY(content.notesLines.isEmpty());

    ScreenModel empty;
    QVERIFY(InspectorContentFor(empty).elementRows.empty());
}

// Four fixed notes lines, the second naming the orientation's dimensions; a fifth BG BMP line
// appears once ScreenBmpName is non-empty.
void ChromeContentTest::notesLines()
{
    ScreenModel model = ModelWithLabel();
    const QStringList portrait = {
        QStringLiteral("Accurate coordinate rule"),
        QStringLiteral("Model values are real 320\u00D7480 pixels."),
        QStringLiteral("Only the Windows preview is scaled."),
        QStringLiteral("Arrow keys move 1 pixel; Shift resizes."),
    };
    // A device path without a background name shows no BG BMP line.
    model.ScreenBmpRuntimePath = QStringLiteral("/sdcard/bg.bmp");
    QCOMPARE(InspectorContentFor(model).notesLines, portrait);

    model.LandscapeMode = true;
    QCOMPARE(InspectorContentFor(model).notesLines[1],
             QStringLiteral("Model values are real 480\u00D7320 pixels."));

    model.ScreenBmpName = QStringLiteral("   "); // blanks count as a name
    // The 44-character path is cut to its first 34 characters, /sdcard/ plus the alphabet, and
    // backgroundPathCut records the cut.
    model.ScreenBmpRuntimePath = QStringLiteral("/sdcard/abcdefghijklmnopqrstuvwxyz0123456789"); // 44
    QCOMPARE(InspectorContentFor(model).notesLines.size(), 5);
    QCOMPARE(InspectorContentFor(model).notesLines[4],
             QStringLiteral("BG BMP: /sdcard/abcdefghijklmnopqrstuvwxyz"));
    QVERIFY(InspectorContentFor(model).backgroundPathCut);

    // An empty path keeps the line, with nothing after the prefix.
    model.ScreenBmpRuntimePath.clear();
    QCOMPARE(InspectorContentFor(model).notesLines[4], QStringLiteral("BG BMP: "));
}

// QTEST_MAIN supplies main(); the moc output for the Q_OBJECT class declared here follows it.
QTEST_MAIN(ChromeContentTest)
#include "ChromeContentTest.moc"

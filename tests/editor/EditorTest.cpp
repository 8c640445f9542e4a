/*
 * Drives an Editor over a ScreenModel and a FakePlatform through the same entry points a window
 * would use: property rows, screen rows, mouse presses and drags on the canvas, key presses,
 * toolbar clicks, and the colour picker and sampler. Each case builds a fresh Bench, sets the fake
 * platform's prompt answers or file choices, calls one editor method, then reads the model fields,
 * the recorded prompts and messages, and the repaint count. Data-driven cases pair a _data
 * function that fills a QtTest table with a function that fetches each row. The checks cover
 * clamping to the 320 by 480 portrait screen (480 by 320 in landscape), the 48-element limit, the
 * exact text the user sees, and which actions leave the status line alone.
 */
#include "editor/Editor.h"

#include "FakePlatform.h"
#include "editor/BitmapSelection.h"
#include "model/PreviewGeometry.h"
#include "model/ScreenModel.h"
#include "render/Rgb565.h"
#include "render/ScreenView.h"

#include <QTemporaryDir>
#include <QtTest>

#include <limits>

namespace {

// A BMP of the given size in one colour, written into the folder.
QString WriteBmp(const QTemporaryDir &dir, const QString &name, int w, int h, QRgb color = 0xFF336699)
{
    // Format_RGB32 filled with one colour gives a uniform picture, and the size passed in becomes
    // the size the editor later reads back from the file, which the bitmap and background cases
    // compare with W, H and the picture size.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    const QString path = dir.filePath(name);
    // A failed save stops the run with qFatal, so a later comparison never fails for an unrelated
    // reason; the returned path is the one the fake file dialog hands to the editor.
    if (!image.save(path, "BMP"))
        qFatal("could not write %s", qPrintable(path));
    return path;
}

// The text of one element field, for tables that name the field they check.
QString FieldText(const DesignElement &e, const QString &field)
{
    // Maps a column name from a data table to a string form of that field, so one table can check
    // fields of different types; numbers go through QString::number, so qint64 extremes print in
    // full, e.g. the saturated Value row expects "9223372036854775807".
    if (field == QLatin1String("Number"))
        return QString::number(e.Number);
    if (field == QLatin1String("Name"))
        return e.Name;
    if (field == QLatin1String("X"))
        return QString::number(e.X);
    if (field == QLatin1String("Y"))
        return QString::number(e.Y);
    if (field == QLatin1String("W"))
        return QString::number(e.W);
    if (field == QLatin1String("H"))
        return QString::number(e.H);
    if (field == QLatin1String("Caption"))
        return e.Caption;
    if (field == QLatin1String("Font"))
        return QString::number(e.Font);
    if (field == QLatin1String("Value"))
        return QString::number(e.Value);
    if (field == QLatin1String("Minimum"))
        return QString::number(e.Minimum);
    if (field == QLatin1String("Maximum"))
        return QString::number(e.Maximum);
    if (field == QLatin1String("MaximumLength"))
        return QString::number(e.MaximumLength);
    if (field == QLatin1String("IconNumber"))
        return QString::number(e.IconNumber);
    if (field == QLatin1String("KeyboardTarget"))
        return QString::number(e.KeyboardTarget);
    if (field == QLatin1String("TextColor"))
        return e.TextColor;
    if (field == QLatin1String("BackgroundColor"))
        return e.BackgroundColor;
    // Checked is rendered as "True" or "False" so table rows can compare a bool as text.
    if (field == QLatin1String("Checked"))
        return e.Checked ? QStringLiteral("True") : QStringLiteral("False");
    if (field == QLatin1String("CornerRadius"))
        return QString::number(e.CornerRadius);
    // An unknown field name stops the run instead of returning an empty string that could wrongly
    // match an expected empty value such as the blank-name row.
    qFatal("unknown field %s", qPrintable(field));
}

// One screen with one selected element, and the editor over it.
struct Bench
{
    // Members are constructed in declaration order, so model and platform must be declared before
    // editor, which is built from references to them.
    ScreenModel model;
    FakePlatform platform;
    Editor editor{model, platform};
    // Counts RepaintRequested calls; cases compare it with 0, with 1 or with "more than 0" to tell
    // whether an action asked for a redraw.
    int repaints = 0;

    // Hooks the repaint counter before any action runs and gives the editor a 1500 by 940 canvas,
    // the layout that the fixed click coordinates in clicksOnNothingChangeNothing and the mapped
    // points elsewhere depend on.
    Bench()
    {
        model.RepaintRequested = [this] { ++repaints; };
        editor.SetCanvasSize(1500, 940);
    }

    // Appends an element numbered by model.NextNumber() and selects it by setting Selected to the
    // new last index; with a fresh model the cases expect the first three calls to give numbers 1,
    // 2 and 3.
    DesignElement &Add(const QString &kind, qint64 x, qint64 y, qint64 w, qint64 h)
    {
        DesignElement e(kind, model.NextNumber(), x, y, w, h);
        model.Elements.push_back(e);
        model.Selected = model.Count() - 1;
        return model.Elements.back();
    }
    // Dereferences the selected element without a check, so it is called only where a selection is
    // known to exist, as the guarded use in removalKeysSelectTheNext shows.
    DesignElement &Selected() { return *model.SelectedElement(); }
};

} // namespace

// QtTest runs every private slot as a case; a slot named X_data runs first and builds the rows
// that slot X then reads one at a time through QFETCH.
class EditorTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void propertyLimits_data();
    void propertyLimits();
    void propertyPrompts_data();
    void propertyPrompts();
    void cancelAppliesTheCurrentValueAgain_data();
    void cancelAppliesTheCurrentValueAgain();
    void kindRowDoesNothing();
    void noSelectionEditsNothing();
    void fixedSizeKindsRefuseWidthAndHeight_data();
    void fixedSizeKindsRefuseWidthAndHeight();
    void bitmapCaptionChoosesANewBitmap();
    void bitmapCaptionAbandoned_data();
    void bitmapCaptionAbandoned();
    void screenRows_data();
    void screenRows();

    void clicksOnNothingChangeNothing_data();
    void clicksOnNothingChangeNothing();
    void clickFocusesTheCanvas();
    void dragAtScale_data();
    void dragAtScale();
    void dragStopsAtTheScreenEdge();
    void resizeMovesBackInside();
    void dragWithoutGestureChangesNothing();
    void keys_data();
    void keys();
    void keysWithoutSelection();
    void removalKeysSelectTheNext_data();
    void removalKeysSelectTheNext();
    void removalEndsAGesture_data();
    void removalEndsAGesture();
    void removalClosesAnElementColourPicker_data();
    void removalClosesAnElementColourPicker();

    void addStatus_data();
    void addStatus();
    void addRefusals();
    void duplicate();
    void duplicateClampsAndRefuses();
    void deleteCommand();
    void about();
    void orientation();
    void backgroundCommand_data();
    void backgroundCommand();
    void backgroundChoice_data();
    void backgroundChoice();
    void clearWithoutBackground();
    void sampleColorArms();

    void openColorPicker();
    void applyPickedColorClamps_data();
    void applyPickedColorClamps();
    void sampleScreen();
    void sampleOutsideTheScreenKeepsSamplingArmed();
    void extremeValuesNeverBreakTheHandlers();
};

void EditorTest::propertyLimits_data()
{
    // Each row gives an element kind and size, the property row to edit, the text typed into the
    // prompt, and the field and text expected afterwards.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("w");
    QTest::addColumn<qint64>("h");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    // Every element starts at X 100, Y 100 in portrait.
    const auto row = [](const char *name, const char *kind, qint64 w, qint64 h, int r, const char *answer,
                        const char *field, const char *expected) {
        QTest::newRow(name) << QString::fromUtf8(kind) << w << h << r << QString::fromUtf8(answer)
                            << QString::fromUtf8(field) << QString::fromUtf8(expected);
    };
    // Limits for a 100 by 32 Button at 100, 100 in the 320 by 480 portrait screen: X may reach 320
    // − 100 = 220, Y may reach 480 − 32 = 448, and numbers stay within 1 to 48; a non-numeric
    // answer gives 1, while an empty answer keeps the current number.
    row("number 7", "Button", 100, 32, 1, "7", "Number", "7");
    row("number 0 -> 1", "Button", 100, 32, 1, "0", "Number", "1");
    row("number 99 -> 48", "Button", 100, 32, 1, "99", "Number", "48");
    row("number letters -> 1", "Button", 100, 32, 1, "abc", "Number", "1");
    row("number empty keeps", "Button", 100, 32, 1, "", "Number", "1");
    // Names are trimmed, upper-cased and have inner blanks turned into underscores; an answer of
    // only blanks empties the name, unlike an empty answer, which keeps BUTTON1.
    row("name normalised", "Button", 100, 32, 2, " my button ", "Name", "MY_BUTTON");
    row("name of blanks empties", "Button", 100, 32, 2, "   ", "Name", "");
    row("name empty keeps", "Button", 100, 32, 2, "", "Name", "BUTTON1");
    row("x 1000 -> 220", "Button", 100, 32, 3, "1000", "X", "220");
    row("x -5 -> 0", "Button", 100, 32, 3, "-5", "X", "0");
    row("y 1000 -> 448", "Button", 100, 32, 4, "1000", "Y", "448");
    // A width wider than the screen is cut to 320 and X moves to 0 so the element still fits;
    // height does the same with 480 and Y.
    row("width 400 -> 320", "Button", 100, 32, 5, "400", "W", "320");
    row("width 400 moves x to 0", "Button", 100, 32, 5, "400", "X", "0");
    row("width 0 -> 1", "Button", 100, 32, 5, "0", "W", "1");
    row("height 600 -> 480", "Button", 100, 32, 6, "600", "H", "480");
    row("height 600 moves y to 0", "Button", 100, 32, 6, "600", "Y", "0");
    // The caption is kept exactly as typed, blanks and bar included; only an empty answer keeps
    // the old caption.
    row("caption as typed", "Button", 100, 32, 7, " a|b ", "Caption", " a|b ");
    row("caption empty keeps", "Button", 100, 32, 7, "", "Caption", "Button");
    row("font 9 -> 6", "Button", 100, 32, 8, "9", "Font", "6");
    row("font 0 -> 1", "Button", 100, 32, 8, "0", "Font", "1");
    row("font 3", "Button", 100, 32, 8, "3", "Font", "3");
    // Value, Minimum and Maximum take any qint64, and an answer too large for qint64 saturates at
    // its maximum instead of wrapping.
    row("value unlimited", "Slider", 180, 40, 9, "-123456", "Value", "-123456");
    row("value saturates", "Slider", 180, 40, 9, "99999999999999999999", "Value", "9223372036854775807");
    row("minimum unlimited", "Slider", 180, 40, 10, "500", "Minimum", "500");
    row("maximum unlimited", "Slider", 180, 40, 11, "-500", "Maximum", "-500");
    // MaximumLength has a floor of 1 and no upper limit; IconNumber and KeyboardTarget also have a
    // floor of 1, and IconNumber is accepted on a Button too.
    row("max length 0 -> 1", "TextBox", 150, 34, 12, "0", "MaximumLength", "1");
    row("max length no upper limit", "TextBox", 150, 34, 12, "100000", "MaximumLength", "100000");
    row("icon number -3 -> 1", "Icon", 96, 80, 13, "-3", "IconNumber", "1");
    row("icon number on a button", "Button", 100, 32, 13, "5", "IconNumber", "5");
    row("keyboard target 0 -> 1", "Keyboard", 300, 160, 14, "0", "KeyboardTarget", "1");
    // Colours are clamped to the RGB565 range 0 to 65535 and stored as decimal text, with
    // surrounding blanks trimmed, so " 31 " becomes "31".
    row("text colour 70000", "Button", 100, 32, 15, "70000", "TextColor", "65535");
    row("text colour -5", "Button", 100, 32, 15, "-5", "TextColor", "0");
    row("text colour 2016", "Button", 100, 32, 15, "2016", "TextColor", "2016");
    row("background 70000", "Button", 100, 32, 16, "70000", "BackgroundColor", "65535");
    row("background blanks around", "Button", 100, 32, 16, " 31 ", "BackgroundColor", "31");
    // Any nonzero answer, negative included, sets Checked; only 0 clears it.
    row("checked 0", "CheckBox", 130, 32, 17, "0", "Checked", "False");
    row("checked 1", "CheckBox", 130, 32, 17, "1", "Checked", "True");
    row("checked 2", "CheckBox", 130, 32, 17, "2", "Checked", "True");
    row("checked -1", "CheckBox", 130, 32, 17, "-1", "Checked", "True");
    // The corner radius is capped by the shorter side: 45 by 45 and 140 by 44 both cap at 22, that
    // side halved and rounded down, and a 1-high element, whose half is 0, still gets the floor of
    // 1.
    row("radius 45x45 30 -> 22", "RoundedButton", 45, 45, 18, "30", "CornerRadius", "22");
    row("radius 140x44 100 -> 22", "RoundedButton", 140, 44, 18, "100", "CornerRadius", "22");
    row("radius -3 -> 1", "RoundedButton", 140, 44, 18, "-3", "CornerRadius", "1");
    row("radius on 1 high -> 1", "RoundedButton", 140, 1, 18, "8", "CornerRadius", "1");
    row("radius within limit", "RoundedButton", 140, 44, 18, "7", "CornerRadius", "7");
}

// After exactly one prompt titled "Z4R property", the field must hold the expected text, a repaint
// must have been requested and the status line must still be empty.
void EditorTest::propertyLimits()
{
    QFETCH(QString, kind);
    QFETCH(qint64, w);
    QFETCH(qint64, h);
    QFETCH(int, row);
    QFETCH(QString, answer);
    QFETCH(QString, field);
    QFETCH(QString, expected);

    Bench b;
    b.Add(kind, 100, 100, w, h);
    // Sets the fake platform so the next prompt returns this answer as if the user accepted it.
    b.platform.answerPrompt(answer);
    b.editor.EditProperty(row);

    QCOMPARE(b.platform.promptCalls.size(), 1);
    QCOMPARE(b.platform.promptCalls[0].title, QStringLiteral("Z4R property"));
    QCOMPARE(FieldText(b.Selected(), field), expected);
    QVERIFY(b.repaints > 0);
    QVERIFY(b.model.StatusText.isEmpty());
}

// Prompt text and default for rows 1 to 18 on a fresh Button; the defaults show its initial
// values, e.g. caption "Button", font 2, text colour 65535, background 0 and corner radius 10.
void EditorTest::propertyPrompts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("defaultText");

    // A Button numbered 1 at 100, 100, 100 x 32 with its defaults.
    QTest::newRow("number") << 1 << QStringLiteral("Element number (1\u201348)") << QStringLiteral("1");
    QTest::newRow("name") << 2 << QStringLiteral("Z4R Basic variable name") << QStringLiteral("BUTTON1");
    // The coordinate prompts state the device ranges 0 to 319 and 0 to 479, matching the 320 by
    // 480 portrait screen.
    QTest::newRow("x") << 3 << QStringLiteral("X coordinate (0\u2013319)") << QStringLiteral("100");
    QTest::newRow("y") << 4 << QStringLiteral("Y coordinate (0\u2013479)") << QStringLiteral("100");
    QTest::newRow("width") << 5 << QStringLiteral("Width in display pixels") << QStringLiteral("100");
    QTest::newRow("height") << 6 << QStringLiteral("Height in display pixels") << QStringLiteral("32");
    QTest::newRow("caption") << 7 << QStringLiteral("Caption or label text") << QStringLiteral("Button");
    QTest::newRow("font") << 8
                          << QStringLiteral(
                                 "Font: 1 small, 2 medium, 3 large, 4 extra large, 5 huge, 6 condensed huge")
                          << QStringLiteral("2");
    QTest::newRow("value") << 9 << QStringLiteral("Value") << QStringLiteral("50");
    QTest::newRow("minimum") << 10 << QStringLiteral("Minimum") << QStringLiteral("0");
    QTest::newRow("maximum") << 11 << QStringLiteral("Maximum") << QStringLiteral("100");
    QTest::newRow("max length") << 12 << QStringLiteral("Maximum text length") << QStringLiteral("32");
    QTest::newRow("icon") << 13 << QStringLiteral("z4r_icons icon number") << QStringLiteral("0");
    QTest::newRow("keyboard target") << 14 << QStringLiteral("Target textbox element number")
                                     << QStringLiteral("0");
    QTest::newRow("text colour") << 15 << QStringLiteral("Text color RGB565 decimal (0-65535)")
                                 << QStringLiteral("65535");
    QTest::newRow("background") << 16 << QStringLiteral("Background color RGB565 decimal (0-65535)")
                                << QStringLiteral("0");
    QTest::newRow("checked") << 17 << QStringLiteral("Checked/on state: 0 off, 1 on") << QStringLiteral("0");
    QTest::newRow("corner radius") << 18 << QStringLiteral("Rounded button corner radius in pixels")
                                   << QStringLiteral("10");
}

void EditorTest::propertyPrompts()
{
    QFETCH(int, row);
    QFETCH(QString, prompt);
    QFETCH(QString, defaultText);

    // No answer is set here; only the wording, title and default text of the single prompt are
    // compared.
    Bench b;
    b.Add(QStringLiteral("Button"), 100, 100, 100, 32);
    b.editor.EditProperty(row);
    QCOMPARE(b.platform.promptCalls.size(), 1);
    QCOMPARE(b.platform.promptCalls[0].prompt, prompt);
    QCOMPARE(b.platform.promptCalls[0].title, QStringLiteral("Z4R property"));
    QCOMPARE(b.platform.promptCalls[0].defaultText, defaultText);
}

// When the prompt is cancelled, the row's current value is run through the same rules again, so a
// value already out of range is still corrected.
void EditorTest::cancelAppliesTheCurrentValueAgain_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    QTest::newRow("number out of range")
        << 1 << QStringLiteral("Button") << QStringLiteral("Number") << QStringLiteral("48");
    QTest::newRow("name normalised") << 2 << QStringLiteral("Button") << QStringLiteral("Name")
                                     << QStringLiteral("MY_BUTTON");
    QTest::newRow("radius lowered") << 18 << QStringLiteral("RoundedButton") << QStringLiteral("CornerRadius")
                                    << QStringLiteral("5");
    // The caption rows expect an empty caption afterwards, so cancelling does not put a default
    // caption in place of an empty one on these kinds.
    QTest::newRow("empty caption stays")
        << 7 << QStringLiteral("PasswordTextBox") << QStringLiteral("Caption") << QString();
    QTest::newRow("slider caption stays")
        << 7 << QStringLiteral("Slider") << QStringLiteral("Caption") << QString();
    QTest::newRow("colour text parsed")
        << 15 << QStringLiteral("Button") << QStringLiteral("TextColor") << QStringLiteral("70");
}

void EditorTest::cancelAppliesTheCurrentValueAgain()
{
    QFETCH(int, row);
    QFETCH(QString, kind);
    QFETCH(QString, field);
    QFETCH(QString, expected);

    Bench b;
    // The 140 by 10 element gets unnormalised values before the cancelled edit: Number 60 becomes
    // 48, "my button" becomes "MY_BUTTON", radius 10 on a 10-high element becomes 10 / 2 = 5, and
    // text colour " 70abc" keeps its leading number 70.
    DesignElement &e = b.Add(kind, 100, 100, 140, 10);
    e.Number = 60;
    e.Name = QStringLiteral("my button");
    e.CornerRadius = 10;
    e.TextColor = QStringLiteral(" 70abc");
    b.platform.cancelPrompt();
    b.editor.EditProperty(row);
    QCOMPARE(FieldText(b.Selected(), field), expected);
}

// Row 0 opens no prompt and asks for no repaint.
void EditorTest::kindRowDoesNothing()
{
    Bench b;
    b.Add(QStringLiteral("Button"), 100, 100, 100, 32);
    b.editor.EditProperty(0);
    QVERIFY(b.platform.promptCalls.isEmpty());
    QCOMPARE(b.repaints, 0);
}

// With no selection, every row from 0 to 18 and the out-of-range rows -1 and 19 open no prompt and
// request no repaint.
void EditorTest::noSelectionEditsNothing()
{
    Bench b;
    b.Add(QStringLiteral("Button"), 100, 100, 100, 32);
    b.model.Selected = -1;
    for (int row = 0; row < 19; ++row)
        b.editor.EditProperty(row);
    b.editor.EditProperty(-1);
    b.editor.EditProperty(19);
    QVERIFY(b.platform.promptCalls.isEmpty());
    QCOMPARE(b.repaints, 0);
}

// Icon and SDBmp elements answer a width or height edit with a message instead of a prompt; the
// lower-case "sdbmp" row shows the kind is matched without regard to case.
void EditorTest::fixedSizeKindsRefuseWidthAndHeight_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("message");

    const QString width = QStringLiteral("This image uses its fixed bitmap width and cannot be resized.");
    const QString height = QStringLiteral("This image uses its fixed bitmap height and cannot be resized.");
    QTest::newRow("icon width") << QStringLiteral("Icon") << 5 << width;
    QTest::newRow("icon height") << QStringLiteral("Icon") << 6 << height;
    QTest::newRow("bitmap width") << QStringLiteral("SDBmp") << 5 << width;
    QTest::newRow("bitmap height, other case") << QStringLiteral("sdbmp") << 6 << height;
}

void EditorTest::fixedSizeKindsRefuseWidthAndHeight()
{
    QFETCH(QString, kind);
    QFETCH(int, row);
    QFETCH(QString, message);

    Bench b;
    b.Add(kind, 10, 10, 96, 80);
    b.editor.EditProperty(row);
    QVERIFY(b.platform.promptCalls.isEmpty());
    QCOMPARE(b.platform.messages, QStringList{message});
    // W and H keep 96 and 80, yet the refused edit still requests a repaint.
    QCOMPARE(b.Selected().W, 96);
    QCOMPARE(b.Selected().H, 80);
    QVERIFY(b.repaints > 0);
}

// Editing the caption row of a bitmap element opens a file dialog and then a storage prompt;
// answering "p" gives a runtime path under /spiffs named after the chosen file.
void EditorTest::bitmapCaptionChoosesANewBitmap()
{
    QTemporaryDir dir;
    const QString path = WriteBmp(dir, QStringLiteral("logo.bmp"), 100, 60);
    Bench b;
    b.Add(QStringLiteral("SDBmp"), 300, 10, 20, 20);
    const QString name = b.Selected().Name;
    b.platform.openFileAnswers.push_back(path);
    b.platform.answerPrompt(QStringLiteral("p"));
    b.editor.EditProperty(7);

    const DesignElement &e = b.Selected();
    QCOMPARE(e.Caption, QStringLiteral("logo.bmp"));
    QCOMPARE(e.BmpLocalPath, QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    QCOMPARE(e.BmpRuntimePath, QStringLiteral("/spiffs/logo.bmp"));
    QVERIFY(e.BmpPicture);
    // W and H come from the file's 100 by 60 size, and X moves from 300 to 320 − 100 = 220 so the
    // wider element fits; the variable name is left alone.
    QCOMPARE(e.W, 100);
    QCOMPARE(e.H, 60);
    QCOMPARE(e.X, 220); // moved so that it fits
    QCOMPARE(e.Name, name);
}

// Three ways to give up on a new bitmap; each keeps the old caption, size and empty picture, but
// only the cancelled file dialog still requests a repaint.
void EditorTest::bitmapCaptionAbandoned_data()
{
    QTest::addColumn<bool>("chooseFile");
    QTest::addColumn<QString>("storage");
    QTest::addColumn<bool>("storageCancelled");
    QTest::addColumn<bool>("repaints");

    QTest::newRow("file dialog cancelled") << false << QString() << false << true;
    // "SD" is refused because the storage answer must be S or P.
    QTest::newRow("storage answer neither S nor P") << true << QStringLiteral("SD") << false << false;
    QTest::newRow("storage prompt cancelled") << true << QString() << true << false;
}

void EditorTest::bitmapCaptionAbandoned()
{
    QFETCH(bool, chooseFile);
    QFETCH(QString, storage);
    QFETCH(bool, storageCancelled);
    QFETCH(bool, repaints);

    QTemporaryDir dir;
    const QString path = WriteBmp(dir, QStringLiteral("logo.bmp"), 100, 60);
    Bench b;
    b.Add(QStringLiteral("SDBmp"), 10, 10, 20, 20);
    b.Selected().Caption = QStringLiteral("old.bmp");
    // Without a file answer the fake file dialog returns nothing, which the editor treats as a
    // cancelled choice.
    if (chooseFile)
        b.platform.openFileAnswers.push_back(path);
    if (storageCancelled)
        b.platform.cancelPrompt();
    else
        b.platform.answerPrompt(storage);
    b.editor.EditProperty(7);

    QCOMPARE(b.Selected().Caption, QStringLiteral("old.bmp"));
    QCOMPARE(b.Selected().W, 20);
    QVERIFY(!b.Selected().BmpPicture);
    QCOMPARE(b.repaints > 0, repaints);
}

void EditorTest::screenRows_data()
{
    // Screen-level rows, each edited through its own Editor method with its own prompt, title and
    // default.
    QTest::addColumn<int>("rowIndex"); // 0 colour, 1 name, 2 start number
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("expected");

    // Screen colour is clamped to 0..65535 like element colours; an empty answer keeps "31", but
    // an answer of only blanks becomes 0.
    QTest::newRow("colour 2016") << 0 << QStringLiteral("2016") << true << QStringLiteral("2016");
    QTest::newRow("colour 70000") << 0 << QStringLiteral("70000") << true << QStringLiteral("65535");
    QTest::newRow("colour -5") << 0 << QStringLiteral("-5") << true << QStringLiteral("0");
    QTest::newRow("colour empty keeps") << 0 << QString() << true << QStringLiteral("31");
    QTest::newRow("colour blanks -> 0") << 0 << QStringLiteral("  ") << true << QStringLiteral("0");
    QTest::newRow("colour cancel") << 0 << QString() << false << QStringLiteral("31");
    // Screen names are trimmed and have inner blanks replaced by underscores but, unlike element
    // names, keep their case; blanks alone keep "Main".
    QTest::newRow("name my screen") << 1 << QStringLiteral(" my screen ") << true
                                    << QStringLiteral("my_screen");
    QTest::newRow("name blanks keep") << 1 << QStringLiteral("   ") << true << QStringLiteral("Main");
    // The start number has a floor of 0 and accepts 1000000; blanks keep 7.
    QTest::newRow("start -3") << 2 << QStringLiteral("-3") << true << QStringLiteral("0");
    QTest::newRow("start 1000000") << 2 << QStringLiteral("1000000") << true << QStringLiteral("1000000");
    QTest::newRow("start blanks keep") << 2 << QStringLiteral("   ") << true << QStringLiteral("7");
}

void EditorTest::screenRows()
{
    QFETCH(int, rowIndex);
    QFETCH(QString, answer);
    QFETCH(bool, accepted);
    QFETCH(QString, expected);

    Bench b;
    b.model.ScreenColor = QStringLiteral("31");
    b.model.ScreenName = QStringLiteral("Main");
    b.model.StartNumber = 7;
    // The status text is set beforehand so the case can show that none of these edits change it.
    b.model.StatusText = QStringLiteral("before");
    if (accepted)
        b.platform.answerPrompt(answer);
    else
        b.platform.cancelPrompt();

    QString actual;
    switch (rowIndex) {
    case 0:
        b.editor.EditScreenColor();
        actual = b.model.ScreenColor;
        QCOMPARE(b.platform.promptCalls[0].prompt, QStringLiteral("Screen color RGB565 decimal (0-65535)"));
        QCOMPARE(b.platform.promptCalls[0].title, QStringLiteral("Z4R screen color"));
        QCOMPARE(b.platform.promptCalls[0].defaultText, QStringLiteral("31"));
        break;
    case 1:
        b.editor.EditScreenName();
        actual = b.model.ScreenName;
        QCOMPARE(b.platform.promptCalls[0].prompt, QStringLiteral("Screen name and Z4R Basic function name"));
        QCOMPARE(b.platform.promptCalls[0].title, QStringLiteral("Z4R screen name"));
        QCOMPARE(b.platform.promptCalls[0].defaultText, QStringLiteral("Main"));
        break;
    default:
        b.editor.EditStartNumber();
        actual = QString::number(b.model.StartNumber);
        QCOMPARE(b.platform.promptCalls[0].prompt, QStringLiteral("Starting element number for this screen"));
        QCOMPARE(b.platform.promptCalls[0].title, QStringLiteral("Z4R start number"));
        QCOMPARE(b.platform.promptCalls[0].defaultText, QStringLiteral("7"));
        break;
    }
    QCOMPARE(actual, expected);
    // Exactly one repaint follows each edit, whether the prompt was accepted or cancelled.
    QCOMPARE(b.repaints, 1);
    QCOMPARE(b.model.StatusText, QStringLiteral("before"));
}

void EditorTest::clicksOnNothingChangeNothing_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");

    // Canvas points at 1500 by 940 that hit neither a control nor an element; the row names say
    // which part of the layout each lands in.
    QTest::newRow("header") << 300 << 20;
    QTest::newRow("between rows 1 and 2") << 50 << 73;
    QTest::newRow("toolbar gap") << 100 << 55;
    QTest::newRow("row 3 gap") << 168 << 120;
    QTest::newRow("inspector gap") << 1200 << 250;
    QTest::newRow("empty screen preview") << 800 << 800;
    QTest::newRow("screen view margin") << 200 << 600;
    QTest::newRow("status line") << 700 << 930;
}

void EditorTest::clicksOnNothingChangeNothing()
{
    QFETCH(int, x);
    QFETCH(int, y);

    Bench b;
    b.Add(QStringLiteral("Label"), 20, 20, 120, 28);
    b.model.StatusText = QStringLiteral("before");
    // A press on nothing still reports itself as handled, and the selection, element count,
    // gesture flags, status line and dialogs stay untouched.
    QVERIFY(b.editor.Designer_MouseDown(x, y));
    QCOMPARE(b.repaints, 0);
    QCOMPARE(b.model.Selected, 0);
    QCOMPARE(b.model.Count(), 1);
    QVERIFY(!b.model.Dragging);
    QVERIFY(!b.model.Resizing);
    QCOMPARE(b.model.StatusText, QStringLiteral("before"));
    QVERIFY(b.platform.promptCalls.isEmpty());
    QVERIFY(b.platform.messages.isEmpty());
}

void EditorTest::clickFocusesTheCanvas()
{
    Bench b;
    int focused = 0;
    // FocusRequested is called once for each press, including a press made while screen sampling
    // is armed.
    b.editor.FocusRequested = [&focused] { ++focused; };
    b.editor.Designer_MouseDown(300, 20);
    b.model.ScreenSampleMode = true;
    b.editor.Designer_MouseDown(300, 20);
    QCOMPARE(focused, 2);
}

void EditorTest::dragAtScale_data()
{
    // Each row gives a canvas size, the CanvasScale it must yield, and a pointer offset in canvas
    // pixels with the move it must cause in device pixels.
    QTest::addColumn<qint64>("canvasWidth");
    QTest::addColumn<qint64>("canvasHeight");
    QTest::addColumn<double>("scale");
    QTest::addColumn<qint64>("pointerDx");
    QTest::addColumn<qint64>("deviceDx");

    // At scale 0.5 a 3-pixel pointer move is 3 / 0.5 = 6 device pixels; at 1.5 the rows match
    // rounding to the nearest pixel: 1 / 1.5 ≈ 0.67 → 1, 2 / 1.5 ≈ 1.33 → 1, 3 / 1.5 = 2.
    QTest::newRow("scale 0.5, 3 px") << qint64(200) << qint64(200) << 0.5 << qint64(3) << qint64(6);
    QTest::newRow("scale 0.5, -3 px") << qint64(200) << qint64(200) << 0.5 << qint64(-3) << qint64(-6);
    QTest::newRow("scale 1.5, 1 px") << qint64(1500) << qint64(1300) << 1.5 << qint64(1) << qint64(1);
    QTest::newRow("scale 1.5, 2 px") << qint64(1500) << qint64(1300) << 1.5 << qint64(2) << qint64(1);
    QTest::newRow("scale 1.5, 3 px") << qint64(1500) << qint64(1300) << 1.5 << qint64(3) << qint64(2);
}

void EditorTest::dragAtScale()
{
    QFETCH(qint64, canvasWidth);
    QFETCH(qint64, canvasHeight);
    QFETCH(double, scale);
    QFETCH(qint64, pointerDx);
    QFETCH(qint64, deviceDx);

    Bench b;
    b.editor.SetCanvasSize(canvasWidth, canvasHeight);
    QCOMPARE(b.editor.Geometry().CanvasScale(), scale);
    b.Add(QStringLiteral("Button"), 100, 100, 40, 40);
    const PreviewGeometry g = b.editor.Geometry();
    // MapX and MapY turn device coordinates into canvas coordinates, so pressing at device 110,
    // 110 lands inside the 40 by 40 button at 100, 100 and starts a move rather than a resize.
    const qint64 x = g.MapX(110);
    const qint64 y = g.MapY(110);
    QVERIFY(b.editor.Designer_MouseDown(x, y));
    QVERIFY(b.model.Dragging);
    b.editor.Designer_MouseDrag(x + pointerDx, y + pointerDx);
    QCOMPARE(b.Selected().X, 100 + deviceDx);
    QCOMPARE(b.Selected().Y, 100 + deviceDx);
    // The offset is measured from the press each time, so it never accumulates.
    b.editor.Designer_MouseDrag(x + pointerDx, y + pointerDx);
    QCOMPARE(b.Selected().X, 100 + deviceDx);
    // Releasing ends both gestures.
    b.editor.Designer_MouseUp(x, y);
    QVERIFY(!b.model.Dragging);
    QVERIFY(!b.model.Resizing);
}

// Dragging far right and up stops at X = 320 − 100 = 220 and Y = 0, and the status line then
// reports kind, number, position and size.
void EditorTest::dragStopsAtTheScreenEdge()
{
    Bench b;
    b.Add(QStringLiteral("Button"), 20, 40, 100, 32);
    b.Selected().Number = 3;
    const PreviewGeometry g = b.editor.Geometry();
    b.editor.Designer_MouseDown(g.MapX(30), g.MapY(50));
    b.editor.Designer_MouseDrag(g.MapX(30) + 2000, g.MapY(50) - 2000);
    QCOMPARE(b.Selected().X, 220);
    QCOMPARE(b.Selected().Y, 0);
    QCOMPARE(b.model.StatusText, QStringLiteral("Button 3  x=220 y=0 w=100 h=32"));
}

void EditorTest::resizeMovesBackInside()
{
    Bench b;
    b.editor.SetCanvasSize(200, 200); // scale 0.5: 50 canvas pixels are 100 device pixels
    b.Add(QStringLiteral("Button"), 250, 100, 60, 40);
    const PreviewGeometry g = b.editor.Geometry();
    // One canvas pixel inside the bottom-right corner of the 60 by 40 button at 250, 100 starts a
    // resize, not a move.
    const qint64 x = g.MapX(310) - 1;
    const qint64 y = g.MapY(140) - 1;
    b.editor.Designer_MouseDown(x, y);
    QVERIFY(b.model.Resizing);
    QVERIFY(!b.model.Dragging);
    // 50 canvas pixels at scale 0.5 add 100 device pixels, so W becomes 160; 250 + 160 would pass
    // 320, so X moves back to 320 − 160 = 160.
    b.editor.Designer_MouseDrag(x + 50, y);
    QCOMPARE(b.Selected().W, 160);
    QCOMPARE(b.Selected().X, 160);
    // A large shrink stops at 1 by 1 instead of going to zero or below.
    b.editor.Designer_MouseDrag(x - 500, y - 500);
    QCOMPARE(b.Selected().W, 1);
    QCOMPARE(b.Selected().H, 1);
}

// A drag with no press before it moves nothing, leaves the status line and requests no repaint.
void EditorTest::dragWithoutGestureChangesNothing()
{
    Bench b;
    b.Add(QStringLiteral("Button"), 20, 40, 100, 32);
    b.model.StatusText = QStringLiteral("before");
    b.editor.Designer_MouseDrag(900, 900);
    QCOMPARE(b.Selected().X, 20);
    QCOMPARE(b.model.StatusText, QStringLiteral("before"));
    QCOMPARE(b.repaints, 0);
}

void EditorTest::keys_data()
{
    // Each row gives a kind, starting X and width, a key code and Shift state, whether the key is
    // handled, and the expected box; the row names tell which code is which arrow.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("x");
    QTest::addColumn<qint64>("w");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<qint64>("expectX");
    QTest::addColumn<qint64>("expectY");
    QTest::addColumn<qint64>("expectW");
    QTest::addColumn<qint64>("expectH");

    // Elements start at Y 100 and 40 high.
    QTest::newRow("left") << "Button" << qint64(100) << qint64(100) << 28 << false << true << qint64(99)
                          << qint64(100) << qint64(100) << qint64(40);
    QTest::newRow("right") << "Button" << qint64(100) << qint64(100) << 29 << false << true << qint64(101)
                           << qint64(100) << qint64(100) << qint64(40);
    QTest::newRow("up") << "Button" << qint64(100) << qint64(100) << 30 << false << true << qint64(100)
                        << qint64(99) << qint64(100) << qint64(40);
    QTest::newRow("down") << "Button" << qint64(100) << qint64(100) << 31 << false << true << qint64(100)
                          << qint64(101) << qint64(100) << qint64(40);
    // At X 0 a left move stays at 0 but still counts as handled.
    QTest::newRow("left at the edge") << "Button" << qint64(0) << qint64(100) << 28 << false << true
                                      << qint64(0) << qint64(100) << qint64(100) << qint64(40);
    // With Shift the arrows resize by one pixel instead: left and right narrow and widen, up and
    // down shorten and lengthen.
    QTest::newRow("shift left") << "Button" << qint64(100) << qint64(100) << 28 << true << true << qint64(100)
                                << qint64(100) << qint64(99) << qint64(40);
    QTest::newRow("shift right") << "Button" << qint64(100) << qint64(100) << 29 << true << true
                                 << qint64(100) << qint64(100) << qint64(101) << qint64(40);
    QTest::newRow("shift up") << "Button" << qint64(100) << qint64(100) << 30 << true << true << qint64(100)
                              << qint64(100) << qint64(100) << qint64(39);
    QTest::newRow("shift down") << "Button" << qint64(100) << qint64(100) << 31 << true << true << qint64(100)
                                << qint64(100) << qint64(100) << qint64(41);
    // Width cannot shrink below 1, yet the key is still handled.
    QTest::newRow("shift left on width 1") << "Button" << qint64(100) << qint64(1) << 28 << true << true
                                           << qint64(100) << qint64(100) << qint64(1) << qint64(40);
    // At X 220 with width 100 the box already touches the right edge, so widening to 101 moves X
    // to 219.
    QTest::newRow("shift right at the edge") << "Button" << qint64(220) << qint64(100) << 29 << true << true
                                             << qint64(219) << qint64(100) << qint64(101) << qint64(40);
    // Icon and SDBmp keep their bitmap size, so a Shifted arrow moves them instead.
    QTest::newRow("shift right on an icon moves") << "Icon" << qint64(100) << qint64(96) << 29 << true << true
                                                  << qint64(101) << qint64(100) << qint64(96) << qint64(80);
    QTest::newRow("shift down on a bitmap moves")
        << "SDBmp" << qint64(100) << qint64(50) << 31 << true << true << qint64(100) << qint64(101)
        << qint64(50) << qint64(40);
    // Other keys, with or without Shift, return false and change nothing.
    QTest::newRow("other key") << "Button" << qint64(100) << qint64(100) << int('a') << false << false
                               << qint64(100) << qint64(100) << qint64(100) << qint64(40);
    QTest::newRow("other key with shift") << "Button" << qint64(100) << qint64(100) << 13 << true << false
                                          << qint64(100) << qint64(100) << qint64(100) << qint64(40);
}

void EditorTest::keys()
{
    QFETCH(QString, kind);
    QFETCH(qint64, x);
    QFETCH(qint64, w);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(bool, handled);
    QFETCH(qint64, expectX);
    QFETCH(qint64, expectY);
    QFETCH(qint64, expectW);
    QFETCH(qint64, expectH);

    Bench b;
    // Icons are made 80 high and other kinds 40, matching the expected heights.
    b.Add(kind, x, 100, w, kind == QLatin1String("Icon") ? 80 : 40);
    // The Shift state is given through the platform, not through the key string.
    b.platform.shiftDown = shift;
    b.model.StatusText = QStringLiteral("before");
    QCOMPARE(b.editor.Designer_KeyDown(QString(QChar(key))), handled);
    const DesignElement &e = b.Selected();
    QCOMPARE(e.X, expectX);
    QCOMPARE(e.Y, expectY);
    QCOMPARE(e.W, expectW);
    QCOMPARE(e.H, expectH);
    QCOMPARE(b.repaints > 0, handled);
    // Key moves and resizes leave the status line alone, unlike a mouse drag.
    QCOMPARE(b.model.StatusText, QStringLiteral("before"));
}

// Without a selection, the arrows, Backspace, Delete and an empty key string all return false and
// change nothing.
void EditorTest::keysWithoutSelection()
{
    Bench b;
    b.Add(QStringLiteral("Button"), 100, 100, 100, 32);
    b.model.Selected = -1;
    for (const char16_t code : {u'\x1c', u'\x1d', u'\x1e', u'\x1f', u'\b', u'\x7f'})
        QVERIFY(!b.editor.Designer_KeyDown(QString(QChar(code))));
    QVERIFY(!b.editor.Designer_KeyDown(QString()));
    QCOMPARE(b.model.Count(), 1);
    QCOMPARE(b.model.Elements[0].X, 100);
    QCOMPARE(b.repaints, 0);
}

void EditorTest::removalKeysSelectTheNext_data()
{
    // Backspace (8) and Delete (127) remove the selected element; the selection then stays at the
    // same index, moves back one when the last element went, or becomes -1 when none are left.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("expectSelected");
    QTest::addColumn<qint64>("expectNumber");

    QTest::newRow("backspace in the middle") << 8 << 3 << 1 << 1 << qint64(3);
    QTest::newRow("delete in the middle") << 127 << 3 << 1 << 1 << qint64(3);
    // Removing index 2 of three leaves indices 0 and 1, so the selection moves to index 1, the
    // element numbered 2.
    QTest::newRow("delete the last") << 127 << 3 << 2 << 1 << qint64(2);
    QTest::newRow("backspace the only") << 8 << 1 << 0 << -1 << qint64(0);
}

void EditorTest::removalKeysSelectTheNext()
{
    QFETCH(int, key);
    QFETCH(int, count);
    QFETCH(int, selected);
    QFETCH(int, expectSelected);
    QFETCH(qint64, expectNumber);

    Bench b;
    for (int i = 0; i < count; ++i)
        b.Add(QStringLiteral("Button"), 10 * i, 10, 50, 20);
    b.model.Selected = selected;
    b.model.StatusText = QStringLiteral("before");
    // Removal by key is handled and repaints but, unlike the Delete button, keeps the status line
    // as it was.
    QVERIFY(b.editor.Designer_KeyDown(QString(QChar(key))));
    QCOMPARE(b.model.Count(), count - 1);
    QCOMPARE(b.model.Selected, expectSelected);
    if (expectSelected >= 0)
        QCOMPARE(b.Selected().Number, expectNumber);
    QCOMPARE(b.model.StatusText, QStringLiteral("before"));
    QVERIFY(b.repaints > 0);
}

void EditorTest::removalEndsAGesture_data()
{
    QTest::addColumn<int>("how"); // 0 Backspace, 1 Delete key, 2 Delete button
    QTest::addColumn<bool>("resize");
    QTest::newRow("backspace during a move") << 0 << false;
    QTest::newRow("delete key during a resize") << 1 << true;
    QTest::newRow("delete button during a move") << 2 << false;
}

void EditorTest::removalEndsAGesture()
{
    QFETCH(int, how);
    QFETCH(bool, resize);

    // Pressing on the middle of three buttons selects index 1 and starts a move, or a resize when
    // pressing just inside its bottom-right corner at 150, 120.
    Bench b;
    b.Add(QStringLiteral("Button"), 10, 10, 50, 20);
    b.Add(QStringLiteral("Button"), 100, 100, 50, 20);
    b.Add(QStringLiteral("Button"), 200, 200, 50, 20);
    const PreviewGeometry g = b.editor.Geometry();
    const qint64 x = resize ? g.MapX(150) - 1 : g.MapX(110);
    const qint64 y = resize ? g.MapY(120) - 1 : g.MapY(110);
    b.editor.Designer_MouseDown(x, y);
    QCOMPARE(b.model.Selected, 1);
    QCOMPARE(b.model.Resizing, resize);

    if (how == 2)
        b.editor.DeleteButton_Click();
    else
        QVERIFY(b.editor.Designer_KeyDown(QString(QChar(how == 0 ? 8 : 127))));
    // Index 1 now holds the former third button, and both gesture flags are cleared.
    QCOMPARE(b.model.Selected, 1);
    QVERIFY(!b.model.Dragging);
    QVERIFY(!b.model.Resizing);

    // The element that took the removed one's place stays where it is.
    b.editor.Designer_MouseDrag(x + 30, y + 30);
    // Because the gesture ended, a later drag leaves the new index-1 element at 200, 200 with
    // width 50.
    QCOMPARE(b.Selected().X, 200);
    QCOMPARE(b.Selected().Y, 200);
    QCOMPARE(b.Selected().W, 50);
}

void EditorTest::removalClosesAnElementColourPicker_data()
{
    QTest::addColumn<int>("how");
    // The target uses the property row codes: 15 text colour, 16 background, and -1 for the screen
    // colour.
    QTest::addColumn<qint64>("target");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("text colour, backspace") << 0 << qint64(15) << false;
    QTest::newRow("background, delete key") << 1 << qint64(16) << false;
    QTest::newRow("background, delete button") << 2 << qint64(16) << false;
    QTest::newRow("screen colour stays open") << 1 << qint64(-1) << true;
}

void EditorTest::removalClosesAnElementColourPicker()
{
    QFETCH(int, how);
    QFETCH(qint64, target);
    QFETCH(bool, staysOpen);

    Bench b;
    b.Add(QStringLiteral("Button"), 10, 10, 50, 20);
    b.Add(QStringLiteral("Button"), 100, 100, 50, 20);
    b.model.Selected = 0;
    // The picker is aimed at the first element's colour before that element is removed.
    b.editor.OpenColorPicker(target);
    QVERIFY(b.model.ColorPickerActive);
    if (how == 2)
        b.editor.DeleteButton_Click();
    else
        QVERIFY(b.editor.Designer_KeyDown(QString(QChar(how == 0 ? 8 : 127))));
    // A picker aimed at an element's colour closes when the element is removed; the screen-colour
    // picker stays open.
    QCOMPARE(b.model.ColorPickerActive, staysOpen);
    // The element now selected keeps its default colours, so the picker wrote nothing into it.
    QCOMPARE(b.Selected().TextColor, QStringLiteral("65535"));
    QCOMPARE(b.Selected().BackgroundColor, QStringLiteral("0"));
}

void EditorTest::addStatus_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("kind");
    // The status line uses the toolbar label, while the element gets the kind passed beside it,
    // e.g. "V Bar" adds a VerticalBarMeter.
    QTest::newRow("Button") << QStringLiteral("Button") << QStringLiteral("Button");
    QTest::newRow("V Bar") << QStringLiteral("V Bar") << QStringLiteral("VerticalBarMeter");
    QTest::newRow("Password") << QStringLiteral("Password") << QStringLiteral("PasswordTextBox");
}

void EditorTest::addStatus()
{
    QFETCH(QString, label);
    QFETCH(QString, kind);
    Bench b;
    b.Add(QStringLiteral("Label"), 20, 20, 120, 28);
    b.editor.AddButton_Click(label, kind);
    QCOMPARE(b.model.Count(), 2);
    QCOMPARE(b.model.Selected, 1);
    QCOMPARE(b.Selected().Kind, kind);
    // The new element goes to the end, is selected, and the message counts it as element 2.
    QCOMPARE(b.model.StatusText, label + QStringLiteral(" added as element 2"));
}

// A second Keyboard is refused with a message; at 48 elements any add is refused with another;
// neither changes the status line.
void EditorTest::addRefusals()
{
    Bench b;
    b.Add(QStringLiteral("Keyboard"), 0, 0, 300, 160);
    b.model.StatusText = QStringLiteral("before");
    b.editor.AddButton_Click(QStringLiteral("Keyboard"), QStringLiteral("Keyboard"));
    QCOMPARE(b.platform.messages, QStringList{QStringLiteral("Only one keyboard can be added to a screen.")});
    while (b.model.Count() < 48)
        b.Add(QStringLiteral("Label"), 0, 0, 10, 10);
    b.editor.AddButton_Click(QStringLiteral("Lamp"), QStringLiteral("Lamp"));
    QCOMPARE(b.platform.messages.last(),
             QStringLiteral("The z4r_display component supports a maximum of 48 elements."));
    QCOMPARE(b.model.Count(), 48);
    QCOMPARE(b.model.StatusText, QStringLiteral("before"));

    // A cancelled bitmap choice adds nothing and reports nothing.
    Bench c;
    c.model.StatusText = QStringLiteral("before");
    // No file answer is set, so the bitmap dialog returns nothing and nothing is added or
    // reported.
    c.editor.AddButton_Click(QStringLiteral("SD BMP"), QStringLiteral("SDBmp"));
    QCOMPARE(c.model.Count(), 0);
    QCOMPARE(c.model.StatusText, QStringLiteral("before"));
}

// Duplicate appends a copy, gives it the next number and a name carrying that number, offsets it
// by 5 in X and Y and keeps caption and colours; here 20, 30 becomes 25, 35 and BUTTON1 becomes
// BUTTON2 with number 3.
void EditorTest::duplicate()
{
    QTemporaryDir dir;
    Bench b;
    DesignElement &first = b.Add(QStringLiteral("Button"), 20, 30, 100, 32);
    first.Name = QStringLiteral("BUTTON1");
    first.Caption = QStringLiteral("Go");
    first.TextColor = QStringLiteral("2016");
    b.Add(QStringLiteral("Label"), 0, 0, 10, 10);
    b.model.Selected = 0;
    b.editor.DuplicateButton_Click();

    QCOMPARE(b.model.Count(), 3);
    QCOMPARE(b.model.Selected, 2);
    const DesignElement &copy = b.Selected();
    QCOMPARE(copy.Name, QStringLiteral("BUTTON2"));
    QCOMPARE(copy.Number, 3);
    QCOMPARE(copy.X, 25);
    QCOMPARE(copy.Y, 35);
    QCOMPARE(copy.Caption, QStringLiteral("Go"));
    QCOMPARE(copy.TextColor, QStringLiteral("2016"));
    QCOMPARE(b.model.StatusText, QStringLiteral("Element duplicated."));

    // A bitmap's copy shares the picture object and the paths.
    Bench c;
    DesignElement &bmp = c.Add(QStringLiteral("SDBmp"), 0, 0, 10, 10);
    bmp.BmpPicture = std::make_shared<const QImage>(10, 10, QImage::Format_RGB32);
    bmp.BmpRuntimePath = QStringLiteral("/sdcard/a.bmp");
    bmp.BmpLocalPath = QStringLiteral("/tmp/a.bmp");
    c.editor.DuplicateButton_Click();
    // The copy holds the same picture object, compared by pointer, and the same paths.
    QCOMPARE(c.Selected().BmpPicture.get(), c.model.Elements[0].BmpPicture.get());
    QCOMPARE(c.Selected().BmpRuntimePath, QStringLiteral("/sdcard/a.bmp"));
    QCOMPARE(c.Selected().BmpLocalPath, QStringLiteral("/tmp/a.bmp"));
}

void EditorTest::duplicateClampsAndRefuses()
{
    Bench b;
    // A copy of a button already at 220, 448 with size 100 by 32 cannot move 5 further, so it
    // stays against the right and bottom edges.
    b.Add(QStringLiteral("Button"), 220, 448, 100, 32);
    b.editor.DuplicateButton_Click();
    QCOMPARE(b.Selected().X, 220);
    QCOMPARE(b.Selected().Y, 448);

    Bench k;
    k.Add(QStringLiteral("Keyboard"), 0, 0, 300, 160);
    while (k.model.Count() < 48)
        k.Add(QStringLiteral("Label"), 0, 0, 10, 10);
    k.model.Selected = 0;
    // Duplicating the keyboard at 48 elements reports the keyboard limit, not the count;
    // duplicating a label then reports the 48-element limit.
    k.editor.DuplicateButton_Click();
    // The keyboard test comes first, also at 48 elements.
    QCOMPARE(k.platform.messages, QStringList{QStringLiteral("Only one keyboard can be added to a screen.")});
    k.model.Selected = 1;
    k.editor.DuplicateButton_Click();
    QCOMPARE(k.platform.messages.last(),
             QStringLiteral("The z4r_display component supports a maximum of 48 elements."));
    QCOMPARE(k.model.Count(), 48);

    Bench none;
    // With nothing selected, duplicate adds nothing, requests no repaint and shows no message.
    none.editor.DuplicateButton_Click();
    QCOMPARE(none.model.Count(), 0);
    QCOMPARE(none.repaints, 0);
    QVERIFY(none.platform.messages.isEmpty());
}

// The Delete button removes the selected last element, moves the selection to index 0 and reports
// "Element deleted."; once nothing is selected it leaves the status line as it was.
void EditorTest::deleteCommand()
{
    Bench b;
    b.Add(QStringLiteral("Button"), 0, 0, 10, 10);
    b.Add(QStringLiteral("Button"), 0, 0, 10, 10);
    b.editor.DeleteButton_Click();
    QCOMPARE(b.model.Count(), 1);
    QCOMPARE(b.model.Selected, 0);
    QCOMPARE(b.model.StatusText, QStringLiteral("Element deleted."));
    b.editor.DeleteButton_Click();
    QCOMPARE(b.model.Selected, -1);
    b.model.StatusText = QStringLiteral("before");
    b.editor.DeleteButton_Click();
    QCOMPARE(b.model.StatusText, QStringLiteral("before"));
}

void EditorTest::about()
{
    Bench b;
    b.model.StatusText = QStringLiteral("before");
    b.editor.AboutButton_Click();
    // About shows one message and leaves the status line alone.
    QCOMPARE(b.platform.messages, QStringList{QStringLiteral("Z4R Basic Screen Designer\nVersion 2.0")});
    QCOMPARE(b.model.StatusText, QStringLiteral("before"));
}

void EditorTest::orientation()
{
    // Switching orientation sets the screen to 480 by 320 and updates the title through
    // TitleChanged and model.Title; the 300 by 400 button at Y 150 is cut to 320 high at Y 0, and
    // the background picture is dropped while its name is kept.
    Bench b;
    QString title;
    b.model.TitleChanged = [&title](const QString &t) { title = t; };
    b.Add(QStringLiteral("Button"), 10, 150, 300, 400);
    b.model.ScreenBmpName = QStringLiteral("bg.bmp");
    b.model.ScreenBmpPicture = std::make_shared<const QImage>(320, 480, QImage::Format_RGB32);

    b.editor.OrientationButton_Click();
    QVERIFY(b.model.LandscapeMode);
    QCOMPARE(title, QStringLiteral("Z4R Basic Screen Designer \u2014 Landscape 480 \u00D7 320"));
    QCOMPARE(b.model.Title, title);
    QCOMPARE(b.Selected().H, 320);
    QCOMPARE(b.Selected().Y, 0);
    QVERIFY(!b.model.ScreenBmpPicture);
    QCOMPARE(b.model.ScreenBmpName, QStringLiteral("bg.bmp"));
    QCOMPARE(b.model.StatusText,
             QStringLiteral(
                 "Orientation changed to Landscape. Existing display element functions are unchanged."));

    b.editor.OrientationButton_Click();
    QVERIFY(!b.model.LandscapeMode);
    QCOMPARE(title, QStringLiteral("Z4R Basic Screen Designer \u2014 Portrait 320 \u00D7 480"));
    // Switching back keeps the reduced size, since 300 by 320 already fits in portrait.
    QCOMPARE(b.Selected().H, 320);
    QCOMPARE(b.Selected().W, 300);
}

void EditorTest::backgroundCommand_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<bool>("replaceAsked");

    // Answers to the background prompt: c or C clears, r or R opens the file dialog, and anything
    // else, " R" with a leading blank included, does nothing.
    QTest::newRow("cancel") << false << QString() << false << false;
    QTest::newRow("c") << true << QStringLiteral("c") << true << false;
    QTest::newRow("C") << true << QStringLiteral("C") << true << false;
    QTest::newRow("r") << true << QStringLiteral("r") << false << true;
    QTest::newRow("R") << true << QStringLiteral("R") << false << true;
    QTest::newRow("blank R") << true << QStringLiteral(" R") << false << false;
    QTest::newRow("X") << true << QStringLiteral("X") << false << false;
    QTest::newRow("empty") << true << QString() << false << false;
}

void EditorTest::backgroundCommand()
{
    QFETCH(bool, accepted);
    QFETCH(QString, answer);
    QFETCH(bool, cleared);
    QFETCH(bool, replaceAsked);

    Bench b;
    b.model.ScreenBmpName = QStringLiteral("bg.bmp");
    b.model.ScreenBmpRuntimePath = QStringLiteral("/sdcard/bg.bmp");
    b.model.ScreenBmpPicture = std::make_shared<const QImage>(320, 480, QImage::Format_RGB32);
    if (accepted)
        b.platform.answerPrompt(answer);
    else
        b.platform.cancelPrompt();
    b.editor.BackgroundBmpButton_Click();

    QCOMPARE(b.platform.promptCalls[0].prompt,
             QStringLiteral("Type R to replace the current background BMP, C to clear it, or press Cancel."));
    QCOMPARE(b.platform.promptCalls[0].title, QStringLiteral("Screen background BMP"));
    QCOMPARE(b.platform.promptCalls[0].defaultText, QStringLiteral("R"));
    // The picture and name are cleared only for C, and then together.
    QCOMPARE(!b.model.ScreenBmpPicture, cleared);
    QCOMPARE(b.model.ScreenBmpName.isEmpty(), cleared);
    if (cleared)
        QCOMPARE(b.model.StatusText,
                 QStringLiteral("Screen background BMP cleared; solid Screen RGB565 color will be used."));
    // Replacing opens the bitmap dialog (cancelled here, which keeps the old background).
    QCOMPARE(b.platform.openFileCalls.size(), replaceAsked ? 1 : 0);
}

void EditorTest::backgroundChoice_data()
{
    // A background file must be exactly the screen size for the current orientation; the size is
    // checked first, then the storage prompt, where S gives /sdcard and P gives /spiffs,
    // case-insensitive and trimmed, and any other answer keeps the old background.
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<bool>("storageCancelled");
    QTest::addColumn<QString>("storage");
    QTest::addColumn<QString>("message");     // empty: none
    QTest::addColumn<QString>("runtimePath"); // empty: the old background stays

    const QString none;
    QTest::newRow("portrait, S") << false << 320 << 480 << false << QStringLiteral("S") << none
                                 << QStringLiteral("/sdcard/bg.bmp");
    QTest::newRow("portrait, p with blanks")
        << false << 320 << 480 << false << QStringLiteral(" p ") << none << QStringLiteral("/spiffs/bg.bmp");
    QTest::newRow("landscape, s") << true << 480 << 320 << false << QStringLiteral("s") << none
                                  << QStringLiteral("/sdcard/bg.bmp");
    QTest::newRow("landscape refuses a portrait picture")
        << true << 320 << 480 << false << QStringLiteral("S")
        << QStringLiteral("A screen background BMP must be exactly 480 pixels wide by 320 pixels high.\n"
                          "Selected image: 320 \u00D7 480")
        << none;
    QTest::newRow("one pixel too high")
        << false << 320 << 481 << false << QStringLiteral("S")
        << QStringLiteral("A screen background BMP must be exactly 320 pixels wide by 480 pixels high.\n"
                          "Selected image: 320 \u00D7 481")
        << none;
    QTest::newRow("storage answer SD")
        << false << 320 << 480 << false << QStringLiteral("SD") << none << none;
    QTest::newRow("storage answer empty") << false << 320 << 480 << false << QString() << none << none;
    QTest::newRow("storage prompt cancelled") << false << 320 << 480 << true << QString() << none << none;
}

void EditorTest::backgroundChoice()
{
    QFETCH(bool, landscape);
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(bool, storageCancelled);
    QFETCH(QString, storage);
    QFETCH(QString, message);
    QFETCH(QString, runtimePath);

    QTemporaryDir dir;
    const QString path = WriteBmp(dir, QStringLiteral("bg.bmp"), w, h);
    Bench b;
    b.model.LandscapeMode = landscape;
    // A background named by a project whose picture did not reload: the button goes straight to the dialog.
    b.model.ScreenBmpName = QStringLiteral("old.bmp");
    b.model.ScreenBmpLocalPath = QStringLiteral("/old/old.bmp");
    b.model.ScreenBmpRuntimePath = QStringLiteral("/sdcard/old.bmp");
    b.model.StatusText = QStringLiteral("before");
    b.platform.openFileAnswers.push_back(path);
    if (storageCancelled)
        b.platform.cancelPrompt();
    else
        b.platform.answerPrompt(storage);
    b.editor.BackgroundBmpButton_Click();

    QCOMPARE(b.platform.openFileCalls.size(), 1);
    QCOMPARE(b.platform.openFileCalls[0].title,
             QStringLiteral("Select a 16-bit or 24-bit BMP for the SD card"));
    if (!message.isEmpty()) {
        QCOMPARE(b.platform.messages, QStringList{message});
        // The size is refused before the device path is asked for.
        QVERIFY(b.platform.promptCalls.isEmpty());
    } else {
        QVERIFY(b.platform.messages.isEmpty());
        QCOMPARE(b.platform.promptCalls.size(), 1);
        QCOMPARE(b.platform.promptCalls[0].title, QStringLiteral("BMP storage"));
    }

    // When the choice is refused or abandoned, all three old values remain and no picture is
    // loaded, since none was loaded before.
    if (runtimePath.isEmpty()) {
        QCOMPARE(b.model.ScreenBmpName, QStringLiteral("old.bmp"));
        QCOMPARE(b.model.ScreenBmpLocalPath, QStringLiteral("/old/old.bmp"));
        QCOMPARE(b.model.ScreenBmpRuntimePath, QStringLiteral("/sdcard/old.bmp"));
        QVERIFY(!b.model.ScreenBmpPicture);
        QCOMPARE(b.model.StatusText, QStringLiteral("before"));
        return;
    }
    // An accepted file sets the name to the file name, the local path to its absolute native path
    // and the runtime path by the storage answer, loads the picture at its own size and reports
    // that element number 0 is reserved for it.
    QCOMPARE(b.model.ScreenBmpName, QStringLiteral("bg.bmp"));
    QCOMPARE(b.model.ScreenBmpLocalPath, QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    QCOMPARE(b.model.ScreenBmpRuntimePath, runtimePath);
    QVERIFY(b.model.ScreenBmpPicture);
    QCOMPARE(b.model.ScreenBmpPicture->size(), QSize(w, h));
    QCOMPARE(b.model.StatusText, QStringLiteral("Screen background BMP set to ") + runtimePath +
                                     QStringLiteral(". It will use reserved element number 0."));
    QVERIFY(b.repaints > 0);
}

void EditorTest::clearWithoutBackground()
{
    Bench b;
    b.model.ScreenBmpName = QStringLiteral("bg.bmp");
    b.model.ScreenBmpLocalPath = QStringLiteral("/x/bg.bmp");
    b.model.ScreenBmpRuntimePath = QStringLiteral("/sdcard/bg.bmp");
    b.model.ScreenBmpPicture = std::make_shared<const QImage>(320, 480, QImage::Format_RGB32);
    b.platform.answerPrompt(QStringLiteral("c"));
    // Clearing removes the name, both paths and the picture.
    b.editor.BackgroundBmpButton_Click();
    QVERIFY(b.model.ScreenBmpName.isEmpty());
    QVERIFY(b.model.ScreenBmpLocalPath.isEmpty());
    QVERIFY(b.model.ScreenBmpRuntimePath.isEmpty());
    QVERIFY(!b.model.ScreenBmpPicture);

    // Clearing when nothing is set still reports and repaints.
    b.model.StatusText = QStringLiteral("before");
    b.repaints = 0;
    // ClearScreenBackgroundBmp is a free function taking the model; it reports and repaints even
    // when there was nothing to clear.
    ClearScreenBackgroundBmp(b.model);
    QCOMPARE(b.model.StatusText,
             QStringLiteral("Screen background BMP cleared; solid Screen RGB565 color will be used."));
    QVERIFY(b.repaints > 0);
}

void EditorTest::sampleColorArms()
{
    Bench b;
    // Sample Color arms sampling, explains it on the status line and repaints.
    b.editor.SampleColorButton_Click();
    QVERIFY(b.model.ScreenSampleMode);
    QCOMPARE(
        b.model.StatusText,
        QStringLiteral("Sample Color: click any pixel inside the screen preview. The RGB565 decimal value "
                       "will appear in the Sampled RGB565 box."));
    QVERIFY(b.repaints > 0);

    // Without a background picture the button goes straight to the bitmap dialog.
    Bench c;
    // A background name with no loaded picture makes the background button skip the R or C prompt.
    c.model.ScreenBmpName = QStringLiteral("bg.bmp");
    c.editor.BackgroundBmpButton_Click();
    QVERIFY(c.platform.promptCalls.isEmpty());
    QCOMPARE(c.platform.openFileCalls.size(), 1);
}

// OpenColorPicker copies the target's current colour text into ColorPickerValue: -1 uses the
// screen colour, 15 the text colour and 16 the background; the text is copied without parsing, and
// the status line stays empty.
void EditorTest::openColorPicker()
{
    Bench b;
    b.model.ScreenColor = QStringLiteral("123");
    b.editor.OpenColorPicker(-1);
    QVERIFY(b.model.ColorPickerActive);
    QCOMPARE(b.model.ColorPickerTarget, -1);
    QCOMPARE(b.model.ColorPickerValue, QStringLiteral("123"));

    b.Add(QStringLiteral("Button"), 0, 0, 10, 10).TextColor = QStringLiteral("abc");
    b.Selected().BackgroundColor = QStringLiteral("31");
    b.editor.OpenColorPicker(15);
    QCOMPARE(b.model.ColorPickerValue, QStringLiteral("abc")); // copied unchecked
    b.editor.OpenColorPicker(16);
    QCOMPARE(b.model.ColorPickerValue, QStringLiteral("31"));
    QCOMPARE(b.model.ColorPickerTarget, 16);
    QVERIFY(b.model.StatusText.isEmpty());
}

void EditorTest::applyPickedColorClamps_data()
{
    // ApplyPickedColor clamps to 0..65535 even at qint64 extremes and writes the result both to
    // the picker value and to the target field.
    QTest::addColumn<qint64>("target");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("screen 2016") << qint64(-1) << qint64(2016) << QStringLiteral("2016");
    QTest::newRow("screen 70000") << qint64(-1) << qint64(70000) << QStringLiteral("65535");
    QTest::newRow("text -5") << qint64(15) << qint64(-5) << QStringLiteral("0");
    QTest::newRow("background max") << qint64(16) << std::numeric_limits<qint64>::max()
                                    << QStringLiteral("65535");
    QTest::newRow("background min") << qint64(16) << std::numeric_limits<qint64>::min()
                                    << QStringLiteral("0");
}

void EditorTest::applyPickedColorClamps()
{
    QFETCH(qint64, target);
    QFETCH(qint64, value);
    QFETCH(QString, expected);

    Bench b;
    b.Add(QStringLiteral("Button"), 0, 0, 10, 10);
    b.editor.OpenColorPicker(target);
    b.editor.ApplyPickedColor(value);
    QCOMPARE(b.model.ColorPickerValue, expected);
    const QString stored = target == -1   ? b.model.ScreenColor
                           : target == 15 ? b.Selected().TextColor
                                          : b.Selected().BackgroundColor;
    QCOMPARE(stored, expected);
}

// With no background picture a sample reads the solid screen colour 2016; it sets
// SampledColorValue, calls SampledColorFieldChanged, reports the device pixel, disarms sampling
// and leaves the screen colour and picker value unchanged.
void EditorTest::sampleScreen()
{
    Bench b;
    QString field;
    b.model.SampledColorFieldChanged = [&field](const QString &t) { field = t; };
    b.model.ScreenColor = QStringLiteral("2016");
    b.model.ColorPickerValue = QStringLiteral("7");
    b.editor.SampleColorButton_Click();
    const PreviewGeometry g = b.editor.Geometry();
    const CanvasRect preview = g.ScreenPreview();
    // The area's first pixel samples device pixel (0, 0).
    QVERIFY(b.editor.Designer_MouseDown(preview.x, preview.y));
    QVERIFY(!b.model.ScreenSampleMode);
    QCOMPARE(b.model.SampledColorValue, QStringLiteral("2016"));
    QCOMPARE(field, QStringLiteral("2016"));
    QCOMPARE(b.model.StatusText, QStringLiteral("Sampled screen pixel (0, 0) = RGB565 decimal 2016."));
    QCOMPARE(b.model.ScreenColor, QStringLiteral("2016"));
    QCOMPARE(b.model.ColorPickerValue, QStringLiteral("7"));

    // Its last row and column never map beyond the screen's last pixel.
    b.editor.SampleColorButton_Click();
    // The last pixel inside the preview maps to device pixel 319, 479, never 320, 480.
    b.editor.Designer_MouseDown(preview.right() - 1, preview.bottom() - 1);
    QCOMPARE(b.model.StatusText, QStringLiteral("Sampled screen pixel (319, 479) = RGB565 decimal 2016."));
}

void EditorTest::sampleOutsideTheScreenKeepsSamplingArmed()
{
    Bench b;
    b.model.StatusText = QStringLiteral("before");
    b.model.ScreenSampleMode = true;
    const PreviewGeometry g = b.editor.Geometry();
    // One canvas pixel left of the origin lies outside the screen, so nothing is sampled, sampling
    // stays armed and the status line keeps its text.
    b.editor.SampleScreenAt(g.CanvasOriginX() - 1, g.CanvasOriginY());
    QVERIFY(b.model.ScreenSampleMode);
    QCOMPARE(b.model.StatusText, QStringLiteral("before"));
}

// Extreme qint64 coordinates, sizes and gesture start values must still leave the element clamped
// inside the screen and every handler answering.
void EditorTest::extremeValuesNeverBreakTheHandlers()
{
    constexpr qint64 lo = std::numeric_limits<qint64>::min();
    constexpr qint64 hi = std::numeric_limits<qint64>::max();
    // A throwaway Bench supplies the layout; every Bench sets the same canvas size, so its
    // geometry also fits the ones made below.
    const PreviewGeometry g = Bench().editor.Geometry();
    const qint64 points[][2] = {
        {lo, lo}, {hi, hi}, {lo, hi}, {g.MapX(0), g.MapY(0)}, {g.MapX(319), g.MapY(479)}};

    for (const qint64 kind : {0, 1}) {
        Bench b;
        // kind 0 builds a RoundedButton and 1 an Icon, both with extreme position and size and the
        // lowest possible number.
        DesignElement &e =
            b.Add(kind ? QStringLiteral("Icon") : QStringLiteral("RoundedButton"), hi, lo, hi, lo);
        e.Number = lo;
        for (const auto &p : points) {
            b.model.Selected = 0;
            b.editor.Designer_MouseDown(p[0], p[1]);
            b.model.Selected = 0;
            // The gesture state is written straight into the model, with the press point swapped,
            // so the drag arithmetic sees the largest differences.
            b.model.Dragging = true;
            b.model.DragStartMouseX = p[1];
            b.model.DragStartMouseY = p[0];
            b.model.DragStartX = hi;
            b.model.DragStartY = lo;
            b.editor.Designer_MouseDrag(p[0], p[1]);
            b.model.Dragging = false;
            // The second drag runs as a resize with extreme start width and height.
            b.model.Resizing = true;
            b.model.DragStartW = lo;
            b.model.DragStartH = hi;
            b.editor.Designer_MouseDrag(p[1], p[0]);
            b.editor.Designer_MouseUp(p[0], p[1]);
            const DesignElement &now = b.Selected();
            // After each point the element must be 1..320 wide, 1..480 high, and lie wholly inside
            // the screen.
            QVERIFY(now.W >= 1 && now.W <= 320);
            QVERIFY(now.H >= 1 && now.H <= 480);
            QVERIFY(now.X >= 0 && now.X + now.W <= 320);
            QVERIFY(now.Y >= 0 && now.Y + now.H <= 480);
        }
        for (const bool shift : {false, true}) {
            b.platform.shiftDown = shift;
            // With an element selected, every arrow is handled, with or without Shift, even at the
            // extremes.
            for (const char16_t code : {u'\x1c', u'\x1d', u'\x1e', u'\x1f'})
                QVERIFY(b.editor.Designer_KeyDown(QString(QChar(code))));
        }
        // Each property row except the caption gets qint64's minimum, an overflowing number, an
        // empty answer and blanks; number, position and radius must still stay in range.
        for (const char *answer : {"-9223372036854775808", "99999999999999999999", "", "  "}) {
            for (qint64 row = 1; row < 19; ++row) {
                if (row == 7)
                    continue; // the caption is stored as typed
                b.platform.answerPrompt(QString::fromLatin1(answer));
                b.editor.EditProperty(row);
            }
            const DesignElement &now = b.Selected();
            QVERIFY(now.Number >= 1 && now.Number <= 48);
            QVERIFY(now.X >= 0 && now.X + now.W <= 320);
            QVERIFY(now.CornerRadius >= 1);
        }
        // Sampling at extreme points outside the screen never sets a sampled value.
        b.editor.SampleScreenAt(lo, hi);
        b.editor.SampleScreenAt(hi, lo);
        QVERIFY(b.model.SampledColorValue.isEmpty());
    }
}

// QTEST_MAIN supplies main, which creates the application object and runs every slot of
// EditorTest.
QTEST_MAIN(EditorTest)
#include "EditorTest.moc"

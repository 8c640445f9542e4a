/*
 * Exercises the editor's screen model: its starting values, selection bookkeeping, element lookup
 * and removal, free-number and default-name allocation, AddElement's defaults, cascade placement
 * and refusals, and EnsureInside clamping. Models are filled either through AddRaw, which pushes
 * elements straight into Elements, or through AddElement, which applies the model's own checks.
 * AddElement reports refusals to a FakePlatform, and the tests inspect its recorded messages, file
 * dialogs and prompts. RepaintRequested is set to a counting lambda where a test needs to know how
 * often the model asked for a repaint.
 */
#include "FakePlatform.h"
#include "model/ScreenModel.h"

#include <QTest>

#include <limits>

namespace {

// Ends of the qint64 range, used to show that indexes and coordinates at the limits are handled
// like any other out-of-range value.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

using Numbers = QList<qint64>;

// Appends a 10 x 10 element at the origin without any of AddElement's checks, so tests can build
// duplicates, gaps and numbers outside 1..48. The name is overwritten only when the caller passes
// a non-null string.
void AddRaw(ScreenModel &model, const QString &kind, qint64 number, const QString &name = QString())
{
    DesignElement e(kind, number, 0, 0, 10, 10);
    if (!name.isNull())
        e.Name = name;
    model.Elements.push_back(e);
}

// Fills a model with count Buttons numbered 1..count in order, so index i holds number i + 1; a
// count of 0 gives an empty model.
ScreenModel ModelWithCount(qint64 count)
{
    ScreenModel model;
    for (qint64 i = 0; i < count; ++i)
        AddRaw(model, QStringLiteral("Button"), i + 1);
    return model;
}

} // namespace

class TestScreenModel : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void defaults();
    void ensureModelRestoresBlankScreenName_data();
    void ensureModelRestoresBlankScreenName();
    void normalizeSelection_data();
    void normalizeSelection();
    void elementByIndex_data();
    void elementByIndex();
    void removeOutsideTheListChangesNothing_data();
    void removeOutsideTheListChangesNothing();
    void removeMovesSelection_data();
    void removeMovesSelection();
    void hasValidSelection();
    void hasKeyboard();
    void nextNumber_data();
    void nextNumber();
    void nextNumberAfterDeletingOne();
    void nextElementName_data();
    void nextElementName();
    void nameForElementNumber();
    void basicBoolAndOrientation();
    void addElementDefaultSizes_data();
    void addElementDefaultSizes();
    void addButtonToEmptyScreen();
    void addElementCascade_data();
    void addElementCascade();
    void addElementNamesAreIndependentOfNumbers();
    void addElementRefusals_data();
    void addElementRefusals();
    void keyboardOnScreenWithoutOneIsAccepted();
    void addElementClampsToScreen();
    void ensureInside_data();
    void ensureInside();
    void updateStatus();
};

// Pins the state of a freshly built model: no selection (-1), no colour-picker target, no drag or
// resize in progress, and portrait mode.
void TestScreenModel::defaults()
{
    const ScreenModel model;
    QCOMPARE(model.ColorPickerActive, false);
    QCOMPARE(model.ColorPickerTarget, qint64(-1));
    QCOMPARE(model.ColorPickerValue, QStringLiteral("65535"));
    QCOMPARE(model.Dragging, false);
    QCOMPARE(model.Resizing, false);
    QCOMPARE(model.DragStartH, qint64(0));
    QCOMPARE(model.DragStartMouseX, qint64(0));
    QCOMPARE(model.DragStartMouseY, qint64(0));
    QCOMPARE(model.DragStartW, qint64(0));
    QCOMPARE(model.DragStartX, qint64(0));
    QCOMPARE(model.DragStartY, qint64(0));
    QVERIFY(model.Elements.empty());
    QCOMPARE(model.LandscapeMode, false);
    QVERIFY(model.SampledColorValue.isEmpty());
    QVERIFY(model.ScreenBmpLocalPath.isEmpty());
    QVERIFY(model.ScreenBmpName.isEmpty());
    QVERIFY(!model.ScreenBmpPicture);
    QVERIFY(model.ScreenBmpRuntimePath.isEmpty());
    QCOMPARE(model.ScreenColor, QStringLiteral("0"));
    QCOMPARE(model.ScreenName, QStringLiteral("createScreen"));
    QCOMPARE(model.ScreenSampleMode, false);
    QCOMPARE(model.Selected, qint64(-1));
    QCOMPARE(model.StartNumber, qint64(0));
    QVERIFY(model.StatusText.isEmpty());
    QCOMPARE(model.Title, QString::fromUtf8("Z4R Basic Screen Designer \u2014 Portrait / Landscape"));
}

void TestScreenModel::ensureModelRestoresBlankScreenName_data()
{
    QTest::addColumn<QString>("screenName");
    QTest::addColumn<QString>("expected");
    // EnsureModel treats a name made only of whitespace as blank and restores the default; a name
    // with text keeps its surrounding spaces.
    QTest::newRow("empty") << ""
                           << "createScreen";
    QTest::newRow("blanks") << "   "
                            << "createScreen";
    QTest::newRow("tab and line break") << "\t\r\n"
                                        << "createScreen";
    QTest::newRow("name kept untrimmed") << "  main  "
                                         << "  main  ";
}

void TestScreenModel::ensureModelRestoresBlankScreenName()
{
    QFETCH(QString, screenName);
    QFETCH(QString, expected);
    ScreenModel model;
    model.ScreenName = screenName;
    model.EnsureModel();
    QCOMPARE(model.ScreenName, expected);
}

void TestScreenModel::normalizeSelection_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<qint64>("selected");
    QTest::addColumn<qint64>("expected");

    // The selection is clamped into -1..count - 1. Anything past the end becomes the last index,
    // anything below -1 becomes -1, and on an empty model every value becomes -1.
    QTest::newRow("3: beyond the end") << qint64(3) << qint64(5) << qint64(2);
    QTest::newRow("3: one past the end") << qint64(3) << qint64(3) << qint64(2);
    QTest::newRow("3: last") << qint64(3) << qint64(2) << qint64(2);
    QTest::newRow("3: first") << qint64(3) << qint64(0) << qint64(0);
    QTest::newRow("3: none") << qint64(3) << qint64(-1) << qint64(-1);
    QTest::newRow("3: below none") << qint64(3) << qint64(-7) << qint64(-1);
    QTest::newRow("3: largest") << qint64(3) << kMax << qint64(2);
    QTest::newRow("3: smallest") << qint64(3) << kMin << qint64(-1);
    QTest::newRow("empty: positive") << qint64(0) << qint64(5) << qint64(-1);
    QTest::newRow("empty: zero") << qint64(0) << qint64(0) << qint64(-1);
    QTest::newRow("empty: none") << qint64(0) << qint64(-1) << qint64(-1);
    QTest::newRow("empty: below none") << qint64(0) << qint64(-7) << qint64(-1);
}

void TestScreenModel::normalizeSelection()
{
    QFETCH(qint64, count);
    QFETCH(qint64, selected);
    QFETCH(qint64, expected);

    ScreenModel model = ModelWithCount(count);
    model.Selected = selected;
    model.NormalizeSelection();
    QCOMPARE(model.Selected, expected);

    // EnsureModel normalises in the same way.
    ScreenModel viaEnsure = ModelWithCount(count);
    viaEnsure.Selected = selected;
    viaEnsure.EnsureModel();
    QCOMPARE(viaEnsure.Selected, expected);
}

void TestScreenModel::elementByIndex_data()
{
    QTest::addColumn<qint64>("index");
    QTest::addColumn<qint64>("expectedNumber"); // 0: none

    QTest::newRow("none: -1") << qint64(-1) << qint64(0);
    QTest::newRow("first") << qint64(0) << qint64(1);
    QTest::newRow("last") << qint64(2) << qint64(3);
    QTest::newRow("none: count") << qint64(3) << qint64(0);
    QTest::newRow("none: largest") << kMax << qint64(0);
    QTest::newRow("none: smallest") << kMin << qint64(0);
}

void TestScreenModel::elementByIndex()
{
    QFETCH(qint64, index);
    QFETCH(qint64, expectedNumber);

    ScreenModel model = ModelWithCount(3);
    model.Selected = 7;
    // Only indexes 0..2 are expected to return an element; -1, the count and the qint64 ends all
    // give null.
    const DesignElement *e = model.ElementByIndex(index);
    if (expectedNumber == 0) {
        QVERIFY(!e);
    } else {
        QVERIFY(e);
        QCOMPARE(e->Number, expectedNumber);
    }
    // A lookup changes nothing, not even an out-of-range selection.
    QCOMPARE(model.Selected, qint64(7));
    QCOMPARE(model.Count(), qint64(3));
}

void TestScreenModel::removeOutsideTheListChangesNothing_data()
{
    QTest::addColumn<qint64>("index");
    QTest::newRow("count") << qint64(3);
    QTest::newRow("-1") << qint64(-1);
    QTest::newRow("largest") << kMax;
    QTest::newRow("smallest") << kMin;
}

void TestScreenModel::removeOutsideTheListChangesNothing()
{
    QFETCH(qint64, index);
    ScreenModel model = ModelWithCount(3);
    model.Selected = 7; // out of range on purpose: not even normalised
    model.RemoveElementByIndex(index);
    QCOMPARE(model.Count(), qint64(3));
    QCOMPARE(model.Selected, qint64(7));
}

void TestScreenModel::removeMovesSelection_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<qint64>("selected");
    QTest::addColumn<qint64>("removed");
    QTest::addColumn<qint64>("expectedSelected");
    QTest::addColumn<Numbers>("remaining");

    // Removal keeps the selected index and pulls it back only when it falls past the end. Removing
    // index 1 with 1 selected leaves 1, which now holds number 3; removing the last of three while
    // it is selected moves the selection to 1.
    QTest::newRow("selected middle of 3")
        << qint64(3) << qint64(1) << qint64(1) << qint64(1) << Numbers{1, 3};
    QTest::newRow("selected last of 3") << qint64(3) << qint64(2) << qint64(2) << qint64(1) << Numbers{1, 2};
    // Removing the only element leaves nothing to select, so the selection becomes -1.
    QTest::newRow("only element") << qint64(1) << qint64(0) << qint64(0) << qint64(-1) << Numbers{};
    // Removing an earlier element does not shift the index down, so the selection moves on to the
    // next element (number 3 here). With index 2 selected, the same removal leaves 2 past the end,
    // so it drops to 1.
    QTest::newRow("before the selection, not shifted")
        << qint64(3) << qint64(1) << qint64(0) << qint64(1) << Numbers{2, 3};
    QTest::newRow("before the last selected")
        << qint64(3) << qint64(2) << qint64(0) << qint64(1) << Numbers{2, 3};
    QTest::newRow("after the selection") << qint64(3) << qint64(0) << qint64(2) << qint64(0) << Numbers{1, 2};
    QTest::newRow("nothing selected") << qint64(3) << qint64(-1) << qint64(1) << qint64(-1) << Numbers{1, 3};
}

void TestScreenModel::removeMovesSelection()
{
    QFETCH(qint64, count);
    QFETCH(qint64, selected);
    QFETCH(qint64, removed);
    QFETCH(qint64, expectedSelected);
    QFETCH(Numbers, remaining);

    ScreenModel model = ModelWithCount(count);
    model.Selected = selected;
    model.RemoveElementByIndex(removed);
    QCOMPARE(model.Selected, expectedSelected);
    Numbers numbers;
    for (const DesignElement &e : model.Elements)
        numbers.append(e.Number);
    QCOMPARE(numbers, remaining);
}

void TestScreenModel::hasValidSelection()
{
    ScreenModel model = ModelWithCount(3);
    model.Selected = -1;
    QVERIFY(!model.HasValidSelection());
    QVERIFY(!model.SelectedElement());
    model.Selected = 2;
    QVERIFY(model.HasValidSelection());
    QCOMPARE(model.SelectedElement()->Number, qint64(3));

    // The editor's form prepares the model first, so a selection past the end
    // is pulled back onto the last element.
    model.Selected = 9;
    // std::as_const calls the const overload, which only reports and leaves 9 in place; the
    // non-const call that follows normalises first and so succeeds.
    QVERIFY(std::as_const(model).HasValidSelection() == false);
    QVERIFY(model.HasValidSelection());
    QCOMPARE(model.Selected, qint64(2));

    ScreenModel empty;
    // On an empty model even index 0 is invalid, and the non-const check resets it to -1.
    empty.Selected = 0;
    QVERIFY(!empty.HasValidSelection());
    QCOMPARE(empty.Selected, qint64(-1));
}

void TestScreenModel::hasKeyboard()
{
    ScreenModel model = ModelWithCount(2);
    QVERIFY(!model.HasKeyboard());
    // The keyboard kind is matched without regard to case.
    AddRaw(model, QStringLiteral("keyboard"), 3);
    QVERIFY(model.HasKeyboard());
}

void TestScreenModel::nextNumber_data()
{
    QTest::addColumn<Numbers>("taken");
    QTest::addColumn<qint64>("expected");

    // NextNumber returns the lowest number in 1..48 not in use, and values outside that range
    // never block a candidate. Only when 1..48 are all taken does it return the element count plus
    // 1.
    QTest::newRow("empty") << Numbers{} << qint64(1);
    QTest::newRow("1 2 4") << Numbers{1, 2, 4} << qint64(3);
    QTest::newRow("2 3") << Numbers{2, 3} << qint64(1);
    QTest::newRow("order does not matter") << Numbers{3, 1, 2} << qint64(4);
    // These four values take none of 1..48, so 1 is free even though the model holds four
    // elements.
    QTest::newRow("0 and beyond 48 are not candidates") << Numbers{0, 49, 100, -1} << qint64(1);
    QTest::newRow("duplicates") << Numbers{1, 1, 2} << qint64(3);
    Numbers all;
    for (qint64 n = 1; n <= 48; ++n)
        all.append(n);
    QTest::newRow("all 48 taken: count + 1") << all << qint64(49);
    Numbers allAndMore = all;
    allAndMore.append(500);
    // With 49 elements and 1..48 full the result is 49 + 1 = 50, not 49, because it follows the
    // count rather than the largest number.
    QTest::newRow("all 48 taken and one more") << allAndMore << qint64(50);
}

void TestScreenModel::nextNumber()
{
    QFETCH(Numbers, taken);
    QFETCH(qint64, expected);
    ScreenModel model;
    for (qint64 n : taken)
        AddRaw(model, QStringLiteral("Button"), n);
    QCOMPARE(model.NextNumber(), expected);
}

void TestScreenModel::nextNumberAfterDeletingOne()
{
    ScreenModel model;
    AddRaw(model, QStringLiteral("Button"), 1);
    AddRaw(model, QStringLiteral("Button"), 2);
    AddRaw(model, QStringLiteral("Button"), 4);
    QCOMPARE(model.NextNumber(), qint64(3));
    // Removing number 1 frees it, and the lowest free number is preferred over the gap at 3.
    model.RemoveElementByIndex(0);
    QCOMPARE(model.NextNumber(), qint64(1));
}

void TestScreenModel::nextElementName_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("expected");

    // A name is the upper-cased kind followed by the lowest positive suffix whose name is not
    // taken, compared without regard to case and without trimming. Only the name text matters,
    // since every element in this test is a Button whatever name it carries.
    QTest::newRow("empty screen") << "Button" << QStringList{} << "BUTTON1";
    QTest::newRow("gap") << "Button" << QStringList{"BUTTON1", "BUTTON3"} << "BUTTON2";
    QTest::newRow("lower-case name counts as taken")
        << "Button" << QStringList{"BUTTON1", "button2"} << "BUTTON3";
    QTest::newRow("lower-case kind") << "label" << QStringList{"LABEL1"} << "LABEL2";
    // Neither padded name equals BUTTON1 exactly, so suffix 1 is still free.
    QTest::newRow("names are not trimmed") << "Button" << QStringList{" BUTTON1", "BUTTON1 "} << "BUTTON1";
    QTest::newRow("other kinds do not count") << "Lamp" << QStringList{"BUTTON1", "LABEL1"} << "LAMP1";
    QTest::newRow("unknown kind") << "Gauge" << QStringList{"GAUGE1"} << "GAUGE2";
}

void TestScreenModel::nextElementName()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, names);
    QFETCH(QString, expected);
    ScreenModel model;
    // Numbers start at 10 so they cannot be confused with the suffixes under test.
    qint64 number = 10;
    for (const QString &name : names)
        AddRaw(model, QStringLiteral("Button"), number++, name);
    QCOMPARE(model.NextElementName(kind), expected);
}

void TestScreenModel::nameForElementNumber()
{
    ScreenModel model;
    // With no element of that number the number itself is returned as text, negative numbers
    // included.
    QCOMPARE(model.NameForElementNumber(7), QStringLiteral("7"));
    QCOMPARE(model.NameForElementNumber(-3), QStringLiteral("-3"));

    AddRaw(model, QStringLiteral("Button"), 3, QStringLiteral("ok button"));
    AddRaw(model, QStringLiteral("TextBox"), 7, QStringLiteral(" first "));
    AddRaw(model, QStringLiteral("Label"), 7, QStringLiteral("second"));
    AddRaw(model, QStringLiteral("ToggleSwitch"), 8, QStringLiteral("POWER"));
    AddRaw(model, QStringLiteral("Lamp"), 9, QStringLiteral("  "));

    // Two elements share number 7; the first in the list wins, its name trimmed and upper-cased.
    QCOMPARE(model.NameForElementNumber(7), QStringLiteral("FIRST"));
    // The inner space becomes an underscore.
    QCOMPARE(model.NameForElementNumber(3), QStringLiteral("OK_BUTTON"));
    // A ToggleSwitch is expected to yield FLIPSWITCH plus its number even though it carries the
    // name POWER, and a whitespace-only name falls back to the upper-cased kind plus number.
    QCOMPARE(model.NameForElementNumber(8), QStringLiteral("FLIPSWITCH8"));
    QCOMPARE(model.NameForElementNumber(9), QStringLiteral("LAMP9"));
    QCOMPARE(model.NameForElementNumber(1), QStringLiteral("1"));
}

void TestScreenModel::basicBoolAndOrientation()
{
    QCOMPARE(BasicBool(true), QStringLiteral("1"));
    QCOMPARE(BasicBool(false), QStringLiteral("0"));

    ScreenModel model;
    QCOMPARE(model.OrientationName(), QStringLiteral("Portrait"));
    QCOMPARE(model.ScreenPixelWidth(), qint64(320));
    QCOMPARE(model.ScreenPixelHeight(), qint64(480));
    model.LandscapeMode = true;
    QCOMPARE(model.OrientationName(), QStringLiteral("Landscape"));
    QCOMPARE(model.ScreenPixelWidth(), qint64(480));
    QCOMPARE(model.ScreenPixelHeight(), qint64(320));
}

void TestScreenModel::addElementDefaultSizes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("w");
    QTest::addColumn<qint64>("h");

    QTest::newRow("Button") << "Button" << qint64(100) << qint64(32);
    QTest::newRow("TextBox") << "TextBox" << qint64(150) << qint64(34);
    QTest::newRow("PasswordTextBox") << "PasswordTextBox" << qint64(150) << qint64(34);
    QTest::newRow("Label") << "Label" << qint64(120) << qint64(28);
    QTest::newRow("CheckBox") << "CheckBox" << qint64(130) << qint64(32);
    QTest::newRow("Slider") << "Slider" << qint64(180) << qint64(40);
    QTest::newRow("Icon") << "Icon" << qint64(96) << qint64(80);
    QTest::newRow("Keyboard") << "Keyboard" << qint64(300) << qint64(160);
    QTest::newRow("ListBox") << "ListBox" << qint64(160) << qint64(100);
    QTest::newRow("AnalogMeter") << "AnalogMeter" << qint64(140) << qint64(130);
    QTest::newRow("VerticalBarMeter") << "VerticalBarMeter" << qint64(70) << qint64(180);
    QTest::newRow("Lamp") << "Lamp" << qint64(120) << qint64(40);
    QTest::newRow("Switch") << "Switch" << qint64(140) << qint64(42);
    QTest::newRow("ToggleSwitch") << "ToggleSwitch" << qint64(140) << qint64(42);
    QTest::newRow("RoundedButton") << "RoundedButton" << qint64(140) << qint64(44);
    // Kind lookup ignores case, while the stored kind keeps the caller's spelling; a kind not in
    // the table, such as Gauge, gets the Button size 100 x 32.
    QTest::newRow("lower-case slider") << "slider" << qint64(180) << qint64(40);
    QTest::newRow("unknown kind") << "Gauge" << qint64(100) << qint64(32);
}

void TestScreenModel::addElementDefaultSizes()
{
    QFETCH(QString, kind);
    QFETCH(qint64, w);
    QFETCH(qint64, h);

    // dw and dh start at 0, so a size that is not written fails the comparison.
    qint64 dw = 0;
    qint64 dh = 0;
    DefaultElementSize(kind, dw, dh);
    QCOMPARE(dw, w);
    QCOMPARE(dh, h);

    ScreenModel model;
    FakePlatform platform;
    // For every kind in this table AddElement completes without a message, file dialog or prompt,
    // and names the first element of a kind with suffix 1.
    model.AddElement(kind, platform);
    QCOMPARE(model.Count(), qint64(1));
    const DesignElement &e = model.Elements.front();
    QCOMPARE(e.Kind, kind);
    QCOMPARE(e.W, w);
    QCOMPARE(e.H, h);
    QCOMPARE(e.Name, kind.toUpper() + QStringLiteral("1"));
    QVERIFY(platform.messages.isEmpty());
    QVERIFY(platform.openFileCalls.isEmpty());
    QVERIFY(platform.promptCalls.isEmpty());
}

void TestScreenModel::addButtonToEmptyScreen()
{
    ScreenModel model;
    // A non-default screen colour shows that the new element's background is copied from the
    // screen.
    model.ScreenColor = QStringLiteral("1234");
    int repaints = 0;
    model.RepaintRequested = [&repaints] { ++repaints; };
    FakePlatform platform;

    model.AddElement(QStringLiteral("Button"), platform);

    QCOMPARE(model.Count(), qint64(1));
    const DesignElement &e = model.Elements.front();
    QCOMPARE(e.Number, qint64(1));
    QCOMPARE(e.Name, QStringLiteral("BUTTON1"));
    QCOMPARE(e.X, qint64(20));
    QCOMPARE(e.Y, qint64(20));
    QCOMPARE(e.W, qint64(100));
    QCOMPARE(e.H, qint64(32));
    QCOMPARE(e.Caption, QStringLiteral("Button"));
    QCOMPARE(e.BackgroundColor, QStringLiteral("1234"));
    // The new element is selected, and exactly one repaint is asked for with no status text set.
    QCOMPARE(model.Selected, qint64(0));
    QCOMPARE(repaints, 1);
    QVERIFY(model.StatusText.isEmpty());
}

void TestScreenModel::addElementCascade_data()
{
    QTest::addColumn<qint64>("before");
    QTest::addColumn<qint64>("pos");

    // New elements are placed at 20 + 6 x (existing count mod 8) in both x and y. 7 before gives
    // 20 + 42 = 62, 8 wraps to 20, and 47 gives 47 mod 8 = 7, so 62 again.
    QTest::newRow("first") << qint64(0) << qint64(20);
    QTest::newRow("second") << qint64(1) << qint64(26);
    QTest::newRow("eighth") << qint64(7) << qint64(62);
    QTest::newRow("ninth starts again") << qint64(8) << qint64(20);
    QTest::newRow("tenth") << qint64(9) << qint64(26);
    QTest::newRow("48th") << qint64(47) << qint64(62);
}

void TestScreenModel::addElementCascade()
{
    QFETCH(qint64, before);
    QFETCH(qint64, pos);

    ScreenModel model = ModelWithCount(before);
    FakePlatform platform;
    model.AddElement(QStringLiteral("Label"), platform);
    QCOMPARE(model.Count(), before + 1);
    const DesignElement &e = model.Elements.back();
    QCOMPARE(e.X, pos);
    QCOMPARE(e.Y, pos);
    // ModelWithCount uses 1..before, so the lowest free number is before + 1, and the selection is
    // the new element's index, before.
    QCOMPARE(e.Number, before + 1);
    QCOMPARE(model.Selected, before);
}

void TestScreenModel::addElementNamesAreIndependentOfNumbers()
{
    ScreenModel model;
    AddRaw(model, QStringLiteral("Button"), 1, QStringLiteral("BUTTON1"));
    AddRaw(model, QStringLiteral("Button"), 2, QStringLiteral("BUTTON3"));
    AddRaw(model, QStringLiteral("Label"), 3, QStringLiteral("LABEL1"));
    AddRaw(model, QStringLiteral("Label"), 4, QStringLiteral("LABEL2"));
    FakePlatform platform;
    model.AddElement(QStringLiteral("Button"), platform);
    // BUTTON2 fills the name gap while the number is the next free one, 5, so names and numbers
    // are allocated separately.
    QCOMPARE(model.Elements.back().Name, QStringLiteral("BUTTON2"));
    QCOMPARE(model.Elements.back().Number, qint64(5));
}

void TestScreenModel::addElementRefusals_data()
{
    QTest::addColumn<qint64>("buttons");
    QTest::addColumn<bool>("withKeyboard");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");

    const QString keyboardMessage = QStringLiteral("Only one keyboard can be added to a screen.");
    const QString fullMessage =
        QStringLiteral("The z4r_display component supports a maximum of 48 elements.");

    // When a screen already has a keyboard and adding one would also exceed the limit, the
    // keyboard message is the one expected, so that check comes first.
    QTest::newRow("second keyboard") << qint64(2) << true << "Keyboard" << keyboardMessage;
    QTest::newRow("second keyboard, lower case") << qint64(2) << true << "keyboard" << keyboardMessage;
    QTest::newRow("second keyboard on a full screen") << qint64(47) << true << "Keyboard" << keyboardMessage;
    // 48 elements is the limit: the 49th is refused whatever its kind, and a model already past it
    // refuses too.
    QTest::newRow("49th button") << qint64(48) << false << "Button" << fullMessage;
    QTest::newRow("49th element, a keyboard") << qint64(48) << false << "Keyboard" << fullMessage;
    QTest::newRow("49th element, a bitmap") << qint64(48) << false << "SDBmp" << fullMessage;
    QTest::newRow("50th element") << qint64(49) << false << "Label" << fullMessage;
}

void TestScreenModel::addElementRefusals()
{
    QFETCH(qint64, buttons);
    QFETCH(bool, withKeyboard);
    QFETCH(QString, kind);
    QFETCH(QString, message);

    // ModelWithCount numbers 1..buttons, and the extra keyboard takes number 48 through AddRaw.
    ScreenModel model = ModelWithCount(buttons);
    if (withKeyboard)
        AddRaw(model, QStringLiteral("Keyboard"), 48);
    const qint64 count = model.Count();
    model.Selected = 1;
    model.StatusText = QStringLiteral("unchanged");
    int repaints = 0;
    model.RepaintRequested = [&repaints] { ++repaints; };
    FakePlatform platform;

    model.AddElement(kind, platform);

    // A refusal shows exactly one message and leaves the elements, selection, status text and
    // repaint count as they were.
    QCOMPARE(platform.messages, QStringList{message});
    QCOMPARE(model.Count(), count);
    QCOMPARE(model.Selected, qint64(1));
    QCOMPARE(model.StatusText, QStringLiteral("unchanged"));
    QCOMPARE(repaints, 0);
    // A refused bitmap never reaches its file dialog or the storage prompt.
    QVERIFY(platform.openFileCalls.isEmpty());
    QVERIFY(platform.promptCalls.isEmpty());
}

void TestScreenModel::keyboardOnScreenWithoutOneIsAccepted()
{
    // 47 elements plus a first keyboard reaches exactly 48, which is allowed; the new keyboard's
    // KeyboardTarget starts at 1.
    ScreenModel model = ModelWithCount(47);
    FakePlatform platform;
    model.AddElement(QStringLiteral("Keyboard"), platform);
    QVERIFY(platform.messages.isEmpty());
    QCOMPARE(model.Count(), qint64(48));
    QCOMPARE(model.Elements.back().Kind, QStringLiteral("Keyboard"));
    QCOMPARE(model.Elements.back().KeyboardTarget, qint64(1));
    QCOMPARE(model.Selected, qint64(47));
}

void TestScreenModel::addElementClampsToScreen()
{
    // A keyboard is 300 wide: at the cascade position 62 it would reach x 362
    // in portrait, so it is pulled left to x 20.
    ScreenModel model = ModelWithCount(7);
    FakePlatform platform;
    model.AddElement(QStringLiteral("Keyboard"), platform);
    const DesignElement &e = model.Elements.back();
    QCOMPARE(e.W, qint64(300));
    QCOMPARE(e.X, qint64(20));
    QCOMPARE(e.Y, qint64(62));
}

void TestScreenModel::ensureInside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<Numbers>("before"); // x, y, w, h
    QTest::addColumn<Numbers>("after");

    // EnsureInside forces icons to 96 x 80 with the kind matched without case, and raises any
    // width or height below 1 to 1. It also caps sizes at the screen size, moves a negative
    // position to 0, and pulls a rectangle back so its far edge stays on the screen. Caption and
    // number stay untouched.
    QTest::newRow("inside stays") << "Button" << false << Numbers{10, 20, 100, 32}
                                  << Numbers{10, 20, 100, 32};
    // The icon is resized before it is placed: 320 - 96 = 224.
    QTest::newRow("icon forced and pulled left")
        << "Icon" << false << Numbers{300, 0, 50, 50} << Numbers{224, 0, 96, 80};
    QTest::newRow("icon in lower case") << "icon" << false << Numbers{0, 0, 5, 5} << Numbers{0, 0, 96, 80};
    QTest::newRow("width 0 becomes 1") << "Button" << false << Numbers{0, 0, 0, 10} << Numbers{0, 0, 1, 10};
    QTest::newRow("height 0 becomes 1") << "Button" << false << Numbers{0, 0, 10, 0} << Numbers{0, 0, 10, 1};
    QTest::newRow("negative size becomes 1")
        << "Button" << false << Numbers{5, 5, -20, -30} << Numbers{5, 5, 1, 1};
    QTest::newRow("negative position")
        << "Button" << false << Numbers{-3, -3, 10, 10} << Numbers{0, 0, 10, 10};
    // Portrait 320 x 480: 300 + 100 overruns, so x becomes 320 - 100 = 220, and y becomes 480 - 32
    // = 448.
    QTest::newRow("past the right and bottom")
        << "Button" << false << Numbers{300, 470, 100, 32} << Numbers{220, 448, 100, 32};
    // Width 1000 is cut to 320, which leaves only x 0 for it.
    QTest::newRow("wider than the screen")
        << "Label" << false << Numbers{50, 0, 1000, 28} << Numbers{0, 0, 320, 28};
    QTest::newRow("bitmap larger than portrait")
        << "SDBmp" << false << Numbers{20, 20, 800, 600} << Numbers{0, 0, 320, 480};
    QTest::newRow("bitmap larger than landscape")
        << "SDBmp" << true << Numbers{20, 20, 800, 600} << Numbers{0, 0, 480, 320};
    QTest::newRow("bitmap that fits keeps its size")
        << "SDBmp" << false << Numbers{20, 20, 100, 50} << Numbers{20, 20, 100, 50};
    // Landscape 480 x 320: x becomes 480 - 100 = 380 and y 320 - 32 = 288.
    QTest::newRow("landscape right edge")
        << "Button" << true << Numbers{470, 300, 100, 32} << Numbers{380, 288, 100, 32};
    QTest::newRow("landscape icon") << "Icon" << true << Numbers{479, 319, 1, 1} << Numbers{384, 240, 96, 80};
    // Sizes at kMax are capped to the screen before the position is pulled back, so the rectangle
    // ends as the whole 320 x 480 screen.
    QTest::newRow("largest values") << "Button" << false << Numbers{kMax, kMax, kMax, kMax}
                                    << Numbers{0, 0, 320, 480};
    // kMin sizes rise to 1 and kMin positions to 0.
    QTest::newRow("smallest values") << "Button" << false << Numbers{kMin, kMin, kMin, kMin}
                                     << Numbers{0, 0, 1, 1};
    // x kMax with width 10 is pulled back to 320 - 10 = 310, and y kMin rises to 0.
    QTest::newRow("far right, small")
        << "Button" << false << Numbers{kMax, kMin, 10, 10} << Numbers{310, 0, 10, 10};
}

void TestScreenModel::ensureInside()
{
    QFETCH(QString, kind);
    QFETCH(bool, landscape);
    QFETCH(Numbers, before);
    QFETCH(Numbers, after);

    ScreenModel model;
    model.LandscapeMode = landscape;
    DesignElement e(kind, 1, before[0], before[1], before[2], before[3]);
    e.Caption = QStringLiteral("kept");
    model.EnsureInside(e);
    QCOMPARE((Numbers{e.X, e.Y, e.W, e.H}), after);
    QCOMPARE(e.Caption, QStringLiteral("kept"));
    QCOMPARE(e.Number, qint64(1));
}

void TestScreenModel::updateStatus()
{
    ScreenModel model;
    int repaints = 0;
    model.RepaintRequested = [&repaints] { ++repaints; };
    // Every call sets StatusText and asks for one repaint, including a call that clears the text.
    model.UpdateStatus(QStringLiteral("first"));
    model.UpdateStatus(QStringLiteral("second"));
    QCOMPARE(model.StatusText, QStringLiteral("second"));
    QCOMPARE(repaints, 2);
    model.UpdateStatus(QString());
    QVERIFY(model.StatusText.isEmpty());
    QCOMPARE(repaints, 3);

    // Without a window nothing is asked to repaint, and nothing fails.
    ScreenModel alone;
    alone.UpdateStatus(QStringLiteral("no window"));
    QCOMPARE(alone.StatusText, QStringLiteral("no window"));
}

QTEST_GUILESS_MAIN(TestScreenModel)
#include "tst_screenmodel.moc"

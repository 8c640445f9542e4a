/*
 * Data-driven tests for three helpers that build script text: GeneratedName for element names,
 * ScreenFunctionName for screen function names, and EscapeBasic for quoted text. Each *_data slot
 * adds rows of inputs and expected output, and the slot of the same name fetches one row and
 * compares the helper's result. The rows show the rules: ends trimmed, blanks and line breaks
 * turned into underscores one for one, upper case for element names, and a fallback name when
 * nothing is left after trimming.
 */
#include "codegen/ScriptNames.h"
#include "model/DesignElement.h"

#include <QTest>

class TestScriptNames : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void generatedName_data();
    void generatedName();
    void screenFunctionName_data();
    void screenFunctionName();
    void escapeBasic_data();
    void escapeBasic();
};

void TestScriptNames::generatedName_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // The name is trimmed, upper-cased, and each inner blank becomes one underscore, so two blanks
    // give two underscores.
    QTest::newRow("blanks around and inside") << "Button" << qint64(4) << " my button "
                                              << "MY_BUTTON";
    QTest::newRow("two blanks inside") << "Button" << qint64(4) << "a  b"
                                       << "A__B";
    // With an empty or all-blank name the result falls back to the kind in upper case followed by
    // the number, for example "Label" and 7 give LABEL7.
    QTest::newRow("empty name") << "Label" << qint64(7) << ""
                                << "LABEL7";
    QTest::newRow("blank name") << "Label" << qint64(7) << "   "
                                << "LABEL7";
    QTest::newRow("blank name, number 0") << "Label" << qint64(0) << " "
                                          << "LABEL0";
    QTest::newRow("empty name, kind in lower case") << "textbox" << qint64(2) << ""
                                                    << "TEXTBOX2";
    // The number is printed with its sign, so -3 gives LAMP-3 and not LAMP3.
    QTest::newRow("negative number") << "Lamp" << qint64(-3) << ""
                                     << "LAMP-3";
    // A ToggleSwitch in any letter case always yields FLIPSWITCH plus its number and ignores the
    // name; a plain Switch keeps its own kind.
    QTest::newRow("toggle switch with a name") << "ToggleSwitch" << qint64(3) << "POWER"
                                               << "FLIPSWITCH3";
    QTest::newRow("toggle switch without a name") << "ToggleSwitch" << qint64(3) << ""
                                                  << "FLIPSWITCH3";
    QTest::newRow("toggle switch in lower case") << "toggleswitch" << qint64(3) << "POWER"
                                                 << "FLIPSWITCH3";
    QTest::newRow("switch is not a toggle switch") << "Switch" << qint64(3) << ""
                                                   << "SWITCH3";
    // Only blanks and line breaks are replaced: a tab, a dash and non-ASCII letters pass through,
    // upper-cased where they have a case.
    QTest::newRow("tab kept") << "Button" << qint64(1) << "one\ttwo"
                              << "ONE\tTWO";
    QTest::newRow("dash and non-ASCII pass")
        << "Button" << qint64(1) << QString::fromUtf8("b-\u00e9") << QString::fromUtf8("B-\u00c9");
    // A statement is one line of the script: line breaks inside a name must not split it.
    QTest::newRow("line feed inside") << "Button" << qint64(1) << "one\ntwo"
                                      << "ONE_TWO";
    QTest::newRow("carriage return inside") << "Button" << qint64(1) << "one\rtwo"
                                            << "ONE_TWO";
    // CR and LF each count as one break, so the pair gives two underscores.
    QTest::newRow("CR LF inside") << "Button" << qint64(1) << "a\r\nb"
                                  << "A__B";
    // Trimming removes line breaks at the ends before any replacement is done.
    QTest::newRow("line breaks around are trimmed") << "Button" << qint64(1) << "\r\nok\r\n"
                                                    << "OK";
    QTest::newRow("unknown kind") << "Gauge" << qint64(5) << ""
                                  << "GAUGE5";
}

void TestScriptNames::generatedName()
{
    QFETCH(QString, kind);
    QFETCH(qint64, number);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    // The element's kind and number come from the row; its Name is set afterwards so the
    // empty-name fallback can be exercised.
    DesignElement e(kind, number, 0, 0, 10, 10);
    e.Name = name;
    QCOMPARE(GeneratedName(e), expected);
    // GeneratedName must not write the derived name back into the element.
    QCOMPARE(e.Name, name);
}

void TestScriptNames::screenFunctionName_data()
{
    QTest::addColumn<QString>("screenName");
    QTest::addColumn<QString>("expected");

    // Screen names keep their letter case, are trimmed, and have inner blanks and line breaks
    // replaced with underscores; empty or blank names fall back to createScreen.
    QTest::newRow("blank inside") << "main screen"
                                  << "main_screen";
    QTest::newRow("blanks around, case kept") << "  Main Screen  "
                                              << "Main_Screen";
    QTest::newRow("empty") << ""
                           << "createScreen";
    QTest::newRow("blanks only") << "    "
                                 << "createScreen";
    QTest::newRow("plain") << "createScreen"
                           << "createScreen";
    QTest::newRow("tab kept inside") << "a\tb"
                                     << "a\tb";
    QTest::newRow("line break inside") << "a\r\nb"
                                       << "a__b";
}

void TestScriptNames::screenFunctionName()
{
    QFETCH(QString, screenName);
    QFETCH(QString, expected);
    QCOMPARE(ScreenFunctionName(screenName), expected);
}

void TestScriptNames::escapeBasic_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // EscapeBasic turns each double quote into a single quote and each CR or LF into a blank, so
    // CR LF becomes two blanks; backslashes, tabs, bars and single quotes stay as they are.
    QTest::newRow("double quotes") << "Say \"Hi\""
                                   << "Say 'Hi'";
    QTest::newRow("CR LF") << "one\r\ntwo"
                           << "one  two";
    QTest::newRow("lone CR") << "one\rtwo"
                             << "one two";
    QTest::newRow("lone LF") << "one\ntwo"
                             << "one two";
    QTest::newRow("backslash path") << "C:\\images\\pic.bmp"
                                    << "C:\\images\\pic.bmp";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("tab and bar") << "a\tb|c"
                                 << "a\tb|c";
    QTest::newRow("single quote stays") << "it's"
                                        << "it's";
}

void TestScriptNames::escapeBasic()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(EscapeBasic(text), expected);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, without a GUI application.
QTEST_GUILESS_MAIN(TestScriptNames)
#include "tst_scriptnames.moc"

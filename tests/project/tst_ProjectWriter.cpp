/*
 * Checks the text that WriteProjectText builds from a ScreenModel and the field escaping done by
 * EncodeProjectField. Output is a fixed header line, then SCREEN, STARTNUM, ORIENTATION and
 * BACKGROUNDBMP lines, then one tab-separated ELEMENT line per element, each ended by CRLF and
 * written as UTF-8 without a byte order mark. Free-text fields escape only percent, tab, CR and
 * LF. Each test builds a fresh model and either compares the whole output or splits it on '\n', so
 * each piece keeps its trailing '\r' and index 5 is the first element.
 */
#include "model/ScreenModel.h"
#include "project/ProjectWriter.h"

#include <QImage>
#include <QTest>

#include <limits>

namespace {

// Every line, including the last, gets CRLF, matching the writer's terminator, so expected texts
// compare byte for byte.
QByteArray Lines(std::initializer_list<const char *> lines)
{
    QByteArray text;
    for (const char *line : lines)
        text += QByteArray(line) + "\r\n";
    return text;
}

// Background line for a model with no bitmap set: the keyword followed by three empty
// tab-separated fields.
const char *const kEmptyBackground = "BACKGROUNDBMP\t\t\t";

} // namespace

class ProjectWriterTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void workedExample();
    void emptyScreen();
    void landscape();
    void blankScreenNameIsSavedAsCreateScreen();
    void backgroundWrittenWithoutPicture();
    void elementFields();
    void everyKindHasTwentyTwoFields();
    void valuesAreNotLimited();
    void encodeProjectField_data();
    void encodeProjectField();
    void utf8WithoutByteOrderMark();
};

// Caption "Load\n50%" becomes "Load%0A50%25", so the newline cannot split the record. Unset
// element fields take their default values, and the empty field between name and 10 is the local
// bitmap path.
void ProjectWriterTest::workedExample()
{
    ScreenModel model;
    model.ScreenColor = QStringLiteral("0");
    model.ScreenName = QStringLiteral("Main menu");
    model.StartNumber = 10;

    DesignElement check(QStringLiteral("CheckBox"), 1, 20, 20, 140, 30);
    check.Name = QStringLiteral("CHECKBOX1");
    check.Caption = QStringLiteral("Option");
    check.Checked = true;
    model.Elements.push_back(check);

    DesignElement label(QStringLiteral("Label"), 2, 20, 60, 160, 48);
    label.Name = QStringLiteral("LABEL2");
    label.Caption = QStringLiteral("Load\n50%");
    label.Font = 1;
    model.Elements.push_back(label);

    const QByteArray expected = Lines({
        "Z4RSCREEN1",
        "SCREEN\t0\tMain menu",
        "STARTNUM\t10",
        "ORIENTATION\tPORTRAIT",
        "BACKGROUNDBMP\t\t\t",
        "ELEMENT\tCheckBox\t1\t20\t20\t140\t30\tOption\t2\t65535\t0\t0\t100\t50\t32\t1\t0\t0\tCHECKBOX1\t\t10"
        "\t",
        "ELEMENT\tLabel\t2\t20\t60\t160\t48\tLoad%0A50%"
        "25\t1\t65535\t0\t0\t100\t50\t32\t0\t0\t0\tLABEL2\t\t10\t",
    });
    QCOMPARE(WriteProjectText(model), expected);
}

// A default model gives exactly five lines: five CRLF and five '\n' mean no bare LF is added
// anywhere.
void ProjectWriterTest::emptyScreen()
{
    ScreenModel model;
    const QByteArray text = WriteProjectText(model);
    QCOMPARE(text, Lines({"Z4RSCREEN1", "SCREEN\t0\tcreateScreen", "STARTNUM\t0", "ORIENTATION\tPORTRAIT",
                          kEmptyBackground}));
    QCOMPARE(text.count("\r\n"), 5);
    QCOMPARE(text.count('\n'), 5);
    QVERIFY(text.endsWith("\r\n"));
}

void ProjectWriterTest::landscape()
{
    ScreenModel model;
    model.LandscapeMode = true;
    model.Elements.emplace_back(QStringLiteral("Button"), 1, 400, 10, 60, 20);
    const QList<QByteArray> lines = WriteProjectText(model).split('\n');
    // Index 3 is the fourth line; the '\r' stays because the split is on '\n' only.
    QCOMPARE(lines.at(3), QByteArray("ORIENTATION\tLANDSCAPE\r"));
    QVERIFY(lines.at(5).startsWith("ELEMENT\tButton\t1\t400\t"));
}

// Only a name that is all whitespace is replaced by createScreen; any other name is written
// unchanged, including its leading and trailing spaces.
void ProjectWriterTest::blankScreenNameIsSavedAsCreateScreen()
{
    ScreenModel model;
    model.ScreenName = QStringLiteral("  \t ");
    QVERIFY(WriteProjectText(model).contains("\r\nSCREEN\t0\tcreateScreen\r\n"));
    model.ScreenName = QStringLiteral(" Main menu ");
    QVERIFY(WriteProjectText(model).contains("\r\nSCREEN\t0\t Main menu \r\n"));
}

// The local path is escaped ("100%" to "100%25") while name and runtime path pass through;
// attaching a 320x480 image leaves the line unchanged, so the picture itself is never written.
void ProjectWriterTest::backgroundWrittenWithoutPicture()
{
    ScreenModel model;
    model.ScreenBmpName = QStringLiteral("bg.bmp");
    model.ScreenBmpLocalPath = QStringLiteral("C:\\pics\\bg 100%.bmp");
    model.ScreenBmpRuntimePath = QStringLiteral("/sdcard/bg.bmp");
    QVERIFY(WriteProjectText(model).contains(
        "\r\nBACKGROUNDBMP\tbg.bmp\tC:\\pics\\bg 100%25.bmp\t/sdcard/bg.bmp\r\n"));
    model.ScreenBmpPicture = std::make_shared<const QImage>(320, 480, QImage::Format_RGB32);
    QVERIFY(WriteProjectText(model).contains(
        "\r\nBACKGROUNDBMP\tbg.bmp\tC:\\pics\\bg 100%25.bmp\t/sdcard/bg.bmp\r\n"));
}

void ProjectWriterTest::elementFields()
{
    ScreenModel model;
    DesignElement e(QStringLiteral("SDBmp"), 7, 1, 2, 3, 4);
    e.Caption = QStringLiteral("a\tb\r\nc");
    e.Font = 5;
    e.TextColor = QStringLiteral("1");
    e.BackgroundColor = QStringLiteral("2");
    e.Minimum = -5;
    e.Maximum = 6;
    e.Value = 7;
    e.MaximumLength = 8;
    e.Checked = false;
    e.IconNumber = 9;
    e.KeyboardTarget = 10;
    // The name is written upper-cased, turning "ß" into "SS"; the final check shows the model
    // keeps the original spelling.
    e.Name = QStringLiteral("logo ß");
    e.BmpLocalPath = QStringLiteral("/home/u/logo.bmp");
    e.CornerRadius = 11;
    e.BmpRuntimePath = QStringLiteral("/spiffs/logo.bmp");
    model.Elements.push_back(e);

    const QByteArray line = WriteProjectText(model).split('\n').at(5);
    QCOMPARE(
        line,
        QByteArray("ELEMENT\tSDBmp\t7\t1\t2\t3\t4\ta%09b%0D%0Ac\t5\t1\t2\t-5\t6\t7\t8\t0\t9\t10\tLOGO SS\t"
                   "/home/u/logo.bmp\t11\t/spiffs/logo.bmp\r"));
    QCOMPARE(model.Elements.front().Name, QStringLiteral("logo ß"));
}

// The test expects sixteen kinds: 5 header pieces, 16 element lines, and one empty piece after the
// final LF. 21 tabs give 22 fields, ending with the default 10 and an empty runtime path.
void ProjectWriterTest::everyKindHasTwentyTwoFields()
{
    ScreenModel model;
    for (const char *kind : ElementKinds)
        model.Elements.emplace_back(QString::fromLatin1(kind), 1, 0, 0, 10, 10);
    const QList<QByteArray> lines = WriteProjectText(model).split('\n');
    QCOMPARE(lines.size(), 5 + 16 + 1);
    for (int i = 5; i < 5 + 16; ++i) {
        QCOMPARE(lines.at(i).split('\t').size(), 22);
        QVERIFY(lines.at(i).endsWith("\t10\t\r"));
    }
}

// Extreme qint64 values, a negative id and font 99 are written in full with no clamping. The
// caption, left unset, comes out as the kind name "Button".
void ProjectWriterTest::valuesAreNotLimited()
{
    ScreenModel model;
    model.StartNumber = std::numeric_limits<qint64>::min();
    DesignElement e(QStringLiteral("Button"), -3, std::numeric_limits<qint64>::max(), -1, 0, 0);
    e.Font = 99;
    e.Checked = true;
    model.Elements.push_back(e);
    const QList<QByteArray> lines = WriteProjectText(model).split('\n');
    QCOMPARE(lines.at(2), QByteArray("STARTNUM\t-9223372036854775808\r"));
    QVERIFY(lines.at(5).startsWith(
        "ELEMENT\tButton\t-3\t9223372036854775807\t-1\t0\t0\tButton\t99\t65535\t0\t0\t100\t50\t32\t1\t"));
}

// Each row pairs an input with its expected encoding.
void ProjectWriterTest::encodeProjectField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("percent") << "100%"
                             << "100%25";
    // Percent is escaped as well, so a literal "%0A" becomes "%250A" and cannot be read back as a
    // newline.
    QTest::newRow("escape lookalike") << "%0A"
                                      << "%250A";
    QTest::newRow("tab") << "a\tb"
                         << "a%09b";
    QTest::newRow("CR LF") << "a\r\nb"
                           << "a%0D%0Ab";
    QTest::newRow("lone CR") << "a\rb"
                             << "a%0Db";
    QTest::newRow("all four") << "%\t\r\n"
                              << "%25%09%0D%0A";
    // Characters other than the four escaped ones, including non-ASCII text, NUL and U+001F, pass
    // through unchanged.
    QTest::newRow("non-ASCII") << "Größe €"
                               << "Größe €";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("other controls") << QStringLiteral("a\u0000b\u001Fc") << QStringLiteral("a\u0000b\u001Fc");
}

void ProjectWriterTest::encodeProjectField()
{
    QFETCH(QString, text);
    QFETCH(QString, encoded);
    QCOMPARE(EncodeProjectField(text), encoded);
}

void ProjectWriterTest::utf8WithoutByteOrderMark()
{
    ScreenModel model;
    model.ScreenName = QStringLiteral("Écran €");
    const QByteArray text = WriteProjectText(model);
    QVERIFY(text.startsWith("Z4RSCREEN1\r\n"));
    // "É" and "€" must appear as their UTF-8 byte sequences, and the output must begin directly
    // with the header, with no byte order mark before it.
    QVERIFY(text.contains("SCREEN\t0\t\xC3\x89"
                          "cran \xE2\x82\xAC\r\n"));
}

QTEST_GUILESS_MAIN(ProjectWriterTest)
#include "tst_ProjectWriter.moc"

/*
 * Checks how the project reader turns bytes into a LoadedProject, mostly through ReadProjectBytes
 * and, with custom devices, through ReadProject. The tests cover which inputs are refused and with
 * what message, how header and ELEMENT fields are parsed and clamped, the 48-element and
 * single-keyboard limits with their skip counters, the line-length limit, line ends and read
 * errors. Helpers build files from the magic line plus CR LF records and render an element as one
 * "|"-joined string. Rewrite chains read, ApplyLoadedScreen and WriteProjectText, so round trips
 * can be compared byte for byte. Each foo_data table feeds the slot foo, as QTest requires.
 */
#include "model/ScreenModel.h"
#include "project/ProjectFiles.h"
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QStringList>
#include <QTest>

#include <cstring>

using Outcome = ProjectReadResult::Outcome;

namespace {

// The canonical first line, ten characters plus CR LF. Prepending it makes a file the reader
// loads, and the truncation test uses its length as the point where loading starts.
const QByteArray kMagic = "Z4RSCREEN1\r\n";

// Every record, including the last, gets its own CR LF, so File({}) equals kMagic and
// File({"STARTNUM\t10"}) gives "Z4RSCREEN1\r\nSTARTNUM\t10\r\n".
QByteArray File(std::initializer_list<QByteArray> records)
{
    QByteArray text = kMagic;
    for (const QByteArray &record : records)
        text += record + "\r\n";
    return text;
}

// All fields of an element in file order, joined by "|", so one table column
// says what a record was read as.
QString Describe(const DesignElement &e)
{
    // Checked goes through BasicBool, so expected strings show it as "1" or "0", the same way the
    // header table shows LandscapeMode.
    const QStringList parts = {
        e.Kind,
        QString::number(e.Number),
        QString::number(e.X),
        QString::number(e.Y),
        QString::number(e.W),
        QString::number(e.H),
        e.Caption,
        QString::number(e.Font),
        e.TextColor,
        e.BackgroundColor,
        QString::number(e.Minimum),
        QString::number(e.Maximum),
        QString::number(e.Value),
        QString::number(e.MaximumLength),
        BasicBool(e.Checked),
        QString::number(e.IconNumber),
        QString::number(e.KeyboardTarget),
        e.Name,
        e.BmpLocalPath,
        QString::number(e.CornerRadius),
        e.BmpRuntimePath,
    };
    // Empty fields still keep their separators, so an empty name or path appears as "||" in the
    // expected strings.
    return parts.join(QLatin1Char('|'));
}

// A refused file yields "refused: " plus the reader's message instead of file text, so a
// comparison fails visibly and rewriteIsAFixedPoint can test for the prefix.
QByteArray Rewrite(const QByteArray &file)
{
    const ProjectReadResult result = ReadProjectBytes(file);
    if (result.outcome != Outcome::Loaded)
        return "refused: " + result.Message().toUtf8();
    // A fresh model per call keeps state from earlier rows out of the written text.
    ScreenModel model;
    ApplyLoadedScreen(model, result.project);
    return WriteProjectText(model);
}

// Builds all 21 fields after the ELEMENT key, ending with an empty device path; only kind and
// number vary, so tests tell records apart by Number. No line end is added: File or the caller
// appends it.
QByteArray ElementRecord(const QByteArray &kind, qint64 number)
{
    return "ELEMENT\t" + kind + "\t" + QByteArray::number(number) +
           "\t0\t0\t10\t10\tcap\t2\t0\t0\t0\t100\t50\t32\t0\t1\t1\tNAME\t\t10\t";
}

// Bytes of a literal that may hold NUL bytes.
template <size_t N> QByteArray Bytes(const char (&literal)[N])
{
    // N - 1 drops only the literal's terminating NUL, so embedded NUL bytes stay, which the const
    // char* constructor would stop at.
    return QByteArray(literal, N - 1);
}

QByteArray FromHex(const char *hex)
{
    // Gives raw bytes, such as the three-byte byte-order mark, from readable hex text.
    return QByteArray::fromHex(hex);
}

// A device that fails after handing out its first bytes, as a disk error would.
class FailingDevice : public QIODevice
{
  public:
    // Opens itself read-only at construction, so the reader can read without opening it.
    explicit FailingDevice(QByteArray head)
        : m_head(std::move(head))
    {
        open(QIODevice::ReadOnly);
    }
    // Claims 100 bytes beyond the head, so by size the device never looks finished before the
    // error arrives.
    qint64 size() const override { return m_head.size() + 100; }

  protected:
    // Hands out the head, then every later call sets the error string and returns -1, which
    // QIODevice treats as a read error. An empty head fails on the very first read.
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_pos >= m_head.size()) {
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        // Copies no more than the request and no more than is left of the head.
        const qint64 n = std::min<qint64>(maxSize, m_head.size() - m_pos);
        std::memcpy(data, m_head.constData() + m_pos, static_cast<size_t>(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

  private:
    QByteArray m_head;
    qint64 m_pos = 0;
};

// An endless stream that never holds a line end after the first line.
class EndlessDevice : public QIODevice
{
  public:
    explicit EndlessDevice(QByteArray head)
        : m_head(std::move(head))
    {
        open(QIODevice::ReadOnly);
    }
    // Sequential, so the device has no size to check; the reader must stop on its own line limit.
    bool isSequential() const override { return true; }
    // Counts every byte handed out, so a test can bound how far the reader read before giving up.
    qint64 served() const { return m_served; }

  protected:
    // Every request is filled completely, first from the head and then with 'A'. It never returns
    // 0 or -1, so end of data never comes and no line end follows the head.
    qint64 readData(char *data, qint64 maxSize) override
    {
        qint64 n = 0;
        while (n < maxSize && m_served < m_head.size())
            data[n++] = m_head.at(m_served++);
        for (; n < maxSize; ++n, ++m_served)
            data[n] = 'A';
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

  private:
    QByteArray m_head;
    qint64 m_served = 0;
};

} // namespace

// Each private slot is a test function; a slot ending in _data builds the rows for the slot of the
// same name without the suffix.
class ProjectReaderTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void refusedFiles_data();
    void refusedFiles();
    void acceptedMagic_data();
    void acceptedMagic();
    void magicOnlyGivesEmptyPortraitScreen();
    void workedExample();
    void headerRecords_data();
    void headerRecords();
    void elementRecords_data();
    void elementRecords();
    void skippedRecords_data();
    void skippedRecords();
    void byteOrderMarkOnlyAtTheStart();
    void skipCounts_data();
    void skipCounts();
    void fiftyElementsGiveTheFirstFortyEight();
    void skippedKindsDoNotCount();
    void secondKeyboardIsSkipped();
    void tenThousandElementLinesKeepFortyEightAndLaterHeaders();
    void longLines_data();
    void longLines();
    void endlessLineIsRefusedAfterTheLimit();
    void lineEnds();
    void invalidUtf8AndNulBytes();
    void everyTruncationLoadsOrIsRefused();
    void readErrorIsReported();
    void decodeProjectField_data();
    void decodeProjectField();
    void writerOutputReadsBackExactly();
    void rewriteIsAFixedPoint_data();
    void rewriteIsAFixedPoint();
    void fuzzFindings_data();
    void fuzzFindings();
};

void ProjectReaderTest::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    // Outcomes are stored as int so that the column needs no metatype registration for the enum;
    // slots compare int(result.outcome).
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("message");

    const QString empty = QStringLiteral("This project file is empty.");
    const QString notProject = QStringLiteral("This is not a Z4R Screen Designer project.");
    // Only zero bytes and a lone byte-order mark count as empty. The other rows are refused
    // because the first line, after at most one mark, is not exactly the magic.
    QTest::newRow("zero bytes") << QByteArray() << int(Outcome::Empty) << empty;
    QTest::newRow("byte-order mark alone") << FromHex("EFBBBF") << int(Outcome::Empty) << empty;
    QTest::newRow("blank first line")
        << QByteArray("\r\nZ4RSCREEN1\r\n") << int(Outcome::NotAProject) << notProject;
    QTest::newRow("blank after magic")
        << QByteArray("Z4RSCREEN1 \r\n") << int(Outcome::NotAProject) << notProject;
    QTest::newRow("blank before magic")
        << QByteArray(" Z4RSCREEN1\r\n") << int(Outcome::NotAProject) << notProject;
    QTest::newRow("older magic") << QByteArray("Z4RSCREEN0\r\n") << int(Outcome::NotAProject) << notProject;
    // Only one CR belongs to a line end, so the first line here is "Z4RSCREEN1\r" and does not
    // match.
    QTest::newRow("two CRs") << QByteArray("Z4RSCREEN1\r\r\n") << int(Outcome::NotAProject) << notProject;
    // A CR alone is not a line end, so the whole input is one first line that is not the magic.
    QTest::newRow("CR only line ends")
        << QByteArray("Z4RSCREEN1\rSCREEN\t0\r") << int(Outcome::NotAProject) << notProject;
    QTest::newRow("NUL before magic") << Bytes("\0Z4RSCREEN1\r\n") << int(Outcome::NotAProject) << notProject;
    QTest::newRow("two byte-order marks")
        << FromHex("EFBBBFEFBBBF") + kMagic << int(Outcome::NotAProject) << notProject;
    QTest::newRow("UTF-16") << FromHex("FFFE5A0034005200") << int(Outcome::NotAProject) << notProject;
    // An over-long first line is refused as NotAProject, not as InvalidData for its length as
    // later lines are.
    QTest::newRow("5 MB first line") << QByteArray(5 * 1024 * 1024, 'Z') + "\r\n"
                                     << int(Outcome::NotAProject) << notProject;
}

void ProjectReaderTest::refusedFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(int, outcome);
    QFETCH(QString, message);
    const ProjectReadResult result = ReadProjectBytes(file);
    QCOMPARE(int(result.outcome), outcome);
    QCOMPARE(result.Message(), message);
    // A refused result must also carry no elements.
    QVERIFY(result.project.Elements.empty());
}

void ProjectReaderTest::acceptedMagic_data()
{
    QTest::addColumn<QByteArray>("file");
    // The magic is matched case-insensitively. It may end in CR LF, LF or end of data, and one
    // leading byte-order mark is allowed. A repeated magic or blank lines afterwards still load.
    QTest::newRow("CR LF") << QByteArray("Z4RSCREEN1\r\n");
    QTest::newRow("lower case") << QByteArray("z4rscreen1\r\n");
    QTest::newRow("mixed case") << QByteArray("z4RScreen1\r\n");
    QTest::newRow("LF") << QByteArray("Z4RSCREEN1\n");
    QTest::newRow("no line end") << QByteArray("Z4RSCREEN1");
    QTest::newRow("byte-order mark") << FromHex("EFBBBF") + "Z4RSCREEN1\r\n";
    QTest::newRow("repeated magic") << QByteArray("Z4RSCREEN1\r\nZ4RSCREEN1\r\n");
    QTest::newRow("blank lines") << QByteArray("Z4RSCREEN1\r\n\r\n\n\r\n");
}

void ProjectReaderTest::acceptedMagic()
{
    QFETCH(QByteArray, file);
    const ProjectReadResult result = ReadProjectBytes(file);
    QCOMPARE(int(result.outcome), int(Outcome::Loaded));
    // A loaded result has no message.
    QVERIFY(result.Message().isEmpty());
}

void ProjectReaderTest::magicOnlyGivesEmptyPortraitScreen()
{
    // These are the defaults a file with no records yields: portrait, colour "0", name
    // "createScreen", start number 0, no background and no elements.
    const ProjectReadResult result = ReadProjectBytes(kMagic);
    QCOMPARE(int(result.outcome), int(Outcome::Loaded));
    const LoadedProject &p = result.project;
    QCOMPARE(p.LandscapeMode, false);
    QCOMPARE(p.ScreenColor, QStringLiteral("0"));
    QCOMPARE(p.ScreenName, QStringLiteral("createScreen"));
    QCOMPARE(p.StartNumber, qint64(0));
    QVERIFY(p.ScreenBmpName.isEmpty());
    QVERIFY(p.ScreenBmpLocalPath.isEmpty());
    QVERIFY(p.ScreenBmpRuntimePath.isEmpty());
    QVERIFY(p.Elements.empty());
}

void ProjectReaderTest::workedExample()
{
    // The second caption, "Load%0A50%25", decodes to "Load\n50%": %0A is a line feed and %25 a
    // percent sign.
    const QByteArray file = File({
        "SCREEN\t0\tMain menu",
        "STARTNUM\t10",
        "ORIENTATION\tPORTRAIT",
        "BACKGROUNDBMP\t\t\t",
        "ELEMENT\tCheckBox\t1\t20\t20\t140\t30\tOption\t2\t65535\t0\t0\t100\t50\t32\t1\t0\t0\tCHECKBOX1\t\t10"
        "\t",
        "ELEMENT\tLabel\t2\t20\t60\t160\t48\tLoad%0A50%"
        "25\t1\t65535\t0\t0\t100\t50\t32\t0\t0\t0\tLABEL2\t\t10\t",
    });
    const ProjectReadResult result = ReadProjectBytes(file);
    QCOMPARE(int(result.outcome), int(Outcome::Loaded));
    const LoadedProject &p = result.project;
    QCOMPARE(p.ScreenName, QStringLiteral("Main menu"));
    QCOMPARE(p.StartNumber, qint64(10));
    QCOMPARE(p.Elements.size(), size_t(2));
    // Icon number and keyboard target 0 come back as 1: the reader's limits.
    QCOMPARE(Describe(p.Elements[0]),
             QStringLiteral("CheckBox|1|20|20|140|30|Option|2|65535|0|0|100|50|32|1|1|1|"
                            "CHECKBOX1||10|"));
    QCOMPARE(Describe(p.Elements[1]),
             QStringLiteral("Label|2|20|60|160|48|Load\n50%|1|65535|0|0|100|50|32|0|1|1|"
                            "LABEL2||10|"));
}

void ProjectReaderTest::headerRecords_data()
{
    QTest::addColumn<QByteArray>("file");
    // Rows hold the expected header values in the order of this comment, built the same way in
    // headerRecords.
    QTest::addColumn<QString>("expected"); // landscape|colour|name|start|bg name|bg local|bg device

    QTest::newRow("none") << File({}) << "0|0|createScreen|0|||";
    QTest::newRow("landscape") << File({"ORIENTATION\tLANDSCAPE"}) << "1|0|createScreen|0|||";
    QTest::newRow("lower-case landscape") << File({"ORIENTATION\tlandscape"}) << "1|0|createScreen|0|||";
    // The value is compared without regard to case but is not trimmed, so "LANDSCAPE " with a
    // trailing blank stays portrait.
    QTest::newRow("landscape with blank") << File({"ORIENTATION\tLANDSCAPE "}) << "0|0|createScreen|0|||";
    QTest::newRow("empty orientation") << File({"ORIENTATION\t"}) << "0|0|createScreen|0|||";
    // Each ORIENTATION record sets the mode, so the last one wins; a record without a value leaves
    // portrait.
    QTest::newRow("last orientation wins")
        << File({"ORIENTATION\tLANDSCAPE", "ORIENTATION\tPORTRAIT"}) << "0|0|createScreen|0|||";
    QTest::newRow("orientation without field")
        << File({"ORIENTATION", "ORIENTATION"}) << "0|0|createScreen|0|||";
    QTest::newRow("lower-case key") << File({"orientation\tLandscape"}) << "1|0|createScreen|0|||";
    QTest::newRow("screen") << File({"SCREEN\t31\tMain menu"}) << "0|31|Main menu|0|||";
    // Colours are clamped to 0..65535: 70000 gives 65535, -3 gives 0, a value beyond 64 bits gives
    // 65535, non-numeric text gives 0, and surrounding blanks and a + sign are accepted.
    QTest::newRow("colour above range") << File({"SCREEN\t70000\tA"}) << "0|65535|A|0|||";
    QTest::newRow("negative colour") << File({"SCREEN\t-3\tA"}) << "0|0|A|0|||";
    QTest::newRow("colour beyond 64 bits")
        << File({"SCREEN\t99999999999999999999999\tA"}) << "0|65535|A|0|||";
    QTest::newRow("colour not a number") << File({"SCREEN\tred\tA"}) << "0|0|A|0|||";
    QTest::newRow("colour with blanks and sign") << File({"SCREEN\t +12 \tA"}) << "0|12|A|0|||";
    // A two-field SCREEN record sets only the colour; the name stays at its default or at the
    // value from an earlier record.
    QTest::newRow("screen of two fields") << File({"SCREEN\t5"}) << "0|5|createScreen|0|||";
    QTest::newRow("later screen record keeps name") << File({"SCREEN\t5\tA", "SCREEN\t6"}) << "0|6|A|0|||";
    // A name of blanks only falls back to "createScreen". Any other name keeps its outer blanks
    // and has its escapes decoded, %09 becoming a tab.
    QTest::newRow("blank name") << File({"SCREEN\t0\t   "}) << "0|0|createScreen|0|||";
    QTest::newRow("name kept untrimmed") << File({"SCREEN\t0\t Main %09menu "}) << "0|0| Main \tmenu |0|||";
    QTest::newRow("start number") << File({"STARTNUM\t10"}) << "0|0|createScreen|10|||";
    // A negative start number gives 0, and one beyond 64 bits gives the largest qint64.
    QTest::newRow("negative start number") << File({"STARTNUM\t-5"}) << "0|0|createScreen|0|||";
    QTest::newRow("huge start number")
        << File({"STARTNUM\t123456789012345678901234"}) << "0|0|createScreen|9223372036854775807|||";
    QTest::newRow("background") << File({"BACKGROUNDBMP\tbg.bmp\t/p/bg.bmp\t/spiffs/bg.bmp"})
                                << "0|0|createScreen|0|bg.bmp|/p/bg.bmp|/spiffs/bg.bmp";
    // A blank or missing device path becomes "/sdcard/" plus the decoded name. With a blank name,
    // as in the next row but one, the device path stays empty.
    QTest::newRow("background blank device path") << File({"BACKGROUNDBMP\tbg.bmp\t/p/bg.bmp\t  "})
                                                  << "0|0|createScreen|0|bg.bmp|/p/bg.bmp|/sdcard/bg.bmp";
    QTest::newRow("background name only")
        << File({"BACKGROUNDBMP\tb g.bmp"}) << "0|0|createScreen|0|b g.bmp||/sdcard/b g.bmp";
    QTest::newRow("background blank name")
        << File({"BACKGROUNDBMP\t \t/p/x.bmp\t"}) << "0|0|createScreen|0| |/p/x.bmp|";
    // Escapes are decoded in the name and the local path, and the default device path is built
    // from the decoded name "100%.bmp".
    QTest::newRow("background escapes") << File({"BACKGROUNDBMP\t100%25.bmp\tC:\\a%09b\t"})
                                        << "0|0|createScreen|0|100%.bmp|C:\\a\tb|/sdcard/100%.bmp";
    QTest::newRow("unknown keys and lone words")
        << File({"SCREEN", "COLOR\t5", "SCREEN\t", "junk"}) << "0|0|createScreen|0|||";
    // Header records that follow element records still apply.
    QTest::newRow("headers after elements")
        << File({ElementRecord("Button", 1), "STARTNUM\t4"}) << "0|0|createScreen|4|||";
}

void ProjectReaderTest::headerRecords()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    const ProjectReadResult result = ReadProjectBytes(file);
    QCOMPARE(int(result.outcome), int(Outcome::Loaded));
    const LoadedProject &p = result.project;
    // Builds the same "|"-joined form as the expected column.
    const QString actual = QStringList{BasicBool(p.LandscapeMode),     p.ScreenColor,   p.ScreenName,
                                       QString::number(p.StartNumber), p.ScreenBmpName, p.ScreenBmpLocalPath,
                                       p.ScreenBmpRuntimePath}
                               .join(QLatin1Char('|'));
    QCOMPARE(actual, expected);
}

void ProjectReaderTest::elementRecords_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("expected");

    const QByteArray portrait;
    const QByteArray landscape = "ORIENTATION\tLANDSCAPE";
    // Fields 1 to 17 of a plain record; rows change what they test.
    const auto base = [](const char *kind, const char *rest = "") {
        return QByteArray("ELEMENT\t") + kind +
               "\t3\t20\t30\t100\t40\tCap\t2\t65535\t0\t0\t100\t50\t32\t0\t1\t1" + rest;
    };
    // Without a name field the name defaults to the upper-cased kind followed by the number
    // ("BUTTON3"), the corner radius to 10 and the paths to empty.
    QTest::newRow("eighteen fields") << portrait << base("Button")
                                     << "Button|3|20|30|100|40|Cap|2|65535|0|0|100|50|32|0|1|1|BUTTON3||10|";
    QTest::newRow("name upper-cased") << portrait << base("Button", "\tok btn")
                                      << "Button|3|20|30|100|40|Cap|2|65535|0|0|100|50|32|0|1|1|OK BTN||10|";
    // The default applies only when the name field is absent; a present but empty name stays
    // empty.
    QTest::newRow("empty name stays empty")
        << portrait << base("Button", "\t") << "Button|3|20|30|100|40|Cap|2|65535|0|0|100|50|32|0|1|1|||10|";
    // The kind is matched case-insensitively and kept as written, while the default name uses its
    // upper-cased form.
    QTest::newRow("kind kept as written")
        << portrait << base("bUTTON") << "bUTTON|3|20|30|100|40|Cap|2|65535|0|0|100|50|32|0|1|1|BUTTON3||10|";
    QTest::newRow("fields beyond 21 ignored")
        << portrait << base("Button", "\tN\t\t7\t\textra\tmore")
        << "Button|3|20|30|100|40|Cap|2|65535|0|0|100|50|32|0|1|1|N||7|";
    // Clamping, traced field by field: X and Y -20 give 0, W 0 and H -9 give 1, Font 0 gives 1,
    // colours go to 0, MaximumLength, IconNumber, KeyboardTarget and CornerRadius 0 give 1.
    // Number, Minimum, Maximum and Value are kept even though Minimum is above Maximum.
    QTest::newRow("limits low")
        << portrait
        << QByteArray(
               "ELEMENT\tSlider\t-4\t-20\t-20\t0\t-9\t\t0\t-1\t-70000\t-5\t-6\t-7\t0\t0\t0\t0\tS\t\t0\t")
        << "Slider|-4|0|0|1|1||1|0|0|-5|-6|-7|1|0|1|1|S||1|";
    // Portrait is 320 wide and 480 high: W 1000 gives 320 and pulls X to 0, and Y 470 with H 60
    // gives 420. An overflowing number gives the largest qint64, Font 9 gives 6, colours above
    // 65535 give 65535 and Checked 2 gives 1.
    QTest::newRow("limits high")
        << portrait
        << QByteArray("ELEMENT\tSlider\t99999999999999999999\t400\t470\t1000\t60\tx\t9\t70000\t65536\t"
                      "9223372036854775807\t-9223372036854775808\t5\t9999\t2\t9\t9\tS\t\t99")
        << "Slider|9223372036854775807|0|420|320|60|x|6|65535|65535|9223372036854775807|-9223372036854775808|"
           "5|"
           "9999|1|9|9|S||99|";
    // Any non-zero Checked value, here -1, reads as checked.
    QTest::newRow("checked -1") << portrait << base("CheckBox").replace("\t32\t0\t", "\t32\t-1\t")
                                << "CheckBox|3|20|30|100|40|Cap|2|65535|0|0|100|50|32|1|1|1|CHECKBOX3||10|";
    // An Icon always takes 96 by 80, and the position is then pulled inside the screen: X 300
    // gives 320 - 96 = 224 and Y 470 gives 480 - 80 = 400.
    QTest::newRow("icon takes its size")
        << portrait
        << QByteArray("ELEMENT\tIcon\t1\t300\t470\t10\t10\tIcon 1\t2\t0\t0\t0\t100\t50\t32\t0\t3\t1")
        << "Icon|1|224|400|96|80|Icon 1|2|0|0|0|100|50|32|0|3|1|ICON1||10|";
    // X 400 with W 60 gives 320 - 60 = 260 in portrait. The next two rows show that landscape is
    // 480 wide and 320 high: X 400 is kept, and Y 400 with H 60 gives 260.
    QTest::newRow("portrait keeps a landscape-sized element inside")
        << portrait << QByteArray("ELEMENT\tButton\t1\t400\t10\t60\t20\t\t2\t0\t0\t0\t100\t50\t32\t0\t1\t1")
        << "Button|1|260|10|60|20||2|0|0|0|100|50|32|0|1|1|BUTTON1||10|";
    QTest::newRow("landscape keeps x 400")
        << landscape << QByteArray("ELEMENT\tButton\t1\t400\t10\t60\t20\t\t2\t0\t0\t0\t100\t50\t32\t0\t1\t1")
        << "Button|1|400|10|60|20||2|0|0|0|100|50|32|0|1|1|BUTTON1||10|";
    QTest::newRow("landscape limits y")
        << landscape << QByteArray("ELEMENT\tButton\t1\t0\t400\t60\t60\t\t2\t0\t0\t0\t100\t50\t32\t0\t1\t1")
        << "Button|1|0|260|60|60||2|0|0|0|100|50|32|0|1|1|BUTTON1||10|";
    // Leading digits are read and the rest is dropped: " 7 " gives 7, "12abc" 12, "3x" 3, "1e3" 1,
    // " 0x10" 0, "1 2" 1. Text without a leading number ("", "-", "--3") gives 0, which is then
    // clamped where 0 is below the range.
    QTest::newRow("integers parsed leniently")
        << portrait
        << QByteArray("ELEMENT\tButton\t 7 \t+5\t12abc\t\t-\tc\t3x\t1e3\t 0x10\t-0\t1 2\t--3\t\t\t\t")
        << "Button|7|5|12|1|1|c|3|1|0|0|1|0|1|0|1|1|BUTTON7||10|";
    // Only the upper-case escapes %0A, %0D, %09 and %25 are decoded, in one pass, so "%250A" gives
    // "%0A". Lower-case, unknown and cut escapes and a lone percent sign are kept.
    QTest::newRow("caption escapes")
        << portrait << base("Label").replace("\tCap\t", "\ttwo%0Alines %25 %250A %0a %zz %0D%09 %\t")
        << "Label|3|20|30|100|40|two\nlines % %0A %0a %zz \r\t %|2|65535|0|0|100|50|32|0|1|1|LABEL3||10|";
    // Kinds other than SDBmp get empty bitmap paths even when the record supplies them; the corner
    // radius is still read.
    QTest::newRow("button ignores bitmap paths")
        << portrait << base("Button", "\tB\t/p/a.bmp\t10\t/sdcard/a.bmp")
        << "Button|3|20|30|100|40|Cap|2|65535|0|0|100|50|32|0|1|1|B||10|";
    // An SDBmp without a device path gets "/sdcard/" plus its caption, here "logo.bmp"; the next
    // rows show the same for a missing or blank path.
    QTest::newRow("bitmap of twenty fields")
        << portrait << base("SDBmp", "\tLOGO\t/p/logo.bmp").replace("\tCap\t", "\tlogo.bmp\t")
        << "SDBmp|3|20|30|100|40|logo.bmp|2|65535|0|0|100|50|32|0|1|1|LOGO|/p/logo.bmp|10|/sdcard/logo.bmp";
    QTest::newRow("bitmap of eighteen fields")
        << portrait << base("SDBmp")
        << "SDBmp|3|20|30|100|40|Cap|2|65535|0|0|100|50|32|0|1|1|SDBMP3||10|/sdcard/Cap";
    QTest::newRow("bitmap with blank device path")
        << portrait << base("sdbmp", "\tL\t/p/l.bmp\t4\t \t")
        << "sdbmp|3|20|30|100|40|Cap|2|65535|0|0|100|50|32|0|1|1|L|/p/l.bmp|4|/sdcard/Cap";
    // A given device path is kept, with escapes decoded.
    QTest::newRow("bitmap with device path")
        << portrait << base("SDBmp", "\tL\t/p/l%25.bmp\t4\t/spiffs/l%25.bmp")
        << "SDBmp|3|20|30|100|40|Cap|2|65535|0|0|100|50|32|0|1|1|L|/p/l%.bmp|4|/spiffs/l%.bmp";
}

void ProjectReaderTest::elementRecords()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, record);
    QFETCH(QString, expected);
    // Portrait rows pass an empty header, so the file holds only the element record.
    const QByteArray file = header.isEmpty() ? File({record}) : File({header, record});
    const ProjectReadResult result = ReadProjectBytes(file);
    QCOMPARE(int(result.outcome), int(Outcome::Loaded));
    QCOMPARE(result.project.Elements.size(), size_t(1));
    QCOMPARE(Describe(result.project.Elements.front()), expected);
    // Loaded elements also carry no BmpPicture and are visible, whatever their kind.
    QVERIFY(!result.project.Elements.front().BmpPicture);
    QVERIFY(result.project.Elements.front().Visible);
}

void ProjectReaderTest::skippedRecords_data()
{
    // Each row is a record the reader drops. The Label numbered 9 that follows it must still load,
    // showing that a dropped line does not disturb the next one.
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("seventeen fields")
        << QByteArray("ELEMENT\tButton\t1\t0\t0\t1\t1\tc\t2\t0\t0\t0\t100\t50\t32\t0\t1");
    QTest::newRow("kind with blank") << QByteArray(
        "ELEMENT\tButton \t1\t0\t0\t1\t1\tc\t2\t0\t0\t0\t100\t50\t32\t0\t1\t1");
    QTest::newRow("unknown kind") << QByteArray(
        "ELEMENT\tPicture\t1\t0\t0\t1\t1\tc\t2\t0\t0\t0\t100\t50\t32\t0\t1\t1");
    QTest::newRow("empty kind") << QByteArray(
        "ELEMENT\t\t1\t0\t0\t1\t1\tc\t2\t0\t0\t0\t100\t50\t32\t0\t1\t1");
    QTest::newRow("escaped kind") << QByteArray(
        "ELEMENT\tBut%09ton\t1\t0\t0\t1\t1\tc\t2\t0\t0\t0\t100\t50\t32\t0\t1\t1");
    QTest::newRow("key with blank") << QByteArray(
        "ELEMENT \tButton\t1\t0\t0\t1\t1\tc\t2\t0\t0\t0\t100\t50\t32\t0\t1\t1");
    // A leading tab makes the first field, the key, empty.
    QTest::newRow("leading tab") << QByteArray(
        "\tELEMENT\tButton\t1\t0\t0\t1\t1\tc\t2\t0\t0\t0\t100\t50\t32\t0\t1");
}

void ProjectReaderTest::skippedRecords()
{
    QFETCH(QByteArray, record);
    const ProjectReadResult result = ReadProjectBytes(File({record, ElementRecord("Label", 9)}));
    QCOMPARE(int(result.outcome), int(Outcome::Loaded));
    QCOMPARE(result.project.Elements.size(), size_t(1));
    QCOMPARE(result.project.Elements.front().Number, qint64(9));
}

void ProjectReaderTest::byteOrderMarkOnlyAtTheStart()
{
    const QByteArray mark = FromHex("EFBBBF");
    // The mark is stripped only at the very start of the file. Inside a field it stays part of the
    // text, as in the name. Before a key it makes the key unknown, so both "STARTNUM\t7" and Label
    // 2 are skipped and counted as unreadable lines.
    const ProjectReadResult result = ReadProjectBytes(mark + File({
                                                                 "SCREEN\t5\t" + mark + "Name",
                                                                 mark + "STARTNUM\t7",
                                                                 "STARTNUM\t3",
                                                                 "ORIENTATION\tPORTRAIT",
                                                                 "BACKGROUNDBMP\t\t\t",
                                                                 ElementRecord("Button", 1),
                                                                 mark + ElementRecord("Label", 2),
                                                                 ElementRecord("Label", 3),
                                                             }));
    QCOMPARE(int(result.outcome), int(Outcome::Loaded));
    QCOMPARE(result.project.ScreenName, QStringLiteral("\uFEFFName"));
    QCOMPARE(result.project.StartNumber, qint64(3));
    QCOMPARE(result.project.Elements.size(), size_t(2));
    QCOMPARE(result.project.Elements[0].Number, qint64(1));
    QCOMPARE(result.project.Elements[1].Number, qint64(3));
    QCOMPARE(result.skips.unreadableLines, qint64(2));
}

void ProjectReaderTest::skipCounts_data()
{
    QTest::addColumn<QByteArray>("file");
    // Counters: records beyond the 48th kept element, Keyboard records after the first one, and
    // non-blank lines with unknown keys or unusable element records.
    QTest::addColumn<QString>("counts"); // past the limit|extra keyboards|unreadable lines
    QTest::addColumn<int>("elements");

    const auto elements = [](const QByteArray &kind, int count, int first = 1) {
        QByteArray lines;
        for (int i = first; i < first + count; ++i)
            lines += ElementRecord(kind, i) + "\r\n";
        return lines;
    };
    // The editor's own output for a one-keyboard screen leaves nothing to skip.
    QTest::newRow("written by the editor") << Rewrite(File({ElementRecord("Keyboard", 1)})) << "0|0|0" << 1;
    QTest::newRow("48 elements") << kMagic + elements("Button", 48) << "0|0|0" << 48;
    // 192 records keep 48 and count 192 - 48 = 144 past the limit.
    QTest::newRow("192 elements") << kMagic + elements("Label", 192) << "144|0|0" << 48;
    // Keyboard 1 loads and Keyboard 2 counts as an extra keyboard. Buttons 3 to 49 fill the other
    // 47 places, Button 50 is past the limit, and COLOUR is unreadable.
    QTest::newRow("50 elements, two keyboards, an unknown line")
        << kMagic + elements("Keyboard", 2) + "COLOUR\t5\r\n" + elements("Button", 48, 3) << "1|1|1" << 48;
    QTest::newRow("three keyboards") << kMagic + elements("Keyboard", 3) << "0|2|0" << 1;
    // The first keyboard seen after the limit counts as past the limit, not as an extra keyboard.
    QTest::newRow("keyboard past the limit")
        << kMagic + elements("Button", 48) + elements("Keyboard", 1, 49) << "1|0|0" << 48;
    // A second keyboard arriving after the limit counts as an extra keyboard, not past the limit,
    // so the keyboard check comes first.
    QTest::newRow("second keyboard past the limit")
        << kMagic + elements("Keyboard", 1) + elements("Button", 47, 2) + elements("Keyboard", 1, 49)
        << "0|1|0" << 48;
    // Lines holding only blanks and tabs are not counted.
    QTest::newRow("blank lines") << File({"", "   ", "\t", " \t "}) << "0|0|0" << 0;
    // A repeated magic after the first line counts as unreadable, yet the file still loads, as
    // acceptedMagic shows.
    QTest::newRow("lone words and a repeated magic")
        << File({"junk", "SCREEN", "Z4RSCREEN1"}) << "0|0|3" << 0;
    QTest::newRow("unknown keys") << File({"COLOR\t5", "ELEMENT \tButton", "\tSCREEN\t5"}) << "0|0|3" << 0;
    QTest::newRow("short element record")
        << File({"ELEMENT\tButton\t1\t0\t0\t1\t1\tc\t2\t0\t0\t0\t100\t50\t32\t0\t1"}) << "0|0|1" << 0;
    QTest::newRow("unsupported kinds")
        << File({ElementRecord("Gauge", 1), ElementRecord("Button ", 2)}) << "0|0|2" << 0;
    // An unsupported kind past the limit counts as unreadable, not past the limit, so the kind
    // check comes before the limit.
    QTest::newRow("unsupported kind past the limit")
        << kMagic + elements("Button", 48) + elements("Gauge", 1, 49) << "0|0|1" << 48;
    // File puts the mark after the magic line, so it is not at the file start and makes the SCREEN
    // line unreadable.
    QTest::newRow("byte-order mark before a key")
        << File({FromHex("EFBBBF") + "SCREEN\t5\tA", ElementRecord("Button", 1)}) << "0|0|1" << 1;
}

void ProjectReaderTest::skipCounts()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, counts);
    QFETCH(int, elements);
    const ProjectReadResult result = ReadProjectBytes(file);
    QCOMPARE(int(result.outcome), int(Outcome::Loaded));
    const LoadSkips &skips = result.skips;
    QCOMPARE(QStringLiteral("%1|%2|%3")
                 .arg(skips.elementsPastLimit)
                 .arg(skips.extraKeyboards)
                 .arg(skips.unreadableLines),
             counts);
    // Any() must be true exactly when one of the three counters is non-zero.
    QCOMPARE(skips.Any(), counts != QLatin1String("0|0|0"));
    // No row here yields bitmap or background counts.
    QCOMPARE(skips.bitmapsNotFound + skips.bitmapsUnreadable + skips.backgroundsOfAnotherSize, qint64(0));
    QCOMPARE(int(result.project.Elements.size()), elements);
}

void ProjectReaderTest::fiftyElementsGiveTheFirstFortyEight()
{
    // The first 48 records in file order are kept; the later ones are dropped.
    QByteArray file = kMagic;
    for (int i = 1; i <= 50; ++i)
        file += ElementRecord("Button", i) + "\r\n";
    const ProjectReadResult result = ReadProjectBytes(file);
    QCOMPARE(result.project.Elements.size(), size_t(48));
    QCOMPARE(result.project.Elements.front().Number, qint64(1));
    QCOMPARE(result.project.Elements.back().Number, qint64(48));
}

void ProjectReaderTest::skippedKindsDoNotCount()
{
    // Unsupported Gauge records between the Buttons take no place, so all 48 Buttons fit.
    QByteArray file = kMagic;
    for (int i = 1; i <= 48; ++i) {
        file += ElementRecord("Gauge", 100 + i) + "\r\n";
        file += ElementRecord("Button", i) + "\r\n";
    }
    const ProjectReadResult result = ReadProjectBytes(file);
    QCOMPARE(result.project.Elements.size(), size_t(48));
    QCOMPARE(result.project.Elements.back().Number, qint64(48));
}

void ProjectReaderTest::secondKeyboardIsSkipped()
{
    // Kinds are matched case-insensitively, so "KEYBOARD" is a second keyboard and is skipped,
    // while the TextBox after it still loads.
    const ProjectReadResult result = ReadProjectBytes(File({
        ElementRecord("Keyboard", 1),
        ElementRecord("KEYBOARD", 2),
        ElementRecord("TextBox", 3),
    }));
    QCOMPARE(result.project.Elements.size(), size_t(2));
    QCOMPARE(result.project.Elements[0].Number, qint64(1));
    QCOMPARE(result.project.Elements[1].Number, qint64(3));
}

void ProjectReaderTest::tenThousandElementLinesKeepFortyEightAndLaterHeaders()
{
    QByteArray file = kMagic;
    // Odd numbers are Buttons and even ones Keyboards. Only Keyboard 2 is kept, so the 48 places
    // hold Button 1, Keyboard 2 and the 46 odd Buttons 3 to 93.
    for (int i = 1; i <= 10000; ++i)
        file += ElementRecord(i % 2 ? "Button" : "Keyboard", i) + "\r\n";
    // Headers after thousands of skipped records must still apply.
    file += "SCREEN\t2016\tLater\r\nORIENTATION\tLANDSCAPE\r\n";
    const ProjectReadResult result = ReadProjectBytes(file);
    QCOMPARE(int(result.outcome), int(Outcome::Loaded));
    QCOMPARE(result.project.Elements.size(), size_t(48));
    QCOMPARE(result.project.Elements[1].Kind, QStringLiteral("Keyboard"));
    QCOMPARE(result.project.Elements[2].Number, qint64(3));
    QCOMPARE(result.project.Elements.back().Number, qint64(93));
    QCOMPARE(result.project.ScreenColor, QStringLiteral("2016"));
    QCOMPARE(result.project.ScreenName, QStringLiteral("Later"));
    QVERIFY(result.project.LandscapeMode);
}

void ProjectReaderTest::longLines_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("message");

    const qsizetype limit = MaxProjectLineBytes;
    const auto padded = [](qsizetype size, const char *end) {
        QByteArray line = "NOTE\t";
        line += QByteArray(size - line.size(), 'x');
        return kMagic + line + end;
    };
    const QString tooLong = QStringLiteral("The project contains invalid or incomplete data.\r\n"
                                           "Line 2 is longer than 1048576 bytes.");
    QTest::newRow("at the limit, CR LF") << padded(limit, "\r\n") << int(Outcome::Loaded) << QString();
    QTest::newRow("at the limit, LF") << padded(limit, "\n") << int(Outcome::Loaded) << QString();
    QTest::newRow("at the limit, last line") << padded(limit, "") << int(Outcome::Loaded) << QString();
    QTest::newRow("one byte more") << padded(limit + 1, "\r\n") << int(Outcome::InvalidData) << tooLong;
    QTest::newRow("one byte more, last line")
        << padded(limit + 1, "") << int(Outcome::InvalidData) << tooLong;
    // A 5 MB caption after the first line is InvalidData, unlike a 5 MB first line.
    QTest::newRow("5 MB caption") << kMagic + "ELEMENT\tLabel\t1\t0\t0\t9\t9\t" +
                                         QByteArray(5 * 1024 * 1024, 'c') +
                                         "\t2\t0\t0\t0\t100\t50\t32\t0\t1\t1\r\n"
                                  << int(Outcome::InvalidData) << tooLong;
}

void ProjectReaderTest::longLines()
{
    QFETCH(QByteArray, file);
    QFETCH(int, outcome);
    QFETCH(QString, message);
    const ProjectReadResult result = ReadProjectBytes(file);
    QCOMPARE(int(result.outcome), outcome);
    QCOMPARE(result.Message(), message);
}

void ProjectReaderTest::endlessLineIsRefusedAfterTheLimit()
{
    EndlessDevice afterMagic(kMagic + "SCREEN\t");
    // The reader must give up on an endless line after reading less than twice the limit, rather
    // than waiting for a line end.
    const ProjectReadResult result = ReadProject(afterMagic, BmpPreviews::Skip);
    QCOMPARE(int(result.outcome), int(Outcome::InvalidData));
    QVERIFY(afterMagic.served() < 2 * MaxProjectLineBytes);

    EndlessDevice firstLine("Z4R");
    // An endless first line gives NotAProject, again within the same bound.
    QCOMPARE(int(ReadProject(firstLine, BmpPreviews::Skip).outcome), int(Outcome::NotAProject));
    QVERIFY(firstLine.served() < 2 * MaxProjectLineBytes);
}

void ProjectReaderTest::lineEnds()
{
    const QByteArray crlf = File({"SCREEN\t5\tA", ElementRecord("Button", 1), "STARTNUM\t3"});
    QByteArray lf = crlf;
    lf.replace("\r\n", "\n");
    QByteArray mixed = crlf;
    mixed.replace("A\r\n", "A\n");
    QByteArray noFinalEnd = crlf;
    noFinalEnd.chop(2);
    const QByteArray withMark = FromHex("EFBBBF") + crlf;

    // Writer output ends its lines with CR LF. LF, mixed line ends, a missing final line end and a
    // leading mark must all rewrite to the same bytes.
    const QByteArray expected = Rewrite(crlf);
    QVERIFY(expected.contains("STARTNUM\t3\r\n"));
    QCOMPARE(Rewrite(lf), expected);
    QCOMPARE(Rewrite(mixed), expected);
    QCOMPARE(Rewrite(noFinalEnd), expected);
    QCOMPARE(Rewrite(withMark), expected);

    // Only one CR belongs to a line end; a second one is part of the last field.
    const ProjectReadResult result = ReadProjectBytes(kMagic + "SCREEN\t0\tA\r\r\n");
    QCOMPARE(result.project.ScreenName, QStringLiteral("A\r"));
}

void ProjectReaderTest::invalidUtf8AndNulBytes()
{
    // Invalid UTF-8 in the name becomes U+FFFD and a NUL stays in the caption. "SCR\0EEN" is no
    // key, so the colour stays 1, and the last line of invalid bytes is skipped.
    const QByteArray file =
        kMagic + Bytes("SCREEN\t1\t\xFF\xFE\xC3\r\n") +
        Bytes("ELEMENT\tLabel\t1\t0\t0\t9\t9\ta\0b\t2\t0\t0\t0\t100\t50\t32\t0\t1\t1\r\n") +
        Bytes("SCR\0EEN\t7\tB\r\n") + Bytes("\xC0\x80\t\xED\xA0\x80\r\n");
    const ProjectReadResult result = ReadProjectBytes(file);
    QCOMPARE(int(result.outcome), int(Outcome::Loaded));
    QCOMPARE(result.project.ScreenColor, QStringLiteral("1"));
    QVERIFY(!result.project.ScreenName.isEmpty());
    QVERIFY(result.project.ScreenName.contains(QChar::ReplacementCharacter));
    QCOMPARE(result.project.Elements.size(), size_t(1));
    QCOMPARE(result.project.Elements.front().Caption, QStringLiteral("a\u0000b"));
}

void ProjectReaderTest::everyTruncationLoadsOrIsRefused()
{
    // Each prefix of this file is read: 0 bytes are empty, fewer than the ten magic characters are
    // not a project, and from 10 bytes on the file loads because the magic needs no line end. A
    // cut last record is either skipped or loaded, never adding a third element.
    const QByteArray file = File({
        "SCREEN\t0\tMain menu",
        "STARTNUM\t10",
        "ORIENTATION\tLANDSCAPE",
        "BACKGROUNDBMP\tbg.bmp\t/p/bg.bmp\t",
        "ELEMENT\tCheckBox\t1\t20\t20\t140\t30\tOption\t2\t65535\t0\t0\t100\t50\t32\t1\t0\t0\tCHECKBOX1\t\t10"
        "\t",
        "ELEMENT\tSDBmp\t2\t20\t60\t160\t48\tLoad%0A50%25\t1\t65535\t0\t0\t100\t50\t32\t0\t0\t0\tLABEL2\t/p/"
        "x\t10\t",
    });
    for (qsizetype n = 0; n <= file.size(); ++n) {
        const ProjectReadResult result = ReadProjectBytes(file.left(n));
        if (n == 0)
            QCOMPARE(int(result.outcome), int(Outcome::Empty));
        else if (n < 10)
            QCOMPARE(int(result.outcome), int(Outcome::NotAProject));
        else
            QCOMPARE(int(result.outcome), int(Outcome::Loaded));
        QVERIFY(result.project.Elements.size() <= 2);
    }
}

void ProjectReaderTest::readErrorIsReported()
{
    // Data followed by a device error gives ReadFailed even though the loaded text is well formed;
    // the message adds the device's error string after CR LF.
    FailingDevice device(kMagic + "SCREEN\t5\tA\r\nELEM");
    const ProjectReadResult result = ReadProject(device, BmpPreviews::Skip);
    QCOMPARE(int(result.outcome), int(Outcome::ReadFailed));
    QCOMPARE(result.Message(), QStringLiteral("The project could not be loaded.\r\nInput/output error"));

    // An empty head fails on the first read and gives ReadFailed, not Empty.
    FailingDevice nothing(QByteArray{});
    QCOMPARE(int(ReadProject(nothing, BmpPreviews::Skip).outcome), int(Outcome::ReadFailed));
}

void ProjectReaderTest::decodeProjectField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("line feed") << "a%0Ab"
                               << "a\nb";
    QTest::newRow("carriage return") << "a%0Db"
                                     << "a\rb";
    QTest::newRow("tab") << "a%09b"
                         << "a\tb";
    QTest::newRow("percent") << "100%25"
                             << "100%";
    QTest::newRow("escaped escape") << "%250A"
                                    << "%0A";
    QTest::newRow("double escaped") << "%25250A"
                                    << "%250A";
    QTest::newRow("lower-case hex stays") << "%0a%0d"
                                          << "%0a%0d";
    QTest::newRow("unknown escape stays") << "%41%zz%"
                                          << "%41%zz%";
    // The first percent sign starts no valid escape and stays; decoding goes on at the next
    // character, so %0A still becomes a line feed.
    QTest::newRow("percent before escape") << "%%0A"
                                           << "%\n";
    QTest::newRow("cut escape at end") << "a%0"
                                       << "a%0";
    QTest::newRow("lone percent") << "%"
                                  << "%";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("CR LF") << "x%0D%0Ay"
                           << "x\r\ny";
}

void ProjectReaderTest::decodeProjectField()
{
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    QCOMPARE(DecodeProjectField(text), decoded);
    // Encode then decode must give back both the decoded text and the raw text, percent signs and
    // all.
    QCOMPARE(DecodeProjectField(EncodeProjectField(decoded)), decoded);
    QCOMPARE(DecodeProjectField(EncodeProjectField(text)), text);
}

void ProjectReaderTest::writerOutputReadsBackExactly()
{
    ScreenModel model;
    model.LandscapeMode = true;
    model.ScreenColor = QStringLiteral("1234");
    model.ScreenName = QStringLiteral(" Écran\t100% \r\nx ");
    model.StartNumber = 77;
    model.ScreenBmpName = QStringLiteral("bg %0A.bmp");
    model.ScreenBmpLocalPath = QStringLiteral("/p/bg.bmp");
    model.ScreenBmpRuntimePath = QStringLiteral("/spiffs/bg %0A.bmp");
    qint64 number = 1;
    // Builds one element of each kind in ElementKinds, with values inside the reader's limits
    // (Font 1 to 6, Icon 96 by 80, small positions) so that clamping changes nothing.
    for (const char *kind : ElementKinds) {
        DesignElement e(QString::fromLatin1(kind), number, number * 3, number * 2, 40, 30);
        e.Caption = QStringLiteral("Cap %1\r\n50%\t€").arg(number);
        // Names are upper-cased before writing because the reader upper-cases names.
        e.Name = QStringLiteral("NAME %1 ß→SS").arg(number).toUpper();
        e.Font = 1 + number % 6;
        e.TextColor = QString::number(number * 1000);
        e.BackgroundColor = QString::number(65535 - number);
        e.Minimum = -number;
        e.Maximum = number * 100;
        e.Value = number * 7;
        e.MaximumLength = number + 1;
        e.Checked = number % 2;
        e.IconNumber = number;
        e.KeyboardTarget = number;
        e.CornerRadius = number + 2;
        if (IsKind(e, "Icon")) {
            e.W = 96;
            e.H = 80;
        }
        // SDBmp gets an explicit device path, since an empty one would be read back as "/sdcard/"
        // plus the caption.
        if (IsKind(e, "SDBmp")) {
            e.BmpLocalPath = QStringLiteral("/p/%25 x.bmp");
            e.BmpRuntimePath = QStringLiteral("/sdcard/x.bmp");
        }
        model.Elements.push_back(e);
        ++number;
    }

    const ProjectReadResult result = ReadProjectBytes(WriteProjectText(model));
    QCOMPARE(int(result.outcome), int(Outcome::Loaded));
    const LoadedProject &p = result.project;
    QCOMPARE(p.LandscapeMode, model.LandscapeMode);
    QCOMPARE(p.ScreenColor, model.ScreenColor);
    QCOMPARE(p.ScreenName, model.ScreenName);
    QCOMPARE(p.StartNumber, model.StartNumber);
    QCOMPARE(p.ScreenBmpName, model.ScreenBmpName);
    QCOMPARE(p.ScreenBmpLocalPath, model.ScreenBmpLocalPath);
    QCOMPARE(p.ScreenBmpRuntimePath, model.ScreenBmpRuntimePath);
    QCOMPARE(p.Elements.size(), model.Elements.size());
    // Every element must read back field for field, in the same order.
    for (size_t i = 0; i < p.Elements.size(); ++i)
        QCOMPARE(Describe(p.Elements[i]), Describe(model.Elements[i]));
}

void ProjectReaderTest::rewriteIsAFixedPoint_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("magic only") << kMagic;
    // Values outside the limits are clamped on the first rewrite. Writing the clamped model again
    // must then give the same bytes.
    QTest::newRow("limits") << File(
        {"SCREEN\t-9\t  ", "STARTNUM\t-1", "BACKGROUNDBMP\tb\t\t ",
         "ELEMENT\tIcon\t1\t-5\t900\t1\t1\t\t0\t70000\t-1\t0\t0\t0\t0\t0\t0\t0",
         "ELEMENT\tsdbmp\t2\t0\t0\t9999\t9999\tx%zz\t7\t1\t1\t1\t1\t1\t1\t1\t1\t1\tn\t/p\t-3"});
    // Invalid UTF-8, a NUL and an extra CR must also settle after one rewrite.
    QTest::newRow("hostile bytes")
        << kMagic + Bytes("SCREEN\t1\t\xFF\0\xC3\r\r\n") +
               QByteArray("ELEMENT\tLabel\t1\t0\t0\t9\t9\t\xE2\x82\t2\t0\t0\t0\t100\t50\t32"
                          "\t0\t1\t1\t\xC3\x9F\xC3\xA9\r\n");
    // Lower-case letters whose upper-case forms differ must also give a stable name after one
    // rewrite.
    QTest::newRow("lower-case name letters")
        << File({ElementRecord("Button", 1).replace("NAME", "strasse ǆ ŉ")});
}

void ProjectReaderTest::rewriteIsAFixedPoint()
{
    QFETCH(QByteArray, file);
    const QByteArray once = Rewrite(file);
    QVERIFY(!once.startsWith("refused"));
    QCOMPARE(Rewrite(once), once);
}

// The fuzzer's seed inputs, and any input it once found troublesome, stay
// here as regression cases.
void ProjectReaderTest::fuzzFindings_data()
{
    QTest::addColumn<QString>("name");
    // FIXTURE_DIR and SOURCE_ROOT are paths supplied at build time; each file in either folder
    // becomes a row named folder/file.
    const QStringList folders = {QStringLiteral(FIXTURE_DIR "/fuzz"),
                                 QStringLiteral(SOURCE_ROOT "/fuzz/corpus/fuzz_project_reader")};
    for (const QString &folder : folders) {
        const QDir dir(folder);
        for (const QString &name : dir.entryList(QDir::Files))
            QTest::newRow(qPrintable(dir.dirName() + QLatin1Char('/') + name)) << dir.filePath(name);
    }
}

void ProjectReaderTest::fuzzFindings()
{
    QFETCH(QString, name);
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const ProjectReadResult result = ReadProjectBytes(bytes);
    // A loaded input must reach a fixed point after one rewrite, and a refused one must carry a
    // message.
    if (result.outcome == Outcome::Loaded) {
        const QByteArray once = Rewrite(bytes);
        QCOMPARE(Rewrite(once), once);
    } else {
        QVERIFY(!result.Message().isEmpty());
    }
}

// Runs the tests without a GUI application object; the moc include is needed because the Q_OBJECT
// class is defined in this file.
QTEST_GUILESS_MAIN(ProjectReaderTest)
#include "tst_ProjectReader.moc"

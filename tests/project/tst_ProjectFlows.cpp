/*
 * Exercises the project save and load flows end to end against a FakePlatform that records each
 * file dialog request and each message box. init runs before every slot: it resets the platform,
 * rebuilds the model with FillEditedScreen, hooks the repaint and title callbacks to counters and
 * creates a fresh temporary folder. A test queues a path in saveFileAnswers or openFileAnswers,
 * where an empty queue makes the dialog behave as cancelled. It then runs SaveProject or
 * LoadProject and checks the file, the message, the status line and the callbacks. Snapshot
 * confirms that a refused or cancelled flow left the model exactly as it was. The Unix-only cases
 * use pipes, a file size limit and /proc/kmsg to show that failing and blocking files are handled
 * without waiting.
 */
#include "FakePlatform.h"
#include "PictureFiles.h"
#include "model/ScreenModel.h"
#include "project/ProjectFiles.h"
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The window titles a load must set and report, one for each orientation.
const QString kLandscapeTitle = QStringLiteral("Z4R Basic Screen Designer \u2014 Landscape 480 \u00D7 320");
const QString kPortraitTitle = QStringLiteral("Z4R Basic Screen Designer \u2014 Portrait 320 \u00D7 480");

using PictureFiles::WriteFile;

// On failure this returns a marker text rather than an empty array, so a comparison with expected
// content fails visibly instead of matching an empty file.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A failed QVERIFY here returns from the helper only, but the failure is still recorded against
// the running test.
void SaveBmp(const QString &path, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(Qt::red);
    QVERIFY(image.save(path, "BMP"));
}

// A screen that differs from a fresh one in everything a load replaces.
void FillEditedScreen(ScreenModel &model)
{
    model.LandscapeMode = false;
    model.ScreenColor = QStringLiteral("31");
    model.ScreenName = QStringLiteral("Main menu");
    model.StartNumber = 10;
    model.ScreenBmpName = QStringLiteral("old.bmp");
    model.ScreenBmpLocalPath = QStringLiteral("/nowhere/old.bmp");
    model.ScreenBmpRuntimePath = QStringLiteral("/sdcard/old.bmp");
    // A background picture is held, so Snapshot notices a load that drops it.
    model.ScreenBmpPicture = std::make_shared<const QImage>(320, 480, QImage::Format_RGB32);
    DesignElement check(QStringLiteral("CheckBox"), 1, 20, 20, 140, 30);
    check.Name = QStringLiteral("CHECKBOX1");
    model.Elements.push_back(check);
    DesignElement label(QStringLiteral("Label"), 2, 20, 60, 160, 48);
    label.Caption = QStringLiteral("Load\n50%");
    model.Elements.push_back(label);
    // Selects the label at index 1. A save keeps this, while the load tests expect 0 after loading
    // elements and -1 after loading none.
    model.Selected = 1;
    model.StatusText = QStringLiteral("Before.");
    model.Title = QStringLiteral("Old title");
}

// Everything of the model a load or a save may change, as one comparable value.
QString Snapshot(const ScreenModel &model)
{
    // The writer's text covers what the file stores. Selection, status, title and whether a
    // background picture is held are appended with "|" separators, since a flow may change those
    // too.
    return QString::fromUtf8(WriteProjectText(model)) + QStringLiteral("|") +
           QString::number(model.Selected) + QStringLiteral("|") + model.StatusText + QStringLiteral("|") +
           model.Title + QStringLiteral("|") +
           (model.ScreenBmpPicture ? QStringLiteral("picture") : QStringLiteral("none"));
}

// A test that would hang is ended by the alarm signal instead of waiting for
// the test runner's timeout.
class HangGuard
{
  public:
#ifdef Q_OS_UNIX
    // If a load blocks, SIGALRM's default action ends the whole process after 60 seconds. The
    // destructor cancels the alarm once the guarded block is left, and on other platforms the
    // guard does nothing.
    HangGuard()
    {
        ::alarm(60);
    }
    ~HangGuard()
    {
        ::alarm(0);
    }
#endif
};

// An element record of kind SDBmp naming a local bitmap path.
QByteArray BitmapRecord(int number, const QString &localPath)
{
    // A tab-separated record ending in CRLF; only the element number and the local path vary
    // between calls.
    return "ELEMENT\tSDBmp\t" + QByteArray::number(number) +
           "\t0\t0\t50\t60\tpic.bmp\t2\t0\t0\t0\t100\t50\t32\t0\t1\t1\tPIC\t" + localPath.toUtf8() +
           "\t10\t\r\n";
}

QByteArray ButtonRecord(int number)
{
    // The same layout without the bitmap fields, so the record names no local file.
    return "ELEMENT\tButton\t" + QByteArray::number(number) +
           "\t0\t0\t50\t20\tB\t2\t0\t0\t0\t100\t50\t32\t0\t1\t1\r\n";
}

} // namespace

class ProjectFlowsTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void init();
    void saveCancelled();
    void saveWritesTheFileAndReports();
    void saveBlankNameSuggestsCreateScreen();
    void saveKeepsTheNameAsChosen();
    void saveReplacesAnEarlierFile();
    void saveFailures_data();
    void saveFailures();
    void saveFailureKeepsTheEarlierFile();
    void saveSuggestsAPlainFileName_data();
    void saveSuggestsAPlainFileName();
    void saveRefusesALineTheReaderWouldRefuse();
    void longTextsUpToTheLimitSaveAndLoad();
    void loadCancelled();
    void loadRefusals_data();
    void loadRefusals();
    void loadReplacesTheWholeScreen();
    void loadMagicOnly();
    void loadReloadsPictures();
    void loadBackgroundOfTheOtherOrientation();
    void loadedStatusText_data();
    void loadedStatusText();
    void loadSaysWhatItSkipped();
    void loadWithoutWaiting_data();
    void loadWithoutWaiting();
    void elementsShareOnePicture();
    void backgroundSharesTheElementsPicture();
    void saveThenLoadGivesTheSameFile();

  private:
    // Held by pointer so init can replace it before each test. Replacing it destroys the previous
    // folder and its files.
    std::unique_ptr<QTemporaryDir> m_dir;
    FakePlatform m_platform;
    ScreenModel m_model;
    int m_repaints = 0;
    QStringList m_titles;
};

void ProjectFlowsTest::init()
{
    // Platform and model are reset first, and the callbacks are attached afterwards, since
    // assigning a fresh ScreenModel would drop them.
    m_platform = FakePlatform();
    m_model = ScreenModel();
    m_repaints = 0;
    m_titles.clear();
    m_model.RepaintRequested = [this] { ++m_repaints; };
    m_model.TitleChanged = [this](const QString &title) { m_titles << title; };
    FillEditedScreen(m_model);
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void ProjectFlowsTest::saveCancelled()
{
    // No answer is queued, so the dialog behaves as cancelled: one dialog request, no message, no
    // repaint and an unchanged model.
    const QString before = Snapshot(m_model);
    SaveProject(m_model, m_platform);
    QCOMPARE(m_platform.saveFileCalls.size(), 1);
    QCOMPARE(m_platform.saveFileCalls.front().title, QStringLiteral("Save Z4R screen project"));
    // The suggestion comes from the screen name "Main menu", with the blank turned into an
    // underscore and the extension added.
    QCOMPARE(m_platform.saveFileCalls.front().suggestedName, QStringLiteral("Main_menu.z4rscreen"));
    QVERIFY(m_platform.saveFileCalls.front().filter.isEmpty());
    QVERIFY(m_platform.messages.isEmpty());
    QCOMPARE(Snapshot(m_model), before);
    QCOMPARE(m_repaints, 0);
}

void ProjectFlowsTest::saveWritesTheFileAndReports()
{
    const QString path = m_dir->filePath(QStringLiteral("Main_menu.z4rscreen"));
    m_platform.saveFileAnswers.push_back(path);
    SaveProject(m_model, m_platform);
    QVERIFY(m_platform.messages.isEmpty());
    // The file equals WriteProjectText byte for byte. The status names only the file name, one
    // repaint is requested, and the folder ends with exactly one file, so no temporary file is
    // left behind.
    QCOMPARE(ReadFile(path), WriteProjectText(m_model));
    QCOMPARE(m_model.StatusText, QStringLiteral("Project saved: Main_menu.z4rscreen"));
    QCOMPARE(m_repaints, 1);
    QCOMPARE(m_model.Selected, qint64(1));
    QCOMPARE(m_model.ScreenName, QStringLiteral("Main menu"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("Main_menu.z4rscreen")});
}

void ProjectFlowsTest::saveBlankNameSuggestsCreateScreen()
{
    // An all-blank name is replaced by createScreen in the suggestion, in the model and in the
    // SCREEN record, whose 31 is the colour FillEditedScreen set.
    m_model.ScreenName = QStringLiteral("   ");
    const QString path = m_dir->filePath(QStringLiteral("blank.z4rscreen"));
    m_platform.saveFileAnswers.push_back(path);
    SaveProject(m_model, m_platform);
    QCOMPARE(m_platform.saveFileCalls.front().suggestedName, QStringLiteral("createScreen.z4rscreen"));
    QCOMPARE(m_model.ScreenName, QStringLiteral("createScreen"));
    QVERIFY(ReadFile(path).contains("\r\nSCREEN\t31\tcreateScreen\r\n"));
}

void ProjectFlowsTest::saveKeepsTheNameAsChosen()
{
    // A chosen name without an extension is used as it is; no extension is added.
    const QString path = m_dir->filePath(QStringLiteral("plain"));
    m_platform.saveFileAnswers.push_back(path);
    SaveProject(m_model, m_platform);
    QVERIFY(QFile::exists(path));
    QVERIFY(!QFile::exists(path + QStringLiteral(".z4rscreen")));
    QCOMPARE(m_model.StatusText, QStringLiteral("Project saved: plain"));
}

void ProjectFlowsTest::saveReplacesAnEarlierFile()
{
    const QString path = m_dir->filePath(QStringLiteral("old.z4rscreen"));
    // The earlier 10000-byte file is longer than the new text, so any leftover tail would show if
    // the save did not replace the file wholly.
    QVERIFY(WriteFile(path, QByteArray(10000, 'x')));
    m_platform.saveFileAnswers.push_back(path);
    SaveProject(m_model, m_platform);
    QCOMPARE(ReadFile(path), WriteProjectText(m_model));
}

void ProjectFlowsTest::saveFailures_data()
{
    QTest::addColumn<QString>("setup");
    // Three setups in which the chosen path cannot be written.
    QTest::newRow("folder is a file") << "file-as-folder";
    QTest::newRow("target is a folder") << "folder-as-target";
    QTest::newRow("folder missing") << "missing-folder";
}

void ProjectFlowsTest::saveFailures()
{
    QFETCH(QString, setup);
    QString path;
    if (setup == QLatin1String("file-as-folder")) {
        QVERIFY(WriteFile(m_dir->filePath(QStringLiteral("afile")), "old"));
        path = m_dir->filePath(QStringLiteral("afile/x.z4rscreen"));
    } else if (setup == QLatin1String("folder-as-target")) {
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("target.z4rscreen")));
        path = m_dir->filePath(QStringLiteral("target.z4rscreen"));
    } else {
        path = m_dir->filePath(QStringLiteral("no/such/folder/x.z4rscreen"));
    }
    // The folder listing is taken before the save and compared after it, to show that no partial
    // or temporary file was left.
    const QStringList filesBefore = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QString before = Snapshot(m_model);

    m_platform.saveFileAnswers.push_back(path);
    SaveProject(m_model, m_platform);

    QCOMPARE(m_platform.messages.size(), 1);
    // The message is two CRLF-separated lines: a fixed headline and a non-empty reason.
    const QStringList parts = m_platform.messages.front().split(QStringLiteral("\r\n"));
    QCOMPARE(parts.size(), 2);
    QCOMPARE(parts.at(0), QStringLiteral("The project could not be saved."));
    QVERIFY(!parts.at(1).isEmpty());
    QCOMPARE(Snapshot(m_model), before);
    QCOMPARE(m_repaints, 0);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);
    // The file sitting where a parent folder was needed keeps its old content.
    if (setup == QLatin1String("file-as-folder"))
        QCOMPARE(ReadFile(m_dir->filePath(QStringLiteral("afile"))), QByteArray("old"));
}

// A write that fails half way, even for root: the file size limit stops the
// temporary file, and the earlier project must stay whole.
void ProjectFlowsTest::saveFailureKeepsTheEarlierFile()
{
#ifdef Q_OS_UNIX
    const QString path = m_dir->filePath(QStringLiteral("keep.z4rscreen"));
    const QByteArray earlier = "Z4RSCREEN1\r\nSCREEN\t0\tEarlier\r\n";
    QVERIFY(WriteFile(path, earlier));

    // The current limit is saved for restoring. SIGXFSZ is ignored so that a write past the limit
    // fails with EFBIG instead of ending the process.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // A 64-byte limit lets the save start its temporary file and then stops it partway, since the
    // edited screen's text is longer.
    small.rlim_cur = 64;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);

    m_platform.saveFileAnswers.push_back(path);
    SaveProject(m_model, m_platform);

    // The limit and the signal handler are restored before any check, because a failing QCOMPARE
    // returns at once and would otherwise leave them in force for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    // The earlier file is byte for byte unchanged, and only keep.z4rscreen remains in the folder,
    // so the partial temporary file was removed.
    QCOMPARE(ReadFile(path), earlier);
    // The second line is the system's reason for the short write.
    QCOMPARE(m_platform.messages, QStringList{QStringLiteral("The project could not be saved.\r\n") +
                                              QString::fromLocal8Bit(std::strerror(EFBIG))});
    // The reason must be the system's real message, not a generic text for an unknown error
    // number.
    QVERIFY(!m_platform.messages.front().contains(QStringLiteral("Unknown error")));
    QCOMPARE(m_model.StatusText, QStringLiteral("Before."));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.z4rscreen")});
#else
    QSKIP("needs a file size limit");
#endif
}

void ProjectFlowsTest::saveSuggestsAPlainFileName_data()
{
    QTest::addColumn<QString>("screenName");
    QTest::addColumn<QString>("suggested");
    // Blanks, path separators, characters Windows refuses, control characters (tab and U+0085
    // included) and each character of a line break become one underscore each. Letters beyond
    // ASCII, dots and dashes are kept, so "\r\n" gives two underscores.
    QTest::newRow("blank between words") << "Main menu"
                                         << "Main_menu.z4rscreen";
    QTest::newRow("relative path") << "../elsewhere/x"
                                   << ".._elsewhere_x.z4rscreen";
    QTest::newRow("absolute path") << "/etc/passwd"
                                   << "_etc_passwd.z4rscreen";
    QTest::newRow("Windows path") << "C:\\Users\\x"
                                  << "C__Users_x.z4rscreen";
    QTest::newRow("characters Windows refuses") << "a*b?c\"d<e>f|g"
                                                << "a_b_c_d_e_f_g.z4rscreen";
    QTest::newRow("control characters")
        << QStringLiteral("a\u0001b\u007Fc\u0085d\te") << "a_b_c_d_e.z4rscreen";
    QTest::newRow("line break") << "two\r\nlines"
                                << "two__lines.z4rscreen";
    QTest::newRow("letters beyond ASCII")
        << QStringLiteral("\u00C9cran \u65E5\u672C") << QStringLiteral("\u00C9cran_\u65E5\u672C.z4rscreen");
    QTest::newRow("dots and dashes kept") << "v1.2-final"
                                          << "v1.2-final.z4rscreen";
    QTest::newRow("blank") << "   "
                           << "createScreen.z4rscreen";
}

void ProjectFlowsTest::saveSuggestsAPlainFileName()
{
    QFETCH(QString, screenName);
    QFETCH(QString, suggested);
    // The rule is checked directly and also through the suggestion the save dialog receives.
    QCOMPARE(SuggestedProjectFileName(screenName), suggested);

    m_model.ScreenName = screenName;
    const QString path = m_dir->filePath(QStringLiteral("named.z4rscreen"));
    m_platform.saveFileAnswers.push_back(path);
    SaveProject(m_model, m_platform);
    QCOMPARE(m_platform.saveFileCalls.front().suggestedName, suggested);
    // The screen keeps its name, in the model and in the file.
    const QString kept = screenName.trimmed().isEmpty() ? QStringLiteral("createScreen") : screenName;
    QCOMPARE(m_model.ScreenName, kept);
    ScreenModel other;
    m_platform.openFileAnswers.push_back(path);
    // The file is loaded back into a separate model to show the name was stored unchanged.
    LoadProject(other, m_platform);
    QCOMPARE(other.ScreenName, kept);
}

void ProjectFlowsTest::saveRefusesALineTheReaderWouldRefuse()
{
    const QString path = m_dir->filePath(QStringLiteral("long.z4rscreen"));
    QVERIFY(WriteFile(path, "earlier"));
    // A 1 MiB caption pushes the label's record past the line limit once its other fields are
    // added. The save refuses before touching the earlier file and names the line and the limit in
    // bytes.
    m_model.Elements[1].Caption = QString(1024 * 1024, QLatin1Char('c'));
    const QString before = Snapshot(m_model);
    m_platform.saveFileAnswers.push_back(path);
    SaveProject(m_model, m_platform);
    QCOMPARE(m_platform.messages,
             QStringList{QStringLiteral(
                 "The project could not be saved.\r\nLine 7 would be longer than 1048576 bytes.")});
    QCOMPARE(ReadFile(path), QByteArray("earlier"));
    QCOMPARE(Snapshot(m_model), before);
}

void ProjectFlowsTest::longTextsUpToTheLimitSaveAndLoad()
{
    const QString path = m_dir->filePath(QStringLiteral("long.z4rscreen"));
    // 600 KiB of UTF-8 caption and a name that triples when escaped.
    const QString caption(300 * 1024, QChar(u'\u00E9'));
    const QString name(100, QLatin1Char('%'));
    m_model.Elements[0].Caption = caption;
    m_model.Elements[0].Name = name;
    m_platform.saveFileAnswers.push_back(path);
    SaveProject(m_model, m_platform);
    QVERIFY(m_platform.messages.isEmpty());

    ScreenModel other;
    m_platform.openFileAnswers.push_back(path);
    LoadProject(other, m_platform);
    QVERIFY(m_platform.messages.isEmpty());
    // Caption and name survive save and load unchanged, so the escaping of the name is undone on
    // reading.
    QCOMPARE(other.Elements.at(0).Caption, caption);
    QCOMPARE(other.Elements.at(0).Name, name);
}

void ProjectFlowsTest::loadCancelled()
{
    const QString before = Snapshot(m_model);
    // No answer is queued, so the open dialog is cancelled. It still shows the load title with an
    // empty filter, and no title change is reported.
    LoadProject(m_model, m_platform);
    QCOMPARE(m_platform.openFileCalls.size(), 1);
    QCOMPARE(m_platform.openFileCalls.front().title, QStringLiteral("Load Z4R screen project"));
    QVERIFY(m_platform.openFileCalls.front().filter.isEmpty());
    QVERIFY(m_platform.messages.isEmpty());
    QCOMPARE(Snapshot(m_model), before);
    QCOMPARE(m_repaints, 0);
    QVERIFY(m_titles.isEmpty());
}

void ProjectFlowsTest::loadRefusals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message"); // the whole text, or its first line when it ends with "\r\n"

    // Empty and wrong first-line files get fixed one-line messages with no system reason.
    QTest::newRow("empty") << "empty"
                           << "This project file is empty.";
    QTest::newRow("not a project") << "not-magic"
                                   << "This is not a Z4R Screen Designer project.";
    // A trailing blank after the first line's text is not trimmed, so the file is not recognised,
    // even though case and LF-only endings are accepted elsewhere.
    QTest::newRow("magic with blank") << "magic-blank"
                                      << "This is not a Z4R Screen Designer project.";
    QTest::newRow("missing file") << "missing"
                                  << "The project could not be loaded.\r\n";
    QTest::newRow("folder") << "folder"
                            << "The project could not be loaded.\r\n";
#ifdef Q_OS_UNIX
    QTest::newRow("pipe") << "fifo"
                          << "The project could not be loaded.\r\n";
#endif
    // The size check refuses a file just one byte past 64 MiB with a fixed reason.
    QTest::newRow("larger than 64 MiB")
        << "huge"
        << "The project could not be loaded.\r\nThe file is larger than 64 MiB.";
    // A record line of over 5 MiB is refused as invalid data, with a reason after the headline.
    QTest::newRow("line too long") << "long-line"
                                   << "The project contains invalid or incomplete data.\r\n";
}

void ProjectFlowsTest::loadRefusals()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);

    const QString path = m_dir->filePath(kind + QStringLiteral(".z4rscreen"));
    if (kind == QLatin1String("empty"))
        QVERIFY(WriteFile(path, QByteArray()));
    else if (kind == QLatin1String("not-magic"))
        QVERIFY(WriteFile(path, "Hello\r\nSCREEN\t0\tX\r\n"));
    else if (kind == QLatin1String("magic-blank"))
        QVERIFY(WriteFile(path, "Z4RSCREEN1 \r\n"));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(m_dir->path()).mkdir(kind + QStringLiteral(".z4rscreen")));
#ifdef Q_OS_UNIX
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    else if (kind == QLatin1String("huge")) {
        // Sparse: the size costs no disk.
        QVERIFY(WriteFile(path, "Z4RSCREEN1\r\n"));
        // 64 MiB plus one byte, just past the load limit.
        QVERIFY(QFile::resize(path, 64 * 1024 * 1024 + 1));
    } else if (kind == QLatin1String("long-line"))
        QVERIFY(WriteFile(path, "Z4RSCREEN1\r\nORIENTATION\tLANDSCAPE\r\nELEMENT\tButton\t9\t0\t0\t9\t9\t" +
                                    QByteArray(5 * 1024 * 1024, 'c') + "\r\n"));

    const QString before = Snapshot(m_model);
    // Keeping the first element's address shows below that the element storage was not even
    // replaced. A refused load must not touch the model at all.
    const DesignElement *firstBefore = &m_model.Elements.front();
    m_platform.openFileAnswers.push_back(path);
    LoadProject(m_model, m_platform);

    QCOMPARE(m_platform.messages.size(), 1);
    const QString shown = m_platform.messages.front();
    // For rows ending in CRLF only the headline is fixed. The reason after it must be present and
    // be a single line.
    if (message.endsWith(QStringLiteral("\r\n"))) {
        QVERIFY2(shown.startsWith(message), qPrintable(shown));
        QVERIFY(shown.size() > message.size());
        QCOMPARE(shown.count(QStringLiteral("\r\n")), 1);
    } else {
        QCOMPARE(shown, message);
    }
    QCOMPARE(Snapshot(m_model), before);
    QCOMPARE(&m_model.Elements.front(), firstBefore);
    QCOMPARE(m_repaints, 0);
    QVERIFY(m_titles.isEmpty());
}

void ProjectFlowsTest::loadReplacesTheWholeScreen()
{
    const QString path = m_dir->filePath(QStringLiteral("wide.z4rscreen"));
    // The first line is in lower case, lines end in LF alone and "landscape" is in lower case, and
    // all are accepted. The 70000 colour clamps to 65535 and the negative start number becomes 0.
    // The Button's name is upper-cased, and the Slider's empty name becomes its kind and number in
    // upper case. The Slider's Y of 300 plus H of 60 overruns the 320-pixel landscape height, so
    // it moves to 320 - 60 = 260.
    QVERIFY(WriteFile(path,
                      "z4rscreen1\n"
                      "ORIENTATION\tlandscape\n"
                      "SCREEN\t70000\tWide one\n"
                      "STARTNUM\t-5\n"
                      "ELEMENT\tButton\t3\t400\t10\t60\t20\tGo\t2\t0\t0\t0\t100\t50\t32\t0\t1\t1\tgo btn\n"
                      "ELEMENT\tSlider\t4\t0\t300\t100\t60\t\t2\t0\t0\t0\t100\t50\t32\t0\t1\t1\n"));
    // Picker and sampling state are not part of a project and must survive the load untouched.
    m_model.ColorPickerActive = true;
    m_model.ColorPickerValue = QStringLiteral("123");
    m_model.SampledColorValue = QStringLiteral("456");
    m_model.ScreenSampleMode = true;

    m_platform.openFileAnswers.push_back(path);
    LoadProject(m_model, m_platform);

    QVERIFY(m_platform.messages.isEmpty());
    QVERIFY(m_model.LandscapeMode);
    QCOMPARE(m_model.ScreenColor, QStringLiteral("65535"));
    QCOMPARE(m_model.ScreenName, QStringLiteral("Wide one"));
    QCOMPARE(m_model.StartNumber, qint64(0));
    QVERIFY(m_model.ScreenBmpName.isEmpty());
    QVERIFY(m_model.ScreenBmpLocalPath.isEmpty());
    QVERIFY(m_model.ScreenBmpRuntimePath.isEmpty());
    QVERIFY(!m_model.ScreenBmpPicture);
    QCOMPARE(m_model.Elements.size(), size_t(2));
    QCOMPARE(m_model.Elements[0].X, qint64(400));
    QCOMPARE(m_model.Elements[0].Name, QStringLiteral("GO BTN"));
    QCOMPARE(m_model.Elements[1].Y, qint64(260));
    QCOMPARE(m_model.Elements[1].Name, QStringLiteral("SLIDER4"));
    QCOMPARE(m_model.Selected, qint64(0));
    // The landscape title is set and reported exactly once; the repaint count is only required to
    // be at least one.
    QCOMPARE(m_model.Title, kLandscapeTitle);
    QCOMPARE(m_titles, QStringList{kLandscapeTitle});
    QCOMPARE(m_model.StatusText, QStringLiteral("Project loaded: wide.z4rscreen"));
    QVERIFY(m_repaints >= 1);
    QVERIFY(m_model.ColorPickerActive);
    QCOMPARE(m_model.ColorPickerValue, QStringLiteral("123"));
    QCOMPARE(m_model.SampledColorValue, QStringLiteral("456"));
    QVERIFY(m_model.ScreenSampleMode);
}

void ProjectFlowsTest::loadMagicOnly()
{
    const QString path = m_dir->filePath(QStringLiteral("bare.z4rscreen"));
    // A file holding only the first line resets everything to defaults: portrait, colour 0, name
    // createScreen, no background, no elements and selection -1.
    QVERIFY(WriteFile(path, "Z4RSCREEN1\r\n"));
    m_model.LandscapeMode = true;
    m_platform.openFileAnswers.push_back(path);
    LoadProject(m_model, m_platform);
    QVERIFY(!m_model.LandscapeMode);
    QCOMPARE(m_model.ScreenColor, QStringLiteral("0"));
    QCOMPARE(m_model.ScreenName, QStringLiteral("createScreen"));
    QCOMPARE(m_model.StartNumber, qint64(0));
    QVERIFY(m_model.ScreenBmpName.isEmpty());
    QVERIFY(!m_model.ScreenBmpPicture);
    QVERIFY(m_model.Elements.empty());
    QCOMPARE(m_model.Selected, qint64(-1));
    QCOMPARE(m_model.Title, kPortraitTitle);
    QCOMPARE(m_model.StatusText, QStringLiteral("Project loaded: bare.z4rscreen"));
}

void ProjectFlowsTest::loadReloadsPictures()
{
    const QString logo = m_dir->filePath(QStringLiteral("logo.bmp"));
    SaveBmp(logo, 10, 20);
    const QString background = m_dir->filePath(QStringLiteral("bg.bmp"));
    SaveBmp(background, 320, 480);
    const QString broken = m_dir->filePath(QStringLiteral("broken.bmp"));
    QVERIFY(WriteFile(broken, "BM not really"));

    const QString path = m_dir->filePath(QStringLiteral("pictures.z4rscreen"));
    // The fields shared by the records, from after the caption up to the local path.
    const QByteArray rest = "\t2\t0\t0\t0\t100\t50\t32\t0\t1\t1\tPIC\t";
    QVERIFY(WriteFile(path, "Z4RSCREEN1\r\n"
                            "BACKGROUNDBMP\tbg.bmp\t" +
                                background.toUtf8() +
                                "\t\r\n"
                                "ELEMENT\tSDBmp\t1\t0\t0\t50\t60\tlogo.bmp" +
                                rest + logo.toUtf8() +
                                "\t10\t/spiffs/logo.bmp\r\n"
                                "ELEMENT\tSDBmp\t2\t0\t0\t50\t60\tgone.bmp" +
                                rest + m_dir->filePath(QStringLiteral("gone.bmp")).toUtf8() +
                                "\r\n"
                                "ELEMENT\tSDBmp\t3\t0\t0\t50\t60\tbroken.bmp" +
                                rest + broken.toUtf8() +
                                "\r\n"
                                "ELEMENT\tButton\t4\t0\t0\t50\t60\tB" +
                                rest + logo.toUtf8() + "\r\n"));
    m_platform.openFileAnswers.push_back(path);
    LoadProject(m_model, m_platform);

    QVERIFY(m_platform.messages.isEmpty());
    QCOMPARE(m_model.Elements.size(), size_t(4));
    const DesignElement &loaded = m_model.Elements[0];
    // The picture keeps its 10x20 file size while the element stays 50x60, and an explicit runtime
    // path is kept.
    QVERIFY(loaded.BmpPicture);
    QCOMPARE(loaded.BmpPicture->size(), QSize(10, 20));
    QCOMPARE(loaded.W, qint64(50));
    QCOMPARE(loaded.H, qint64(60));
    QCOMPARE(loaded.BmpRuntimePath, QStringLiteral("/spiffs/logo.bmp"));
    QVERIFY(!m_model.Elements[1].BmpPicture);
    // With no runtime path field, the runtime path becomes /sdcard/ followed by the bitmap's name.
    QCOMPARE(m_model.Elements[1].BmpRuntimePath, QStringLiteral("/sdcard/gone.bmp"));
    QVERIFY(!m_model.Elements[2].BmpPicture);
    // A Button record naming a local file gets neither a picture nor the path, since only SDBmp
    // elements keep one.
    QVERIFY(!m_model.Elements[3].BmpPicture);
    QVERIFY(m_model.Elements[3].BmpLocalPath.isEmpty());

    QVERIFY(m_model.ScreenBmpPicture);
    QCOMPARE(m_model.ScreenBmpPicture->size(), QSize(320, 480));
    QCOMPARE(m_model.ScreenBmpRuntimePath, QStringLiteral("/sdcard/bg.bmp"));
    // The missing and the broken bitmap are counted in the status line instead of a message box.
    QCOMPARE(m_model.StatusText,
             QStringLiteral("Project loaded: pictures.z4rscreen (1 bitmap not found, 1 unreadable bitmap)"));
}

void ProjectFlowsTest::loadBackgroundOfTheOtherOrientation()
{
    const QString background = m_dir->filePath(QStringLiteral("bg.bmp"));
    SaveBmp(background, 320, 480);
    const QString path = m_dir->filePath(QStringLiteral("turned.z4rscreen"));
    // A 320x480 background in a landscape project is the wrong size: no picture is held, but its
    // name and both paths are kept.
    QVERIFY(WriteFile(path, "Z4RSCREEN1\r\nORIENTATION\tLANDSCAPE\r\nBACKGROUNDBMP\tbg.bmp\t" +
                                background.toUtf8() + "\t/spiffs/bg.bmp\r\n"));
    m_platform.openFileAnswers.push_back(path);
    LoadProject(m_model, m_platform);
    QVERIFY(m_model.LandscapeMode);
    QVERIFY(!m_model.ScreenBmpPicture);
    QCOMPARE(m_model.ScreenBmpName, QStringLiteral("bg.bmp"));
    QCOMPARE(m_model.ScreenBmpLocalPath, background);
    QCOMPARE(m_model.ScreenBmpRuntimePath, QStringLiteral("/spiffs/bg.bmp"));
}

void ProjectFlowsTest::loadedStatusText_data()
{
    QTest::addColumn<QList<qint64>>("counts"); // past limit, keyboards, lines, not found, unreadable, size
    QTest::addColumn<QString>("text");
    using C = QList<qint64>;
    const QString loaded = QStringLiteral("Project loaded: x.z4rscreen");
    // Zero counts are left out, and with nothing skipped there is no bracket at all.
    QTest::newRow("nothing skipped") << C{0, 0, 0, 0, 0, 0} << loaded;
    // The first three counts follow "skipped" and are joined by commas. The bitmap counts follow
    // after a semicolon. One extra keyboard reads "1 second keyboard", more read "N keyboards
    // after the first".
    QTest::newRow("the example")
        << C{144, 1, 3, 2, 0, 0}
        << loaded +
               " (skipped 144 elements past the 48-element limit, 1 second keyboard, 3 unreadable lines; "
               "2 bitmaps not found)";
    QTest::newRow("singulars") << C{1, 1, 1, 1, 1, 1}
                               << loaded +
                                      " (skipped 1 element past the 48-element limit, 1 second keyboard, "
                                      "1 unreadable line; 1 bitmap not found, 1 unreadable bitmap, "
                                      "1 background bitmap of the wrong size)";
    QTest::newRow("plurals") << C{2, 2, 2, 2, 2, 0}
                             << loaded + " (skipped 2 elements past the 48-element limit, 2 keyboards after "
                                         "the first, 2 unreadable lines; 2 bitmaps not found, 2 unreadable "
                                         "bitmaps)";
    QTest::newRow("elements only") << C{5, 0, 0, 0, 0, 0}
                                   << loaded + " (skipped 5 elements past the 48-element limit)";
    QTest::newRow("keyboard only") << C{0, 1, 0, 0, 0, 0} << loaded + " (skipped 1 second keyboard)";
    QTest::newRow("lines only") << C{0, 0, 7, 0, 0, 0} << loaded + " (skipped 7 unreadable lines)";
    // With only bitmap counts the word "skipped" is left out.
    QTest::newRow("bitmaps only") << C{0, 0, 0, 0, 3, 0} << loaded + " (3 unreadable bitmaps)";
    QTest::newRow("background only") << C{0, 0, 0, 0, 0, 1}
                                     << loaded + " (1 background bitmap of the wrong size)";
}

void ProjectFlowsTest::loadedStatusText()
{
    QFETCH(QList<qint64>, counts);
    QFETCH(QString, text);
    // The fields are filled in the column order given by the comment on the counts column.
    LoadSkips skips;
    skips.elementsPastLimit = counts[0];
    skips.extraKeyboards = counts[1];
    skips.unreadableLines = counts[2];
    skips.bitmapsNotFound = counts[3];
    skips.bitmapsUnreadable = counts[4];
    skips.backgroundsOfAnotherSize = counts[5];
    QCOMPARE(LoadedStatusText(QStringLiteral("x.z4rscreen"), skips), text);
}

// Fifty elements, two of them keyboards, and a line the reader does not know:
// the same screen as ever, and a status line that says what was left out.
void ProjectFlowsTest::loadSaysWhatItSkipped()
{
    // COLOUR is the line the reader does not know. Record 20 is the second keyboard and is
    // dropped, leaving 49 elements. Of these the first 48 are kept, so one falls past the limit
    // and the last kept is number 49.
    QByteArray file = "Z4RSCREEN1\r\nSCREEN\t0\tBusy\r\nCOLOUR\t31\r\n";
    for (int i = 1; i <= 50; ++i)
        file += (i == 10 || i == 20) ? ButtonRecord(i).replace("Button", "Keyboard") : ButtonRecord(i);
    const QString path = m_dir->filePath(QStringLiteral("busy.z4rscreen"));
    QVERIFY(WriteFile(path, file));
    m_platform.openFileAnswers.push_back(path);
    LoadProject(m_model, m_platform);

    QVERIFY(m_platform.messages.isEmpty());
    QCOMPARE(m_model.StatusText,
             QStringLiteral("Project loaded: busy.z4rscreen (skipped 1 element past the 48-element limit, "
                            "1 second keyboard, 1 unreadable line)"));
    // The loaded screen must equal what ReadProjectBytes and ApplyLoadedScreen make of the same
    // bytes on a fresh model.
    const ProjectReadResult read = ReadProjectBytes(file);
    QCOMPARE(WriteProjectText(m_model), [&read] {
        ScreenModel same;
        ApplyLoadedScreen(same, read.project);
        return WriteProjectText(same);
    }());
    QCOMPARE(m_model.Elements.size(), size_t(48));
    // Index 9 holds number 10, the first keyboard, which is kept.
    QCOMPARE(m_model.Elements[9].Kind, QStringLiteral("Keyboard"));
    QCOMPARE(m_model.Elements.back().Number, qint64(49));
}

void ProjectFlowsTest::loadWithoutWaiting_data()
{
    QTest::addColumn<QString>("source"); // "fifo" or "kmsg"
    QTest::addColumn<QString>("role");   // "project", "bitmap" or "background"
    // Six rows: each blocking source in each of the three roles.
    for (const char *source : {"fifo", "kmsg"}) {
        for (const char *role : {"project", "bitmap", "background"})
            QTest::newRow(
                qPrintable(QStringLiteral("%1 as %2").arg(QLatin1String(source), QLatin1String(role))))
                << QString::fromLatin1(source) << QString::fromLatin1(role);
    }
}

// A pipe without a writer, and /proc/kmsg (an empty regular file by its
// looks, whose read blocks), named as the project or as a bitmap of one.
void ProjectFlowsTest::loadWithoutWaiting()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, source);
    QFETCH(QString, role);
    QString blocking;
    if (source == QLatin1String("fifo")) {
        blocking = m_dir->filePath(QStringLiteral("pipe.bmp"));
        QCOMPARE(::mkfifo(QFile::encodeName(blocking).constData(), 0600), 0);
    } else {
        blocking = QStringLiteral("/proc/kmsg");
        // Skipped where the file is missing or cannot be read, since it could not then block.
        if (::access("/proc/kmsg", R_OK) != 0)
            QSKIP("/proc/kmsg is absent or cannot be read here");
    }
    QString path = blocking;
    // For the two bitmap roles, a project file is written that names the blocking path, instead of
    // opening it directly.
    if (role != QLatin1String("project")) {
        path = m_dir->filePath(QStringLiteral("names-it.z4rscreen"));
        const QByteArray record = role == QLatin1String("bitmap")
                                      ? BitmapRecord(1, blocking)
                                      : "BACKGROUNDBMP\tbg.bmp\t" + blocking.toUtf8() + "\t\r\n";
        QVERIFY(WriteFile(path, "Z4RSCREEN1\r\n" + record));
    }
    const QString before = Snapshot(m_model);

    QElapsedTimer timer;
    timer.start();
    {
        // The guard covers only the load, so the alarm cannot fire during the checks.
        HangGuard guard;
        m_platform.openFileAnswers.push_back(path);
        LoadProject(m_model, m_platform);
    }
    // Under ten seconds shows the load did not wait on the read. The 60-second alarm only ends a
    // run that hangs.
    QVERIFY(timer.elapsed() < 10000);

    // As the project, the path is refused with the load-failure message and the model is
    // untouched. As a bitmap, it only counts as unreadable.
    if (role == QLatin1String("project")) {
        QCOMPARE(m_platform.messages.size(), 1);
        QVERIFY2(
            m_platform.messages.front().startsWith(QStringLiteral("The project could not be loaded.\r\n")),
            qPrintable(m_platform.messages.front()));
        QCOMPARE(Snapshot(m_model), before);
        return;
    }
    QVERIFY(m_platform.messages.isEmpty());
    QCOMPARE(m_model.StatusText, QStringLiteral("Project loaded: names-it.z4rscreen (1 unreadable bitmap)"));
    QVERIFY(!m_model.ScreenBmpPicture);
    if (role == QLatin1String("bitmap")) {
        QCOMPARE(m_model.Elements.size(), size_t(1));
        QVERIFY(!m_model.Elements.front().BmpPicture);
    } else {
        // The background keeps the path it names even though no picture was read.
        QCOMPARE(m_model.ScreenBmpLocalPath, blocking);
    }
#else
    QSKIP("needs pipes and /proc");
#endif
}

// One 4096 x 4096 BMP named by 48 elements, in several spellings of its path:
// one picture, decoded once, shared by all.
void ProjectFlowsTest::elementsShareOnePicture()
{
    const QString big = m_dir->filePath(QStringLiteral("big.bmp"));
    // A 4096x4096 black BMP, large enough that decoding it once per element would be costly.
    QVERIFY(PictureFiles::WriteBlackBmp(big, 4096, 4096));
    const QStringList spellings = {big, m_dir->path() + QStringLiteral("/./big.bmp"),
                                   m_dir->path() + QStringLiteral("//big.bmp")};
    QByteArray file = "Z4RSCREEN1\r\n";
    for (int i = 1; i <= 48; ++i)
        file += BitmapRecord(i, spellings[i % spellings.size()]);
    const QString path = m_dir->filePath(QStringLiteral("big.z4rscreen"));
    QVERIFY(WriteFile(path, file));

    m_platform.openFileAnswers.push_back(path);
    LoadProject(m_model, m_platform);

    QVERIFY(m_platform.messages.isEmpty());
    QCOMPARE(m_model.StatusText, QStringLiteral("Project loaded: big.z4rscreen"));
    QCOMPARE(m_model.Elements.size(), size_t(48));
    const SharedPicture &first = m_model.Elements.front().BmpPicture;
    QVERIFY(first);
    QCOMPARE(first->size(), QSize(4096, 4096));
    for (const DesignElement &e : m_model.Elements)
        QCOMPARE(e.BmpPicture.get(), first.get());
    // Only the 48 elements hold it: the load kept no copy.
    QCOMPARE(first.use_count(), long(48));
}

void ProjectFlowsTest::backgroundSharesTheElementsPicture()
{
    const QString background = m_dir->filePath(QStringLiteral("bg.bmp"));
    SaveBmp(background, 320, 480);
    const QString path = m_dir->filePath(QStringLiteral("bg.z4rscreen"));
    QVERIFY(WriteFile(path, "Z4RSCREEN1\r\nBACKGROUNDBMP\tbg.bmp\t" + background.toUtf8() + "\t\r\n" +
                                BitmapRecord(1, background) + BitmapRecord(2, background)));
    m_platform.openFileAnswers.push_back(path);
    LoadProject(m_model, m_platform);
    QVERIFY(m_model.ScreenBmpPicture);
    QCOMPARE(m_model.Elements.size(), size_t(2));
    // The background and both elements hold the one decoded picture. The 320x480 file fits the
    // portrait screen, so the background loads.
    QCOMPARE(m_model.Elements[0].BmpPicture.get(), m_model.ScreenBmpPicture.get());
    QCOMPARE(m_model.Elements[1].BmpPicture.get(), m_model.ScreenBmpPicture.get());
    QCOMPARE(m_model.StatusText, QStringLiteral("Project loaded: bg.z4rscreen"));
}

void ProjectFlowsTest::saveThenLoadGivesTheSameFile()
{
    const QString path = m_dir->filePath(QStringLiteral("again.z4rscreen"));
    m_platform.saveFileAnswers.push_back(path);
    // The edited screen is saved and then loaded into a fresh model, to compare what comes back.
    SaveProject(m_model, m_platform);
    const QByteArray saved = ReadFile(path);

    ScreenModel other;
    m_platform.openFileAnswers.push_back(path);
    LoadProject(other, m_platform);
    QVERIFY(m_platform.messages.isEmpty());
    // The label's icon number and keyboard target come back as 1 (the reader's limits).
    for (DesignElement &e : m_model.Elements) {
        // The same floor of 1 is applied to the original model, so the two writer texts can be
        // compared.
        e.IconNumber = std::max<qint64>(1, e.IconNumber);
        e.KeyboardTarget = std::max<qint64>(1, e.KeyboardTarget);
    }
    QCOMPARE(WriteProjectText(other), WriteProjectText(m_model));
    // The edited screen's background names a file that is not there.
    QCOMPARE(other.StatusText, QStringLiteral("Project loaded: again.z4rscreen (1 bitmap not found)"));
    // The save must have written a non-empty file.
    QVERIFY(!saved.isEmpty());
}

// Runs the slots without a GUI application; the .moc include serves the Q_OBJECT class declared in
// this file.
QTEST_GUILESS_MAIN(ProjectFlowsTest)
#include "tst_ProjectFlows.moc"

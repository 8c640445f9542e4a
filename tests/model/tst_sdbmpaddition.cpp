/*
 * Tests adding an SD card bitmap element to a screen. ScreenModel::AddElement with the "SDBmp"
 * kind drives a file dialog and then a storage prompt through FakePlatform, whose queued answers
 * and recorded calls let each row script the user's choices and check what was shown. initTestCase
 * writes every fixture file once into a temporary directory that all slots share, so the slots
 * depend on it running first. The helpers beneath AddElement (LoadBmpFile, DecodeBmp, SelectSDBmp
 * and ChooseBmpRuntimePath) are also tested on their own for load failures, colour depths, the
 * picture size limit and runtime paths.
 */
#include "FakePlatform.h"
#include "PictureFiles.h"
#include "editor/BitmapSelection.h"
#include "model/ScreenModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// The exact texts the code must show; the tests compare them character for character, so a wording
// change in the code needs the same change here.
const QString kDialogTitle = QStringLiteral("Select a 16-bit or 24-bit BMP for the SD card");
const QString kStoragePrompt = QStringLiteral("Where will this BMP be stored on the ESP32?\n"
                                              "Enter S for SD card (/sdcard) or P for SPIFFS (/spiffs).");
const QString kNameMessage = QStringLiteral("Please select a file whose name ends in .bmp.");
const QString kLoadMessage = QStringLiteral("The BMP could not be loaded.");

// How the storage prompt is answered.
const QString kCancel = QStringLiteral("<cancel>");
// Sentinels for the storage column: kCancel makes the fake cancel the prompt, kNotAsked queues no
// answer and expects the prompt never to be shown.
const QString kNotAsked = QStringLiteral("<not asked>");

// The message a row expects: None means no message at all, BadName exactly kNameMessage, and
// LoadFailed a two-line text beginning with kLoadMessage.
enum class Message { None, BadName, LoadFailed };

} // namespace

// The enum needs a metatype so QTest can use it as a data column type.
Q_DECLARE_METATYPE(Message)

class TestSDBmpAddition : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void addBitmap_data();
    void addBitmap();
    void loadFailureMessages_data();
    void loadFailureMessages();
    void sixteenAndTwentyFourBitBmpsLoad_data();
    void sixteenAndTwentyFourBitBmpsLoad();
    void pictureSizeLimit_data();
    void pictureSizeLimit();
    void selectSDBmpClearsResultsOnFailure();
    void chooseBmpRuntimePath_data();
    void chooseBmpRuntimePath();
    void secondBitmapSharesNothingWithTheFirst();

  private:
    // Every fixture lives in m_dir, and this maps a bare file name to its full path there.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    void writeBmp(const QString &name, int w, int h);
    void writeBytes(const QString &name, const QByteArray &bytes);

    // Removed together with its files when the test object is destroyed at the end of the run.
    QTemporaryDir m_dir;
};

void TestSDBmpAddition::writeBmp(const QString &name, int w, int h)
{
    // An RGB888 image saved as BMP gives a valid 24-bit bitmap of the requested size, filled with
    // one colour.
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(QColor(10, 200, 30));
    QVERIFY(image.save(path(name), "BMP"));
}

void TestSDBmpAddition::writeBytes(const QString &name, const QByteArray &bytes)
{
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A failed check inside a helper returns only from the helper; the failure is still recorded
    // and the caller carries on.
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

void TestSDBmpAddition::initTestCase()
{
    QVERIFY(m_dir.isValid());
    writeBmp(QStringLiteral("small.bmp"), 100, 50);
    writeBmp(QStringLiteral("large.bmp"), 800, 600);
    writeBmp(QStringLiteral("SHOUT.BMP"), 40, 30);
    // Blanks and non-ASCII letters in the file name check that paths and captions keep the name
    // unchanged.
    writeBmp(QString::fromUtf8("my pic \u00E9t\u00E9.bmp"), 20, 10);
    writeBmp(QStringLiteral("picture.png"), 20, 10);
    // A name that is only the extension is expected to be refused with the bad-name message.
    writeBmp(QStringLiteral(".bmp"), 20, 10);
    writeBmp(QStringLiteral("a.bmp.png"), 20, 10);
    writeBytes(QStringLiteral("empty.bmp"), QByteArray());
    // A BMP signature followed by nonsense.
    writeBytes(QStringLiteral("corrupt.bmp"), QByteArray("BM\x01\x02garbage that is no bitmap at all", 36));
    // A text file that merely carries a .bmp name.
    writeBytes(QStringLiteral("text.bmp"), QByteArray("just some words\r\n"));
    // A valid header that claims 60000 x 60000 pixels over a few bytes of data.
    QByteArray huge = PictureFiles::BmpHeaders(60000, 60000, 24, 0, 0, 16);
    // Only 16 bytes of pixel data follow a header claiming a far larger picture, so decoding is
    // expected to fail.
    huge.append(QByteArray(16, '\x7f'));
    writeBytes(QStringLiteral("huge.bmp"), huge);

    // Pictures of other formats that carry a .bmp name: the device could not open them.
    writeBytes(QStringLiteral("png.bmp"), PictureFiles::Encoded(20, 10, "PNG"));
    writeBytes(QStringLiteral("gif.bmp"), PictureFiles::Gif1x1());
    writeBytes(QStringLiteral("ppm.bmp"), PictureFiles::Encoded(20, 10, "PPM"));
    writeBytes(QStringLiteral("xpm.bmp"), PictureFiles::Encoded(20, 10, "XPM"));
    writeBytes(QStringLiteral("rgb565.bmp"), PictureFiles::Bmp16(30, 20, 0xF800, true));
    writeBytes(QStringLiteral("rgb555.bmp"), PictureFiles::Bmp16(30, 20, 0x001F, false));
#ifdef Q_OS_UNIX
    // On Unix a FIFO named pipe.bmp is created with owner read and write rights; loading it is
    // expected to fail rather than be treated as a bitmap.
    QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.bmp"))).constData(), 0600), 0);
#endif
    // A valid start and a size beyond the 64 MiB a bitmap file may have (sparse: it costs no disk).
    writeBytes(QStringLiteral("oversized.bmp"), PictureFiles::Bmp24(4, 4));
    // The file is extended to one byte beyond 64 MiB, so LoadBmpFile is expected to reject it by
    // its size.
    QVERIFY(QFile::resize(path(QStringLiteral("oversized.bmp")), 64 * 1024 * 1024 + 1));
}

void TestSDBmpAddition::addBitmap_data()
{
    QTest::addColumn<QString>("file");    // empty: the file dialog is cancelled
    QTest::addColumn<QString>("storage"); // the answer typed into the storage prompt
    QTest::addColumn<Message>("message");
    QTest::addColumn<QString>("runtimePath"); // empty: nothing is added
    QTest::addColumn<qint64>("before");       // elements already on the screen
    // The expected X, Y, W and H of the new element; empty when nothing is added.
    QTest::addColumn<QList<qint64>>("geometry");

    using G = QList<qint64>;
    // Rows answered kNotAsked fail before the storage prompt, so they show at most a name or load
    // message.
    QTest::newRow("file dialog cancelled") << "" << kNotAsked << Message::None << "" << qint64(1) << G{};
    QTest::newRow("png name") << "picture.png" << kNotAsked << Message::BadName << "" << qint64(1) << G{};
    QTest::newRow("name exactly .bmp") << ".bmp" << kNotAsked << Message::BadName << "" << qint64(1) << G{};
    QTest::newRow("name ending .bmp.png")
        << "a.bmp.png" << kNotAsked << Message::BadName << "" << qint64(1) << G{};
    QTest::newRow("zero-byte file") << "empty.bmp" << kNotAsked << Message::LoadFailed << "" << qint64(1)
                                    << G{};
    QTest::newRow("corrupt BMP") << "corrupt.bmp" << kNotAsked << Message::LoadFailed << "" << qint64(1)
                                 << G{};
    QTest::newRow("text with a bmp name")
        << "text.bmp" << kNotAsked << Message::LoadFailed << "" << qint64(1) << G{};
    QTest::newRow("missing file") << "gone.bmp" << kNotAsked << Message::LoadFailed << "" << qint64(1) << G{};
    QTest::newRow("header claiming a huge picture")
        << "huge.bmp" << kNotAsked << Message::LoadFailed << "" << qint64(1) << G{};
    QTest::newRow("PNG named .bmp") << "png.bmp" << kNotAsked << Message::LoadFailed << "" << qint64(1)
                                    << G{};
    QTest::newRow("GIF named .bmp") << "gif.bmp" << kNotAsked << Message::LoadFailed << "" << qint64(1)
                                    << G{};
#ifdef Q_OS_UNIX
    QTest::newRow("pipe named .bmp") << "pipe.bmp" << kNotAsked << Message::LoadFailed << "" << qint64(1)
                                     << G{};
#endif
    // 16-bit bitmaps in both 5-6-5 and 5-5-5 layouts are accepted and added like 24-bit ones.
    QTest::newRow("16-bit 5-6-5 BMP")
        << "rgb565.bmp"
        << "S" << Message::None << "/sdcard/rgb565.bmp" << qint64(1) << G{26, 26, 30, 20};
    QTest::newRow("16-bit 5-5-5 BMP")
        << "rgb555.bmp"
        << "S" << Message::None << "/sdcard/rgb555.bmp" << qint64(1) << G{26, 26, 30, 20};
    // Only a single S or P after trimming is accepted; "SD", "/spiffs" or an empty answer add
    // nothing and show no message.
    QTest::newRow("answer SD") << "small.bmp"
                               << "SD" << Message::None << "" << qint64(1) << G{};
    QTest::newRow("answer /spiffs") << "small.bmp"
                                    << "/spiffs" << Message::None << "" << qint64(1) << G{};
    QTest::newRow("empty answer with OK") << "small.bmp"
                                          << "" << Message::None << "" << qint64(1) << G{};
    QTest::newRow("storage prompt cancelled")
        << "small.bmp" << kCancel << Message::None << "" << qint64(1) << G{};
    // The position is offset by the number of elements already on the screen: 20 plus 6 for each,
    // so 0 gives 20, 1 gives 26 and 7 gives 62; width and height come from the picture.
    QTest::newRow("S") << "small.bmp"
                       << "S" << Message::None << "/sdcard/small.bmp" << qint64(1) << G{26, 26, 100, 50};
    QTest::newRow("lower-case s") << "small.bmp"
                                  << "s" << Message::None << "/sdcard/small.bmp" << qint64(0)
                                  << G{20, 20, 100, 50};
    QTest::newRow("S with blanks") << "small.bmp"
                                   << "  S \t" << Message::None << "/sdcard/small.bmp" << qint64(7)
                                   << G{62, 62, 100, 50};
    QTest::newRow("P") << "small.bmp"
                       << "P" << Message::None << "/spiffs/small.bmp" << qint64(1) << G{26, 26, 100, 50};
    QTest::newRow("lower-case p with blanks")
        << "small.bmp"
        << " p " << Message::None << "/spiffs/small.bmp" << qint64(2) << G{32, 32, 100, 50};
    // With 3 elements the offset would be 38, but an 800 x 600 picture is placed at 0, 0 and sized
    // 320 x 480.
    QTest::newRow("800 x 600 clamped")
        << "large.bmp"
        << "S" << Message::None << "/sdcard/large.bmp" << qint64(3) << G{0, 0, 320, 480};
    QTest::newRow("upper-case .BMP") << "SHOUT.BMP"
                                     << "P" << Message::None << "/spiffs/SHOUT.BMP" << qint64(1)
                                     << G{26, 26, 40, 30};
    // The runtime path appends the file name exactly as chosen, blanks and non-ASCII letters
    // included.
    const QString odd = QString::fromUtf8("my pic \u00E9t\u00E9.bmp");
    QTest::newRow("blanks and non-ASCII in the name")
        << odd << "S" << Message::None << QStringLiteral("/sdcard/") + odd << qint64(1) << G{26, 26, 20, 10};
}

void TestSDBmpAddition::addBitmap()
{
    QFETCH(QString, file);
    QFETCH(QString, storage);
    QFETCH(Message, message);
    QFETCH(QString, runtimePath);
    QFETCH(qint64, before);
    QFETCH(QList<qint64>, geometry);

    ScreenModel model;
    // A known screen colour lets the test check that the new element's BackgroundColor is copied
    // from it.
    model.ScreenColor = QStringLiteral("2016");
    for (qint64 i = 0; i < before; ++i)
        model.Elements.push_back(DesignElement(QStringLiteral("Button"), i + 1, 0, 0, 10, 10));
    // Selected is -1 on an empty screen; its value is saved to prove that a failed add leaves it
    // alone.
    model.Selected = before > 0 ? 0 : -1;
    const qint64 selectedBefore = model.Selected;
    int repaints = 0;
    // Counts repaint requests: one is expected after a successful add and none after a failure.
    model.RepaintRequested = [&repaints] { ++repaints; };

    FakePlatform platform;
    // An empty file column queues no dialog answer, so the fake returns none.
    if (!file.isEmpty())
        platform.openFileAnswers.push_back(path(file));
    if (storage == kCancel)
        platform.cancelPrompt();
    else if (storage != kNotAsked)
        platform.answerPrompt(storage);

    // The dialog comes first; the storage prompt follows only for a file that loaded, which is why
    // load failures expect no prompt.
    model.AddElement(QStringLiteral("SDBmp"), platform);

    // The dialog is opened exactly once with an empty filter, so the .bmp check happens on the
    // returned name.
    QCOMPARE(platform.openFileCalls.size(), 1);
    QCOMPARE(platform.openFileCalls[0].title, kDialogTitle);
    QVERIFY(platform.openFileCalls[0].filter.isEmpty());

    switch (message) {
    case Message::None:
        QVERIFY2(platform.messages.isEmpty(), qPrintable(platform.messages.join(u'|')));
        break;
    case Message::BadName:
        QCOMPARE(platform.messages, QStringList{kNameMessage});
        break;
    case Message::LoadFailed: {
        QCOMPARE(platform.messages.size(), 1);
        const QStringList lines = platform.messages[0].split(u'\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], kLoadMessage);
        // The second line carries the load error's detail and must not be blank.
        QVERIFY(!lines[1].trimmed().isEmpty());
        break;
    }
    }

    if (storage == kNotAsked) {
        QVERIFY(platform.promptCalls.isEmpty());
    } else {
        QCOMPARE(platform.promptCalls.size(), 1);
        QCOMPARE(platform.promptCalls[0].prompt, kStoragePrompt);
        QCOMPARE(platform.promptCalls[0].title, QStringLiteral("BMP storage"));
        QCOMPARE(platform.promptCalls[0].defaultText, QStringLiteral("S"));
    }

    // On any failure the model stays exactly as it was.
    if (runtimePath.isEmpty()) {
        QCOMPARE(model.Count(), before);
        QCOMPARE(model.Selected, selectedBefore);
        QCOMPARE(repaints, 0);
        return;
    }

    QCOMPARE(model.Count(), before + 1);
    // The new element is appended and selected, so its index equals the earlier count.
    QCOMPARE(model.Selected, before);
    QCOMPARE(repaints, 1);
    const DesignElement &e = model.Elements.back();
    const QImage expectedImage(path(file));
    QCOMPARE(e.Kind, QStringLiteral("SDBmp"));
    QCOMPARE(e.Number, before + 1);
    // The name suffix counts SDBmp elements, not the element number: with 7 Buttons before it the
    // number is 8 but the name is still SDBMP1.
    QCOMPARE(e.Name, QStringLiteral("SDBMP1"));
    QCOMPARE(e.Caption, file);
    // The local path is absolute and uses the platform's native separators.
    QCOMPARE(e.BmpLocalPath, QDir::toNativeSeparators(QFileInfo(path(file)).absoluteFilePath()));
    QCOMPARE(e.BmpRuntimePath, runtimePath);
    QCOMPARE(e.BackgroundColor, QStringLiteral("2016"));
    QVERIFY(e.BmpPicture);
    // The stored picture must match the size Qt itself decodes from the same file.
    QCOMPARE(e.BmpPicture->size(), expectedImage.size());
    QCOMPARE((QList<qint64>{e.X, e.Y, e.W, e.H}), geometry);
}

void TestSDBmpAddition::loadFailureMessages_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("zero-byte file") << "empty.bmp";
    QTest::newRow("corrupt BMP") << "corrupt.bmp";
    QTest::newRow("missing file") << "gone.bmp";
    QTest::newRow("header claiming a huge picture") << "huge.bmp";
    QTest::newRow("PNG named .bmp") << "png.bmp";
    QTest::newRow("GIF named .bmp") << "gif.bmp";
    QTest::newRow("PPM named .bmp") << "ppm.bmp";
    QTest::newRow("file beyond 64 MiB") << "oversized.bmp";
    QTest::newRow("XPM named .bmp") << "xpm.bmp";
#ifdef Q_OS_UNIX
    QTest::newRow("pipe named .bmp") << "pipe.bmp";
#endif
}

void TestSDBmpAddition::loadFailureMessages()
{
    QFETCH(QString, file);
    // Every listed file, including PPM, XPM and the oversized file, must give no picture and a
    // non-empty error.
    const BmpLoadResult result = LoadBmpFile(path(file));
    QVERIFY(!result.picture);
    QVERIFY(!result.error.isEmpty());
}

void TestSDBmpAddition::sixteenAndTwentyFourBitBmpsLoad_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRgb>("pixel"); // the decoder widens 5 and 6 bits by shifting them up
    // Shifting widens the channels: 0xF800 holds red 31 in 5 bits, and 31 shifted up 3 is 248;
    // 0x07E0 holds green 63 in 6 bits, and 63 shifted up 2 is 252.
    QTest::newRow("16-bit 5-6-5 red")
        << PictureFiles::Bmp16(3, 2, 0xF800, true) << QSize(3, 2) << qRgb(248, 0, 0);
    QTest::newRow("16-bit 5-6-5 green")
        << PictureFiles::Bmp16(5, 1, 0x07E0, true) << QSize(5, 1) << qRgb(0, 252, 0);
    QTest::newRow("16-bit 5-5-5 blue")
        << PictureFiles::Bmp16(1, 4, 0x001F, false) << QSize(1, 4) << qRgb(0, 0, 248);
    QTest::newRow("24-bit") << PictureFiles::Bmp24(7, 3) << QSize(7, 3) << qRgb(200, 40, 10);
}

void TestSDBmpAddition::sixteenAndTwentyFourBitBmpsLoad()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(QRgb, pixel);
    const BmpLoadResult decoded = DecodeBmp(bytes);
    QVERIFY2(decoded.picture, qPrintable(decoded.error));
    QCOMPARE(decoded.picture->size(), size);
    // The bottom-right pixel is read and its alpha forced to opaque, so only the colour channels
    // are compared.
    QCOMPARE(decoded.picture->pixel(size.width() - 1, size.height() - 1) | 0xFF000000u, pixel);

    // The same bytes are written and loaded through the file path to show LoadBmpFile accepts both
    // depths too.
    writeBytes(QStringLiteral("depth.bmp"), bytes);
    const BmpLoadResult loaded = LoadBmpFile(path(QStringLiteral("depth.bmp")));
    QVERIFY(loaded.picture);
    QCOMPARE(loaded.picture->size(), size);
}

void TestSDBmpAddition::pictureSizeLimit_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<bool>("loads");
    // A 24-bit BMP decodes to four bytes a pixel: 4096 x 4096 is exactly 64 MiB.
    QTest::newRow("4096 x 4096") << 4096 << 4096 << true;
    // 8192 x 2048 x 4 bytes is also exactly 64 MiB, so the limit is on the total, not on either
    // side.
    QTest::newRow("8192 x 2048") << 8192 << 2048 << true;
    // One more column gives 4097 x 4096 x 4, which is 16384 bytes over the limit.
    QTest::newRow("4097 x 4096") << 4097 << 4096 << false;
    QTest::newRow("8192 x 2049") << 8192 << 2049 << false;
}

// Headers that claim a large picture over a few rows of data: the decoder
// would allocate the whole picture before it finds the data short.
void TestSDBmpAddition::pictureSizeLimit()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(bool, loads);
    QByteArray bytes = PictureFiles::BmpHeaders(w, h, 24, 0, 0, 0);
    // RowBytes gives the padded size of one row, and only two rows are supplied.
    bytes += QByteArray(PictureFiles::RowBytes(w, 24) * 2, '\x40');
    if (!loads)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("allocation limit of 64 megabytes")));
    const BmpLoadResult result = DecodeBmp(bytes);
    QCOMPARE(bool(result.picture), loads);
    if (loads)
        QCOMPARE(result.picture->size(), QSize(w, h));
    else
        QVERIFY(!result.error.isEmpty());
}

void TestSDBmpAddition::selectSDBmpClearsResultsOnFailure()
{
    // Three ways to fail: the dialog returns nothing, the name has the wrong extension, or the
    // data cannot be decoded.
    const QStringList failing{QString(), QStringLiteral("picture.png"), QStringLiteral("corrupt.bmp")};
    for (const QString &name : failing) {
        FakePlatform platform;
        if (!name.isEmpty())
            platform.openFileAnswers.push_back(path(name));
        // The outputs start filled so the test can see that a failure empties them.
        BmpFile file{QStringLiteral("old.bmp"), QStringLiteral("/old.bmp")};
        SharedPicture picture = std::make_shared<const QImage>(2, 2, QImage::Format_RGB32);
        QVERIFY(!SelectSDBmp(platform, file, picture));
        QVERIFY2(file.name.isEmpty() && file.nativePath.isEmpty(), qPrintable(name));
        // The picture is checked as cleared only after the decode failure; the other two cases
        // check only the file fields.
        if (name == QLatin1String("corrupt.bmp"))
            QVERIFY(!picture);
    }

    FakePlatform platform;
    platform.openFileAnswers.push_back(path(QStringLiteral("small.bmp")));
    BmpFile file;
    SharedPicture picture;
    // On success both the file name and the decoded picture are filled in.
    QVERIFY(SelectSDBmp(platform, file, picture));
    QCOMPARE(file.name, QStringLiteral("small.bmp"));
    QVERIFY(picture);
    QCOMPARE(picture->size(), QSize(100, 50));
}

void TestSDBmpAddition::chooseBmpRuntimePath_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expected");

    QTest::newRow("S") << "S"
                       << "/sdcard/pic.bmp";
    QTest::newRow("s") << "s"
                       << "/sdcard/pic.bmp";
    QTest::newRow("S with blanks") << " S "
                                   << "/sdcard/pic.bmp";
    QTest::newRow("P") << "P"
                       << "/spiffs/pic.bmp";
    QTest::newRow("p") << "p"
                       << "/spiffs/pic.bmp";
    // Trimming removes tabs and line breaks as well as blanks.
    QTest::newRow("P with tab and line break") << "\tP\n"
                                               << "/spiffs/pic.bmp";
    QTest::newRow("SD") << "SD"
                        << "";
    QTest::newRow("/spiffs") << "/spiffs"
                             << "";
    QTest::newRow("empty with OK") << ""
                                   << "";
    QTest::newRow("blank with OK") << "   "
                                   << "";
    QTest::newRow("cancelled") << kCancel << "";
}

void TestSDBmpAddition::chooseBmpRuntimePath()
{
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    FakePlatform platform;
    if (answer == kCancel)
        platform.cancelPrompt();
    else
        platform.answerPrompt(answer);
    QCOMPARE(ChooseBmpRuntimePath(platform, QStringLiteral("pic.bmp")), expected);
    // The prompt is shown exactly once and no message follows, even for an answer that is not
    // accepted.
    QCOMPARE(platform.promptCalls.size(), 1);
    QVERIFY(platform.messages.isEmpty());
}

void TestSDBmpAddition::secondBitmapSharesNothingWithTheFirst()
{
    ScreenModel model;
    FakePlatform platform;
    platform.openFileAnswers.push_back(path(QStringLiteral("small.bmp")));
    // Dialog and prompt answers are queued in order and consumed by the two AddElement calls one
    // after another.
    platform.answerPrompt(QStringLiteral("S"));
    platform.openFileAnswers.push_back(path(QStringLiteral("SHOUT.BMP")));
    platform.answerPrompt(QStringLiteral("P"));
    model.AddElement(QStringLiteral("SDBmp"), platform);
    // The kind is matched regardless of letter case and is stored as typed.
    model.AddElement(QStringLiteral("sdbmp"), platform);
    QCOMPARE(model.Count(), qint64(2));
    QCOMPARE(model.Elements[0].Name, QStringLiteral("SDBMP1"));
    QCOMPARE(model.Elements[1].Name, QStringLiteral("SDBMP2"));
    QCOMPARE(model.Elements[1].Kind, QStringLiteral("sdbmp"));
    QCOMPARE(model.Elements[1].BmpRuntimePath, QStringLiteral("/spiffs/SHOUT.BMP"));
    // Each element must own its own picture object rather than share the first one.
    QVERIFY(model.Elements[0].BmpPicture != model.Elements[1].BmpPicture);
}

QTEST_GUILESS_MAIN(TestSDBmpAddition)
#include "tst_sdbmpaddition.moc"

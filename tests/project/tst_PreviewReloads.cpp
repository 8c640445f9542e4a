/*
 * Tests the silent reloads of preview pictures that a project load runs for SDBmp elements and for
 * the screen background, and the BmpCache that backs them. initTestCase writes fixture files into
 * one temporary folder that every slot shares. They are valid BMPs of three sizes, a file with a
 * bitmap signature that does not decode, a folder and PNG and GIF data under .bmp names, a 16-bit
 * bitmap and, on Unix, a named pipe. Data rows name these files through PathFor. Each check
 * asserts the PreviewReload outcome and what happened to the held picture, and that every other
 * field of the element or model stays as it was.
 */
#include "PictureFiles.h"
#include "editor/BitmapSelection.h"
#include "editor/BmpCache.h"
#include "model/ScreenModel.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// Registers PreviewReload as a metatype so it can serve as a QTest data column type.
Q_DECLARE_METATYPE(PreviewReload)

// The silent reloads of preview pictures that a project load runs: they never
// show a message, and they touch nothing but the picture.
class PreviewReloadsTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void sdBmpPreview_data();
    void sdBmpPreview();
    void backgroundPreview_data();
    void backgroundPreview();
    void cacheSharesOnePicturePerFile();
    void cacheRemembersFailures();

  private:
    // A name in the temporary folder, or the text itself when it starts with "=".
    QString PathFor(const QString &pathText) const
    {
        // After the "=" the text is taken verbatim as the path. Rows can then give an empty, blank
        // or padded path that no file in the folder could produce.
        return pathText.startsWith(QLatin1Char('=')) ? pathText.mid(1) : m_dir.filePath(pathText);
    }

    // As a member, the folder and its fixtures last for the whole run and are removed when the
    // test object is destroyed.
    QTemporaryDir m_dir;
};

void PreviewReloadsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A failed QVERIFY inside the lambda records the failure but returns only from the lambda, so
    // initTestCase goes on to the next file.
    const auto save = [this](const char *name, int w, int h) {
        QImage image(w, h, QImage::Format_RGB888);
        image.fill(Qt::blue);
        QVERIFY(image.save(m_dir.filePath(QString::fromLatin1(name)), "BMP"));
    };
    save("small.bmp", 10, 20);
    save("portrait.bmp", 320, 480);
    save("landscape.bmp", 480, 320);
    // broken.bmp begins with the BM signature but holds no real bitmap, so it exists and opens yet
    // cannot be decoded.
    QFile broken(m_dir.filePath(QStringLiteral("broken.bmp")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    QVERIFY(broken.write("BM but not a bitmap") > 0);
    broken.close();
    // A folder with a .bmp name exists on disk but is not a readable file.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder.bmp")));
    QVERIFY(PictureFiles::WriteFile(m_dir.filePath(QStringLiteral("png.bmp")),
                                    PictureFiles::Encoded(10, 20, "PNG")));
    QVERIFY(PictureFiles::WriteFile(m_dir.filePath(QStringLiteral("gif.bmp")), PictureFiles::Gif1x1()));
    // A 12x8 16-bit bitmap, a pixel layout other than the 24-bit one QImage wrote above.
    QVERIFY(PictureFiles::WriteFile(m_dir.filePath(QStringLiteral("rgb565.bmp")),
                                    PictureFiles::Bmp16(12, 8, 0x07E0, true)));
#ifdef Q_OS_UNIX
    // A FIFO with no writer: opening it for reading would block, so the reload has to turn it away
    // without waiting.
    QCOMPARE(::mkfifo(QFile::encodeName(m_dir.filePath(QStringLiteral("pipe.bmp"))).constData(), 0600), 0);
#endif
}

void PreviewReloadsTest::sdBmpPreview_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("picture"); // "kept", "none" or the loaded size as WxH
    QTest::addColumn<PreviewReload>("reload");

    using R = PreviewReload;
    // "=" alone gives an empty path and "=  \t " an all-blank one. Both report NoPath and keep the
    // picture held before.
    QTest::newRow("empty path keeps the picture") << "="
                                                  << "kept" << R::NoPath;
    QTest::newRow("blank path keeps the picture") << "=  \t "
                                                  << "kept" << R::NoPath;
    QTest::newRow("missing file keeps the picture") << "gone.bmp"
                                                    << "kept" << R::NotFound;
    // An existing file's full path with one blank appended. The path is not trimmed, so the file
    // counts as missing, and a missing file keeps the old picture.
    QTest::newRow("path used untrimmed")
        << QStringLiteral("=") + m_dir.filePath(QStringLiteral("small.bmp")) + QStringLiteral(" ") << "kept"
        << R::NotFound;
    // Unlike a missing file, a file that exists but cannot be decoded drops the old picture.
    QTest::newRow("unloadable file drops the picture") << "broken.bmp"
                                                       << "none" << R::Unreadable;
    QTest::newRow("folder drops the picture") << "folder.bmp"
                                              << "none" << R::Unreadable;
    QTest::newRow("PNG named .bmp drops the picture") << "png.bmp"
                                                      << "none" << R::Unreadable;
    QTest::newRow("GIF named .bmp drops the picture") << "gif.bmp"
                                                      << "none" << R::Unreadable;
#ifdef Q_OS_UNIX
    QTest::newRow("pipe drops the picture at once") << "pipe.bmp"
                                                    << "none" << R::Unreadable;
#endif
    // The picture is loaded at the file's own 10x20 size, while the element's W and H stay 50 and
    // 60, as checked below.
    QTest::newRow("other size loads, size stays") << "small.bmp"
                                                  << "10x20" << R::Loaded;
    QTest::newRow("16-bit bitmap") << "rgb565.bmp"
                                   << "12x8" << R::Loaded;
    QTest::newRow("screen-sized bitmap") << "landscape.bmp"
                                         << "480x320" << R::Loaded;
}

void PreviewReloadsTest::sdBmpPreview()
{
    QFETCH(QString, path);
    QFETCH(QString, picture);
    QFETCH(PreviewReload, reload);

    // The checks below show X, Y, W and H as 7, 8, 50 and 60.
    DesignElement e(QStringLiteral("SDBmp"), 4, 7, 8, 50, 60);
    // This 3x3 picture marks what the element held before. "kept" compares the shared pointer
    // itself, so even an identical reload would count as a change.
    const SharedPicture before = std::make_shared<const QImage>(3, 3, QImage::Format_RGB32);
    e.BmpPicture = before;
    e.BmpLocalPath = PathFor(path);
    e.BmpRuntimePath = QStringLiteral("/sdcard/x.bmp");
    e.Caption = QStringLiteral("x.bmp");

    // Called without a cache, so each call decodes the file on its own.
    QCOMPARE(LoadSDBmpPreview(e), reload);

    if (picture == QLatin1String("kept")) {
        QCOMPARE(e.BmpPicture, before);
    } else if (picture == QLatin1String("none")) {
        QVERIFY(!e.BmpPicture);
    } else {
        QVERIFY(e.BmpPicture);
        QCOMPARE(QStringLiteral("%1x%2").arg(e.BmpPicture->width()).arg(e.BmpPicture->height()), picture);
    }
    // Whatever the outcome, the paths, caption and geometry must come through untouched: only
    // BmpPicture may change.
    QCOMPARE(e.BmpLocalPath, PathFor(path));
    QCOMPARE(e.BmpRuntimePath, QStringLiteral("/sdcard/x.bmp"));
    QCOMPARE(e.Caption, QStringLiteral("x.bmp"));
    QCOMPARE(e.X, qint64(7));
    QCOMPARE(e.Y, qint64(8));
    QCOMPARE(e.W, qint64(50));
    QCOMPARE(e.H, qint64(60));
}

void PreviewReloadsTest::backgroundPreview_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QString>("path");
    QTest::addColumn<PreviewReload>("reload");

    using R = PreviewReload;
    QTest::newRow("portrait bitmap in portrait") << false << "portrait.bmp" << R::Loaded;
    QTest::newRow("landscape bitmap in landscape") << true << "landscape.bmp" << R::Loaded;
    // A background must match the screen's orientation exactly. The same file loads in one
    // orientation and is WrongSize in the other.
    QTest::newRow("portrait bitmap in landscape") << true << "portrait.bmp" << R::WrongSize;
    QTest::newRow("landscape bitmap in portrait") << false << "landscape.bmp" << R::WrongSize;
    QTest::newRow("other size") << false << "small.bmp" << R::WrongSize;
    QTest::newRow("empty path") << false << "=" << R::NoPath;
    QTest::newRow("blank path") << false << "=   " << R::NoPath;
    QTest::newRow("missing file") << false << "gone.bmp" << R::NotFound;
    QTest::newRow("unloadable file") << false << "broken.bmp" << R::Unreadable;
    QTest::newRow("folder") << false << "folder.bmp" << R::Unreadable;
    QTest::newRow("PNG named .bmp") << false << "png.bmp" << R::Unreadable;
#ifdef Q_OS_UNIX
    QTest::newRow("pipe") << false << "pipe.bmp" << R::Unreadable;
#endif
}

void PreviewReloadsTest::backgroundPreview()
{
    QFETCH(bool, landscape);
    QFETCH(QString, path);
    QFETCH(PreviewReload, reload);
    // Only Loaded leaves a picture. For the background, every other outcome drops the prior
    // 320x480 picture, NoPath included, unlike the SDBmp reload, which keeps it for NoPath and
    // NotFound.
    const bool held = reload == PreviewReload::Loaded;

    ScreenModel model;
    int repaints = 0;
    // Counts repaint requests; a silent reload must make none.
    model.RepaintRequested = [&repaints] { ++repaints; };
    model.LandscapeMode = landscape;
    model.ScreenBmpName = QStringLiteral("bg.bmp");
    model.ScreenBmpLocalPath = PathFor(path);
    model.ScreenBmpRuntimePath = QStringLiteral("/spiffs/bg.bmp");
    // A portrait-sized picture is already held, so a reload that left it in place would show up in
    // the landscape rows.
    model.ScreenBmpPicture = std::make_shared<const QImage>(320, 480, QImage::Format_RGB32);
    model.StatusText = QStringLiteral("Before.");

    QCOMPARE(LoadScreenBackgroundPreview(model), reload);

    QCOMPARE(bool(model.ScreenBmpPicture), held);
    if (held) {
        // A held picture always has the screen's pixel size for the chosen orientation: 320x480 in
        // portrait or 480x320 in landscape, as the rows show.
        QCOMPARE(qint64(model.ScreenBmpPicture->width()), model.ScreenPixelWidth());
        QCOMPARE(qint64(model.ScreenBmpPicture->height()), model.ScreenPixelHeight());
    }
    QCOMPARE(model.ScreenBmpName, QStringLiteral("bg.bmp"));
    QCOMPARE(model.ScreenBmpLocalPath, PathFor(path));
    QCOMPARE(model.ScreenBmpRuntimePath, QStringLiteral("/spiffs/bg.bmp"));
    // The status line must be unchanged and no repaint requested, since these reloads run quietly.
    QCOMPARE(model.StatusText, QStringLiteral("Before."));
    QCOMPARE(repaints, 0);
}

// However a path is spelt, one file gives one picture within one cache.
void PreviewReloadsTest::cacheSharesOnePicturePerFile()
{
    const QString plain = m_dir.filePath(QStringLiteral("small.bmp"));
    // "/./" and "//" spell the same file differently. A symlink is added as a fourth spelling only
    // where the platform lets the test create one.
    QStringList spellings = {plain, m_dir.path() + QStringLiteral("/./small.bmp"),
                             m_dir.path() + QStringLiteral("//small.bmp")};
    const QString link = m_dir.filePath(QStringLiteral("link.bmp"));
    if (QFile::link(plain, link))
        spellings << link;

    BmpCache cache;
    // The first Load decodes the file. Every later load, by any spelling, must return the very
    // same shared object, compared by raw pointer.
    const BmpLoadResult first = cache.Load(plain);
    QVERIFY(first.picture);
    for (const QString &path : spellings)
        QCOMPARE(cache.Load(path).picture.get(), first.picture.get());

    DesignElement e(QStringLiteral("SDBmp"), 1, 0, 0, 10, 20);
    e.BmpLocalPath = spellings.last();
    // Passing the cache to LoadSDBmpPreview makes the element share the cached picture instead of
    // decoding its own.
    QCOMPARE(LoadSDBmpPreview(e, &cache), PreviewReload::Loaded);
    QCOMPARE(e.BmpPicture.get(), first.picture.get());

    // Another cache, another load: a picture of its own.
    BmpCache other;
    // Pictures are shared only within one BmpCache instance; a fresh cache decodes the file anew.
    QVERIFY(other.Load(plain).picture != first.picture);
}

void PreviewReloadsTest::cacheRemembersFailures()
{
    BmpCache cache;
    const QString path = m_dir.filePath(QStringLiteral("later.bmp"));
    // A missing file gives a null picture together with a non-empty error text.
    const BmpLoadResult missing = cache.Load(path);
    QVERIFY(!missing.picture);
    QVERIFY(!missing.error.isEmpty());
    // The file appearing during the load changes nothing for that load.
    QVERIFY(PictureFiles::WriteFile(path, PictureFiles::Bmp24(4, 4)));
    // The remembered failure comes back without another look at the disk, while a fresh temporary
    // cache finds the file that now exists.
    QVERIFY(!cache.Load(path).picture);
    QVERIFY(BmpCache().Load(path).picture);
}

// Runs the slots without a GUI application; the .moc include serves the Q_OBJECT class declared in
// this file.
QTEST_GUILESS_MAIN(PreviewReloadsTest)
#include "tst_PreviewReloads.moc"

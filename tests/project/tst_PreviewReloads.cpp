#include "editor/BitmapSelection.h"
#include "model/ScreenModel.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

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

  private:
    // A name in the temporary folder, or the text itself when it starts with "=".
    QString PathFor(const QString &pathText) const
    {
        return pathText.startsWith(QLatin1Char('=')) ? pathText.mid(1) : m_dir.filePath(pathText);
    }

    QTemporaryDir m_dir;
};

void PreviewReloadsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const auto save = [this](const char *name, int w, int h) {
        QImage image(w, h, QImage::Format_RGB888);
        image.fill(Qt::blue);
        QVERIFY(image.save(m_dir.filePath(QString::fromLatin1(name)), "BMP"));
    };
    save("small.bmp", 10, 20);
    save("portrait.bmp", 320, 480);
    save("landscape.bmp", 480, 320);
    QFile broken(m_dir.filePath(QStringLiteral("broken.bmp")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    QVERIFY(broken.write("BM but not a bitmap") > 0);
    broken.close();
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder.bmp")));
}

void PreviewReloadsTest::sdBmpPreview_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("picture"); // "kept", "none" or the loaded size as WxH

    QTest::newRow("empty path keeps the picture") << "="
                                                  << "kept";
    QTest::newRow("blank path keeps the picture") << "=  \t "
                                                  << "kept";
    QTest::newRow("missing file keeps the picture") << "gone.bmp"
                                                    << "kept";
    QTest::newRow("path used untrimmed")
        << QStringLiteral("=") + m_dir.filePath(QStringLiteral("small.bmp")) + QStringLiteral(" ") << "kept";
    QTest::newRow("unloadable file drops the picture") << "broken.bmp"
                                                       << "none";
    QTest::newRow("folder drops the picture") << "folder.bmp"
                                              << "none";
    QTest::newRow("other size loads, size stays") << "small.bmp"
                                                  << "10x20";
    QTest::newRow("screen-sized bitmap") << "landscape.bmp"
                                         << "480x320";
}

void PreviewReloadsTest::sdBmpPreview()
{
    QFETCH(QString, path);
    QFETCH(QString, picture);

    DesignElement e(QStringLiteral("SDBmp"), 4, 7, 8, 50, 60);
    const SharedPicture before = std::make_shared<const QImage>(3, 3, QImage::Format_RGB32);
    e.BmpPicture = before;
    e.BmpLocalPath = PathFor(path);
    e.BmpRuntimePath = QStringLiteral("/sdcard/x.bmp");
    e.Caption = QStringLiteral("x.bmp");

    LoadSDBmpPreview(e);

    if (picture == QLatin1String("kept")) {
        QCOMPARE(e.BmpPicture, before);
    } else if (picture == QLatin1String("none")) {
        QVERIFY(!e.BmpPicture);
    } else {
        QVERIFY(e.BmpPicture);
        QCOMPARE(QStringLiteral("%1x%2").arg(e.BmpPicture->width()).arg(e.BmpPicture->height()), picture);
    }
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
    QTest::addColumn<bool>("held");

    QTest::newRow("portrait bitmap in portrait") << false << "portrait.bmp" << true;
    QTest::newRow("landscape bitmap in landscape") << true << "landscape.bmp" << true;
    QTest::newRow("portrait bitmap in landscape") << true << "portrait.bmp" << false;
    QTest::newRow("landscape bitmap in portrait") << false << "landscape.bmp" << false;
    QTest::newRow("other size") << false << "small.bmp" << false;
    QTest::newRow("empty path") << false << "=" << false;
    QTest::newRow("blank path") << false << "=   " << false;
    QTest::newRow("missing file") << false << "gone.bmp" << false;
    QTest::newRow("unloadable file") << false << "broken.bmp" << false;
    QTest::newRow("folder") << false << "folder.bmp" << false;
}

void PreviewReloadsTest::backgroundPreview()
{
    QFETCH(bool, landscape);
    QFETCH(QString, path);
    QFETCH(bool, held);

    ScreenModel model;
    int repaints = 0;
    model.RepaintRequested = [&repaints] { ++repaints; };
    model.LandscapeMode = landscape;
    model.ScreenBmpName = QStringLiteral("bg.bmp");
    model.ScreenBmpLocalPath = PathFor(path);
    model.ScreenBmpRuntimePath = QStringLiteral("/spiffs/bg.bmp");
    model.ScreenBmpPicture = std::make_shared<const QImage>(320, 480, QImage::Format_RGB32);
    model.StatusText = QStringLiteral("Before.");

    LoadScreenBackgroundPreview(model);

    QCOMPARE(bool(model.ScreenBmpPicture), held);
    if (held) {
        QCOMPARE(qint64(model.ScreenBmpPicture->width()), model.ScreenPixelWidth());
        QCOMPARE(qint64(model.ScreenBmpPicture->height()), model.ScreenPixelHeight());
    }
    QCOMPARE(model.ScreenBmpName, QStringLiteral("bg.bmp"));
    QCOMPARE(model.ScreenBmpLocalPath, PathFor(path));
    QCOMPARE(model.ScreenBmpRuntimePath, QStringLiteral("/spiffs/bg.bmp"));
    QCOMPARE(model.StatusText, QStringLiteral("Before."));
    QCOMPARE(repaints, 0);
}

QTEST_GUILESS_MAIN(PreviewReloadsTest)
#include "tst_PreviewReloads.moc"

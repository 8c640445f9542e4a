#include "app/App.h"

#include <QTest>

// Runs inside the program's own application object rather than the one
// QTEST_MAIN would make.
class TestApp : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void versionData();
    void applicationObject();
    void windowTitlesCarryNoSuffix();
};

void TestApp::versionData()
{
    QCOMPARE(App::MajorVersion, 2);
    QCOMPARE(App::MinorVersion, 0);
    QCOMPARE(App::BugVersion, 12);
    QCOMPARE(App::NonReleaseVersion, 0);
    QCOMPARE(App::StageCode, 0);
    QCOMPARE(App::LongVersion, QStringLiteral("Z4R Basic Screen Designer 2.12"));
    QCOMPARE(App::ShortVersion, QStringLiteral("2.12"));
    QCOMPARE(App::PackageInfo, QStringLiteral("Z4R display WYSIWYG screen designer"));
}

void TestApp::applicationObject()
{
    QVERIFY(qobject_cast<App *>(QCoreApplication::instance()));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("2.0.12"));
    QCOMPARE(QCoreApplication::applicationVersion(),
             QStringLiteral("%1.%2.%3").arg(App::MajorVersion).arg(App::MinorVersion).arg(App::BugVersion));
}

void TestApp::windowTitlesCarryNoSuffix()
{
    // The platform appends an explicitly set display name to every window
    // title; the window's title must stay exactly its own. An unset display
    // name follows the application name.
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    const QString display = QGuiApplication::applicationDisplayName();
    QCoreApplication::setApplicationName(name);
    QCOMPARE(display, QStringLiteral("probe"));
}

int main(int argc, char **argv)
{
    App app(argc, argv);
    TestApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app.moc"

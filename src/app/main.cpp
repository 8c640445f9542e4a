#include "app/App.h"
#include "app/MainWindow.h"

#include <QByteArray>
#include <QtGlobal>

int main(int argc, char **argv)
{
#ifdef Q_OS_WIN
    // Follow the system's dark mode for the title bar and the native controls.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("windows:darkmode=2"));
#endif
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    App app(argc, argv);
    MainWindow window;
    window.Open();
    return app.exec();
}

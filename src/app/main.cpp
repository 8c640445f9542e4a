#include "app/App.h"
#include "app/MainWindow.h"

int main(int argc, char **argv)
{
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    App app(argc, argv);
    MainWindow window;
    window.Open();
    return app.exec();
}

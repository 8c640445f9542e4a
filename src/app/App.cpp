#include "app/App.h"

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Z4R Screen Designer"));
    setApplicationDisplayName(QStringLiteral("Z4R Basic Screen Designer"));
    setApplicationVersion(QStringLiteral("2.0.12"));
    setOrganizationName(QStringLiteral("Z4R"));
}

#include "app/App.h"

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Z4R Screen Designer"));
    // No display name: the platform would append it to every window title.
    setApplicationVersion(QStringLiteral("2.0.12"));
    setOrganizationName(QStringLiteral("Z4R"));
}

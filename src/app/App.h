/*
 * Declares the application object, whose constructor sets its name, version and organisation. It
 * also holds fixed version numbers and version strings as static constants.
 */
#pragma once

#include <QApplication>
#include <QString>

// The application object with the program's version data.
class App : public QApplication
{
    Q_OBJECT

public:
    // argc is taken by reference because QApplication keeps it.
    App(int &argc, char **argv);

    static constexpr int MajorVersion = 2;
    static constexpr int MinorVersion = 0;
    static constexpr int BugVersion = 12;
    static constexpr int NonReleaseVersion = 0;
    static constexpr int StageCode = 0; // development
    static inline const QString LongVersion = QStringLiteral("Z4R Basic Screen Designer 2.12");
    static inline const QString ShortVersion = QStringLiteral("2.12");
    static inline const QString PackageInfo = QStringLiteral("Z4R display WYSIWYG screen designer");
};

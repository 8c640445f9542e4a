#pragma once

#include "editor/BitmapSelection.h"

#include <QHash>
#include <QString>

// The pictures of one project load: every element and the background that
// name one file get the same picture, decoded once, however the path is
// spelt. Failures are remembered too, so a file is opened once per path.
class BmpCache
{
  public:
    BmpLoadResult Load(const QString &path);

  private:
    QHash<QString, BmpLoadResult> m_byPath;
    QHash<QString, BmpLoadResult> m_byFile;
};

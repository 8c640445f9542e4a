#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QFile;

// A file opened for one bounded read that can never wait: pipes, devices and
// folders are refused, a read that would block fails, and no more than the
// caller's limit is ever held. Project and bitmap files come from anywhere,
// and a load runs on the interface thread.
class RegularFile
{
  public:
    explicit RegularFile(const QString &path);
    ~RegularFile();
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    bool IsOpen() const;
    // Why the file could not be opened or read; empty while all is well.
    QString ErrorString() const { return m_error; }
    // The same text for every path that leads to this file (links, "./",
    // doubled separators), different for another file.
    QString Identity() const { return m_identity; }

    // The whole content, or nothing (and ErrorString says why) when the file
    // holds more than maxBytes or a read fails or would wait.
    std::optional<QByteArray> ReadAll(qint64 maxBytes);

  private:
    void Fail(const QString &error);

    QString m_error;
    QString m_identity;
    qint64 m_sizeHint = 0;
#ifdef Q_OS_WIN
    std::unique_ptr<QFile> m_file;
#else
    int m_fd = -1;
#endif
};

// Opens and reads a file in one step: the bytes, or the reason why not.
struct FileContent
{
    std::optional<QByteArray> bytes;
    QString error;
};
FileContent ReadRegularFile(const QString &path, qint64 maxBytes);

#include "project/RegularFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QString NotRegular()
{
    return QStringLiteral("This is not a regular file.");
}

QString TooLarge(qint64 maxBytes)
{
    return QStringLiteral("The file is larger than %1 MiB.").arg(maxBytes / (1024 * 1024));
}

// The operating system opens only what comes before a NUL character, which
// would be another file than the one named.
bool HoldsNul(const QString &path)
{
    return path.contains(QChar(u'\0'));
}

} // namespace

#ifndef Q_OS_WIN

namespace {

QString WouldWait()
{
    return QStringLiteral("The file cannot be read without waiting.");
}

} // namespace

RegularFile::RegularFile(const QString &path)
{
    if (path.isEmpty() || HoldsNul(path)) {
        Fail(qt_error_string(ENOENT));
        return;
    }
    const QByteArray name = QFile::encodeName(path);
    // A first look keeps devices from being opened at all (opening some of
    // them has effects); the fstat below is what counts, as the name may be
    // swapped between the two.
    struct stat before
    {
    };
    if (::stat(name.constData(), &before) == 0 && !S_ISREG(before.st_mode)) {
        Fail(NotRegular());
        return;
    }
    // Non-blocking: opening a pipe does not wait for a writer, and a read
    // of something that only looks like a file (/proc/kmsg) returns at once.
    do {
        m_fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0) {
        Fail(qt_error_string(errno));
        return;
    }
    struct stat st
    {
    };
    if (::fstat(m_fd, &st) != 0) {
        Fail(qt_error_string(errno));
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        Fail(NotRegular());
        return;
    }
    m_sizeHint = static_cast<qint64>(st.st_size);
    m_identity = QStringLiteral("%1:%2").arg(quint64(st.st_dev)).arg(quint64(st.st_ino));
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool RegularFile::IsOpen() const
{
    return m_fd >= 0;
}

void RegularFile::Fail(const QString &error)
{
    m_error = error;
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

std::optional<QByteArray> RegularFile::ReadAll(qint64 maxBytes)
{
    if (m_fd < 0)
        return std::nullopt;
    // One byte beyond the limit tells a file of exactly maxBytes from a longer one.
    // Files in /proc say they are empty and are not; they start with a small buffer.
    QByteArray bytes(std::min<qint64>(std::max<qint64>(m_sizeHint + 1, 4096), maxBytes + 1),
                     Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (total > maxBytes) {
                Fail(TooLarge(maxBytes));
                return std::nullopt;
            }
            const qint64 grown = std::max<qint64>(total * 2, m_sizeHint + 1);
            bytes.resize(std::min(grown, maxBytes + 1));
        }
        const ssize_t n = ::read(m_fd, bytes.data() + total, static_cast<size_t>(bytes.size() - total));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Fail(errno == EAGAIN || errno == EWOULDBLOCK ? WouldWait() : qt_error_string(errno));
            return std::nullopt;
        }
        if (n == 0)
            break;
        total += n;
    }
    bytes.truncate(total);
    return bytes;
}

#else

// Windows has no non-blocking open for files; named pipes and devices are
// kept out by their type, tested before and after opening.
RegularFile::RegularFile(const QString &path)
{
    if (path.isEmpty() || HoldsNul(path)) {
        Fail(QStringLiteral("The system cannot find the file specified."));
        return;
    }
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        Fail(NotRegular());
        return;
    }
    m_file = std::make_unique<QFile>(path);
    if (!m_file->open(QIODevice::ReadOnly)) {
        Fail(m_file->errorString());
        return;
    }
    if (m_file->isSequential()) {
        Fail(NotRegular());
        return;
    }
    m_sizeHint = m_file->size();
    m_identity = info.canonicalFilePath();
    if (m_identity.isEmpty())
        m_identity = info.absoluteFilePath();
}

RegularFile::~RegularFile() = default;

bool RegularFile::IsOpen() const
{
    return m_file && m_file->isOpen();
}

void RegularFile::Fail(const QString &error)
{
    m_error = error;
    m_file.reset();
}

std::optional<QByteArray> RegularFile::ReadAll(qint64 maxBytes)
{
    if (!IsOpen())
        return std::nullopt;
    QByteArray bytes = m_file->read(maxBytes + 1);
    if (m_file->error() != QFileDevice::NoError) {
        Fail(m_file->errorString());
        return std::nullopt;
    }
    if (bytes.size() > maxBytes) {
        Fail(TooLarge(maxBytes));
        return std::nullopt;
    }
    return bytes;
}

#endif

FileContent ReadRegularFile(const QString &path, qint64 maxBytes)
{
    RegularFile file(path);
    FileContent content;
    content.bytes = file.ReadAll(maxBytes);
    content.error = file.ErrorString();
    return content;
}

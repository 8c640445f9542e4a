/*
 * Reads a project file from a device one line at a time through a fixed 64 KiB chunk, so a line
 * never grows much past MaxProjectLineBytes. The first line, after an optional UTF-8 mark, must be
 * the magic word. Each later line is decoded from UTF-8, split at tabs and handed to
 * ProjectParser, which fills a LoadedProject and counts what it leaves out. When the device is
 * used up, Finish applies the limits that depend on the final orientation and fills the defaults.
 * SkipByteOrderMark has to run before the first Next, and Finish can run only once because it
 * moves the project out.
 */
#include "project/ProjectReader.h"

#include "editor/BmpCache.h"
#include "model/ScreenModel.h"
#include "model/SharedRules.h"

#include <QBuffer>
#include <QFileDevice>
#include <QIODevice>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

namespace {

// Element records met while this many elements are held are counted in elementsPastLimit and
// dropped.
constexpr qint64 kMaxElements = ScreenModel::MaxElements;
constexpr qsizetype kChunkBytes = 64 * 1024;
// An ELEMENT record needs the key and 17 values (indices 0 to 17); fields 18 to 21 (name, local
// path, corner radius, runtime path) are optional, so shorter records still load.
constexpr qsizetype kElementFields = 18;

// Reads one line at a time through a fixed chunk, so that a line never grows
// past MaxProjectLineBytes however long it is in the file.
class BoundedLineReader
{
  public:
    enum class Status {
        Line,
        End,
        TooLong,
        Error,
    };

    // The chunk is allocated once and starts empty (m_pos == m_end == 0), so the first Fill reads
    // from the device.
    explicit BoundedLineReader(QIODevice &in)
        : m_in(in)
        , m_chunk(kChunkBytes, Qt::Uninitialized)
    {
    }

    // Drops a UTF-8 byte-order mark before the first line.
    Status SkipByteOrderMark()
    {
        // Only the bytes of the first read are looked at for the mark.
        if (!Fill())
            return Status::Error;
        if (m_end - m_pos >= 3 && std::memcmp(m_chunk.constData() + m_pos, "\xEF\xBB\xBF", 3) == 0)
            m_pos += 3;
        return Status::Line;
    }

    // The next line without its LF or CR LF; End when no byte is left.
    Status Next(QByteArray &line)
    {
        line.resize(0);
        ++m_lineNumber;
        // Tells a last line that has no LF (Finish) apart from a device that has nothing left
        // (End).
        bool anyByte = false;
        for (;;) {
            if (m_pos == m_end) {
                if (!Fill())
                    return Status::Error;
                if (m_pos == m_end)
                    return anyByte ? Finish(line) : Status::End;
            }
            anyByte = true;
            const char *start = m_chunk.constData() + m_pos;
            const qsizetype available = m_end - m_pos;
            const void *newline = std::memchr(start, '\n', static_cast<size_t>(available));
            // take stops before the LF, so the LF is never stored in the line.
            const qsizetype take = newline ? static_cast<const char *>(newline) - start : available;
            // One byte of room for the CR of a CR LF line end.
            if (line.size() + take > MaxProjectLineBytes + 1)
                return Status::TooLong;
            line.append(start, take);
            m_pos += take;
            if (newline) {
                // Steps past the LF so that the next call starts on the next line.
                ++m_pos;
                return Finish(line);
            }
        }
    }

    qint64 LineNumber() const { return m_lineNumber; }

  private:
    // A line of MaxProjectLineBytes bytes and a CR passes the loop's check and is accepted after
    // the CR is chopped; a line of MaxProjectLineBytes + 1 bytes with no CR passes the loop's
    // check too, but is refused here.
    Status Finish(QByteArray &line) const
    {
        if (line.endsWith('\r'))
            line.chop(1);
        return line.size() > MaxProjectLineBytes ? Status::TooLong : Status::Line;
    }

    // Refills the chunk when it is used up; false on a read error.
    bool Fill()
    {
        // Does nothing while bytes are left or once the end was seen, so Next can call it every
        // time the chunk runs out; at the end it returns true with m_pos == m_end, and Next gives
        // End.
        if (m_pos < m_end || m_atEnd)
            return true;
        const qint64 n = m_in.read(m_chunk.data(), m_chunk.size());
        // Reset before the result is checked, so a failed read leaves no old bytes to be served
        // again.
        m_pos = 0;
        m_end = 0;
        if (n < 0)
            return false;
        if (n == 0)
            m_atEnd = true;
        m_end = static_cast<qsizetype>(n);
        // A read can return bytes while a file device already holds an error; that counts as a
        // read error too. Other devices rely on read's return value alone.
        return !HasDeviceError();
    }

    bool HasDeviceError() const
    {
        const auto *file = qobject_cast<const QFileDevice *>(&m_in);
        return file && file->error() != QFileDevice::NoError;
    }

    QIODevice &m_in;
    QByteArray m_chunk;
    qsizetype m_pos = 0;
    qsizetype m_end = 0;
    bool m_atEnd = false;
    qint64 m_lineNumber = 0;
};

using Fields = QVarLengthArray<QStringView, 24>;

// QString::fromUtf8 drops a byte-order mark at the start of any text, and so
// at the start of every line; only the file's first character may be one.
class LineDecoder
{
  public:
    QString operator()(const QByteArray &bytes)
    {
        // The plain decoder is the fast one; it differs only for a line that starts with a mark.
        if (!bytes.startsWith("\xEF\xBB\xBF"))
            return QString::fromUtf8(bytes);
        // Stateless keeps each line apart from the others, and ConvertInitialBom keeps a leading
        // mark as the character U+FEFF instead of dropping it.
        return m_keepingMark.decode(bytes);
    }

  private:
    QStringDecoder m_keepingMark{QStringDecoder::Utf8,
                                 QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
};

bool IsBlank(QStringView line)
{
    return line.trimmed().isEmpty();
}

// n tabs give n + 1 fields, and an empty line gives one empty field. The fields are views into
// line, which has to outlive them.
void SplitFields(QStringView line, Fields &fields)
{
    fields.clear();
    qsizetype start = 0;
    for (;;) {
        const qsizetype tab = line.indexOf(u'\t', start);
        if (tab < 0) {
            fields.append(line.mid(start));
            return;
        }
        fields.append(line.mid(start, tab - start));
        start = tab + 1;
    }
}

// Limits to 0 to 65535: "70000" gives "65535", "-5" gives "0", and text with no digits gives "0".
QString ColorText(QStringView text)
{
    return DecimalText(Clamp<qint64>(ParseInteger(text), 0, 65535));
}

// Empty text, "0" or a negative number gives 1.
qint64 AtLeastOne(QStringView text)
{
    return std::max<qint64>(1, ParseInteger(text));
}

class ProjectParser
{
  public:
    ProjectParser(BmpPreviews previews, BmpCache &cache)
        : m_previews(previews)
        , m_cache(cache)
    {
    }

    // Keys are compared case-blind, and fields past the ones used are ignored. A repeated record
    // overwrites the earlier values, except for the optional fields it leaves out.
    void ReadRecord(QStringView line, const Fields &fields)
    {
        if (fields.size() < 2) {
            CountUnreadable(line);
            return;
        }
        const QString key = UpperText(fields[0].toString());
        if (key == QLatin1String("SCREEN")) {
            m_project.ScreenColor = ColorText(fields[1]);
            if (fields.size() >= 3)
                m_project.ScreenName = DecodeProjectField(fields[2]);
        } else if (key == QLatin1String("ORIENTATION")) {
            // Any value other than LANDSCAPE, in any case, gives portrait.
            m_project.LandscapeMode = UpperText(fields[1].toString()) == QLatin1String("LANDSCAPE");
        } else if (key == QLatin1String("STARTNUM")) {
            // A negative start number becomes 0.
            m_project.StartNumber = std::max<qint64>(0, ParseInteger(fields[1]));
        } else if (key == QLatin1String("BACKGROUNDBMP")) {
            m_project.ScreenBmpName = DecodeProjectField(fields[1]);
            if (fields.size() >= 3)
                m_project.ScreenBmpLocalPath = DecodeProjectField(fields[2]);
            if (fields.size() >= 4)
                m_project.ScreenBmpRuntimePath = DecodeProjectField(fields[3]);
        } else if (key == QLatin1String("ELEMENT") && fields.size() >= kElementFields) {
            ReadElement(fields);
        } else {
            CountUnreadable(line);
        }
    }

    const LoadSkips &Skips() const { return m_skips; }

    // Limits what is left to limit once the orientation is final.
    LoadedProject Finish()
    {
        // Elements are limited here, not while they are read, because an ORIENTATION record may
        // come after the ELEMENT lines. A screen that holds only the orientation does the
        // limiting.
        ScreenModel screen;
        screen.LandscapeMode = m_project.LandscapeMode;
        for (DesignElement &e : m_project.Elements)
            screen.EnsureInside(e);
        // A background name with no runtime path gets "/sdcard/" and the name, as an SD bitmap
        // gets it from its caption below.
        if (!TrimText(m_project.ScreenBmpName).isEmpty() &&
            TrimText(m_project.ScreenBmpRuntimePath).isEmpty())
            m_project.ScreenBmpRuntimePath = QStringLiteral("/sdcard/") + m_project.ScreenBmpName;
        if (TrimText(m_project.ScreenName).isEmpty())
            m_project.ScreenName = QStringLiteral("createScreen");
        return std::move(m_project);
    }

  private:
    // A blank line holds nothing to lose; any other line that is not read is counted.
    void CountUnreadable(QStringView line)
    {
        if (!IsBlank(line))
            ++m_skips.unreadableLines;
    }

    void ReadElement(const Fields &f)
    {
        // An unknown kind counts as an unreadable line, not as a skipped element.
        const QString kind = DecodeProjectField(f[1]);
        if (!IsSupportedElementKind(kind)) {
            ++m_skips.unreadableLines;
            return;
        }
        // Checked before the element limit, so a second keyboard is counted as an extra keyboard
        // even when the limit is reached. Only a keyboard that was kept sets m_keyboardSeen.
        const bool isKeyboard = SameText(kind, QStringLiteral("Keyboard"));
        if (isKeyboard && m_keyboardSeen) {
            ++m_skips.extraKeyboards;
            return;
        }
        if (static_cast<qint64>(m_project.Elements.size()) >= kMaxElements) {
            ++m_skips.elementsPastLimit;
            return;
        }
        const bool isBitmap = SameText(kind, QStringLiteral("SDBmp"));

        // Fields 2 to 6 hold the number, X, Y, W and H, in the order the writer puts them.
        DesignElement e(kind, ParseInteger(f[2]), ParseInteger(f[3]), ParseInteger(f[4]), ParseInteger(f[5]),
                        ParseInteger(f[6]));
        e.Caption = DecodeProjectField(f[7]);
        e.Font = Clamp<qint64>(ParseInteger(f[8]), 1, 6);
        e.TextColor = ColorText(f[9]);
        e.BackgroundColor = ColorText(f[10]);
        e.Minimum = ParseInteger(f[11]);
        e.Maximum = ParseInteger(f[12]);
        e.Value = ParseInteger(f[13]);
        e.MaximumLength = AtLeastOne(f[14]);
        // Any nonzero number means checked; text with no digits reads as 0 and so as unchecked.
        e.Checked = ParseInteger(f[15]) != 0;
        e.IconNumber = AtLeastOne(f[16]);
        e.KeyboardTarget = AtLeastOne(f[17]);
        // Upper-cased, as the writer stores it.
        if (f.size() > 18)
            e.Name = UpperText(DecodeProjectField(f[18]));
        // The picture is reopened only when an SD bitmap has a local path field and previews are
        // wanted; a not-found, unreadable or wrong-size result goes into the skips.
        if (isBitmap && f.size() > 19) {
            e.BmpLocalPath = DecodeProjectField(f[19]);
            if (m_previews == BmpPreviews::Reload)
                m_skips.Count(LoadSDBmpPreview(e, &m_cache));
        }
        if (f.size() > 20)
            e.CornerRadius = AtLeastOne(f[20]);
        if (isBitmap && f.size() > 21)
            e.BmpRuntimePath = DecodeProjectField(f[21]);
        // Runs whether or not the field was present, so a blank runtime path always becomes
        // "/sdcard/" and the caption.
        if (isBitmap && TrimText(e.BmpRuntimePath).isEmpty())
            e.BmpRuntimePath = QStringLiteral("/sdcard/") + e.Caption;

        m_project.Elements.push_back(std::move(e));
        if (isKeyboard)
            m_keyboardSeen = true;
    }

    BmpPreviews m_previews;
    BmpCache &m_cache;
    LoadedProject m_project;
    LoadSkips m_skips;
    bool m_keyboardSeen = false;
};

// Gives a result with an empty project and zero skips; callers look at the outcome only.
ProjectReadResult Refused(ProjectReadResult::Outcome outcome, const QString &errorText = QString())
{
    ProjectReadResult result;
    result.outcome = outcome;
    result.errorText = errorText;
    return result;
}

ProjectReadResult TooLongLine(qint64 lineNumber)
{
    return Refused(
        ProjectReadResult::Outcome::InvalidData,
        QStringLiteral("Line %1 is longer than %2 bytes.").arg(lineNumber).arg(MaxProjectLineBytes));
}

// A device that gives no reason still yields a message for the box.
QString DeviceError(const QIODevice &in)
{
    const QString text = in.errorString();
    return text.isEmpty() ? QStringLiteral("The file could not be read.") : text;
}

} // namespace

QString DecodeProjectField(QStringView text)
{
    // The four escapes never overlap (none holds a second "%"), so one pass
    // from the left gives what four replace-all passes in order would.
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    // One pass from the left: "%250A" gives "%0A", because the decoded "%" is not read again.
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        // i + 2 < n makes sure both code characters exist; a "%" among the last two characters is
        // copied as it is.
        if (c == u'%' && i + 2 < n) {
            const QChar a = text[i + 1];
            const QChar b = text[i + 2];
            // A default QChar is null, and none of the four decoded characters is, so null means
            // no escape matched.
            QChar decoded;
            if (a == u'0' && b == u'A')
                decoded = QLatin1Char('\n');
            else if (a == u'0' && b == u'D')
                decoded = QLatin1Char('\r');
            else if (a == u'0' && b == u'9')
                decoded = QLatin1Char('\t');
            else if (a == u'2' && b == u'5')
                decoded = QLatin1Char('%');
            if (!decoded.isNull()) {
                out += decoded;
                i += 2;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QString ProjectReadResult::Message() const
{
    switch (outcome) {
    case Outcome::Loaded:
        return QString();
    case Outcome::Empty:
        return QStringLiteral("This project file is empty.");
    case Outcome::NotAProject:
        return QStringLiteral("This is not a Z4R Screen Designer project.");
    case Outcome::ReadFailed:
        return QStringLiteral("The project could not be loaded.\r\n") + errorText;
    case Outcome::InvalidData:
        return QStringLiteral("The project contains invalid or incomplete data.\r\n") + errorText;
    }
    return QString();
}

bool LoadSkips::Any() const
{
    return elementsPastLimit || extraKeyboards || unreadableLines || bitmapsNotFound || bitmapsUnreadable ||
           backgroundsOfAnotherSize;
}

void LoadSkips::Count(PreviewReload reload)
{
    switch (reload) {
    case PreviewReload::NotFound:
        ++bitmapsNotFound;
        break;
    case PreviewReload::Unreadable:
        ++bitmapsUnreadable;
        break;
    case PreviewReload::WrongSize:
        ++backgroundsOfAnotherSize;
        break;
    // A bitmap with no path, or one that loaded, leaves nothing out.
    case PreviewReload::NoPath:
    case PreviewReload::Loaded:
        break;
    }
}

ProjectReadResult ReadProject(QIODevice &in, BmpPreviews previews, BmpCache *cache)
{
    using Status = BoundedLineReader::Status;
    BoundedLineReader reader(in);
    QByteArray bytes;

    // Only a device error can come out of SkipByteOrderMark.
    if (reader.SkipByteOrderMark() == Status::Error)
        return Refused(ProjectReadResult::Outcome::ReadFailed, DeviceError(in));
    switch (reader.Next(bytes)) {
    case Status::End:
        return Refused(ProjectReadResult::Outcome::Empty);
    case Status::Error:
        return Refused(ProjectReadResult::Outcome::ReadFailed, DeviceError(in));
    // A first line that long cannot be the magic, so the file is not taken for a project, rather
    // than being called invalid.
    case Status::TooLong:
        return Refused(ProjectReadResult::Outcome::NotAProject);
    case Status::Line:
        break;
    }
    LineDecoder decode;
    // The whole line must match, in any case; a trailing space, or a second mark after the skipped
    // one, refuses the file.
    if (!SameText(decode(bytes), QStringLiteral("Z4RSCREEN1")))
        return Refused(ProjectReadResult::Outcome::NotAProject);

    // Used when the caller gives no cache; it lives until this function returns.
    BmpCache ownCache;
    ProjectParser parser(previews, cache ? *cache : ownCache);
    Fields fields;
    for (;;) {
        switch (reader.Next(bytes)) {
        case Status::End: {
            ProjectReadResult result;
            result.project = parser.Finish();
            result.skips = parser.Skips();
            return result;
        }
        case Status::Error:
            return Refused(ProjectReadResult::Outcome::ReadFailed, DeviceError(in));
        case Status::TooLong:
            return TooLongLine(reader.LineNumber());
        case Status::Line:
            break;
        }
        // Kept as a QString for the whole iteration because the fields are views into it.
        const QString line = decode(bytes);
        SplitFields(line, fields);
        parser.ReadRecord(line, fields);
    }
}

ProjectReadResult ReadProjectBytes(const QByteArray &bytes, BmpPreviews previews, BmpCache *cache)
{
    // The reader works on an in-memory buffer that is opened read-only, so no read here has to
    // wait.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadProject(buffer, previews, cache);
}

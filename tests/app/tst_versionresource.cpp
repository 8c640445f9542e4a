/*
 * Compiles the program's version resource script with windres into a binary .res file, finds its
 * single version record, and parses that record's nested block tree once in initTestCase. The
 * remaining slots read that tree: the fixed block against the App version constants, the string
 * table entries, and the translation pair. Word and DWord read little-endian values, Align4 rounds
 * offsets to four bytes, WideText reads UTF-16 keys, and ParseNode recurses through the blocks.
 * When windres is not installed the whole test is skipped.
 */
#include "app/App.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// One block of a compiled version record: a key, a binary or text value and children.
struct VersionNode
{
    QString key;
    // Only one of value and text is filled for a node: text when the block's type word is 1, raw
    // bytes otherwise.
    QByteArray value;
    QString text;
    QList<VersionNode> children;
};

// No bounds check: callers must make sure `at + 2` (four for DWord) lies within the data.
quint16 Word(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}

quint32 DWord(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

qsizetype Align4(qsizetype at)
{
    // Rounds up to the next multiple of four, for example 13 to 16, while 16 stays 16.
    return (at + 3) & ~qsizetype(3);
}

// Reads a NUL-terminated UTF-16 text starting at `at`; `at` ends past the NUL.
QString WideText(const QByteArray &data, qsizetype &at, qsizetype end)
{
    QString text;
    while (at + 2 <= end) {
        const quint16 c = Word(data, at);
        at += 2;
        if (c == 0)
            break;
        text.append(QChar(c));
    }
    return text;
}

// Each block starts with three words: total length, value length and type. `next` is set to the
// block's end from its length, not to where parsing stopped, and any truncated child makes the
// whole parse fail.
bool ParseNode(const QByteArray &data, qsizetype at, VersionNode &node, qsizetype &next)
{
    if (at + 6 > data.size())
        return false;
    const quint16 length = Word(data, at);
    const quint16 valueLength = Word(data, at + 2);
    const quint16 type = Word(data, at + 4);
    const qsizetype end = at + length;
    // Rejecting lengths below 6 guarantees every child advances the loop below by at least six
    // bytes, so a zero length cannot loop for ever.
    if (length < 6 || end > data.size())
        return false;
    qsizetype pos = at + 6;
    node.key = WideText(data, pos, end);
    pos = Align4(pos);
    if (valueLength > 0) {
        // For text values the value length counts UTF-16 characters, hence the doubling; the text
        // is read through a copy so the advance depends only on that length.
        if (type == 1) {
            qsizetype textPos = pos;
            node.text = WideText(data, textPos, end);
            pos += qsizetype(valueLength) * 2;
        } else {
            node.value = data.mid(pos, valueLength);
            pos += valueLength;
        }
    }
    pos = Align4(pos);
    while (pos < end) {
        VersionNode child;
        qsizetype after = 0;
        if (!ParseNode(data, pos, child, after))
            return false;
        node.children.append(child);
        pos = Align4(after);
    }
    next = end;
    return true;
}

// First child whose key matches, ignoring case; the pointer refers into node.children and stays
// valid only while that list is unchanged.
const VersionNode *Child(const VersionNode &node, const QString &key)
{
    for (const VersionNode &child : node.children) {
        if (child.key.compare(key, Qt::CaseInsensitive) == 0)
            return &child;
    }
    return nullptr;
}

} // namespace

class TestVersionResource : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void fixedVersion();
    void stringEntries();
    void translation();

  private:
    // The temporary directory holds the compiled file for the whole run; m_language and m_root are
    // filled by initTestCase, which every other slot relies on.
    QTemporaryDir m_dir;
    quint16 m_language = 0;
    VersionNode m_root;
};

void TestVersionResource::initTestCase()
{
    const QString windres = QStandardPaths::findExecutable(QStringLiteral("x86_64-w64-mingw32-windres"));
    if (windres.isEmpty())
        QSKIP("x86_64-w64-mingw32-windres is not installed (package binutils-mingw-w64-x86-64)");

    // windres preprocesses with the mingw C compiler; where only the
    // binutils are installed the host's preprocessor serves as well.
    QStringList arguments;
    // Without the cross C compiler the host's `cpp` is used: `-xc` makes it treat the script as C,
    // and RC_INVOKED is defined as resource compilers define it.
    if (QStandardPaths::findExecutable(QStringLiteral("x86_64-w64-mingw32-gcc")).isEmpty()) {
        const QString cpp = QStandardPaths::findExecutable(QStringLiteral("cpp"));
        QVERIFY2(!cpp.isEmpty(), "no C preprocessor for windres");
        arguments << QStringLiteral("--preprocessor=") + cpp << QStringLiteral("--preprocessor-arg=-xc")
                  << QStringLiteral("--preprocessor-arg=-DRC_INVOKED");
    }
    QVERIFY(m_dir.isValid());
    const QString output = m_dir.filePath(QStringLiteral("version.res"));
    // `-J rc -O res` sets the input format to a resource script and the output to a binary .res
    // file.
    arguments << QStringLiteral("-J") << QStringLiteral("rc") << QStringLiteral("-O") << QStringLiteral("res")
              << QStringLiteral("-i") << QStringLiteral(SOURCE_ROOT "/src/app/version.rc")
              << QStringLiteral("-o") << output;

    QProcess process;
    process.start(windres, arguments);
    // -1 waits without a timeout.
    QVERIFY(process.waitForFinished(-1));
    const QByteArray errors = process.readAllStandardError();
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, errors.constData());
    // Any text on standard error fails the test, warnings included.
    QVERIFY2(errors.trimmed().isEmpty(), errors.constData());

    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray res = file.readAll();

    // Walk the resource entries to the one version record (type 16).
    qsizetype at = 0;
    QByteArray record;
    int records = 0;
    // Each entry begins with its data size and header size; the loop needs at least 32 bytes left
    // for a header.
    while (at + 32 <= res.size()) {
        const quint32 dataSize = DWord(res, at);
        const quint32 headerSize = DWord(res, at + 4);
        // The sum is taken in 64 bits so a huge size cannot wrap past the bounds check.
        QVERIFY(headerSize >= 32 && quint64(at) + headerSize + dataSize <= quint64(res.size()));
        // 0xFFFF at offset 8 marks a numeric type id, which follows at offset 10.
        const bool numericType = Word(res, at + 8) == 0xFFFF;
        if (numericType && Word(res, at + 10) == 16) {
            ++records;
            // The language word is read 10 bytes before the end of the header; if several records
            // matched, the last would win, but the count check below requires exactly one.
            m_language = Word(res, at + headerSize - 10);
            record = res.mid(at + headerSize, dataSize);
        }
        // Entries start on four-byte boundaries.
        at = Align4(at + headerSize + dataSize);
    }
    QCOMPARE(records, 1);
    qsizetype next = 0;
    QVERIFY(ParseNode(record, 0, m_root, next));
    QCOMPARE(m_root.key, QStringLiteral("VS_VERSION_INFO"));
}

void TestVersionResource::fixedVersion()
{
    // The same language value appears as the first Translation word and at the start of the string
    // table key.
    QCOMPARE(m_language, quint16(0x0409));
    QCOMPARE(m_root.value.size(), 52);
    const QByteArray &v = m_root.value;
    QCOMPARE(DWord(v, 0), quint32(0xFEEF04BD));
    // Packs two version parts into one DWORD, high word first: major 2 and minor 0 give
    // 0x00020000, bug 12 and non-release 0 give 0x000C0000.
    const quint32 ms = (quint32(App::MajorVersion) << 16) | quint32(App::MinorVersion);
    const quint32 ls = (quint32(App::BugVersion) << 16) | quint32(App::NonReleaseVersion);
    // These two checks pin the App constants themselves, so changing the version breaks this test
    // as well as the resource.
    QCOMPARE(ms, quint32(0x00020000));
    QCOMPARE(ls, quint32(0x000C0000));
    QCOMPARE(DWord(v, 8), ms);  // file version 2.0
    QCOMPARE(DWord(v, 12), ls); // .12.0
    QCOMPARE(DWord(v, 16), ms); // product version 2.0
    QCOMPARE(DWord(v, 20), ls); // .12.0
    QCOMPARE(DWord(v, 28), 0u); // no debug or pre-release flags
    QCOMPARE(DWord(v, 32), 4u); // 32-bit Windows
    QCOMPARE(DWord(v, 36), 1u); // an application
}

void TestVersionResource::stringEntries()
{
    const VersionNode *strings = Child(m_root, QStringLiteral("StringFileInfo"));
    QVERIFY(strings);
    // The table key is the language and code page words from Translation, written as eight hex
    // digits.
    const VersionNode *table = Child(*strings, QStringLiteral("040904B0"));
    QVERIFY(table);

    QMap<QString, QString> entries;
    for (const VersionNode &entry : table->children)
        entries.insert(entry.key, entry.text);

    const QMap<QString, QString> expected{
        {QStringLiteral("CompanyName"), QStringLiteral("Z4R")},
        {QStringLiteral("FileDescription"), QStringLiteral("WYSIWYG designer for z4r_display")},
        {QStringLiteral("FileVersion"), QStringLiteral("2.0.12.0")},
        {QStringLiteral("ProductName"), QStringLiteral("Z4R Screen Designer")},
        {QStringLiteral("ProductVersion"), App::ShortVersion},
        {QStringLiteral("LongVersion"), App::LongVersion},
        {QStringLiteral("PackageInfo"), App::PackageInfo},
        {QStringLiteral("Release"), QStringLiteral("Development")},
    };
    // A QMap collapses repeated keys, so the child count is compared as well to catch duplicate
    // entries.
    QCOMPARE(entries, expected);
    QCOMPARE(table->children.size(), expected.size());
}

void TestVersionResource::translation()
{
    const VersionNode *variables = Child(m_root, QStringLiteral("VarFileInfo"));
    QVERIFY(variables);
    const VersionNode *translation = Child(*variables, QStringLiteral("Translation"));
    QVERIFY(translation);
    // The translation value is two words, the language followed by the code page.
    QCOMPARE(translation->value.size(), 4);
    QCOMPARE(Word(translation->value, 0), quint16(0x0409));
    QCOMPARE(Word(translation->value, 2), quint16(0x04B0));
}

QTEST_GUILESS_MAIN(TestVersionResource)
#include "tst_versionresource.moc"

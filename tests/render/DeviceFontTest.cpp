/*
 * Checks the device font tables for font numbers: pixel height and ascent, the advance of single
 * characters, the width of whole texts, and how characters are counted by code point. Fonts below
 * 1 behave as font 1 and fonts above 6 as font 6, even at the ends of the qint64 range. Fonts 4 to
 * 6 share one set of advances, derived from font 3 by 4/3 rounded up. Characters outside the
 * printable ASCII range measure as a question mark, and a text's width is the sum of its
 * characters' advances. The test needs no GUI, so it uses QTEST_GUILESS_MAIN.
 */
#include "render/DeviceFont.h"

#include <QtTest>

class DeviceFontTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void verticalMetrics_data();
    void verticalMetrics();
    void tellingAdvances_data();
    void tellingAdvances();
    void derivedFontsRoundUp();
    void firstCharacterOnly();
    void textWidths_data();
    void textWidths();
    void surrogatePairIsOneCharacter();
};

// Rows include 0, negative numbers and both ends of qint64, so clamping must not overflow.
void DeviceFontTest::verticalMetrics_data()
{
    QTest::addColumn<qint64>("font");
    QTest::addColumn<qint64>("height");
    QTest::addColumn<qint64>("ascent");
    QTest::newRow("1") << qint64(1) << qint64(15) << qint64(12);
    QTest::newRow("2") << qint64(2) << qint64(22) << qint64(17);
    QTest::newRow("3") << qint64(3) << qint64(29) << qint64(23);
    QTest::newRow("4") << qint64(4) << qint64(39) << qint64(31);
    QTest::newRow("5") << qint64(5) << qint64(48) << qint64(38);
    QTest::newRow("6") << qint64(6) << qint64(64) << qint64(51);
    QTest::newRow("0 as 1") << qint64(0) << qint64(15) << qint64(12);
    QTest::newRow("-5 as 1") << qint64(-5) << qint64(15) << qint64(12);
    QTest::newRow("min as 1") << std::numeric_limits<qint64>::min() << qint64(15) << qint64(12);
    QTest::newRow("7 as 6") << qint64(7) << qint64(64) << qint64(51);
    QTest::newRow("max as 6") << std::numeric_limits<qint64>::max() << qint64(64) << qint64(51);
}

void DeviceFontTest::verticalMetrics()
{
    QFETCH(qint64, font);
    QFETCH(qint64, height);
    QFETCH(qint64, ascent);
    QCOMPARE(Z4RFontPixelHeight(font), height);
    QCOMPARE(Z4RFontAscent(font), ascent);
}

// Each row gives one character's advance in fonts 1, 2 and 3 and the shared advance of fonts 4 to
// 6.
void DeviceFontTest::tellingAdvances_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("font1");
    QTest::addColumn<qint64>("font2");
    QTest::addColumn<qint64>("font3");
    QTest::addColumn<qint64>("font4to6");
    auto row = [](const char *name, const QString &text, qint64 a, qint64 b, qint64 c, qint64 d) {
        QTest::newRow(name) << text << a << b << c << d;
    };
    row("blank", QStringLiteral(" "), 4, 6, 8, 11);
    // Every digit has the same advance in each font, so columns of numbers line up.
    for (char digit = '0'; digit <= '9'; ++digit) {
        const QByteArray name = QByteArray("digit ") + digit;
        row(name.constData(), QString(QChar(digit)), 8, 11, 15, 20);
    }
    row("A", QStringLiteral("A"), 8, 12, 16, 22);
    row("W", QStringLiteral("W"), 12, 18, 24, 32);
    row("at sign", QStringLiteral("@"), 12, 18, 24, 32);
    row("m", QStringLiteral("m"), 12, 18, 23, 31);
    row("i", QStringLiteral("i"), 3, 5, 7, 10);
    row("j", QStringLiteral("j"), 3, 5, 7, 10);
    row("l", QStringLiteral("l"), 3, 5, 7, 10);
    row("apostrophe", QStringLiteral("'"), 3, 5, 7, 10);
    row("I", QStringLiteral("I"), 4, 5, 7, 10);
    row("J", QStringLiteral("J"), 4, 5, 7, 10);
    row("question mark", QStringLiteral("?"), 6, 10, 13, 18);
    // The tilde is the last printable character, 126.
    row("tilde, last entry", QStringLiteral("~"), 10, 15, 20, 27);
    // The rows from here on all repeat the question mark's advances: 6, 10, 13 and 18.
    row("code 127 as ?", QString(QChar(127)), 6, 10, 13, 18);
    row("TAB as ?", QStringLiteral("\t"), 6, 10, 13, 18);
    row("CR as ?", QStringLiteral("\r"), 6, 10, 13, 18);
    row("LF as ?", QStringLiteral("\n"), 6, 10, 13, 18);
    row("NUL as ?", QString(QChar(0)), 6, 10, 13, 18);
    row("accented letter as ?", QStringLiteral("\u00E9"), 6, 10, 13, 18);
    row("arrow as ?", QStringLiteral("\u2192"), 6, 10, 13, 18);
}

// Font 0 must give font 1's advance and font 99 that of fonts 4 to 6.
void DeviceFontTest::tellingAdvances()
{
    QFETCH(QString, text);
    QFETCH(qint64, font1);
    QFETCH(qint64, font2);
    QFETCH(qint64, font3);
    QFETCH(qint64, font4to6);
    QCOMPARE(Z4RGlyphAdvance(text, 1), font1);
    QCOMPARE(Z4RGlyphAdvance(text, 2), font2);
    QCOMPARE(Z4RGlyphAdvance(text, 3), font3);
    QCOMPARE(Z4RGlyphAdvance(text, 4), font4to6);
    QCOMPARE(Z4RGlyphAdvance(text, 5), font4to6);
    QCOMPARE(Z4RGlyphAdvance(text, 6), font4to6);
    QCOMPARE(Z4RGlyphAdvance(text, 0), font1);
    QCOMPARE(Z4RGlyphAdvance(text, 99), font4to6);
}

// 4t/3 rounded up, for every printable character.
void DeviceFontTest::derivedFontsRoundUp()
{
    // Covers every code from 32 to 126.
    for (char16_t c = 32; c <= 126; ++c) {
        const QString text(QChar{c});
        const qint64 t = Z4RGlyphAdvance(text, 3);
        const qint64 derived = Z4RGlyphAdvance(text, 4);
        // Checks derived = ⌈4t/3⌉ in integers: 3·derived ≥ 4t and 3·(derived − 1) < 4t. For t =
        // 10, 40/3 = 13.33 rounds up to 14, and 3·14 = 42 ≥ 40 while 3·13 = 39 < 40.
        QVERIFY2(3 * derived >= 4 * t && 3 * (derived - 1) < 4 * t, qPrintable(text));
        QCOMPARE(Z4RGlyphAdvance(text, 5), derived);
        QCOMPARE(Z4RGlyphAdvance(text, 6), derived);
    }
    QCOMPARE(Z4RGlyphAdvance(u"(", 4), 12); // t = 9
    QCOMPARE(Z4RGlyphAdvance(u"!", 4), 14); // t = 10
}

// Only the first character of the text counts, and an empty text has no advance.
void DeviceFontTest::firstCharacterOnly()
{
    QCOMPARE(Z4RGlyphAdvance(u"Button", 2), 12);
    QCOMPARE(Z4RGlyphAdvance(u"", 2), 0);
    // Z4RCharacterAdvance takes a code point rather than a string; an accented letter measures as
    // '?'.
    QCOMPARE(Z4RCharacterAdvance(U'W', 1), 12);
    QCOMPARE(Z4RCharacterAdvance(U'\u00E9', 1), 6);
}

// Each row gives a text's width in fonts 1, 2, 3 and 4 to 6.
void DeviceFontTest::textWidths_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("font1");
    QTest::addColumn<qint64>("font2");
    QTest::addColumn<qint64>("font3");
    QTest::addColumn<qint64>("font4to6");
    QTest::newRow("Label") << QStringLiteral("Label") << qint64(32) << qint64(48) << qint64(65) << qint64(88);
    QTest::newRow("Button") << QStringLiteral("Button") << qint64(41) << qint64(59) << qint64(79)
                            << qint64(106);
    QTest::newRow("empty") << QString() << qint64(0) << qint64(0) << qint64(0) << qint64(0);
    // Two '?' advances: 6 + 6 = 12 in font 1, 10 + 10 = 20, 13 + 13 = 26, and 18 + 18 = 36 in
    // fonts 4 to 6.
    QTest::newRow("CR LF as two ?") << QStringLiteral("\r\n") << qint64(12) << qint64(20) << qint64(26)
                                    << qint64(36);
}

void DeviceFontTest::textWidths()
{
    QFETCH(QString, text);
    QFETCH(qint64, font1);
    QFETCH(qint64, font2);
    QFETCH(qint64, font3);
    QFETCH(qint64, font4to6);
    QCOMPARE(Z4RTextPixelWidth(text, 1), font1);
    QCOMPARE(Z4RTextPixelWidth(text, 2), font2);
    QCOMPARE(Z4RTextPixelWidth(text, 3), font3);
    for (qint64 font = 4; font <= 6; ++font)
        QCOMPARE(Z4RTextPixelWidth(text, font), font4to6);
}

void DeviceFontTest::surrogatePairIsOneCharacter()
{
    const QString emoji = QString::fromUcs4(U"a\U0001F600b");
    // The emoji takes two UTF-16 units, so the string holds four units but only three characters.
    QCOMPARE(emoji.size(), 4);
    QCOMPARE(CharacterCount(emoji), 3);
    // 'a' measures 7, the emoji 6 as a question mark, and 'b' 8.
    QCOMPARE(Z4RTextPixelWidth(emoji, 1), 7 + 6 + 8);
    QCOMPARE(CharacterAt(emoji, 1), U'\U0001F600');
    // A lone surrogate is one character of its own.
    const QString lone = QString(QChar(0xD800)) + QLatin1Char('x');
    // The unpaired high surrogate is not joined with the 'x' after it; it measures 6 as '?' and
    // 'x' measures 7.
    QCOMPARE(CharacterCount(lone), 2);
    QCOMPARE(Z4RTextPixelWidth(lone, 1), 6 + 7);
}

QTEST_GUILESS_MAIN(DeviceFontTest)
#include "DeviceFontTest.moc"

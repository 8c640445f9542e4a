/*
 * Tests the conversions between 16-bit RGB565 colour values and QColor, and a picker that maps a
 * point to a colour. Each `_data` slot fills a table that QtTest runs through its matching slot
 * with QFETCH. Decoding is checked from numbers and from text, and packing is checked from clamped
 * channels. Exhaustive loops check that every 16-bit value decodes and re-encodes to itself. They
 * also check that the picker's packed value agrees with its colour over the whole 320 x 180 area.
 */
#include "render/Rgb565.h"

#include <QtTest>

class Rgb565Test : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void colorFromRGB565_data();
    void colorFromRGB565();
    void colorFromText_data();
    void colorFromText();
    void rgb565FromRGB_data();
    void rgb565FromRGB();
    void everyValueRoundTrips();
    void pickerTable_data();
    void pickerTable();
    void pickerEdgesAgree();
    void pickerValueMatchesColourEverywhere();
};

void Rgb565Test::colorFromRGB565_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<uint>("rgb");
    QTest::newRow("0") << qint64(0) << 0x000000u;
    QTest::newRow("65535") << qint64(65535) << 0xFFFFFFu;
    QTest::newRow("2016") << qint64(2016) << 0x00FF00u;
    // 1024 is green field 32. 32 × 255 / 63 = 129.5, and the expected 0x81 = 129 shows that
    // decoding truncates rather than rounds.
    QTest::newRow("1024 truncates") << qint64(1024) << 0x008100u;
    QTest::newRow("31") << qint64(31) << 0x0000FFu;
    QTest::newRow("63488") << qint64(63488) << 0xFF0000u;
    QTest::newRow("1") << qint64(1) << 0x000008u;
    QTest::newRow("32") << qint64(32) << 0x000400u;
    QTest::newRow("2048") << qint64(2048) << 0x080000u;
    // 30000 = 0x7530 splits into fields 14, 41 and 16. These give 14 × 255 / 31 = 115 (0x73), 41 ×
    // 255 / 63 = 165 (0xA5) and 16 × 255 / 31 = 131 (0x83), each truncated.
    QTest::newRow("30000") << qint64(30000) << 0x73A583u;
    // The expected results clamp out-of-range input to 0 or 65535 instead of wrapping. That holds
    // even at the 64-bit limits in the rows below.
    QTest::newRow("-5") << qint64(-5) << 0x000000u;
    QTest::newRow("-1") << qint64(-1) << 0x000000u;
    QTest::newRow("65536") << qint64(65536) << 0xFFFFFFu;
    QTest::newRow("70000") << qint64(70000) << 0xFFFFFFu;
    QTest::newRow("min") << std::numeric_limits<qint64>::min() << 0x000000u;
    QTest::newRow("max") << std::numeric_limits<qint64>::max() << 0xFFFFFFu;
}

void Rgb565Test::colorFromRGB565()
{
    QFETCH(qint64, value);
    QFETCH(uint, rgb);
    const QColor color = ColorFromRGB565(value);
    QCOMPARE(color.rgb() & 0xFFFFFFu, rgb);
    // Decoded colours must be fully opaque, not just the right RGB.
    QCOMPARE(color.alpha(), 255);
}

void Rgb565Test::colorFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("rgb");
    QTest::newRow("plain") << QStringLiteral("30000") << 0x73A583u;
    // Surrounding blanks are expected to be ignored. Empty text, letters and negatives give black.
    // Digits beyond 64 bits saturate to white.
    QTest::newRow("blanks") << QStringLiteral("  2016 ") << 0x00FF00u;
    QTest::newRow("empty") << QString() << 0x000000u;
    QTest::newRow("letters") << QStringLiteral("red") << 0x000000u;
    QTest::newRow("negative") << QStringLiteral("-7") << 0x000000u;
    QTest::newRow("beyond 64 bits") << QStringLiteral("99999999999999999999999") << 0xFFFFFFu;
}

void Rgb565Test::colorFromText()
{
    QFETCH(QString, text);
    QFETCH(uint, rgb);
    QCOMPARE(ColorFromRGB565Text(text).rgb() & 0xFFFFFFu, rgb);
}

void Rgb565Test::rgb565FromRGB_data()
{
    QTest::addColumn<qint64>("r");
    QTest::addColumn<qint64>("g");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<qint64>("value");
    QTest::newRow("white") << qint64(255) << qint64(255) << qint64(255) << qint64(65535);
    QTest::newRow("red") << qint64(255) << qint64(0) << qint64(0) << qint64(63488);
    QTest::newRow("green") << qint64(0) << qint64(255) << qint64(0) << qint64(2016);
    QTest::newRow("blue") << qint64(0) << qint64(0) << qint64(255) << qint64(31);
    // Encoding rounds to the nearest level: 128 × 31 / 255 = 15.56 becomes 16, and 128 × 63 / 255
    // = 31.6 becomes 32. That gives 0x8410 = 33808.
    QTest::newRow("grey") << qint64(128) << qint64(128) << qint64(128) << qint64(33808);
    // Each channel is clamped to 0..255 on its own. So -10 becomes 0, 300 becomes green 63 (2016),
    // and 127 becomes blue 15, for a total of 2031.
    QTest::newRow("each channel clamped") << qint64(-10) << qint64(300) << qint64(127) << qint64(2031);
    QTest::newRow("64-bit limits") << std::numeric_limits<qint64>::min() << std::numeric_limits<qint64>::max()
                                   << qint64(0) << qint64(2016);
}

void Rgb565Test::rgb565FromRGB()
{
    QFETCH(qint64, r);
    QFETCH(qint64, g);
    QFETCH(qint64, b);
    QFETCH(qint64, value);
    QCOMPARE(RGB565FromRGB(r, g, b), value);
}

void Rgb565Test::everyValueRoundTrips()
{
    // Decoding truncates and encoding rounds, and this loop proves the pair is lossless for all
    // 65536 values. For example, green 1 decodes to 4, and 4 × 63 / 255 = 0.99 rounds back to 1.
    for (qint64 v = 0; v <= 65535; ++v) {
        const QColor c = ColorFromRGB565(v);
        const qint64 back = RGB565FromRGB(c.red(), c.green(), c.blue());
        if (back != v)
            QFAIL(qPrintable(QStringLiteral("%1 came back as %2").arg(v).arg(back)));
    }
}

void Rgb565Test::pickerTable_data()
{
    QTest::addColumn<qint64>("x");
    QTest::addColumn<qint64>("y");
    QTest::addColumn<uint>("rgb");
    QTest::addColumn<qint64>("value");
    QTest::newRow("(0, 0)") << qint64(0) << qint64(0) << 0xFF0000u << qint64(63488);
    // Hue runs along x and returns to red at 319. The packed value is the encoding of the listed
    // colour: 0xFFFE00 gives red 31 and green 63, which is 65504.
    QTest::newRow("(53, 0)") << qint64(53) << qint64(0) << 0xFFFE00u << qint64(65504);
    QTest::newRow("(106, 0)") << qint64(106) << qint64(0) << 0x02FF00u << qint64(2016);
    QTest::newRow("(160, 0)") << qint64(160) << qint64(0) << 0x00FDFFu << qint64(2047);
    QTest::newRow("(212, 0)") << qint64(212) << qint64(0) << 0x0003FFu << qint64(63);
    QTest::newRow("(266, 0)") << qint64(266) << qint64(0) << 0xFF00FEu << qint64(63519);
    QTest::newRow("(319, 0)") << qint64(319) << qint64(0) << 0xFF0000u << qint64(63488);
    QTest::newRow("(0, 179)") << qint64(0) << qint64(179) << 0x2E0000u << qint64(12288);
    QTest::newRow("(160, 90)") << qint64(160) << qint64(90) << 0x009496u << qint64(1202);
    // Points outside 0..319 x 0..179 are expected to clamp to the nearest edge. So (-5, -5)
    // matches (0, 0), and (400, 400) matches the bottom row's end, which equals (0, 179).
    QTest::newRow("(-5, -5)") << qint64(-5) << qint64(-5) << 0xFF0000u << qint64(63488);
    QTest::newRow("(400, 400)") << qint64(400) << qint64(400) << 0x2E0000u << qint64(12288);
    QTest::newRow("64-bit limits") << std::numeric_limits<qint64>::min() << std::numeric_limits<qint64>::max()
                                   << 0x2E0000u << qint64(12288);
}

void Rgb565Test::pickerTable()
{
    QFETCH(qint64, x);
    QFETCH(qint64, y);
    QFETCH(uint, rgb);
    QFETCH(qint64, value);
    QCOMPARE(PickerColorAt(x, y).rgb() & 0xFFFFFFu, rgb);
    QCOMPARE(PickerColorAt(x, y).alpha(), 255);
    QCOMPARE(PickerRGB565At(x, y), value);
}

void Rgb565Test::pickerEdgesAgree()
{
    // Because the hue wraps, the first and last columns must give the same colour on every row.
    for (qint64 y = 0; y < 180; ++y)
        QCOMPARE(PickerColorAt(0, y), PickerColorAt(319, y));
}

void Rgb565Test::pickerValueMatchesColourEverywhere()
{
    for (qint64 y = 0; y < 180; ++y) {
        for (qint64 x = 0; x < 320; ++x) {
            const QColor c = PickerColorAt(x, y);
            // PickerRGB565At must equal RGB565FromRGB applied to PickerColorAt at every point, not
            // only at the table's rows.
            if (PickerRGB565At(x, y) != RGB565FromRGB(c.red(), c.green(), c.blue()))
                QFAIL(qPrintable(QStringLiteral("disagree at (%1, %2)").arg(x).arg(y)));
        }
    }
}

QTEST_GUILESS_MAIN(Rgb565Test)
#include "Rgb565Test.moc"

/*
 * Data-driven QTest cases fix the shared helper rules. Round rounds halves away from zero,
 * saturates to the qint64 range and maps NaN to zero. ParseInteger leniently reads a leading
 * signed run of ASCII digits and saturates, and DecimalText writes text that parses back to the
 * same value. SameText ignores only letter case, TrimText trims the ends, and the saturating add,
 * subtract and multiply and Clamp keep results in range. Each _data slot fills a table that QTest
 * feeds row by row to the slot of the same name, which fetches the columns and compares.
 */
#include "model/SharedRules.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {
// The saturation bounds that every overflowing row expects instead of a wrapped value.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();
} // namespace

class TestSharedRules : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void round_data();
    void round();
    void parseInteger_data();
    void parseInteger();
    void decimalText_data();
    void decimalText();
    void sameText_data();
    void sameText();
    void trimAndCase();
    void saturatingArithmetic_data();
    void saturatingArithmetic();
    void clamp();
};

void TestSharedRules::round_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("zero") << 0.0 << qint64(0);
    // This is the largest double below 0.5, and adding 0.5 to it rounds to exactly 1.0 in double
    // arithmetic. A rounding built on floor(value + 0.5) would therefore give 1 here instead of 0.
    QTest::newRow("below half") << 0.49999999999999994 << qint64(0);
    QTest::newRow("half up") << 0.5 << qint64(1);
    QTest::newRow("negative half") << -0.5 << qint64(-1);
    QTest::newRow("one and a half") << 1.5 << qint64(2);
    // Ties go away from zero on both sides (2.5 to 3, -2.5 to -3), not to the even neighbour, so
    // round-half-to-even would fail these rows.
    QTest::newRow("two and a half") << 2.5 << qint64(3);
    QTest::newRow("minus two and a half") << -2.5 << qint64(-3);
    QTest::newRow("preview tie 170.5") << 170.5 << qint64(171);
    // 682/480 is not exact in binary, so this product may differ from the literal 170.5 in its
    // last bits, yet it must still round to 171 like the literal tie.
    QTest::newRow("preview tie as computed") << 120.0 * (682.0 / 480.0) << qint64(171);
    QTest::newRow("just below tie") << 170.49999999999997 << qint64(170);
    QTest::newRow("negative fraction") << -1.4 << qint64(-1);
    // 2^63 - 1024 is the largest double below 2^63 and fits qint64 exactly, so it converts with no
    // saturation.
    QTest::newRow("largest exact below 2^63") << 9223372036854774784.0 << qint64(9223372036854774784LL);
    // 2^63 is one above kMax (2^63 - 1), so it must saturate rather than overflow the conversion.
    QTest::newRow("2^63 saturates") << 9223372036854775808.0 << kMax;
    // -2^63 is exactly representable and equals kMin, so no saturation is involved.
    QTest::newRow("-2^63 is the minimum") << -9223372036854775808.0 << kMin;
    QTest::newRow("huge") << 1e300 << kMax;
    QTest::newRow("huge negative") << -1e300 << kMin;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << kMax;
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << kMin;
    // NaN lies on neither side of zero, so it maps to 0 rather than to either bound.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << qint64(0);
}

void TestSharedRules::round()
{
    QFETCH(double, value);
    QFETCH(qint64, expected);
    QCOMPARE(Round(value), expected);
}

void TestSharedRules::parseInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expected");

    // Leading blanks, tabs and line breaks are skipped, at most one sign is read, then digits up
    // to the first non-digit. With no digit at all the result is 0.
    QTest::newRow("plain") << "42" << qint64(42);
    QTest::newRow("zero") << "0" << qint64(0);
    QTest::newRow("leading zeros") << "007" << qint64(7);
    QTest::newRow("blanks around") << "  42  " << qint64(42);
    QTest::newRow("tabs and line breaks") << "\t-15\r\n" << qint64(-15);
    QTest::newRow("plus sign") << "+7" << qint64(7);
    QTest::newRow("minus sign") << "-7" << qint64(-7);
    QTest::newRow("minus zero") << "-0" << qint64(0);
    // Whatever follows the digit run is ignored, so "12abc" gives 12 and "1 2" gives 1.
    QTest::newRow("junk after digits") << "12abc" << qint64(12);
    QTest::newRow("blank between digits") << "1 2" << qint64(1);
    QTest::newRow("decimal point") << "3.9" << qint64(3);
    // No base prefixes are understood: the 0 is read and the x ends the number.
    QTest::newRow("hex prefix reads the zero") << "0x1F" << qint64(0);
    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("blanks only") << "   " << qint64(0);
    QTest::newRow("letters only") << "abc" << qint64(0);
    QTest::newRow("sign only") << "-" << qint64(0);
    // The sign must be followed directly by a digit; a blank or a second sign leaves no digits,
    // giving 0.
    QTest::newRow("blank after sign") << "- 5" << qint64(0);
    QTest::newRow("two signs") << "--5" << qint64(0);
    QTest::newRow("plus minus") << "+-5" << qint64(0);
    QTest::newRow("letters before digits") << "x12" << qint64(0);
    // Only ASCII 0 to 9 count, even though Unicode classes full-width digits as digits.
    QTest::newRow("full-width digits are not digits") << QString::fromUtf8("\uFF11\uFF12") << qint64(0);
    QTest::newRow("largest") << "9223372036854775807" << kMax;
    // Overflow saturates toward the sign of the text rather than wrapping, however many digits
    // follow.
    QTest::newRow("one past largest") << "9223372036854775808" << kMax;
    QTest::newRow("far past largest") << "99999999999999999999999999" << kMax;
    QTest::newRow("smallest") << "-9223372036854775808" << kMin;
    QTest::newRow("one past smallest") << "-9223372036854775809" << kMin;
    QTest::newRow("far past smallest") << "-99999999999999999999999999" << kMin;
    // Saturation holds through the remaining digits, and the junk afterwards still just ends the
    // number.
    QTest::newRow("overflow then junk") << "99999999999999999999x5" << kMax;
    // Leading zeros add nothing toward overflow: 31 characters still give 12.
    QTest::newRow("many leading zeros") << "0000000000000000000000000000012" << qint64(12);
}

void TestSharedRules::parseInteger()
{
    QFETCH(QString, text);
    QFETCH(qint64, expected);
    QCOMPARE(ParseInteger(text), expected);
}

void TestSharedRules::decimalText_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("expected");

    // DecimalText writes plain digits with an optional minus and no group separators, whatever the
    // locale.
    QTest::newRow("zero") << qint64(0) << "0";
    QTest::newRow("no grouping") << qint64(1234567) << "1234567";
    QTest::newRow("negative") << qint64(-42) << "-42";
    QTest::newRow("largest") << kMax << "9223372036854775807";
    QTest::newRow("smallest") << kMin << "-9223372036854775808";
}

void TestSharedRules::decimalText()
{
    QFETCH(qint64, value);
    QFETCH(QString, expected);
    QCOMPARE(DecimalText(value), expected);
    // Each value also round-trips through ParseInteger, including kMin, whose magnitude is one
    // more than kMax.
    QCOMPARE(ParseInteger(DecimalText(value)), value);
}

void TestSharedRules::sameText_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");

    // SameText compares whole strings ignoring letter case only; blanks are significant and
    // nothing is trimmed.
    QTest::newRow("equal") << "Button"
                           << "Button" << true;
    QTest::newRow("case differs") << "toggleswitch"
                                  << "ToggleSwitch" << true;
    QTest::newRow("all upper") << "SDBMP"
                               << "SDBmp" << true;
    QTest::newRow("both empty") << ""
                                << "" << true;
    QTest::newRow("trailing blank") << "Button "
                                    << "Button" << false;
    QTest::newRow("leading blank") << " Button"
                                   << "Button" << false;
    QTest::newRow("different") << "Switch"
                               << "ToggleSwitch" << false;
    QTest::newRow("empty and text") << ""
                                    << "Label" << false;
    // Case folding covers letters beyond ASCII, such as accented vowels.
    QTest::newRow("non-ASCII case") << QString::fromUtf8("\u00E9t\u00E9")
                                    << QString::fromUtf8("\u00C9T\u00C9") << true;
    QTest::newRow("digits and letters") << "z4rscreen1" << "Z4RSCREEN1" << true;
    // In ASCII, '[' and '{' are 32 apart like 'A' and 'a', so a comparison that just flips that
    // bit would wrongly call them equal.
    QTest::newRow("brackets are not letters") << "a[" << "A{" << false;
    QTest::newRow("same length, other letter") << "ab" << "AC" << false;
    // Comparison follows full Unicode upper-casing: dotless i upper-cases to I, and sharp s
    // expands to SS, so strings of different lengths can be equal.
    QTest::newRow("dotless i upper-cases to I") << QString::fromUtf8("\u0131con") << "ICON" << true;
    QTest::newRow("sharp s upper-cases to SS") << QString::fromUtf8("stra\u00DFe") << "STRASSE" << true;
}

void TestSharedRules::sameText()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(SameText(a, b), same);
    // Each row is checked in both argument orders, since the relation must be symmetric.
    QCOMPARE(SameText(b, a), same);
}

void TestSharedRules::trimAndCase()
{
    // TrimText strips whitespace at both ends only and leaves inner runs of blanks as they are. An
    // all-blank text becomes empty.
    QCOMPARE(TrimText(QStringLiteral(" \t my button \r\n")), QStringLiteral("my button"));
    QCOMPARE(TrimText(QStringLiteral("   ")), QString());
    QCOMPARE(TrimText(QStringLiteral("a  b")), QStringLiteral("a  b"));
    // UpperText and LowerText change letters only; digits and the dot pass through.
    QCOMPARE(UpperText(QStringLiteral("Label7")), QStringLiteral("LABEL7"));
    QCOMPARE(LowerText(QStringLiteral("IMAGE.BMP")), QStringLiteral("image.bmp"));
}

void TestSharedRules::saturatingArithmetic_data()
{
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<qint64>("sum");
    QTest::addColumn<qint64>("difference");
    QTest::addColumn<qint64>("product");

    // Each row gives a and b, then the expected saturated a + b, a - b and a * b.
    QTest::newRow("small") << qint64(7) << qint64(-3) << qint64(4) << qint64(10) << qint64(-21);
    QTest::newRow("max plus one") << kMax << qint64(1) << kMax << qint64(kMax - 1) << kMax;
    // kMin + -1 stays at kMin, kMin - -1 is kMin + 1 exactly, and kMin * -1 would be 2^63, so it
    // saturates to kMax.
    QTest::newRow("min minus one") << kMin << qint64(-1) << kMin << qint64(kMin + 1) << kMax;
    // kMin + kMax is exactly -1, kMin - kMax saturates down to kMin, and the negative product
    // saturates to kMin.
    QTest::newRow("min and max") << kMin << kMax << qint64(-1) << kMin << kMin;
    QTest::newRow("max and min") << kMax << kMin << qint64(-1) << kMax << kMin;
    // 0 - kMax is -kMax, which is in range because kMin is one lower, and any product with zero is
    // 0.
    QTest::newRow("zero times max") << qint64(0) << kMax << kMax << qint64(-kMax) << qint64(0);
}

void TestSharedRules::saturatingArithmetic()
{
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QFETCH(qint64, sum);
    QFETCH(qint64, difference);
    QFETCH(qint64, product);
    QCOMPARE(SatAdd(a, b), sum);
    QCOMPARE(SatSub(a, b), difference);
    QCOMPARE(SatMul(a, b), product);
}

void TestSharedRules::clamp()
{
    // Values inside the bounds pass unchanged; the qint64 extremes are pinned to 0 and 65535.
    QCOMPARE(Clamp<qint64>(5, 0, 10), qint64(5));
    QCOMPARE(Clamp<qint64>(-5, 0, 10), qint64(0));
    QCOMPARE(Clamp<qint64>(kMax, 0, 65535), qint64(65535));
    QCOMPARE(Clamp<qint64>(kMin, 0, 65535), qint64(0));
}

// The tests run without a GUI application object. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestSharedRules)
#include "tst_sharedrules.moc"

/*
 * Checks DesignElement's constructor defaults for each kind, how Clone copies an element, and the
 * free helpers IsKind, IsSupportedElementKind and IsFixedSizeKind. Each *_data slot fills a table,
 * and its twin slot reads one row per run through QFETCH. The clone and supported-kind tables are
 * built from ElementKinds, so they grow with it, but kindDefaults_data lists its rows by hand. As
 * pinned here, kind matching ignores letter case but not blanks, and a freshly built element's
 * Name is the upper-cased kind followed by its number.
 */
#include "model/DesignElement.h"

#include <QTest>

#include <limits>

// QTest runs each private slot in declaration order, and a slot with a _data twin runs once for
// every row of that table.
class TestDesignElement : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void kindDefaults_data();
    void kindDefaults();
    void cloneKeepsEditsAndShiftsPosition_data();
    void cloneKeepsEditsAndShiftsPosition();
    void cloneSharesPicture();
    void cloneNearTheLimitsDoesNotOverflow();
    void constructorStoresAnyGeometry();
    void kindKeepsItsLettersAndNameIsUpperCased();
    void supportedKinds_data();
    void supportedKinds();
    void fixedSizeKinds();
};

void TestDesignElement::kindDefaults_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<qint64>("font");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<qint64>("iconNumber");
    QTest::addColumn<qint64>("keyboardTarget");

    // Rows differ in only a few fields. ListBox alone has Font 1 and Value 0, Icon alone sets
    // IconNumber to 1, Keyboard alone sets KeyboardTarget to 1, and every other row shares Font 2
    // and Value 50.
    QTest::newRow("Button") << "Button"
                            << "Button" << qint64(2) << qint64(50) << qint64(0) << qint64(0);
    QTest::newRow("TextBox") << "TextBox"
                             << "Text" << qint64(2) << qint64(50) << qint64(0) << qint64(0);
    QTest::newRow("PasswordTextBox") << "PasswordTextBox"
                                     << "" << qint64(2) << qint64(50) << qint64(0) << qint64(0);
    QTest::newRow("Label") << "Label"
                           << "Label" << qint64(2) << qint64(50) << qint64(0) << qint64(0);
    QTest::newRow("CheckBox") << "CheckBox"
                              << "Option" << qint64(2) << qint64(50) << qint64(0) << qint64(0);
    QTest::newRow("Slider") << "Slider"
                            << "" << qint64(2) << qint64(50) << qint64(0) << qint64(0);
    QTest::newRow("Icon") << "Icon"
                          << "Icon 1" << qint64(2) << qint64(50) << qint64(1) << qint64(0);
    QTest::newRow("SDBmp") << "SDBmp"
                           << "image.bmp" << qint64(2) << qint64(50) << qint64(0) << qint64(0);
    QTest::newRow("Keyboard") << "Keyboard"
                              << "Keyboard" << qint64(2) << qint64(50) << qint64(0) << qint64(1);
    QTest::newRow("ListBox") << "ListBox"
                             << "Item 1|Item 2|Item 3" << qint64(1) << qint64(0) << qint64(0) << qint64(0);
    QTest::newRow("AnalogMeter") << "AnalogMeter"
                                 << "Meter" << qint64(2) << qint64(50) << qint64(0) << qint64(0);
    QTest::newRow("VerticalBarMeter") << "VerticalBarMeter"
                                      << "Bar" << qint64(2) << qint64(50) << qint64(0) << qint64(0);
    QTest::newRow("Lamp") << "Lamp"
                          << "LAMP" << qint64(2) << qint64(50) << qint64(0) << qint64(0);
    QTest::newRow("Switch") << "Switch"
                            << "SWITCH" << qint64(2) << qint64(50) << qint64(0) << qint64(0);
    QTest::newRow("ToggleSwitch") << "ToggleSwitch"
                                  << "TOGGLE" << qint64(2) << qint64(50) << qint64(0) << qint64(0);
    QTest::newRow("RoundedButton") << "RoundedButton"
                                   << "BUTTON" << qint64(2) << qint64(50) << qint64(0) << qint64(0);
    // A lower-case kind still gets the ListBox defaults, so the per-kind lookup ignores letter
    // case.
    QTest::newRow("lower-case listbox")
        << "listbox"
        << "Item 1|Item 2|Item 3" << qint64(1) << qint64(0) << qint64(0) << qint64(0);
    // A kind that matches nothing gets an empty caption with the shared Font and Value.
    QTest::newRow("unknown kind") << "Gauge"
                                  << "" << qint64(2) << qint64(50) << qint64(0) << qint64(0);
    // A leading blank stops the match, so the kind is not trimmed before lookup.
    QTest::newRow("kind with a blank") << " Button"
                                       << "" << qint64(2) << qint64(50) << qint64(0) << qint64(0);
}

void TestDesignElement::kindDefaults()
{
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(qint64, font);
    QFETCH(qint64, value);
    QFETCH(qint64, iconNumber);
    QFETCH(qint64, keyboardTarget);

    // Number and geometry are the same in every row, so only the kind varies.
    const DesignElement e(kind, 3, 10, 20, 160, 100);
    QCOMPARE(e.Kind, kind);
    QCOMPARE(e.Number, qint64(3));
    // Name is built from the kind as given, so " Button" gives " BUTTON3" and "listbox" gives
    // "LISTBOX3".
    QCOMPARE(e.Name, kind.toUpper() + QStringLiteral("3"));
    QCOMPARE(e.X, qint64(10));
    QCOMPARE(e.Y, qint64(20));
    QCOMPARE(e.W, qint64(160));
    QCOMPARE(e.H, qint64(100));
    QCOMPARE(e.Caption, caption);
    QCOMPARE(e.Font, font);
    QCOMPARE(e.Value, value);
    QCOMPARE(e.IconNumber, iconNumber);
    QCOMPARE(e.KeyboardTarget, keyboardTarget);

    // The common defaults, the same for every kind.
    QCOMPARE(e.TextColor, QStringLiteral("65535"));
    QCOMPARE(e.BackgroundColor, QStringLiteral("0"));
    QCOMPARE(e.Minimum, qint64(0));
    QCOMPARE(e.Maximum, qint64(100));
    QCOMPARE(e.MaximumLength, qint64(32));
    QCOMPARE(e.CornerRadius, qint64(10));
    QCOMPARE(e.Checked, false);
    QCOMPARE(e.Visible, true);
    QVERIFY(e.BmpLocalPath.isEmpty());
    QVERIFY(e.BmpRuntimePath.isEmpty());
    // The constructor loads no picture, not even for SDBmp.
    QVERIFY(!e.BmpPicture);
}

void TestDesignElement::cloneKeepsEditsAndShiftsPosition_data()
{
    QTest::addColumn<QString>("kind");
    // Every listed kind plus one unknown kind is cloned, so Clone must behave the same whether or
    // not the kind is recognised.
    for (const char *kind : ElementKinds)
        QTest::newRow(kind) << QString::fromLatin1(kind);
    QTest::newRow("unknown kind") << QStringLiteral("Gauge");
}

void TestDesignElement::cloneKeepsEditsAndShiftsPosition()
{
    QFETCH(QString, kind);

    // Every editable field is moved away from its default, so the checks below can tell copying
    // apart from re-deriving defaults.
    DesignElement source(kind, 4, 300, 470, 77, 33);
    source.Caption = QStringLiteral("Edited caption");
    source.Font = 6;
    source.TextColor = QStringLiteral("2016");
    source.BackgroundColor = QStringLiteral("31");
    source.Minimum = -10;
    source.Maximum = 900;
    source.Value = 123;
    source.MaximumLength = 5;
    source.Checked = true;
    source.IconNumber = 17;
    source.KeyboardTarget = 3;
    source.CornerRadius = 4;
    source.Name = QStringLiteral("MyName");
    source.BmpLocalPath = QStringLiteral("/home/user/pic.bmp");
    source.BmpRuntimePath = QStringLiteral("/sdcard/pic.bmp");
    source.Visible = false;

    // Clone(9) sets Number to 9 and moves the copy by 5 on each axis. X goes from 300 to 305 and Y
    // from 470 to 475, while width and height stay the same.
    const DesignElement copy = source.Clone(9);
    QCOMPARE(copy.Kind, kind);
    QCOMPARE(copy.Number, qint64(9));
    QCOMPARE(copy.X, qint64(305));
    QCOMPARE(copy.Y, qint64(475));
    QCOMPARE(copy.W, qint64(77));
    QCOMPARE(copy.H, qint64(33));
    QCOMPARE(copy.Caption, source.Caption);
    QCOMPARE(copy.Font, source.Font);
    QCOMPARE(copy.TextColor, source.TextColor);
    QCOMPARE(copy.BackgroundColor, source.BackgroundColor);
    QCOMPARE(copy.Minimum, source.Minimum);
    QCOMPARE(copy.Maximum, source.Maximum);
    QCOMPARE(copy.Value, source.Value);
    QCOMPARE(copy.MaximumLength, source.MaximumLength);
    QCOMPARE(copy.Checked, source.Checked);
    QCOMPARE(copy.IconNumber, source.IconNumber);
    QCOMPARE(copy.KeyboardTarget, source.KeyboardTarget);
    QCOMPARE(copy.CornerRadius, source.CornerRadius);
    // Name is copied as is rather than rebuilt from the kind and the new number.
    QCOMPARE(copy.Name, QStringLiteral("MyName"));
    QCOMPARE(copy.BmpLocalPath, source.BmpLocalPath);
    QCOMPARE(copy.BmpRuntimePath, source.BmpRuntimePath);
    // Visible is not copied: the copy is visible even though the source was hidden.
    QCOMPARE(copy.Visible, true);

    // The source is left as it was.
    QCOMPARE(source.Number, qint64(4));
    QCOMPARE(source.X, qint64(300));
    QCOMPARE(source.Visible, false);
}

void TestDesignElement::cloneSharesPicture()
{
    DesignElement source(QStringLiteral("SDBmp"), 2, 0, 0, 10, 10);
    // The picture is held in a shared_ptr to a const QImage, so a clone can point at the same
    // image.
    source.BmpPicture = std::make_shared<const QImage>(10, 10, QImage::Format_RGB32);
    const DesignElement copy = source.Clone(3);
    QVERIFY(copy.BmpPicture);
    QCOMPARE(copy.BmpPicture.get(), source.BmpPicture.get());
    // A use_count of 2 shows that the clone shares the source's pointer rather than holding a new
    // image.
    QCOMPARE(source.BmpPicture.use_count(), 2);
}

void TestDesignElement::cloneNearTheLimitsDoesNotOverflow()
{
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    // X starts 2 below the largest qint64 and Y starts at it, so adding the 5-pixel clone offset
    // would overflow both.
    const DesignElement source(QStringLiteral("Button"), 1, kMax - 2, kMax, 1, 1);
    const DesignElement copy = source.Clone(2);
    // Both axes saturate: kMax-2 plus 5 and kMax plus 5 both end at kMax.
    QCOMPARE(copy.X, kMax);
    QCOMPARE(copy.Y, kMax);
}

void TestDesignElement::constructorStoresAnyGeometry()
{
    // Negative and zero sizes and a zero number are stored unchanged, so the constructor does not
    // reject any geometry.
    const DesignElement e(QStringLiteral("Label"), 0, -3, -4, 0, -5);
    QCOMPARE(e.X, qint64(-3));
    QCOMPARE(e.Y, qint64(-4));
    QCOMPARE(e.W, qint64(0));
    QCOMPARE(e.H, qint64(-5));
    QCOMPARE(e.Name, QStringLiteral("LABEL0"));

    const DesignElement negative(QStringLiteral("Button"), -7, 0, 0, 1, 1);
    // A negative number is appended with its minus sign.
    QCOMPARE(negative.Name, QStringLiteral("BUTTON-7"));
}

void TestDesignElement::kindKeepsItsLettersAndNameIsUpperCased()
{
    // Kind keeps the caller's letters, while the caption lookup and IsKind compare without regard
    // to case.
    const DesignElement e(QStringLiteral("label"), 1, 20, 20, 120, 28);
    QCOMPARE(e.Kind, QStringLiteral("label"));
    QCOMPARE(e.Name, QStringLiteral("LABEL1"));
    QCOMPARE(e.Caption, QStringLiteral("Label"));
    QVERIFY(IsKind(e, "Label"));
    QVERIFY(!IsKind(e, "Lamp"));
}

void TestDesignElement::supportedKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("supported");

    for (const char *kind : ElementKinds)
        QTest::newRow(kind) << QString::fromLatin1(kind) << true;
    // Lower- and upper-case spellings are accepted as well.
    QTest::newRow("lower-case toggleswitch") << "toggleswitch" << true;
    QTest::newRow("upper-case SDBMP") << "SDBMP" << true;
    // Blanks, plurals, unrelated names and prefixes of a kind all fail, so only a whole kind name,
    // in any case, is supported.
    QTest::newRow("leading blank") << " Button" << false;
    QTest::newRow("trailing blank") << "Button " << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("plural") << "Buttons" << false;
    QTest::newRow("unknown") << "Image" << false;
    QTest::newRow("part of a kind") << "Toggle" << false;
}

void TestDesignElement::supportedKinds()
{
    QFETCH(QString, kind);
    QFETCH(bool, supported);
    QCOMPARE(IsSupportedElementKind(kind), supported);
}

void TestDesignElement::fixedSizeKinds()
{
    // Icon and SDBmp count as fixed size and Button does not. Matching ignores case, but a
    // trailing blank makes it fail.
    QVERIFY(IsFixedSizeKind(QStringLiteral("Icon")));
    QVERIFY(IsFixedSizeKind(QStringLiteral("sdbmp")));
    QVERIFY(!IsFixedSizeKind(QStringLiteral("Button")));
    QVERIFY(!IsFixedSizeKind(QStringLiteral("Icon ")));
    // ElementKinds holds 16 names, as many as the named kinds in kindDefaults_data. A new kind
    // therefore also needs its own defaults row there.
    QCOMPARE(int(std::size(ElementKinds)), 16);
}

// Builds main around a core application rather than a GUI one, and the moc include supplies the
// Q_OBJECT metadata that lets QTest find the slots.
QTEST_GUILESS_MAIN(TestDesignElement)
#include "tst_designelement.moc"

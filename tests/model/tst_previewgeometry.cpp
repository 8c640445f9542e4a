/*
 * Checks the layout arithmetic that places a phone-sized screen preview on a canvas and maps
 * design coordinates to canvas pixels. Each PreviewGeometry is built from a canvas size and an
 * orientation and is then only queried. The scale and origin it derives feed MapX, MapY and
 * ScaleLength, which in turn give ElementRect, the ElementAt hit test and the IsResizeHandle
 * corner test. Data-driven slots pin the expected pixels for several canvas sizes, the inclusive
 * edges of hit areas, the resize zone around the far corner, kinds that never resize, and
 * behaviour at the qint64 limits.
 */
#include "model/DesignElement.h"
#include "model/PreviewGeometry.h"

#include <QTest>

#include <limits>
#include <vector>

namespace {

// Builds a design element with number 1 from a kind given as Latin-1 text, so rows only state
// position and size.
DesignElement Element(const char *kind, qint64 x, qint64 y, qint64 w, qint64 h)
{
    return DesignElement(QString::fromLatin1(kind), 1, x, y, w, h);
}

} // namespace

class TestPreviewGeometry : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void scaleAndOrigin_data();
    void scaleAndOrigin();
    void elementRectangle_data();
    void elementRectangle();
    void elementAtEdges_data();
    void elementAtEdges();
    void resizeZone_data();
    void resizeZone();
    void defaultLabelWidthTie();
    void topmostElementWins();
    void emptyListHitsNothing();
    void pointsOutsideTheViewStillHit();
    void fixedSizeKindsNeverResize_data();
    void fixedSizeKindsNeverResize();
    void extremeValuesDoNotOverflow();
};

// In every row the view sits at (190, 154); its width is the canvas width less 560 and its height
// the canvas height less 226, neither below 200. The scale matches the smaller of (view width -
// 32) / screen width and (view height - 32) / screen height, held between 0.5 and 1.5. The preview
// is centred in the view with at least 16 pixels of margin.
void TestPreviewGeometry::scaleAndOrigin_data()
{
    QTest::addColumn<qint64>("canvasW");
    QTest::addColumn<qint64>("canvasH");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<qint64>("viewW");
    QTest::addColumn<qint64>("viewH");
    QTest::addColumn<double>("scale");
    QTest::addColumn<qint64>("previewW");
    QTest::addColumn<qint64>("previewH");
    QTest::addColumn<qint64>("originX");
    QTest::addColumn<qint64>("originY");

    // Worked row: the view is 940 x 714, and (714 - 32) / 480 = 341/240 is tighter than (940 - 32)
    // / 320. So 320 x 480 scales to 455 x 682 (454.67 rounded), placed at 190 + (940 - 455) / 2 =
    // 432 after dropping the half, and at 154 + 16 = 170.
    QTest::newRow("1500x940 portrait")
        << qint64(1500) << qint64(940) << false << qint64(940) << qint64(714) << 341.0 / 240.0 << qint64(455)
        << qint64(682) << qint64(432) << qint64(170);
    QTest::newRow("1500x940 landscape") << qint64(1500) << qint64(940) << true << qint64(940) << qint64(714)
                                        << 1.5 << qint64(720) << qint64(480) << qint64(300) << qint64(271);
    QTest::newRow("1100x900 portrait") << qint64(1100) << qint64(900) << false << qint64(540) << qint64(674)
                                       << 1.3375 << qint64(428) << qint64(642) << qint64(246) << qint64(170);
    QTest::newRow("1100x900 landscape")
        << qint64(1100) << qint64(900) << true << qint64(540) << qint64(674) << 508.0 / 480.0 << qint64(508)
        << qint64(339) << qint64(206) << qint64(321);
    QTest::newRow("1420x900 portrait") << qint64(1420) << qint64(900) << false << qint64(860) << qint64(674)
                                       << 1.3375 << qint64(428) << qint64(642) << qint64(406) << qint64(170);
    QTest::newRow("1920x1080 portrait")
        << qint64(1920) << qint64(1080) << false << qint64(1360) << qint64(854) << 1.5 << qint64(480)
        << qint64(720) << qint64(630) << qint64(221);
    QTest::newRow("1920x1080 landscape")
        << qint64(1920) << qint64(1080) << true << qint64(1360) << qint64(854) << 1.5 << qint64(720)
        << qint64(480) << qint64(510) << qint64(341);
    // A 700 x 400 canvas leaves less than 200 in each direction, so the view falls back to 200 x
    // 200 and the scale to its floor of 0.5.
    QTest::newRow("700x400 portrait") << qint64(700) << qint64(400) << false << qint64(200) << qint64(200)
                                      << 0.5 << qint64(160) << qint64(240) << qint64(210) << qint64(170);
    // The spare width 200 - 240 is negative, so the 16-pixel margin wins and origin x is 190 + 16
    // = 206, while the spare height (200 - 160) / 2 = 20 gives y 174.
    QTest::newRow("700x400 landscape") << qint64(700) << qint64(400) << true << qint64(200) << qint64(200)
                                       << 0.5 << qint64(240) << qint64(160) << qint64(206) << qint64(174);
    QTest::newRow("zero canvas") << qint64(0) << qint64(0) << false << qint64(200) << qint64(200) << 0.5
                                 << qint64(160) << qint64(240) << qint64(210) << qint64(170);
}

void TestPreviewGeometry::scaleAndOrigin()
{
    QFETCH(qint64, canvasW);
    QFETCH(qint64, canvasH);
    QFETCH(bool, landscape);
    QFETCH(qint64, viewW);
    QFETCH(qint64, viewH);
    QFETCH(double, scale);
    QFETCH(qint64, previewW);
    QFETCH(qint64, previewH);
    QFETCH(qint64, originX);
    QFETCH(qint64, originY);

    const PreviewGeometry g(canvasW, canvasH, landscape);
    QCOMPARE(g.ScreenPixelWidth(), landscape ? qint64(480) : qint64(320));
    QCOMPARE(g.ScreenPixelHeight(), landscape ? qint64(320) : qint64(480));
    QCOMPARE(g.ViewWidth(), viewW);
    QCOMPARE(g.ViewHeight(), viewH);
    QCOMPARE(g.CanvasScale(), scale);
    QCOMPARE(g.CanvasOriginX(), originX);
    QCOMPARE(g.CanvasOriginY(), originY);
    // The view rectangle keeps the same corner whatever the canvas; only its size follows the row.
    QCOMPARE(g.ScreenView(), (CanvasRect{190, 154, viewW, viewH}));
    QCOMPARE(g.ScreenPreview(), (CanvasRect{originX, originY, previewW, previewH}));
    QCOMPARE(g.MapX(0), originX);
    QCOMPARE(g.MapY(0), originY);
}

void TestPreviewGeometry::elementRectangle_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QList<qint64>>("element"); // x, y, w, h
    QTest::addColumn<QList<qint64>>("rect");    // left, top, width, height

    using L = QList<qint64>;
    // Landscape at 1500 x 940 has scale 1.5 and origin (300, 271): 300 + 20 x 1.5 = 330, 271 + 30
    // = 301, and 100 x 32 becomes 150 x 48.
    QTest::newRow("landscape 20,20 100x32") << true << L{20, 20, 100, 32} << L{330, 301, 150, 48};
    // Portrait scale 341/240 is about 1.4208 with origin (432, 170): 432 + 42.6 rounds to 475, 170
    // + 56.8 to 227, width 142.1 to 142 and height 45.5 to 45.
    QTest::newRow("portrait 30,40 100x32") << false << L{30, 40, 100, 32} << L{475, 227, 142, 45};
    QTest::newRow("portrait 1,1 1x1") << false << L{1, 1, 1, 1} << L{433, 171, 1, 1};
    QTest::newRow("portrait opening label") << false << L{20, 20, 120, 28} << L{460, 198, 171, 40};
    QTest::newRow("portrait whole screen") << false << L{0, 0, 320, 480} << L{432, 170, 455, 682};
}

void TestPreviewGeometry::elementRectangle()
{
    QFETCH(bool, landscape);
    QFETCH(QList<qint64>, element);
    QFETCH(QList<qint64>, rect);

    const PreviewGeometry g(1500, 940, landscape);
    const CanvasRect r = g.ElementRect(Element("Button", element[0], element[1], element[2], element[3]));
    QCOMPARE((QList<qint64>{r.x, r.y, r.w, r.h}), rect);
}

// A point hits when it lies from the left edge to left + width and from the top to top + height,
// so the far edge itself belongs to the element (480 = 330 + 150, 349 = 301 + 48).
void TestPreviewGeometry::elementAtEdges_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QList<qint64>>("element");
    QTest::addColumn<qint64>("x");
    QTest::addColumn<qint64>("y");
    QTest::addColumn<bool>("hit");

    using L = QList<qint64>;
    const L land{20, 20, 100, 32};
    QTest::newRow("landscape top-left corner") << true << land << qint64(330) << qint64(301) << true;
    QTest::newRow("landscape far corner, inclusive") << true << land << qint64(480) << qint64(349) << true;
    QTest::newRow("landscape x 481 misses") << true << land << qint64(481) << qint64(320) << false;
    QTest::newRow("landscape y 350 misses") << true << land << qint64(400) << qint64(350) << false;
    QTest::newRow("landscape x 329 misses") << true << land << qint64(329) << qint64(320) << false;
    QTest::newRow("landscape y 300 misses") << true << land << qint64(400) << qint64(300) << false;

    const L port{30, 40, 100, 32};
    QTest::newRow("portrait left-top") << false << port << qint64(475) << qint64(227) << true;
    QTest::newRow("portrait right-bottom") << false << port << qint64(617) << qint64(272) << true;
    QTest::newRow("portrait x 474 misses") << false << port << qint64(474) << qint64(250) << false;
    QTest::newRow("portrait x 618 misses") << false << port << qint64(618) << qint64(250) << false;
    QTest::newRow("portrait y 226 misses") << false << port << qint64(500) << qint64(226) << false;
    QTest::newRow("portrait y 273 misses") << false << port << qint64(500) << qint64(273) << false;

    const L tiny{1, 1, 1, 1};
    QTest::newRow("1x1 near edge") << false << tiny << qint64(433) << qint64(171) << true;
    QTest::newRow("1x1 far edge") << false << tiny << qint64(434) << qint64(172) << true;
    // (435, 173) is the mapped far corner used by the resize zone, one pixel past the rectangle's
    // inclusive far edge, so the hit test misses it.
    QTest::newRow("1x1 at the resize corner misses") << false << tiny << qint64(435) << qint64(173) << false;
}

void TestPreviewGeometry::elementAtEdges()
{
    QFETCH(bool, landscape);
    QFETCH(QList<qint64>, element);
    QFETCH(qint64, x);
    QFETCH(qint64, y);
    QFETCH(bool, hit);

    const PreviewGeometry g(1500, 940, landscape);
    const std::vector<DesignElement> elements{
        Element("Button", element[0], element[1], element[2], element[3])};
    QCOMPARE(g.ElementAt(x, y, elements), hit ? qint64(0) : qint64(-1));
}

void TestPreviewGeometry::resizeZone_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QList<qint64>>("element");
    QTest::addColumn<qint64>("x");
    QTest::addColumn<qint64>("y");
    QTest::addColumn<bool>("inZone");

    using L = QList<qint64>;
    // The zone runs from 14 pixels before to 3 pixels past the mapped corner (MapX(120), MapY(52))
    // = (480, 349), both ends inclusive.
    const L land{20, 20, 100, 32}; // zone 466..483 x 335..352
    QTest::newRow("landscape zone inner corner") << true << land << qint64(466) << qint64(335) << true;
    QTest::newRow("landscape zone outer corner") << true << land << qint64(483) << qint64(352) << true;
    QTest::newRow("landscape x 465") << true << land << qint64(465) << qint64(340) << false;
    QTest::newRow("landscape x 484") << true << land << qint64(484) << qint64(340) << false;
    QTest::newRow("landscape y 334") << true << land << qint64(470) << qint64(334) << false;
    QTest::newRow("landscape y 353") << true << land << qint64(470) << qint64(353) << false;
    QTest::newRow("landscape drawn handle") << true << land << qint64(479) << qint64(348) << true;

    // MapX(130) = 432 + 184.7 rounds to 617 and MapY(72) = 170 + 102.3 to 272; the same -14..+3
    // window then gives the zone.
    const L port{30, 40, 100, 32}; // zone 603..620 x 258..275
    QTest::newRow("portrait inner corner") << false << port << qint64(603) << qint64(258) << true;
    QTest::newRow("portrait outer corner") << false << port << qint64(620) << qint64(275) << true;
    QTest::newRow("portrait x 602") << false << port << qint64(602) << qint64(260) << false;
    QTest::newRow("portrait x 621") << false << port << qint64(621) << qint64(260) << false;
    QTest::newRow("portrait y 257") << false << port << qint64(610) << qint64(257) << false;
    QTest::newRow("portrait y 276") << false << port << qint64(610) << qint64(276) << false;

    // X + W is scaled as one value: the corner is (435, 173), one pixel past
    // the rectangle's far edge (434, 172).
    const L tiny{1, 1, 1, 1};
    // From the corner (435, 173) the zone is 421..438 by 159..176, far wider than the one-pixel
    // element.
    QTest::newRow("1x1 outer corner") << false << tiny << qint64(438) << qint64(176) << true;
    QTest::newRow("1x1 x 439") << false << tiny << qint64(439) << qint64(176) << false;
    QTest::newRow("1x1 inner corner") << false << tiny << qint64(421) << qint64(159) << true;
    QTest::newRow("1x1 x 420") << false << tiny << qint64(420) << qint64(159) << false;
}

void TestPreviewGeometry::resizeZone()
{
    QFETCH(bool, landscape);
    QFETCH(QList<qint64>, element);
    QFETCH(qint64, x);
    QFETCH(qint64, y);
    QFETCH(bool, inZone);

    const PreviewGeometry g(1500, 940, landscape);
    const DesignElement e = Element("Button", element[0], element[1], element[2], element[3]);
    QCOMPARE(g.IsResizeHandle(x, y, e), inZone);
}

void TestPreviewGeometry::defaultLabelWidthTie()
{
    // 120 x 341/240 is exactly 170.5: the shared rounding takes it to 171,
    // alike for the drawn width and for the hit test.
    const PreviewGeometry g(1500, 940, false);
    QCOMPARE(g.ScaleLength(120), qint64(171));
    const std::vector<DesignElement> elements{Element("Label", 0, 0, 120, 28)};
    // The rectangle starts at origin x 432, so its inclusive far edge is 432 + 171, and one pixel
    // further misses.
    QCOMPARE(g.ElementAt(432 + 171, 170, elements), qint64(0));
    QCOMPARE(g.ElementAt(432 + 172, 170, elements), qint64(-1));
}

void TestPreviewGeometry::topmostElementWins()
{
    // Landscape scale 1.5 and origin (300, 271) put the button's left edge at x 330 and the
    // label's at 390. So x 340 reaches only the button, while (400, 320) reaches both and the
    // later index is returned.
    const PreviewGeometry g(1500, 940, true);
    const std::vector<DesignElement> elements{
        Element("Button", 20, 20, 100, 32),
        Element("Label", 60, 25, 100, 32),
        Element("Lamp", 200, 200, 10, 10),
    };
    // (400, 320) lies in the first two; the later one is on top.
    QCOMPARE(g.ElementAt(400, 320, elements), qint64(1));
    // Only the first holds (340, 305).
    QCOMPARE(g.ElementAt(340, 305, elements), qint64(0));
}

void TestPreviewGeometry::emptyListHitsNothing()
{
    const PreviewGeometry g(1500, 940, false);
    QCOMPARE(g.ElementAt(500, 300, {}), qint64(-1));
}

void TestPreviewGeometry::pointsOutsideTheViewStillHit()
{
    // A 700 x 400 canvas puts the portrait preview below the view's bottom
    // edge; only the element rectangles count.
    const PreviewGeometry g(700, 400, false);
    // Portrait scale 0.5 and origin (210, 170): y 400 maps to 170 + 200 = 370, and the element
    // ends at 410, below the view's bottom at 154 + 200 = 354.
    const std::vector<DesignElement> elements{Element("Button", 0, 400, 100, 80)};
    const CanvasRect r = g.ElementRect(elements[0]);
    QCOMPARE(r, (CanvasRect{210, 370, 50, 40}));
    QVERIFY(r.bottom() > g.ScreenView().bottom());
    QCOMPARE(g.ElementAt(230, 400, elements), qint64(0));
}

// Icon and SDBmp, matched without regard to case, are fixed-size kinds; the other kinds keep the
// handle.
void TestPreviewGeometry::fixedSizeKindsNeverResize_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("resizable");
    QTest::newRow("Icon") << "Icon" << false;
    QTest::newRow("SDBmp") << "SDBmp" << false;
    QTest::newRow("lower-case sdbmp") << "sdbmp" << false;
    QTest::newRow("Button") << "Button" << true;
    QTest::newRow("Keyboard") << "Keyboard" << true;
}

void TestPreviewGeometry::fixedSizeKindsNeverResize()
{
    QFETCH(QString, kind);
    QFETCH(bool, resizable);
    const PreviewGeometry g(1500, 940, true);
    const DesignElement e(kind, 1, 20, 20, 96, 80);
    // The mapped far corner and a point 5 pixels inside it both lie in the -14..+3 zone, so
    // resizable kinds expect true for both.
    const qint64 right = g.MapX(20 + 96);
    const qint64 bottom = g.MapY(20 + 80);
    QCOMPARE(g.IsResizeHandle(right, bottom, e), resizable);
    QCOMPARE(g.IsResizeHandle(right - 5, bottom - 5, e), resizable);
}

void TestPreviewGeometry::extremeValuesDoNotOverflow()
{
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    const PreviewGeometry g(1500, 940, false);
    const std::vector<DesignElement> elements{Element("Button", kMax, kMin, kMax, kMax),
                                              Element("Button", kMin, kMax, kMin, kMin)};
    // Elements at the very ends of the range must not wrap round into the visible area: (500, 300)
    // hits neither and lies in neither resize zone.
    QCOMPARE(g.ElementAt(500, 300, elements), qint64(-1));
    QVERIFY(!g.IsResizeHandle(500, 300, elements[0]));
    QVERIFY(!g.IsResizeHandle(500, 300, elements[1]));
    // Mapped coordinates are expected to stop at the qint64 ends: MapX(kMax) stays kMax, and
    // MapX(kMin) is kMin with the origin 432 added.
    QCOMPARE(g.MapX(kMax), kMax);
    QCOMPARE(g.MapX(kMin), kMin + 432);

    // A huge canvas still caps the scale at 1.5 with a positive view width, and a negative canvas
    // falls back to the 200-pixel view and the 0.5 floor.
    const PreviewGeometry huge(kMax, kMax, true);
    QVERIFY(huge.ViewWidth() > 0);
    QCOMPARE(huge.CanvasScale(), 1.5);
    const PreviewGeometry negative(kMin, kMin, false);
    QCOMPARE(negative.ViewWidth(), qint64(200));
    QCOMPARE(negative.CanvasScale(), 0.5);
}

QTEST_GUILESS_MAIN(TestPreviewGeometry)
#include "tst_previewgeometry.moc"

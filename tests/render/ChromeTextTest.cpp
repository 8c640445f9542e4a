/*
 * Checks the chrome's text helpers: the face used to measure text, the rule that shrinks a text's
 * point size until it fits its room, and the cutting of long values with an ellipsis. The
 * data-driven test builds a crowded model for each canvas size and orientation and lays it out
 * with CanvasLayout. It then collects every fixed text with its anchor, its room and the edge of
 * whatever comes next. The test body fits each text and checks that it stays inside both its room
 * and that edge. init runs ClearChromeTextCache before every test function, so no test starts from
 * widths another one measured.
 */
#include "render/ChromeText.h"

#include "model/ScreenModel.h"
#include "render/CanvasLayout.h"
#include "render/ChromeContent.h"

#include <QtTest>

// Lets QTest::addColumn and QFETCH store TextSettings values in data rows; without it the settings
// column would not compile.
Q_DECLARE_METATYPE(TextSettings)

namespace {

// One canvas size and orientation that the layout checks run against; name becomes the prefix of
// each data row's name.
struct CanvasCase
{
    const char *name;
    qint64 w;
    qint64 h;
    bool landscape;
};

// Three sizes, each in portrait and in landscape.
constexpr CanvasCase CanvasCases[] = {
    {"1420x900 portrait", 1420, 900, false},   {"1420x900 landscape", 1420, 900, true},
    {"1500x940 portrait", 1500, 940, false},   {"1500x940 landscape", 1500, 940, true},
    {"2560x1440 portrait", 2560, 1440, false}, {"2560x1440 landscape", 2560, 1440, true},
};

// 48 elements, the sixteen kinds three times over, so that the list shows
// every kind name with a two-digit number; the last one selected.
ScreenModel FullModel(bool landscape)
{
    ScreenModel model;
    model.LandscapeMode = landscape;
    for (int i = 0; i < ScreenModel::MaxElements; ++i)
        model.Elements.emplace_back(QString::fromUtf8(ElementKinds[i % 16]), 48 - (i % 16), 0, 0, 20, 20);
    model.Selected = 47;
    // The picker is opened in the model because its texts are checked along with the rest.
    model.ColorPickerActive = true;
    return model;
}

// One row per fixed text of the chrome: the text, its settings before
// fitting, its anchor's x, its room, and the left edge of the drawing that
// follows it (or the panel or canvas edge that bounds it).
void AddFixedText(const QString &canvas, const QString &what, const QString &text,
                  const TextSettings &settings, qint64 x, qint64 room, qint64 limit)
{
    // The row name joins canvas and what, for example "1500x940 landscape: title", so a failure
    // names both the canvas and the text.
    QTest::newRow(qPrintable(canvas + QStringLiteral(": ") + what)) << text << settings << x << room << limit;
}

} // namespace

// Qt Test runs each private slot as a test function and feeds it the rows of the matching _data
// slot.
class ChromeTextTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void init() { ClearChromeTextCache(); }
    void chromeFaceHasArialWidths();
    void fixedTextsFitTheirPlace_data();
    void fixedTextsFitTheirPlace();
    void titleKeepsItsSize();
    void fittingRule();
    void elision_data();
    void elision();
};

void ChromeTextTest::chromeFaceHasArialWidths()
{
    // The widths below depend on this face, so a different family fails here first rather than in
    // the fitting checks.
    QCOMPARE(ChromeFontFamily(), QStringLiteral("Arial"));
    // Arial's advance widths in units of the em: "0" is 0.556, "W" 0.944, a
    // blank 0.278. Its metric twins (Liberation Sans, Arimo) have the same.
    const TextSettings twelve{12, false}; // 16 pixels to the em
    // At 16 pixels to the em, ten zeros measure 10 × 0.556 × 16 = 88.96, which rounds to 89; ten W
    // give 151.04 and ten blanks 44.48.
    QCOMPARE(qRound(ChromeTextWidth(QStringLiteral("0000000000"), twelve)), 89);
    QCOMPARE(qRound(ChromeTextWidth(QStringLiteral("WWWWWWWWWW"), twelve)), 151);
    QCOMPARE(qRound(ChromeTextWidth(QStringLiteral("          "), twelve)), 44);
}

void ChromeTextTest::fixedTextsFitTheirPlace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextSettings>("settings");
    QTest::addColumn<qint64>("x");
    QTest::addColumn<qint64>("room");
    QTest::addColumn<qint64>("limit");

    // Each canvas case gets a fresh model and layout, so rows for different sizes never share
    // positions.
    for (const CanvasCase &c : CanvasCases) {
        const QString canvas = QString::fromUtf8(c.name);
        const ScreenModel model = FullModel(c.landscape);
        const CanvasLayout layout(model, c.w, c.h);

        // The title's limit stops 12 pixels before the subtitle's anchor, so the title and
        // subtitle always keep that gap.
        AddFixedText(canvas, QStringLiteral("title"), HeaderTitleText, HeaderTitleSettings,
                     layout.HeaderTitle.x, layout.HeaderTitleWidth, layout.HeaderSubtitle.x - 12);
        // The subtitle has nothing drawn after it, so only the canvas width bounds it.
        AddFixedText(canvas, QStringLiteral("subtitle"), HeaderSubtitleText(model), ChromeBodySettings,
                     layout.HeaderSubtitle.x, layout.HeaderSubtitleWidth, c.w);

        // Captions depend on the model through ToolbarCaption, so they are built the same way the
        // renderer builds them; each must end inside its own button.
        for (const ToolbarButton &button : layout.Toolbar) {
            const QString caption = ToolbarCaption(button, model);
            AddFixedText(canvas, caption, caption, ChromeBodySettings, button.captionAnchor.x,
                         button.captionWidth, button.rect.right());
        }

        // Panel headers use the body size in bold.
        const TextSettings bold{ChromeBodySettings.points, true};
        AddFixedText(canvas, ToolboxHeaderText, ToolboxHeaderText, bold, layout.ToolboxHeader.x,
                     layout.ToolboxHeaderWidth, layout.Toolbox.right());
        // The first sixteen lines hold every kind, numbered 48 down to 33.
        for (size_t i = 0; i < 16; ++i) {
            const ToolboxRow &row = layout.ToolboxRows[i];
            const QString line = ToolboxRowText(model.Elements[i]);
            // A list line must stop before both the panel's right edge and the screen view,
            // whichever comes first.
            AddFixedText(canvas, QStringLiteral("list ") + line, line, ChromeBodySettings, row.text.x,
                         row.textWidth, std::min(layout.Toolbox.right(), layout.ScreenView.x));
        }

        AddFixedText(canvas, QStringLiteral("inspector header"), InspectorHeaderText, bold,
                     layout.InspectorHeader.x, layout.InspectorHeaderWidth, layout.Inspector.right());
        const InspectorContent content = InspectorContentFor(model);
        // Each inspector label must end before its value cell; colour rows also carry a Pick
        // caption that must stay on its button.
        const auto addRow = [&](const InspectorRowLayout &row, const InspectorRowText &texts) {
            AddFixedText(canvas, QStringLiteral("label ") + texts.label, texts.label, ChromeBodySettings,
                         row.label.x, row.labelWidth, row.valueCell.x);
            if (row.colour) {
                AddFixedText(canvas, QStringLiteral("Pick on ") + texts.label, PickCaptionText,
                             ChromeBodySettings, row.pickCaption.x, row.pickCaptionWidth,
                             row.pickButton.right());
            }
        };
        // The three screen rows are taken in the order colour, name, start number, which is the
        // order of content.screenRows.
        addRow(layout.ScreenColorRow, content.screenRows[0]);
        addRow(layout.ScreenNameRow, content.screenRows[1]);
        addRow(layout.StartNumberRow, content.screenRows[2]);
        // Element rows pair with content.elementRows by index, so the content must hold at least
        // as many rows as the layout.
        for (size_t k = 0; k < layout.ElementRows.size(); ++k)
            addRow(layout.ElementRows[k], content.elementRows[k]);
        // Only the first FixedNotesLines notes lines are checked.
        for (qsizetype i = 0; i < InspectorContent::FixedNotesLines; ++i) {
            AddFixedText(canvas, QStringLiteral("notes ") + content.notesLines[i], content.notesLines[i],
                         ChromeBodySettings, layout.NotesLines[size_t(i)].x, layout.NotesLineWidth,
                         layout.NotesBox.right());
        }

        AddFixedText(canvas, QStringLiteral("picker title"), PickerTitleText, PickerTitleSettings,
                     layout.PickerTitle.x, layout.PickerTitleWidth, layout.ColorPicker.right());
        AddFixedText(canvas, QStringLiteral("picker hint"), PickerHintText, PickerBodySettings,
                     layout.PickerHint.x, layout.PickerHintWidth, layout.ColorPicker.right());
        // The value label is bounded by the value box that follows it, not by the picker's right
        // edge.
        AddFixedText(canvas, QStringLiteral("picker value label"), PickerValueLabelText, PickerBodySettings,
                     layout.PickerValueLabel.x, layout.PickerValueLabelWidth, layout.PickerValueBox.x);
        AddFixedText(canvas, QStringLiteral("picker OK"), PickerOKText, PickerBodySettings,
                     layout.PickerOKCaption.x, layout.PickerOKCaptionWidth, layout.PickerOKButton.right());
    }
}

// Checks first that the layout itself leaves positive room ending before the limit, then that
// fitting keeps the weight, never grows the size, stays at or above MinimumFittedPoints and
// measures within the room.
void ChromeTextTest::fixedTextsFitTheirPlace()
{
    QFETCH(QString, text);
    QFETCH(TextSettings, settings);
    QFETCH(qint64, x);
    QFETCH(qint64, room);
    QFETCH(qint64, limit);

    // The room ends before whatever is drawn next.
    QVERIFY2(room > 0 && x + room <= limit,
             qPrintable(QStringLiteral("%1 + %2 > %3").arg(x).arg(room).arg(limit)));

    const TextSettings drawn = FittedTextSettings(text, settings, room);
    QCOMPARE(drawn.bold, settings.bold);
    QVERIFY(drawn.points <= settings.points);
    QVERIFY2(drawn.points >= MinimumFittedPoints, qPrintable(QString::number(drawn.points)));
    const qreal width = ChromeTextWidth(text, drawn);
    QVERIFY2(width <= qreal(room),
             qPrintable(QStringLiteral("%1 wide at %2 pt, room %3").arg(width).arg(drawn.points).arg(room)));
}

// Builds each layout from a LayoutState rather than a model and checks that the title needs no
// shrinking on any canvas.
void ChromeTextTest::titleKeepsItsSize()
{
    for (const CanvasCase &c : CanvasCases) {
        const CanvasLayout layout(c.w, c.h, LayoutState{c.landscape, 1, true, false});
        QCOMPARE(FittedTextSettings(HeaderTitleText, HeaderTitleSettings, layout.HeaderTitleWidth),
                 HeaderTitleSettings);
        // The subtitle keeps its place at 210 only where the title leaves a gap of 12 there.
        const qreal titleEnd = layout.HeaderTitle.x + ChromeTextWidth(HeaderTitleText, HeaderTitleSettings);
        QVERIFY(layout.HeaderSubtitle.x >= titleEnd + 12);
        // Together with the line before, the subtitle is either at 210 or moved to within one
        // pixel of the 12-pixel gap: a title ending at 205.3 needs an x of at least 217.3 and
        // below 218.3, which leaves only 218.
        QVERIFY(layout.HeaderSubtitle.x == 210 || layout.HeaderSubtitle.x < titleEnd + 13);
    }
}

void ChromeTextTest::fittingRule()
{
    const TextSettings twelve{12, false};
    const QString caption = QStringLiteral("Copy Z4R BASIC");
    // The caption's full width at 12 pt is the reference for every room below.
    const qreal full = ChromeTextWidth(caption, twelve);

    // Room enough: the size stays.
    QCOMPARE(FittedTextSettings(caption, twelve, qint64(std::ceil(full))), twelve);
    // Too little: the largest quarter-point size that fits, and no larger one does.
    const qint64 room = qint64(full * 0.75);
    const TextSettings fitted = FittedTextSettings(caption, twelve, room);
    QVERIFY(fitted.points < 12);
    QVERIFY(ChromeTextWidth(caption, fitted) <= qreal(room));
    // Stepping up from the fitted size by FittedPointsStep up to 12 must overflow at every step,
    // which proves the fitted size is the largest step that fits.
    for (float larger = fitted.points + FittedPointsStep; larger <= 12; larger += FittedPointsStep)
        QVERIFY(ChromeTextWidth(caption, TextSettings{larger, false}) > qreal(room));
    // Never below 8 pt, however little room there is.
    QCOMPARE(FittedTextSettings(caption, twelve, 5), (TextSettings{8, false}));
    QCOMPARE(FittedTextSettings(caption, TextSettings{14, true}, 0), (TextSettings{8, true}));
}

// Each row gives a value, a room in pixels at 12 pt, and whether the value must come back
// unchanged.
void ChromeTextTest::elision_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<qint64>("room");
    QTest::addColumn<bool>("whole");

    QTest::newRow("short name") << QStringLiteral("createScreen") << qint64(170) << true;
    QTest::newRow("30-character name")
        << QStringLiteral("MainMenuScreenWithLongName_30") << qint64(170) << false;
    QTest::newRow("long colour text") << QStringLiteral("65535000000000000") << qint64(110) << false;
    // This value already ends in an ellipsis; it must still be cut, and what remains must be a
    // prefix of it.
    QTest::newRow("background path") << QStringLiteral("BG BMP: /sdcard/backgrounds/main_menu_back\u2026")
                                     << qint64(292) << false;
    // Ten zeros measure 88.96 at 12 pt, so a room of 89 holds them whole.
    QTest::newRow("exactly fitting") << QStringLiteral("0000000000") << qint64(89) << true;
}

void ChromeTextTest::elision()
{
    QFETCH(QString, value);
    QFETCH(qint64, room);
    QFETCH(bool, whole);
    const TextSettings twelve{12, false};
    const QString shown = ElidedValueText(value, twelve, room);
    // Whether it is cut or not, the shown text must measure within the room.
    QVERIFY2(ChromeTextWidth(shown, twelve) <= qreal(room), qPrintable(shown));
    if (whole) {
        QCOMPARE(shown, value);
        return;
    }
    // Cut at the right, marked with one ellipsis.
    QVERIFY(shown.endsWith(QChar(0x2026)));
    // More than one character means at least one character of the value is kept in front of the
    // ellipsis.
    QVERIFY(shown.size() > 1);
    QVERIFY(value.startsWith(shown.chopped(1)));
}

// QTEST_MAIN creates the application object that Qt's font measuring needs.
QTEST_MAIN(ChromeTextTest)
#include "ChromeTextTest.moc"

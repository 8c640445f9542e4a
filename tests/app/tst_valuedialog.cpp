/*
 * Tests ValueDialog, the modal text prompt, first as constructed (title, fixed size, window flags,
 * widget geometry, fonts, colours, tab order) and then in use. Ask runs its own modal loop and
 * blocks, so each in-use test calls WhenPromptOpens first. That queues a zero-delay timer, which
 * fires inside the dialog's loop. The timer records a Seen snapshot, drives the dialog through
 * Type and CloseBy, and rejects it if it is still open, so Ask always returns. The data-driven
 * results test crosses default text, typed text, clearing and five ways of closing against the
 * returned string, Accepted and ResultValue; the remaining tests go through QtPlatform's Prompt
 * and InputBox.
 */
#include "app/QtPlatform.h"
#include "editor/ValueDialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <limits>

namespace {

// The five ways a test ends the prompt; in results_data only OkButton and EnterKey rows expect
// acceptance, the other three always expect rejection.
enum class Close { OkButton, EnterKey, CancelButton, EscapeKey, TitleBar };

// What the dialog looked like once it was on screen.
struct Seen
{
    // Set only when the active modal widget is a ValueDialog; if it stays false the callback
    // returned early and every other field keeps its default.
    bool found = false;
    bool visible = false;
    bool modal = false;
    QString title;
    QString prompt;
    QString fieldText;
    QString selectedText;
    bool fieldHasFocus = false;
    // True when the action itself hid the dialog, false when the fallback reject in
    // WhenPromptOpens had to close it.
    bool closedByAction = false;
};

// Acts on the modal prompt as soon as its own event loop runs. The action
// must close the dialog; if it does not, the dialog is rejected so that the
// test fails instead of waiting for ever.
void WhenPromptOpens(Seen &seen, std::function<void(ValueDialog *)> act)
{
    // A zero-delay single shot runs at the next event loop pass, which here is the loop inside
    // Ask, so this must be called before Ask. `seen` is captured by reference and must outlive the
    // dialog; the tests keep it as a local of the calling test.
    QTimer::singleShot(0, [&seen, act = std::move(act)] {
        // qobject_cast gives null when no modal widget is active or it is not a ValueDialog; the
        // callback then records nothing.
        auto *dialog = qobject_cast<ValueDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen.found = true;
        seen.visible = dialog->isVisible();
        // Accepts either way of being modal: the modal property or a window modality other than
        // NonModal.
        seen.modal = dialog->isModal() || dialog->windowModality() != Qt::NonModal;
        seen.title = dialog->windowTitle();
        seen.prompt = dialog->PromptLabel()->text();
        seen.fieldText = dialog->ValueField()->text();
        // Read before `act` runs, so it shows whether the default starts fully selected; that is
        // why typing without clearing replaces it (default "42" plus typed "17" gives "17").
        seen.selectedText = dialog->ValueField()->selectedText();
        seen.fieldHasFocus = dialog->focusWidget() == dialog->ValueField();
        act(dialog);
        seen.closedByAction = !dialog->isVisible();
        // Fallback so a test whose action failed to close the dialog still gets Ask back and fails
        // on closedByAction instead of hanging.
        if (dialog->isVisible())
            dialog->reject();
    });
}

// clearFirst empties the field before typing; an empty `typed` sends no keys at all, leaving the
// field as it was.
void Type(ValueDialog *dialog, const QString &typed, bool clearFirst)
{
    if (clearFirst)
        dialog->ValueField()->clear();
    if (!typed.isEmpty())
        QTest::keyClicks(dialog->ValueField(), typed);
}

// Enter and Escape go to the field, so they test the dialog's own default-button and reject
// handling; TitleBar calls close(), the path a window close button takes.
void CloseBy(ValueDialog *dialog, Close how)
{
    switch (how) {
    case Close::OkButton:
        QTest::mouseClick(dialog->OKButton(), Qt::LeftButton);
        break;
    case Close::EnterKey:
        QTest::keyClick(dialog->ValueField(), Qt::Key_Return);
        break;
    case Close::CancelButton:
        QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
        break;
    case Close::EscapeKey:
        QTest::keyClick(dialog->ValueField(), Qt::Key_Escape);
        break;
    case Close::TitleBar:
        dialog->close();
        break;
    }
}

} // namespace

// Registers Close with the meta-type system so it can be a QTest data column and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(Close)

class TestValueDialog : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void builtState();
    void controls();
    void centredOnTheMainScreen();
    void results_data();
    void results();
    void twoLinePrompt();
    void inputBoxThroughThePlatform();
    void twoPromptsAreIndependent();
    void longDefaultComesBackWhole();
};

// Checks the dialog without showing it, so nothing here depends on an event loop.
void TestValueDialog::builtState()
{
    const ValueDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Z4R property"));
    QCOMPARE(dialog.PromptLabel()->text(), QStringLiteral("Property"));
    QVERIFY(dialog.ValueField()->text().isEmpty());
    QCOMPARE(dialog.Accepted, false);
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.parentWidget());

    // Equal current, minimum and maximum sizes mean the dialog cannot be resized from 560 by 168.
    QCOMPARE(dialog.size(), QSize(560, 168));
    QCOMPARE(dialog.minimumSize(), QSize(560, 168));
    QCOMPARE(dialog.maximumSize(), QSize(560, 168));

    const Qt::WindowFlags flags = dialog.windowFlags();
    // WindowType_Mask strips the hint bits, leaving only the window type for the comparison.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowFullscreenButtonHint));

    QVERIFY(dialog.autoFillBackground());
    QCOMPARE(dialog.palette().color(QPalette::Window), QColor::fromRgb(0xF5F6F8));
}

void TestValueDialog::controls()
{
    const ValueDialog dialog;
    const QLabel *label = dialog.PromptLabel();
    const QLineEdit *field = dialog.ValueField();
    const QPushButton *ok = dialog.OKButton();
    const QPushButton *cancel = dialog.CancelButton();

    // Fixed geometry: the label and field span x 18 to 542, Cancel ends at 462 + 80 = 542 too, and
    // OK ends at 452, leaving a 10-pixel gap before Cancel.
    QCOMPARE(label->geometry(), QRect(18, 14, 524, 42));
    QCOMPARE(field->geometry(), QRect(18, 62, 524, 28));
    QCOMPARE(ok->geometry(), QRect(372, 118, 80, 30));
    QCOMPARE(cancel->geometry(), QRect(462, 118, 80, 30));

    QVERIFY(label->wordWrap());
    QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
    QVERIFY(!label->autoFillBackground());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor::fromRgb(0x202124));
    QCOMPARE(label->font().pointSizeF(), 13.0);
    QVERIFY(!label->font().bold());

    QCOMPARE(field->font().pointSizeF(), 13.0);
    QCOMPARE(field->palette().color(QPalette::Text), QColor::fromRgb(0x000000));
    QCOMPARE(field->palette().color(QPalette::Base), QColor::fromRgb(0xFFFFFF));
    QVERIFY(field->hasFrame());
    QVERIFY(!field->isReadOnly());
    QCOMPARE(field->echoMode(), QLineEdit::Normal);
    QVERIFY(field->placeholderText().isEmpty());
    QVERIFY(field->inputMask().isEmpty());
    // QLineEdit's default limit is 32767 characters, so this check shows the dialog lifts it;
    // longDefaultComesBackWhole depends on that.
    QCOMPARE(field->maxLength(), std::numeric_limits<int>::max());

    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    QVERIFY(ok->isDefault());
    QVERIFY(!cancel->isDefault());
    // The buttons keep the application font while the label and field use 13 points.
    QCOMPARE(ok->font().pointSizeF(), QApplication::font().pointSizeF());

    // Tab order: the field, then OK, then Cancel; the label takes no focus.
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    // nextInFocusChain follows the tab order, so Tab from the field reaches OK and then Cancel.
    QCOMPARE(field->nextInFocusChain(), static_cast<const QWidget *>(ok));
    QCOMPARE(ok->nextInFocusChain(), static_cast<const QWidget *>(cancel));
}

void TestValueDialog::centredOnTheMainScreen()
{
    const ValueDialog dialog;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint centre = dialog.geometry().center();
    // One pixel of slack allows for rounding when an odd difference between screen and dialog size
    // is halved.
    QVERIFY2(qAbs(centre.x() - screen.center().x()) <= 1 && qAbs(centre.y() - screen.center().y()) <= 1,
             qPrintable(QStringLiteral("dialog centre %1,%2").arg(centre.x()).arg(centre.y())));
}

void TestValueDialog::results_data()
{
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("clearFirst");
    QTest::addColumn<Close>("how");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("accepted");

    // The default "42" starts selected, so typing without clearing replaces it; untouched rows
    // expect the default back on OK.
    QTest::newRow("OK with typed text") << "42"
                                        << "17" << false << Close::OkButton << "17" << true;
    QTest::newRow("Enter with typed text") << "42"
                                           << "abc" << false << Close::EnterKey << "abc" << true;
    QTest::newRow("OK keeps blanks") << "42"
                                     << "  17  " << false << Close::OkButton << "  17  " << true;
    QTest::newRow("OK on emptied field") << "42"
                                         << "" << true << Close::OkButton << "" << true;
    QTest::newRow("Enter on emptied field") << "42"
                                            << "" << true << Close::EnterKey << "" << true;
    QTest::newRow("OK on unchanged default") << "42"
                                             << "" << false << Close::OkButton << "42" << true;
    // Every rejecting row expects the default back unchanged, whatever was typed.
    QTest::newRow("Cancel after typing") << "42"
                                         << "99" << false << Close::CancelButton << "42" << false;
    QTest::newRow("Escape after typing") << "42"
                                         << "99" << false << Close::EscapeKey << "42" << false;
    QTest::newRow("title bar close after typing") << "42"
                                                  << "99" << false << Close::TitleBar << "42" << false;
    // A default with blanks comes back exactly, so nothing trims the value on either path.
    QTest::newRow("Cancel keeps a blank default") << " 7 "
                                                  << "" << true << Close::CancelButton << " 7 " << false;
    QTest::newRow("empty default, Cancel") << ""
                                           << "x" << false << Close::CancelButton << "" << false;
    QTest::newRow("empty default, OK") << ""
                                       << "" << false << Close::OkButton << "" << true;
}

void TestValueDialog::results()
{
    QFETCH(QString, defaultText);
    QFETCH(QString, typed);
    QFETCH(bool, clearFirst);
    QFETCH(Close, how);
    QFETCH(QString, expected);
    QFETCH(bool, accepted);

    ValueDialog dialog;
    // Ask takes a prompt and a default but no title; the title is set here and checked later to
    // show Ask leaves it as it is.
    dialog.setWindowTitle(QStringLiteral("Width"));
    Seen seen;
    WhenPromptOpens(seen, [&](ValueDialog *d) {
        Type(d, typed, clearFirst);
        CloseBy(d, how);
    });
    const QString result = dialog.Ask(QStringLiteral("Width"), defaultText);

    QVERIFY(seen.found);
    QVERIFY(seen.visible);
    QVERIFY(seen.modal);
    QVERIFY(seen.closedByAction);
    QCOMPARE(seen.title, QStringLiteral("Width"));
    QCOMPARE(seen.prompt, QStringLiteral("Width"));
    // The field starts holding the default, fully selected, with the keyboard focus.
    QCOMPARE(seen.fieldText, defaultText);
    QCOMPARE(seen.selectedText, defaultText);
    QVERIFY(seen.fieldHasFocus);

    QCOMPARE(result, expected);
    QCOMPARE(dialog.Accepted, accepted);
    // On rejection ResultValue still holds the default, not what was typed.
    if (accepted)
        QCOMPARE(dialog.ResultValue, expected);
    else
        QCOMPARE(dialog.ResultValue, defaultText);
    QVERIFY(!dialog.isVisible());
}

void TestValueDialog::twoLinePrompt()
{
    const QString prompt = QStringLiteral("Where will this BMP be stored on the ESP32?\n"
                                          "Enter S for SD card (/sdcard) or P for SPIFFS (/spiffs).");
    ValueDialog dialog;
    Seen seen;
    int neededHeight = 0;
    WhenPromptOpens(seen, [&](ValueDialog *d) {
        // Measured while the dialog is shown, so the label's real width and font decide how many
        // lines the wrapped text takes.
        neededHeight = d->PromptLabel()->heightForWidth(d->PromptLabel()->width());
        CloseBy(d, Close::CancelButton);
    });
    QCOMPARE(dialog.Ask(prompt, QStringLiteral("S")), QStringLiteral("S"));
    QCOMPARE(seen.prompt, prompt);
    // Both lines fit the label.
    QVERIFY2(neededHeight > 0 && neededHeight <= 42, qPrintable(QString::number(neededHeight)));
}

void TestValueDialog::inputBoxThroughThePlatform()
{
    QtPlatform platform;
    Seen seen;
    WhenPromptOpens(seen, [](ValueDialog *d) {
        Type(d, QStringLiteral("P"), false);
        CloseBy(d, Close::OkButton);
    });
    // Prompt takes the prompt text, then the title, then the default, and reports both the text
    // and whether it was accepted.
    const Platform::PromptAnswer answer =
        platform.Prompt(QStringLiteral("Storage?"), QStringLiteral("BMP storage"), QStringLiteral("S"));
    QVERIFY(seen.found);
    QCOMPARE(seen.title, QStringLiteral("BMP storage"));
    QCOMPARE(seen.prompt, QStringLiteral("Storage?"));
    QCOMPARE(answer.text, QStringLiteral("P"));
    QVERIFY(answer.accepted);

    Seen cancelled;
    WhenPromptOpens(cancelled, [](ValueDialog *d) {
        Type(d, QStringLiteral("P"), false);
        CloseBy(d, Close::EscapeKey);
    });
    // InputBox returns only text, so Escape shows up as the default "S" coming back.
    QCOMPARE(
        platform.InputBox(QStringLiteral("Storage?"), QStringLiteral("BMP storage"), QStringLiteral("S")),
        QStringLiteral("S"));
    QVERIFY(cancelled.found);
}

void TestValueDialog::twoPromptsAreIndependent()
{
    QtPlatform platform;
    Seen first;
    WhenPromptOpens(first, [](ValueDialog *d) {
        Type(d, QStringLiteral("typed into the first"), false);
        CloseBy(d, Close::OkButton);
    });
    QCOMPARE(
        platform.InputBox(QStringLiteral("Caption"), QStringLiteral("Caption"), QStringLiteral("Button")),
        QStringLiteral("typed into the first"));

    Seen second;
    WhenPromptOpens(second, [](ValueDialog *d) { CloseBy(d, Close::OkButton); });
    // The second prompt shows its own default, fully selected, with no trace of the text typed
    // into the first.
    QCOMPARE(platform.InputBox(QStringLiteral("Width"), QStringLiteral("Width"), QStringLiteral("100")),
             QStringLiteral("100"));
    QCOMPARE(second.title, QStringLiteral("Width"));
    QCOMPARE(second.fieldText, QStringLiteral("100"));
    QCOMPARE(second.selectedText, QStringLiteral("100"));
}

void TestValueDialog::longDefaultComesBackWhole()
{
    // 70000 characters is above QLineEdit's default 32767 limit, so a truncated field would
    // shorten the returned text.
    const QString longText(70000, QLatin1Char('x'));
    ValueDialog dialog;
    Seen seen;
    WhenPromptOpens(seen, [](ValueDialog *d) { CloseBy(d, Close::OkButton); });
    QCOMPARE(dialog.Ask(QStringLiteral("Caption"), longText).size(), longText.size());
    QVERIFY(dialog.Accepted);
}

QTEST_MAIN(TestValueDialog)
#include "tst_valuedialog.moc"

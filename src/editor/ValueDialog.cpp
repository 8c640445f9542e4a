/*
 * Builds the modal one-value prompt with fixed geometry and colours, and runs it through Ask. Ask
 * loads the prompt and default into the label, field and ResultValue, clears Accepted, then blocks
 * in exec(). The OK handler copies the field text and sets Accepted before accept(); Cancel,
 * Escape and the close button all end with Accepted false, so Ask hands back the default. Accepted
 * and ResultValue are public and stay readable after Ask returns.
 */
#include "editor/ValueDialog.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

#include <limits>

ValueDialog::ValueDialog(QWidget *parent)
    : QDialog(parent)
    , m_promptLabel(new QLabel(QStringLiteral("Property"), this))
    , m_valueField(new QLineEdit(this))
    , m_okButton(new QPushButton(QStringLiteral("OK"), this))
    , m_cancelButton(new QPushButton(QStringLiteral("Cancel"), this))
{
    setWindowTitle(QStringLiteral("Z4R property"));
    setModal(true);
    setFixedSize(560, 168);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    // Centres the fixed 560 × 168 frame on the primary screen's available area; this step is
    // skipped when there is no primary screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    setAutoFillBackground(true);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, QColor::fromRgb(0xF5F6F8));
    setPalette(windowPalette);

    QFont promptFont = font();
    promptFont.setPointSizeF(13);

    m_promptLabel->setGeometry(18, 14, 524, 42);
    m_promptLabel->setWordWrap(true);
    m_promptLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text, so a prompt holding markup-like characters is shown exactly as given.
    m_promptLabel->setTextFormat(Qt::PlainText);
    m_promptLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    m_promptLabel->setFont(promptFont);
    QPalette labelPalette = m_promptLabel->palette();
    labelPalette.setColor(QPalette::WindowText, QColor::fromRgb(0x202124));
    m_promptLabel->setPalette(labelPalette);

    m_valueField->setGeometry(18, 62, 524, 28);
    m_valueField->setFont(promptFont);
    // The field takes any text: a long caption read from a project file must
    // come back whole when OK is pressed on it unchanged.
    m_valueField->setMaxLength(std::numeric_limits<int>::max());
    QPalette fieldPalette = m_valueField->palette();
    fieldPalette.setColor(QPalette::Text, QColor::fromRgb(0x000000));
    fieldPalette.setColor(QPalette::Base, QColor::fromRgb(0xFFFFFF));
    m_valueField->setPalette(fieldPalette);

    m_okButton->setGeometry(372, 118, 80, 30);
    // OK is the default button, so Enter in the field presses it; Cancel is kept from becoming
    // auto-default so it never takes that role.
    m_okButton->setDefault(true);
    m_okButton->setAutoDefault(true);
    m_cancelButton->setGeometry(462, 118, 80, 30);
    m_cancelButton->setAutoDefault(false);

    // Tab moves from the field to OK, then to Cancel.
    setTabOrder(m_valueField, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);

    connect(m_okButton, &QPushButton::clicked, this, &ValueDialog::OKButton_Pressed);
    connect(m_cancelButton, &QPushButton::clicked, this, &ValueDialog::CancelButton_Pressed);
    // Escape and the title bar's close button end as Cancel does.
    connect(this, &QDialog::rejected, this, [this] { Accepted = false; });
}

QString ValueDialog::Ask(const QString &prompt, const QString &defaultText)
{
    m_promptLabel->setText(prompt);
    m_valueField->setText(defaultText);
    // Both are reset on every call, so a reused dialog never reports an earlier answer, and a
    // close without OK yields the default even if the field was edited.
    ResultValue = defaultText;
    Accepted = false;
    // Selecting all lets the first keystroke replace the default.
    m_valueField->selectAll();
    m_valueField->setFocus();
    exec();
    return Accepted ? ResultValue : defaultText;
}

void ValueDialog::OKButton_Pressed()
{
    // The field is read before accept(), so ResultValue already holds it when exec() returns in
    // Ask.
    ResultValue = m_valueField->text();
    Accepted = true;
    accept();
}

void ValueDialog::CancelButton_Pressed()
{
    Accepted = false;
    reject();
}

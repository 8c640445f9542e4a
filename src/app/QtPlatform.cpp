/*
 * Carries out the Platform interface with Qt. File dialogs and message boxes take the parent
 * widget given at construction. The value prompt uses ValueDialog. The clipboard and the Shift
 * state come from the application.
 */
#include "app/QtPlatform.h"

#include "editor/ValueDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>

QString QtPlatform::GetOpenFileName(const QString &title, const QString &filter)
{
    // An empty directory argument lets the dialog pick its starting folder; cancelling returns an
    // empty text.
    return QFileDialog::getOpenFileName(m_parent, title, QString(), filter);
}

QString QtPlatform::GetSaveFileName(const QString &title, const QString &suggestedName,
                                    const QString &filter)
{
    return QFileDialog::getSaveFileName(m_parent, title, suggestedName, filter);
}

Platform::PromptAnswer QtPlatform::Prompt(const QString &prompt, const QString &title,
                                          const QString &defaultText)
{
    // The dialog has no parent; Accepted is read after Ask returns, and tells OK apart from a
    // cancel that returns the default.
    ValueDialog dialog;
    dialog.setWindowTitle(title);
    PromptAnswer answer;
    answer.text = dialog.Ask(prompt, defaultText);
    answer.accepted = dialog.Accepted;
    return answer;
}

void QtPlatform::ShowMessage(const QString &text)
{
    QMessageBox box(m_parent);
    // The box is titled with the application name.
    box.setWindowTitle(QApplication::applicationName());
    // Messages carry CR LF between their lines; the box wants plain line feeds.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Plain text, so any markup-like message text is shown as written.
    box.setTextFormat(Qt::PlainText);
    box.setText(shown);
    box.setIcon(QMessageBox::NoIcon);
    box.exec();
}

void QtPlatform::SetClipboardText(const QString &text)
{
    QApplication::clipboard()->setText(text);
}

bool QtPlatform::IsShiftDown()
{
    // Queries the window system for the current modifiers, not the state of the last event.
    return QApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

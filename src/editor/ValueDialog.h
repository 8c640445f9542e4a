#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// The modal one-value prompt: a prompt text, one field, OK and Cancel.
class ValueDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ValueDialog(QWidget *parent = nullptr);

    // Shows the dialog modally; OK gives the field's text as typed (possibly
    // empty), Cancel, Escape and the close button give the default unchanged.
    QString Ask(const QString &prompt, const QString &defaultText);

    QLabel *PromptLabel() const { return m_promptLabel; }
    QLineEdit *ValueField() const { return m_valueField; }
    QPushButton *OKButton() const { return m_okButton; }
    QPushButton *CancelButton() const { return m_cancelButton; }

    bool Accepted = false;
    QString ResultValue;

private:
    void OKButton_Pressed();
    void CancelButton_Pressed();

    QLabel *m_promptLabel;
    QLineEdit *m_valueField;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
};

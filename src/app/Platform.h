#pragma once

#include <QString>

// Everything the editor asks of the desktop: file dialogs, the value prompt,
// message boxes, the clipboard and the Shift key. The application uses the Qt
// implementation; tests script a fake.
class Platform
{
public:
    struct PromptAnswer
    {
        QString text;          // the field's text after OK, else the default unchanged
        bool accepted = false; // closed with OK (or Enter)
    };

    virtual ~Platform() = default;

    // Native path of the chosen file, or an empty text when cancelled.
    virtual QString GetOpenFileName(const QString &title, const QString &filter) = 0;
    virtual QString GetSaveFileName(const QString &title, const QString &suggestedName,
                                    const QString &filter) = 0;

    // The modal value prompt: prompt (may hold one line break), window title, default text.
    virtual PromptAnswer Prompt(const QString &prompt, const QString &title,
                                const QString &defaultText) = 0;

    virtual void ShowMessage(const QString &text) = 0;
    virtual void SetClipboardText(const QString &text) = 0;
    virtual bool IsShiftDown() = 0;

    // The prompt as the editor's callers use it: OK gives the typed text, anything else the default.
    QString InputBox(const QString &prompt, const QString &title, const QString &defaultText)
    {
        return Prompt(prompt, title, defaultText).text;
    }
};

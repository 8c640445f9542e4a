/*
 * Declares the Qt-backed Platform. It keeps a parent widget pointer, which it does not own and
 * which may be null, for its dialogs and message boxes.
 */
#pragma once

#include "app/Platform.h"

class QWidget;

// The real dialogs, message boxes and clipboard.
class QtPlatform : public Platform
{
public:
    explicit QtPlatform(QWidget *parent = nullptr) : m_parent(parent) {}

    QString GetOpenFileName(const QString &title, const QString &filter) override;
    QString GetSaveFileName(const QString &title, const QString &suggestedName,
                            const QString &filter) override;
    PromptAnswer Prompt(const QString &prompt, const QString &title,
                        const QString &defaultText) override;
    void ShowMessage(const QString &text) override;
    void SetClipboardText(const QString &text) override;
    bool IsShiftDown() override;

private:
    // MainWindow passes itself here when it builds its own platform.
    QWidget *m_parent;
};

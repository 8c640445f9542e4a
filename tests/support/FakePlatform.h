/*
 * Implements Platform for tests by answering each dialog from a queue the test fills beforehand
 * and recording the arguments of every call in lists the test inspects afterwards. File dialogs
 * return the front of their queue, or an empty string once it runs out. Prompt returns the
 * caller's default text with accepted false both when its queue is empty and when the queued
 * answer is a cancel. Messages, clipboard text and the Shift state are plain recorded or preset
 * fields.
 */
#pragma once

#include "app/Platform.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>

// A scripted stand-in for the desktop: answers come from queues the test fills,
// and everything the editor asked or showed is recorded.
class FakePlatform : public Platform
{
public:
    struct PromptCall
    {
        QString prompt;
        QString title;
        QString defaultText;
    };
    struct FileDialogCall
    {
        QString title;
        QString suggestedName;
        QString filter;
    };

    // Queued answers. An empty queue means Cancel.
    std::deque<QString> openFileAnswers;
    std::deque<QString> saveFileAnswers;
    std::deque<PromptAnswer> promptAnswers;
    bool shiftDown = false;

    // What happened.
    QList<FileDialogCall> openFileCalls;
    QList<FileDialogCall> saveFileCalls;
    QList<PromptCall> promptCalls;
    QStringList messages;
    QString clipboard;

    void answerPrompt(const QString &text) { promptAnswers.push_back({text, true}); }
    void cancelPrompt() { promptAnswers.push_back({QString(), false}); }

    QString GetOpenFileName(const QString &title, const QString &filter) override
    {
        // The open dialog takes no suggested name, so an empty string fills that slot in the
        // record.
        openFileCalls.append({title, QString(), filter});
        return pop(openFileAnswers);
    }

    QString GetSaveFileName(const QString &title, const QString &suggestedName,
                            const QString &filter) override
    {
        saveFileCalls.append({title, suggestedName, filter});
        return pop(saveFileAnswers);
    }

    PromptAnswer Prompt(const QString &prompt, const QString &title,
                        const QString &defaultText) override
    {
        promptCalls.append({prompt, title, defaultText});
        // Running out of answers acts like Cancel and still hands back the default text.
        if (promptAnswers.empty())
            return {defaultText, false};
        PromptAnswer answer = promptAnswers.front();
        promptAnswers.pop_front();
        // A cancelled answer reports the default text; for example, cancelPrompt() followed by
        // Prompt(p, t, "abc") returns {"abc", false}.
        if (!answer.accepted)
            answer.text = defaultText;
        return answer;
    }

    void ShowMessage(const QString &text) override { messages.append(text); }
    void SetClipboardText(const QString &text) override { clipboard = text; }
    bool IsShiftDown() override { return shiftDown; }

private:
    // Removes and returns the front answer, or returns an empty string on an empty queue, which
    // callers read as Cancel.
    static QString pop(std::deque<QString> &queue)
    {
        if (queue.empty())
            return QString();
        QString value = queue.front();
        queue.pop_front();
        return value;
    }
};

#pragma once

// Stand-ins for the message boxes and the file dialog: they answer from a
// script and remember what was asked, so tests never meet a modal window.
// One that is shown with no answer left fails the running test and is
// dismissed as Escape would, so that the test goes on: each row of a table
// reports its own faults rather than the first one ending the table.

#include "document/Environment.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <stdexcept>
#include <vector>

namespace quorvex::test {

class ScriptedPrompts : public Prompts
{
  public:
    // Answers in order.
    std::deque<MessageAnswer> answers;
    std::vector<Message> shown;
    // A message with no answer left throws instead, as a box that could not
    // be shown: for tests of what a failing command leaves behind.
    bool throwWhenUnanswered = false;

    MessageAnswer showMessage(const Message &message) override
    {
        shown.push_back(message);
        if (answers.empty()) {
            if (throwWhenUnanswered)
                throw std::runtime_error("no message box: " + message.text.toStdString());
            ADD_FAILURE() << "unexpected message box: " << message.text.toStdString();
            return escapeAnswer(message.buttons);
        }
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    QStringList texts() const
    {
        QStringList result;
        for (const Message &message : shown)
            result << message.text;
        return result;
    }
};

class ScriptedFileDialog : public FileDialog
{
  public:
    // Each entry is a chosen path, or no value for Cancel.
    std::deque<std::optional<QString>> answers;
    std::vector<FileDialogKind> kinds;
    QStringList titles;
    std::vector<FileFilter> filters;
    // The path the dialog started from at each showing.
    QStringList startPaths;

    std::optional<QString> choose(FileDialogKind kind, const QString &title,
                                  const FileFilter &filter) override
    {
        kinds.push_back(kind);
        titles << title;
        filters.push_back(filter);
        startPaths << path_;
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected file dialog: " << title.toStdString();
            return std::nullopt;
        }
        std::optional<QString> answer = answers.front();
        answers.pop_front();
        if (answer && !answer->isEmpty())
            path_ = *answer;
        return answer;
    }
    void setPath(const QString &path) override { path_ = path; }
    QString path() const override { return path_; }

  private:
    QString path_;
};

} // namespace quorvex::test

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
#include <functional>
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
    // The dialogs with several filters take their paths from `answers` too;
    // each takes the filter index from here, the first filter when empty.
    std::deque<int> chosenFilters;
    std::vector<QList<FileFilter>> filterLists;

    std::optional<FileChoice> chooseAmong(FileDialogKind kind, const QString &title,
                                          const QList<FileFilter> &filters) override
    {
        filterLists.push_back(filters);
        const std::optional<QString> path = choose(kind, title, filters.value(0));
        int filter = 0;
        if (!chosenFilters.empty()) {
            filter = chosenFilters.front();
            chosenFilters.pop_front();
        }
        if (!path)
            return std::nullopt;
        return FileChoice{*path, filter};
    }
    void setPath(const QString &path) override { path_ = path; }
    QString path() const override { return path_; }

  private:
    QString path_;
};

class ScriptedExportOptions : public ExportOptionsDialog
{
  public:
    // Each entry changes the settings shown as the user would, or is no value
    // for Cancel.
    std::deque<std::optional<std::function<void(ExportSettings &)>>> answers;
    QStringList kindNames;
    QStringList variableNames;
    std::vector<QStringList> optionLists; // the keys of the options shown
    // The settings the dialog started from at each showing.
    std::vector<ExportSettings> startSettings;

    bool askOptions(const QString &kindName, const QString &variableName,
                    const QList<TransferOption> &options, ExportSettings &settings) override
    {
        kindNames << kindName;
        variableNames << variableName;
        QStringList keys;
        for (const TransferOption &option : options)
            keys << option.key;
        optionLists.push_back(keys);
        startSettings.push_back(settings);
        if (answers.empty())
            throw std::logic_error("unexpected export options: " + kindName.toStdString());
        const auto answer = answers.front();
        answers.pop_front();
        if (!answer)
            return false;
        (*answer)(settings);
        return true;
    }
};

// Import's dialog: each answer changes the choices as the user would and
// presses OK, or is no value for Cancel. OK gives the reading of the choices
// as they then stand, as the real dialog's preview shows it; OK on a
// reading that is refused fails the test, as the real dialog's OK is then
// disabled, and cancels.
class ScriptedImportDialog : public ImportDialog
{
  public:
    using Answer = std::optional<std::function<void(QVariantMap &)>>;
    std::deque<Answer> answers;
    std::vector<ImportRequest> requests;
    // What each OK gave.
    std::vector<ImportResult> taken;

    // OK on the choices the dialog starts from.
    static Answer ok()
    {
        return [](QVariantMap &) {};
    }

    std::optional<ImportResult> askImport(const ImportRequest &request,
                                          const ImportReader &read) override
    {
        requests.push_back(request);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected import dialog: " << request.path.toStdString();
            return std::nullopt;
        }
        const Answer answer = answers.front();
        answers.pop_front();
        if (!answer)
            return std::nullopt;
        QVariantMap choices = request.choices;
        (*answer)(choices);
        const ImportResult reading =
            choices == request.choices ? request.firstReading : read(choices);
        if (reading.report.failed()) {
            ADD_FAILURE() << "OK on a refused reading: " << reading.report.failure.toStdString();
            return std::nullopt;
        }
        taken.push_back(reading);
        return reading;
    }
};

} // namespace quorvex::test

#pragma once

// The narrow ways in which commands reach the user through the main window:
// questions, file dialogs and the session manager. Commands get only the
// pieces they need, so tests can stand in for each with a small fake. What
// the window shows follows the document's announcements instead.

#include "transferinterface/TilesetTransferInterface.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace quorvex {

enum class MessageButtons
{
    Ok,
    YesNo,
    YesNoCancel,
    ReplaceSaveAsCancel,
    RecoverDiscard,
};
enum class MessageIcon
{
    None,
    Exclamation,
    Warning,
    Information
};
enum class MessageAnswer
{
    Ok,
    Yes,
    No,
    Cancel,
    Replace,
    SaveAs,
    Recover,
    Discard,
};

struct Message
{
    QString text;
    QString title;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    // The button that Return presses; none means the first one.
    std::optional<MessageAnswer> defaultAnswer = std::nullopt;
    // Read by screen readers with the box, never shown: what the question
    // is about, where the text alone does not say.
    QString accessibleDescription = {};
};

// What Escape and the close button give: Cancel where there is one,
// otherwise No, otherwise Ok. Recover and Discard get Cancel too, which keeps
// the record for the next start.
inline MessageAnswer escapeAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    case MessageButtons::YesNoCancel:
    case MessageButtons::ReplaceSaveAsCancel:
    case MessageButtons::RecoverDiscard:
        break;
    }
    return MessageAnswer::Cancel;
}

// Modal message boxes. The text is shown as plain text, never as markup: it
// often holds file names and system reasons. Escape and the close button give
// the escapeAnswer.
class Prompts
{
  public:
    virtual ~Prompts() = default;
    virtual MessageAnswer showMessage(const Message &message) = 0;
};

struct FileFilter
{
    QString description;
    QString pattern;
};

enum class FileDialogKind
{
    Open, // only a file that exists can be chosen
    Save, // a new name can be typed; replacing a file is left to the command to ask about
};

// A choice from the dialog offering several filters: the path, and the index
// of the filter that was selected when the user accepted.
struct FileChoice
{
    QString path;
    int filter = 0;
};

// The window's one file dialog. It remembers the last path chosen in it or set
// into it and starts from that path the next time, for every command.
class FileDialog
{
  public:
    virtual ~FileDialog() = default;
    // The chosen path, or no value when the user cancelled.
    virtual std::optional<QString> choose(FileDialogKind kind, const QString &title,
                                          const FileFilter &filter) = 0;
    // The same with several filters, the first selected at the start. The save
    // kind starts with the last file's name without its extension, since the
    // kind the user picks decides the extension.
    virtual std::optional<FileChoice> chooseAmong(FileDialogKind kind, const QString &title,
                                                  const QList<FileFilter> &filters) = 0;
    virtual void setPath(const QString &path) = 0;
    virtual QString path() const = 0;
};

// One option of a kind of file that the user may choose, as the transfer
// plugin describes it: a dialog builds its control from this alone.
enum class OptionControl
{
    Number, // a spin box over [lowest, highest]
    Choice, // a list of items
    Check,  // a check box
    Text,   // a line to type in; one a line where it may be given several times
};

struct OptionItem
{
    QString label;
    QVariant value;

    bool operator==(const OptionItem &) const = default;
};

struct TransferOption
{
    QString key;   // the choice's key in the map the plugin reads; the control's object name
    QString label; // the dialog's label, with its & shortcut
    OptionControl control = OptionControl::Number;
    int lowest = 0;
    int highest = 0;
    QList<OptionItem> items; // for a choice
    QVariant initial;        // what the control starts from before the user chose
    bool tile = false;       // a number naming a tile of the tileset at hand
    bool repeatable = false; // a text that may be given several times, passed as a list

    bool operator==(const TransferOption &) const = default;
};

// The user's choices of options, each under its option's key. Each kind of
// file uses some of them; the rest keep their values for the next export.
using ExportSettings = QVariantMap;

// Export's small options dialog: shows `options` for a file of the kind
// named `kindName`, and the name of the calculator variable the file will
// hold where it holds one (`variableName`, else empty), starting from
// `settings` (an option it does not hold starts at its initial value), and
// leaves the user's choices there. False when the user cancelled;
// `settings` is then unchanged.
class ExportOptionsDialog
{
  public:
    virtual ~ExportOptionsDialog() = default;
    virtual bool askOptions(const QString &kindName, const QString &variableName,
                            const QList<TransferOption> &options, ExportSettings &settings) = 0;
};

// What Import's dialog shows about one file: the choices that apply to its
// kind, and what they start from.
struct ImportRequest
{
    QString path;
    // Put above the choices where the file raised one (a variable of raw
    // sprites, a source file of several labels); empty otherwise.
    QString question;
    QList<TransferOption> options;
    // For an option whose values the file itself offers (the labels of a
    // source file), those values in its order; an item without a value
    // leaves the option out of the choices.
    QMap<QString, QList<OptionItem>> items;
    // The choices shown first, each under its option's key; a key left out
    // is the reading's default.
    QVariantMap choices;
    // The file read with `choices`, so the first preview needs no reading.
    ImportResult firstReading;
};

// Reads the file Import's dialog is about with the given choices.
using ImportReader = std::function<ImportResult(const QVariantMap &choices)>;

// Import's dialog: the request's choices beside a preview of the tiles that
// `read` makes of the file with them, read again as a choice changes. What
// OK gives is the reading the preview shows, never read again, and only one
// that worked; no value when the user cancelled.
class ImportDialog
{
  public:
    virtual ~ImportDialog() = default;
    virtual std::optional<ImportResult> askImport(const ImportRequest &request,
                                                  const ImportReader &read) = 0;
};

// The desktop's session manager while the session ends (logout, shutdown).
class SessionManager
{
  public:
    virtual ~SessionManager() = default;
    // Whether the user may be asked now. It may wait for the session
    // manager's leave, while other programs ask their users.
    virtual bool allowsInteraction() = 0;
    // Stops the logout or shutdown.
    virtual void cancel() = 0;
};

} // namespace quorvex

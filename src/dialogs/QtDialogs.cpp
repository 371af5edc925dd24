/*
 * Shows message prompts and file dialogs with Qt widgets. showMessage builds a modal QMessageBox
 * from a Message, setting a fallback title, plain text, an icon and a button set. The two button
 * sets with custom captions go to helpers that map the clicked button back to a MessageAnswer; the
 * standard sets map exec's result, with escapeAnswer covering anything else. QtFileDialog
 * remembers in path_ the last file chosen: prepare opens the next dialog in that folder with that
 * name selected, accepted updates it, and chooseAmong also reports the index of the chosen filter.
 */
#include "dialogs/QtDialogs.h"

#include "model/ApplicationTitle.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace quorvex {

namespace {

// Answers with custom captions have no standard button and map to NoButton.
QMessageBox::StandardButton standardButton(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Ok:
        return QMessageBox::Ok;
    case MessageAnswer::Yes:
        return QMessageBox::Yes;
    case MessageAnswer::No:
        return QMessageBox::No;
    case MessageAnswer::Cancel:
        return QMessageBox::Cancel;
    case MessageAnswer::Replace:
    case MessageAnswer::SaveAs:
    case MessageAnswer::Recover:
    case MessageAnswer::Discard:
        break;
    }
    return QMessageBox::NoButton;
}

// Buttons that say what they do, where Yes and No would leave the user to
// work out which of two writes each one means.
MessageAnswer askReplaceSaveAsCancel(QMessageBox &box, const Message &message)
{
    // For custom buttons, exec's return value does not identify the button, so the answer is read
    // from clickedButton below.
    QPushButton *replace = box.addButton(QCoreApplication::translate("QtDialogs", "&Replace"),
                                         QMessageBox::AcceptRole);
    QPushButton *saveAs = box.addButton(QCoreApplication::translate("QtDialogs", "&Save As..."),
                                        QMessageBox::ActionRole);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setEscapeButton(cancel);
    // Replace and SaveAs select their own buttons as default; any other default, or none, selects
    // Cancel.
    const std::optional<MessageAnswer> defaultAnswer = message.defaultAnswer;
    box.setDefaultButton(defaultAnswer == MessageAnswer::Replace  ? replace
                         : defaultAnswer == MessageAnswer::SaveAs ? saveAs
                                                                  : cancel);
    box.exec();
    if (box.clickedButton() == replace)
        return MessageAnswer::Replace;
    if (box.clickedButton() == saveAs)
        return MessageAnswer::SaveAs;
    return MessageAnswer::Cancel;
}

// Escape and the close button must keep the record for the next start, yet
// the box offers only the two answers: a hidden button takes the escape.
MessageAnswer askRecoverDiscard(QMessageBox &box, const Message &message)
{
    QPushButton *recover = box.addButton(QCoreApplication::translate("QtDialogs", "&Recover"),
                                         QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(QCoreApplication::translate("QtDialogs", "&Discard"),
                                         QMessageBox::DestructiveRole);
    QPushButton *later = box.addButton(QMessageBox::Cancel);
    // The hidden button is still the escape button, so Escape or the close button clicks it and
    // yields Cancel.
    later->hide();
    box.setEscapeButton(later);
    // Recover is the default unless Discard is requested.
    box.setDefaultButton(message.defaultAnswer == MessageAnswer::Discard ? discard : recover);
    box.exec();
    if (box.clickedButton() == recover)
        return MessageAnswer::Recover;
    if (box.clickedButton() == discard)
        return MessageAnswer::Discard;
    return MessageAnswer::Cancel;
}

} // namespace

MessageAnswer QtPrompts::showMessage(const Message &message)
{
    QMessageBox box(owner_);
    // An empty title falls back to the application title.
    box.setWindowTitle(message.title.isEmpty() ? kApplicationTitle : message.title);
    // File names and system reasons can look like markup; they are shown as they are.
    box.setTextFormat(Qt::PlainText);
    box.setText(message.text);
    box.setAccessibleDescription(message.accessibleDescription);
    // Exclamation and Warning both show the warning icon.
    switch (message.icon) {
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageIcon::Exclamation:
    case MessageIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    switch (message.buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // In the YesNo set, Escape answers No; with Cancel present, Escape answers Cancel.
        box.setEscapeButton(QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MessageButtons::ReplaceSaveAsCancel:
        // These sets return here, before the defaultAnswer override and the exec below, because
        // each helper sets its own default and runs the box itself.
        return askReplaceSaveAsCancel(box, message);
    case MessageButtons::RecoverDiscard:
        return askRecoverDiscard(box, message);
    }
    // A requested default replaces the one chosen above, for example No in a YesNo box.
    if (message.defaultAnswer)
        box.setDefaultButton(standardButton(*message.defaultAnswer));
    // An Ok click matches none of these cases, so it also reaches escapeAnswer.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        break;
    }
    // Closed without a button.
    return escapeAnswer(message.buttons);
}

void QtFileDialog::prepare(QFileDialog &dialog, FileDialogKind kind,
                           const QList<FileFilter> &filters, bool nameWithoutExtension) const
{
    // The kind matters beyond the button's caption: a desktop's own dialog
    // (GTK, or a portal under Flatpak and Snap) of the open kind accepts only
    // files that exist, so Save As could never create one.
    if (kind == FileDialogKind::Save) {
        // Save mode accepts names that do not exist yet.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The commands ask themselves, about the name they will write.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // Only the description's text before its first '(' is kept, followed by the filter's pattern.
    // For example, "Text files (*.txt)" with pattern "*.txt" gives "Text files (*.txt)".
    QStringList names;
    for (const FileFilter &filter : filters)
        names << filter.description.section(QLatin1Char('('), 0, 0).trimmed() +
                     QStringLiteral(" (") + filter.pattern + QLatin1Char(')');
    dialog.setNameFilters(names);
    // With no earlier choice, the dialog opens at its own default folder.
    if (!path_.isEmpty()) {
        const QFileInfo info(path_);
        dialog.setDirectory(info.absolutePath());
        // completeBaseName drops only the last suffix, so "a.b.txt" becomes "a.b".
        dialog.selectFile(nameWithoutExtension ? info.completeBaseName() : info.fileName());
    }
}

std::optional<QString> QtFileDialog::accepted(QFileDialog &dialog)
{
    // Cancelling returns nullopt and keeps the previous path.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    // An accepted dialog with no selected file returns an empty string rather than nullopt, and
    // the remembered path is kept.
    const QString chosen = files.isEmpty() ? QString() : files.first();
    if (!chosen.isEmpty())
        path_ = chosen;
    return chosen;
}

std::optional<QString> QtFileDialog::choose(FileDialogKind kind, const QString &title,
                                            const FileFilter &filter)
{
    QFileDialog dialog(owner_, title);
    prepare(dialog, kind, {filter}, false);
    return accepted(dialog);
}

std::optional<FileChoice> QtFileDialog::chooseAmong(FileDialogKind kind, const QString &title,
                                                    const QList<FileFilter> &filters)
{
    QFileDialog dialog(owner_, title);
    prepare(dialog, kind, filters, kind == FileDialogKind::Save);
    const std::optional<QString> chosen = accepted(dialog);
    if (!chosen)
        return std::nullopt;
    // indexOf gives -1 when the selected filter is not in the list, and that is clamped to the
    // first filter.
    const qsizetype filter = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
    return FileChoice{*chosen, int(std::max<qsizetype>(filter, 0))};
}

} // namespace quorvex

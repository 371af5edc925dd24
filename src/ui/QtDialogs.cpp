/*
 * Shows the program's prompts and file choices with Qt's standard dialogs, owned by a given
 * window. A message's buttons map onto a message box, and the box's result maps back onto
 * MessageAnswer, using the escape answer when no Yes, No or Cancel came back. The file dialog
 * remembers the last path chosen and opens on it next time.
 */
#include "ui/QtDialogs.h"

#include "document/Tileset.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace quorvex {

MessageAnswer QtPrompts::showMessage(const Message &message)
{
    QMessageBox box(owner_);
    box.setWindowTitle(message.title.isEmpty() ? kApplicationTitle : message.title);
    box.setText(message.text);
    // Any icon other than None shows as a warning.
    box.setIcon(message.icon == MessageIcon::None ? QMessageBox::NoIcon : QMessageBox::Warning);
    switch (message.buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    // Ok is not among these cases. Pressing it falls through to the escape answer below, which for
    // an Ok box is Ok.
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
    // Closed without a button: the escape answer.
    switch (message.buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Cancel;
    }
    // Reached only for a buttons value outside the three cases.
    return MessageAnswer::Cancel;
}

std::optional<QString> QtFileDialog::choose(const QString &title, const FileFilter &filter)
{
    QFileDialog dialog(owner_, title);
    // The open kind for both commands; AnyFile lets a new name be typed.
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Only the description's text before any '(' is kept, and the pattern is added in brackets:
    // "Tiles (*.old)" with pattern "*.til" becomes "Tiles (*.til)".
    dialog.setNameFilter(filter.description.section(QLatin1Char('('), 0, 0).trimmed() +
                         QStringLiteral(" (") + filter.pattern + QLatin1Char(')'));
    if (!path_.isEmpty()) {
        const QFileInfo info(path_);
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    // An accepted dialog with no file yields an empty string rather than nullopt, and it leaves
    // the remembered path unchanged.
    const QString chosen = files.isEmpty() ? QString() : files.first();
    if (!chosen.isEmpty())
        path_ = chosen;
    return chosen;
}

} // namespace quorvex

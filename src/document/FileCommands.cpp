#include "document/FileCommands.h"

#include "document/NewTileset.h"
#include "model/ApplicationTitle.h"
#include "model/SameFile.h"
#include "model/TilesetFile.h"
#include "model/TilesetFileName.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace quorvex {

namespace {

// saveAsFromSave is true only while Save runs Save As; this puts it back to
// false however Save As ends, also when it throws.
class SaveAsFromSave
{
  public:
    explicit SaveAsFromSave(EditingState &editing) : editing_(editing)
    {
        editing_.setSaveAsFromSave(true);
    }
    ~SaveAsFromSave() { editing_.setSaveAsFromSave(false); }
    SaveAsFromSave(const SaveAsFromSave &) = delete;
    SaveAsFromSave &operator=(const SaveAsFromSave &) = delete;

  private:
    EditingState &editing_;
};

QString saveFailedText(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("FileCommands",
                                       "The tileset could not be saved to \"%1\".\n\n%2")
        .arg(path, reason);
}

QString openFailedText(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("FileCommands",
                                       "The tileset \"%1\" could not be opened.\n\n%2")
        .arg(path, reason);
}

} // namespace

QString saveQuestionText()
{
    return QCoreApplication::translate("FileCommands", "Save current Tileset?");
}

QString replaceQuestionText()
{
    return QCoreApplication::translate("FileCommands",
                                       "%1 already exists.\nDo you want to replace it?");
}

QString changedOutsideQuestionText()
{
    return QCoreApplication::translate(
        "FileCommands",
        "%1 was changed by another program after it was opened. Replace it with these tiles?");
}

QString unreadableQuestionText()
{
    return QCoreApplication::translate(
        "FileCommands", "%1 cannot be read to check for changes. Replace it with these tiles?");
}

QString savedFolderNotSyncedText()
{
    return QCoreApplication::translate(
        "FileCommands", "The tileset was saved to \"%1\", but its folder could not be flushed to "
                        "disk, so the save may not survive a power cut.\n\n%2");
}

QString openTitle()
{
    return QCoreApplication::translate("FileCommands", "Open");
}

QString saveAsTitle()
{
    return QCoreApplication::translate("FileCommands", "Save As");
}

FileFilter tilesetFilter()
{
    // The pattern is what the dialog matches names with: never translated.
    return FileFilter{
        QCoreApplication::translate("FileCommands", "Quorvex Tilesets (kvq?????.bin)"),
        QStringLiteral("kvq?????.bin")};
}

QString windowCaption(const QString &fileName)
{
    // kUntitled is a marker the recovery records store; the caption shows
    // the word in the user's language instead.
    const QString shown = fileName == kUntitled ? untitledName() : fileName;
    // %2 is the program's name, which stays as it is in every language.
    return QCoreApplication::translate("FileCommands", "[%1] - %2").arg(shown, kApplicationTitle);
}

bool sameWork(const Tileset &a, const Tileset &b)
{
    const auto inUse = static_cast<std::ptrdiff_t>(a.tileCount) * kPixelsPerTile;
    return a.tileCount == b.tileCount && a.solidStart == b.solidStart &&
           a.hurtyStart == b.hurtyStart && a.fileName == b.fileName &&
           std::equal(a.tiles.begin(), a.tiles.begin() + inUse, b.tiles.begin());
}

void FileCommands::reportFailure(const QString &text)
{
    prompts_.showMessage(
        Message{text, kApplicationTitle, MessageButtons::Ok, MessageIcon::Warning});
}

bool FileCommands::saveQuestionLetsGoOn()
{
    const MessageAnswer answer = prompts_.showMessage(Message{
        saveQuestionText(), kApplicationTitle, MessageButtons::YesNoCancel, MessageIcon::None});
    switch (answer) {
    case MessageAnswer::Yes: {
        // The user asked to keep the work: nothing goes on unless it is on disk.
        const QString fileNameBefore = tileset_.fileName;
        const std::optional<FileFingerprint> fingerprintBefore = tileset_.fileFingerprint;
        if (fileSave() == SaveOutcome::Written)
            return true;
        // A name Save As took on for a write that failed is no file of this tileset.
        if (tileset_.fileName != fileNameBefore) {
            document_.setFileName(fileNameBefore);
            tileset_.fileFingerprint = fingerprintBefore;
        }
        return false;
    }
    case MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

void FileCommands::fileNew()
{
    if (!saveQuestionLetsGoOn())
        return;
    newTileset(document_);
    if (history_)
        history_->clear();
}

void FileCommands::fileOpen()
{
    if (!saveQuestionLetsGoOn())
        return;
    const std::optional<QString> chosen =
        dialog_.choose(FileDialogKind::Open, openTitle(), tilesetFilter());
    if (!chosen || chosen->isEmpty())
        return;
    // The path is kept as chosen, so that a later Save writes back to the
    // very file that was opened.
    openFile(*chosen);
}

void FileCommands::openFile(const QString &path)
{
    // The file is read and checked before anything is replaced: a file that
    // cannot be read, or that holds no tiles, leaves the current work alone.
    QByteArray bytes;
    FileFingerprint read;
    if (const FileError error = readFileStart(path, kLargestTilesetFile, bytes, nullptr, &read)) {
        reportFailure(openFailedText(path, *error));
        return;
    }
    if (storedTileCount(bytes) == 0) {
        reportFailure(openFailedText(path, noTilesReason()));
        return;
    }
    takeTileset(bytes, path);
    // What was read, not the file read again: a change landing in between
    // would be taken for the file as opened.
    tileset_.fileFingerprint = read;
}

void FileCommands::takeTileset(const QByteArray &bytes, const QString &fileName)
{
    if (history_)
        history_->clear();
    // Read into a record of its own, so the window hears of the new
    // tileset once, whole. On the heap: a record is 18 KB.
    auto loaded = std::make_unique<Tileset>();
    loaded->fileName = fileName;
    loadTilesetBytes(*loaded, bytes);
    unpackRows(*loaded);
    document_.replace(*loaded);
}

SaveOutcome FileCommands::fileSave()
{
    if (tileset_.fileName == kUntitled) {
        SaveAsFromSave running(document_.editing());
        fileSaveAs();
    }
    document_.editing().setSaveAsFromSave(false);
    if (tileset_.fileName == kUntitled)
        return SaveOutcome::NotNamed;

    if (!outsideChangeLetsSave())
        return SaveOutcome::Cancelled;

    const QString path = tileset_.fileName;
    if (const FileError error = writeOwnFile(path)) {
        reportFailure(saveFailedText(path, *error));
        return SaveOutcome::Failed;
    }
    if (history_)
        history_->markSaved();
    return SaveOutcome::Written;
}

FileError FileCommands::writeOwnFile(const QString &path)
{
    packRows(tileset_);
    const QByteArray bytes = tilesetFileBytes(tileset_, tilesetHeader(path));
    FileError folderNotSynced;
    if (const FileError error = writeFileBytes(path, bytes, &folderNotSynced))
        return error;
    tileset_.fileFingerprint = fingerprintOfBytes(bytes);
    if (folderNotSynced)
        reportFailure(savedFolderNotSyncedText().arg(path, *folderNotSynced));
    return std::nullopt;
}

bool FileCommands::outsideChangeLetsSave()
{
    // Save As chosen here may name the same file again, which asks anew.
    while (const std::optional<QString> text = outsideChangeQuestion()) {
        const Message question{*text, kApplicationTitle, MessageButtons::ReplaceSaveAsCancel,
                               MessageIcon::Warning, MessageAnswer::SaveAs};
        switch (prompts_.showMessage(question)) {
        case MessageAnswer::Replace:
            return true;
        case MessageAnswer::SaveAs:
            if (!chooseSaveAsPath())
                return false;
            break;
        default:
            return false;
        }
    }
    return true;
}

std::optional<QString> FileCommands::outsideChangeQuestion() const
{
    if (!tileset_.fileFingerprint)
        return std::nullopt;
    const FileOnDisk now = fileOnDisk(tileset_.fileName);
    const QString name = fileNameComponent(tileset_.fileName);
    switch (now.state) {
    case FileOnDisk::State::Missing:
        return std::nullopt;
    case FileOnDisk::State::Unreadable:
        return unreadableQuestionText().arg(name);
    case FileOnDisk::State::Read:
        break;
    }
    if (now.fingerprint == *tileset_.fileFingerprint)
        return std::nullopt;
    return changedOutsideQuestionText().arg(name);
}

void FileCommands::fileSaveAs()
{
    if (chooseSaveAsPath() && !document_.editing().saveAsFromSave())
        fileSave();
}

bool FileCommands::chooseSaveAsPath()
{
    QString path;
    for (;;) {
        const std::optional<QString> chosen =
            dialog_.choose(FileDialogKind::Save, saveAsTitle(), tilesetFilter());
        if (!chosen || chosen->isEmpty())
            return false;
        path = saveAsPath(*chosen);
        dialog_.setPath(path);
        if (!isTilesetFilePath(path)) {
            prompts_.showMessage(Message{invalidFileNameWarning(), kApplicationTitle,
                                         MessageButtons::Ok, MessageIcon::Exclamation});
            continue;
        }
        // Asked here rather than by the dialog, which only saw the name before
        // lower-casing. No shows the dialog again.
        if (mayWriteOver(path))
            break;
    }
    // The user chose another file, and Save As asked about replacing it; the
    // tileset's own file, however spelled, keeps what the editor knows of
    // it, so that Save still asks about a change another program made.
    if (tileset_.fileName == kUntitled || !isSameFile(path, tileset_.fileName))
        tileset_.fileFingerprint.reset();
    document_.setFileName(path);
    return true;
}

bool FileCommands::mayWriteOver(const QString &path)
{
    return !replacesAnotherFile(path) || askToReplace(path);
}

bool FileCommands::mayReplace(const QString &path)
{
    return !replacesAFile(path) || askToReplace(path);
}

bool FileCommands::askToReplace(const QString &path)
{
    const Message replace{replaceQuestionText().arg(fileNameComponent(path)), kApplicationTitle,
                          MessageButtons::YesNo, MessageIcon::Warning, MessageAnswer::No};
    return prompts_.showMessage(replace) == MessageAnswer::Yes;
}

bool FileCommands::replacesAFile(const QString &path)
{
    // A folder is never replaced: the write reports why it cannot go there.
    const QFileInfo target(path);
    return target.exists() && !target.isDir();
}

bool FileCommands::replacesAnotherFile(const QString &path) const
{
    return replacesAFile(path) &&
           (tileset_.fileName == kUntitled || !isSameFile(path, tileset_.fileName));
}

bool FileCommands::queryUnload()
{
    return saveQuestionLetsGoOn();
}

bool FileCommands::sessionMayEnd(SessionManager &manager)
{
    if (!manager.allowsInteraction())
        return true;
    if (queryUnload())
        return true;
    manager.cancel();
    return false;
}

} // namespace quorvex

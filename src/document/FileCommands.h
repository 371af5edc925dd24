#pragma once

// The File menu's commands and the close check. They move the record to and
// from tileset files and ask whether to save before the tileset is replaced
// or the window closes; the caption follows the document's file name.

#include "document/EditHistory.h"
#include "document/Environment.h"
#include "document/TilesetDocument.h"
#include "model/FileIo.h"
#include "model/TilesetFileName.h"

#include <QString>

namespace quorvex {

// The texts of the File commands, translated when asked for.
QString saveQuestionText();
// %1 is the name of the file that would be replaced, without its folder.
QString replaceQuestionText();
// Asked before Save writes over a file another program changed since the
// editor read or wrote it.
QString changedOutsideQuestionText();
// Asked before Save writes over a file whose bytes cannot be read, so that
// nobody can tell whether another program changed it.
QString unreadableQuestionText();
// %1 is the file's path, %2 the system's reason.
QString savedFolderNotSyncedText();
QString openTitle();
QString saveAsTitle();
FileFilter tilesetFilter();

// "[" + fileName + "] - Quorvex: Tileset Editor", where an untitled
// tileset shows "Untitled" in the user's language.
QString windowCaption(const QString &fileName);

// Whether two records hold the same work: the tiles in use, the two starts and
// the file name. The current tile and the clipboard tile are not work.
bool sameWork(const Tileset &a, const Tileset &b);

enum class SaveOutcome
{
    Written,
    NotNamed,  // untitled, and Save As ended without a name
    Failed,    // the file could not be written; the user has been told
    Cancelled, // the file changed on disk, and the user chose not to write it
};

class FileCommands
{
  public:
    // `history`, when given, is emptied whenever New or Open replaces the tileset.
    FileCommands(TilesetDocument &document, Prompts &prompts, FileDialog &dialog,
                 History *history = nullptr)
        : document_(document), tileset_(document.record()), prompts_(prompts), dialog_(dialog),
          history_(history)
    {
    }

    void fileNew();
    void fileOpen();
    // Open after its dialog: reads and checks the file, and only then replaces
    // the tileset with it; a failure is reported and changes nothing. Also
    // opens a file named on the command line.
    void openFile(const QString &path);
    SaveOutcome fileSave();
    void fileSaveAs();
    // The check before every close of the window: true lets it close.
    bool queryUnload();
    // The check when the desktop session ends: the close check when the user
    // may be asked, else nothing (as a close that is not asked about). True
    // lets the session end; otherwise the session manager has been told to
    // stop it.
    bool sessionMayEnd(SessionManager &manager);

    // Asks "Save current Tileset?" and saves on Yes. True when the asking
    // command may go on: after No, and after Yes only once Save has written
    // the file. A Yes whose Save wrote nothing stops the command as Cancel
    // does, with the tileset's name as it was. Every command that replaces
    // the tileset asks this first.
    bool saveQuestionLetsGoOn();
    // Replaces the tileset with the one in a tileset file's bytes, which hold
    // at least one tile, named `fileName`, with tile 0 current; the undo
    // history starts afresh.
    void takeTileset(const QByteArray &bytes, const QString &fileName);
    // Before a file at `path` is written: true when that replaces no file but
    // the tileset's own, or the user answered Yes to replacing it.
    bool mayWriteOver(const QString &path);
    // The same for Export, which asks before replacing any file, the
    // tileset's own too: a copy in another kind must never take the place of
    // the file the tiles came from without a word.
    bool mayReplace(const QString &path);

  private:
    bool askToReplace(const QString &path);
    // Save As's dialog until it gives a name Save may write; false when the
    // user cancelled it.
    bool chooseSaveAsPath();
    // Before Save writes the tileset's file: asks when it holds other bytes
    // than the editor last read or wrote there, or cannot be read, and
    // follows the answer. True when Save may write (to the file named now).
    // A deleted file is not changed: it is written anew.
    bool outsideChangeLetsSave();
    // The question for the tileset's file as it is on disk now, if any.
    std::optional<QString> outsideChangeQuestion() const;
    // Writes the tileset's file and keeps the fingerprint of the bytes
    // written; a folder that could not be flushed is a warning.
    FileError writeOwnFile(const QString &path);
    // Whether writing `path` would replace a file (any, or one other than the
    // tileset's own).
    static bool replacesAFile(const QString &path);
    bool replacesAnotherFile(const QString &path) const;
    void reportFailure(const QString &text);

    TilesetDocument &document_;
    // The document's record, for reading it and for its file's fingerprint.
    Tileset &tileset_;
    Prompts &prompts_;
    FileDialog &dialog_;
    History *history_;
};

} // namespace quorvex

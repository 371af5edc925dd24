#pragma once

// The File menu's commands and the close check. They move the record to and
// from tileset files, keep the caption in line with fileName, and ask whether
// to save before the tileset is replaced or the window closes.

#include "document/Environment.h"
#include "document/Tileset.h"

#include <QString>

namespace quorvex {

inline const QString kSaveQuestion = QStringLiteral("Save current Tileset?");
inline const QString kInvalidFileNameWarning =
    QStringLiteral("Invalid file name! Must be of the format: kvq?????.bin, where ????? is the 5 "
                   "character Tileset name!");
inline const QString kOpenTitle = QStringLiteral("Open");
inline const QString kSaveAsTitle = QStringLiteral("Save As");
inline const FileFilter kTilesetFilter{QStringLiteral("Quorvex Tilesets (kvq?????.bin)"),
                                       QStringLiteral("kvq?????.bin")};

// "[" + fileName + "] - Quorvex: Tileset Editor"
QString windowCaption(const QString &fileName);

enum class SaveOutcome
{
    Written,
    NotNamed, // untitled, and Save As ended without a name
    Failed,   // the file could not be written; the user has been told
};

class FileCommands
{
  public:
    // `history`, when given, is emptied whenever New or Open replaces the tileset.
    FileCommands(Tileset &tileset, TileViews &views, Outlines &outlines, Availability &availability,
                 Caption &caption, Prompts &prompts, FileDialog &dialog, History *history = nullptr)
        : tileset_(tileset), views_(views), outlines_(outlines), availability_(availability),
          caption_(caption), prompts_(prompts), dialog_(dialog), history_(history)
    {
    }

    void fileNew();
    void fileOpen();
    SaveOutcome fileSave();
    void fileSaveAs();
    // The check before every close of the window: true lets it close.
    bool queryUnload();

  private:
    // Asks "Save current Tileset?" and saves on Yes. True when the asking
    // command may go on: after No, and after Yes unless the save failed to
    // write (unsaved work is never thrown away after a failed save).
    bool saveQuestionLetsGoOn();
    void updateCaption();
    void reportFailure(const QString &text);

    Tileset &tileset_;
    TileViews &views_;
    Outlines &outlines_;
    Availability &availability_;
    Caption &caption_;
    Prompts &prompts_;
    FileDialog &dialog_;
    History *history_;
};

} // namespace quorvex

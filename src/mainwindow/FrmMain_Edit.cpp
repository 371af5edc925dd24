// Edit menu and Tileset menu: the tile list commands and the clipboard tile.

#include "mainwindow/FrmMain.h"

#include "tileset/AddTileStep.h"
#include "tileset/InsertTileStep.h"
#include "tileset/PasteTileStep.h"
#include "tileset/RemoveTileStep.h"
#include "tileset/TileListCommands.h"

#include <QUndoStack>

#include <utility>

namespace quorvex {

namespace {

// Passes questions on with a description for screen readers added, so a
// question whose text does not name its subject is still read with it.
class DescribedPrompts : public Prompts
{
  public:
    // Keeps a reference to the wrapped prompts, so those must outlive this object; the one use
    // here is a local that lives only through a single delete call.
    DescribedPrompts(Prompts &prompts, QString description)
        : prompts_(prompts), description_(std::move(description))
    {
    }
    // Works on a copy, so the caller's message is left as it was; any description the copy already
    // had is replaced before the copy goes to the wrapped prompts, and their answer is returned
    // unchanged.
    MessageAnswer showMessage(const Message &message) override
    {
        Message described = message;
        described.accessibleDescription = description_;
        return prompts_.showMessage(described);
    }

  private:
    Prompts &prompts_;
    QString description_;
};

} // namespace

// The undo text is read first, because after the undo it would name the next step. The message is
// said only if there was a step and the stack's index moved, so Undo with nothing to undo says
// nothing.
void FrmMain::mnuEditUndoClick()
{
    const QString step = history_.stack().undoText();
    const int before = history_.stack().index();
    history_.undo();
    if (!step.isEmpty() && history_.stack().index() != before)
        tellDone(tr("Undo %1").arg(step));
}

// Same as Undo: the redo text is taken before the step runs, and the message is said only when the
// index moved.
void FrmMain::mnuEditRedoClick()
{
    const QString step = history_.stack().redoText();
    const int before = history_.stack().index();
    history_.redo();
    if (!step.isEmpty() && history_.stack().index() != before)
        tellDone(tr("Redo %1").arg(step));
}

// The tile number and count are taken before the cut, which may remove the tile or be refused;
// only a drop in the count leads to a message.
void FrmMain::mnuEditCutClick()
{
    const int tile = document_.currentTile();
    const int count = tileset_.tileCount;
    RemoveTileStep::cut(history_);
    if (tileset_.tileCount < count)
        tellDone(tr("Tile %1 cut").arg(tile));
}

// A slot not in use is neither copied nor announced.
void FrmMain::mnuEditCopyClick()
{
    const int tile = document_.currentTile();
    if (!tileset_.isTileInUse(tile))
        return;
    copyTile(document_);
    tellDone(tr("Tile %1 copied").arg(tile));
}

void FrmMain::mnuEditPasteClick()
{
    const int tile = document_.currentTile();
    // A drawing the paste wrote over is said to be gone, as Undo brings it back.
    const bool drawn = !isTileBlank(tile);
    // Paste may leave the stack alone; an unchanged index means nothing happened, and nothing is
    // said.
    const int before = history_.stack().index();
    PasteTileStep::run(history_);
    if (history_.stack().index() == before)
        return;
    tellDone(drawn ? tr("Tile %1 replaced by the pasted tile").arg(tile)
                   : tr("Tile %1 pasted").arg(tile));
}

// The new tile's number is the count from before the step: with 7 tiles (0..6), the added one is
// told as tile 7.
void FrmMain::mnuTilesetAddClick()
{
    const int count = tileset_.tileCount;
    AddTileStep::run(history_);
    if (tileset_.tileCount > count)
        tellDone(tr("Tile %1 added").arg(count));
}

void FrmMain::mnuTilesetInsertClick()
{
    const int count = tileset_.tileCount;
    InsertTileStep::run(history_);
    // The current tile is read after the step, so the message names the slot it now points at.
    if (tileset_.tileCount > count)
        tellDone(tr("Tile %1 inserted").arg(document_.currentTile()));
}

void FrmMain::mnuTilesetDeleteClick()
{
    const int tile = document_.currentTile();
    const int count = tileset_.tileCount;
    // The wrapper lives only for this call, so a question asked during the delete is read with the
    // tile number taken before it.
    DescribedPrompts described(*prompts_, tr("Tile %1 will be deleted").arg(tile));
    RemoveTileStep::deleteCurrent(history_, described);
    if (tileset_.tileCount < count)
        tellDone(tr("Tile %1 deleted").arg(tile));
}

} // namespace quorvex

#pragma once

#include "document/EditHistory.h"
#include "tileset/TileListStep.h"

namespace quorvex {

// A blank tile put into the list at `index`: Add a Tile, at the end. With
// 255 tiles, or an index beyond the end of the list, the step is obsolete.
class AddTileStep : public TileListStep
{
  public:
    AddTileStep(TilesetDocument &document, int index, const QString &text);

    // Runs addTile.
    static void run(EditHistory &history);

  private:
    void revert() override;
    void apply() override;
};

} // namespace quorvex

#pragma once

#include "tileset/AddTileStep.h"

namespace quorvex {

// Insert a Tile: a blank tile put in at the current tile's index.
class InsertTileStep : public AddTileStep
{
  public:
    explicit InsertTileStep(TilesetDocument &document);

    // Runs insertTile.
    static void run(EditHistory &history);
};

} // namespace quorvex

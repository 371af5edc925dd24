#pragma once

#include "tileset/AddTileCommand.h"

namespace quorvex {

// Insert a Tile: a blank tile put in at the current tile's index.
class InsertTileCommand : public AddTileCommand
{
  public:
    explicit InsertTileCommand(EditContext &context);

    // Runs insertTile and records the step.
    static void run(EditHistory &history);
};

} // namespace quorvex

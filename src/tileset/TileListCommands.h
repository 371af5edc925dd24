#pragma once

#include "document/Environment.h"
#include "model/Tileset.h"

namespace quorvex {

// The commands that change the list of tiles or move a tile through the
// one-tile clipboard. Each keeps the tile-count commands' enabled states in
// step with tileCount, leaves every slot beyond the list blank, and redraws
// only what can have changed. None of them touches solidStart or hurtyStart:
// the start indices keep their numbers whatever tiles move under them.

// Appends a blank tile. With 255 tiles nothing is added; Delete and Cut are
// made available all the same, as they are on every run.
void addTile(Tileset &tileset, TileViews &views, Availability &availability);

// Puts a blank tile at the current index and moves the tiles from there on up
// by one; the blank tile becomes the one being edited. With 255 tiles nothing
// is inserted, as with Add.
void insertTile(Tileset &tileset, TileViews &views, Availability &availability);

// Asks "Are you sure?" and, on Yes, removes the current tile and closes the
// gap. Returns whether a tile was removed. The last remaining tile is never
// removed, and then nothing is asked.
bool deleteCurrentTile(Tileset &tileset, TileViews &views, Outlines &outlines,
                       Availability &availability, Prompts &prompts);

// Copies the current tile to the clipboard and removes it, without asking.
// Returns whether a tile was removed; the last remaining tile is never cut.
bool cutTile(Tileset &tileset, TileViews &views, Outlines &outlines, Availability &availability);

// Copies the current tile to the clipboard.
void copyTile(Tileset &tileset, Availability &availability);

// Overwrites the current tile with the clipboard tile.
void pasteTile(Tileset &tileset, TileViews &views);

} // namespace quorvex

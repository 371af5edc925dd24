#pragma once

#include "document/EditHistory.h"
#include "document/Environment.h"

namespace quorvex {

// The commands that change the list of tiles or move a tile through the
// one-tile clipboard. Each that changes the list is one step of the history;
// every slot beyond the list stays blank. None of them touches solidStart or
// hurtyStart: the start indices keep their numbers whatever tiles move under
// them.

// Appends a blank tile. With 255 tiles nothing is added.
void addTile(EditHistory &history);

// Puts a blank tile at the current index and moves the tiles from there on up
// by one; the blank tile becomes the one being edited. With 255 tiles nothing
// is inserted, as with Add.
void insertTile(EditHistory &history);

// Asks "Are you sure?" and, on Yes, removes the current tile and closes the
// gap. Returns whether a tile was removed. The last remaining tile is never
// removed, and then nothing is asked.
bool deleteCurrentTile(EditHistory &history, Prompts &prompts);

// Copies the current tile to the clipboard and removes it, without asking.
// Returns whether a tile was removed; the last remaining tile is never cut.
bool cutTile(EditHistory &history);

// Copies the current tile to the clipboard; not a step.
void copyTile(TilesetDocument &document);

// Overwrites the current tile with the clipboard tile.
void pasteTile(EditHistory &history);

} // namespace quorvex

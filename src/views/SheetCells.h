#pragma once

namespace quorvex {

class TileView;
struct Tileset;

// The cells of a view laid out as the tileset view, 16 pixels square: a tile
// pixel is a block of 2 by 2. Neither refreshes the view.

// Draws tile `index` into its cell, in use or not.
void drawSheetTile(TileView &view, const Tileset &tileset, int index);

// Draws slot `index`: its tile where it is in use, else grey.
void drawSheetCell(TileView &view, const Tileset &tileset, int index);

} // namespace quorvex

#pragma once

#include "document/TilesetDocument.h"

namespace quorvex {

// Makes the document one blank untitled tile, tile 0 current, both starts 0,
// and announces it all. Leaves the clipboard, popupTile, saveAsFromSave and
// the outlines' visibility as they are.
void newTileset(TilesetDocument &document);

} // namespace quorvex

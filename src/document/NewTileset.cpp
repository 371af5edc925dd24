#include "document/NewTileset.h"

#include <memory>

namespace quorvex {

void newTileset(TilesetDocument &document)
{
    // On the heap: a record is 18 KB, too much for a stack frame.
    auto blank = std::make_unique<Tileset>();
    blank->tileCount = 1;
    blank->fileName = kUntitled;
    document.replace(*blank);
}

} // namespace quorvex

/*
 * Setters store the editing state; the current tile is announced only on a change, a clipboard
 * fill every time.
 */
#include "document/EditingState.h"

namespace quorvex {

void EditingState::setCurrentTile(int tile)
{
    if (tile == currentTile_)
        return;
    currentTile_ = static_cast<std::int16_t>(tile);
    emit currentTileChanged(tile);
}

void EditingState::setClipboardTile(const TilePixels &pixels)
{
    clipboardTile_ = pixels;
    emit clipboardFilled();
}

} // namespace quorvex

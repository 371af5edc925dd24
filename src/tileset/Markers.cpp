#include "tileset/Markers.h"

namespace quorvex {

namespace {

void setStart(const Tileset &tileset, std::uint8_t &start, Outlines &outlines, OutlineId outline)
{
    if (!tileset.popupTile)
        return;
    start = *tileset.popupTile;
    outlines.placeOutline(outline, *tileset.popupTile);
}

} // namespace

void setStartOfSolidTiles(Tileset &tileset, Outlines &outlines)
{
    setStart(tileset, tileset.solidStart, outlines, OutlineId::Solid);
}

void setStartOfHurtyTiles(Tileset &tileset, Outlines &outlines)
{
    setStart(tileset, tileset.hurtyStart, outlines, OutlineId::Hurty);
}

void showStartOutline(Outlines &outlines, OutlineId outline, bool checkMark)
{
    outlines.setOutlineVisible(outline, checkMark);
}

} // namespace quorvex

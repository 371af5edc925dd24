#include "editing/TransformTileStep.h"

#include <algorithm>

namespace quorvex {

namespace {

// The current tile as the transform leaves it; blank for a slot outside the
// store, which gives an obsolete step anyway.
TilePixels transformed(const Tileset &tileset, int tile, TileTransform transform, bool wrap)
{
    TilePixels pixels{};
    if (!isTileSlot(tile))
        return pixels;
    std::copy_n(tileset.tileData(tile), kPixelsPerTile, pixels.begin());
    const TransformInfo &info = transformInfo(transform);
    info.apply(pixels.data(), info.wraps && wrap);
    return pixels;
}

} // namespace

QString transformName(TileTransform transform)
{
    return transformInfo(transform).name.toString();
}

TransformTileStep::TransformTileStep(TilesetDocument &document, TileTransform transform, bool wrap)
    : TileChangeStep(document, document.currentTile(),
                     transformed(document.record(), document.currentTile(), transform, wrap).data(),
                     transformName(transform))
{
}

} // namespace quorvex

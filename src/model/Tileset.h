#pragma once

#include "model/FileFingerprint.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace quorvex {

constexpr int kTileSize = 8;       // pixels per row and per column
constexpr int kPixelsPerTile = 64; // one byte per pixel
constexpr int kTileSlots = 256;    // slot 255 exists but is never in use
constexpr int kMaxTiles = 255;
// The file name of a tileset that has none: a marker, compared and stored in
// recovery records as it is, and never shown; untitledName() is what the
// user reads in its place.
inline const QString kUntitled = QStringLiteral("Untitled");
QString untitledName();

// One tile's pixels in the store's own layout:
// the byte of (row r, column c) lies at c * 8 + r (column by column).
using TilePixels = std::array<std::uint8_t, kPixelsPerTile>;

constexpr int pixelOffset(int row, int column)
{
    return column * kTileSize + row;
}

// Whether `tile` names one of the pixel store's slots, in use or not. Pixel
// edits check this much, so that a current tile a damaged record put out of
// range is never written beyond the store.
constexpr bool isTileSlot(int tile)
{
    return tile >= 0 && tile < kTileSlots;
}

// A tileset as data: its tiles, count, starts, file name and what that file
// held. The editor's document wraps one; the formats library and the
// recovery record pass them as they are.
struct Tileset
{
    std::uint8_t tileCount = 0;
    std::uint8_t solidStart = 0;
    std::uint8_t hurtyStart = 0;
    // Tile t begins at t * 64; see pixelOffset for the order inside a tile.
    std::array<std::uint8_t, kTileSlots * kPixelsPerTile> tiles{};
    // Row byte (r, t) at t * 8 + r; the leftmost pixel is the most significant bit.
    std::array<std::uint8_t, kTileSlots * kTileSize> packedRows{};
    QString fileName;
    // What fileName held when it was last read or written; none for an
    // untitled tileset.
    std::optional<FileFingerprint> fileFingerprint;

    std::uint8_t &pixel(int tile, int row, int column)
    {
        return tiles[static_cast<std::size_t>(tile * kPixelsPerTile + pixelOffset(row, column))];
    }
    std::uint8_t pixel(int tile, int row, int column) const
    {
        return tiles[static_cast<std::size_t>(tile * kPixelsPerTile + pixelOffset(row, column))];
    }
    std::uint8_t &packedRow(int row, int tile)
    {
        return packedRows[static_cast<std::size_t>(tile * kTileSize + row)];
    }
    std::uint8_t packedRow(int row, int tile) const
    {
        return packedRows[static_cast<std::size_t>(tile * kTileSize + row)];
    }
    // Whether `tile` is one of the tiles in use, 0 to tileCount - 1. The list
    // commands check this much, so that a record that broke its own promise (a
    // file with a tile count of 0, say) never sends them outside the list.
    bool isTileInUse(int tile) const { return tile >= 0 && tile < tileCount; }
    // The 64 bytes of one slot, for whole-tile copies.
    std::uint8_t *tileData(int tile)
    {
        return tiles.data() + static_cast<std::size_t>(tile) * kPixelsPerTile;
    }
    const std::uint8_t *tileData(int tile) const
    {
        return tiles.data() + static_cast<std::size_t>(tile) * kPixelsPerTile;
    }
};

} // namespace quorvex

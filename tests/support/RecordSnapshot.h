/*
 * Copies a document's tiles, tile count, solid and hurty starts and current tile into one value
 * that compares with ==, so a test can take a snapshot before a command and compare it with one
 * taken after undo or redo. differenceFrom names the fields that differ and the first differing
 * tile for a failure message. PrintTo, which GoogleTest finds by argument lookup, prints the
 * fields and the pixels of the tiles in use only.
 */
#pragma once

// What undo and redo give back: the tiles, the count, the two starts and the
// current tile, byte for byte.

#include "document/TilesetDocument.h"

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

namespace quorvex::test {

struct RecordSnapshot
{
    std::array<std::uint8_t, kTileSlots * kPixelsPerTile> tiles{};
    std::uint8_t tileCount = 0;
    std::uint8_t solidStart = 0;
    std::uint8_t hurtyStart = 0;
    std::int16_t currentTile = 0;

    RecordSnapshot() = default;
    explicit RecordSnapshot(const TilesetDocument &document)
        : tiles(document.record().tiles), tileCount(document.record().tileCount),
          solidStart(document.record().solidStart), hurtyStart(document.record().hurtyStart),
          currentTile(static_cast<std::int16_t>(document.currentTile()))
    {
    }
    // The defaulted comparison checks every member, including the whole tiles array, so pixels in
    // slots at or beyond tileCount count as well.
    bool operator==(const RecordSnapshot &) const = default;

    // A short account of where two snapshots differ, for failure messages.
    std::string differenceFrom(const RecordSnapshot &other) const
    {
        std::string text;
        if (tileCount != other.tileCount)
            text +=
                " tileCount " + std::to_string(tileCount) + "/" + std::to_string(other.tileCount);
        if (solidStart != other.solidStart)
            text += " solidStart " + std::to_string(solidStart) + "/" +
                    std::to_string(other.solidStart);
        if (hurtyStart != other.hurtyStart)
            text += " hurtyStart " + std::to_string(hurtyStart) + "/" +
                    std::to_string(other.hurtyStart);
        if (currentTile != other.currentTile)
            text += " currentTile " + std::to_string(currentTile) + "/" +
                    std::to_string(other.currentTile);
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            if (tiles[i] != other.tiles[i]) {
                // Byte i belongs to tile i / kPixelsPerTile; only the first differing tile is
                // named, and then the loop stops.
                text += " first differing pixel in tile " + std::to_string(i / kPixelsPerTile);
                break;
            }
        }
        // Each part begins with a space so the text can be appended straight after a message;
        // equal snapshots give " none".
        return text.empty() ? " none" : text;
    }

    // For test failures: the fields, not 16 KB of bytes.
    friend void PrintTo(const RecordSnapshot &snapshot, std::ostream *out)
    {
        *out << "{count " << int(snapshot.tileCount) << ", solid " << int(snapshot.solidStart)
             << ", hurty " << int(snapshot.hurtyStart) << ", current " << snapshot.currentTile
             << ", tiles";
        // Only the first tileCount tiles are printed, although == compares every slot.
        for (int tile = 0; tile < snapshot.tileCount; ++tile) {
            *out << ' ';
            for (int i = 0; i < kPixelsPerTile; ++i)
                *out << int(snapshot.tiles[static_cast<std::size_t>(tile * kPixelsPerTile + i)]);
        }
        *out << '}';
    }
};

} // namespace quorvex::test

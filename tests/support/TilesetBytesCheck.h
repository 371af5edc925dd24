#pragma once

// The oracle for reading arbitrary bytes as a tileset file, shared by the
// fuzzer and the corpus replay test: loading must never touch memory it does
// not own, must give back exactly the bytes it was given (missing ones as 0),
// and must leave a record whose invariants hold.

#include "model/TilesetFile.h"

#include <QByteArrayView>

#include <string>

namespace quorvex::test {

inline std::string tilesetBytesFault(QByteArrayView bytes)
{
    auto byteAt = [&](qsizetype offset) -> std::uint8_t {
        return offset < bytes.size() ? static_cast<std::uint8_t>(bytes[offset]) : 0;
    };
    Tileset tileset; // as after a reset: every pixel off
    const std::uint8_t count = byteAt(kCountOffset);
    const bool loaded = loadTilesetBytes(tileset, bytes);
    if (count == 0) {
        if (loaded || tileset.tileCount != 0)
            return "a file without tiles was taken";
        return {};
    }
    if (!loaded)
        return "a file with tiles was refused";
    if (tileset.tileCount != count || tileset.solidStart != byteAt(kSolidStartOffset) ||
        tileset.hurtyStart != byteAt(kHurtyStartOffset))
        return "count or starts differ from the file";
    unpackRows(tileset);
    for (int slot = 0; slot < kTileSlots; ++slot) {
        for (int row = 0; row < kTileSize; ++row) {
            if (tileset.packedRow(row, slot) != 0)
                return "row bytes left behind after unpacking";
            std::uint8_t expected = 0;
            for (int column = 0; column < kTileSize; ++column) {
                const std::uint8_t value = tileset.pixel(slot, row, column);
                if (value > 1)
                    return "a pixel byte is neither 0 nor 1";
                if (slot >= count && value != 0)
                    return "a slot beyond the count was written";
                expected = static_cast<std::uint8_t>(expected | (value << (7 - column)));
            }
            if (slot < count && expected != byteAt(kHeadSize + kRowBytesPerTile * slot + row))
                return "a row came out other than it went in";
        }
    }
    packRows(tileset);
    const QByteArray written = tilesetFileBytes(tileset, QByteArray(kHeaderSize, ' '));
    if (written.size() != kHeadSize + kRowBytesPerTile * count)
        return "writing gives another length";
    for (qsizetype i = kCountOffset; i < written.size(); ++i)
        if (static_cast<std::uint8_t>(written[i]) != byteAt(i))
            return "writing gives other bytes";
    return {};
}

} // namespace quorvex::test

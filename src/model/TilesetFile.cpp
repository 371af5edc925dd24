/*
 * Converts between a Tileset record and the bytes of its file. On the way out, packRows turns the
 * pixels of the tiles in use into row bytes, and tilesetFileBytes lays out the header, the count,
 * the two starts and those rows; writeTilesetFile runs both in that order and hands the result to
 * writeFileBytes. On the way in, readTilesetFile fetches at most kLargestTilesetFile bytes,
 * loadTilesetBytes fills the count, the starts and packedRows, and unpackRows is the separate step
 * that turns those rows into pixels.
 */
#include "model/TilesetFile.h"

namespace quorvex {

namespace {

// An offset at or past the end gives 0, so a short file reads as if padded with zero bytes.
std::uint8_t byteAt(QByteArrayView bytes, qsizetype offset)
{
    return offset < bytes.size() ? static_cast<std::uint8_t>(bytes[offset]) : 0;
}

} // namespace

QString noTilesReason()
{
    return QCoreApplication::translate("TilesetFile", kNoTilesText);
}

void packRows(Tileset &tileset)
{
    for (int tile = 0; tile < tileset.tileCount; ++tile) {
        for (int row = 0; row < kTileSize; ++row) {
            std::uint8_t rowByte = 0;
            // The mask walks 128, 64, …, 1, so column 0 lands in the top bit: pixels on at columns
            // 0 and 7 pack to 129.
            unsigned mask = 128;
            for (int column = 0; column < kTileSize; ++column) {
                if (tileset.pixel(tile, row, column) == 1)
                    rowByte = static_cast<std::uint8_t>(rowByte + mask);
                mask /= 2;
            }
            tileset.packedRow(row, tile) = rowByte;
        }
    }
}

void unpackRows(Tileset &tileset)
{
    for (int tile = 0; tile < tileset.tileCount; ++tile) {
        for (int row = 0; row < kTileSize; ++row) {
            unsigned remaining = tileset.packedRow(row, tile);
            unsigned mask = 128;
            for (int column = 0; column < kTileSize; ++column) {
                // Peels bits off from the top by subtraction: 129 is at least 128, leaving 1,
                // which sets column 0; then only the final mask of 1 matches, setting column 7.
                if (remaining >= mask) {
                    remaining -= mask;
                    tileset.pixel(tile, row, column) = 1;
                }
                mask /= 2;
            }
            tileset.packedRow(row, tile) = 0;
        }
    }
}

QByteArray tilesetFileBytes(const Tileset &tileset, const QByteArray &header)
{
    // Truncation is on, so the header is exactly 9 bytes, cut or filled with spaces, and the count
    // always lands at offset 9.
    QByteArray bytes = header.leftJustified(kHeaderSize, ' ', true);
    // With 3 tiles, for example, this is 12 + 8 × 3 = 36 bytes.
    bytes.reserve(kHeadSize + kRowBytesPerTile * tileset.tileCount);
    bytes.append(static_cast<char>(tileset.tileCount));
    bytes.append(static_cast<char>(tileset.solidStart));
    bytes.append(static_cast<char>(tileset.hurtyStart));
    for (int tile = 0; tile < tileset.tileCount; ++tile)
        for (int row = 0; row < kTileSize; ++row)
            bytes.append(static_cast<char>(tileset.packedRow(row, tile)));
    return bytes;
}

FileError writeTilesetFile(Tileset &tileset, const QByteArray &header, const QString &path)
{
    // Packing here means the written rows follow the current pixels.
    packRows(tileset);
    return writeFileBytes(path, tilesetFileBytes(tileset, header));
}

FileError readTilesetFile(const QString &path, QByteArray &bytes)
{
    return readFileStart(path, kLargestTilesetFile, bytes);
}

std::uint8_t storedTileCount(QByteArrayView bytes)
{
    return byteAt(bytes, kCountOffset);
}

bool loadTilesetBytes(Tileset &tileset, QByteArrayView bytes)
{
    const std::uint8_t count = storedTileCount(bytes);
    // Checked before any field is set, so a refused file leaves the record as it was.
    if (count == 0)
        return false;
    tileset.tileCount = count;
    tileset.solidStart = byteAt(bytes, kSolidStartOffset);
    tileset.hurtyStart = byteAt(bytes, kHurtyStartOffset);
    // With a count of 255, the last row byte read is at 12 + 8 × 254 + 7 = 2051, the last byte
    // that readTilesetFile keeps.
    for (int tile = 0; tile < count; ++tile)
        for (int row = 0; row < kTileSize; ++row)
            tileset.packedRow(row, tile) = byteAt(bytes, kHeadSize + kRowBytesPerTile * tile + row);
    return true;
}

} // namespace quorvex

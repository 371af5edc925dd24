#pragma once

// The tileset file: a 12-byte head (9 header bytes, the tile count, the first
// solid tile, the first hurty tile) and then eight row bytes per tile, the
// top row first, the leftmost pixel in the most significant bit.

#include "model/FileIo.h"
#include "model/Tileset.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <optional>

namespace quorvex {

constexpr int kHeaderSize = 9;
constexpr int kHeadSize = 12;
constexpr int kCountOffset = 9;
constexpr int kSolidStartOffset = 10;
constexpr int kHurtyStartOffset = 11;
constexpr int kRowBytesPerTile = 8;
// 2,052 bytes: the longest file that can matter; nothing after it is read.
constexpr int kLargestTilesetFile = kHeadSize + kRowBytesPerTile * kMaxTiles;

// Packs the pixels of tiles 0..tileCount-1 into packedRows. Only a pixel byte
// of exactly 1 counts as on.
void packRows(Tileset &tileset);

// Turns the row bytes of tiles 0..tileCount-1 into pixels and leaves those row
// bytes 0. Pixels whose bit is clear are not touched: the caller starts from a
// reset record.
void unpackRows(Tileset &tileset);

// The whole file for the packed record: the header (cut or filled up with
// spaces to 9 bytes), the count, the two starts and the row bytes in use.
QByteArray tilesetFileBytes(const Tileset &tileset, const QByteArray &header);

// Packs the record and writes it to `path`. The bytes go to a temporary file
// beside the target, which replaces the target only once all of them were
// written, so a failure leaves an existing file exactly as it was.
FileError writeTilesetFile(Tileset &tileset, const QByteArray &header, const QString &path);

// Reads the first kLargestTilesetFile bytes of the file at `path` (fewer when
// it is shorter) into `bytes`.
FileError readTilesetFile(const QString &path, QByteArray &bytes);

// The count byte of a file's bytes; 0 when the file is too short to hold one.
std::uint8_t storedTileCount(QByteArrayView bytes);

// Fills tileCount, solidStart, hurtyStart and the row bytes of the tiles in
// use from a file's bytes. Bytes after the last tile's rows are ignored, and
// bytes missing from a short file count as 0. A count of 0 leaves the record
// untouched and gives false: such a file holds no tileset. Safe for any
// bytes at all.
bool loadTilesetBytes(Tileset &tileset, QByteArrayView bytes);

// Why a file with a count of 0 is not loaded, wherever one is refused:
// noTilesReason() in the user's language, kNoTilesReason in English for the
// formats library.
inline constexpr char kNoTilesText[] = QT_TRANSLATE_NOOP("TilesetFile", "The file holds no tiles.");
inline const QString kNoTilesReason = QString::fromLatin1(kNoTilesText);
QString noTilesReason();

} // namespace quorvex

#include "libtiles/RawTiles.h"

#include "libtiles/CountText.h"
#include "libtiles/TileRows.h"
#include "model/TilesetFile.h"

namespace quorvex::tiles {

Refusal readRawTiles(QByteArrayView data, TilesetSource &source, Warnings &warnings)
{
    if (data.size() < kRowBytesPerTile)
        return QStringLiteral("The data hold %1, fewer than the %2 bytes of one tile.")
            .arg(bytesText(data.size()))
            .arg(kRowBytesPerTile);
    const qsizetype tiles = data.size() / kRowBytesPerTile;
    if (tiles > kMaxTiles)
        return QStringLiteral("The data hold %1, %2 of %3 bytes; a tileset holds at most %4.")
            .arg(bytesText(data.size()), tilesText(tiles))
            .arg(kRowBytesPerTile)
            .arg(kMaxTiles);
    const qsizetype leftOver = data.size() % kRowBytesPerTile;
    if (leftOver != 0)
        warnings.append(QStringLiteral("The data hold %1, %2 of %3 bytes and %4 that %5 not a "
                                       "whole tile and %5 left out.")
                            .arg(bytesText(data.size()), tilesText(tiles))
                            .arg(kRowBytesPerTile)
                            .arg(bytesText(leftOver),
                                 leftOver == 1 ? QStringLiteral("is") : QStringLiteral("are")));
    const QByteArray rows = data.first(tiles * kRowBytesPerTile).toByteArray();
    source = TilesetSource{};
    source.bytes = tilesetBytesFromRows(rows, QString(), 0, 0);
    source.storedSize = source.bytes.size();
    return std::nullopt;
}

} // namespace quorvex::tiles

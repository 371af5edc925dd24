/*
 * Turns bytes with no tileset head into a tileset. readRawTiles first checks the size against one
 * tile or sprite and against kMaxTiles, and warns about trailing bytes. It then has appendSprites
 * cut each whole sprite into tile rows through spriteTileRows, and wraps those rows with
 * tilesetBytesFromRows. Without a sprite shape, a default SpriteShape is used, which the messages
 * treat as one bare tile of kRowBytesPerTile bytes.
 */
#include "libtiles/RawTiles.h"

#include "libtiles/TileRows.h"
#include "model/TilesetFile.h"

#include <QCoreApplication>

namespace quorvex::tiles {

void appendSprites(QByteArrayView data, SpriteShape shape, const QString &block, QByteArray &rows,
                   QList<SpritePlacement> *placements)
{
    // Only whole sprites are read; a partial sprite at the end stops the loop, which matches the
    // warning readRawTiles gives for it.
    for (qsizetype at = 0; at + shape.bytes() <= data.size(); at += shape.bytes()) {
        // The placement's tile index is the number of tiles already in rows, so it stays right
        // when further blocks are appended to the same rows.
        if (placements)
            placements->append({block, shape, int(rows.size() / kRowBytesPerTile)});
        rows += spriteTileRows(data.sliced(at, shape.bytes()), shape);
    }
}

Refusal readRawTiles(QByteArrayView data, TilesetSource &source, Warnings &warnings,
                     const std::optional<SpriteShape> &sprite)
{
    const SpriteShape shape = sprite.value_or(SpriteShape{});
    // Clamped only for the %n counts in the messages, which take an int.
    const int size = int(std::min<qsizetype>(data.size(), INT_MAX));
    if (data.size() < shape.bytes()) {
        if (!sprite)
            return QCoreApplication::translate(
                       "RawTiles", "The data hold %n byte(s), fewer than the %1 bytes of one tile.",
                       nullptr, size)
                .arg(kRowBytesPerTile);
        return QCoreApplication::translate("RawTiles",
                                           "The data hold %n byte(s), fewer than the %1 bytes of "
                                           "one sprite of %2×%3 pixels.",
                                           nullptr, size)
            .arg(shape.bytes())
            .arg(shape.width)
            .arg(shape.height);
    }
    // Integer division drops the trailing bytes reported below; tiles counts every tile that all
    // whole sprites make together.
    const qsizetype sprites = data.size() / shape.bytes();
    const qsizetype tiles = sprites * shape.tiles();
    // Worked out before translate(): Qt 6.4's lupdate never returns from a
    // template call among its arguments.
    const int shownTiles = int(std::min<qsizetype>(tiles, INT_MAX));
    // Checked before any rows are built, so input that is too large is refused without cutting
    // anything.
    if (tiles > kMaxTiles)
        return QCoreApplication::translate("RawTiles",
                                           "The data make %n tile(s); a tileset holds at most %1.",
                                           nullptr, shownTiles)
            .arg(kMaxTiles);
    const int leftOver = int(data.size() % shape.bytes());
    if (leftOver != 0) {
        if (!sprite)
            warnings.append(QCoreApplication::translate(
                "RawTiles",
                "The data end in %n byte(s) that make no whole tile, which are left out.", nullptr,
                leftOver));
        else
            warnings.append(
                QCoreApplication::translate(
                    "RawTiles",
                    "The data end in %n byte(s) that make no whole sprite of %1×%2 pixels, "
                    "which are left out.",
                    nullptr, leftOver)
                    .arg(shape.width)
                    .arg(shape.height));
    }
    QByteArray rows;
    QList<SpritePlacement> placements;
    appendSprites(data, shape, QString(), rows, sprite ? &placements : nullptr);
    // source is reset only on success; on each refusal above it is left as the caller passed it.
    source = TilesetSource{};
    source.bytes = tilesetBytesFromRows(rows, QString(), 0, 0);
    source.storedSize = source.bytes.size();
    // Empty when no sprite shape was given, since appendSprites got no list to fill then.
    source.sprites = placements;
    return std::nullopt;
}

} // namespace quorvex::tiles

#pragma once

// Sprites of any size as a tileset's 8×8 tiles. Games keep sprites as rows
// of whole bytes, the most significant bit leftmost; a sprite wider or
// taller than a tile becomes several tiles, left to right, top to bottom.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace quorvex::tiles {

// The largest width or height a sprite is read at, in pixels.
constexpr int kLargestSpriteSide = 64;

struct SpriteShape
{
    int width = 8; // pixels
    int height = 8;

    bool operator==(const SpriteShape &) const = default;

    int rowBytes() const { return (width + 7) / 8; }
    qsizetype bytes() const { return qsizetype(height) * rowBytes(); }
    int tilesAcross() const { return (width + 7) / 8; }
    int tilesDown() const { return (height + 7) / 8; }
    int tiles() const { return tilesAcross() * tilesDown(); }
};

// Where a sprite's tiles went: its block (a label or array; empty for data
// without one), its shape and its first tile, the rest following in order.
struct SpritePlacement
{
    QString block;
    SpriteShape shape;
    int firstTile = 0;
};

// "16x16" as a shape; unset for anything but two whole numbers from 1 to
// kLargestSpriteSide joined by an x.
std::optional<SpriteShape> spriteShapeNamed(const QString &text);
// Why `text` is no sprite shape; unset when it is one.
std::optional<QString> spriteShapeProblem(const QString &text);

// The rows of the tiles one sprite of `shape` makes, 8 bytes a tile: the
// bits past its width dropped, white at the right and bottom edges.
// `sprite` holds shape.bytes() bytes.
QByteArray spriteTileRows(QByteArrayView sprite, SpriteShape shape);

// The shape a size header describes: `data` begins with a width and a height
// in pixels, each from 1 to kLargestSpriteSide, and holds exactly those two
// bytes and one sprite of that shape. Unset for any other data.
std::optional<SpriteShape> sizeHeaderShape(QByteArrayView data);

} // namespace quorvex::tiles

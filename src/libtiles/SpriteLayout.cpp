/*
 * Parses and checks sprite shapes and turns sprite bytes into 8×8 tile rows. spriteShapeNamed and
 * spriteShapeProblem handle WIDTHxHEIGHT text. sizeHeaderShape reads a shape from two leading
 * bytes that must be followed by exactly one sprite. spriteTileRows reorders a sprite's row-major
 * bytes into consecutive 8-byte tiles.
 */
#include "libtiles/SpriteLayout.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace quorvex::tiles {

namespace {

constexpr int kTileSide = 8;

} // namespace

std::optional<SpriteShape> spriteShapeNamed(const QString &text)
{
    // Each side has up to three digits, with x or X between them. "16x16" gives 16 and 16, while
    // "1000x8" and "16 x 16" do not match; the range is checked below.
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,3})[xX]([0-9]{1,3})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const SpriteShape shape{match.captured(1).toInt(), match.captured(2).toInt()};
    const auto fits = [](int side) { return side >= 1 && side <= kLargestSpriteSide; };
    if (!fits(shape.width) || !fits(shape.height))
        return std::nullopt;
    return shape;
}

std::optional<QString> spriteShapeProblem(const QString &text)
{
    if (spriteShapeNamed(text))
        return std::nullopt;
    return QCoreApplication::translate(
               "SpriteLayout",
               "a sprite size is WIDTHxHEIGHT, each from 1 to %1 pixels, such as 16x16, not "
               "\"%2\".")
        .arg(kLargestSpriteSide)
        .arg(text);
}

QByteArray spriteTileRows(QByteArrayView sprite, SpriteShape shape)
{
    // The buffer is zero-filled, so tile rows past the sprite's height stay blank.
    QByteArray rows(qsizetype(shape.tiles()) * kTileSide, '\0');
    const int rowBytes = shape.rowBytes();
    for (int y = 0; y < shape.height; ++y) {
        for (int column = 0; column < rowBytes; ++column) {
            auto value = static_cast<std::uint8_t>(sprite[qsizetype(y) * rowBytes + column]);
            // The last byte of a row may hold bits past the width: padding
            // the game never draws.
            const int pixelsLeft = shape.width - column * kTileSide;
            // Example: at width 12, column 1 leaves 4 pixels, and 0xFF<<4 cut to a byte is 0xF0,
            // which clears the low four bits.
            if (pixelsLeft < kTileSide)
                value &= static_cast<std::uint8_t>(0xFFu << (kTileSide - pixelsLeft));
            // Tiles run across, then down: with tilesAcross() of 2, pixel row 9 of column 1 lands
            // in tile 3, at byte 3*8+1 = 25.
            const int tile = (y / kTileSide) * shape.tilesAcross() + column;
            rows[qsizetype(tile) * kTileSide + y % kTileSide] = static_cast<char>(value);
        }
    }
    return rows;
}

std::optional<SpriteShape> sizeHeaderShape(QByteArrayView data)
{
    if (data.size() < 2)
        return std::nullopt;
    // The bytes are read unsigned, so a side of 0 or one above the limit is rejected instead of
    // turning negative.
    const SpriteShape shape{static_cast<std::uint8_t>(data[0]), static_cast<std::uint8_t>(data[1])};
    const auto fits = [](int side) { return side >= 1 && side <= kLargestSpriteSide; };
    if (!fits(shape.width) || !fits(shape.height) || data.size() != 2 + shape.bytes())
        return std::nullopt;
    return shape;
}

} // namespace quorvex::tiles

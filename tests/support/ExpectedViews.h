#pragma once

// What the two views should show for a record, drawn here independently of
// the window's own drawing code, with the colours written out as the user
// sees them.

#include "document/CellGeometry.h"
#include "model/Tileset.h"

#include <QColor>
#include <QImage>

namespace quorvex::test {

inline const QColor kWhite(255, 255, 255);
inline const QColor kBlack(0, 0, 0);
inline const QColor kGrey(192, 192, 192);

// Tile slot `tile` magnified in the edit view: 16 by 16 a pixel.
inline QImage expectedEditView(const Tileset &tileset, int tile)
{
    QImage image(128, 128, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, tileset.pixel(tile, y / 16, x / 16) ? kBlack : kWhite);
    return image;
}

// Tile slot `tile` in its cell of the tileset view: 2 by 2 a pixel.
inline QImage expectedSheetCell(const Tileset &tileset, int tile)
{
    QImage image(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, tileset.pixel(tile, y / 2, x / 2) ? kBlack : kWhite);
    return image;
}

// A cell of the tileset view: the tile for slots in use, light grey beyond.
inline QImage expectedCell(const Tileset &tileset, int index)
{
    if (index < tileset.tileCount)
        return expectedSheetCell(tileset, index);
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(kGrey);
    return image;
}

} // namespace quorvex::test

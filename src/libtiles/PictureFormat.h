#pragma once

// TI-83 (.83i) and TI-83+ (.8xi) picture variables: the 96×63 one-bit graph
// screen, cut into 12 × 7 cells of 8×8 pixels, one tile each, left to right
// and top to bottom from the top-left corner. The seven pixel rows below the
// last row of cells hold no tile. Read and written through libtifiles.

#include "libtiles/FileKind.h"
#include "libtiles/TilesetSource.h"

#include "model/FileIo.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <optional>

namespace quorvex::tiles {

constexpr int kPictureWidth = 96;
constexpr int kPictureHeight = 63;
constexpr int kPictureDataSize = kPictureWidth / 8 * kPictureHeight; // 756 bytes
constexpr int kPictureColumns = kPictureWidth / 8;                   // 12 cells
constexpr int kPictureCellRows = kPictureHeight / 8;                 // 7 cells
constexpr int kPictureTiles = kPictureColumns * kPictureCellRows;    // 84 tiles

struct PictureWriteOptions
{
    // The variable: 1 to 9 are Pic1 to Pic9, 0 is Pic0 (the calculator's
    // tenth picture).
    int number = 1;
    // The tile drawn in the top-left cell; the tiles before it are left out.
    int first = 0;
};

// Which tiles a picture holds: `drawn` tiles from `first` on, out of `total`.
// The rest were left out, the ones before `first` and leftOutAfter() after.
struct PicturePlacement
{
    int first = 0;
    int drawn = 0;
    int total = 0;

    int leftOutAfter() const { return total - first - drawn; }
};

// The picture variable file of `kind` (Ti83Picture or Ti83PlusPicture) with
// the tiles of `rows` (eight bytes each) from options.first on, as many as
// fit; the rest of the picture is white. `placement` says which tiles went
// in. A picture does not record the count, so blank tiles at the end of what
// was drawn get a warning: they will not read back as tiles. A first tile
// beyond the last and a number outside 0..9 are refused.
FileError pictureFileBytes(FileKind kind, QByteArrayView rows, const PictureWriteOptions &options,
                           QByteArray &file, PicturePlacement &placement, QStringList &warnings);

struct CalculatorPicture
{
    QByteArray rows; // eight bytes per tile
    int number = 1;  // as in PictureWriteOptions
    bool archived = false;
};

// Takes the one picture variable out of a variable file's bytes and cuts it
// into cells. With `count`, that many cells are tiles (1 to 84), and dark
// pixels in the cells after them get a warning; without, the tiles run up to
// the last cell that is not blank, at least one. Dark pixels below the last
// row of cells get a warning. A file of the other calculator, with a bad
// checksum, with another kind of variable or with more than one is refused,
// as for programs.
FileError readPictureFile(FileKind kind, const QByteArray &file, std::optional<int> count,
                          CalculatorPicture &picture, QStringList &warnings);

// Where a picture read from a file of `kind` was held, as info reports it.
ProgramVariable pictureVariable(FileKind kind, const CalculatorPicture &picture);

} // namespace quorvex::tiles

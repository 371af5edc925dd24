/*
 * Converts between tile rows (eight bytes per 8×8 tile) and a calculator picture variable, whose
 * data is a little-endian length word followed by the 96×63 one-bit screen at 12 bytes per line.
 * Writing places the tiles in the screen's cells and hands the variable to writeVariableFile.
 * Reading takes the variable through readVariableFile, checks its type, length and name, then cuts
 * the screen back into cells. cellRowOffset is the single mapping both directions share.
 * tilesReadBack decides how many tiles a picture holds without a count, and the writer uses it to
 * predict which blank tiles will be lost.
 */
#include "libtiles/PictureFormat.h"

#include "libtiles/CalculatorVariables.h"
#include "model/TilesetFile.h"

#include <QCoreApplication>

// The library's headers are C and use C's `restrict` in one prototype.
#define restrict __restrict
#include <types83.h>
#include <types83p.h>
#undef restrict

#include <cstdint>

namespace quorvex::tiles {

namespace {

constexpr std::uint8_t kPictureType = TI83_PIC;
// One constant serves both calculators, so their libraries must agree on the picture's type value.
static_assert(TI83p_PIC == kPictureType);
// A screen line is 12 bytes, one per cell column, so one pixel row of a cell is exactly one byte.
constexpr int kBytesPerLine = kPictureWidth / 8;
// The pixel rows below the last row of whole cells.
constexpr int kCellsHeight = kPictureCellRows * kTileSize;

QString pictureName(int number)
{
    return QStringLiteral("Pic%1").arg(number);
}

// Where row `row` of cell `cell` lies in the picture's data.
qsizetype cellRowOffset(int cell, int row)
{
    const int line = cell / kPictureColumns * kTileSize + row;
    return qsizetype(line) * kBytesPerLine + cell % kPictureColumns;
}

bool isBlank(QByteArrayView rows, qsizetype tile)
{
    // A tile is blank when every one of its row bytes is zero, meaning all of its pixels are
    // white.
    for (int row = 0; row < kTileSize; ++row)
        if (rows[tile * kRowBytesPerTile + row] != 0)
            return false;
    return true;
}

// The tiles a picture gives back without a count: up to the last one that is
// not blank, and at least one.
int tilesReadBack(QByteArrayView rows, int tiles)
{
    int count = tiles;
    // Blank tiles are dropped only from the end, and never below one: three tiles whose last two
    // are blank read back as one.
    while (count > 1 && isBlank(rows, count - 1))
        --count;
    return count;
}

} // namespace

FileError pictureFileBytes(FileKind kind, QByteArrayView rows, const PictureWriteOptions &options,
                           QByteArray &file, PicturePlacement &placement, QStringList &warnings)
{
    if (!isPictureKind(kind))
        return QCoreApplication::translate("PictureFormat", "This kind of file is no picture.");
    if (options.number < 0 || options.number > 9)
        return QCoreApplication::translate("PictureFormat",
                                           "The picture number %1 is not one from 0 to 9.")
            .arg(options.number);
    // A partial tile at the end of rows is dropped by the integer division.
    const int total = static_cast<int>(rows.size() / kRowBytesPerTile);
    if (total == 0)
        return QCoreApplication::translate("PictureFormat", "There are no tiles to draw.");
    if (options.first < 0 || options.first >= total)
        return QCoreApplication::translate(
                   "PictureFormat", "The first tile to draw, %1, is not one of the tiles 0 to %2.")
            .arg(options.first)
            .arg(total - 1);

    PicturePlacement placed;
    placed.first = options.first;
    placed.total = total;
    // At most 84 tiles fit: with 100 tiles and first 10, drawn is min(84, 90) = 84 and
    // leftOutAfter() is 6.
    placed.drawn = std::min(kPictureTiles, total - options.first);
    const QByteArrayView drawnRows = rows.sliced(qsizetype(placed.first) * kRowBytesPerTile,
                                                 qsizetype(placed.drawn) * kRowBytesPerTile);

    // The cells not drawn and the rows below the last row of cells stay zero, which is white.
    QByteArray screen(kPictureDataSize, '\0');
    for (int cell = 0; cell < placed.drawn; ++cell)
        for (int row = 0; row < kTileSize; ++row)
            screen[cellRowOffset(cell, row)] = drawnRows[cell * kRowBytesPerTile + row];

    StoredVariable variable;
    variable.type = kPictureType;
    variable.name = tokenizedName(kind, pictureName(options.number), kPictureType);
    if (variable.name.isEmpty())
        return QCoreApplication::translate("PictureFormat", "The name %1 cannot be made.")
            .arg(pictureName(options.number));
    // The data is its length as a little-endian word, then the screen's
    // lines, top to bottom, 12 bytes each.
    variable.data.append(static_cast<char>(kPictureDataSize & 0xFF));
    variable.data.append(static_cast<char>(kPictureDataSize >> 8));
    variable.data.append(screen);
    // A refusal returns here, before placement or warnings are touched.
    if (const FileError error = writeVariableFile(kind, variable, file))
        return error;

    // The reader's view without a count: the drawn tiles' trailing blanks, except the first tile,
    // will not come back.
    const int lost = placed.drawn - tilesReadBack(drawnRows, placed.drawn);
    if (lost > 0)
        warnings.append(QCoreApplication::translate(
            "PictureFormat", "The last %n tile(s) drawn are blank and will not read back as tiles.",
            nullptr, lost));
    // placement is assigned only on success, so after any refusal it is as the caller left it.
    placement = placed;
    return std::nullopt;
}

namespace {

// The one picture variable of `file`, its data a length word and a whole
// screen.
FileError readPictureVariable(FileKind kind, const QByteArray &file, StoredVariable &variable)
{
    // The checks run in order: the variable file itself, then the type, then the length word, then
    // the exact screen size.
    if (const FileError error = readVariableFile(kind, file, VariableSort::Picture, variable))
        return error;
    if (variable.type != kPictureType)
        return otherTypeReason(kind, variable.type, VariableSort::Picture);
    if (variable.data.size() < 2)
        return QCoreApplication::translate("PictureFormat",
                                           "The file's picture has no length word.");
    const auto *data = reinterpret_cast<const std::uint8_t *>(variable.data.constData());
    // The length word is little-endian: bytes F4 02 give 756.
    const qsizetype length = data[0] | (qsizetype(data[1]) << 8);
    // The word must first match the data actually held, and only then must it equal a full screen.
    if (length != variable.data.size() - 2)
        return QCoreApplication::translate(
                   "PictureFormat", "The file's picture says it holds %1 bytes but holds %2.")
            .arg(length)
            .arg(variable.data.size() - 2);
    if (length != kPictureDataSize)
        return QCoreApplication::translate(
                   "PictureFormat",
                   "The file's picture holds %1 bytes, not the %2 of a %3×%4 screen.")
            .arg(length)
            .arg(kPictureDataSize)
            .arg(kPictureWidth)
            .arg(kPictureHeight);
    return std::nullopt;
}

// Which of Pic0 to Pic9 the variable is.
FileError pictureNumber(FileKind kind, const StoredVariable &variable, int &number)
{
    // The name is compared after detokenizing. One that detokenizes to nothing appears in the
    // refusal as its raw bytes in hex.
    const QString name = detokenizedName(kind, variable.name, kPictureType);
    for (int candidate = 0; candidate <= 9; ++candidate)
        if (name == pictureName(candidate)) {
            number = candidate;
            return std::nullopt;
        }
    return QCoreApplication::translate(
               "PictureFormat", "The file's picture variable is named \"%1\", not Pic0 to Pic9.")
        .arg(name.isEmpty() ? QString::fromLatin1(variable.name.toHex(' ')) : name);
}

// The screen's cells, 12 to a row from the top-left corner, as tile rows.
QByteArray screenCells(QByteArrayView screen)
{
    // All 84 cells are always taken; a count only shortens the result later.
    QByteArray cells(qsizetype(kPictureTiles) * kRowBytesPerTile, '\0');
    for (int cell = 0; cell < kPictureTiles; ++cell)
        for (int row = 0; row < kTileSize; ++row)
            cells[cell * kRowBytesPerTile + row] = screen[cellRowOffset(cell, row)];
    return cells;
}

// What reading `tiles` of the cells leaves out of the picture or makes up.
QStringList screenWarnings(QByteArrayView screen, const QByteArray &cells, int tiles, bool counted)
{
    QStringList warnings;
    // A blank screen read without a count yields one blank tile and is warned about. A count of 1
    // on the same screen gets no such warning.
    if (!counted && tiles == 1 && isBlank(cells, 0))
        warnings.append(QCoreApplication::translate(
            "PictureFormat", "The picture is blank; it is read as one blank tile."));
    int darkAfter = 0;
    // Each cell after the tile count that holds any dark pixel adds one to the warning's number.
    for (int cell = tiles; cell < kPictureTiles; ++cell)
        if (!isBlank(cells, cell))
            ++darkAfter;
    if (darkAfter > 0)
        warnings.append(
            QCoreApplication::translate(
                "PictureFormat",
                "%n cell(s) beyond the count of %1 hold dark pixels, which are left out.", nullptr,
                darkAfter)
                .arg(tiles));
    // Scans from the first byte below the cell rows (56 lines × 12 = 672 with 8-row tiles) to the
    // end. It gives one warning however many bytes are dark.
    for (qsizetype at = qsizetype(kCellsHeight) * kBytesPerLine; at < screen.size(); ++at)
        if (screen[at] != 0) {
            warnings.append(QCoreApplication::translate(
                                "PictureFormat",
                                "The %1 pixel rows below the last row of cells hold dark pixels, "
                                "which are left out.")
                                .arg(kPictureHeight - kCellsHeight));
            break;
        }
    return warnings;
}

} // namespace

FileError readPictureFile(FileKind kind, const QByteArray &file, std::optional<int> count,
                          CalculatorPicture &picture, QStringList &warnings)
{
    if (!isPictureKind(kind))
        return QCoreApplication::translate("PictureFormat", "This kind of file is no picture.");
    // The count's range is checked before the file is parsed.
    if (count && (*count < 1 || *count > kPictureTiles))
        return QCoreApplication::translate("PictureFormat",
                                           "A picture holds 1 to %1 tiles, not %2.")
            .arg(kPictureTiles)
            .arg(*count);
    StoredVariable variable;
    if (const FileError error = readPictureVariable(kind, file, variable))
        return error;
    int number = -1;
    if (const FileError error = pictureNumber(kind, variable, number))
        return error;

    // Skips the length word, which has already been checked against the data's size.
    const QByteArrayView screen = QByteArrayView(variable.data).sliced(2);
    const QByteArray cells = screenCells(screen);
    const int tiles = count.value_or(tilesReadBack(cells, kPictureTiles));
    // The file's own warnings come before those about the screen.
    warnings += variable.fileWarnings;
    warnings += screenWarnings(screen, cells, tiles, count.has_value());

    // Reset so that no field from an earlier value of picture survives.
    picture = CalculatorPicture{};
    picture.rows = cells.left(qsizetype(tiles) * kRowBytesPerTile);
    picture.number = number;
    picture.archived = variable.archived;
    return std::nullopt;
}

// Holds only what info reports (name, calculator, the picture flag and the archived state); the
// tiles are not part of it.
ProgramVariable pictureVariable(FileKind kind, const CalculatorPicture &picture)
{
    ProgramVariable variable;
    variable.name = pictureName(picture.number);
    variable.ti83Plus = kind == FileKind::Ti83PlusPicture;
    variable.picture = true;
    variable.archived = picture.archived;
    return variable;
}

} // namespace quorvex::tiles

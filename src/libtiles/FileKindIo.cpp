#include "libtiles/FileKindIo.h"

#include "libtiles/Conversion.h"
#include "libtiles/HexFormat.h"
#include "libtiles/PictureFormat.h"
#include "libtiles/RawTiles.h"
#include "libtiles/SourceTiles.h"
#include "libtiles/TileRows.h"
#include "model/TilesetFile.h"

#include <QCoreApplication>

namespace quorvex::tiles {

namespace {

// The tileset file made from bare tile rows (hex text, a picture), which
// hold no name and no starts: those come from the options, or are empty and 0.
TilesetSource sourceFromRows(const QByteArray &rows, const ReadOptions &options)
{
    TilesetSource source;
    source.bytes =
        tilesetBytesFromRows(rows, options.name.value_or(QString()), options.solidStart.value_or(0),
                             options.hurtyStart.value_or(0));
    source.storedSize = source.bytes.size();
    source.headStored = false;
    return source;
}

// A run of tiles as the subject of the sentence that says they were left
// out of a picture.
QString tileRangeText(int from, int to)
{
    if (from == to)
        return QCoreApplication::translate("FileKindIo", "tile %1",
                                           "tiles left out of a picture: the subject of a sentence")
            .arg(from);
    if (to == from + 1)
        return QCoreApplication::translate("FileKindIo", "tiles %1 and %2",
                                           "tiles left out of a picture: the subject of a sentence")
            .arg(from)
            .arg(to);
    return QCoreApplication::translate("FileKindIo", "tiles %1 to %2",
                                       "tiles left out of a picture: the subject of a sentence")
        .arg(from)
        .arg(to);
}

} // namespace

Refusal readTilesetKind(FileKind, const QByteArray &bytes, qint64 size, const ReadOptions &,
                        TilesetSource &source, Warnings &)
{
    source = TilesetSource{};
    source.bytes = bytes;
    source.storedSize = size;
    return std::nullopt;
}

Refusal readPngKind(FileKind, const QByteArray &bytes, qint64, const ReadOptions &options,
                    TilesetSource &source, Warnings &warnings)
{
    return readPng(bytes, options, source, warnings);
}

Refusal readSourceKind(FileKind kind, const QByteArray &bytes, qint64, const ReadOptions &options,
                       TilesetSource &source, Warnings &warnings)
{
    return readSourceText(bytes,
                          kind == FileKind::Assembly ? SourceLanguage::Assembly : SourceLanguage::C,
                          options, source, warnings);
}

Refusal readVariableKind(FileKind kind, const QByteArray &bytes, qint64, const ReadOptions &,
                         TilesetSource &source, Warnings &)
{
    if (const FileError error = readCalculatorFile(kind, bytes, source))
        return *error;
    return std::nullopt;
}

// The first `count` tiles of `rows`, refused where they hold fewer.
Refusal takeTiles(QByteArray &rows, int count)
{
    const qsizetype held = rows.size() / kRowBytesPerTile;
    if (count > held)
        return QCoreApplication::translate(
                   "FileKindIo", "The file holds %n tile(s), fewer than the %1 asked for.", nullptr,
                   int(held))
            .arg(count);
    rows.truncate(qsizetype(count) * kRowBytesPerTile);
    return std::nullopt;
}

Refusal readHexKind(FileKind, const QByteArray &bytes, qint64, const ReadOptions &options,
                    TilesetSource &source, Warnings &warnings)
{
    QByteArray rows;
    if (const FileError error = readHex(bytes, rows, options.sprite.has_value()))
        return *error;
    // Plain tiles are counted before the rule for a part tile at the end
    // applies; sprites are cut into tiles first, and the count is of those.
    if (options.count && !options.sprite)
        if (Refusal refusal = takeTiles(rows, *options.count))
            return refusal;
    // Hex text holds bare rows: the one rule for raw tiles says what a part
    // tile at the end is.
    TilesetSource raw;
    if (Refusal refusal = readRawTiles(rows, raw, warnings, options.sprite))
        return refusal;
    QByteArray tiles = raw.bytes.mid(kHeadSize);
    if (options.count && options.sprite) {
        if (Refusal refusal = takeTiles(tiles, *options.count))
            return refusal;
        raw.sprites.removeIf(
            [&](const SpritePlacement &sprite) { return sprite.firstTile >= *options.count; });
    }
    source = sourceFromRows(tiles, options);
    source.sprites = raw.sprites;
    return std::nullopt;
}

Refusal readPictureKind(FileKind kind, const QByteArray &bytes, qint64, const ReadOptions &options,
                        TilesetSource &source, Warnings &)
{
    CalculatorPicture picture;
    QStringList found;
    if (const FileError error = readPictureFile(kind, bytes, options.count, picture, found))
        return *error;
    source = sourceFromRows(picture.rows, options);
    source.program = pictureVariable(kind, picture);
    source.fileWarnings = found;
    return std::nullopt;
}

Refusal writeTilesetKind(const LoadedTileset &tileset, const FileTarget &out, const WriteOptions &,
                         QByteArray &bytes, Warnings &)
{
    // The editor's Save: the rows of the tiles in use, the name from the
    // file's own name.
    bytes = tilesetFileBytes(tileset.record, out.header);
    return std::nullopt;
}

Refusal writePngKind(const LoadedTileset &tileset, const FileTarget &, const WriteOptions &options,
                     QByteArray &bytes, Warnings &)
{
    if (const FileError error = pngFileBytes(tileset, options.png, bytes))
        return *error;
    return std::nullopt;
}

Refusal writeSourceKind(const LoadedTileset &tileset, const FileTarget &out,
                        const WriteOptions &options, QByteArray &bytes, Warnings &)
{
    const SourceSyntax syntax = out.kind == FileKind::CSource ? SourceSyntax::C
                                : out.kind == FileKind::CHeader
                                    ? SourceSyntax::CHeader
                                    : options.syntax.value_or(SourceSyntax::Tasm);
    bytes = sourceText(tileset, syntax);
    return std::nullopt;
}

Refusal writeVariableKind(const LoadedTileset &tileset, const FileTarget &out,
                          const WriteOptions &options, QByteArray &bytes, Warnings &)
{
    if (const FileError error = calculatorFileBytes(out.kind, canonicalBytes(tileset),
                                                    out.variableName, options.program, bytes))
        return *error;
    return std::nullopt;
}

Refusal writeHexKind(const LoadedTileset &tileset, const FileTarget &, const WriteOptions &,
                     QByteArray &bytes, Warnings &)
{
    bytes = hexText(tileRows(tileset));
    return std::nullopt;
}

// A picture holds 84 tiles: more are refused unless the first tile to draw
// was chosen, and then the ones left out are said.
Refusal writePictureKind(const LoadedTileset &tileset, const FileTarget &out,
                         const WriteOptions &options, QByteArray &bytes, Warnings &warnings)
{
    const FileKind kind = out.kind;
    const int count = tileset.record.tileCount;
    if (!options.firstTile && count > kPictureTiles)
        return Notice(QCoreApplication::translate(
                          "FileKindIo", "%1 tiles do not fit in a picture, which holds %2.")
                          .arg(count)
                          .arg(kPictureTiles),
                      Remedy::First);
    PictureWriteOptions pictureOptions;
    pictureOptions.number = options.pictureNumber;
    pictureOptions.first = options.firstTile.value_or(0);
    PicturePlacement placement;
    QStringList blank;
    if (const FileError error =
            pictureFileBytes(kind, tileRows(tileset), pictureOptions, bytes, placement, blank))
        return *error;
    QStringList leftOut;
    if (placement.first > 0)
        leftOut << tileRangeText(0, placement.first - 1);
    if (placement.leftOutAfter() > 0)
        leftOut << tileRangeText(placement.first + placement.drawn, placement.total - 1);
    if (!leftOut.isEmpty()) {
        QString text =
            leftOut.size() == 1
                ? leftOut.first()
                : QCoreApplication::translate(
                      "FileKindIo", "%1 and %2",
                      "two runs of tiles left out of a picture: the subject of a sentence")
                      .arg(leftOut.first(), leftOut.last());
        text[0] = text[0].toUpper();
        const int leftOutCount = placement.first + placement.leftOutAfter();
        // The count only chooses the verb's form; the tiles are named in %1.
        warnings.append(QCoreApplication::translate(
                            "FileKindIo", "%1 of %2 are left out of the picture, which holds %3.",
                            "%1 names the tiles left out; the count chooses the verb's form",
                            leftOutCount)
                            .arg(text)
                            .arg(placement.total)
                            .arg(kPictureTiles));
    }
    // The writer's only warnings are of blank tiles at the end of the
    // picture, which read back only when the count is given.
    for (const QString &warning : blank)
        warnings.append(Notice(warning, Remedy::Count, placement.drawn));
    return std::nullopt;
}

} // namespace quorvex::tiles

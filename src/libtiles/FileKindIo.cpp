#include "libtiles/FileKindIo.h"

#include "libtiles/Conversion.h"
#include "libtiles/HexFormat.h"
#include "libtiles/PictureFormat.h"
#include "libtiles/RawTiles.h"
#include "libtiles/SourceTiles.h"
#include "libtiles/TileRows.h"
#include "model/TilesetFile.h"

#include <QCoreApplication>

#include <algorithm>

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

// The sentence that says which tiles a picture leaves out: a run before the
// first tile drawn, from tile 0, a run after the last drawn, to the end, or
// both. Each run is one tile, two, or more, and each case is a sentence of
// its own, so that a language words every case whole.
QString leftOutText(const PicturePlacement &placement)
{
    struct Run
    {
        int from;
        int to;
    };
    QList<Run> runs;
    if (placement.first > 0)
        runs.append({0, placement.first - 1});
    if (placement.leftOutAfter() > 0)
        runs.append({placement.first + placement.drawn, placement.total - 1});
    if (runs.isEmpty())
        return {};
    // By the shape of each run: one tile, two, more.
    static const char *const kOneRun[3] = {
        QT_TRANSLATE_NOOP("FileKindIo",
                          "Tile %1 of %2 is left out of the picture, which holds %3."),
        QT_TRANSLATE_NOOP("FileKindIo",
                          "Tiles %1 and %2 of %3 are left out of the picture, which holds %4."),
        QT_TRANSLATE_NOOP("FileKindIo",
                          "Tiles %1 to %2 of %3 are left out of the picture, which holds %4."),
    };
    static const char *const kTwoRuns[3][3] = {
        {QT_TRANSLATE_NOOP("FileKindIo", "Tile %1 and tile %2 of %3 are left out of the picture, "
                                         "which holds %4."),
         QT_TRANSLATE_NOOP("FileKindIo", "Tile %1 and tiles %2 and %3 of %4 are left out of the "
                                         "picture, which holds %5."),
         QT_TRANSLATE_NOOP("FileKindIo", "Tile %1 and tiles %2 to %3 of %4 are left out of the "
                                         "picture, which holds %5.")},
        {QT_TRANSLATE_NOOP("FileKindIo", "Tiles %1 and %2 and tile %3 of %4 are left out of the "
                                         "picture, which holds %5."),
         QT_TRANSLATE_NOOP("FileKindIo", "Tiles %1 and %2 and tiles %3 and %4 of %5 are left out "
                                         "of the picture, which holds %6."),
         QT_TRANSLATE_NOOP("FileKindIo", "Tiles %1 and %2 and tiles %3 to %4 of %5 are left out "
                                         "of the picture, which holds %6.")},
        {QT_TRANSLATE_NOOP("FileKindIo", "Tiles %1 to %2 and tile %3 of %4 are left out of the "
                                         "picture, which holds %5."),
         QT_TRANSLATE_NOOP("FileKindIo", "Tiles %1 to %2 and tiles %3 and %4 of %5 are left out "
                                         "of the picture, which holds %6."),
         QT_TRANSLATE_NOOP("FileKindIo", "Tiles %1 to %2 and tiles %3 to %4 of %5 are left out "
                                         "of the picture, which holds %6.")},
    };
    const auto shape = [](const Run &run) { return std::min(run.to - run.from, 2); };
    QList<int> values;
    for (const Run &run : runs) {
        values.append(run.from);
        if (run.to > run.from)
            values.append(run.to);
    }
    values << placement.total << kPictureTiles;
    QString text = QCoreApplication::translate(
        "FileKindIo",
        runs.size() == 1 ? kOneRun[shape(runs[0])] : kTwoRuns[shape(runs[0])][shape(runs[1])]);
    // Each arg() fills the lowest marker left, so the values go in order.
    for (const int value : values)
        text = text.arg(value);
    return text;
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
    if (const QString leftOut = leftOutText(placement); !leftOut.isEmpty())
        warnings.append(leftOut);
    // The writer's only warnings are of blank tiles at the end of the
    // picture, which read back only when the count is given.
    for (const QString &warning : blank)
        warnings.append(Notice(warning, Remedy::Count, placement.drawn));
    return std::nullopt;
}

} // namespace quorvex::tiles

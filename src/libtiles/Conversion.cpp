#include "libtiles/Conversion.h"

#include "document/SameFile.h"
#include "document/TilesetFile.h"
#include "document/TilesetFileName.h"
#include "libtiles/HexFormat.h"
#include "libtiles/PictureFormat.h"
#include "libtiles/TileRows.h"

#include <QFile>

#include <cstdio>

namespace quorvex::tiles {

namespace {

// Hex text of 255 tiles is 4 KiB; room is left for a program or a
// forum post around the sprites.
constexpr qsizetype kLargestHexFile = 1024 * 1024;

// Reads at most `limit` bytes and refuses a file that has more.
Refusal readWholeFile(const QString &path, qsizetype limit, QByteArray &bytes)
{
    qint64 size = 0;
    if (const FileError error = readFileStart(path, limit + 1, bytes, &size))
        return *error;
    if (bytes.size() > limit)
        return QStringLiteral("The file has %1 bytes, more than this kind of file can hold.")
            .arg(size);
    return std::nullopt;
}

QString bytesText(qint64 count)
{
    return count == 1 ? QStringLiteral("1 byte") : QStringLiteral("%1 bytes").arg(count);
}

// What loading the stored tileset file drops or fills in, as the editor's
// Open does it without a word.
Warnings loadWarnings(const TilesetSource &source)
{
    Warnings warnings;
    const int count = storedTileCount(source.bytes);
    const qint64 needed = kHeadSize + qint64(kRowBytesPerTile) * count;
    if (source.storedSize > needed)
        warnings.append(QStringLiteral("%1 after the last tile %2 dropped.")
                            .arg(bytesText(source.storedSize - needed),
                                 source.storedSize - needed == 1 ? QStringLiteral("is")
                                                                 : QStringLiteral("are")));
    else if (source.storedSize < needed)
        warnings.append(QStringLiteral("The file has %1 where %2 tiles need %3; the missing rows "
                                       "are filled with zeros.")
                            .arg(bytesText(source.storedSize))
                            .arg(count)
                            .arg(needed));
    if (!source.bytes.startsWith(kHeaderTag))
        warnings.append(QStringLiteral("The head does not begin with \"%1\", so this may be "
                                       "no tileset (a TI-Basic program, say).")
                            .arg(QString::fromLatin1(kHeaderTag)));
    return warnings;
}

// Standard output gets the finished text in one go; a failed write (a full
// disk, a closed pipe) is an error like any other.
Refusal writeStandardOutput(const QByteArray &bytes)
{
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered,
                  QFileDevice::DontCloseHandle))
        return out.errorString();
    if (out.write(bytes) != bytes.size() || !out.flush())
        return out.errorString();
    return std::nullopt;
}

// The tileset file made from bare tile rows (hex text, a picture), which
// hold no name and no starts: those come from the options, or are empty and 0.
TilesetSource sourceFromRows(const QByteArray &rows, const ReadOptions &options)
{
    TilesetSource source;
    source.bytes =
        tilesetBytesFromRows(rows, options.name.value_or(QString()), options.solidStart.value_or(0),
                             options.hurtyStart.value_or(0));
    source.storedSize = source.bytes.size();
    return source;
}

QString tileRangeText(int from, int to)
{
    return from == to ? QStringLiteral("tile %1").arg(from)
                      : QStringLiteral("tiles %1 to %2").arg(from).arg(to);
}

// A picture holds 84 tiles: more are refused unless the first tile to draw
// was chosen, and then the ones left out are said.
Refusal pictureBytes(const LoadedTileset &tileset, FileKind kind, const WriteOptions &options,
                     QByteArray &bytes, Warnings &warnings)
{
    const int count = tileset.record.tileCount;
    if (!options.firstTile && count > kPictureTiles)
        return Notice(QStringLiteral("%1 tiles do not fit in a picture, which holds %2.")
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
        QString text = leftOut.join(QStringLiteral(" and "));
        text[0] = text[0].toUpper();
        const int leftOutCount = placement.first + placement.leftOutAfter();
        warnings.append(QStringLiteral("%1 of %2 %3 left out of the picture, which holds %4.")
                            .arg(text)
                            .arg(placement.total)
                            .arg(leftOutCount == 1 ? QStringLiteral("is") : QStringLiteral("are"))
                            .arg(kPictureTiles));
    }
    // The writer's only warnings are of blank tiles at the end of the
    // picture, which read back only when the count is given.
    for (const QString &warning : blank)
        warnings.append(Notice(warning, Remedy::Count, placement.drawn));
    return std::nullopt;
}

} // namespace

Refusal readSource(const FileTarget &in, const ReadOptions &options, TilesetSource &source,
                   Warnings &warnings)
{
    QByteArray bytes;
    switch (in.kind) {
    case FileKind::Tileset: {
        qint64 size = 0;
        if (const FileError error = readFileStart(in.path, kLargestTilesetFile, bytes, &size))
            return *error;
        source = TilesetSource{bytes, size, std::nullopt};
        return std::nullopt;
    }
    case FileKind::Png:
        if (Refusal refusal = readWholeFile(in.path, kLargestPngFile, bytes))
            return refusal;
        return readPng(bytes, options, source, warnings);
    case FileKind::Ti83:
    case FileKind::Ti83Plus:
    case FileKind::Ti83PlusAppVar:
        if (Refusal refusal = readWholeFile(in.path, kLargestCalculatorFile, bytes))
            return refusal;
        if (const FileError error = readCalculatorFile(in.kind, bytes, source))
            return *error;
        return std::nullopt;
    case FileKind::Hex: {
        if (Refusal refusal = readWholeFile(in.path, kLargestHexFile, bytes))
            return refusal;
        QByteArray rows;
        if (const FileError error = readHex(bytes, rows))
            return *error;
        source = sourceFromRows(rows, options);
        return std::nullopt;
    }
    case FileKind::Ti83Picture:
    case FileKind::Ti83PlusPicture: {
        if (Refusal refusal = readWholeFile(in.path, kLargestCalculatorFile, bytes))
            return refusal;
        CalculatorPicture picture;
        QStringList found;
        if (const FileError error = readPictureFile(in.kind, bytes, options.count, picture, found))
            return *error;
        for (const QString &warning : found)
            warnings.append(warning);
        source = sourceFromRows(picture.rows, options);
        return std::nullopt;
    }
    case FileKind::Assembly:
    case FileKind::CSource:
    case FileKind::CHeader:
        break;
    }
    return unknownKindReason(true);
}

Refusal importTileset(const FileTarget &in, const ReadOptions &options, LoadedTileset &tileset,
                      Warnings &warnings)
{
    TilesetSource source;
    Warnings found;
    if (Refusal refusal = readSource(in, options, source, found))
        return refusal;
    if (!loadSource(source, tileset))
        return kNoTilesReason;
    warnings += loadWarnings(source);
    warnings += found;
    return std::nullopt;
}

Refusal importTileset(const QString &path, const ReadOptions &options, LoadedTileset &tileset,
                      Warnings &warnings)
{
    FileTarget in;
    if (Refusal refusal = describeInput(path, in))
        return refusal;
    return importTileset(in, options, tileset, warnings);
}

Refusal outputBytes(const LoadedTileset &tileset, const FileTarget &out,
                    const WriteOptions &options, QByteArray &bytes, Warnings &warnings)
{
    switch (out.kind) {
    case FileKind::Tileset:
        // The editor's Save: the rows of the tiles in use, the name from the
        // file's own name.
        bytes = tilesetFileBytes(tileset.record, out.header);
        return std::nullopt;
    case FileKind::Png:
        if (const FileError error = pngFileBytes(tileset, options.png, bytes))
            return *error;
        return std::nullopt;
    case FileKind::Assembly:
        bytes = sourceText(tileset, options.syntax.value_or(SourceSyntax::Tasm));
        return std::nullopt;
    case FileKind::CSource:
        bytes = sourceText(tileset, SourceSyntax::C);
        return std::nullopt;
    case FileKind::CHeader:
        bytes = sourceText(tileset, SourceSyntax::CHeader);
        return std::nullopt;
    case FileKind::Ti83:
    case FileKind::Ti83Plus:
    case FileKind::Ti83PlusAppVar:
        if (const FileError error = calculatorFileBytes(out.kind, canonicalBytes(tileset),
                                                        out.variableName, options.program, bytes))
            return *error;
        return std::nullopt;
    case FileKind::Hex:
        bytes = hexText(tileRows(tileset));
        return std::nullopt;
    case FileKind::Ti83Picture:
    case FileKind::Ti83PlusPicture:
        return pictureBytes(tileset, out.kind, options, bytes, warnings);
    }
    return unknownKindReason(false);
}

Refusal exportTileset(const LoadedTileset &tileset, const FileTarget &out,
                      const WriteOptions &options, Warnings &warnings)
{
    QByteArray bytes;
    Warnings lost;
    if (Refusal refusal = outputBytes(tileset, out, options, bytes, lost))
        return refusal;
    if (options.strict && !lost.isEmpty())
        return lost.first();
    const Refusal error = out.isStandardOutput() ? writeStandardOutput(bytes)
                                                 : Refusal(writeFileBytes(out.path, bytes));
    if (error)
        return *error;
    warnings += lost;
    return std::nullopt;
}

Refusal exportTileset(const LoadedTileset &tileset, const QString &path,
                      const WriteOptions &options, Warnings &warnings)
{
    FileTarget out;
    if (Refusal refusal = describeOutput(path, std::nullopt, out))
        return refusal;
    return exportTileset(tileset, out, options, warnings);
}

std::optional<ToolError> convertFile(const FileTarget &in, const FileTarget &out,
                                     const ReadOptions &readOptions,
                                     const WriteOptions &writeOptions, QList<ToolWarning> &warnings)
{
    if (!out.isStandardOutput() && isSameFile(in.path, out.path))
        return ToolError{out.path,
                         QStringLiteral("It is the input file, which is not written over.")};
    LoadedTileset tileset;
    Warnings readWarnings;
    if (Refusal refusal = importTileset(in, readOptions, tileset, readWarnings))
        return ToolError{in.path, *refusal};
    if (writeOptions.strict && !readWarnings.isEmpty())
        return ToolError{in.path, readWarnings.first()};
    Warnings writeWarnings;
    if (Refusal refusal = exportTileset(tileset, out, writeOptions, writeWarnings))
        return ToolError{out.path, *refusal};
    for (const Notice &warning : readWarnings)
        warnings.append({in.path, warning});
    for (const Notice &warning : writeWarnings)
        warnings.append({out.path, warning});
    return std::nullopt;
}

std::optional<ToolError> convertFile(const QString &in, const QString &out,
                                     const ReadOptions &readOptions,
                                     const WriteOptions &writeOptions, QList<ToolWarning> *warnings)
{
    FileTarget input;
    if (Refusal refusal = describeInput(in, input))
        return ToolError{in, *refusal};
    FileTarget output;
    if (Refusal refusal = describeOutput(out, std::nullopt, output))
        return ToolError{out, *refusal};
    QList<ToolWarning> found;
    auto error = convertFile(input, output, readOptions, writeOptions, found);
    if (warnings)
        *warnings += found;
    return error;
}

} // namespace quorvex::tiles

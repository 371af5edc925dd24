#include "libtiles/Conversion.h"

#include "document/SameFile.h"
#include "document/TilesetFile.h"
#include "document/TilesetFileName.h"
#include "libtiles/HexFormat.h"
#include "libtiles/PictureFormat.h"
#include "libtiles/RawTiles.h"
#include "libtiles/SystemErrors.h"
#include "libtiles/TileRows.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace quorvex::tiles {

namespace {

// Hex text of 255 tiles is 4 KiB; room is left for a program or a
// forum post around the sprites.
constexpr qsizetype kLargestHexFile = 1024 * 1024;

// Standard input, read to its end: the first `limit` bytes kept, all of
// them counted, as readFileStart() does for a file.
Refusal readStandardInput(qsizetype limit, QByteArray &bytes, qint64 &size)
{
    bytes.clear();
    size = 0;
    char piece[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, piece, sizeof piece);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno == EBADF ? QStringLiteral("Standard input is closed.")
                                  : QStringLiteral("Standard input could not be read (%1).")
                                        .arg(QString::fromLocal8Bit(std::strerror(errno)));
        if (got == 0)
            return std::nullopt;
        if (bytes.size() < limit)
            bytes.append(piece, std::min<qsizetype>(got, limit - bytes.size()));
        size += got;
    }
}

// The first `limit` bytes of the input at `path` (standard input for "-"),
// and its whole length.
Refusal readInputStart(const QString &path, qsizetype limit, QByteArray &bytes, qint64 &size)
{
    if (path == kStandardInput)
        return readStandardInput(limit, bytes, size);
    if (const FileError error = readFileStart(path, limit, bytes, &size))
        return readFailureText(path, *error);
    return std::nullopt;
}

// Reads at most `limit` bytes and refuses a file that has more.
Refusal readWholeFile(const QString &path, qsizetype limit, QByteArray &bytes)
{
    qint64 size = 0;
    if (Refusal refusal = readInputStart(path, limit + 1, bytes, size))
        return refusal;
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
        warnings.append(
            QStringLiteral("The file has %1 where %2 %3 %4; the missing rows are "
                           "filled with zeros.")
                .arg(bytesText(source.storedSize))
                .arg(count)
                .arg(count == 1 ? QStringLiteral("tile needs") : QStringLiteral("tiles need"))
                .arg(needed));
    if (!source.bytes.startsWith(kHeaderTag))
        warnings.append(Notice(QStringLiteral("The head does not begin with \"%1\", so this may "
                                              "be no tileset.")
                                   .arg(QString::fromLatin1(kHeaderTag)),
                               Remedy::Raw));
    return warnings;
}

// Standard output gets the finished text in one go; a failed write (a full
// disk, a closed pipe) is an error like any other. Written with the system
// call itself, so that its error number gives the reason.
Refusal writeStandardOutput(const QByteArray &bytes)
{
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t now = ::write(STDOUT_FILENO, bytes.constData() + written,
                                    static_cast<size_t>(bytes.size() - written));
        if (now < 0 && errno == EINTR)
            continue;
        if (now <= 0)
            return standardOutputFailureText(now < 0 ? errno : ENOSPC);
        written += now;
    }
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
    source.headStored = false;
    return source;
}

QString tileRangeText(int from, int to)
{
    if (from == to)
        return QStringLiteral("tile %1").arg(from);
    if (to == from + 1)
        return QStringLiteral("tiles %1 and %2").arg(from).arg(to);
    return QStringLiteral("tiles %1 to %2").arg(from).arg(to);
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

Notice strictRefusal(const Notice &warning)
{
    QString what = noticeText(Notice(warning.text), Audience::CommandLine);
    if (what.endsWith(QLatin1Char('.')))
        what.chop(1);
    // "The file has ..." reads on after "that"; "PNG ..." keeps its capitals.
    if (what.size() > 1 && what[0].isUpper() && what[1].isLower())
        what[0] = what[0].toLower();
    return Notice(
        QStringLiteral("Nothing was written: without strict checking the conversion would go "
                       "on with a warning that %1.")
            .arg(what),
        warning.remedy, warning.value);
}

namespace {

// The data of `in` read as raw 8-byte tiles: a .bin file's every byte, a
// program's or AppVar's data. Text kinds read data without a head as raw
// tiles already.
Refusal readRawSource(const FileTarget &in, const ReadOptions &options, TilesetSource &source,
                      Warnings &warnings)
{
    if (!kindInfo(in.kind).reads.testFlag(Setting::Raw))
        return QStringLiteral("This kind of file holds a picture of the tiles, not their data.");
    if (in.kind == FileKind::Tileset) {
        QByteArray bytes;
        if (Refusal refusal = readWholeFile(in.path, kLargestCalculatorFile, bytes))
            return refusal;
        if (Refusal refusal = readRawTiles(bytes, source, warnings))
            return refusal;
        source.headStored = false;
        return std::nullopt;
    }
    ReadOptions stored = options;
    stored.raw = false;
    TilesetSource held;
    if (Refusal refusal = readSource(in, stored, held, warnings))
        return refusal;
    if (!held.program) {
        source = held;
        return std::nullopt;
    }
    if (Refusal refusal = readRawTiles(held.bytes, source, warnings))
        return refusal;
    source.program = held.program;
    source.fileWarnings = held.fileWarnings;
    source.headStored = false;
    return std::nullopt;
}

} // namespace

Refusal readSource(const FileTarget &in, const ReadOptions &options, TilesetSource &source,
                   Warnings &warnings)
{
    if (options.raw)
        return readRawSource(in, options, source, warnings);
    QByteArray bytes;
    switch (in.kind) {
    case FileKind::Tileset: {
        qint64 size = 0;
        if (Refusal refusal = readInputStart(in.path, kLargestTilesetFile, bytes, size))
            return refusal;
        source = TilesetSource{};
        source.bytes = bytes;
        source.storedSize = size;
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
        source = sourceFromRows(picture.rows, options);
        source.program = pictureVariable(in.kind, picture);
        source.fileWarnings = found;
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
                      Warnings &warnings, HeadlessData *headless)
{
    TilesetSource source;
    Warnings found;
    if (Refusal refusal = readSource(in, options, source, found))
        return refusal;
    // A program's or AppVar's data without the head are no tileset file:
    // read as one they give made-up counts and rows. Raw sprites, as Axe
    // games keep them, are read only when asked for.
    if (isVariableFileKind(in.kind) && !options.raw && !source.bytes.startsWith(kHeaderTag)) {
        const QString variable = source.program ? source.program->name : in.variableName;
        if (headless)
            *headless = HeadlessData{variable, source.bytes.size()};
        const qsizetype size = source.bytes.size();
        return Notice(QStringLiteral("The %1 %2 holds no tileset: its %3 %4 not begin with \"%5\".")
                          .arg(in.kind == FileKind::Ti83PlusAppVar ? QStringLiteral("AppVar")
                                                                   : QStringLiteral("program"),
                               variable, bytesText(size),
                               size == 1 ? QStringLiteral("does") : QStringLiteral("do"),
                               QString::fromLatin1(kHeaderTag)),
                      Remedy::Raw);
    }
    if (!loadSource(source, tileset))
        return kNoTilesReason;
    warnings += loadWarnings(source);
    warnings += found;
    for (const QString &warning : source.fileWarnings)
        warnings.append(warning);
    return std::nullopt;
}

Refusal importTileset(const QString &path, const ReadOptions &options, LoadedTileset &tileset,
                      Warnings &warnings, HeadlessData *headless)
{
    FileTarget in;
    if (Refusal refusal = describeInput(path, in))
        return refusal;
    return importTileset(in, options, tileset, warnings, headless);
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
    lost += headNameWarnings(out);
    if (options.strict && !lost.isEmpty())
        return strictRefusal(lost.first());
    if (out.isStandardOutput()) {
        if (Refusal error = writeStandardOutput(bytes))
            return error;
    } else if (const FileError error = writeFileBytes(out.path, bytes)) {
        return writeFailureText(out.path, *error);
    }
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
    if (!out.isStandardOutput() && in.path != kStandardInput && isSameFile(in.path, out.path))
        return ToolError{out.path,
                         QStringLiteral("It is the input file, which is not written over.")};
    LoadedTileset tileset;
    Warnings readWarnings;
    if (Refusal refusal = importTileset(in, readOptions, tileset, readWarnings))
        return ToolError{in.path, *refusal};
    if (writeOptions.strict && !readWarnings.isEmpty())
        return ToolError{in.path, strictRefusal(readWarnings.first())};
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

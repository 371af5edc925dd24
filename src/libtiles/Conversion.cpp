#include "libtiles/Conversion.h"

#include "libtiles/KindOptions.h"
#include "libtiles/RawTiles.h"
#include "libtiles/SourceReader.h"
#include "libtiles/SystemErrors.h"
#include "model/SameFile.h"
#include "model/TilesetFile.h"
#include "model/TilesetFileName.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include <unistd.h>

namespace quorvex::tiles {

namespace {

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
            return errno == EBADF
                       ? QCoreApplication::translate("Conversion", "Standard input is closed.")
                       : QCoreApplication::translate("Conversion",
                                                     "Standard input could not be read (%1).")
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
    if (bytes.size() > limit) {
        // Source and hex text have limits of whole mebibytes, which the
        // README gives; a user who meets one needs to know it.
        constexpr qsizetype kMebibyte = 1024 * 1024;
        if (limit % kMebibyte == 0)
            return QCoreApplication::translate("Conversion",
                                               "The file has %1 bytes, more than the %2 MiB this "
                                               "kind of file may have.")
                .arg(size)
                .arg(limit / kMebibyte);
        return QCoreApplication::translate(
                   "Conversion", "The file has %1 bytes, more than this kind of file can hold.")
            .arg(size);
    }
    return std::nullopt;
}

// What loading the stored tileset file drops or fills in, as the editor's
// Open does it without a word.
Warnings loadWarnings(const TilesetSource &source)
{
    Warnings warnings;
    const int count = storedTileCount(source.bytes);
    const qint64 needed = kHeadSize + qint64(kRowBytesPerTile) * count;
    // Qt 6.4's lupdate never returns from a template call among translate()'s
    // arguments, so every count is worked out before the call.
    const int after = int(std::min<qint64>(source.storedSize - needed, INT_MAX));
    if (source.storedSize > needed)
        warnings.append(QCoreApplication::translate(
            "Conversion", "The file holds %n byte(s) after the last tile, which are dropped.",
            nullptr, after));
    else if (source.storedSize < needed)
        warnings.append(QCoreApplication::translate("Conversion",
                                                    "The file is too short for its %n tile(s), "
                                                    "which need %1 bytes; the missing rows are "
                                                    "filled with zeros.",
                                                    nullptr, count)
                            .arg(needed));
    if (!source.bytes.startsWith(kHeaderTag))
        warnings.append(Notice(
            QCoreApplication::translate("Conversion",
                                        "The head does not begin with \"%1\", so this may be no "
                                        "tileset.")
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

} // namespace

Notice strictRefusal(const Notice &warning)
{
    // The warning stays the sentence it was, after one of its own: a
    // translation cannot nest it in another.
    return Notice(QCoreApplication::translate("Conversion",
                                              "Nothing was written, since strict checking "
                                              "refuses what would be a warning:") +
                      QLatin1Char(' ') + warning.text,
                  warning.remedy, warning.value);
}

namespace {

// The data of `in` read as raw 8-byte tiles: a .bin file's every byte, a
// program's or AppVar's data. Text kinds read data without a head as raw
// tiles already.
Refusal readRawSource(const FileTarget &in, const ReadOptions &options, TilesetSource &source,
                      Warnings &warnings)
{
    if (!kindReads(in.kind, optionkey::kRaw))
        return QCoreApplication::translate(
            "Conversion", "This kind of file holds a picture of the tiles, not their data.");
    if (in.kind == FileKind::Tileset) {
        QByteArray bytes;
        if (Refusal refusal = readWholeFile(in.path, kLargestCalculatorFile, bytes))
            return refusal;
        if (Refusal refusal = readRawTiles(bytes, source, warnings, options.sprite))
            return refusal;
        source.headStored = false;
        return std::nullopt;
    }
    // Source reads its data raw itself when asked: they hold no variable
    // around them to take apart first.
    if (kindReads(in.kind, optionkey::kLabel)) {
        const KindInfo &info = kindInfo(in.kind);
        QByteArray bytes;
        if (Refusal refusal = readWholeFile(in.path, info.largestRead, bytes))
            return refusal;
        ReadOptions located = options;
        located.path = in.path;
        return info.reader(in.kind, bytes, bytes.size(), located, source, warnings);
    }
    // The variable around the sprites is taken apart first, and it has no
    // sprite size: that applies to the data inside it.
    ReadOptions stored = options;
    stored.raw = false;
    stored.sprite.reset();
    TilesetSource held;
    if (Refusal refusal = readSource(in, stored, held, warnings))
        return refusal;
    if (!held.program) {
        source = held;
        return std::nullopt;
    }
    if (Refusal refusal = readRawTiles(held.bytes, source, warnings, options.sprite))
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
    // A .bin file's, a program's or an AppVar's data are sprites only when
    // read raw; otherwise they are a tileset file, which has no sprite size.
    if (options.sprite && kindReads(in.kind, optionkey::kRaw) &&
        !kindReads(in.kind, optionkey::kLabel) && in.kind != FileKind::Hex)
        return Notice(QCoreApplication::translate(
                          "Conversion", "A sprite size applies to data read as raw sprites."),
                      Remedy::Raw);
    const KindInfo &info = kindInfo(in.kind);
    if (!info.reader)
        return unknownKindReason(true);
    QByteArray bytes;
    qint64 size = 0;
    if (info.readsStart) {
        if (Refusal refusal = readInputStart(in.path, info.largestRead, bytes, size))
            return refusal;
    } else {
        if (Refusal refusal = readWholeFile(in.path, info.largestRead, bytes))
            return refusal;
        size = bytes.size();
    }
    ReadOptions located = options;
    located.path = in.path;
    return info.reader(in.kind, bytes, size, located, source, warnings);
}

Refusal readSourceBlocks(const FileTarget &in, TilesetSource &source, const ReadOptions &options)
{
    const KindInfo &info = kindInfo(in.kind);
    if (!kindReads(info.kind, optionkey::kLabel))
        return unknownKindReason(true);
    QByteArray bytes;
    if (Refusal refusal = readWholeFile(in.path, info.largestRead, bytes))
        return refusal;
    const SourceLanguage language =
        in.kind == FileKind::Assembly ? SourceLanguage::Assembly : SourceLanguage::C;
    source = TilesetSource{};
    SourceRead read;
    // Blocks found before a refusal are still listed, so one can be picked.
    (void)sourceBlocks(bytes, language, {in.path, options.defines, options.includeDirs}, read);
    source.filesRead = read.filesRead;
    for (const SourceBlock &block : std::as_const(read.blocks))
        if (!block.bytes.isEmpty() || block.problem)
            source.sourceBlocks.append({block.name, block.problem ? -1 : block.bytes.size()});
    source.sourceArrays = language == SourceLanguage::C;
    return std::nullopt;
}

Refusal inspectTileset(const FileTarget &in, const ReadOptions &options, TilesetSource &source,
                       Warnings &warnings, HeadlessData *headless)
{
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
        const int shownSize = int(std::min<qsizetype>(size, INT_MAX));
        return Notice(
            (in.kind == FileKind::Ti83PlusAppVar
                 ? QCoreApplication::translate("Conversion",
                                               "The AppVar %1 holds no tileset: its %n byte(s) "
                                               "do not begin with \"%2\".",
                                               nullptr, shownSize)
                 : QCoreApplication::translate("Conversion",
                                               "The program %1 holds no tileset: its %n byte(s) "
                                               "do not begin with \"%2\".",
                                               nullptr, shownSize))
                .arg(variable, QString::fromLatin1(kHeaderTag)),
            Remedy::Raw);
    }
    warnings += loadWarnings(source);
    warnings += found;
    for (const QString &warning : source.fileWarnings)
        warnings.append(warning);
    return std::nullopt;
}

Refusal importTileset(const FileTarget &in, const ReadOptions &options, LoadedTileset &tileset,
                      Warnings &warnings, HeadlessData *headless)
{
    TilesetSource source;
    Warnings found;
    if (Refusal refusal = inspectTileset(in, options, source, found, headless))
        return refusal;
    if (!loadSource(source, tileset))
        return kNoTilesReason;
    warnings += found;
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
    const KindInfo &info = kindInfo(out.kind);
    if (!info.writer)
        return unknownKindReason(false);
    return info.writer(tileset, out, options, bytes, warnings);
}

Refusal exportTileset(const LoadedTileset &tileset, const FileTarget &out,
                      const WriteOptions &options, Warnings &warnings, QByteArray *written)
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
    if (written)
        *written = bytes;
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

Outcome<ToolError> convertFile(const FileTarget &in, const FileTarget &out,
                               const ReadOptions &readOptions, const WriteOptions &writeOptions,
                               QList<ToolWarning> &warnings)
{
    if (!out.isStandardOutput() && in.path != kStandardInput && isSameFile(in.path, out.path))
        return ToolError{out.path,
                         QCoreApplication::translate(
                             "Conversion", "It is the input file, which is not written over.")};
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

Outcome<ToolError> convertFile(const QString &in, const QString &out,
                               const ReadOptions &readOptions, const WriteOptions &writeOptions,
                               QList<ToolWarning> *warnings)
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

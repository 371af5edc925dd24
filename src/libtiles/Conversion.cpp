#include "libtiles/Conversion.h"

#include "document/SameFile.h"
#include "document/TilesetFile.h"
#include "document/TilesetFileName.h"
#include "libtiles/SourceReader.h"

#include <QFile>

#include <cstdio>

namespace quorvex::tiles {

namespace {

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

} // namespace

Refusal readSource(const FileTarget &in, const ReadOptions &options, TilesetSource &source,
                   Warnings &warnings)
{
    const KindInfo &info = kindInfo(in.kind);
    if (!info.reader)
        return unknownKindReason(true);
    QByteArray bytes;
    qint64 size = 0;
    if (info.readsStart) {
        if (const FileError error = readFileStart(in.path, info.largestRead, bytes, &size))
            return *error;
    } else {
        if (Refusal refusal = readWholeFile(in.path, info.largestRead, bytes))
            return refusal;
        size = bytes.size();
    }
    return info.reader(in.kind, bytes, size, options, source, warnings);
}

Refusal readSourceBlocks(const FileTarget &in, TilesetSource &source)
{
    const KindInfo &info = kindInfo(in.kind);
    if (!info.reads.testFlag(Setting::Label))
        return unknownKindReason(true);
    QByteArray bytes;
    if (Refusal refusal = readWholeFile(in.path, info.largestRead, bytes))
        return refusal;
    const SourceLanguage language =
        in.kind == FileKind::Assembly ? SourceLanguage::Assembly : SourceLanguage::C;
    source = TilesetSource{};
    for (const SourceBlock &block : sourceBlocks(bytes, language))
        if (!block.bytes.isEmpty() || block.problem)
            source.sourceBlocks.append({block.name, block.problem ? -1 : block.bytes.size()});
    source.sourceArrays = language == SourceLanguage::C;
    return std::nullopt;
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
    const KindInfo &info = kindInfo(out.kind);
    if (!info.writer)
        return unknownKindReason(false);
    return info.writer(tileset, out, options, bytes, warnings);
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

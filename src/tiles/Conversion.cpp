/*
 * Carries out one file conversion: convertFile finds the input and output kinds from the paths,
 * refuses an output that is the input or whose name breaks its kind's rule, reads the input into a
 * TilesetSource, loads it, encodes it for the output kind and writes the bytes. Each step returns
 * the first error paired with the path it concerns, so nothing is written once an earlier step
 * fails. readInput and outputBytes switch over every FileKind and return a refusal for the kinds
 * they do not handle.
 */
#include "tiles/Conversion.h"

#include "document/FileCommands.h"
#include "document/TilesetFile.h"
#include "document/TilesetFileName.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace quorvex::tiles {

namespace {

// Reads at most `limit` bytes and refuses a file that has more.
FileError readWholeFile(const QString &path, qsizetype limit, QByteArray &bytes)
{
    qint64 size = 0;
    // Asks for one byte more than the limit, so a file of exactly `limit` bytes passes and a
    // larger one shows up as an over-long read; the message quotes the size readFileStart reports.
    if (const FileError error = readFileStart(path, limit + 1, bytes, &size))
        return error;
    if (bytes.size() > limit)
        return QStringLiteral("the file has %1 bytes, more than this kind of file can hold")
            .arg(size);
    return std::nullopt;
}

// Compares the files on disk rather than the strings, so two paths to one file match; any
// filesystem error, such as an output that does not exist yet, counts as different.
bool sameFile(const QString &first, const QString &second)
{
    std::error_code error;
    const bool same = std::filesystem::equivalent(QFile::encodeName(first).toStdString(),
                                                  QFile::encodeName(second).toStdString(), error);
    return !error && same;
}

} // namespace

FileError readInput(const QString &path, FileKind kind, const PngReadOptions &options,
                    TilesetSource &source)
{
    QByteArray bytes;
    switch (kind) {
    case FileKind::Tileset: {
        qint64 size = 0;
        // A tileset file needs no decoding: its bytes, up to kLargestTilesetFile, are the source
        // as they stand, with no program details.
        if (const FileError error = readFileStart(path, kLargestTilesetFile, bytes, &size))
            return error;
        source = TilesetSource{bytes, size, std::nullopt};
        return std::nullopt;
    }
    case FileKind::Png:
        if (const FileError error = readWholeFile(path, kLargestPngFile, bytes))
            return error;
        return readPng(bytes, options, source);
    case FileKind::Ti83:
    case FileKind::Ti83Plus:
        if (const FileError error = readWholeFile(path, kLargestCalculatorFile, bytes))
            return error;
        return readCalculatorFile(kind, bytes, source);
    case FileKind::Assembly:
    case FileKind::CSource:
    case FileKind::Hex:
    case FileKind::Ti83Picture:
    case FileKind::Ti83PlusPicture:
    case FileKind::Ti83PlusAppVar:
        break;
    }
    return QStringLiteral("this kind of file cannot be read");
}

std::optional<ToolError> checkOutput(const QString &in, const QString &out, FileKind outKind)
{
    // Checked before anything is read, so a conversion onto its own input is refused with neither
    // file touched.
    if (sameFile(in, out))
        return ToolError{out, QStringLiteral("it is the input file, which is not written over")};
    // The rule is written for the absolute paths of the editor's dialogs.
    if (outKind == FileKind::Tileset && !isTilesetFilePath(QFileInfo(out).absoluteFilePath()))
        return ToolError{out, kInvalidFileNameWarning};
    // A calculator output's program name comes from its path and must pass programNameProblem, so
    // a bad name is refused before any conversion work.
    if (isCalculatorKind(outKind))
        if (const auto problem = programNameProblem(programNameFor(out)))
            return ToolError{out, *problem};
    return std::nullopt;
}

FileError outputBytes(const LoadedTileset &tileset, const QString &out, FileKind outKind,
                      const ConvertOptions &options, QByteArray &bytes)
{
    switch (outKind) {
    case FileKind::Tileset:
        // The editor's Save: the rows of the tiles in use, the name from the
        // file's own name.
        bytes = tilesetFileBytes(tileset.record, tilesetHeader(out));
        return std::nullopt;
    case FileKind::Png:
        return pngFileBytes(tileset, options.pngOut, bytes);
    case FileKind::Assembly:
    case FileKind::CSource:
        // C is the one syntax of .c and .h files.
        bytes =
            sourceText(tileset, outKind == FileKind::CSource ? SourceSyntax::C : options.syntax);
        return std::nullopt;
    case FileKind::Ti83:
    case FileKind::Ti83Plus:
        // The loaded tileset's canonical bytes, not the input file's bytes, become the program's
        // contents.
        return calculatorFileBytes(outKind, canonicalBytes(tileset), programNameFor(out),
                                   options.program, bytes);
    case FileKind::Hex:
    case FileKind::Ti83Picture:
    case FileKind::Ti83PlusPicture:
    case FileKind::Ti83PlusAppVar:
        break;
    }
    return QStringLiteral("this kind of file cannot be written");
}

std::optional<ToolError> convertFile(const QString &in, const QString &out,
                                     const ConvertOptions &options)
{
    const std::optional<FileKind> inKind = inputKind(in);
    const std::optional<FileKind> outKind = outputKind(out);
    if (!inKind)
        return ToolError{in, QStringLiteral("this kind of file cannot be read")};
    if (!outKind)
        return ToolError{out, QStringLiteral("this kind of file cannot be written")};
    if (auto refused = checkOutput(in, out, *outKind))
        return refused;

    TilesetSource source;
    if (const FileError error = readInput(in, *inKind, options.pngIn, source))
        return ToolError{in, *error};
    LoadedTileset tileset;
    // A source holding no tiles stops here with kNoTilesReason.
    if (!loadSource(source, tileset))
        return ToolError{in, kNoTilesReason};

    QByteArray bytes;
    if (const FileError error = outputBytes(tileset, out, *outKind, options, bytes))
        return ToolError{out, *error};
    if (const FileError error = writeFileBytes(out, bytes))
        return ToolError{out, *error};
    return std::nullopt;
}

} // namespace quorvex::tiles

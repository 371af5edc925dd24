#pragma once

// Reading any input and writing any output: the work of `info` and
// `convert`, apart from the command line.

#include "tiles/CalculatorFormat.h"
#include "tiles/FileKind.h"
#include "tiles/PngFormat.h"
#include "tiles/SourceFormat.h"

namespace quorvex::tiles {

// A refusal or failure, reported as "quorvex-tiles: <file>: <reason>".
struct ToolError
{
    QString file;
    QString reason;
};

struct ConvertOptions
{
    PngReadOptions pngIn;
    PngWriteOptions pngOut;
    SourceSyntax syntax = SourceSyntax::Tasm;
    ProgramOptions program;
};

// A picture larger than this is no tile sheet (255 tiles at the largest
// scale, stored without compression, take a few megabytes).
constexpr qsizetype kLargestPngFile = 64 * 1024 * 1024;

// Reads the file at `path` as `kind`. A file that holds no tiles is read
// (info reports it); convert refuses it.
FileError readInput(const QString &path, FileKind kind, const PngReadOptions &options,
                    TilesetSource &source);

// Checks everything about `out` that needs no input: the .bin name rule, the
// program name, that it is not the input itself.
std::optional<ToolError> checkOutput(const QString &in, const QString &out, FileKind outKind);

// The bytes of `out` for the tileset, or the reason they cannot be made.
FileError outputBytes(const LoadedTileset &tileset, const QString &out, FileKind outKind,
                      const ConvertOptions &options, QByteArray &bytes);

// Reads `in`, makes the output and writes it through a temporary file, so a
// refusal or failure leaves no file and no half file at `out`.
std::optional<ToolError> convertFile(const QString &in, const QString &out,
                                     const ConvertOptions &options);

} // namespace quorvex::tiles

#pragma once

// How each kind is read and written: the functions the kind table's rows
// point at. Each takes its file as bytes, so a file, standard input and a
// fuzzer feed it alike.

#include "libtiles/FileKind.h"

namespace quorvex::tiles {

// Hex text of 255 tiles is 4 KiB; room is left for a program or a
// forum post around the sprites.
constexpr qsizetype kLargestHexFile = 1024 * 1024;
// The tool's own assembly of 255 tiles is about 60 KiB; a game's whole
// source with its sprites among the code is read too.
constexpr qsizetype kLargestSourceFile = 8 * 1024 * 1024;

Refusal readTilesetKind(FileKind kind, const QByteArray &bytes, qint64 size,
                        const ReadOptions &options, TilesetSource &source, Warnings &warnings);
Refusal readPngKind(FileKind kind, const QByteArray &bytes, qint64 size, const ReadOptions &options,
                    TilesetSource &source, Warnings &warnings);
Refusal readSourceKind(FileKind kind, const QByteArray &bytes, qint64 size,
                       const ReadOptions &options, TilesetSource &source, Warnings &warnings);
Refusal readVariableKind(FileKind kind, const QByteArray &bytes, qint64 size,
                         const ReadOptions &options, TilesetSource &source, Warnings &warnings);
Refusal readHexKind(FileKind kind, const QByteArray &bytes, qint64 size, const ReadOptions &options,
                    TilesetSource &source, Warnings &warnings);
Refusal readPictureKind(FileKind kind, const QByteArray &bytes, qint64 size,
                        const ReadOptions &options, TilesetSource &source, Warnings &warnings);

Refusal writeTilesetKind(const LoadedTileset &tileset, const FileTarget &out,
                         const WriteOptions &options, QByteArray &bytes, Warnings &warnings);
Refusal writePngKind(const LoadedTileset &tileset, const FileTarget &out,
                     const WriteOptions &options, QByteArray &bytes, Warnings &warnings);
Refusal writeSourceKind(const LoadedTileset &tileset, const FileTarget &out,
                        const WriteOptions &options, QByteArray &bytes, Warnings &warnings);
Refusal writeVariableKind(const LoadedTileset &tileset, const FileTarget &out,
                          const WriteOptions &options, QByteArray &bytes, Warnings &warnings);
Refusal writeHexKind(const LoadedTileset &tileset, const FileTarget &out,
                     const WriteOptions &options, QByteArray &bytes, Warnings &warnings);
Refusal writePictureKind(const LoadedTileset &tileset, const FileTarget &out,
                         const WriteOptions &options, QByteArray &bytes, Warnings &warnings);

} // namespace quorvex::tiles

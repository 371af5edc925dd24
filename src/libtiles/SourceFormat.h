#pragma once

// The tileset file's bytes as assembly or C source, under a label made from
// the tileset's name, with a comment line per tile.

#include "libtiles/TilesetSource.h"

#include <optional>

namespace quorvex::tiles {

enum class SourceSyntax
{
    Tasm,    // `.db %01010101`, for the assemblers of the TI community
    Plain,   // `db 01010101b`, for pasmo and z80asm
    C,       // an array another file can declare extern, with its length
    CHeader, // a static array behind an include guard, to include anywhere
};

// The syntax --syntax names: tasm, plain or c (which is CHeader in a .h).
std::optional<SourceSyntax> sourceSyntaxNamed(const QString &name);

// The label: "kvq" and the tileset's name in lower case, every character
// that cannot be part of a label or identifier written as '_'.
QString sourceLabel(const QByteArray &header);

QByteArray sourceText(const LoadedTileset &tileset, SourceSyntax syntax);

} // namespace quorvex::tiles

#pragma once

// Which format a file is in, decided by its extension alone.

#include <QString>

#include <optional>

namespace quorvex::tiles {

enum class FileKind
{
    Tileset,  // .bin, the editor's own file
    Png,      // .png, a sheet of tiles
    Assembly, // .asm, .inc, .z80
    CSource,  // .c, .h
    Ti83,     // .83p, a TI-83 variable file
    Ti83Plus, // .8xp, a TI-83+ variable file
};

// The kinds `convert` and `info` read: .bin, .png, .83p, .8xp.
std::optional<FileKind> inputKind(const QString &path);
// The kinds `convert` writes: every input kind, and the source files.
std::optional<FileKind> outputKind(const QString &path);

inline bool isCalculatorKind(FileKind kind)
{
    return kind == FileKind::Ti83 || kind == FileKind::Ti83Plus;
}

// The extension of the file's own name, lower case, without the dot; empty
// when it has none.
QString fileExtension(const QString &path);

} // namespace quorvex::tiles

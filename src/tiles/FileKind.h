#pragma once

// Which format a file is in, decided by its extension alone.

#include <QString>

#include <optional>

namespace quorvex::tiles {

enum class FileKind
{
    Tileset,         // .bin, the editor's own file
    Png,             // .png, a sheet of tiles
    Assembly,        // .asm, .inc, .z80
    CSource,         // .c, .h
    Ti83,            // .83p, a TI-83 variable file
    Ti83Plus,        // .8xp, a TI-83+ variable file
    Hex,             // .hex, .txt: hex sprite strings, 16 digits per tile
    Ti83Picture,     // .83i, a TI-83 picture variable
    Ti83PlusPicture, // .8xi, a TI-83+ picture variable
    Ti83PlusAppVar,  // .8xv, a TI-83+ AppVar holding the tileset file
};

// The kinds `convert` and `info` read: .bin, .png, .83p, .8xp.
std::optional<FileKind> inputKind(const QString &path);
// The kinds `convert` writes: every input kind, and the source files.
std::optional<FileKind> outputKind(const QString &path);

inline bool isCalculatorKind(FileKind kind)
{
    return kind == FileKind::Ti83 || kind == FileKind::Ti83Plus;
}

inline bool isPictureKind(FileKind kind)
{
    return kind == FileKind::Ti83Picture || kind == FileKind::Ti83PlusPicture;
}

// The calculator files holding the tileset file itself as one variable.
inline bool isVariableFileKind(FileKind kind)
{
    return isCalculatorKind(kind) || kind == FileKind::Ti83PlusAppVar;
}

// The extension of the file's own name, lower case, without the dot; empty
// when it has none.
QString fileExtension(const QString &path);

} // namespace quorvex::tiles

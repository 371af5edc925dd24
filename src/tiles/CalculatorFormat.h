#pragma once

// TI-83 (.83p) and TI-83+ (.8xp) variable files holding the tileset file as
// one program variable, read and written through libtifiles.

#include "tiles/FileKind.h"
#include "tiles/TilesetSource.h"

#include <optional>

namespace quorvex::tiles {

constexpr int kLargestProgramName = 8;
// No variable file for these calculators is larger: one variable of at most
// 64 KiB and its wrapping.
constexpr qsizetype kLargestCalculatorFile = 0x10000 + 0x100;

struct ProgramOptions
{
    bool protectedProgram = false;
    bool archived = false; // TI-83+ only
};

// Why `name` cannot be a program name (one to eight letters and digits, a
// letter first); none when it can.
std::optional<QString> programNameProblem(const QString &name);

// The variable file of `kind` holding `tilesetBytes` as program `name`.
FileError calculatorFileBytes(FileKind kind, const QByteArray &tilesetBytes, const QString &name,
                              const ProgramOptions &options, QByteArray &file);

// Takes the one program variable out of a variable file's bytes. A file of
// the other calculator, with a bad checksum, with another kind of variable or
// with more than one is refused.
FileError readCalculatorFile(FileKind kind, const QByteArray &file, TilesetSource &source);

} // namespace quorvex::tiles

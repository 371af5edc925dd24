#pragma once

// TI-83 (.83p) and TI-83+ (.8xp) variable files holding the tileset file as
// one program variable, and TI-83+ AppVar files (.8xv) holding it the same
// way as one AppVar, read and written through libtifiles. The calculator
// stores a program's or an AppVar's data as its length, a little-endian word,
// then its bytes.

#include "libtiles/FileKind.h"
#include "libtiles/TilesetSource.h"

#include <optional>

namespace quorvex::tiles {

constexpr int kLargestProgramName = 8;
// No variable file for these calculators is larger: one variable of at most
// 64 KiB and its wrapping.
constexpr qsizetype kLargestCalculatorFile = 0x10000 + 0x100;

struct ProgramOptions
{
    bool protectedProgram = false; // programs only
    bool archived = false;         // TI-83+ only
};

// Why `name` cannot be a program name (one to eight letters and digits, a
// letter first); none when it can. AppVar names follow the same rule and
// are called so.
std::optional<QString> programNameProblem(const QString &name, bool appVar = false);

// The variable file of `kind` (see isVariableFileKind) holding
// `tilesetBytes` as program or AppVar `name`. An AppVar cannot be protected.
FileError calculatorFileBytes(FileKind kind, const QByteArray &tilesetBytes, const QString &name,
                              const ProgramOptions &options, QByteArray &file);

// Takes the one program variable (the one AppVar, for Ti83PlusAppVar) out of
// a variable file's bytes. A file of the other calculator, with a bad
// checksum, with another kind of variable or with more than one is refused.
FileError readCalculatorFile(FileKind kind, const QByteArray &file, TilesetSource &source);

} // namespace quorvex::tiles

#pragma once

// One variable in a TI-83 or TI-83+ variable file, read and written through
// libtifiles: what programs, AppVars and pictures share.

#include "libtiles/FileKind.h"

#include "model/FileIo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace quorvex::tiles {

// A variable as the calculator stores it.
struct StoredVariable
{
    std::uint8_t type = 0;
    QByteArray name; // the on-calculator name: letters, or a token such as 60 00
    bool archived = false;
    QByteArray data; // with the length word, where the type has one
    // What is wrong with the file around the variable that the library reads
    // past: a data section's length that disagrees with its entries, bytes
    // after the checksum. Set by readVariableFile().
    QStringList fileWarnings;
};

// What a tileset's variable file holds, as its refusals name it.
enum class VariableSort
{
    Program,
    AppVar,
    Picture,
    Any, // a file written here and read back, whatever it holds
};

// "TI-83" or "TI-83+", the calculator whose files `kind` stands for.
QString calculatorModelText(FileKind kind);

// The file of `kind`'s calculator holding the one variable. The library only
// writes to paths, so the bytes pass through a private temporary folder.
FileError writeVariableFile(FileKind kind, const StoredVariable &variable, QByteArray &file);

// The one variable a file of `kind`'s calculator holds. A file of another
// calculator, with a bad checksum or with other than one variable is
// refused; `wanted` says what a tileset is, in the refusal of several.
FileError readVariableFile(FileKind kind, const QByteArray &file, VariableSort wanted,
                           StoredVariable &variable);

// The refusal of a variable of another type than `wanted`, naming its type.
QString otherTypeReason(FileKind kind, std::uint8_t type, VariableSort wanted);

// The on-calculator name of a variable named `name` of `type` (as the
// calculator shows it, e.g. "Pic1"), through the library's tokenizer.
QByteArray tokenizedName(FileKind kind, const QString &name, std::uint8_t type);
// The name the calculator shows for an on-calculator name.
QString detokenizedName(FileKind kind, const QByteArray &name, std::uint8_t type);

} // namespace quorvex::tiles

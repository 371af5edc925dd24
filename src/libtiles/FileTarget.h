#pragma once

// One file of a conversion, described once from its path (and, for standard
// output, the kind asked for): its kind and the names its path gives. The
// readers and writers take this value instead of working the path out again.

#include "libtiles/FileKind.h"
#include "libtiles/Notice.h"

#include <QByteArray>

namespace quorvex::tiles {

// The OUT that stands for standard output. Never a file of that name.
inline const QString kStandardOutput = QStringLiteral("-");

// The IN that stands for standard input, read as the kind asked for.
inline const QString kStandardInput = QStringLiteral("-");

struct FileTarget
{
    QString path; // as given; kStandardOutput for standard output
    FileKind kind = FileKind::Tileset;
    // A calculator file's variable: the file's name without its extension,
    // upper-cased (kvqabcde.8xp holds KVQABCDE).
    QString variableName;
    // A .bin output's 9-byte header, which carries the name its file name
    // gives, as the editor's Save writes it.
    QByteArray header;

    bool isStandardOutput() const { return path == kStandardOutput; }
};

// The input at `path`; refused when no kind that is read has its extension.
Refusal describeInput(const QString &path, FileTarget &target);

// Standard input read as `kind`, which must be a kind that is read.
Refusal describeStandardInput(FileKind kind, FileTarget &target);

// The output at `path`, its kind from the extension, or `textKind` for
// standard output. Refuses what needs no input to be refused: an unknown
// kind, a .bin name other than kvq?????.bin, a program name the calculator
// does not take.
Refusal describeOutput(const QString &path, std::optional<FileKind> textKind, FileTarget &target);

// What a .bin output's head cannot keep of its file name: each of the name's
// five characters that is not one printable ASCII byte, and the byte written
// for it (the editor's Save writes the same bytes without a word).
Warnings headNameWarnings(const FileTarget &out);

} // namespace quorvex::tiles

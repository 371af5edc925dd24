#pragma once

// Reading sprites back from assembly and C source: the bytes of `.db` lines
// under their labels, or of array initializers under their names, after the
// file's conditionals, constants and includes.

#include "libtiles/Notice.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvex::tiles {

enum class SourceLanguage
{
    Assembly,
    C,
};

// The data under one label (assembly: from the label to the next one) or of
// one array (C). Data before the first label have an empty name.
struct SourceBlock
{
    QString name;
    int line = 0; // where the label or array begins, counted from 1
    QByteArray bytes;
    // Why the data are not plain bytes: the first value that is a string, a
    // word, a name nothing defines or out of range, with its line. Unset
    // when they are.
    std::optional<QString> problem;
    // The file it is in, as messages show it: the file read, or one it
    // included.
    QString file = {};
};

// What reading a source needs besides its text.
struct SourceContext
{
    // The file read, as the user named it: its includes are looked for in
    // its folder, for standard input ("-") in the working folder. Empty for
    // a text of no file, whose includes are not followed.
    QString path;
    // NAME=VALUE, or NAME alone for 1, as compilers take -D.
    QStringList defines = {};
    // Where includes are looked for after the including file's folder.
    QStringList includeDirs = {};
};

struct SourceRead
{
    QList<SourceBlock> blocks;
    // The file read and every file it included, each once, as shown.
    QStringList filesRead;
    // Includes not found.
    Warnings warnings;
};

// Every label or array of the text and its includes, in order, including
// labels without data. Refused where the text's structure is wrong: an
// unclosed conditional, a condition that cannot be worked out, an include
// that cannot be read, two labels or arrays of one name. Safe for any bytes.
Refusal sourceBlocks(QByteArrayView text, SourceLanguage language, const SourceContext &context,
                     SourceRead &read);

// The blocks of a text read alone, without its includes; what cannot be
// read at all gives the blocks found before it.
QList<SourceBlock> sourceBlocks(QByteArrayView text, SourceLanguage language);

} // namespace quorvex::tiles

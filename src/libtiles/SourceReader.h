#pragma once

// Reading sprites back from assembly and C source: the bytes of `.db` lines
// under their labels, or of array initializers under their names.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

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
    // word, a name or out of range, with its line. Unset when they are.
    std::optional<QString> problem;
};

// Every label or array of the text, in order, including labels without
// data. Safe for any bytes.
QList<SourceBlock> sourceBlocks(QByteArrayView text, SourceLanguage language);

} // namespace quorvex::tiles

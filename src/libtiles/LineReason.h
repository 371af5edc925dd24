#pragma once

// Why a value on a line of a text file is refused, worded as whole
// sentences about that line, so that each reason is translated whole.

#include <QString>
#include <QStringList>

namespace quorvex::tiles {

struct LineReason
{
    // For a line of the file read: "Line %1 holds %2, which …", the line
    // and what it holds first.
    QString top;
    // For a line of a file it includes: "Line %1 of %2 holds %3, which …",
    // the line, the file and what it holds first.
    QString included;
    // The reason's own values, in the markers after those.
    QStringList values = {};

    bool isEmpty() const { return top.isEmpty(); }
};

// `pattern` with its markers %1 to %9 filled from `values`, all at once, so
// that a %2 in a value stays as it is.
QString filledMarkers(const QString &pattern, const QStringList &values);

} // namespace quorvex::tiles

#pragma once

// What `info` says about a tileset: its name, count and starts, and what is
// odd about the file, as text or as one JSON object.

#include "libtiles/TilesetSource.h"

#include <QJsonObject>
#include <QList>

namespace quorvex::tiles {

struct Oddity
{
    QString kind; // a short fixed word for scripts, e.g. "trailing-bytes"
    QString text; // a whole sentence
};

QList<Oddity> oddities(const TilesetSource &source);

// The report on a file that could be read, as lines ending in '\n'.
QString reportText(const QString &path, const TilesetSource &source);
QJsonObject reportJson(const QString &path, const TilesetSource &source);
// A source file's labels or arrays with data and their sizes, as report
// lines, or added to a JSON object; nothing for another kind.
QString sourceBlocksText(const TilesetSource &source);
void addSourceBlocks(QJsonObject &object, const TilesetSource &source);
// The object for a file that could not be read.
QJsonObject failureJson(const QString &path, const QString &reason);

// Each tile as text art, '#' for a dark pixel and '.' for a light one, 8
// characters a row, as many tiles side by side as fit in `width` columns,
// each band of tiles under a line of their numbers.
QString pixelsText(const TilesetSource &source, int width);
// The same tiles as JSON: one array of 8 row strings per tile.
void addPixels(QJsonObject &object, const TilesetSource &source);

} // namespace quorvex::tiles

#pragma once

// How the library's messages word a count of bytes or of tiles, in one
// place: each form is a whole phrase with %1, the form for one and the form
// for any other count, as a translation's plural forms will be.

#include <QString>

namespace quorvex::tiles {

QString bytesText(qint64 count); // "1 byte", "48 bytes"
QString tilesText(qint64 count); // "1 tile", "6 tiles"

} // namespace quorvex::tiles

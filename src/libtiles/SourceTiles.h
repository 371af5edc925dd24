#pragma once

// The tiles a source file's data make: what follows the reading of its
// labels or arrays (SourceReader.h).

#include "libtiles/Notice.h"
#include "libtiles/SourceReader.h"
#include "libtiles/TilesetSource.h"

#include <QByteArrayView>

namespace quorvex::tiles {

// The tileset a source file holds: data that begin with the tileset file's
// tag are that file, anything else is raw 8-byte tiles.
Refusal readSourceText(QByteArrayView text, SourceLanguage language, const ReadOptions &options,
                       TilesetSource &source, Warnings &warnings);

} // namespace quorvex::tiles

/*
 * Turns a source's stored bytes into the editor's record and header, and turns those back into the
 * bytes the editor would save.
 */
#include "libtiles/TilesetSource.h"

#include "model/TilesetFile.h"
#include "model/TilesetFileName.h"

namespace quorvex::tiles {

bool loadSource(const TilesetSource &source, LoadedTileset &loaded)
{
    // Reset first, so a failed load leaves nothing behind from an earlier one.
    loaded = LoadedTileset{};
    if (!loadTilesetBytes(loaded.record, source.bytes))
        return false;
    // A count byte at offset 9 means the whole header is there.
    loaded.header = source.bytes.left(kHeaderSize);
    return true;
}

QByteArray canonicalBytes(const LoadedTileset &loaded)
{
    return tilesetFileBytes(loaded.record, loaded.header);
}

QString headerName(const QByteArray &header)
{
    QString name = QString::fromLatin1(header.mid(kHeaderTag.size(), kTilesetNameLength));
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

} // namespace quorvex::tiles

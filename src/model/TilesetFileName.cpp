#include "model/TilesetFileName.h"

#include "model/TilesetFile.h"

#include <QList>

#include <algorithm>

namespace quorvex {

QString invalidFileNameWarning()
{
    return QCoreApplication::translate("TilesetFileName", kInvalidFileNameText);
}

namespace {

const QString kExtension = QStringLiteral(".bin");
constexpr QChar kSeparator = QLatin1Char('/');

} // namespace

QString fileNameComponent(const QString &path)
{
    // Without a '/', lastIndexOf gives -1, so the whole path is kept.
    return path.mid(path.lastIndexOf(kSeparator) + 1);
}

QString saveAsPath(const QString &path)
{
    const qsizetype nameStart = path.lastIndexOf(kSeparator) + 1;
    // Only the part after the last '/' is lowered: "Tiles/KVQABCDE.BIN" becomes
    // "Tiles/kvqabcde.bin".
    return path.left(nameStart) + path.mid(nameStart).toLower();
}

bool isTilesetFilePath(const QString &path)
{
    // Matched character by character, a surrogate pair being one character,
    // as the header counts them.
    const QList<uint> lower = path.toLower().toUcs4();
    const QList<uint> prefix = (QString(kSeparator) + kTilesetNamePrefix).toUcs4();
    const QList<uint> extension = kExtension.toUcs4();
    // The tail is "/kvq" (4), five name characters and ".bin" (4), which makes 13 code points, so
    // a shorter path cannot match.
    const qsizetype tailLength = prefix.size() + kTilesetNameLength + extension.size();
    if (lower.size() < tailLength)
        return false;
    const qsizetype tailStart = lower.size() - tailLength;
    const qsizetype nameStart = tailStart + prefix.size();
    const qsizetype extensionStart = nameStart + kTilesetNameLength;
    // The final test finds no '/' among the five name characters: in "x/kvq/abcd.bin" the name
    // would be "/abcd", so the path fails.
    return std::equal(prefix.cbegin(), prefix.cend(), lower.cbegin() + tailStart) &&
           std::equal(extension.cbegin(), extension.cend(), lower.cbegin() + extensionStart) &&
           std::find(lower.cbegin() + nameStart, lower.cbegin() + extensionStart,
                     uint(kSeparator.unicode())) == lower.cbegin() + extensionStart;
}

QByteArray tilesetHeader(const QString &path)
{
    const QString component = fileNameComponent(path).toLower();
    // indexOf gives the first "kvq" anywhere in the lower-cased name.
    const qsizetype prefixAt = component.indexOf(kTilesetNamePrefix);
    // Without a "kvq" its position counts as 0, so the name starts at the
    // third character: "tiles.bin" is named "LES.B".
    const qsizetype nameStart = prefixAt >= 0 ? prefixAt + kTilesetNamePrefix.size() : 2;
    return tilesetHeaderForName(component.mid(nameStart));
}

QByteArray tilesetHeaderForName(const QString &name)
{
    QByteArray header = kHeaderTag;
    int taken = 0;
    // One byte per character, surrogate pairs counting as one character.
    const QList<uint> characters = name.toUcs4();
    for (uint character : characters) {
        // Stops after five characters, so longer names are cut.
        if (taken == kTilesetNameLength)
            break;
        char byte = '?';
        // ASCII is kept, with a to z raised to upper case; any code point from 0x80 up leaves the
        // '?'.
        if (character < 0x80) {
            byte = static_cast<char>(character);
            if (byte >= 'a' && byte <= 'z')
                byte = static_cast<char>(byte - 'a' + 'A');
        }
        header.append(byte);
        ++taken;
    }
    // The four tag bytes plus at most five name bytes never pass 9, so this only pads: the name
    // "ab" gives "R5Y_AB" and three spaces.
    return header.leftJustified(kHeaderSize, ' ');
}

} // namespace quorvex

#pragma once

// The naming rule of tileset files, kvq?????.bin, where the five characters
// are the tileset's name, and the file header that carries that name.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace quorvex {

inline const QString kTilesetNamePrefix = QStringLiteral("kvq");
inline const QByteArray kHeaderTag = QByteArrayLiteral("R5Y_");
constexpr int kTilesetNameLength = 5;
// What a name outside that rule is told, wherever it is typed or given:
// invalidFileNameWarning() in the user's language, kInvalidFileNameWarning
// in English for the formats library.
inline constexpr char kInvalidFileNameText[] =
    QT_TRANSLATE_NOOP("TilesetFileName", "Invalid file name! Must be of the format: kvq?????.bin, "
                                         "where ????? is the 5 character Tileset name!");
inline const QString kInvalidFileNameWarning = QString::fromLatin1(kInvalidFileNameText);
QString invalidFileNameWarning();

// The part of a path after its last '/'.
QString fileNameComponent(const QString &path);

// The path as Save As keeps it: the file name in lower case, the folders as
// the user chose them, since on this system a folder "Tiles" is not "tiles".
QString saveAsPath(const QString &path);

// Whether the path, lower-cased, matches */kvq?????.bin, where '*' is any run
// of characters and '?' one character. A '?' never stands for '/': the rule
// is about the file's own name, and "kvq/abcd.bin" names a file "abcd.bin".
bool isTilesetFilePath(const QString &path);

// The 9-byte header for a file at `path`: "R5Y_", then the tileset name taken
// from the lower-cased file name after its first "kvq" (from its third
// character when there is no "kvq"), at most five characters in upper case,
// filled up with spaces. A character outside ASCII, which the calculator's
// character set does not share, is written as '?'.
QByteArray tilesetHeader(const QString &path);

// The 9-byte header carrying the tileset name `name`: "R5Y_", then its first
// five characters, a to z in upper case and a character outside ASCII as
// '?', filled up with spaces. Every header is built here.
QByteArray tilesetHeaderForName(const QString &name);

} // namespace quorvex

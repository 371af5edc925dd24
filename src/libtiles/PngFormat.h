#pragma once

// Tile sheets as PNG pictures: written 1-bit indexed, black on white, with
// the tileset's name, count and starts in text chunks; read from any PNG an
// image editor saves.

#include "libtiles/TilesetSource.h"

#include <optional>

namespace quorvex::tiles {

constexpr int kDefaultColumns = 32; // the editor's sheet is 32 tiles wide
constexpr int kLargestScale = 16;

inline const QString kPngNameKey = QStringLiteral("Quorvex Name");
inline const QString kPngCountKey = QStringLiteral("Quorvex Count");
inline const QString kPngSolidKey = QStringLiteral("Quorvex Solid Start");
inline const QString kPngHurtyKey = QStringLiteral("Quorvex Hurty Start");
inline const QString kPngScaleKey = QStringLiteral("Quorvex Scale");

struct PngWriteOptions
{
    int columns = kDefaultColumns;
    int scale = 1;
};

// The PNG file of the sheet; an error when the image cannot be encoded.
FileError pngFileBytes(const LoadedTileset &tileset, const PngWriteOptions &options,
                       QByteArray &png);

// Reads a PNG file's bytes into a tileset file's bytes. The options win over
// the picture's text chunks, with a warning where they disagree; dark blocks
// left beyond the count are warned about too. A refusal names what is wrong
// with the picture.
Refusal readPng(const QByteArray &png, const ReadOptions &options, TilesetSource &source,
                Warnings &warnings);

// The reason a tileset name (from --name or a text chunk) cannot go into a
// header; none when it can. Names are at most five printable ASCII characters.
std::optional<QString> tilesetNameProblem(const QString &name);

// Whether a character may stand in a name and in a text chunk: printable ASCII.
inline bool isPrintableAscii(QChar character)
{
    return character.unicode() >= 0x20 && character.unicode() <= 0x7e;
}

} // namespace quorvex::tiles

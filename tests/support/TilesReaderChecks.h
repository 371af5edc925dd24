#pragma once

// Oracles for reading arbitrary bytes as a calculator file or a PNG sheet,
// shared by the fuzzers and the corpus replay test: a reader must refuse
// with a one-line reason or give a tileset that writes and reads back the
// same.

#include "document/TilesetFile.h"
#include "tiles/CalculatorFormat.h"
#include "tiles/PngFormat.h"

#include <QByteArray>

#include <string>

namespace quorvex::test {

inline std::string calculatorReaderFault(const QByteArray &bytes)
{
    for (const auto kind : {tiles::FileKind::Ti83, tiles::FileKind::Ti83Plus}) {
        tiles::TilesetSource source;
        if (const FileError error = tiles::readCalculatorFile(kind, bytes, source)) {
            if (error->isEmpty() || error->contains(QLatin1Char('\n')))
                return "a refusal without a one-line reason";
            continue;
        }
        if (!source.program || source.storedSize != source.bytes.size())
            return "a program read without its variable";
        QByteArray again;
        if (tiles::calculatorFileBytes(kind, source.bytes, QStringLiteral("KVQCHECK"), {}, again))
            return "a program read could not be written";
        tiles::TilesetSource back;
        if (tiles::readCalculatorFile(kind, again, back) || back.bytes != source.bytes)
            return "a program written did not read back";
    }
    return {};
}

inline std::string pngReaderFault(const QByteArray &bytes)
{
    tiles::TilesetSource source;
    tiles::Warnings warnings;
    if (const tiles::Refusal error = tiles::readPng(bytes, {}, source, warnings)) {
        if (error->text.isEmpty() || error->text.contains(QLatin1Char('\n')))
            return "a refusal without a one-line reason";
        return {};
    }
    tiles::LoadedTileset tileset;
    if (!tiles::loadSource(source, tileset))
        return "a picture gave no tiles";
    if (source.bytes.size() != kHeadSize + kRowBytesPerTile * tileset.record.tileCount)
        return "a picture gave a file of the wrong length";
    QByteArray png;
    if (tiles::pngFileBytes(tileset, {}, png))
        return "a sheet read could not be written";
    tiles::TilesetSource back;
    if (tiles::readPng(png, {}, back, warnings) || back.bytes != source.bytes)
        return "a sheet written did not read back";
    return {};
}

} // namespace quorvex::test

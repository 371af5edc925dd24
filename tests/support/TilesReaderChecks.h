/*
 * Each check reads arbitrary bytes with one reader and returns an empty string when the reader
 * behaved, or else a short description of the first fault it met. A refusal passes when its reason
 * is one non-empty line. An accepted read must first pass range checks and then a round trip
 * through the matching writer and reader. calculatorReaderFault runs the variable check and then
 * the picture check, and stops at the first fault.
 */
#pragma once

// Oracles for reading arbitrary bytes as a calculator file, a PNG sheet,
// hex text or assembly and C source, shared by the fuzzers and the corpus replay test: a reader
// must refuse with a one-line reason or give a tileset that writes and reads back the same.

#include "libtiles/CalculatorFormat.h"
#include "libtiles/HexFormat.h"
#include "libtiles/PictureFormat.h"
#include "libtiles/PngFormat.h"
#include "libtiles/SourceFormat.h"
#include "libtiles/SourceTiles.h"
#include "model/TilesetFile.h"
#include "model/TilesetFileName.h"

#include <QByteArray>

#include <string>

namespace quorvex::test {

inline bool isOneLine(const QString &text)
{
    // Empty text does not count as one line, so a refusal with an empty reason is a fault.
    return !text.isEmpty() && !text.contains(QLatin1Char('\n'));
}

// Programs and AppVars: the tileset file as one variable.
inline std::string variableReaderFault(const QByteArray &bytes)
{
    // The same bytes are read as each of the three variable kinds. A refusal in one kind only
    // moves on to the next, so a fault in any kind is reported.
    for (const auto kind :
         {tiles::FileKind::Ti83, tiles::FileKind::Ti83Plus, tiles::FileKind::Ti83PlusAppVar}) {
        tiles::TilesetSource source;
        if (const FileError error = tiles::readCalculatorFile(kind, bytes, source)) {
            if (!isOneLine(*error))
                return "a refusal without a one-line reason";
            continue;
        }
        // An accepted read needs a program record. Its stored size must match the bytes taken out,
        // and its AppVar flag must agree with the kind tried.
        if (!source.program || source.storedSize != source.bytes.size() ||
            source.program->appVar != (kind == tiles::FileKind::Ti83PlusAppVar))
            return "a program read without its variable";
        QByteArray again;
        // The name is fixed and the options are empty, because only the tileset bytes are compared
        // after the round trip.
        if (tiles::calculatorFileBytes(kind, source.bytes, QStringLiteral("KVQCHECK"), {}, again))
            return "a program read could not be written";
        tiles::TilesetSource back;
        if (tiles::readCalculatorFile(kind, again, back) || back.bytes != source.bytes)
            return "a program written did not read back";
    }
    return {};
}

inline std::string pictureReaderFault(const QByteArray &bytes)
{
    for (const auto kind : {tiles::FileKind::Ti83Picture, tiles::FileKind::Ti83PlusPicture}) {
        tiles::CalculatorPicture picture;
        QStringList warnings;
        if (const FileError error =
                tiles::readPictureFile(kind, bytes, std::nullopt, picture, warnings)) {
            if (!isOneLine(*error))
                return "a refusal without a one-line reason";
            continue;
        }
        for (const QString &warning : warnings)
            if (!isOneLine(warning))
                return "a warning that is not one line";
        // The row bytes must be a whole number of tiles, from 1 to kPictureTiles. The picture
        // number must be 0 to 9.
        const qsizetype tiles = picture.rows.size() / kRowBytesPerTile;
        if (picture.rows.size() % kRowBytesPerTile != 0 || tiles < 1 ||
            tiles > tiles::kPictureTiles || picture.number < 0 || picture.number > 9)
            return "a picture gave tiles or a number out of range";
        // What was read draws the same cells again, whatever lay outside them.
        tiles::PictureWriteOptions options;
        options.number = picture.number;
        QByteArray again;
        tiles::PicturePlacement placement;
        if (tiles::pictureFileBytes(kind, picture.rows, options, again, placement, warnings))
            return "a picture read could not be written";
        tiles::CalculatorPicture back;
        // The tile count found by the first read is passed in, so the second read takes that many
        // tiles and not whatever the written picture could hold.
        if (tiles::readPictureFile(kind, again, static_cast<int>(tiles), back, warnings) ||
            back.rows != picture.rows || back.number != picture.number)
            return "a picture written did not read back";
    }
    return {};
}

inline std::string calculatorReaderFault(const QByteArray &bytes)
{
    std::string fault = variableReaderFault(bytes);
    return fault.empty() ? pictureReaderFault(bytes) : fault;
}

inline std::string hexReaderFault(const QByteArray &bytes)
{
    QByteArray rows;
    if (const FileError error = tiles::readHex(bytes, rows))
        return isOneLine(*error) ? std::string() : "a refusal without a one-line reason";
    // Lists may leave a part tile, which the raw-tile rule warns about; the
    // whole tiles write and read back.
    const qsizetype whole = rows.size() / kRowBytesPerTile * kRowBytesPerTile;
    // Up to one tile more than kMaxTiles is allowed in what hex text reads.
    if (rows.isEmpty() || rows.size() > kRowBytesPerTile * (kMaxTiles + 1))
        return "hex text gave no bytes or too many";
    QByteArray back;
    // Only the whole tiles are compared after writing. When there is no whole tile, the round trip
    // is skipped.
    if (whole > 0 && (tiles::readHex(tiles::hexText(rows), back) || back != rows.left(whole)))
        return "hex text written did not read back";
    return {};
}

// Source in both languages: a refusal is one line; what is read is the
// tileset file or whole raw tiles, each label found reads on its own or is
// refused, and the tileset written as source reads back the same.
inline std::string sourceReaderFault(const QByteArray &bytes)
{
    for (const auto language : {tiles::SourceLanguage::Assembly, tiles::SourceLanguage::C}) {
        tiles::TilesetSource source;
        tiles::Warnings warnings;
        if (const tiles::Refusal error =
                tiles::readSourceText(bytes, language, {}, source, warnings)) {
            if (!isOneLine(error->text))
                return "a refusal without a one-line reason";
        } else {
            for (const tiles::Notice &warning : warnings)
                if (!isOneLine(warning.text))
                    return "a warning that is not one line";
            tiles::LoadedTileset tileset;
            // Bytes without the header tag are raw tiles. They must load, and their length must be
            // exactly a head plus the loaded count of tiles.
            if (!source.bytes.startsWith(kHeaderTag) &&
                (!tiles::loadSource(source, tileset) ||
                 source.bytes.size() != kHeadSize + kRowBytesPerTile * tileset.record.tileCount))
                return "raw data gave no tiles or a file of the wrong length";
            // Input that carries the header tag but does not load is not a fault here; only a
            // tileset that loads is written back.
            if (tiles::loadSource(source, tileset)) {
                // The text is written in the syntax that matches the language it is read back in,
                // so assembly goes out as Tasm.
                const tiles::SourceSyntax syntax = language == tiles::SourceLanguage::C
                                                       ? tiles::SourceSyntax::C
                                                       : tiles::SourceSyntax::Tasm;
                tiles::TilesetSource back;
                tiles::LoadedTileset again;
                // The check compares the canonical bytes of both loads, not the raw source bytes.
                if (tiles::readSourceText(tiles::sourceText(tileset, syntax), language, {}, back,
                                          warnings) ||
                    !tiles::loadSource(back, again) ||
                    tiles::canonicalBytes(again) != tiles::canonicalBytes(tileset))
                    return "a tileset written as source did not read back";
            }
        }
        // At most three named blocks per language are read on their own. Unnamed blocks are
        // skipped before the counter moves, so they never use up a try.
        int tried = 0;
        for (const tiles::SourceBlock &block : tiles::sourceBlocks(bytes, language)) {
            if (block.name.isEmpty() || ++tried > 3)
                continue;
            tiles::ReadOptions options;
            options.label = block.name;
            tiles::TilesetSource one;
            if (const tiles::Refusal error =
                    tiles::readSourceText(bytes, language, options, one, warnings)) {
                if (!isOneLine(error->text))
                    return "a refusal of a label without a one-line reason";
                // A refusal beginning "There is no" means a label that sourceBlocks had just
                // listed was not found. Other refusals of a label are allowed.
                if (error->text.startsWith(QLatin1String("There is no")))
                    return "a label found was not found again";
            }
        }
    }
    return {};
}

inline std::string pngReaderFault(const QByteArray &bytes)
{
    tiles::TilesetSource source;
    tiles::Warnings warnings;
    if (const tiles::Refusal error = tiles::readPng(bytes, {}, source, warnings)) {
        // This is the same rule as isOneLine, written out.
        if (error->text.isEmpty() || error->text.contains(QLatin1Char('\n')))
            return "a refusal without a one-line reason";
        return {};
    }
    tiles::LoadedTileset tileset;
    // An accepted sheet must load, and it must give exactly a head plus the loaded count of tiles.
    if (!tiles::loadSource(source, tileset))
        return "a picture gave no tiles";
    if (source.bytes.size() != kHeadSize + kRowBytesPerTile * tileset.record.tileCount)
        return "a picture gave a file of the wrong length";
    QByteArray png;
    if (tiles::pngFileBytes(tileset, {}, png))
        return "a sheet read could not be written";
    tiles::TilesetSource back;
    // The written sheet must read back to the very same tileset bytes.
    if (tiles::readPng(png, {}, back, warnings) || back.bytes != source.bytes)
        return "a sheet written did not read back";
    return {};
}

} // namespace quorvex::test

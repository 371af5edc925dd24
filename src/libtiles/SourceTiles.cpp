/*
 * Turns an assembly or C source into tileset bytes. readSourceText scans the text into blocks with
 * sourceBlocks, picks the block a label names or every block with data, and refuses a pick whose
 * data are not plain bytes. If the first picked block begins with kHeaderTag, the joined data are
 * taken as a tileset file. Otherwise each block becomes 8×8 tile rows (plain tiles, sprites of an
 * asked shape, or one sprite behind a size header) and goes to readRawTiles. The helpers above it
 * only build refusals and warnings, each in a label wording and an array wording that inLanguage
 * picks between.
 */
#include "libtiles/SourceTiles.h"

#include "libtiles/RawTiles.h"
#include "model/TilesetFile.h"
#include "model/TilesetFileName.h"

#include <QCoreApplication>

namespace quorvex::tiles {

namespace {

// Of two sentences, the one that names the blocks as the language calls
// them: each is whole, so that a translation may inflect around the word.
QString inLanguage(SourceLanguage language, const QString &assembly, const QString &c)
{
    // Every language other than C gets the assembly sentence.
    return language == SourceLanguage::C ? c : assembly;
}

// The named blocks whose data are plain bytes, as "a (48 bytes), b (8 bytes)".
QString readableBlocks(const QList<SourceBlock> &blocks, const QString &leftOut = {})
{
    // Blocks are listed in scan order. A block is skipped if it has no name, is empty, has a
    // problem, or is named `leftOut`, so the empty default leaves out nothing the name test has
    // not already dropped.
    QStringList names;
    for (const SourceBlock &block : blocks)
        if (!block.name.isEmpty() && !block.bytes.isEmpty() && !block.problem &&
            block.name != leftOut)
            names << QCoreApplication::translate("SourceTiles", "%1 (%n byte(s))", nullptr,
                                                 int(block.bytes.size()))
                         .arg(block.name);
    return names.join(QStringLiteral(", "));
}

Notice labelNotFound(const QList<SourceBlock> &blocks, SourceLanguage language,
                     const QString &label)
{
    // It is built first because the second sentence depends on whether any block holds byte data
    // at all.
    const QString readable = readableBlocks(blocks);
    QString text = inLanguage(
        language,
        QCoreApplication::translate("SourceTiles", "There is no label \"%1\".").arg(label),
        QCoreApplication::translate("SourceTiles", "There is no array \"%1\".").arg(label));
    text += QLatin1Char(' ');
    if (readable.isEmpty())
        return text +
               inLanguage(language,
                          QCoreApplication::translate("SourceTiles", "No label holds byte data."),
                          QCoreApplication::translate("SourceTiles", "No array holds byte data."));
    return text +
           inLanguage(
               language,
               QCoreApplication::translate("SourceTiles", "The labels with byte data are %1.")
                   .arg(readable),
               QCoreApplication::translate("SourceTiles", "The arrays with byte data are %1.")
                   .arg(readable));
}

// The blocks to read: the one `label` names (as written, or else in any
// case), or every block that holds data.
Refusal chosenBlocks(const QList<SourceBlock> &blocks, SourceLanguage language,
                     const std::optional<QString> &label, QList<const SourceBlock *> &chosen)
{
    // `chosen` holds pointers into `blocks`, so it stays valid only while that list is not changed
    // or destroyed.
    chosen.clear();
    if (!label) {
        // Without a label, each block with bytes or with a problem is taken, including the unnamed
        // one before the first label. A problem block is kept so that the caller refuses it
        // instead of passing over it.
        for (const SourceBlock &block : blocks)
            if (!block.bytes.isEmpty() || block.problem)
                chosen.append(&block);
        return std::nullopt;
    }
    // An exact name wins over a case-insensitive one. When several blocks match, each assignment
    // replaces the last, so the last one in scan order is kept. Example: label "Tiles" with blocks
    // "tiles" and "TILES" and no exact match picks "TILES".
    for (const SourceBlock &block : blocks)
        if (block.name == *label)
            chosen = {&block};
    if (chosen.isEmpty())
        for (const SourceBlock &block : blocks)
            if (block.name.compare(*label, Qt::CaseInsensitive) == 0)
                chosen = {&block};
    // Only a label that matches nothing is refused here; a matched block that holds no data is
    // left to noData.
    if (chosen.isEmpty())
        return labelNotFound(blocks, language, *label);
    return std::nullopt;
}

Refusal noData(const QList<const SourceBlock *> &chosen, SourceLanguage language,
               const std::optional<QString> &label)
{
    // With a label, chosen holds exactly one block, because chosenBlocks refuses an unmatched
    // label, so first() is that block.
    if (label)
        return inLanguage(language,
                          QCoreApplication::translate("SourceTiles",
                                                      "The label \"%1\" holds no byte data."),
                          QCoreApplication::translate("SourceTiles",
                                                      "The array \"%1\" holds no byte data."))
            .arg(chosen.first()->name);
    // Without a label there is no block to name, so the sentence names the directives or the
    // initializer form that would give data.
    return inLanguage(
        language,
        QCoreApplication::translate("SourceTiles", "The file holds no byte data (.db, .byte, db "
                                                   "or defb lines)."),
        QCoreApplication::translate("SourceTiles", "The file holds no array initializer (name[] = "
                                                   "{ … })."));
}

// A block whose data are not plain bytes, with the blocks that are where
// another could be picked.
Notice notPlainBytes(const QList<SourceBlock> &blocks, SourceLanguage language,
                     const SourceBlock &block, bool labelGiven)
{
    // The problem block itself is left out of the alternatives by its name.
    const QString others = readableBlocks(blocks, block.name);
    // When a label was given, the block was picked on purpose, so no alternatives are offered and
    // the problem text is returned as it stands.
    if (others.isEmpty() || labelGiven)
        return *block.problem;
    return Notice(*block.problem + QLatin1Char(' ') +
                      inLanguage(language,
                                 QCoreApplication::translate(
                                     "SourceTiles", "The labels whose data are plain bytes are %1.")
                                     .arg(others),
                                 QCoreApplication::translate(
                                     "SourceTiles", "The arrays whose data are plain bytes are %1.")
                                     .arg(others)),
                  Remedy::Label);
}

// The name a block is shown by; data before the first label have none.
QString shownName(const SourceBlock &block)
{
    return block.name.isEmpty()
               ? QCoreApplication::translate("SourceTiles", "(before the first label)")
               : block.name;
}

// The size header a block's data begin with when it is asked for, as a
// shape, or why there is none that fits.
Refusal headerShape(const SourceBlock &block, SourceLanguage language, const ReadOptions &options,
                    SpriteShape &shape)
{
    const QByteArray &data = block.bytes;
    // Reads a byte as unsigned, so 0xC8 counts as 200 and not as -56.
    const auto side = [&](int at) { return int(static_cast<std::uint8_t>(data[at])); };
    // The checks run in order: two side bytes in range, then the exact length, then agreement with
    // an asked shape. The first check that fails gives the refusal.
    if (data.size() < 2 || side(0) < 1 || side(0) > kLargestSpriteSide || side(1) < 1 ||
        side(1) > kLargestSpriteSide)
        return inLanguage(language,
                          QCoreApplication::translate(
                              "SourceTiles",
                              "The label %1 at line %2 does not begin with a sprite's width and "
                              "height, each from 1 to %3 pixels."),
                          QCoreApplication::translate(
                              "SourceTiles",
                              "The array %1 at line %2 does not begin with a sprite's width and "
                              "height, each from 1 to %3 pixels."))
            .arg(shownName(block))
            .arg(block.line)
            .arg(kLargestSpriteSide);
    shape = SpriteShape{side(0), side(1)};
    // The two size bytes must be followed by exactly one sprite, with no bytes missing and none
    // left over.
    if (data.size() != 2 + shape.bytes())
        return inLanguage(language,
                          QCoreApplication::translate("SourceTiles",
                                                      "The label %1 at line %2 holds %n byte(s), "
                                                      "where a sprite of %3×%4 pixels and "
                                                      "its two size bytes take %5.",
                                                      nullptr, int(data.size())),
                          QCoreApplication::translate("SourceTiles",
                                                      "The array %1 at line %2 holds %n byte(s), "
                                                      "where a sprite of %3×%4 pixels and "
                                                      "its two size bytes take %5.",
                                                      nullptr, int(data.size())))
            .arg(shownName(block))
            .arg(block.line)
            .arg(shape.width)
            .arg(shape.height)
            .arg(2 + shape.bytes());
    // A shape given alongside the header must agree with it; without one, the header alone
    // decides.
    if (options.sprite && *options.sprite != shape)
        return inLanguage(language,
                          QCoreApplication::translate("SourceTiles",
                                                      "The size bytes of the label %1 at line %2 "
                                                      "describe a sprite of %3×%4 pixels, "
                                                      "not the %5×%6 asked for."),
                          QCoreApplication::translate("SourceTiles",
                                                      "The size bytes of the array %1 at line %2 "
                                                      "describe a sprite of %3×%4 pixels, "
                                                      "not the %5×%6 asked for."))
            .arg(shownName(block))
            .arg(block.line)
            .arg(shape.width)
            .arg(shape.height)
            .arg(options.sprite->width)
            .arg(options.sprite->height);
    return std::nullopt;
}

// Data that look like one sprite behind its size, read as plain tiles
// without being asked: a warning where they are whole tiles all the same,
// a refusal where they are not.
std::optional<Notice> unaskedSizeHeader(const SourceBlock &block, SourceLanguage language)
{
    // sizeHeaderShape already requires the length to equal two plus the sprite's bytes, so only
    // data that fit exactly raise this notice.
    const std::optional<SpriteShape> shape = sizeHeaderShape(block.bytes);
    if (!shape)
        return std::nullopt;
    const QString text =
        inLanguage(language,
                   QCoreApplication::translate(
                       "SourceTiles",
                       "The first two bytes of the label %1 at line %2 may be the width and "
                       "height of a sprite of %3×%4 pixels, which its other bytes hold exactly."),
                   QCoreApplication::translate(
                       "SourceTiles",
                       "The first two bytes of the array %1 at line %2 may be the width and "
                       "height of a sprite of %3×%4 pixels, which its other bytes hold exactly."))
            .arg(shownName(block))
            .arg(block.line)
            .arg(shape->width)
            .arg(shape->height);
    // Data that are still whole tiles are read as tiles; a remainder means they cannot be, and the
    // caller refuses them.
    const QString reading =
        block.bytes.size() % kRowBytesPerTile == 0
            ? QCoreApplication::translate("SourceTiles", "They are read as rows of 8×8 tiles.")
            : QCoreApplication::translate("SourceTiles",
                                          "Its %n byte(s) are no whole number of 8-byte tiles.",
                                          nullptr, int(block.bytes.size()));
    return Notice(text + QLatin1Char(' ') + reading, Remedy::SizeHeader);
}

Notice partSprite(const SourceBlock &block, SourceLanguage language,
                  const std::optional<SpriteShape> &sprite)
{
    const int size = int(block.bytes.size());
    // Without an asked shape the unit is the default tile, so the message speaks of 8-byte tiles;
    // with one, it quotes the sprite's size and byte count.
    if (!sprite)
        return Notice(inLanguage(language,
                                 QCoreApplication::translate(
                                     "SourceTiles",
                                     "The label %1 at line %2 holds %n byte(s), which are no "
                                     "whole number of 8-byte tiles.",
                                     nullptr, size),
                                 QCoreApplication::translate(
                                     "SourceTiles",
                                     "The array %1 at line %2 holds %n byte(s), which are no "
                                     "whole number of 8-byte tiles.",
                                     nullptr, size))
                          .arg(shownName(block))
                          .arg(block.line),
                      Remedy::Layout);
    return Notice(inLanguage(language,
                             QCoreApplication::translate(
                                 "SourceTiles",
                                 "The label %1 at line %2 holds %n byte(s), which are no whole "
                                 "number of %3×%4 sprites of %5 bytes.",
                                 nullptr, size),
                             QCoreApplication::translate(
                                 "SourceTiles",
                                 "The array %1 at line %2 holds %n byte(s), which are no whole "
                                 "number of %3×%4 sprites of %5 bytes.",
                                 nullptr, size))
                      .arg(shownName(block))
                      .arg(block.line)
                      .arg(sprite->width)
                      .arg(sprite->height)
                      .arg(sprite->bytes()),
                  Remedy::Layout);
}

// One block's data as tiles, appended to `rows`: whole tiles, whole
// sprites of the shape asked for, or one sprite behind its size. A part
// tile in source is the sign of another layout, so it is refused rather
// than left out, and it never shifts the blocks after it.
Refusal appendBlockTiles(const SourceBlock &block, SourceLanguage language,
                         const ReadOptions &options, QByteArray &rows,
                         QList<SpritePlacement> &placements, Warnings &warnings)
{
    // Placements are gathered only when sprites are asked for, directly or through a size header;
    // plain tiles pass a null list to appendSprites.
    const bool placed = options.sprite || options.sizeHeader;
    QList<SpritePlacement> *where = placed ? &placements : nullptr;
    // A size header takes precedence over the other layouts: the header is checked, then its two
    // bytes are sliced off and the rest is laid out as one sprite.
    if (options.sizeHeader) {
        SpriteShape shape;
        if (Refusal refusal = headerShape(block, language, options, shape))
            return refusal;
        appendSprites(QByteArrayView(block.bytes).sliced(2), shape, block.name, rows, where);
        return std::nullopt;
    }
    // An explicit 8x8 says the data are tiles: nothing to guess.
    if (!options.sprite) {
        // Data that look like a header plus one sprite are refused when they are no whole number
        // of tiles, so the refusal carries the size-header notice and not the plain part-tile
        // message. Otherwise the notice is only a warning and reading goes on.
        if (std::optional<Notice> header = unaskedSizeHeader(block, language)) {
            if (block.bytes.size() % kRowBytesPerTile != 0)
                return *header;
            warnings.append(*header);
        }
    }
    // Without a sprite option the default SpriteShape is the unit, which partSprite describes as
    // 8-byte tiles.
    const SpriteShape shape = options.sprite.value_or(SpriteShape{});
    // Example with 8-byte units: 20 bytes leave a remainder of 4 and are refused, while 24 bytes
    // give three tiles.
    if (block.bytes.size() % shape.bytes() != 0)
        return partSprite(block, language, options.sprite);
    appendSprites(block.bytes, shape, block.name, rows, where);
    return std::nullopt;
}

} // namespace

Refusal readSourceText(QByteArrayView text, SourceLanguage language, const ReadOptions &options,
                       TilesetSource &source, Warnings &warnings)
{
    // Scanner warnings are passed on at once, so they reach the caller even when a later step
    // refuses. Warnings from the tile steps are gathered in `found` and added only on success.
    SourceRead scanned;
    if (Refusal refusal = sourceBlocks(text, language,
                                       {options.path, options.defines, options.includeDirs}, scanned))
        return refusal;
    warnings += scanned.warnings;
    const QList<SourceBlock> &blocks = scanned.blocks;
    QList<const SourceBlock *> chosen;
    if (Refusal refusal = chosenBlocks(blocks, language, options.label, chosen))
        return refusal;
    QList<const SourceBlock *> withData;
    // The first chosen block with a problem refuses the whole read, even when blocks before it
    // hold good data.
    for (const SourceBlock *block : chosen) {
        if (block->problem)
            return notPlainBytes(blocks, language, *block, options.label.has_value());
        if (!block->bytes.isEmpty())
            withData.append(block);
    }
    // Reached when every chosen block is empty.
    if (withData.isEmpty())
        return noData(chosen, language, options.label);

    // The result is built in a local and assigned to `source` only at the end, so a refusal leaves
    // `source` untouched.
    TilesetSource read;
    Warnings found;
    // Any explicit layout option (raw, sprite or size header) turns off the tileset-file guess.
    // Only the first block's start is tested against kHeaderTag.
    const bool tilesetFile = !options.raw && !options.sprite && !options.sizeHeader &&
                             withData.first()->bytes.startsWith(kHeaderTag);
    if (tilesetFile) {
        // The tool's own output, or a tileset file pasted as data: the file
        // itself, read as a .bin file is, with whatever follows it.
        QByteArray bytes;
        // All blocks with data are joined in scan order, so a file split across several labels is
        // read whole.
        for (const SourceBlock *block : withData)
            bytes += block->bytes;
        // Bytes past kLargestTilesetFile are cut off, while storedSize keeps the full joined
        // length.
        read.bytes = bytes.left(kLargestTilesetFile);
        read.storedSize = bytes.size();
    } else {
        QByteArray rows;
        QList<SpritePlacement> placements;
        // Blocks append to one shared row buffer in order, and the first refusal stops the read.
        for (const SourceBlock *block : withData)
            if (Refusal refusal =
                    appendBlockTiles(*block, language, options, rows, placements, found))
                return refusal;
        if (Refusal refusal = readRawTiles(rows, read, found))
            return refusal;
        // Set only on the tile branch; the tileset-file branch leaves the value as TilesetSource
        // gives it.
        read.headStored = false;
        read.sprites = placements;
    }
    // These overrides apply after either branch: a name replaces the first kHeaderSize bytes with
    // the header that tilesetHeaderForName builds.
    if (options.name)
        read.bytes.replace(0, kHeaderSize, tilesetHeaderForName(*options.name));
    // Each start byte is written only when the data reach past its offset; a shorter result is
    // left as it is.
    if (options.solidStart && read.bytes.size() > kSolidStartOffset)
        read.bytes[kSolidStartOffset] = static_cast<char>(*options.solidStart);
    if (options.hurtyStart && read.bytes.size() > kHurtyStartOffset)
        read.bytes[kHurtyStartOffset] = static_cast<char>(*options.hurtyStart);
    // The list covers every block with data or a problem, not only the chosen ones, and a problem
    // block is recorded with size -1.
    for (const SourceBlock &block : blocks)
        if (!block.bytes.isEmpty() || block.problem)
            read.sourceBlocks.append({block.name, block.problem ? -1 : block.bytes.size()});
    read.sourceArrays = language == SourceLanguage::C;
    read.filesRead = scanned.filesRead;
    source = read;
    warnings += found;
    return std::nullopt;
}

} // namespace quorvex::tiles

#include "libtiles/SourceTiles.h"

#include "libtiles/CountText.h"
#include "libtiles/RawTiles.h"
#include "model/TilesetFile.h"
#include "model/TilesetFileName.h"

namespace quorvex::tiles {

namespace {

// The named blocks whose data are plain bytes, as "a (48 bytes), b (8 bytes)".
QStringList readableBlocks(const QList<SourceBlock> &blocks)
{
    QStringList names;
    for (const SourceBlock &block : blocks)
        if (!block.name.isEmpty() && !block.bytes.isEmpty() && !block.problem)
            names << QStringLiteral("%1 (%2)").arg(block.name, bytesText(block.bytes.size()));
    return names;
}

QString blockWord(SourceLanguage language, bool plural)
{
    if (language == SourceLanguage::C)
        return plural ? QStringLiteral("arrays") : QStringLiteral("array");
    return plural ? QStringLiteral("labels") : QStringLiteral("label");
}

Refusal blockData(const QList<SourceBlock> &blocks, SourceLanguage language,
                  const std::optional<QString> &label, QByteArray &bytes)
{
    const QStringList readable = readableBlocks(blocks);
    QList<const SourceBlock *> chosen;
    if (label) {
        for (const SourceBlock &block : blocks)
            if (block.name == *label)
                chosen = {&block};
        if (chosen.isEmpty())
            for (const SourceBlock &block : blocks)
                if (block.name.compare(*label, Qt::CaseInsensitive) == 0)
                    chosen = {&block};
        if (chosen.isEmpty()) {
            QString text =
                QStringLiteral("There is no %1 \"%2\"; ").arg(blockWord(language, false), *label);
            if (readable.isEmpty())
                return text +
                       QStringLiteral("no %1 hold byte data.").arg(blockWord(language, true));
            return text + QStringLiteral("the %1 with byte data are %2.")
                              .arg(blockWord(language, true), readable.join(QStringLiteral(", ")));
        }
    } else {
        for (const SourceBlock &block : blocks)
            chosen.append(&block);
    }
    QByteArray read;
    for (const SourceBlock *block : chosen) {
        if (block->problem) {
            QStringList others = readable;
            others.removeIf([&](const QString &entry) {
                return entry.startsWith(block->name + QStringLiteral(" ("));
            });
            if (others.isEmpty() || label)
                return *block->problem;
            return Notice(
                *block->problem +
                    QStringLiteral(" The %1 whose data are plain bytes are %2.")
                        .arg(blockWord(language, true), others.join(QStringLiteral(", "))),
                Remedy::Label);
        }
        read += block->bytes;
    }
    if (read.isEmpty()) {
        if (label)
            return QStringLiteral("The %1 \"%2\" holds no byte data.")
                .arg(blockWord(language, false), chosen.first()->name);
        return language == SourceLanguage::C
                   ? QStringLiteral("The file holds no array initializer (name[] = { … }).")
                   : QStringLiteral("The file holds no byte data (.db, .byte, db or defb "
                                    "lines).");
    }
    bytes = read;
    return std::nullopt;
}

} // namespace

Refusal readSourceText(QByteArrayView text, SourceLanguage language, const ReadOptions &options,
                       TilesetSource &source, Warnings &warnings)
{
    const QList<SourceBlock> blocks = sourceBlocks(text, language);
    QByteArray bytes;
    if (Refusal refusal = blockData(blocks, language, options.label, bytes))
        return refusal;
    TilesetSource read;
    if (!options.raw && bytes.startsWith(kHeaderTag)) {
        // The tool's own output, or a tileset file pasted as data: the file
        // itself, read as a .bin file is.
        read.bytes = bytes.left(kLargestTilesetFile);
        read.storedSize = bytes.size();
    } else if (Refusal refusal = readRawTiles(bytes, read, warnings)) {
        return refusal;
    } else {
        read.headStored = false;
    }
    if (options.name)
        read.bytes.replace(0, kHeaderSize, tilesetHeaderForName(*options.name));
    if (options.solidStart && read.bytes.size() > kSolidStartOffset)
        read.bytes[kSolidStartOffset] = static_cast<char>(*options.solidStart);
    if (options.hurtyStart && read.bytes.size() > kHurtyStartOffset)
        read.bytes[kHurtyStartOffset] = static_cast<char>(*options.hurtyStart);
    for (const SourceBlock &block : blocks)
        if (!block.bytes.isEmpty() || block.problem)
            read.sourceBlocks.append({block.name, block.problem ? -1 : block.bytes.size()});
    read.sourceArrays = language == SourceLanguage::C;
    source = read;
    return std::nullopt;
}

} // namespace quorvex::tiles

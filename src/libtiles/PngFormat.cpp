#include "libtiles/PngFormat.h"

#include "libtiles/QuietStderr.h"
#include "model/TilesetFile.h"
#include "model/TilesetFileName.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <type_traits>

namespace quorvex::tiles {

namespace {

constexpr int kWhiteIndex = 0;
constexpr int kBlackIndex = 1;
constexpr int kDarkBelow = 128;  // grey level
constexpr int kOpaqueFrom = 128; // alpha

QString sizeText(QSize size)
{
    return QStringLiteral("%1×%2 pixels").arg(size.width()).arg(size.height());
}

// A number from a text chunk or an option, inside [lowest, highest].
std::optional<int> boundedNumber(const QString &text, int lowest, int highest)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

QString chunkProblem(const QString &key, const QString &value, int lowest, int highest)
{
    return QStringLiteral("The text chunk \"%1\" holds \"%2\", not a number from %3 to %4.")
        .arg(key, value)
        .arg(lowest)
        .arg(highest);
}

// The name written into the picture: what the header holds, with anything a
// text chunk should not carry shown as '?', as the editor writes characters
// it cannot store.
QString printableName(const QByteArray &header)
{
    QString name = headerName(header);
    for (QChar &character : name)
        if (!isPrintableAscii(character))
            character = QLatin1Char('?');
    return name;
}

} // namespace

std::optional<QString> tilesetNameProblem(const QString &name)
{
    if (name.size() > kTilesetNameLength)
        return QStringLiteral("The name \"%1\" is longer than %2 characters.")
            .arg(name)
            .arg(kTilesetNameLength);
    for (const QChar character : name)
        if (!isPrintableAscii(character))
            return QStringLiteral("The name \"%1\" cannot hold the character '%2' (U+%3).")
                .arg(name, QString(character))
                .arg(character.unicode(), 4, 16, QLatin1Char('0'));
    return std::nullopt;
}

FileError pngFileBytes(const LoadedTileset &tileset, const PngWriteOptions &options,
                       QByteArray &png)
{
    const Tileset &record = tileset.record;
    const int count = record.tileCount;
    const int columns = options.columns;
    const int scale = options.scale;
    const int rows = (count + columns - 1) / columns;
    const int cell = kTileSize * scale;

    QImage image(columns * cell, rows * cell, QImage::Format_Mono);
    if (image.isNull())
        return QStringLiteral("A picture of %1 cannot be made.")
            .arg(sizeText(QSize(columns * cell, rows * cell)));
    image.setColorCount(2);
    image.setColor(kWhiteIndex, qRgb(255, 255, 255));
    image.setColor(kBlackIndex, qRgb(0, 0, 0));
    image.fill(kWhiteIndex);
    for (int tile = 0; tile < count; ++tile) {
        const int left = (tile % columns) * cell;
        const int top = (tile / columns) * cell;
        for (int y = 0; y < cell; ++y) {
            const unsigned rowByte = record.packedRow(y / scale, tile);
            uchar *line = image.scanLine(top + y);
            for (int x = 0; x < cell; ++x) {
                if (rowByte & (0x80u >> (x / scale))) {
                    const int column = left + x;
                    line[column >> 3] |= static_cast<uchar>(0x80u >> (column & 7));
                }
            }
        }
    }
    image.setText(kPngNameKey, printableName(tileset.header));
    image.setText(kPngCountKey, QString::number(count));
    image.setText(kPngSolidKey, QString::number(record.solidStart));
    image.setText(kPngHurtyKey, QString::number(record.hurtyStart));
    image.setText(kPngScaleKey, QString::number(scale));

    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return writer.errorString();
    return std::nullopt;
}

namespace {

// What a sheet says about itself in its text chunks; unset where it has none.
struct SheetFacts
{
    std::optional<int> scale;
    std::optional<int> count;
    std::optional<int> solidStart;
    std::optional<int> hurtyStart;
    std::optional<QString> name;
};

// Reads the text chunks, wherever in the file they stand.
Refusal readChunks(const QImage &image, SheetFacts &facts)
{
    const struct
    {
        const QString &key;
        std::optional<int> SheetFacts::*value;
        int lowest;
        int highest;
    } numbers[] = {
        {kPngScaleKey, &SheetFacts::scale, 1, kLargestScale},
        {kPngCountKey, &SheetFacts::count, 1, kMaxTiles},
        {kPngSolidKey, &SheetFacts::solidStart, 0, 255},
        {kPngHurtyKey, &SheetFacts::hurtyStart, 0, 255},
    };
    for (const auto &number : numbers) {
        const QString text = image.text(number.key);
        if (text.isEmpty())
            continue;
        facts.*number.value = boundedNumber(text, number.lowest, number.highest);
        if (!(facts.*number.value))
            return chunkProblem(number.key, text, number.lowest, number.highest);
    }
    if (image.textKeys().contains(kPngNameKey)) {
        facts.name = image.text(kPngNameKey);
        if (const auto problem = tilesetNameProblem(*facts.name))
            return QStringLiteral("The text chunk \"%1\" is refused: %2")
                .arg(kPngNameKey, *problem);
    }
    return std::nullopt;
}

// What was typed wins over what the picture says; a disagreement is said.
template <typename Value>
std::optional<Value> preferTyped(const std::optional<Value> &typed,
                                 const std::optional<Value> &stored, const QString &what,
                                 Warnings &warnings)
{
    if (!typed)
        return stored;
    if (stored && *stored != *typed) {
        QString shownTyped;
        QString shownStored;
        if constexpr (std::is_same_v<Value, QString>) {
            shownTyped = QLatin1Char('"') + *typed + QLatin1Char('"');
            shownStored = QLatin1Char('"') + *stored + QLatin1Char('"');
        } else {
            shownTyped = QString::number(*typed);
            shownStored = QString::number(*stored);
        }
        warnings.append(QStringLiteral("The %1 given, %2, is used where the picture says %3.")
                            .arg(what, shownTyped, shownStored));
    }
    return typed;
}

bool isDark(QRgb pixel)
{
    return qAlpha(pixel) >= kOpaqueFrom && qGray(pixel) < kDarkBelow;
}

// The blocks of a sheet: `perRow` to a row, each `scale` pixels per tile
// pixel, sampled at the centre of each pixel's block.
struct Sheet
{
    const QImage &image;
    int scale;
    int perRow;

    std::uint8_t rowByte(int tile, int row) const
    {
        const int block = kTileSize * scale;
        const int centre = scale / 2;
        const int left = (tile % perRow) * block;
        const int top = (tile / perRow) * block;
        const auto *line =
            reinterpret_cast<const QRgb *>(image.constScanLine(top + row * scale + centre));
        std::uint8_t value = 0;
        for (int column = 0; column < kTileSize; ++column)
            if (isDark(line[left + column * scale + centre]))
                value = static_cast<std::uint8_t>(value | (0x80u >> column));
        return value;
    }

    bool isBlank(int tile) const
    {
        for (int row = 0; row < kTileSize; ++row)
            if (rowByte(tile, row) != 0)
                return false;
        return true;
    }
};

// The facts the sheet is read with: each typed option over the chunk it
// names. Names are stored upper-cased, so "abc" given for "ABC" agrees.
SheetFacts settledFacts(const SheetFacts &stored, const ReadOptions &options, Warnings &warnings)
{
    std::optional<QString> typedName = options.name;
    if (typedName)
        typedName = typedName->toUpper();
    SheetFacts facts;
    facts.scale = preferTyped(options.scale, stored.scale, QStringLiteral("scale"), warnings);
    facts.count = preferTyped(options.count, stored.count, QStringLiteral("count"), warnings);
    facts.solidStart = preferTyped(options.solidStart, stored.solidStart,
                                   QStringLiteral("first solid tile"), warnings);
    facts.hurtyStart = preferTyped(options.hurtyStart, stored.hurtyStart,
                                   QStringLiteral("first hurty tile"), warnings);
    facts.name = preferTyped(typedName, stored.name, QStringLiteral("name"), warnings);
    return facts;
}

// The warning for blocks after the count that hold dark pixels, which the
// tileset will not have.
std::optional<Notice> darkBeyondCount(const Sheet &sheet, int tiles, qint64 blocks)
{
    QList<int> dark;
    for (int tile = tiles; tile < blocks; ++tile)
        if (!sheet.isBlank(tile))
            dark.append(tile);
    if (dark.isEmpty())
        return std::nullopt;
    if (dark.size() == 1)
        return Notice(QStringLiteral("Block %1 beyond the count of %2 holds dark pixels and is "
                                     "left out.")
                          .arg(dark.first())
                          .arg(tiles));
    return Notice(QStringLiteral("%1 blocks (the first is block %2) beyond the count of %3 hold "
                                 "dark pixels and are left out.")
                      .arg(dark.size())
                      .arg(dark.first())
                      .arg(tiles));
}

// The smallest scale at which a picture too big at `scale` reads as a sheet,
// or 0 when there is none: the usual fault of a sheet enlarged in an image
// editor.
int scaleThatReads(QSize size, int scale)
{
    for (int larger = scale + 1; larger <= kLargestScale; ++larger) {
        const int block = kTileSize * larger;
        if (size.width() % block == 0 && size.height() % block == 0 &&
            qint64(size.width() / block) * (size.height() / block) <= kMaxTiles)
            return larger;
    }
    return 0;
}

// Decodes the picture after checking its size from the head alone, so a huge
// picture is refused before any memory is spent on it.
Refusal decodePng(const QByteArray &png, QImage &image)
{
    static const QByteArray signature = QByteArrayLiteral("\x89PNG\r\n\x1a\n");
    if (!png.startsWith(signature))
        return signature.startsWith(png)
                   ? QStringLiteral("The PNG picture is damaged or incomplete.")
                   : QStringLiteral("The file is not a PNG picture.");
    QuietStderr quiet;
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid())
        return QStringLiteral("The PNG picture is damaged or incomplete.");

    // The largest sheet: 255 tiles at the largest scale, and at most a row
    // of empty cells after them.
    constexpr qint64 kLargestSheetPixels =
        qint64(2 * kMaxTiles) * kPixelsPerTile * kLargestScale * kLargestScale;
    if (size.isEmpty() || qint64(size.width()) * size.height() > kLargestSheetPixels)
        return QStringLiteral("A picture of %1 is no tile sheet: a tileset holds at most %2 "
                              "tiles.")
            .arg(sizeText(size))
            .arg(kMaxTiles);
    image = reader.read();
    if (image.isNull())
        return QStringLiteral("The PNG picture is damaged or incomplete (%1).")
            .arg(reader.errorString());
    if (image.size() != size)
        return QStringLiteral("The picture's size changed while reading it.");
    image.convertTo(QImage::Format_ARGB32);
    return std::nullopt;
}

} // namespace

Refusal readPng(const QByteArray &png, const ReadOptions &options, TilesetSource &source,
                Warnings &warnings)
{
    QImage image;
    if (Refusal refusal = decodePng(png, image))
        return refusal;
    SheetFacts facts;
    if (Refusal refusal = readChunks(image, facts))
        return refusal;
    Warnings disagreements;
    const SheetFacts settled = settledFacts(facts, options, disagreements);
    const int scale = settled.scale.value_or(1);
    const std::optional<int> count = settled.count;

    const QSize size = image.size();
    const int block = kTileSize * scale;
    if (size.width() % block != 0 || size.height() % block != 0)
        return QStringLiteral("A picture of %1 is not made of whole %2×%2 blocks.")
            .arg(sizeText(size))
            .arg(block);
    const int perRow = size.width() / block;
    const qint64 blocks = qint64(perRow) * (size.height() / block);

    // Without a count every block is a tile; with one, the picture may also
    // hold the empty cells of a sheet's last row, but no more.
    const qint64 largest = count ? kMaxTiles + perRow - 1 : kMaxTiles;
    if (blocks > largest) {
        const QString reason = QStringLiteral("A picture of %1 holds %2 blocks of %3×%3; a "
                                              "tileset holds at most %4 tiles.")
                                   .arg(sizeText(size))
                                   .arg(blocks)
                                   .arg(block)
                                   .arg(kMaxTiles);
        if (const int larger = scaleThatReads(size, scale))
            return Notice(reason + QStringLiteral(" It reads as a sheet at %1 pixels per tile "
                                                  "pixel.")
                                       .arg(larger),
                          Remedy::Scale, larger);
        return reason;
    }
    if (count && *count > blocks)
        return QStringLiteral("A picture of %1 holds %2 blocks of %3×%3, fewer than the count "
                              "of %4 tiles.")
            .arg(sizeText(size))
            .arg(blocks)
            .arg(block)
            .arg(*count);
    const int tiles = count.value_or(static_cast<int>(blocks));

    const Sheet sheet{image, scale, perRow};
    Tileset record;
    record.tileCount = static_cast<std::uint8_t>(tiles);
    record.solidStart = static_cast<std::uint8_t>(settled.solidStart.value_or(0));
    record.hurtyStart = static_cast<std::uint8_t>(settled.hurtyStart.value_or(0));
    for (int tile = 0; tile < tiles; ++tile)
        for (int row = 0; row < kTileSize; ++row)
            record.packedRow(row, tile) = sheet.rowByte(tile, row);
    warnings += disagreements;
    if (auto dark = darkBeyondCount(sheet, tiles, blocks))
        warnings.append(*dark);
    source = TilesetSource{};
    source.bytes = tilesetFileBytes(record, tilesetHeaderForName(settled.name.value_or(QString())));
    source.storedSize = source.bytes.size();
    return std::nullopt;
}

} // namespace quorvex::tiles

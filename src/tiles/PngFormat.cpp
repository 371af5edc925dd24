/*
 * Converts between tilesets and PNG tile sheets. pngFileBytes draws each tile as blocks of scale ×
 * scale pixels in a two-colour picture, tiles placed left to right in rows of `columns`. It stores
 * the name, count, starts and scale as text chunks. readPng checks the signature and the declared
 * size before it decodes anything. It then takes the scale from the option when one is given, and
 * the count, starts and name from the chunks in place of the options. It reads the centre pixel of
 * each scaled cell and builds the tileset file bytes with the header made by headerForName.
 */
#include "tiles/PngFormat.h"

#include "document/TilesetFile.h"
#include "document/TilesetFileName.h"
#include "tiles/QuietStderr.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

namespace quorvex::tiles {

namespace {

constexpr int kWhiteIndex = 0;
constexpr int kBlackIndex = 1;
// A pixel counts as set only when it is opaque enough and darker than mid grey, so a fully
// transparent pixel reads as clear whatever its colour.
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
    return QStringLiteral("the text chunk \"%1\" holds \"%2\", not a number from %3 to %4")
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
    // Every character outside 0x20 to 0x7e becomes '?', so the name chunk passes
    // tilesetNameProblem's character check when the sheet is read back.
    for (QChar &character : name)
        if (character.unicode() < 0x20 || character.unicode() > 0x7e)
            character = QLatin1Char('?');
    return name;
}

} // namespace

// The empty name is accepted. For a refused character the reason gives its code as four hex
// digits, so a tab shows as U+0009.
std::optional<QString> tilesetNameProblem(const QString &name)
{
    if (name.size() > kTilesetNameLength)
        return QStringLiteral("the name \"%1\" is longer than %2 characters")
            .arg(name)
            .arg(kTilesetNameLength);
    for (const QChar character : name)
        if (character.unicode() < 0x20 || character.unicode() > 0x7e)
            return QStringLiteral("the name \"%1\" cannot hold the character '%2' (U+%3)")
                .arg(name, QString(character))
                .arg(character.unicode(), 4, 16, QLatin1Char('0'));
    return std::nullopt;
}

QByteArray headerForName(const QString &name)
{
    // toLatin1 turns characters with no Latin-1 form into '?'. leftJustified with truncation pads
    // the header with spaces, or cuts it, to exactly kHeaderSize bytes.
    return (kHeaderTag + name.toUpper().toLatin1()).leftJustified(kHeaderSize, ' ', true);
}

FileError pngFileBytes(const LoadedTileset &tileset, const PngWriteOptions &options,
                       QByteArray &png)
{
    const Tileset &record = tileset.record;
    const int count = record.tileCount;
    const int columns = options.columns;
    const int scale = options.scale;
    // The row count is rounded up. 37 tiles in 16 columns need (37 + 15) / 16 = 3 rows, and the
    // last 11 cells stay white.
    const int rows = (count + columns - 1) / columns;
    const int cell = kTileSize * scale;

    // Format_Mono keeps one bit per pixel, with the leftmost pixel in the most significant bit of
    // each byte. An allocation that fails gives a null image.
    QImage image(columns * cell, rows * cell, QImage::Format_Mono);
    if (image.isNull())
        return QStringLiteral("a picture of %1 cannot be made")
            .arg(sizeText(QSize(columns * cell, rows * cell)));
    image.setColorCount(2);
    image.setColor(kWhiteIndex, qRgb(255, 255, 255));
    image.setColor(kBlackIndex, qRgb(0, 0, 0));
    // Index 0 is white, so the whole sheet starts white, including the empty cells after the last
    // tile. Only set bits are painted black.
    image.fill(kWhiteIndex);
    for (int tile = 0; tile < count; ++tile) {
        const int left = (tile % columns) * cell;
        const int top = (tile / columns) * cell;
        for (int y = 0; y < cell; ++y) {
            // Picture row y shows tile row y / scale, and picture column x shows bit x / scale
            // from the left. At scale 4, every tile pixel becomes a 4 × 4 square.
            const unsigned rowByte = record.packedRow(y / scale, tile);
            uchar *line = image.scanLine(top + y);
            for (int x = 0; x < cell; ++x) {
                if (rowByte & (0x80u >> (x / scale))) {
                    const int column = left + x;
                    // column >> 3 picks the byte, and 0x80 >> (column & 7) picks the bit within
                    // it, most significant first, to match Format_Mono.
                    line[column >> 3] |= static_cast<uchar>(0x80u >> (column & 7));
                }
            }
        }
    }
    // These chunks let readPng rebuild the name, count, starts and scale, which the pixels alone
    // cannot give.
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

FileError readPng(const QByteArray &png, const PngReadOptions &options, TilesetSource &source)
{
    // The signature is checked first, so any non-PNG file gets a single plain reason before Qt's
    // reader is asked.
    static const QByteArray signature = QByteArrayLiteral("\x89PNG\r\n\x1a\n");
    if (!png.startsWith(signature))
        return QStringLiteral("it is not a PNG picture");
    QuietStderr quiet;
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    // size() reads only the image header, so an oversized sheet is refused before its pixels are
    // decoded.
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid())
        return QStringLiteral("it is not a PNG picture");

    // The largest sheet: 255 tiles at the largest scale, and at most a row
    // of empty cells after them. Anything bigger is refused before decoding.
    constexpr qint64 kLargestSheetPixels =
        qint64(2 * kMaxTiles) * kPixelsPerTile * kLargestScale * kLargestScale;
    if (size.isEmpty() || qint64(size.width()) * size.height() > kLargestSheetPixels)
        return QStringLiteral("a picture of %1 is no tile sheet: a tileset holds at most %2 "
                              "tiles")
            .arg(sizeText(size))
            .arg(kMaxTiles);
    QImage image = reader.read();
    if (image.isNull())
        return QStringLiteral("the picture cannot be read: %1").arg(reader.errorString());
    // The block arithmetic below uses the header's `size`, so the decoded image has to match it.
    if (image.size() != size)
        return QStringLiteral("the picture's size changed while reading it");
    // ARGB32 makes every scan line an array of QRgb, so alpha and grey can be read the same way
    // whatever format the file used.
    image.convertTo(QImage::Format_ARGB32);

    // The text chunks are read with the pixels, wherever they stand.
    int scale = options.scale.value_or(1);
    if (!options.scale && !image.text(kPngScaleKey).isEmpty()) {
        const QString text = image.text(kPngScaleKey);
        const auto chunkScale = boundedNumber(text, 1, kLargestScale);
        if (!chunkScale)
            return chunkProblem(kPngScaleKey, text, 1, kLargestScale);
        scale = *chunkScale;
    }
    const int block = kTileSize * scale;
    // With a block of 16, a 200-pixel-wide picture is refused, because 200 % 16 = 8.
    if (size.width() % block != 0 || size.height() % block != 0)
        return QStringLiteral("a picture of %1 is not made of whole %2×%2 blocks")
            .arg(sizeText(size))
            .arg(block);
    const int perRow = size.width() / block;
    const qint64 blocks = qint64(perRow) * (size.height() / block);

    // The options give the defaults, and any chunk found below replaces them.
    std::optional<int> count = options.count;
    int solidStart = options.solidStart;
    int hurtyStart = options.hurtyStart;
    QString name = options.name;
    // A count chunk must lie between 1 and kMaxTiles, so a count of 0 stored in the picture is
    // refused. An empty chunk is ignored.
    if (const QString text = image.text(kPngCountKey); !text.isEmpty()) {
        count = boundedNumber(text, 1, kMaxTiles);
        if (!count)
            return chunkProblem(kPngCountKey, text, 1, kMaxTiles);
    }
    // Starts are stored in a byte, so their chunks must lie between 0 and 255.
    for (auto [key, start] : {std::pair{kPngSolidKey, &solidStart}, {kPngHurtyKey, &hurtyStart}}) {
        if (const QString text = image.text(key); !text.isEmpty()) {
            const auto value = boundedNumber(text, 0, 255);
            if (!value)
                return chunkProblem(key, text, 0, 255);
            *start = *value;
        }
    }
    // A name key that is present replaces the option even when its text is empty. Count and starts
    // only take chunks that hold text.
    if (image.textKeys().contains(kPngNameKey)) {
        name = image.text(kPngNameKey);
        if (const auto problem = tilesetNameProblem(name))
            return QStringLiteral("the text chunk \"%1\": %2").arg(kPngNameKey, *problem);
    }

    // Without a count every block is a tile; with one, the picture may also
    // hold the empty cells of a sheet's last row, but no more.
    const qint64 largest = count ? kMaxTiles + perRow - 1 : kMaxTiles;
    if (blocks > largest)
        return QStringLiteral("a picture of %1 holds %2 blocks of %3×%3; a tileset holds at "
                              "most %4 tiles")
            .arg(sizeText(size))
            .arg(blocks)
            .arg(block)
            .arg(kMaxTiles);
    if (count && *count > blocks)
        return QStringLiteral("a picture of %1 holds %2 blocks of %3×%3, fewer than the count "
                              "of %4 tiles")
            .arg(sizeText(size))
            .arg(blocks)
            .arg(block)
            .arg(*count);
    // By the checks above, `tiles` is between 1 and kMaxTiles, and the starts lie between 0 and
    // 255, so the narrowing casts below keep every value.
    const int tiles = count.value_or(static_cast<int>(blocks));

    Tileset record;
    record.tileCount = static_cast<std::uint8_t>(tiles);
    record.solidStart = static_cast<std::uint8_t>(solidStart);
    record.hurtyStart = static_cast<std::uint8_t>(hurtyStart);
    // The middle pixel of each scaled cell is read, so pixels along cell edges do not decide the
    // bit. At scale 4 the offset is 2; at scale 1 it is 0.
    const int centre = scale / 2;
    for (int tile = 0; tile < tiles; ++tile) {
        const int left = (tile % perRow) * block;
        const int top = (tile / perRow) * block;
        for (int row = 0; row < kTileSize; ++row) {
            const auto *line =
                reinterpret_cast<const QRgb *>(image.constScanLine(top + row * scale + centre));
            std::uint8_t rowByte = 0;
            for (int column = 0; column < kTileSize; ++column) {
                const QRgb pixel = line[left + column * scale + centre];
                // An opaque, dark pixel sets its bit, counted from the most significant end like
                // pngFileBytes writes it.
                if (qAlpha(pixel) >= kOpaqueFrom && qGray(pixel) < kDarkBelow)
                    rowByte = static_cast<std::uint8_t>(rowByte | (0x80u >> column));
            }
            record.packedRow(row, tile) = rowByte;
        }
    }
    // The source is reset first so nothing from a previous read stays behind. storedSize is the
    // size of the whole file that was built.
    source = TilesetSource{};
    source.bytes = tilesetFileBytes(record, headerForName(name));
    source.storedSize = source.bytes.size();
    return std::nullopt;
}

} // namespace quorvex::tiles

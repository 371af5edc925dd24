#include "libtiles/PngFormat.h"

#include "libtiles/PngCodec.h"
#include "model/TilesetFile.h"
#include "model/TilesetFileName.h"

#include <QCoreApplication>
#include <QMap>
#include <QSize>

#include <limits>
#include <type_traits>

namespace quorvex::tiles {

namespace {

constexpr int kDarkBelow = 128;  // grey level
constexpr int kOpaqueFrom = 128; // alpha
// 100 dots per inch, what Qt wrote when no screen said otherwise: the sheet
// is the same file whichever program writes it, wherever it runs.
constexpr std::uint32_t kPixelsPerMetre = 3937;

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
    return QCoreApplication::translate(
               "PngFormat", "The text chunk \"%1\" holds \"%2\", not a number from %3 to %4.")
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
        return QCoreApplication::translate("PngFormat",
                                           "The name \"%1\" is longer than %2 characters.")
            .arg(name)
            .arg(kTilesetNameLength);
    for (const QChar character : name)
        if (!isPrintableAscii(character))
            return QCoreApplication::translate(
                       "PngFormat", "The name \"%1\" cannot hold the character '%2' (U+%3).")
                .arg(name, QString(character))
                .arg(character.unicode(), 4, 16, QLatin1Char('0'));
    return std::nullopt;
}

namespace {

// The sheet's rows, one bit per pixel, the leftmost in the most significant
// bit: `columns` tiles to a row, each tile pixel `scale` pixels square, set
// bits black; the empty cells of the last row stay white.
QByteArray sheetRows(const Tileset &record, const PngWriteOptions &options, QSize size,
                     qsizetype rowBytes)
{
    const int cell = kTileSize * options.scale;
    QByteArray rows(rowBytes * size.height(), '\0');
    for (int tile = 0; tile < record.tileCount; ++tile) {
        const int left = (tile % options.columns) * cell;
        const int top = (tile / options.columns) * cell;
        for (int y = 0; y < cell; ++y) {
            const unsigned rowByte = record.packedRow(y / options.scale, tile);
            char *line = rows.data() + (top + y) * rowBytes;
            for (int x = 0; x < cell; ++x) {
                if (rowByte & (0x80u >> (x / options.scale))) {
                    const int column = left + x;
                    line[column >> 3] =
                        static_cast<char>(line[column >> 3] | (0x80u >> (column & 7)));
                }
            }
        }
    }
    return rows;
}

// The text chunks of a sheet, in key order as they were always written, as
// the C strings libpng takes.
struct SheetChunks
{
    SheetChunks(const LoadedTileset &tileset, int scale)
    {
        const Tileset &record = tileset.record;
        const QMap<QString, QString> chunks = {
            {kPngNameKey, printableName(tileset.header)},
            {kPngCountKey, QString::number(record.tileCount)},
            {kPngSolidKey, QString::number(record.solidStart)},
            {kPngHurtyKey, QString::number(record.hurtyStart)},
            {kPngScaleKey, QString::number(scale)},
        };
        for (auto chunk = chunks.cbegin(); chunk != chunks.cend(); ++chunk)
            latin1 << chunk.key().toLatin1() << chunk.value().toLatin1();
        for (qsizetype i = 0; i < latin1.size(); i += 2) {
            keys << latin1[i].constData();
            texts << latin1[i + 1].constData();
        }
    }

    QList<QByteArray> latin1; // what keys and texts point into
    QList<const char *> keys;
    QList<const char *> texts;
};

} // namespace

FileError pngFileBytes(const LoadedTileset &tileset, const PngWriteOptions &options,
                       QByteArray &png)
{
    const Tileset &record = tileset.record;
    const int cell = kTileSize * options.scale;
    const int rows = (record.tileCount + options.columns - 1) / options.columns;
    const QSize size(options.columns * cell, rows * cell);
    const qsizetype rowBytes = (size.width() + 7) / 8;
    if (size.isEmpty() || qint64(rowBytes) * size.height() > std::numeric_limits<int>::max())
        return QCoreApplication::translate("PngFormat", "A picture of %1 cannot be made.")
            .arg(sizeText(size));
    const QByteArray pixels = sheetRows(record, options, size, rowBytes);

    const SheetChunks chunks(tileset, options.scale);
    PngWriting writing{};
    writing.rows = reinterpret_cast<const unsigned char *>(pixels.constData());
    writing.width = static_cast<std::uint32_t>(size.width());
    writing.height = static_cast<std::uint32_t>(size.height());
    writing.rowBytes = static_cast<std::size_t>(rowBytes);
    writing.pixelsPerMetre = kPixelsPerMetre;
    writing.keys = chunks.keys.constData();
    writing.texts = chunks.texts.constData();
    writing.textCount = static_cast<int>(chunks.keys.size());
    const bool written = pngWrite(&writing);
    if (written)
        png = QByteArray(reinterpret_cast<const char *>(writing.png),
                         static_cast<qsizetype>(writing.size));
    pngWritingClose(&writing);
    if (!written)
        return QCoreApplication::translate("PngFormat", "The PNG picture cannot be made: %1.")
            .arg(QString::fromLatin1(writing.message));
    return std::nullopt;
}

namespace {

// A decoded picture: its samples as stored, told apart as Qt's reader has
// always told them apart (the sheets users have were judged so).
class PngPicture
{
  public:
    QSize size() const { return QSize(int(layout_.width), int(layout_.height)); }
    const QMap<QString, QString> &texts() const { return texts_; }
    bool isDark(int x, int y) const;

  private:
    friend Refusal decodePng(const QByteArray &png, PngPicture &picture);
    unsigned sample(const unsigned char *pixel, int channel) const;
    int eightBits(unsigned sample) const;

    PngLayout layout_{};
    QByteArray samples_;
    QMap<QString, QString> texts_;
};

unsigned PngPicture::sample(const unsigned char *pixel, int channel) const
{
    if (layout_.bitDepth == 16)
        return unsigned(pixel[2 * channel]) << 8 | pixel[2 * channel + 1];
    return pixel[channel];
}

// A 16-bit sample cut to its high byte, as Qt's reader read it: a sample
// just below the middle, 0x7fff, stays dark.
int PngPicture::eightBits(unsigned sample) const
{
    if (layout_.bitDepth != 16)
        return int(sample);
    return int(sample >> 8);
}

bool isDark(int alpha, int red, int green, int blue)
{
    return alpha >= kOpaqueFrom && (red * 11 + green * 16 + blue * 5) / 32 < kDarkBelow;
}

bool PngPicture::isDark(int x, int y) const
{
    const int bytesPerSample = layout_.bitDepth == 16 ? 2 : 1;
    const auto *pixel = reinterpret_cast<const unsigned char *>(samples_.constData()) +
                        std::size_t(y) * layout_.rowBytes +
                        std::size_t(x) * layout_.channels * bytesPerSample;
    const bool keyed = layout_.hasTransparentValue;
    switch (layout_.colourType) {
    case kPngPalette: {
        // An index past the palette's end is transparent.
        const unsigned index = sample(pixel, 0);
        if (int(index) >= layout_.paletteSize)
            return false;
        const PngPaletteEntry &entry = layout_.palette[index];
        return tiles::isDark(entry.alpha, entry.red, entry.green, entry.blue);
    }
    case kPngGrey: {
        const unsigned grey = sample(pixel, 0);
        if (keyed && grey == layout_.transparent[0])
            return false;
        const int level = layout_.bitDepth >= 8 ? eightBits(grey)
                                                : int(grey) * 255 / ((1 << layout_.bitDepth) - 1);
        return level < kDarkBelow;
    }
    case kPngGreyAlpha: {
        const int level = eightBits(sample(pixel, 0));
        return tiles::isDark(eightBits(sample(pixel, 1)), level, level, level);
    }
    case kPngRgb: {
        const unsigned red = sample(pixel, 0);
        const unsigned green = sample(pixel, 1);
        const unsigned blue = sample(pixel, 2);
        if (keyed && red == layout_.transparent[0] && green == layout_.transparent[1] &&
            blue == layout_.transparent[2])
            return false;
        return tiles::isDark(255, eightBits(red), eightBits(green), eightBits(blue));
    }
    default:
        return tiles::isDark(eightBits(sample(pixel, 3)), eightBits(sample(pixel, 0)),
                             eightBits(sample(pixel, 1)), eightBits(sample(pixel, 2)));
    }
}

// The C side's reading, closed whichever way decoding ends.
struct ReadingGuard
{
    explicit ReadingGuard(const QByteArray &png)
    {
        pngReadingOpen(&reading, reinterpret_cast<const unsigned char *>(png.constData()),
                       std::size_t(png.size()));
    }
    ~ReadingGuard() { pngReadingClose(&reading); }
    ReadingGuard(const ReadingGuard &) = delete;
    ReadingGuard &operator=(const ReadingGuard &) = delete;

    PngReading reading;
};

// Decodes the picture after checking its size from the head alone, so a huge
// picture is refused before any memory is spent on it.
Refusal decodePng(const QByteArray &png, PngPicture &picture)
{
    static const QByteArray signature = QByteArrayLiteral("\x89PNG\r\n\x1a\n");
    if (!png.startsWith(signature))
        return signature.startsWith(png)
                   ? QCoreApplication::translate("PngFormat",
                                                 "The PNG picture is damaged or incomplete.")
                   : QCoreApplication::translate("PngFormat", "The file is not a PNG picture.");
    ReadingGuard guard(png);
    PngReading &reading = guard.reading;
    if (!pngReadHead(&reading))
        return QCoreApplication::translate("PngFormat",
                                           "The PNG picture is damaged or incomplete.");
    const PngLayout &layout = reading.layout;

    // The largest sheet: 255 tiles at the largest scale, and at most a row
    // of empty cells after them.
    constexpr qint64 kLargestSheetPixels =
        qint64(2 * kMaxTiles) * kPixelsPerTile * kLargestScale * kLargestScale;
    if (qint64(layout.width) * layout.height > kLargestSheetPixels)
        return QCoreApplication::translate(
                   "PngFormat", "A picture of %1 is no tile sheet: a tileset holds at most %2 "
                                "tiles.")
            .arg(sizeText(QSize(int(layout.width), int(layout.height))))
            .arg(kMaxTiles);
    QByteArray samples(qsizetype(layout.rowBytes * layout.height), Qt::Uninitialized);
    if (!pngReadSamples(&reading, reinterpret_cast<unsigned char *>(samples.data())) ||
        !pngReadTexts(&reading))
        return QCoreApplication::translate("PngFormat",
                                           "The PNG picture is damaged or incomplete (%1).")
            .arg(QCoreApplication::translate("PngFormat", "Unable to read image data"));

    picture.layout_ = layout;
    picture.samples_ = std::move(samples);
    // A key given twice holds its last text.
    for (int i = 0; i < reading.textCount; ++i) {
        const PngTextEntry &text = reading.texts[i];
        const qsizetype length = qsizetype(text.length);
        picture.texts_.insert(QString::fromLatin1(text.key),
                              text.utf8 ? QString::fromUtf8(text.text, length)
                                        : QString::fromLatin1(text.text, length));
    }
    return std::nullopt;
}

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
Refusal readChunks(const QMap<QString, QString> &texts, SheetFacts &facts)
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
        const QString text = texts.value(number.key);
        if (text.isEmpty())
            continue;
        facts.*number.value = boundedNumber(text, number.lowest, number.highest);
        if (!(facts.*number.value))
            return chunkProblem(number.key, text, number.lowest, number.highest);
    }
    if (texts.contains(kPngNameKey)) {
        facts.name = texts.value(kPngNameKey);
        if (const auto problem = tilesetNameProblem(*facts.name))
            return QCoreApplication::translate("PngFormat", "The text chunk \"%1\" is refused: %2")
                .arg(kPngNameKey, *problem);
    }
    return std::nullopt;
}

// What was typed wins over what the picture says; a disagreement is said.
template <typename Value>
std::optional<Value> preferTyped(const std::optional<Value> &typed,
                                 const std::optional<Value> &stored, const char *disagreement,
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
        warnings.append(
            QCoreApplication::translate("PngFormat", disagreement).arg(shownTyped, shownStored));
    }
    return typed;
}

// The blocks of a sheet: `perRow` to a row, each `scale` pixels per tile
// pixel, sampled at the centre of each pixel's block.
struct Sheet
{
    const PngPicture &picture;
    int scale;
    int perRow;

    std::uint8_t rowByte(int tile, int row) const
    {
        const int block = kTileSize * scale;
        const int centre = scale / 2;
        const int left = (tile % perRow) * block;
        const int y = (tile / perRow) * block + row * scale + centre;
        std::uint8_t value = 0;
        for (int column = 0; column < kTileSize; ++column)
            if (picture.isDark(left + column * scale + centre, y))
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
    // Each a whole sentence, %1 what was typed and %2 what the picture says.
    facts.scale = preferTyped(options.scale, stored.scale,
                              QT_TRANSLATE_NOOP("PngFormat", "The scale given, %1, is used where "
                                                             "the picture says %2."),
                              warnings);
    facts.count = preferTyped(options.count, stored.count,
                              QT_TRANSLATE_NOOP("PngFormat", "The count given, %1, is used where "
                                                             "the picture says %2."),
                              warnings);
    facts.solidStart =
        preferTyped(options.solidStart, stored.solidStart,
                    QT_TRANSLATE_NOOP("PngFormat", "The first solid tile given, %1, is used "
                                                   "where the picture says %2."),
                    warnings);
    facts.hurtyStart =
        preferTyped(options.hurtyStart, stored.hurtyStart,
                    QT_TRANSLATE_NOOP("PngFormat", "The first hurty tile given, %1, is used "
                                                   "where the picture says %2."),
                    warnings);
    facts.name = preferTyped(typedName, stored.name,
                             QT_TRANSLATE_NOOP("PngFormat", "The name given, %1, is used where "
                                                            "the picture says %2."),
                             warnings);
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
        return Notice(QCoreApplication::translate(
                          "PngFormat", "Block %1 beyond the count of %2 holds dark pixels and is "
                                       "left out.")
                          .arg(dark.first())
                          .arg(tiles));
    return Notice(QCoreApplication::translate(
                      "PngFormat", "%1 blocks (the first is block %2) beyond the count of %3 hold "
                                   "dark pixels and are left out.")
                      .arg(dark.size())
                      .arg(dark.first())
                      .arg(tiles));
}

// Whether every scale×scale block of the picture is one colour, as on a
// sheet drawn at `scale` pixels a tile pixel.
bool blocksAreWhole(const PngPicture &picture, int scale)
{
    const QSize size = picture.size();
    for (int top = 0; top + scale <= size.height(); top += scale)
        for (int left = 0; left + scale <= size.width(); left += scale) {
            const bool dark = picture.isDark(left, top);
            for (int y = top; y < top + scale; ++y)
                for (int x = left; x < left + scale; ++x)
                    if (picture.isDark(x, y) != dark)
                        return false;
        }
    return true;
}

// Whether the tiles of the picture at `scale` would be all blank or all
// solid: what a picture of few colours may be at any scale.
bool tilesAreUniform(const PngPicture &picture, int scale)
{
    const int block = kTileSize * scale;
    const Sheet sheet{picture, scale, picture.size().width() / block};
    const qint64 blocks = qint64(sheet.perRow) * (picture.size().height() / block);
    std::optional<std::uint8_t> seen;
    for (int tile = 0; tile < blocks; ++tile)
        for (int row = 0; row < kTileSize; ++row) {
            const std::uint8_t value = sheet.rowByte(tile, row);
            if ((value != 0 && value != 0xFF) || (seen && *seen != value))
                return false;
            seen = value;
        }
    return true;
}

// The scale a sheet without our chunks was drawn at: the largest from 2 up
// at which its sides hold whole blocks and every pixel block is one colour,
// or 1. What is guessed is said, with the option that overrules it.
int detectedScale(const PngPicture &picture, Warnings &warnings)
{
    const QSize size = picture.size();
    for (int scale = kLargestScale; scale >= 2; --scale) {
        const int block = kTileSize * scale;
        if (size.width() % block != 0 || size.height() % block != 0 ||
            !blocksAreWhole(picture, scale))
            continue;
        if (tilesAreUniform(picture, scale)) {
            warnings.append(
                Notice(QCoreApplication::translate(
                           "PngFormat", "Every %1×%1 block of the picture is one colour, but at "
                                        "that scale its tiles would all be alike, so it is read "
                                        "pixel for pixel.")
                           .arg(scale),
                       Remedy::Scale, scale));
            return 1;
        }
        warnings.append(
            Notice(QCoreApplication::translate(
                       "PngFormat", "The picture does not say its scale, and every %1×%1 block of "
                                    "it is one colour, so it is read at %1 pixels a tile pixel.")
                       .arg(scale),
                   Remedy::Scale, 1));
        return scale;
    }
    return 1;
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

// How the picture divides into tiles at a scale: blocks to a row, blocks in
// all, and the tiles read from them.
struct SheetLayout
{
    int block = 0;
    int perRow = 0;
    qint64 blocks = 0;
    int tiles = 0;
};

// Checks that the picture is a sheet of whole blocks holding the count (or,
// without one, no more blocks than a tileset has tiles).
Refusal layOutSheet(QSize size, int scale, std::optional<int> count, SheetLayout &layout)
{
    const int block = kTileSize * scale;
    if (size.width() % block != 0 || size.height() % block != 0)
        return QCoreApplication::translate("PngFormat",
                                           "A picture of %1 is not made of whole %2×%2 blocks.")
            .arg(sizeText(size))
            .arg(block);
    const int perRow = size.width() / block;
    const qint64 blocks = qint64(perRow) * (size.height() / block);

    // Without a count every block is a tile; with one, the picture may also
    // hold the empty cells of a sheet's last row, but no more.
    const qint64 largest = count ? kMaxTiles + perRow - 1 : kMaxTiles;
    if (blocks > largest) {
        const QString reason =
            QCoreApplication::translate("PngFormat", "A picture of %1 holds %2 blocks of %3×%3; a "
                                                     "tileset holds at most %4 tiles.")
                .arg(sizeText(size))
                .arg(blocks)
                .arg(block)
                .arg(kMaxTiles);
        if (const int larger = scaleThatReads(size, scale))
            return Notice(reason + QLatin1Char(' ') +
                              QCoreApplication::translate(
                                  "PngFormat", "It reads as a sheet at %1 pixels per tile "
                                               "pixel.")
                                  .arg(larger),
                          Remedy::Scale, larger);
        return reason;
    }
    if (count && *count > blocks)
        return QCoreApplication::translate(
                   "PngFormat", "A picture of %1 holds %2 blocks of %3×%3, fewer than the count "
                                "of %4 tiles.")
            .arg(sizeText(size))
            .arg(blocks)
            .arg(block)
            .arg(*count);
    layout = {block, perRow, blocks, count.value_or(static_cast<int>(blocks))};
    return std::nullopt;
}

// The tileset the sheet's first `tiles` blocks hold, with the settled starts.
Tileset recordOf(const Sheet &sheet, int tiles, const SheetFacts &settled)
{
    Tileset record;
    record.tileCount = static_cast<std::uint8_t>(tiles);
    record.solidStart = static_cast<std::uint8_t>(settled.solidStart.value_or(0));
    record.hurtyStart = static_cast<std::uint8_t>(settled.hurtyStart.value_or(0));
    for (int tile = 0; tile < tiles; ++tile)
        for (int row = 0; row < kTileSize; ++row)
            record.packedRow(row, tile) = sheet.rowByte(tile, row);
    return record;
}

} // namespace

Refusal readPng(const QByteArray &png, const ReadOptions &options, TilesetSource &source,
                Warnings &warnings)
{
    PngPicture picture;
    if (Refusal refusal = decodePng(png, picture))
        return refusal;
    SheetFacts facts;
    if (Refusal refusal = readChunks(picture.texts(), facts))
        return refusal;
    Warnings disagreements;
    const SheetFacts settled = settledFacts(facts, options, disagreements);
    const bool ownChunks =
        facts.scale || facts.count || facts.solidStart || facts.hurtyStart || facts.name;
    const int scale = settled.scale ? *settled.scale
                      : ownChunks   ? 1
                                    : detectedScale(picture, disagreements);
    SheetLayout layout;
    if (Refusal refusal = layOutSheet(picture.size(), scale, settled.count, layout))
        return refusal;

    const Sheet sheet{picture, scale, layout.perRow};
    const Tileset record = recordOf(sheet, layout.tiles, settled);
    warnings += disagreements;
    if (auto dark = darkBeyondCount(sheet, layout.tiles, layout.blocks))
        warnings.append(*dark);
    source = TilesetSource{};
    source.bytes = tilesetFileBytes(record, tilesetHeaderForName(settled.name.value_or(QString())));
    source.storedSize = source.bytes.size();
    return std::nullopt;
}

} // namespace quorvex::tiles

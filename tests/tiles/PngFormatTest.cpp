// The sheet as written on disk (1-bit indexed, text chunks, white empty
// cells) and the rules for reading a picture an image editor saved.

#include "libtiles/Conversion.h"
#include "support/TempFolder.h"
#include "tiles/TilesTestSupport.h"

#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

using namespace quorvex;
using namespace quorvex::tiles;

// Loads a whole tileset file's bytes, expecting it to load. It uses EXPECT rather than ASSERT
// because gtest's fatal assertions only work in functions returning void. If loading fails, the
// caller gets a default LoadedTileset and the failure is already recorded.
LoadedTileset loaded(const QByteArray &file)
{
    LoadedTileset tileset;
    EXPECT_TRUE(
        loadSource(TilesetSource{file, file.size(), std::nullopt, true, {}, {}, false}, tileset));
    return tileset;
}

TEST(PngOutput, IsAOneBitIndexedSheetWithTheTilesetInTextChunks)
{
    const QByteArray file = test::randomTilesetFile(37, 5, "SHEET");
    QByteArray png;
    // The options are {columns, scale}, so this asks for 16 tiles per row at 2 pixels per tile
    // pixel. A falsy result means the sheet was written.
    ASSERT_FALSE(pngFileBytes(loaded(file), {16, 2}, png));

    // IHDR right after the signature: width, height, bit depth, colour type.
    ASSERT_EQ(png.mid(12, 4), "IHDR");
    // Width is columns × 8 × scale: 16 × 8 × 2 = 256 pixels.
    EXPECT_EQ(qFromBigEndian<quint32>(png.constData() + 16), 16u * 8 * 2);
    // The 37 tiles fill 16 columns in 3 rows (16 + 16 + 5), so the height is 3 × 8 × 2 = 48
    // pixels.
    EXPECT_EQ(qFromBigEndian<quint32>(png.constData() + 20), 3u * 8 * 2);
    EXPECT_EQ(png[24], 1) << "bit depth";
    EXPECT_EQ(png[25], 3) << "colour type: indexed";
    // A tEXt chunk's data start with its keyword, a NUL, then the text. Searching for the chunk
    // type directly followed by keyword and value ties each pair to a tEXt chunk, not to bytes
    // elsewhere.
    const std::pair<const char *, const char *> chunks[] = {{"Quorvex Name", "SHEET"},
                                                            {"Quorvex Count", "37"}};
    for (const auto &[key, value] : chunks)
        EXPECT_TRUE(png.contains("tEXt" + QByteArray(key) + '\0' + value)) << key;

    // Converting to RGB32 turns the 1-bit palette into plain colours, so pixels can be compared
    // with qRgb values.
    const QImage image = QImage::fromData(png).convertToFormat(QImage::Format_RGB32);
    const Tileset &record = loaded(file).record;
    // 48 cells are 3 rows of 16. Cells 37 to 47 hold no tile and must come out all white.
    for (int tile = 0; tile < 48; ++tile)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // At scale 2, each tile pixel covers 2×2 sheet pixels, so y/2 and x/2 give its row
                // and column. Bit 0x80 >> column is the leftmost pixel of the packed row byte; for
                // example, x = 5 gives column 2 and mask 0x20.
                const bool on = tile < 37 && (record.packedRow(y / 2, tile) & (0x80 >> (x / 2)));
                // Cell placement is row-major: tile 17 sits in cell column 1, cell row 1, whose
                // top-left pixel is (16, 16).
                const QRgb pixel = image.pixel((tile % 16) * 16 + x, (tile / 16) * 16 + y);
                ASSERT_EQ(pixel, on ? qRgb(0, 0, 0) : qRgb(255, 255, 255))
                    << "tile " << tile << " x " << x << " y " << y;
            }
}

// A picture drawn at scale 3 with colours and transparency: only the
// centre pixel of each 3×3 block counts, dark below grey 128 and opaque
// from alpha 128.
TEST(PngInput, SamplesTheBlockCentresForDarkOpaquePixels)
{
    // Two 8×8 tiles side by side at scale 3: 48 × 24 pixels, with no text chunks.
    QImage image(2 * 8 * 3, 8 * 3, QImage::Format_ARGB32);
    image.fill(qRgba(255, 255, 255, 255));
    struct Pixel
    {
        int tile, row, column;
        QRgb colour;
        bool on;
    };
    // The cases sit on both sides of each threshold: grey 127 is dark and 128 is not; alpha 128 is
    // opaque and 127 is not, so a black pixel at alpha 127 stays off.
    const Pixel pixels[] = {
        {0, 0, 0, qRgba(0, 0, 0, 255), true},
        {0, 0, 1, qRgba(127, 127, 127, 255), true},
        {0, 0, 2, qRgba(128, 128, 128, 255), false},
        {0, 0, 3, qRgba(0, 0, 0, 128), true},
        {0, 0, 4, qRgba(0, 0, 0, 127), false},
        {0, 3, 7, qRgba(200, 0, 0, 255), true}, // grey 62
        {1, 7, 7, qRgba(0, 0, 200, 255), true},
        {1, 0, 0, qRgba(255, 255, 0, 255), false},
    };
    // The centre of a 3×3 block is at column × 3 + 1, row × 3 + 1, and tile 1 starts 8 × 3 = 24
    // pixels right. For example, tile 1, row 7, column 7 lands at (46, 22).
    for (const Pixel &pixel : pixels)
        image.setPixel(pixel.tile * 24 + pixel.column * 3 + 1, pixel.row * 3 + 1, pixel.colour);
    // Dark pixels off the centre of their blocks count for nothing.
    image.setPixel(24 + 0, 0, qRgba(0, 0, 0, 255));
    // Both off-centre pixels lie in tile 1's block for row 0, column 0, whose centre (25, 1) is
    // yellow. That tile pixel must stay off despite two black pixels in its block.
    image.setPixel(24 + 2, 2, qRgba(0, 0, 0, 255));

    // With no chunks in the picture, the typed name and starts are all the head gets. The count
    // comes from the 2 blocks the picture holds.
    ReadOptions options;
    options.scale = 3;
    options.solidStart = 1;
    options.hurtyStart = 200;
    options.name = QStringLiteral("drawn");
    TilesetSource source;
    Warnings warnings;
    ASSERT_FALSE(readPng(test::pngOf(image), options, source, warnings));
    EXPECT_TRUE(warnings.isEmpty());
    // The expected file is built from a Tileset through the writer of tileset files, not by
    // reading pictures, so the two paths check each other.
    Tileset expected;
    expected.tileCount = 2;
    expected.solidStart = 1;
    expected.hurtyStart = 200;
    for (const Pixel &pixel : pixels)
        if (pixel.on)
            expected.packedRow(pixel.row, pixel.tile) |=
                static_cast<std::uint8_t>(0x80 >> pixel.column);
    // The typed name "drawn" appears upper-cased in the head.
    EXPECT_EQ(source.bytes.toHex(), tilesetFileBytes(expected, "R5Y_DRAWN").toHex());
}

// What the user typed wins over the picture's chunks, each disagreement
// said once; an option that agrees, or a chunk not overridden, says nothing.
TEST(PngInput, TypedOptionsWinOverTheChunksWithAWarning)
{
    const QByteArray file = test::randomTilesetFile(37, 9, "CHUNK");
    QByteArray png;
    // 32 columns at scale 1 make a 256 × 16 picture of 64 cells, of which the first 37 hold tiles.
    ASSERT_FALSE(pngFileBytes(loaded(file), {32, 1}, png));
    TilesetSource source;
    Warnings warnings;
    // With no options, the chunks restore count, name and starts, so the read gives back the very
    // bytes that were written.
    ASSERT_FALSE(readPng(png, {}, source, warnings));
    EXPECT_EQ(source.bytes, file);
    EXPECT_TRUE(warnings.isEmpty());

    ReadOptions options;
    options.count = 5;
    options.solidStart = 3;
    // Byte 11 of the head is the first hurty tile; typing the same value must not produce a
    // warning.
    options.hurtyStart = static_cast<std::uint8_t>(file[11]); // agrees
    options.name = QStringLiteral("other");
    ASSERT_FALSE(readPng(png, options, source, warnings));
    EXPECT_EQ(storedTileCount(source.bytes), 5);
    EXPECT_EQ(source.bytes.mid(10, 2), QByteArray(1, '\x03') + file[11]);
    EXPECT_EQ(source.bytes.left(9), "R5Y_OTHER");
    // Only the first 5 tiles' rows (5 × 8 bytes) follow the 12-byte head.
    EXPECT_EQ(source.bytes.mid(12), file.mid(12, 5 * 8));
    QStringList texts;
    for (const Notice &warning : warnings)
        texts << warning.text;
    // Four warnings: count, solid start, name, and the blocks past the typed count. The agreeing
    // hurty start adds none.
    EXPECT_EQ(texts.size(), 4) << texts.join('|').toStdString();
    for (const char *said :
         {"count given, 5, is used where the picture says 37", "first solid tile given, 3,",
          "name given, \"OTHER\"", "32 blocks (the first is block 5) beyond the count of 5"})
        EXPECT_TRUE(texts.join('|').contains(QString::fromUtf8(said))) << said;

    // Without chunks, the options decide and every block counts.
    QImage plain(32 * 8, 2 * 8, QImage::Format_RGB32);
    // 32 × 2 cells of white, holding no chunks.
    plain.fill(Qt::white);
    // One dark pixel: no larger scale fits the picture, so none is guessed.
    plain.setPixel(1, 1, qRgb(0, 0, 0));
    // Cleared so the check at the end sees only what the chunkless reads report.
    warnings.clear();
    ASSERT_FALSE(readPng(test::pngOf(plain), ReadOptions{}, source, warnings));
    // Without chunks or a typed count, all 32 × 2 = 64 blocks become tiles.
    EXPECT_EQ(storedTileCount(source.bytes), 64);
    // No name from chunks or options leaves five spaces after "R5Y_".
    EXPECT_EQ(source.bytes.left(9), "R5Y_     ");
    ASSERT_FALSE(readPng(test::pngOf(plain), options, source, warnings));
    EXPECT_EQ(storedTileCount(source.bytes), 5);
    // The head holds count 5, solid start 3 and the typed hurty start at bytes 9 to 11.
    EXPECT_EQ(source.bytes.mid(9, 3), QByteArray("\x05\x03", 2) + file[11]);
    // A picture without chunks gives nothing for the options to disagree with, so no warning is
    // given.
    EXPECT_TRUE(warnings.isEmpty());
}

TEST(PngInput, RefusedPicturesNameTheirSize)
{
    struct Case
    {
        QSize size;
        std::optional<int> count;
        const char *reason;
    };
    // 128 × 128 holds 16 × 16 = 256 blocks, one more than a tileset can hold. 512 × 40 holds 64 ×
    // 5 = 320 blocks even with a count of 255. 5000 is a whole multiple of 8, so the last case is
    // refused by its size alone.
    const Case cases[] = {
        {{20, 16}, {}, "20×16 pixels is not made of whole 8×8 blocks"},
        {{128, 128}, {}, "128×128 pixels holds 256 blocks"},
        {{16, 8}, 3, "16×8 pixels holds 2 blocks of 8×8, fewer than the count of 3"},
        {{8 * 64, 8 * 5}, 255, "512×40 pixels holds 320 blocks"},
        {{5000, 5000}, {}, "5000×5000 pixels is no tile sheet"},
    };
    for (const Case &testCase : cases) {
        // The pixels are all one value; every refusal here comes from the size and count.
        QImage image(testCase.size, QImage::Format_Mono);
        image.fill(0);
        ReadOptions options;
        options.count = testCase.count;
        TilesetSource source;
        Warnings warnings;
        const Refusal error = readPng(test::pngOf(image), options, source, warnings);
        ASSERT_TRUE(error) << testCase.reason;
        EXPECT_TRUE(error->text.contains(QString::fromUtf8(testCase.reason)))
            << error->text.toStdString();
    }
}

// A file that is no PNG, one cut short, and a sheet enlarged in an image
// editor each get their own reason; the enlarged one names the scale that
// reads it.
TEST(PngInput, DamagedAndScaledPicturesSayWhatIsWrong)
{
    const QByteArray file = test::randomTilesetFile(37, 12, "BIG");
    QByteArray png;
    ASSERT_FALSE(pngFileBytes(loaded(file), {32, 1}, png));
    const QImage written = QImage::fromData(png);
    // Scaling by 4 turns each pixel into a 4 × 4 block, so the 256 × 16 sheet becomes 1024 × 64.
    QImage enlarged = written.convertToFormat(QImage::Format_RGB32).scaled(written.size() * 4);
    // Copied so the enlarged picture carries the same name and count chunks as the written one.
    for (const QString &key : written.textKeys())
        enlarged.setText(key, written.text(key));
    TilesetSource source;
    Warnings warnings;
    // The cases are: a tileset head instead of a PNG signature, the first 5 bytes of the PNG, half
    // of it, and the enlarged sheet. Only the enlarged sheet gets a remedy, Remedy::Scale.
    const struct
    {
        QByteArray bytes;
        const char *reason;
        Remedy remedy;
    } cases[] = {
        {"R5Y_ABCDE\x01", "The file is not a PNG picture.", Remedy::None},
        {png.left(5), "The PNG picture is damaged or incomplete.", Remedy::None},
        {png.left(png.size() / 2), "The PNG picture is damaged or incomplete", Remedy::None},
        {test::pngOf(enlarged), "It reads as a sheet at 4 pixels per tile pixel.", Remedy::Scale},
    };
    for (const auto &testCase : cases) {
        const Refusal error = readPng(testCase.bytes, {}, source, warnings);
        ASSERT_TRUE(error) << testCase.reason;
        EXPECT_TRUE(error->text.contains(QString::fromUtf8(testCase.reason)))
            << error->text.toStdString();
        EXPECT_EQ(error->remedy, testCase.remedy) << testCase.reason;
    }
    ReadOptions atFour;
    atFour.scale = 4;
    // Read at the scale the refusal names, with the chunks still present, the enlarged sheet gives
    // back the original file exactly.
    ASSERT_FALSE(readPng(test::pngOf(enlarged), atFour, source, warnings));
    EXPECT_EQ(source.bytes, file);
}

} // namespace

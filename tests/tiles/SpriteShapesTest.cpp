// Sprites of other shapes than the 8×8 tile: read right when their layout
// is given, refused naming the remedy when the data show another layout,
// and cut into tiles exactly as a game draws them.

#include "libtiles/Conversion.h"
#include "libtiles/RawTiles.h"
#include "libtiles/SpriteLayout.h"
#include "model/TilesetFile.h"
#include "support/TempFolder.h"
#include "tiles/TilesTestSupport.h"

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace quorvex;
using namespace quorvex::tiles;

QByteArray tileRowsOf(const LoadedTileset &tileset)
{
    // The first kHeadSize bytes of the canonical file are the header. What remains is the tile
    // rows, 8 bytes a tile, so the cases compare tile data alone.
    return canonicalBytes(tileset).mid(kHeadSize);
}

// Two tiles, a smiley and a bar, drawn at `scale` pixels a tile pixel
// without any text chunk, as an image editor saves an enlarged sheet.
QByteArray scaledSheet(int scale)
{
    // Each byte is one tile row with bit 0x80 as the leftmost pixel; the 16 bytes make two tiles.
    const QByteArray rows = QByteArray::fromHex("3c4299a58199423c"
                                                "ff000000000000ff");
    // The image is two tiles wide and one high, each tile pixel scale×scale, so at scale 4 it is
    // 64×32.
    QImage image(2 * 8 * scale, 8 * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Every set bit paints a scale×scale black block. For example, in row byte 0x3c at column 2,
    // 0x80 >> 2 is 0x20, which is set, so at scale 4 pixels x 8 to 11 are painted.
    for (int tile = 0; tile < 2; ++tile)
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 8; ++column)
                if (static_cast<std::uint8_t>(rows[tile * 8 + row]) & (0x80 >> column))
                    for (int y = 0; y < scale; ++y)
                        for (int x = 0; x < scale; ++x)
                            image.setPixel((tile * 8 + column) * scale + x, row * scale + y,
                                           qRgb(0, 0, 0));
    return test::pngOf(image);
}

// Each layout a real sprite table comes in: without its option it is read
// right or refused (or warned about) naming the remedy, and with the remedy
// it is read right.
TEST(SpriteShapes, EachLayoutIsReadRightOrRefusedNamingTheRemedy)
{
    struct Case
    {
        const char *what;
        const char *file;
        QByteArray bytes;
        // Without the remedy: the remedy named, or None where the data read
        // as they are (a layout that cannot show itself).
        Remedy named;
        // A true value means the import must be refused. A false value with a Remedy other than
        // None means a warning plus a read, and false with None means a silent read, following the
        // three branches below.
        bool refused;
        const char *said;       // part of what is said, English plurals applied
        const char *rowsAsRead; // the tiles read without the remedy, where read
        // The remedy applied, and the tiles it gives.
        void (*apply)(ReadOptions &options);
        const char *rows;
    };
    // The first case expects the two header bytes 08 06 to be read as tile data, giving
    // "08063c..". With sizeHeader set, the 6 sprite rows fill a tile and the last 2 rows are zero
    // padding.
    const Case cases[] = {
        {"a size header in assembly, whole tiles with it: a warning", "icon.asm",
         "icon:\n  .db 8,6\n  .db $3C,$42,$A5,$81,$42,$3C\n", Remedy::SizeHeader, false,
         "The first two bytes of the label icon at line 1 may be the width and height of a "
         "sprite of 8×6 pixels",
         "08063c42a581423c", [](ReadOptions &options) { options.sizeHeader = true; },
         "3c42a581423c0000"},
        {"a size header in C, z88dk's layout: refused", "smiley.c",
         "const unsigned char smiley[] = {8, 8, 0x3C, 0x42, 0x99, 0xA5, 0x81, 0x99, 0x42, "
         "0x3C};\n",
         Remedy::SizeHeader, true,
         "The first two bytes of the array smiley at line 1 may be the width and height of a "
         "sprite of 8×8 pixels",
         nullptr, [](ReadOptions &options) { options.sizeHeader = true; }, "3c4299a58199423c"},
        {"two 8×6 sprites: a part tile, refused", "short.asm",
         "pair:\n  .db $3C,$42,$A5,$81,$42,$3C\n  .db $FF,$81,$81,$81,$81,$FF\n", Remedy::Layout,
         true,
         "The label pair at line 1 holds 12 bytes, which are no whole number of 8-byte tiles.",
         nullptr,
         [](ReadOptions &options) {
             // With an 8×6 shape, each 6-byte sprite becomes one tile padded with two zero rows,
             // hence the 0000 ending of each expected tile.
             options.sprite = SpriteShape{8, 6};
         },
         "3c42a581423c0000"
         "ff81818181ff0000"},
        {"a 16×16 sprite: whole tiles, read as they are", "big.asm",
         [] {
             // This builds 16 lines of two bytes: the left byte is always $F0, and the right byte
             // is $0F on odd rows and $00 on even ones.
             QByteArray text = "big:\n";
             for (int row = 0; row < 16; ++row)
                 text += "  .db $F0," + QByteArray(row % 2 ? "$0F" : "$00") + "\n";
             return text;
         }(),
         Remedy::None, false, "",
         // Left and right halves interleaved: what info --pixels shows
         // before anything is used.
         "f000f00ff000f00ff000f00ff000f00ff000f00ff000f00ff000f00ff000f00f",
         [](ReadOptions &options) {
             // A 16×16 sprite is cut band by band, left tile then right tile, giving 4 tiles. Left
             // halves are all F0, and right halves alternate 00 and 0F.
             options.sprite = SpriteShape{16, 16};
         },
         "f0f0f0f0f0f0f0f0"
         "000f000f000f000f"
         "f0f0f0f0f0f0f0f0"
         "000f000f000f000f"},
        {"two labels of odd sizes: the first refused, never shifting the second", "two.z80",
         "first:\n  .db $3C,$42,$99,$A5,$81,$99,$42,$3C,$FF\nsecond:\n  .db "
         "$18,$18,$18,$18,$18,$18,$18,$18\n",
         Remedy::Layout, true,
         "The label first at line 1 holds 9 bytes, which are no whole number of 8-byte tiles.",
         nullptr, [](ReadOptions &options) { options.label = QStringLiteral("second"); },
         "1818181818181818"},
        {"a 16×2 sprite in hex text, a row a line: no whole tile on a line, refused", "wide.hex",
         "F00F\n0FF0\n", Remedy::None, true, "Line 1 holds 4 hex digits, not a multiple of 16",
         nullptr,
         [](ReadOptions &options) {
             // Each line is one 16-pixel row, 2 bytes. The sprite becomes a left tile of F0, 0F
             // and a right tile of 0F, F0, each padded to 8 rows.
             options.sprite = SpriteShape{16, 2};
         },
         "f00f000000000000"
         "0ff0000000000000"},
        {"a sheet drawn at 4 pixels a pixel, without chunks: read at 4 with a warning", "sheet.png",
         scaledSheet(4), Remedy::Scale, false,
         "The picture does not say its scale, and every 4×4 block of it is one colour, so it "
         "is read at 4 pixels a tile pixel.",
         "3c4299a58199423cff000000000000ff", [](ReadOptions &options) { options.scale = 4; },
         "3c4299a58199423c"
         "ff000000000000ff"},
    };
    // Each case is imported twice: once with no options to check the refusal, warning or silent
    // read, and once with its remedy applied.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        // The file name's extension is part of the case, alongside its bytes.
        folder.writeFile(QString::fromLatin1(c.file), c.bytes);
        const QString path = folder.filePath(QString::fromLatin1(c.file));
        LoadedTileset tileset;
        Warnings warnings;
        const Refusal refusal = importTileset(path, {}, tileset, warnings);
        if (c.refused) {
            // An ASSERT ends the whole test, not just this case, since a missing refusal leaves
            // nothing further to check.
            ASSERT_TRUE(refusal);
            EXPECT_EQ(refusal->remedy, c.named);
            EXPECT_TRUE(refusal->text.contains(QString::fromUtf8(c.said)))
                << refusal->text.toStdString();
        } else if (c.named != Remedy::None) {
            // gtest evaluates the streamed message only when the assertion fails, which here is
            // exactly when refusal holds a value to dereference.
            ASSERT_FALSE(refusal) << refusal->text.toStdString();
            // Exactly one warning is expected, and it must name the same remedy a refusal would.
            ASSERT_EQ(warnings.size(), 1);
            EXPECT_EQ(warnings.first().remedy, c.named);
            EXPECT_TRUE(warnings.first().text.contains(QString::fromUtf8(c.said)))
                << warnings.first().text.toStdString();
            EXPECT_EQ(tileRowsOf(tileset).toHex().toStdString(), c.rowsAsRead);
        } else {
            ASSERT_FALSE(refusal) << refusal->text.toStdString();
            EXPECT_TRUE(warnings.isEmpty());
            EXPECT_EQ(tileRowsOf(tileset).toHex().toStdString(), c.rowsAsRead);
        }

        // Fresh options each time, so only the one remedy differs from the first import.
        ReadOptions remedied;
        c.apply(remedied);
        Warnings none;
        const Refusal again = importTileset(path, remedied, tileset, none);
        ASSERT_FALSE(again) << again->text.toStdString();
        // none.first() runs only on failure, when the list is non-empty. A remedied read must be
        // silent, including the scale case, where the option only confirms what was guessed.
        EXPECT_TRUE(none.isEmpty()) << none.first().text.toStdString();
        EXPECT_EQ(tileRowsOf(tileset).toHex().toStdString(), c.rows);
    }
}

// A size header asked for must describe the data exactly, and agree with a
// sprite size given as well; an explicit 8x8 silences the guess.
TEST(SpriteShapes, SizeHeadersAreCheckedAndTheGuessCanBeSilenced)
{
    struct Case
    {
        const char *what;
        const char *text;
        bool sizeHeader;
        std::optional<SpriteShape> sprite;
        const char *refusal; // part of it; null when read without a word
    };
    // Traced sizes: 8×2 takes 1 byte a row times 2 rows, plus 2 header bytes, making 4 against the
    // 5 given. 65 exceeds the 64 limit. 8,2 agrees or disagrees with the given shape. An explicit
    // 8×8 reads 8,6,... as one plain tile, and 16×1 takes 2 bytes, which 5 does not divide.
    const Case cases[] = {
        {"a length that is not the head's", "a: .db 8,2,1,2,3\n", true, std::nullopt,
         "The label a at line 1 holds 5 bytes, where a sprite of 8×2 pixels and its two size "
         "bytes take 4."},
        {"a width beyond 64", "a: .db 65,1,1,2,3,4,5,6,7,8,9\n", true, std::nullopt,
         "does not begin with a sprite's width and height, each from 1 to 64 pixels."},
        {"a head that disagrees with --sprite", "a: .db 8,2,1,2\n", true, SpriteShape{8, 3},
         "describe a sprite of 8×2 pixels, not the 8×3 asked for."},
        {"a head that agrees with --sprite", "a: .db 8,2,1,2\n", true, SpriteShape{8, 2}, nullptr},
        {"--sprite 8x8 reads a look-alike head as tile rows", "a: .db 8,6,1,2,3,4,5,6\n", false,
         SpriteShape{8, 8}, nullptr},
        {"a part sprite", "a: .db 1,2,3,4,5\n", false, SpriteShape{16, 1},
         "holds 5 bytes, which are no whole number of 16×1 sprites of 2 bytes."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        folder.writeFile(QStringLiteral("a.asm"), c.text);
        ReadOptions options;
        options.sizeHeader = c.sizeHeader;
        options.sprite = c.sprite;
        LoadedTileset tileset;
        Warnings warnings;
        const Refusal refusal =
            importTileset(folder.filePath(QStringLiteral("a.asm")), options, tileset, warnings);
        // A null refusal text means the data must be read with no refusal and no warning.
        if (c.refusal) {
            ASSERT_TRUE(refusal);
            EXPECT_TRUE(refusal->text.contains(QString::fromUtf8(c.refusal)))
                << refusal->text.toStdString();
        } else {
            ASSERT_FALSE(refusal) << refusal->text.toStdString();
            // warnings.first() is evaluated only when the list is non-empty, which is when this
            // expectation fails.
            EXPECT_TRUE(warnings.isEmpty()) << warnings.first().text.toStdString();
        }
    }
}

// In hex text --count counts the tiles the sprites became.
TEST(SpriteShapes, HexTextCountsTheTilesSpritesBecome)
{
    test::TempFolder folder;
    // At 16×2, each sprite is 2 lines of 2 bytes, so these four lines are two sprites. Each sprite
    // is 2 tiles across and 1 down, making 4 tiles in all.
    folder.writeFile(QStringLiteral("two.hex"), "F00F\n0FF0\nAAAA\n5555\n");
    FileTarget in;
    // The input is described once and reused for every count.
    ASSERT_FALSE(describeInput(folder.filePath(QStringLiteral("two.hex")), in));
    const struct
    {
        int count;
        int tiles;   // 0: refused
        int sprites; // those whose first tile is kept
    } cases[] = {{4, 4, 2}, {3, 3, 2}, {2, 2, 1}, {5, 0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        ReadOptions options;
        options.sprite = SpriteShape{16, 2};
        options.count = c.count;
        TilesetSource source;
        Warnings warnings;
        const Refusal refusal = readSource(in, options, source, warnings);
        if (c.tiles == 0) {
            ASSERT_TRUE(refusal);
            EXPECT_TRUE(refusal->text.contains(QLatin1String("fewer than the 5 asked for")))
                << refusal->text.toStdString();
            continue;
        }
        ASSERT_FALSE(refusal) << refusal->text.toStdString();
        EXPECT_EQ(storedTileCount(source.bytes), c.tiles);
        EXPECT_EQ(source.sprites.size(), c.sprites);
        // The first stored tile is always sprite 0's left half, F0 then 0F padded, whatever the
        // count.
        EXPECT_EQ(source.bytes.mid(kHeadSize, 16).toHex(), "f00f000000000000"
                                                           "0ff0000000000000");
    }
}

TEST(SpriteShapes, SizesAreWidthByHeightFromOneToSixtyFour)
{
    // Both bounds, 1 and 64, are accepted, and either case of x is allowed. Zero, 65, a missing
    // height, spaces and a sign are all rejected.
    const std::pair<const char *, std::optional<SpriteShape>> cases[] = {
        {"8x8", SpriteShape{8, 8}},   {"16x16", SpriteShape{16, 16}}, {"1x64", SpriteShape{1, 64}},
        {"64X1", SpriteShape{64, 1}}, {"0x8", std::nullopt},          {"65x8", std::nullopt},
        {"8x", std::nullopt},         {"8 x 8", std::nullopt},        {"-8x8", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &[text, shape] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(spriteShapeNamed(QString::fromLatin1(text)), shape);
        // A problem text must exist exactly when no shape is parsed, so the two functions agree on
        // every input.
        EXPECT_EQ(spriteShapeProblem(QString::fromLatin1(text)).has_value(), !shape.has_value());
    }
    // in.asm is never created in the temp folder, so the bad option alone must end the run. It
    // gives exit 2, where the refusals in InfoSaysWhatConvertWouldDo give 1.
    const test::ToolRun run =
        test::runTiles({"convert", "in.asm", "kvqout12.bin", "--sprite", "65x8"}, QDir::tempPath());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.startsWith("quorvex-tiles: --sprite: ")) << run.err.toStdString();
}

// The property: any sprite written as a game keeps it, read with its size
// and put back together from the tiles, is the sprite, with the bits past
// its width ignored and the padding white.
TEST(SpriteShapes, RandomSpritesComeBackFromTheirTiles)
{
    // The fixed seed makes all 300 rounds repeat identically, so a failure can be reproduced.
    std::mt19937 random(31);
    for (int round = 0; round < 300; ++round) {
        const int width = 1 + int(random() % kLargestSpriteSide);
        const int height = 1 + int(random() % kLargestSpriteSide);
        const SpriteShape shape{width, height};
        // At most 64 tiles a sprite: three always fit in a tileset.
        const int count = 1 + int(random() % 3);
        SCOPED_TRACE(testing::Message() << width << "x" << height << " times " << count);
        // The pixels, and the bytes a game stores them as, written here
        // pixel by pixel: junk in the bits past the width.
        std::vector<std::vector<bool>> pixels(std::size_t(count * height),
                                              std::vector<bool>(std::size_t(width)));
        QByteArray data;
        // Each row takes whole bytes, so a width of 9 gives 2 bytes with 7 junk bits after the
        // ninth pixel.
        const int rowBytes = (width + 7) / 8;
        for (int y = 0; y < count * height; ++y) {
            QByteArray row(rowBytes, '\0');
            // The loop runs over every bit of the row, but only x < width is recorded in pixels.
            // The junk bits set past the width must therefore be dropped by the reader.
            for (int x = 0; x < rowBytes * 8; ++x) {
                const bool dark = random() % 2;
                if (x < width)
                    pixels[std::size_t(y)][std::size_t(x)] = dark;
                if (dark)
                    row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            }
            data += row;
        }
        TilesetSource source;
        Warnings warnings;
        // Sprites follow one another row by row, so sprite s's rows start at row s * height.
        ASSERT_FALSE(readRawTiles(data, source, warnings, shape));
        ASSERT_TRUE(warnings.isEmpty());
        // The tiles a sprite takes, rounded up. A 9×17 sprite takes 2 across and 3 down, 6 tiles
        // in all.
        const int across = (width + 7) / 8;
        const int down = (height + 7) / 8;
        ASSERT_EQ(storedTileCount(source.bytes), count * across * down);
        ASSERT_EQ(source.sprites.size(), count);
        for (int sprite = 0; sprite < count; ++sprite) {
            EXPECT_EQ(source.sprites[sprite].firstTile, sprite * across * down);
            for (int y = 0; y < down * 8; ++y)
                for (int x = 0; x < across * 8; ++x) {
                    // Tiles run sprite by sprite, then band by band, then left to right in a band.
                    // For a 9×17 sprite 1 at x 8, y 10, that gives 6 + 1 * 2 + 1 = tile 9.
                    const int tile = sprite * across * down + (y / 8) * across + x / 8;
                    const auto rowByte =
                        static_cast<std::uint8_t>(source.bytes[kHeadSize + tile * 8 + y % 8]);
                    const bool read = rowByte & (0x80 >> (x % 8));
                    // Any pixel beyond the width or height must read white. The && order means
                    // pixels is indexed only when y < height, so the index stays within that
                    // sprite's rows.
                    const bool drawn = x < width && y < height &&
                                       pixels[std::size_t(sprite * height + y)][std::size_t(x)];
                    ASSERT_EQ(read, drawn) << "sprite " << sprite << " at " << x << "," << y;
                }
        }
    }
}

// info reads as convert does: what convert refuses, info refuses with exit
// 1 (in JSON as {"file", "error"}), and it says what convert warns about.
TEST(SpriteShapes, InfoSaysWhatConvertWouldDo)
{
    test::TempFolder folder;
    // A calculator variable file whose one program, ASM, holds code and no tileset, so both info
    // and convert must refuse it.
    folder.writeFile(QStringLiteral("asm.8xp"),
                     test::variableFile(true, {{0x06, "ASM", test::programData("\xBB\x6D\xC9")}}));
    folder.writeFile(QStringLiteral("icon.asm"), "icon:\n  .db 8,6\n  .db 1,2,3,4,5,6\n");
    // Label a holds 9 bytes, which is no whole number of tiles, so reading stops before label b.
    folder.writeFile(QStringLiteral("two.asm"), "a:\n .db 1,2,3,4,5,6,7,8,9\nb:\n .db 1\n");

    const test::ToolRun program = test::runTiles({"info", "--json", "asm.8xp"}, folder.path());
    EXPECT_EQ(program.exitCode, 1);
    // With --json, a refusal is reported as an object carrying the file and the error, and no
    // count key.
    const QJsonObject object = QJsonDocument::fromJson(program.out).object();
    EXPECT_EQ(object.value("file").toString(), "asm.8xp");
    EXPECT_TRUE(object.value("error").toString().startsWith("The program ASM holds no tileset"))
        << program.out.toStdString();
    EXPECT_FALSE(object.contains("count"));
    const test::ToolRun converted =
        test::runTiles({"convert", "asm.8xp", "kvqout12.bin"}, folder.path());
    EXPECT_EQ(converted.exitCode, 1);
    // Both commands must print the same stderr for the same refusal.
    EXPECT_EQ(program.err, converted.err);

    const test::ToolRun warned = test::runTiles({"info", "icon.asm"}, folder.path());
    EXPECT_EQ(warned.exitCode, 0);
    EXPECT_TRUE(warned.err.startsWith("quorvex-tiles: icon.asm: warning: The first two bytes"))
        << warned.err.toStdString();
    EXPECT_TRUE(warned.err.contains("--size-header"));

    const test::ToolRun refused = test::runTiles({"info", "two.asm"}, folder.path());
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("The label a at line 1 holds 9 bytes"))
        << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("--label NAME"));

    // --strict turns the size-header warning into a refusal. Both commands then exit 1 with
    // identical text that says nothing was written.
    const test::ToolRun strict = test::runTiles({"info", "icon.asm", "--strict"}, folder.path());
    const test::ToolRun strictConvert =
        test::runTiles({"convert", "icon.asm", "kvqout12.bin", "--strict"}, folder.path());
    EXPECT_EQ(strict.exitCode, 1);
    EXPECT_EQ(strictConvert.exitCode, 1);
    EXPECT_EQ(strict.err, strictConvert.err);
    EXPECT_TRUE(strict.err.contains("Nothing was written")) << strict.err.toStdString();

    // With the remedy given there is no warning, and the one 8×6 sprite is listed as tile 0 alone.
    const test::ToolRun sprites =
        test::runTiles({"info", "icon.asm", "--size-header"}, folder.path());
    EXPECT_EQ(sprites.exitCode, 0) << sprites.err.toStdString();
    EXPECT_TRUE(sprites.err.isEmpty());
    EXPECT_TRUE(sprites.out.contains("  sprites: 1\n  sprite: icon, 8×6, 1 tile: 0 to 0\n"))
        << sprites.out.toStdString();
}

// Text art: tiles side by side as far as COLUMNS allows off a terminal,
// each band under the tiles' numbers.
TEST(SpriteShapes, InfoDrawsTheTilesAsTextToTheWidthGiven)
{
    test::TempFolder folder;
    // Three tiles: one with its top-left and bottom-right pixels set, one with a full top row, and
    // one with two middle pixels in its last row.
    folder.writeFile(
        QStringLiteral("three.asm"),
        "t:\n .db $80,0,0,0,0,0,0,1\n .db $FF,0,0,0,0,0,0,0\n .db 0,0,0,0,0,0,0,$18\n");
    struct Case
    {
        const char *columns;
        const char *art;
    };
    // Each tile is 8 characters with one space between tiles. Three tiles need 8 * 3 + 2 = 26
    // columns; at 17 only two fit (8 + 1 + 8), so the third starts a new band after a blank line.
    const Case cases[] = {
        {"26", "0        1        2\n"
               "#....... ######## ........\n"
               "........ ........ ........\n"
               "........ ........ ........\n"
               "........ ........ ........\n"
               "........ ........ ........\n"
               "........ ........ ........\n"
               "........ ........ ........\n"
               ".......# ........ ...##...\n"},
        {"17", "0        1\n"
               "#....... ########\n"
               "........ ........\n"
               "........ ........\n"
               "........ ........\n"
               "........ ........\n"
               "........ ........\n"
               "........ ........\n"
               ".......# ........\n"
               "\n"
               "2\n"
               "........\n"
               "........\n"
               "........\n"
               "........\n"
               "........\n"
               "........\n"
               "........\n"
               "...##...\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.columns);
        // COLUMNS is set only around this run and removed at once, so no other run sees the width.
        qputenv("COLUMNS", c.columns);
        const test::ToolRun run = test::runTiles({"info", "--pixels", "three.asm"}, folder.path());
        qunsetenv("COLUMNS");
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // The art is matched at the end of the output, after a blank line, whatever info prints
        // before it.
        EXPECT_TRUE(run.out.endsWith(QByteArray("\n\n") + c.art)) << run.out.toStdString();
    }
}

} // namespace

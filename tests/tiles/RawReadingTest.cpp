// Sprites kept as bare 8-byte tiles, as Axe games keep them in an AppVar:
// refused without --raw (naming it) where they would read as garbage, read
// with it by the one rule for raw data, and told apart by the library's
// import for a caller that asks.

#include "libtiles/Conversion.h"
#include "model/TilesetFile.h"
#include "support/TempFolder.h"
#include "tiles/TilesTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace quorvex;
using namespace quorvex::tiles;

// Six sprites of an Axe game: 48 bytes, the first of which (0x3C) read as a
// tileset head would say nothing sensible.
QByteArray sixSprites()
{
    QByteArray data;
    for (int at = 0; at < 48; ++at)
        data.append(static_cast<char>(0x3C + at * 5));
    return data;
}

QByteArray axeAppVar(const QByteArray &sprites)
{
    return test::variableFile(true, {{0x15, "KVQWXYZ", test::programData(sprites)}});
}

TEST(RawReading, AxeSpritesComeInRightOrNotAtAll)
{
    const QByteArray sprites = sixSprites();
    const QByteArray asTileset = QByteArray("R5Y_AXESP\x06\x00\x00", 12) + sprites;
    struct Case
    {
        const char *what;
        const char *input;
        QByteArray bytes;
        QStringList arguments;
        int exitCode;
        QByteArray err;    // the whole of stderr; for wrong usage its first line
        QByteArray output; // kvqaxesp.bin afterwards; empty when none is written
    };
    // Data that happen to begin with the tileset head's bytes: as source they
    // are a tileset file (here one without tiles), with --raw one raw tile.
    const QByteArray headBytes = ".db $52,$35,$59,$5F,$41,$42,$43,$44\n";
    // The same 48 bytes as eight 8x6 sprites: each a tile, white below.
    QByteArray asShortSprites("R5Y_AXESP\x08\x00\x00", 12);
    for (int at = 0; at < sprites.size(); at += 6)
        asShortSprites += sprites.mid(at, 6) + QByteArray(2, '\0');
    const Case cases[] = {
        {"source beginning with the head, without --raw",
         "own.asm",
         headBytes,
         {"own.asm", "kvqaxesp.bin"},
         1,
         "quorvex-tiles: own.asm: The file holds no tiles.\n",
         {}},
        {"source beginning with the head, with --raw",
         "own.asm",
         headBytes,
         {"own.asm", "kvqaxesp.bin", "--raw"},
         0,
         "",
         QByteArray("R5Y_AXESP\x01\x00\x00R5Y_ABCD", 20)},
        {"AppVar without --raw",
         "axe.8xv",
         axeAppVar(sprites),
         {"axe.8xv", "kvqaxesp.bin"},
         1,
         "quorvex-tiles: axe.8xv: The AppVar KVQWXYZ holds no tileset: its 48 bytes do not "
         "begin with \"R5Y_\". Read the data as raw 8-byte tiles with --raw.\n",
         {}},
        {"AppVar with --raw",
         "axe.8xv",
         axeAppVar(sprites),
         {"axe.8xv", "kvqaxesp.bin", "--raw"},
         0,
         "",
         asTileset},
        {"AppVar with --raw and a sprite size",
         "axe.8xv",
         axeAppVar(sprites),
         {"axe.8xv", "kvqaxesp.bin", "--raw", "--sprite", "8x6"},
         0,
         "",
         asShortSprites},
        {"program without --raw",
         "axe.8xp",
         test::variableFile(true, {{0x06, "KVQWXYZ", test::programData(sprites)}}),
         {"axe.8xp", "kvqaxesp.bin"},
         1,
         "quorvex-tiles: axe.8xp: The program KVQWXYZ holds no tileset: its 48 bytes do not "
         "begin with \"R5Y_\". Read the data as raw 8-byte tiles with --raw.\n",
         {}},
        {"TI-83 program with --raw",
         "axe.83p",
         test::variableFile(false, {{0x05, "KVQWXYZ", test::programData(sprites)}}),
         {"axe.83p", "kvqaxesp.bin", "--raw"},
         0,
         "",
         asTileset},
        {"bytes left over",
         "axe.8xv",
         axeAppVar(sprites + "xy"),
         {"axe.8xv", "kvqaxesp.bin", "--raw"},
         0,
         "quorvex-tiles: axe.8xv: warning: The data end in 2 bytes that make no whole tile, "
         "which are left out.\n",
         asTileset},
        {"bytes left over, --strict",
         "axe.8xv",
         axeAppVar(sprites + "xy"),
         {"axe.8xv", "kvqaxesp.bin", "--raw", "--strict"},
         1,
         "quorvex-tiles: axe.8xv: Nothing was written, since strict checking refuses what would "
         "be a warning: The data end in 2 bytes that make no whole tile, which are left out.\n",
         {}},
        {"fewer than one tile",
         "axe.8xv",
         axeAppVar("abcd"),
         {"axe.8xv", "kvqaxesp.bin", "--raw"},
         1,
         "quorvex-tiles: axe.8xv: The data hold 4 bytes, fewer than the 8 bytes of one tile.\n",
         {}},
        {"a .bin of sprites with --raw",
         "sprites.bin",
         sprites,
         {"sprites.bin", "kvqaxesp.bin", "--raw"},
         0,
         "",
         asTileset},
        {"a tileset AppVar cut short, with --raw: its head is read as tiles too",
         "kvqaxesp.8xv",
         test::variableFile(true, {{0x15, "KVQAXESP", test::programData(asTileset.left(44))}}),
         {"kvqaxesp.8xv", "kvqaxesp.bin", "--raw", "--strict"},
         1,
         "quorvex-tiles: kvqaxesp.8xv: Nothing was written, since strict checking refuses what "
         "would be a warning: The data end in 4 bytes that make no whole tile, which are left "
         "out.\n",
         {}},
        {"a picture takes no --raw",
         "pic.8xi",
         test::variableFile(true, {{0x07, test::pictureName(1), test::pictureData("\xff")}}),
         {"pic.8xi", "kvqaxesp.bin", "--raw"},
         2,
         "quorvex-tiles: --raw applies only to reading .bin, .asm, .inc, .z80, .c, .h, .83p, "
         ".8xp, .8xv, .hex, .txt.",
         {}},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.what);
        test::TempFolder folder;
        folder.writeFile(QString::fromLatin1(testCase.input), testCase.bytes);
        const test::ToolRun run = test::runTiles(
            QStringList{QStringLiteral("convert")} + testCase.arguments, folder.path());
        EXPECT_EQ(run.exitCode, testCase.exitCode);
        if (testCase.exitCode == 2)
            EXPECT_EQ(run.err.split('\n').first().toStdString(), testCase.err.toStdString());
        else
            EXPECT_EQ(run.err.toStdString(), testCase.err.toStdString());
        if (testCase.output.isEmpty())
            EXPECT_EQ(folder.entries(), QStringList{QString::fromLatin1(testCase.input)});
        else
            EXPECT_EQ(folder.fileBytes(QStringLiteral("kvqaxesp.bin")).toHex(),
                      testCase.output.toHex());
    }
}

// The editor asks "KVQWXYZ holds no tileset. Read its 48 bytes as 6 tiles of
// 8 bytes?" from what the import gives back, not from its text.
TEST(RawReading, ImportTellsAHeadlessVariableApart)
{
    test::TempFolder folder;
    folder.writeFile(QStringLiteral("axe.8xv"), axeAppVar(sixSprites()));
    folder.writeFile(
        QStringLiteral("kvqabcde.8xv"),
        test::variableFile(true, {{0x15, "KVQABCDE", test::programData(test::workedExample())}}));
    const QString path = folder.filePath(QStringLiteral("axe.8xv"));

    LoadedTileset tileset;
    Warnings warnings;
    HeadlessData headless;
    const Refusal refused = importTileset(path, {}, tileset, warnings, &headless);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->remedy, Remedy::Raw);
    EXPECT_EQ(noticeText(*refused, Audience::Window).toStdString(),
              "The AppVar KVQWXYZ holds no tileset: its 48 bytes do not begin with \"R5Y_\".");
    EXPECT_EQ(headless.variableName, "KVQWXYZ");
    EXPECT_EQ(headless.byteCount, 48);

    ReadOptions raw;
    raw.raw = true;
    HeadlessData untouched{QStringLiteral("unchanged"), -1};
    ASSERT_FALSE(importTileset(path, raw, tileset, warnings, &untouched));
    EXPECT_EQ(tileset.record.tileCount, 6);
    EXPECT_EQ(tileset.record.packedRow(0, 0), 0x3C);
    EXPECT_EQ(tileset.record.packedRow(7, 5), static_cast<std::uint8_t>(0x3C + 47 * 5));
    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_EQ(untouched.variableName, "unchanged");

    // A tileset AppVar is no headless one.
    HeadlessData notFilled{QStringLiteral("unchanged"), -1};
    ASSERT_FALSE(importTileset(folder.filePath(QStringLiteral("kvqabcde.8xv")), {}, tileset,
                               warnings, &notFilled));
    EXPECT_EQ(notFilled.variableName, "unchanged");
}

} // namespace

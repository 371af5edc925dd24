// A conversion that loses or makes up something says so in a warning line
// and still succeeds; --strict makes each warning a refusal that writes
// nothing.

#include "support/TempFolder.h"
#include "tiles/TilesTestSupport.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace {

using namespace quorvex;

// Builds a 16×8 white PNG in memory, which is two 8×8 blocks side by side. Its one black pixel at
// x 12, y 4 falls in block 1 (x 8 to 15), so reading with --count 1 leaves dark pixels out.
QByteArray twoBlockPng()
{
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(8 + 4, 4, qRgb(0, 0, 0)); // the centre of a pixel of block 1
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return png;
}

TEST(ConvertWarnings, EachLossIsWarnedAndStrictRefusesIt)
{
    // The worked example with two bytes appended, which gives the "2 bytes after the last tile"
    // warning.
    QByteArray trailing = test::workedExample();
    trailing.append("xx");
    // The warning counts 36 bytes for 3 tiles: 8 per tile after 12 of head. Keeping 12 + 8 bytes
    // therefore leaves one whole tile and two missing.
    const QByteArray shortFile = test::randomTilesetFile(3, 5, "SHORT").left(12 + 8);
    // A TI-Basic program's bytes saved as a .bin file: no tileset head.
    const QByteArray basic("\xDE\x2A\x48\x49\x2A\x3F\xDE\x2A\x21\x01\x00\x00"
                           "\x3F\x3F\x3F\x3F\x3F\x3F\x3F\x3F",
                           20);
    // 756 zero bytes make a blank picture. Only the two bytes set below are dark.
    QByteArray screen(756, '\0');
    screen[0] = '\xff'; // the top row of cell 0
    screen[1] = '\xff'; // and of cell 1
    const QByteArray picture =
        test::variableFile(true, {{0x07, test::pictureName(1), test::pictureData(screen)}});
    // 90 tiles, more than the 84 a picture holds, so each --first leaves some out. --first 6 keeps
    // tiles 6 to 89. --first 3 keeps 3 to 86 and drops 0 to 2 and 87 to 89.
    const QByteArray many = test::randomTilesetFile(90, 9, "MANY");
    struct Case
    {
        const char *what;
        const char *input;
        QByteArray bytes;
        QStringList arguments;
        // The whole stderr line after the program prefix: file name, "warning: " and the message.
        // The strict refusal expected below is built from it.
        const char *warning;
    };
    const Case cases[] = {
        {"trailing bytes",
         "in.bin",
         trailing,
         {"in.bin", "out.png"},
         "in.bin: warning: The file holds 2 bytes after the last tile, which are dropped."},
        {"missing rows",
         "in.bin",
         shortFile,
         {"in.bin", "out.asm"},
         "in.bin: warning: The file is too short for its 3 tiles, which need 36 bytes; the "
         "missing rows are filled with zeros."},
        {"no tileset head",
         "basic.bin",
         basic,
         {"basic.bin", "kvqbasic.bin"},
         "basic.bin: warning: The head does not begin with \"R5Y_\", so this may be no "
         "tileset. Read the data as raw 8-byte tiles with --raw."},
        {"dark block beyond the count",
         "in.png",
         twoBlockPng(),
         {"in.png", "kvqone12.bin", "--count", "1"},
         "in.png: warning: Block 1 beyond the count of 1 holds dark pixels and is left out."},
        {"dark cell beyond the count",
         "pic1.8xi",
         picture,
         {"pic1.8xi", "kvqone12.bin", "--count", "1"},
         "pic1.8xi: warning: 1 cell beyond the count of 1 holds dark pixels, which are left out."},
        {"tiles left out of a picture",
         "kvqmany.bin",
         many,
         {"kvqmany.bin", "kvqmany.8xi", "--first", "6"},
         "kvqmany.8xi: warning: Tiles 0 to 5 of 90 are left out of the picture, which holds 84."},
        {"one tile left out of a picture, the verb in the singular",
         "kvqmany.bin",
         test::randomTilesetFile(85, 9, "MANY"),
         {"kvqmany.bin", "kvqmany.8xi", "--first", "0"},
         "kvqmany.8xi: warning: Tile 84 of 85 is left out of the picture, which holds 84."},
        {"a tile left out on each side of a picture",
         "kvqmany.bin",
         test::randomTilesetFile(86, 9, "MANY"),
         {"kvqmany.bin", "kvqmany.8xi", "--first", "1"},
         "kvqmany.8xi: warning: Tile 0 and tile 85 of 86 are left out of the picture, which "
         "holds 84."},
        {"tiles left out on each side of a picture",
         "kvqmany.bin",
         many,
         {"kvqmany.bin", "kvqmany.8xi", "--first", "3"},
         "kvqmany.8xi: warning: Tiles 0 to 2 and tiles 87 to 89 of 90 are left out of the "
         "picture, which holds 84."},
        // Each side's run is worded by its own shape: one tile, two, more.
        {"two tiles before a picture and more after it",
         "kvqmany.bin",
         many,
         {"kvqmany.bin", "kvqmany.8xi", "--first", "2"},
         "kvqmany.8xi: warning: Tiles 0 and 1 and tiles 86 to 89 of 90 are left out of the "
         "picture, which holds 84."},
        {"one tile before a picture and two after it",
         "kvqmany.bin",
         test::randomTilesetFile(87, 9, "MANY"),
         {"kvqmany.bin", "kvqmany.8xi", "--first", "1"},
         "kvqmany.8xi: warning: Tile 0 and tiles 85 and 86 of 87 are left out of the picture, "
         "which holds 84."},
        {"more tiles before a picture and one after it",
         "kvqmany.bin",
         test::randomTilesetFile(88, 9, "MANY"),
         {"kvqmany.bin", "kvqmany.8xi", "--first", "3"},
         "kvqmany.8xi: warning: Tiles 0 to 2 and tile 87 of 88 are left out of the picture, "
         "which holds 84."},
    };
    // Each case runs twice, once plainly and once with --strict.
    for (const Case &testCase : cases) {
        for (const bool strict : {false, true}) {
            SCOPED_TRACE(std::string(testCase.what) + (strict ? " --strict" : ""));
            // A fresh folder, so the entry counts below see only this run's files.
            test::TempFolder folder;
            folder.writeFile(QString::fromLatin1(testCase.input), testCase.bytes);
            QStringList arguments = QStringList{QStringLiteral("convert")} + testCase.arguments;
            if (strict)
                arguments << QStringLiteral("--strict");
            const test::ToolRun run = test::runTiles(arguments, folder.path());
            const QString err = QString::fromUtf8(run.err);
            // Exactly one line on stderr in both modes, either the warning or the refusal.
            EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
            EXPECT_TRUE(run.out.isEmpty());
            if (strict) {
                // What the warning says, as what would have happened.
                const QString warning = QString::fromUtf8(testCase.warning);
                // The 9 below is the length of "warning: ". For example, "in.bin: warning: The
                // file holds…" becomes "quorvex-tiles: in.bin: Nothing was written, since strict
                // checking refuses what would be a warning: The file holds…".
                const qsizetype split = warning.indexOf(QStringLiteral("warning: "));
                const QString refusal =
                    QStringLiteral("quorvex-tiles: ") + warning.left(split) +
                    QStringLiteral("Nothing was written, since strict checking refuses what "
                                   "would be a warning: ") +
                    warning.mid(split + 9);
                // A strict refusal exits with 1, whereas the misused options in the help test exit
                // with 2.
                EXPECT_EQ(run.exitCode, 1);
                EXPECT_TRUE(err.startsWith(refusal)) << run.err.toStdString();
                // Only the input remains, because the refusal writes no output file.
                EXPECT_EQ(folder.entries(), QStringList{QString::fromLatin1(testCase.input)});
            } else {
                EXPECT_EQ(run.exitCode, 0);
                EXPECT_TRUE(err.startsWith(QStringLiteral("quorvex-tiles: ") +
                                           QString::fromUtf8(testCase.warning)))
                    << run.err.toStdString();
                // The input and the output are both there, because a warning does not stop the
                // write.
                EXPECT_EQ(folder.entries().size(), 2);
            }
        }
    }
}

// A start at or beyond the count is data the editor keeps: no warning.
TEST(ConvertWarnings, AStartBeyondTheCountIsNoLoss)
{
    test::TempFolder folder;
    QByteArray file = test::randomTilesetFile(3, 6, "START");
    // Bytes 10 and 11 are set to 3 and 200. The first equals the tile count of 3 and the second
    // lies beyond it.
    file[10] = 3;
    file[11] = static_cast<char>(200);
    folder.writeFile(QStringLiteral("kvqstart.bin"), file);
    // --strict would turn any warning into exit 1, so exit 0 with an empty stderr shows that no
    // warning was raised.
    const test::ToolRun run =
        test::runTiles({"convert", "kvqstart.bin", "start.png", "--strict"}, folder.path());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err.toStdString(), "");
}

} // namespace

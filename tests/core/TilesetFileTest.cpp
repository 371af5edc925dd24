/*
 * Checks the tileset file format and the code that reads and saves it: a nine-byte header, then
 * tile count, solid start and hurty start, then eight row bytes per tile, with each row packing
 * eight pixels and the leftmost pixel in the top bit. The byte tests run packRows, unpackRows,
 * tilesetFileBytes and loadTilesetBytes on records in memory. The fixture tests use a temporary
 * folder to drive writeTilesetFile and readTilesetFile on disk, and also check what a failed or
 * cut-short save leaves in the folder. Loading fills only the packed rows, and a separate
 * unpackRows call turns them into pixels, so helpers that mimic opening a file call both in that
 * order.
 */
#include "model/TilesetFile.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <random>

using namespace quorvex;

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so the spaces that group bytes in
// the expected values below are ignored.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void; a failed open then yields an empty array, and the caller's comparison fails.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A record as the reset leaves it, with `count` tiles in use.
Tileset blankTileset(int count)
{
    Tileset t;
    t.tileCount = static_cast<std::uint8_t>(count);
    return t;
}

// Reads a file's bytes into a reset record the way Open does.
Tileset loaded(QByteArrayView bytes)
{
    // Starts from a count of 1, so a successful load visibly replaces the count; pixels stay
    // untouched until unpackRows turns the row bytes into them.
    Tileset t = blankTileset(1);
    EXPECT_TRUE(loadTilesetBytes(t, bytes));
    unpackRows(t);
    return t;
}

class TilesetFile : public ::testing::Test
{
  protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString path(const QString &name) const { return folder.filePath(name); }
    QStringList entries() const
    {
        // Hidden and system entries are listed too, so a temporary file left over from a save
        // shows up in the comparison.
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    quorvex::test::TempFolder folder;
};

TEST_F(TilesetFile, WritesTheWorkedExampleByteForByte)
{
    Tileset t = blankTileset(1);
    t.pixel(0, 0, 0) = 1;
    // One tile with only its top-left pixel on: the header, count 1 and both starts 0 come first,
    // then row 0 is 0x80 and rows 1 to 7 are 0.
    ASSERT_EQ(writeTilesetFile(t, "R5Y_ABCDE", path("kvqabcde.bin")), std::nullopt);
    EXPECT_EQ(fileBytes(path("kvqabcde.bin")),
              QByteArray("R5Y_ABCDE") + hex("01 00 00  80 00 00 00 00 00 00 00"));
}

struct RowCase
{
    std::vector<int> columnsOn;
    std::uint8_t rowByte;
};

TEST(TilesetRows, LeftmostPixelIsTheMostSignificantBitBothWays)
{
    // Each case lists the columns switched on in row 3 and the byte they pack to; for example,
    // columns 2 and 5 give bits 0x20 and 0x04, which make 0x24.
    const RowCase cases[] = {
        {{0, 7}, 0x81}, {{0, 1, 2, 3, 4, 5, 6, 7}, 0xFF},
        {{7}, 0x01},    {{0}, 0x80},
        {{1}, 0x40},    {{2, 5}, 0x24},
        {{}, 0x00},
    };
    for (const RowCase &c : cases) {
        SCOPED_TRACE(int(c.rowByte));
        Tileset packed = blankTileset(1);
        for (int column : c.columnsOn)
            packed.pixel(0, 3, column) = 1;
        packRows(packed);
        EXPECT_EQ(packed.packedRow(3, 0), c.rowByte);

        Tileset unpacked = blankTileset(1);
        // Unpacking is checked from the byte side too, on a record whose pixels all start off.
        unpacked.packedRow(3, 0) = c.rowByte;
        unpackRows(unpacked);
        for (int column = 0; column < 8; ++column)
            EXPECT_EQ(unpacked.pixel(0, 3, column),
                      std::count(c.columnsOn.begin(), c.columnsOn.end(), column))
                << column;
        EXPECT_EQ(unpacked.packedRow(3, 0), 0) << "row bytes are used up by unpacking";
    }
}

TEST(TilesetRows, OnlyAPixelByteOfOneCountsAsOnAndOnlyTilesInUseArePacked)
{
    Tileset t = blankTileset(2);
    // A pixel byte of 2 packs as off and column 1 packs as 0x40, so row 0 of tile 0 is 0x40; tile
    // 2 lies outside a count of 2, so its row byte 0x5A stays as set.
    t.pixel(0, 0, 0) = 2;
    t.pixel(0, 0, 1) = 1;
    t.pixel(2, 0, 0) = 1; // beyond the count
    t.packedRow(0, 2) = 0x5A;
    packRows(t);
    EXPECT_EQ(t.packedRow(0, 0), 0x40);
    EXPECT_EQ(t.packedRow(0, 2), 0x5A);
}

TEST(TilesetFileBytes, HoldHeadAndEightRowsPerTileInOrder)
{
    // Two tiles, the second fully on: bytes 20..27 are FF.
    Tileset two = blankTileset(2);
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column)
            two.pixel(1, row, column) = 1;
    packRows(two);
    const QByteArray bytes = tilesetFileBytes(two, "R5Y_LEVL1");
    EXPECT_EQ(bytes, QByteArray("R5Y_LEVL1") +
                         hex("02 00 00  00 00 00 00 00 00 00 00  FF FF FF FF FF FF FF FF"));

    // The pixel at row 7, column 7 of tile 2 is bit 0 of byte 12 + 16 + 7.
    Tileset three = blankTileset(3);
    three.solidStart = 200;
    three.hurtyStart = 255;
    three.pixel(2, 7, 7) = 1;
    packRows(three);
    const QByteArray third = tilesetFileBytes(three, "R5Y_");
    // Three tiles give 12 head bytes plus 24 row bytes; row 7 of tile 2 sits at 12 + 2 * 8 + 7 =
    // 35, and column 7 is its lowest bit, so that byte is 0x01.
    ASSERT_EQ(third.size(), 12 + 24);
    // The four-character header is padded with spaces to nine bytes, and the starts 200 and 255
    // appear as C8 and FF.
    EXPECT_EQ(third.left(12), QByteArray("R5Y_     ") + hex("03 C8 FF"));
    for (int offset = 12; offset < third.size(); ++offset)
        EXPECT_EQ(static_cast<std::uint8_t>(third[offset]), offset == 35 ? 0x01 : 0x00) << offset;

    // A header longer than nine bytes is cut, so the file keeps its layout.
    EXPECT_EQ(tilesetFileBytes(blankTileset(1), "R5Y_ABCDEFG").left(10),
              QByteArray("R5Y_ABCDE") + hex("01"));
}

TEST_F(TilesetFile, ReadsWhatItWroteForAFullTileset)
{
    Tileset written = blankTileset(255);
    written.solidStart = 17;
    written.hurtyStart = 254;
    std::mt19937 random(4);
    for (int tile = 0; tile < 255; ++tile)
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 8; ++column)
                written.pixel(tile, row, column) = random() % 2;
    ASSERT_EQ(writeTilesetFile(written, "R5Y_FULL1", path("kvqfull1.bin")), std::nullopt);
    // The largest file holds 12 head bytes plus 255 tiles of 8 rows: 12 + 2040 = 2052.
    EXPECT_EQ(QFileInfo(path("kvqfull1.bin")).size(), 2052);

    QByteArray bytes;
    ASSERT_EQ(readTilesetFile(path("kvqfull1.bin"), bytes), std::nullopt);
    const Tileset read = loaded(bytes);
    EXPECT_EQ(read.tileCount, 255);
    EXPECT_EQ(read.solidStart, 17);
    EXPECT_EQ(read.hurtyStart, 254);
    EXPECT_EQ(read.tiles, written.tiles);
}

TEST(TilesetLoad, IgnoresTheHeaderAndBytesAfterTheLastTileAndTakesStartsAsTheyAre)
{
    // Nine arbitrary header bytes, then count 3, solid start 200 and hurty start 10; tile 0 row 0
    // is 0x80, tile 1 row 0 is 0x01 and tile 2 row 7 is 0xFF.
    QByteArray bytes = hex("00 01 02 FF 7F 80 81 FE 20") + hex("03 C8 0A");
    bytes += hex("80 00 00 00 00 00 00 00  01 00 00 00 00 00 00 00  00 00 00 00 00 00 00 FF");
    bytes += QByteArray(40, '\xFF'); // a fourth tile and more: not part of the tileset
    Tileset t = blankTileset(1);
    // Tile 3 lies beyond the stored count of 3, so this row byte must survive the load.
    t.packedRow(0, 3) = 0x11;
    ASSERT_TRUE(loadTilesetBytes(t, bytes));
    EXPECT_EQ(t.packedRow(0, 3), 0x11) << "row bytes beyond the count are not read";
    unpackRows(t);
    EXPECT_EQ(t.tileCount, 3);
    EXPECT_EQ(t.solidStart, 200);
    EXPECT_EQ(t.hurtyStart, 10);
    EXPECT_EQ(t.pixel(0, 0, 0), 1);
    EXPECT_EQ(t.pixel(1, 0, 7), 1);
    for (int column = 0; column < 8; ++column)
        EXPECT_EQ(t.pixel(2, 7, column), 1);
    int on = 0;
    for (std::uint8_t value : t.tiles)
        on += value;
    // One pixel from tile 0, one from tile 1 and eight from tile 2 make 10, so nothing after the
    // third tile reached the pixels.
    EXPECT_EQ(on, 10);
}

TEST(TilesetLoad, ReadsMissingBytesOfAShortFileAsZero)
{
    Tileset t = blankTileset(1);
    t.packedRows.fill(0xFF); // left over from an earlier save
    // Count 4, only the first tile's first two rows present.
    ASSERT_TRUE(loadTilesetBytes(t, QByteArray("R5Y_SHORT") + hex("04 05 06  FF 81")));
    EXPECT_EQ(t.tileCount, 4);
    EXPECT_EQ(t.packedRow(0, 0), 0xFF);
    EXPECT_EQ(t.packedRow(1, 0), 0x81);
    // Rows that lie within the count but are missing from the file must come out 0, not keep the
    // 0xFF left from before.
    for (int tile = 0; tile < 4; ++tile)
        for (int row = (tile == 0 ? 2 : 0); row < 8; ++row)
            EXPECT_EQ(t.packedRow(row, tile), 0) << tile << "," << row;

    // Cut inside the head: the starts that are missing read as 0 too.
    Tileset head = blankTileset(1);
    head.solidStart = 9;
    ASSERT_TRUE(loadTilesetBytes(head, QByteArray("R5Y_SHORT") + hex("02")));
    EXPECT_EQ(head.tileCount, 2);
    EXPECT_EQ(head.solidStart, 0);
}

TEST(TilesetLoad, RefusesACountOfZeroAndLeavesTheRecordAlone)
{
    // Empty input, a header cut at four bytes and a full header with no count byte all read their
    // count as 0, and the last case stores 0 outright; none of them may change the count, a start
    // or a row byte.
    for (const QByteArray &bytes : {QByteArray(), QByteArray("R5Y_"), QByteArray(9, ' '),
                                    QByteArray("R5Y_ABCDE") + hex("00 01 02  FF")}) {
        Tileset t = blankTileset(7);
        t.solidStart = 3;
        t.packedRow(0, 0) = 0x42;
        EXPECT_EQ(storedTileCount(bytes), 0);
        EXPECT_FALSE(loadTilesetBytes(t, bytes));
        EXPECT_EQ(t.tileCount, 7);
        EXPECT_EQ(t.solidStart, 3);
        EXPECT_EQ(t.packedRow(0, 0), 0x42);
    }
}

// Whatever the bytes, loading keeps the record sound, and packing it again
// gives back the bytes that were read, missing ones as 0.
TEST(TilesetLoad, AnyBytesLoadIntoASoundRecordThatPacksBackToThem)
{
    std::mt19937 random(12);
    for (int round = 0; round < 300; ++round) {
        // Lengths run from 0 to 2199, so inputs shorter than the head and inputs longer than the
        // largest tileset of 2052 bytes both occur.
        QByteArray bytes(static_cast<qsizetype>(random() % 2200), '\0');
        for (char &byte : bytes)
            byte = static_cast<char>(random());
        Tileset t = blankTileset(1);
        // A refused load is acceptable only when the stored count is 0.
        if (!loadTilesetBytes(t, bytes)) {
            EXPECT_EQ(storedTileCount(bytes), 0);
            continue;
        }
        unpackRows(t);
        for (std::uint8_t value : t.tiles)
            ASSERT_LE(value, 1);
        packRows(t);
        // A nonzero count means the input has at least ten bytes, so its first nine always make a
        // full header here and the output can be compared with the input as a whole.
        const QByteArray again = tilesetFileBytes(t, bytes.left(9));
        // Only the head and the tiles within the count are expected; a short input is padded with
        // zeros to the same length before comparing.
        const qsizetype length = 12 + 8 * t.tileCount;
        ASSERT_EQ(again.size(), length);
        QByteArray expected = bytes.left(length);
        expected.append(QByteArray(length - expected.size(), '\0'));
        ASSERT_EQ(again, expected) << "round " << round;
    }
}

TEST_F(TilesetFile, ReadsAtMostTheLongestTilesetOfALargeFile)
{
    // One MiB with a stored count of 2: the read still stops at 2052 bytes, the longest possible
    // tileset, not at the 28 bytes that count needs, so the read length does not depend on the
    // count.
    QByteArray large(1 << 20, '\x55');
    large[9] = '\x02';
    writeBytes(path("large.bin"), large);
    QByteArray bytes;
    ASSERT_EQ(readTilesetFile(path("large.bin"), bytes), std::nullopt);
    EXPECT_EQ(bytes, large.left(2052));

    // A file shorter than the head is returned as it is, without an error; rejecting it is left to
    // loading.
    writeBytes(path("short.bin"), "R5Y_");
    ASSERT_EQ(readTilesetFile(path("short.bin"), bytes), std::nullopt);
    EXPECT_EQ(bytes, QByteArray("R5Y_"));
}

TEST_F(TilesetFile, SavingOverALongerFileLeavesExactlyTheNewBytes)
{
    // 3000 bytes of old content must shrink to the 28 bytes of a two-tile file, with none of the
    // old tail remaining.
    writeBytes(path("kvqlong1.bin"), QByteArray(3000, 'x'));
    Tileset t = blankTileset(2);
    ASSERT_EQ(writeTilesetFile(t, "R5Y_LONG1", path("kvqlong1.bin")), std::nullopt);
    EXPECT_EQ(fileBytes(path("kvqlong1.bin")),
              QByteArray("R5Y_LONG1") + hex("02 00 00") + QByteArray(16, '\0'));
    EXPECT_EQ(entries(), QStringList({"kvqlong1.bin"}));
}

TEST_F(TilesetFile, KeepsThePermissionsOfTheFileItReplacesAndGivesNewFilesTheUsualOnes)
{
    writeBytes(path("kvqperm1.bin"), "old");
    // 0640 differs from the usual creation mode, so finding it after the save shows the mode came
    // from the replaced file.
    ASSERT_EQ(::chmod(QFile::encodeName(path("kvqperm1.bin")).constData(), 0640), 0);
    Tileset t = blankTileset(1);
    ASSERT_EQ(writeTilesetFile(t, "R5Y_PERM1", path("kvqperm1.bin")), std::nullopt);
    struct stat info
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(path("kvqperm1.bin")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    // A new file is readable by others like any file the user creates, not
    // private like a temporary file.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    ASSERT_EQ(writeTilesetFile(t, "R5Y_PERM2", path("kvqperm2.bin")), std::nullopt);
    ASSERT_EQ(::stat(QFile::encodeName(path("kvqperm2.bin")).constData(), &info), 0);
    // The process mask was read by setting umask and restoring it at once; with a mask of 022 the
    // expected mode is 0666 & ~022 = 0644.
    EXPECT_EQ(info.st_mode & 07777, 0666u & ~mask);
}

TEST_F(TilesetFile, ReportsASaveThatCannotCreateItsFileAndLeavesNothingBehind)
{
    // A directory standing at the target name means the file cannot be created, and the directory
    // must survive the failed save.
    ASSERT_TRUE(QDir(folder.path()).mkdir("kvqisdir.bin"));
    Tileset t = blankTileset(1);
    const FileError intoDirectory = writeTilesetFile(t, "R5Y_ISDIR", path("kvqisdir.bin"));
    ASSERT_TRUE(intoDirectory.failed());
    EXPECT_FALSE(intoDirectory->isEmpty());
    EXPECT_TRUE(QFileInfo(path("kvqisdir.bin")).isDir());

    // A target inside a folder that does not exist must fail the same way.
    const FileError noFolder = writeTilesetFile(t, "R5Y_NONE1", path("missing/kvqnone1.bin"));
    ASSERT_TRUE(noFolder.failed());
    EXPECT_FALSE(noFolder->isEmpty());
    // After both failures the folder holds only the directory, with no temporary file.
    EXPECT_EQ(entries(), QStringList({"kvqisdir.bin"}));
}

// Saves a full tileset under a file-size limit of 1,000 bytes, which stops the
// write part-way as a full disk would (root is bound by it too), and exits
// with 0 when the failure was reported.
[[noreturn]] void saveUnderFileSizeLimit(const QString &target)
{
    // A full tileset is 2052 bytes, so a 1000-byte limit stops the write about halfway.
    test::limitFileSize(1000);
    Tileset full = blankTileset(255);
    full.tiles.fill(1);
    const FileError error = writeTilesetFile(full, "R5Y_CUT01", target);
    std::fprintf(stderr, "reason: %s\n", error ? qPrintable(*error) : "none");
    // _Exit ends the child at once without running exit handlers or static destructors; the exit
    // code tells the parent whether a failure was returned.
    std::_Exit(error ? 0 : 1);
}

// The limit is set in a child process, so the test runner keeps writing freely.
TEST_F(TilesetFile, ASaveCutShortLeavesTheOldFileByteForByteAndNoTemporaryFile)
{
    const QByteArray old =
        QByteArray("R5Y_CUT01") + hex("01 02 03") + hex("01 02 03 04 05 06 07 08");
    writeBytes(path("kvqcut01.bin"), old);
    const QString target = path("kvqcut01.bin");
    // The fast style runs the statement in a forked child of this process instead of re-running
    // the test binary.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(saveUnderFileSizeLimit(target), ::testing::ExitedWithCode(0),
                "reason: File too large");
    // The interrupted save must leave the old file exactly as it was, with nothing beside it.
    EXPECT_EQ(fileBytes(target), old);
    EXPECT_EQ(entries(), QStringList({"kvqcut01.bin"}));
}

TEST_F(TilesetFile, ReportsAFileThatCannotBeReadAndLeavesTheBytesAlone)
{
    // Opening a named pipe for reading would wait for a writer for ever.
    ASSERT_EQ(mkfifo(QFile::encodeName(path(QStringLiteral("pipe.bin"))).constData(), 0600), 0);
    for (const QString &name :
         {QStringLiteral("missing.bin"), QStringLiteral(""), QStringLiteral("pipe.bin")}) {
        SCOPED_TRACE(name.toStdString());
        QByteArray bytes("untouched");
        const FileError error = readTilesetFile(path(name), bytes);
        ASSERT_TRUE(error.failed());
        EXPECT_FALSE(error->isEmpty());
        // On failure the output array keeps its previous contents.
        EXPECT_EQ(bytes, QByteArray("untouched"));
    }
}

} // namespace

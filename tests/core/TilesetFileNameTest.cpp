/*
 * Checks the Save As name rules and the header built from a path. saveAsPath lower-cases only the
 * file name part and keeps folders as they were, isTilesetFilePath accepts a name of kvq, five
 * characters and .bin, and tilesetHeader always yields nine bytes.
 */
#include "model/TilesetFileName.h"

#include <gtest/gtest.h>

using namespace quorvex;

namespace {

struct SaveAsCase
{
    const char *chosen; // as the file dialog returns it
    const char *kept;   // the path Save As keeps and sets back into the dialog
    const char *header; // nullptr: the name is refused
};

TEST(TilesetFileName, SaveAsKeepsFoldersLowerCasesTheNameAndAcceptsOnlyKvqFiveBin)
{
    // Worked examples: "KVQLEVL1.BIN" is kept as "kvqlevl1.bin" and its five characters are
    // upper-cased into the header. A character outside Latin-1 becomes '?', and one emoji counts
    // as one of the five while two make six. A name is refused when kvq is not its start, when it
    // lies in a folder or ends in a slash, or when the path has no folder.
    const SaveAsCase cases[] = {
        {"/home/u/Tiles/KVQLEVL1.BIN", "/home/u/Tiles/kvqlevl1.bin", "R5Y_LEVL1"},
        {"/home/u/tiles/kvqabcde.bin", "/home/u/tiles/kvqabcde.bin", "R5Y_ABCDE"},
        {"/t/kvq1 2.3.bin", "/t/kvq1 2.3.bin", "R5Y_1 2.3"},
        {"/kvqwork/kvqlevl1.bin", "/kvqwork/kvqlevl1.bin", "R5Y_LEVL1"},
        {"/KVQWORK/KvQlEvL1.bIn", "/KVQWORK/kvqlevl1.bin", "R5Y_LEVL1"},
        {"/kvqabcde.bin", "/kvqabcde.bin", "R5Y_ABCDE"},
        {"/t/kvq......bin", "/t/kvq......bin", "R5Y_....."},
        {"/t/kvqÄbcdé.bin", "/t/kvqäbcdé.bin", "R5Y_?BCD?"},
        {"/t/kvq\U0001F600abcd.bin", "/t/kvq\U0001F600abcd.bin", "R5Y_?ABCD"},
        {"/t/kvqlev1.bin", "/t/kvqlev1.bin", nullptr},
        {"/t/kvqlevel1.bin", "/t/kvqlevel1.bin", nullptr},
        {"/t/level.bin", "/t/level.bin", nullptr},
        {"/t/kvqlevl1.dat", "/t/kvqlevl1.dat", nullptr},
        {"/t/KVQLEVL1.BIN.tmp", "/t/kvqlevl1.bin.tmp", nullptr},
        {"/t/xkvqlevl1.bin", "/t/xkvqlevl1.bin", nullptr},
        {"/t/kvq/abcd.bin", "/t/kvq/abcd.bin", nullptr},
        {"/t/kvqab/d.bin", "/t/kvqab/d.bin", nullptr},
        {"/t/kvqlevl1.bin/", "/t/kvqlevl1.bin/", nullptr},
        {"kvqlevl1.bin", "kvqlevl1.bin", nullptr},
        {"/t/kvq\U0001F600\U0001F600abcd.bin", "/t/kvq\U0001F600\U0001F600abcd.bin", nullptr},
    };
    for (const SaveAsCase &c : cases) {
        const QString chosen = QString::fromUtf8(c.chosen);
        SCOPED_TRACE(c.chosen);
        const QString kept = saveAsPath(chosen);
        EXPECT_EQ(kept, QString::fromUtf8(c.kept));
        EXPECT_EQ(isTilesetFilePath(kept), c.header != nullptr);
        if (c.header) {
            EXPECT_EQ(tilesetHeader(kept), QByteArray(c.header));
        }
    }
}

// Open keeps any path; Save then takes the name from it by the same rule.
TEST(TilesetFileName, HeaderNameFollowsTheFirstKvqOfTheFileNameOrStartsAtItsThirdCharacter)
{
    // The five characters follow the first kvq of the file name, ignoring folders, or start at its
    // third character. They are upper-cased and padded with spaces, so "tiles.bin" gives "LES.B"
    // and "abc" gives "C" and four spaces. Control characters pass through, and ß becomes '?'.
    const struct
    {
        const char *path;
        const char *header;
    } cases[] = {
        {"/home/u/tiles/tiles.bin", "R5Y_LES.B"},
        {"/home/u/Tiles/TILES.BIN", "R5Y_LES.B"},
        {"/t/abkvqxy.bin", "R5Y_XY.BI"},
        {"/t/kvqab", "R5Y_AB   "},
        {"/t/kvq", "R5Y_     "},
        {"/t/ab", "R5Y_     "},
        {"/t/abc", "R5Y_C    "},
        {"/kvqwork/data", "R5Y_TA   "},
        {"/t/kvqkvqab.bin", "R5Y_KVQAB"},
        {"/t/kvqstraße.bin", "R5Y_STRA?"},
        {"/t/kvq\tab\x01z.bin", "R5Y_\tAB\x01Z"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const QByteArray header = tilesetHeader(QString::fromUtf8(c.path));
        EXPECT_EQ(header, QByteArray(c.header));
        EXPECT_EQ(header.size(), 9);
    }
}

} // namespace

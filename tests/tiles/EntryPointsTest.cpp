// The two calls another program (the editor's Import and Export) makes:
// every kind the table lists as written comes back through the reader of
// that kind with the same tiles, and the refusals reach the caller.

#include "document/FileCommands.h"
#include "libtiles/Conversion.h"
#include "libtiles/TileRows.h"
#include "support/TempFolder.h"
#include "tiles/TilesTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace quorvex;
using namespace quorvex::tiles;

// Loads raw tileset bytes into a LoadedTileset, built the same way the other tests build their
// source, as the in-memory tileset an export starts from.
LoadedTileset loaded(const QByteArray &file)
{
    TilesetSource source{file, file.size(), std::nullopt, true, {}, {}, false};
    LoadedTileset tileset;
    loadSource(source, tileset);
    return tileset;
}

TEST(EntryPoints, EveryKindWrittenAndReadKeepsTheTiles)
{
    // One tileset of 37 tiles, seed 41, written to every kind and read back.
    const LoadedTileset tileset = loaded(test::randomTilesetFile(37, 41, "ENTRY"));
    int checked = 0;
    for (const KindInfo &info : fileKinds()) {
        SCOPED_TRACE(info.displayName.toStdString());
        EXPECT_FALSE(info.displayName.isEmpty());
        ASSERT_FALSE(info.extensions.isEmpty());
        // Kinds that are only read or only written have no round trip, but they must still have a
        // name and an extension.
        if (!info.readable || !info.writable)
            continue;
        test::TempFolder folder;
        // The kind's first extension, so reading the path back picks the same kind.
        const QString path = folder.filePath(QStringLiteral("kvqentry.") + info.extensions.first());
        Warnings warnings;
        const Refusal written = exportTileset(tileset, path, {}, warnings);
        ASSERT_FALSE(written) << written->text.toStdString();
        LoadedTileset back;
        const Refusal read = importTileset(path, {}, back, warnings);
        ASSERT_FALSE(read) << read->text.toStdString();
        EXPECT_EQ(back.record.tileCount, 37);
        EXPECT_EQ(tileRows(back), tileRows(tileset));
        ++checked;
    }
    // Makes sure at least one kind was round-tripped, so a table with no read-and-write kind
    // cannot pass unchecked.
    EXPECT_GT(checked, 0);
}

TEST(EntryPoints, RefusalsAndWarningsReachTheCaller)
{
    test::TempFolder folder;
    QByteArray file = test::workedExample();
    file.append("tail");
    // The worked example with the 4 bytes of "tail" appended, which are reported as dropped.
    folder.writeFile(QStringLiteral("kvqabcde.bin"), file);
    LoadedTileset tileset;
    Warnings warnings;
    ASSERT_FALSE(importTileset(folder.filePath("kvqabcde.bin"), {}, tileset, warnings));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0].text, "The file holds 4 bytes after the last tile, which are dropped.");

    // The .gif extension names a kind that cannot be read, so the import is refused.
    const Refusal unknown = importTileset(folder.filePath("a.gif"), {}, tileset, warnings);
    ASSERT_TRUE(unknown);
    EXPECT_TRUE(unknown->text.startsWith("This kind of file cannot be read"));
    // The name level.bin is refused with the kInvalidFileNameWarning text, and the check below
    // shows that no file is left behind.
    const Refusal badName = exportTileset(tileset, folder.filePath("level.bin"), {}, warnings);
    ASSERT_TRUE(badName);
    EXPECT_EQ(badName->text, kInvalidFileNameWarning);
    EXPECT_FALSE(QFile::exists(folder.filePath("level.bin")));
}

} // namespace

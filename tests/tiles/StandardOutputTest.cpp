// An OUT of "-" writes a text kind to standard output, made whole before the
// first byte, so a refusal writes nothing and a failed write is an error.

#include "support/TempFolder.h"
#include "tiles/TilesTestSupport.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

using namespace quorvex;

TEST(StandardOutput, GivesWhatTheFileWouldHold)
{
    test::TempFolder folder;
    folder.writeFile(QStringLiteral("kvqround.bin"), test::randomTilesetFile(37, 31));
    const struct
    {
        const char *to;
        const char *file;
        QStringList more;
    } cases[] = {
        {"hex", "tiles.hex", {}},
        {"asm", "tiles.asm", {}},
        {"asm", "tiles.z80", {"--syntax", "plain"}},
        {"c", "tiles.c", {}},
        {"h", "tiles.h", {}},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.file);
        const test::ToolRun toFile = test::runTiles(
            QStringList{"convert", "kvqround.bin", testCase.file} + testCase.more, folder.path());
        ASSERT_EQ(toFile.exitCode, 0) << toFile.err.toStdString();
        const test::ToolRun piped = test::runTiles(
            QStringList{"convert", "kvqround.bin", "-", "--to", testCase.to} + testCase.more,
            folder.path());
        EXPECT_EQ(piped.exitCode, 0) << piped.err.toStdString();
        EXPECT_EQ(piped.err.toStdString(), "");
        EXPECT_EQ(piped.out, folder.fileBytes(QString::fromLatin1(testCase.file)));
    }
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("-"))));
}

TEST(StandardOutput, ARefusalOrAFullDiskWritesNothingAndFails)
{
    test::TempFolder folder;
    folder.writeFile(QStringLiteral("kvqround.bin"), test::randomTilesetFile(37, 32));
    folder.writeFile(QStringLiteral("kvqzero.bin"), QByteArray("R5Y_ZERO \0\0\0", 12));

    const test::ToolRun refused =
        test::runTiles({"convert", "kvqzero.bin", "-", "--to", "asm"}, folder.path());
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.out.isEmpty());
    EXPECT_EQ(refused.err.toStdString(), "quorvex-tiles: kvqzero.bin: The file holds no tiles.\n");

    QProcess full;
    full.setWorkingDirectory(folder.path());
    full.setProcessEnvironment(test::toolEnvironment());
    full.setStandardOutputFile(QStringLiteral("/dev/full"));
    full.start(QStringLiteral(QUORVEX_TILES_EXECUTABLE),
               {"convert", "kvqround.bin", "-", "--to", "c"});
    ASSERT_TRUE(full.waitForFinished(60000));
    EXPECT_EQ(full.exitCode(), 1);
    EXPECT_EQ(full.readAllStandardError().toStdString(), "quorvex-tiles: -: The disk is full.\n");
}

TEST(StandardOutput, IsAskedForWithToAndOnlyThen)
{
    test::TempFolder folder;
    folder.writeFile(QStringLiteral("kvqround.bin"), test::workedExample());
    const struct
    {
        QStringList arguments;
        const char *message;
    } cases[] = {
        {{"convert", "kvqround.bin", "-"}, "An OUT of - (standard output) needs --to"},
        {{"convert", "kvqround.bin", "-", "--to", "png"}, "--to is asm, c, h or hex, not \"png\""},
        {{"convert", "kvqround.bin", "a.asm", "--to", "asm"}, "--to applies only to an OUT of -"},
        {{"convert", "kvqround.bin", "-", "--to", "c", "--syntax", "tasm"},
         "--syntax tasm does not suit --to c"},
        {{"convert", "kvqround.bin", "-", "--to", "asm", "--protected"},
         "--protected applies only to writing .83p, .8xp"},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.message);
        const test::ToolRun run = test::runTiles(testCase.arguments, folder.path());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(testCase.message)) << run.err.toStdString();
        EXPECT_EQ(folder.entries(), QStringList{"kvqround.bin"});
    }
}

} // namespace

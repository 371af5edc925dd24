// An IN of "-" reads standard input as the kind --from names.

#include "support/TempFolder.h"
#include "tiles/TilesTestSupport.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

using namespace quorvex;

test::ToolRun runWithInput(const QStringList &arguments, const QString &folder,
                           const QByteArray &input)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(test::toolEnvironment());
    process.start(QStringLiteral(QUORVEX_TILES_EXECUTABLE), arguments);
    process.write(input);
    process.closeWriteChannel();
    test::ToolRun run;
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

TEST(StandardInput, IsReadAsTheKindNamed)
{
    const QByteArray file = test::randomTilesetFile(37, 41, "PIPED");
    const QByteArray program =
        test::variableFile(true, {{0x05, "KVQPIPED", test::programData(file)}});
    QByteArray longBin = file;
    longBin.append(70000, 'x'); // beyond what a .bin's start is read to
    struct Case
    {
        const char *from;
        QByteArray input;
        QByteArray err;
    };
    const Case cases[] = {
        {"8xp", program, ""},
        {"bin", file, ""},
        {"bin", longBin,
         "quorvex-tiles: -: warning: The file holds 70000 bytes after the last tile, which are "
         "dropped.\n"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.from);
        test::TempFolder folder;
        const test::ToolRun run =
            runWithInput({"convert", "-", "kvqpiped.bin", "--from", testCase.from}, folder.path(),
                         testCase.input);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err.toStdString(), testCase.err.toStdString());
        EXPECT_EQ(folder.fileBytes(QStringLiteral("kvqpiped.bin")), file);
    }
    test::TempFolder folder;
    const test::ToolRun hex = runWithInput({"convert", "-", "-", "--from", "hex", "--to", "hex"},
                                           folder.path(), "ff00ff00ff00ff00\n");
    EXPECT_EQ(hex.exitCode, 0) << hex.err.toStdString();
    EXPECT_EQ(hex.out, "FF00FF00FF00FF00\n");

    const test::ToolRun info =
        runWithInput({"info", "-", "--from", "8xv"}, folder.path(),
                     test::variableFile(true, {{0x15, "KVQPIPED", test::programData(file)}}));
    EXPECT_EQ(info.exitCode, 0) << info.err.toStdString();
    EXPECT_TRUE(info.out.startsWith("-:\n  name: \"PIPED\"\n")) << info.out.toStdString();
    EXPECT_TRUE(info.out.contains("  held in: TI-83+ AppVar KVQPIPED\n"));
}

TEST(StandardInput, NeedsFromAndOnlyThen)
{
    const std::pair<QStringList, const char *> cases[] = {
        {{"convert", "-", "kvqabcde.bin"},
         "quorvex-tiles: An IN of - (standard input) needs --from KIND, KIND being bin, png,"},
        {{"convert", "-", "kvqabcde.bin", "--from", "gif"}, "quorvex-tiles: --from is bin, png,"},
        {{"convert", "kvqabcde.bin", "a.png", "--from", "bin"},
         "quorvex-tiles: --from applies only to an IN of - (standard input)."},
        {{"info", "-"}, "quorvex-tiles: An IN of - (standard input) needs --from KIND"},
    };
    for (const auto &[arguments, expected] : cases) {
        SCOPED_TRACE(expected);
        test::TempFolder folder;
        folder.writeFile(QStringLiteral("kvqabcde.bin"), test::workedExample());
        const test::ToolRun run = runWithInput(arguments, folder.path(), test::workedExample());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.startsWith(expected)) << run.err.toStdString();
        EXPECT_EQ(folder.entries(), QStringList{"kvqabcde.bin"});
    }
}

} // namespace

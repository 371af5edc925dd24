// A game's source over several files read through the real program: -I and
// --define as assemblers take them, the warnings and refusals they answer,
// the files info lists, and standard input's includes found from the
// working folder.

#include "support/TempFolder.h"
#include "tiles/TilesTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

using namespace quorvex;

// The first include is never written to the folder, defs.inc lives in lib beside the game folder,
// the .if needs BIG from outside, and gfx/tiles.inc sits under main.asm's own folder.
const QByteArray kMain = "#include \"ti83plus.inc\"\n"
                         "#include \"defs.inc\"\n"
                         ".if BIG\n"
                         "big: .db 255,255,255,255,255,255,255,255\n"
                         ".endif\n"
                         "sprites:\n"
                         ".include \"gfx/tiles.inc\"\n";

// tiles.inc writes its first and last rows as TOP, which only defs.inc defines, so its rows read
// only when lib is named as an include folder.
void writeGame(const test::TempFolder &folder)
{
    QDir(folder.path()).mkpath(QStringLiteral("game/gfx"));
    QDir(folder.path()).mkpath(QStringLiteral("lib"));
    folder.writeFile(QStringLiteral("game/main.asm"), kMain);
    folder.writeFile(QStringLiteral("lib/defs.inc"), "TOP equ $3C\n");
    folder.writeFile(QStringLiteral("game/gfx/tiles.inc"),
                     " .db TOP,$42,$99,$A5,$81,$99,$42,TOP\n");
}

TEST(SourceIncludeCommandLine, DefinesAndIncludeFoldersAnswerTheRefusals)
{
    test::TempFolder folder;
    writeGame(folder);
    // smiley is the tile from tiles.inc; wall is the .if BIG block, read only when BIG is nonzero.
    const QByteArray smiley = QByteArray::fromHex("3c4299a58199423c");
    const QByteArray wall = QByteArray::fromHex("ffffffffffffffff");
    // ti83plus.inc is never written, so every run that succeeds without --strict gives this
    // warning as its first line of standard error.
    const QString missing = QStringLiteral(
        "quorvex-tiles: game/main.asm: warning: Line 1 includes \"ti83plus.inc\", which was not "
        "found. Name the folder that holds it with -I DIR.");
    struct Case
    {
        const char *what;
        QStringList arguments;
        int exitCode;
        // A QString so that the shared missing warning can stand in the table.
        QString err;             // standard error's first line
        QByteArray written = {}; // kvqout12.bin's rows, when written
    };
    // Exit code 2 marks an option that is not well formed or not for the input's kind; 1 marks a
    // refusal of the file.
    const Case cases[] = {
        {"the conditional's name and the constants' include missing",
         {"convert", "game/main.asm", "kvqout12.bin"},
         1,
         "quorvex-tiles: game/main.asm: Line 3 holds \".if BIG\", a name the file does not "
         "define, which may come from \"ti83plus.inc\", \"defs.inc\", not found. Give the name its "
         "value with --define NAME=VALUE."},
        {"the name given, the include folder named",
         {"convert", "game/main.asm", "kvqout12.bin", "--define", "BIG=0", "-I", "lib"},
         0,
         missing,
         smiley},
        {"-IDIR as compilers take it, and a name alone is 1",
         {"convert", "game/main.asm", "kvqout12.bin", "--define", "BIG", "-Ilib"},
         0,
         missing,
         wall + smiley},
        {"the long name, given twice",
         {"convert", "game/main.asm", "kvqout12.bin", "--define=BIG=0", "--include-dir", "none",
          "--include-dir", "lib"},
         0,
         missing,
         smiley},
        {"strict: the missing include refuses",
         {"convert", "game/main.asm", "kvqout12.bin", "--define", "BIG=0", "-I", "lib", "--strict"},
         1,
         "quorvex-tiles: game/main.asm: Nothing was written, since strict checking refuses what "
         "would be a warning: Line 1 includes \"ti83plus.inc\", which was not found. Name the "
         "folder that holds it with -I DIR."},
        {"a define that is no NAME=VALUE",
         {"convert", "game/main.asm", "kvqout12.bin", "--define", "1X=2"},
         2,
         "quorvex-tiles: --define: \"1X=2\" is not NAME=VALUE, NAME being letters, digits and _ "
         "that do not begin with a digit."},
        {"-I for a kind without includes",
         {"convert", "kvqabcde.bin", "out.png", "-I", "lib"},
         2,
         "quorvex-tiles: --include-dir applies only to reading .asm, .inc, .z80, .c, .h."},
    };
    // kvqabcde.bin is only read by the -I case that needs a kind without includes.
    folder.writeFile(QStringLiteral("kvqabcde.bin"), test::workedExample());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Removed before each case so a file from an earlier one does not count as written.
        QFile::remove(folder.filePath(QStringLiteral("kvqout12.bin")));
        const test::ToolRun run = test::runTiles(c.arguments, folder.path());
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        // Only standard error's first line is compared with the case's text.
        EXPECT_EQ(QString::fromUtf8(run.err).section(QLatin1Char('\n'), 0, 0), c.err);
        // An empty written means the case expects no output file; otherwise the rows after the
        // header are compared as hex.
        if (c.written.isEmpty())
            EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("kvqout12.bin"))));
        else
            EXPECT_EQ(folder.fileBytes(QStringLiteral("kvqout12.bin")).mid(kHeadSize).toHex(),
                      c.written.toHex());
    }
}

// Both forms list the files in the order of the includes, with paths as given from the working
// folder.
TEST(SourceIncludeCommandLine, InfoListsTheFilesRead)
{
    test::TempFolder folder;
    writeGame(folder);
    const QStringList options{"--define", "BIG=0", "-I", "lib"};
    const test::ToolRun text =
        test::runTiles(QStringList{"info", "game/main.asm"} + options, folder.path());
    EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
    // ti83plus.inc is not listed, since it was never found.
    EXPECT_TRUE(text.out.contains("  files read: game/main.asm, lib/defs.inc, "
                                  "game/gfx/tiles.inc\n"))
        << text.out.toStdString();

    const test::ToolRun json =
        test::runTiles(QStringList{"info", "--json", "game/main.asm"} + options, folder.path());
    const QJsonObject object = QJsonDocument::fromJson(json.out).object();
    // The JSON array holds the same three paths in the same order.
    EXPECT_EQ(object.value(QStringLiteral("filesRead")).toArray(),
              QJsonArray({"game/main.asm", "lib/defs.inc", "game/gfx/tiles.inc"}));
}

// From standard input there is no including file: its includes are found
// from the working folder, as a compiler reading `-` finds them.
TEST(SourceIncludeCommandLine, StandardInputIncludesFromTheWorkingFolder)
{
    test::TempFolder folder;
    writeGame(folder);
    // Each of the three assembly kinds is named with --from, since standard input has no file name
    // to tell the kind.
    for (const char *from : {"asm", "inc", "z80"}) {
        SCOPED_TRACE(from);
        QFile::remove(folder.filePath(QStringLiteral("kvqout12.bin")));
        QProcess process;
        // From the game folder, gfx/tiles.inc is found as written, while the output and -I paths
        // go up with ../.
        process.setWorkingDirectory(folder.filePath(QStringLiteral("game")));
        // QUORVEX_TILES_EXECUTABLE is the program's path, given when the tests are built.
        process.start(QStringLiteral(QUORVEX_TILES_EXECUTABLE),
                      {"convert", "-", "../kvqout12.bin", "--from", from, "--define", "BIG=0", "-I",
                       "../lib"});
        ASSERT_TRUE(process.waitForStarted());
        // Closing the write channel ends standard input, so the program can finish reading.
        process.write(kMain);
        process.closeWriteChannel();
        // Waits at most 60000 ms for the program to exit.
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        // BIG=0 leaves out the wall block, so only the smiley's rows are written.
        EXPECT_EQ(folder.fileBytes(QStringLiteral("kvqout12.bin")).mid(kHeadSize).toHex(),
                  QByteArray("3c4299a58199423c"));
    }
}

} // namespace

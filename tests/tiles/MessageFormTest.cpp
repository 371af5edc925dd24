// Every message of the real program is one line, "quorvex-tiles: <file>:
// <sentence>": the system's terse texts, the calculator library's own and
// Qt's option errors never reach the user as they are.

#include "support/TempFolder.h"
#include "tiles/TilesTestSupport.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

using namespace quorvex;

// How the program's standard output is set up for a case.
enum class Output
{
    Captured,
    FullDisk, // /dev/full
    Closed,   // started with standard output closed
};

// Captured output goes through runTiles; in the other two modes only the exit code and standard
// error are filled in, since standard output is not read.
test::ToolRun runWithOutput(const QStringList &arguments, const QString &folder, Output output)
{
    if (output == Output::Captured)
        return test::runTiles(arguments, folder);
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(test::toolEnvironment());
    if (output == Output::FullDisk) {
        // Every write to /dev/full fails as if the disk were full, which the tool must report
        // against the file "-".
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(QUORVEX_TILES_EXECUTABLE), arguments);
    } else {
        // The shell closes its own standard output with >&- and then execs the tool, which is
        // passed as $0 with the arguments as $@, so the tool starts with descriptor 1 closed.
        process.start(QStringLiteral("/bin/sh"),
                      QStringList{QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\" >&-"),
                                  QStringLiteral(QUORVEX_TILES_EXECUTABLE)} +
                          arguments);
    }
    test::ToolRun run;
    // A run that has not finished within 60 seconds is returned as first built, with no exit code
    // or standard error set from the process.
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitCode();
    run.err = process.readAllStandardError();
    return run;
}

TEST(MessageForm, EachFailureIsOneSentenceAboutItsFile)
{
    // Only the first 60 bytes of this AppVar are used; they become cut.8xv, a file that ends
    // inside its variable.
    const QByteArray appVar =
        test::variableFile(true, {{0x15, "KVQABCDE", test::programData(test::workedExample())}});
    const QByteArray picture =
        test::variableFile(true, {{0x07, test::pictureName(1), test::pictureData({})}});
    // Removing the last four bytes leaves the three tiles without enough bytes; normally that is a
    // warning, and --strict turns it into the refusal case.
    QByteArray shortBin = test::randomTilesetFile(3, 5, "SHORT");
    shortBin.chop(4);
    struct Case
    {
        const char *what;
        QStringList arguments;
        Output output;
        int exitCode;
        const char *expected; // the whole of stderr
    };
    // Each expected text is the whole of stderr, so an extra line or a raw system text fails the
    // case. In the last case --first 2 leaves tiles 0 and 1 out and draws tiles 2 to 85, which is
    // 84 tiles, so the run succeeds with one warning.
    const Case cases[] = {
        {"input is a folder",
         {"convert", "folder.bin", "a.png"},
         Output::Captured,
         1,
         "quorvex-tiles: folder.bin: It is a folder, not a file.\n"},
        {"output is a folder",
         {"convert", "kvqabcde.bin", "folder.png"},
         Output::Captured,
         1,
         "quorvex-tiles: folder.png: It is a folder, not a file.\n"},
        {"missing input",
         {"convert", "kvqnone1.bin", "a.png"},
         Output::Captured,
         1,
         "quorvex-tiles: kvqnone1.bin: The file does not exist.\n"},
        {"info on a missing input",
         {"info", "missing.8xp"},
         Output::Captured,
         1,
         "quorvex-tiles: missing.8xp: The file does not exist.\n"},
        {"output folder missing",
         {"convert", "kvqabcde.bin", "no/where.png"},
         Output::Captured,
         1,
         "quorvex-tiles: no/where.png: The folder it would go in does not exist.\n"},
        {"full disk on standard output",
         {"convert", "kvqabcde.bin", "-", "--to", "hex"},
         Output::FullDisk,
         1,
         "quorvex-tiles: -: The disk is full.\n"},
        {"closed standard output",
         {"convert", "kvqabcde.bin", "-", "--to", "c"},
         Output::Closed,
         1,
         "quorvex-tiles: -: Standard output is closed.\n"},
        {"0-byte AppVar",
         {"convert", "empty.8xv", "kvqempty.bin"},
         Output::Captured,
         1,
         "quorvex-tiles: empty.8xv: The file is empty.\n"},
        {"AppVar cut short",
         {"convert", "cut.8xv", "kvqcut11.bin"},
         Output::Captured,
         1,
         "quorvex-tiles: cut.8xv: The TI-83+ variable file is cut short or damaged.\n"},
        {"picture cut short",
         {"info", "cut.8xi"},
         Output::Captured,
         1,
         "quorvex-tiles: cut.8xi: The TI-83+ variable file is cut short or damaged.\n"},
        {"AppVar name",
         {"convert", "kvqabcde.bin", "1tiles.8xv"},
         Output::Captured,
         1,
         "quorvex-tiles: 1tiles.8xv: The AppVar name \"1TILES\" begins with '1': an AppVar "
         "name begins with a letter.\n"},
        {"program name",
         {"convert", "kvqabcde.bin", "kvq_abc.8xp"},
         Output::Captured,
         1,
         "quorvex-tiles: kvq_abc.8xp: The program name \"KVQ_ABC\" holds '_': a program name "
         "holds letters and digits only.\n"},
        {"strict refusal",
         {"convert", "kvqshort.bin", "kvqshort.8xp", "--strict"},
         Output::Captured,
         1,
         "quorvex-tiles: kvqshort.bin: Nothing was written, since strict checking refuses what "
         "would be a warning: The file is too short for its 3 tiles, which need 36 bytes; the "
         "missing rows are filled with zeros.\n"},
        {"two tiles left out",
         {"convert", "kvqbig86.bin", "kvqbig86.8xi", "--first", "2"},
         Output::Captured,
         0,
         "quorvex-tiles: kvqbig86.8xi: warning: Tiles 0 and 1 of 86 are left out of the "
         "picture, which holds 84.\n"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.what);
        // Each case gets a new folder, so nothing one case writes is seen by the next.
        test::TempFolder folder;
        // These are folders with file-like names, used by the two folder cases.
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.bin")));
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.png")));
        folder.writeFile(QStringLiteral("kvqabcde.bin"), test::workedExample());
        folder.writeFile(QStringLiteral("kvqshort.bin"), shortBin);
        folder.writeFile(QStringLiteral("kvqbig86.bin"), test::randomTilesetFile(86, 6, "BIG86"));
        folder.writeFile(QStringLiteral("empty.8xv"), {});
        folder.writeFile(QStringLiteral("cut.8xv"), appVar.left(60));
        // This 300-byte prefix ends inside the picture's screen data.
        folder.writeFile(QStringLiteral("cut.8xi"), picture.left(300));
        // The folder is listed before the run so a failing case can be shown to have created and
        // removed nothing.
        const QStringList before = folder.entries();
        const test::ToolRun run = runWithOutput(testCase.arguments, folder.path(), testCase.output);
        EXPECT_EQ(run.exitCode, testCase.exitCode);
        EXPECT_EQ(run.err.toStdString(), testCase.expected);
        // Only failures must leave the folder unchanged; the warning case, which exits with 0,
        // writes kvqbig86.8xi.
        if (testCase.exitCode != 0) {
            EXPECT_EQ(folder.entries(), before);
        }
    }
}

TEST(MessageForm, OptionErrorsAreSentences)
{
    // Each case pairs arguments that are wrong usage with the first line they must print.
    const std::pair<QStringList, const char *> cases[] = {
        {{"info", "--bogus", "kvqabcde.bin"},
         "quorvex-tiles: There is no option --bogus; --help lists them."},
        {{"convert", "kvqabcde.bin", "a.png", "--scale"}, "quorvex-tiles: --scale needs a value."},
    };
    for (const auto &[arguments, expected] : cases) {
        SCOPED_TRACE(expected);
        test::TempFolder folder;
        folder.writeFile(QStringLiteral("kvqabcde.bin"), test::workedExample());
        const test::ToolRun run = test::runTiles(arguments, folder.path());
        // Wrong usage exits with 2, not the 1 used for file failures.
        EXPECT_EQ(run.exitCode, 2);
        // Only the first line is compared, so anything printed after it is not checked.
        EXPECT_EQ(run.err.split('\n').first().toStdString(), expected);
    }
}

} // namespace

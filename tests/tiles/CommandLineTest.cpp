// The real program: its one-line errors, exit codes, what it leaves on disk
// when it refuses, and info's reports.

#include "document/FileCommands.h"
#include "support/TempFolder.h"
#include "tiles/TilesTestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using namespace quorvex;

// A blank picture of the given size as PNG bytes, made in memory in Format_Mono filled with 0, for
// the cases that need a PNG of a set size.
QByteArray pngBytes(QSize size)
{
    QImage image(size, QImage::Format_Mono);
    image.fill(0);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return png;
}

// The program data that the variable-file cases wrap, holding the worked example unless given
// other contents.
QByteArray program(const QByteArray &contents = test::workedExample())
{
    return test::programData(contents);
}

TEST(CommandLine, RefusedInputsLeaveNoFileBehind)
{
    // variableFile's first argument is true for every .8x file in these tests and false for every
    // .83 one.
    const QByteArray good8xp = test::variableFile(true, {{0x05, "KVQABCDE", program()}});
    QByteArray badSum = good8xp;
    // Adds one to the second-to-last byte, inside the two-byte checksum a TI variable file ends
    // with, so only the sum disagrees and the expected reason names it.
    badSum[badSum.size() - 2] = static_cast<char>(badSum[badSum.size() - 2] + 1);
    struct Case
    {
        const char *what;
        const char *input;
        QByteArray bytes;
        QStringList arguments;
        // The file the error line names. This is the output when the output is what is refused.
        const char *failedFile;
        // Searched for anywhere in the line. An empty reason matches any line, so that case checks
        // only the prefix, the single line and the untouched folder.
        const char *reason;
    };
    const QByteArray bin = test::workedExample();
    QByteArray damagedPng = pngBytes({16, 8});
    // The last 12 bytes of a PNG are its IEND chunk, so the byte 16 from the end lies in the
    // preceding chunk's CRC. The xor with 0x55 changes that byte while the size stays the same.
    damagedPng[damagedPng.size() - 16] =
        static_cast<char>(damagedPng[damagedPng.size() - 16] ^ 0x55);
    // Every case writes one input, runs convert and expects exit 1. The missing-input case writes
    // a file under another name, so the folder still holds exactly one entry. The level.bin
    // wording is pinned separately by TheNameRefusalIsTheEditorsWarning.
    const Case cases[] = {
        {"damaged PNG",
         "in.png",
         damagedPng,
         {"in.png", "kvqabcde.bin"},
         "in.png",
         "The PNG picture is damaged or incomplete"},
        {"PNG of 20×16",
         "in.png",
         pngBytes({20, 16}),
         {"in.png", "kvqabcde.bin"},
         "in.png",
         "20×16 pixels"},
        {"PNG of 256 blocks",
         "in.png",
         pngBytes({256, 64}),
         {"in.png", "kvqabcde.bin"},
         "in.png",
         "256×64 pixels holds 256 blocks"},
        {"not a PNG", "in.png", bin, {"in.png", "kvqabcde.bin"}, "in.png", "not a PNG picture"},
        {"truncated .8xp",
         "in.8xp",
         good8xp.left(70),
         {"in.8xp", "kvqabcde.bin"},
         "in.8xp",
         "The TI-83+ variable file is cut short or damaged."},
        {"bad checksum", "in.8xp", badSum, {"in.8xp", "kvqabcde.bin"}, "in.8xp", "checksum"},
        {"list variable",
         "in.8xp",
         test::variableFile(true, {{0x01, QByteArray("\x5d\x00", 2), program()}}),
         {"in.8xp", "kvqabcde.bin"},
         "in.8xp",
         "not a program"},
        {"two variables",
         "in.83p",
         test::variableFile(false, {{0x05, "KVQABCDE", program()}, {0x05, "B", program()}}),
         {"in.83p", "kvqabcde.bin"},
         "in.83p",
         "2 variables"},
        {"output named level.bin",
         "kvqabcde.bin",
         bin,
         {"kvqabcde.bin", "level.bin"},
         "level.bin",
         "Invalid file name!"},
        {"output equal to input",
         "kvqabcde.bin",
         bin,
         {"kvqabcde.bin", "./kvqabcde.bin"},
         "./kvqabcde.bin",
         "It is the input file, which is not written over."},
        {"program name with '-'",
         "kvqabcde.bin",
         bin,
         {"kvqabcde.bin", "kvq-abc.8xp"},
         "kvq-abc.8xp",
         "holds '-'"},
        {"program name too long",
         "kvqabcde.bin",
         bin,
         {"kvqabcde.bin", "kvqabcdef.83p"},
         "kvqabcdef.83p",
         "9 characters"},
        {"no tiles",
         "kvqzero.bin",
         QByteArray("R5Y_ZERO \0\0\0", 12),
         {"kvqzero.bin", "zero.png"},
         "kvqzero.bin",
         "The file holds no tiles."},
        {"missing input",
         "kvqabcde.bin",
         bin,
         {"kvqother.bin", "other.png"},
         "kvqother.bin",
         "The file does not exist."},
        {"folder that does not exist",
         "kvqabcde.bin",
         bin,
         {"kvqabcde.bin", "no/where.png"},
         "no/where.png",
         ""},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.what);
        // A fresh folder for each case, so entries() must list only the one input written.
        test::TempFolder folder;
        folder.writeFile(QString::fromLatin1(testCase.input), testCase.bytes);
        const test::ToolRun run = test::runTiles(
            QStringList{QStringLiteral("convert")} + testCase.arguments, folder.path());
        EXPECT_EQ(run.exitCode, 1);
        const QString err = QString::fromUtf8(run.err);
        const QString prefix =
            QStringLiteral("quorvex-tiles: %1: ").arg(QString::fromLatin1(testCase.failedFile));
        EXPECT_TRUE(err.startsWith(prefix)) << run.err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(testCase.reason))) << run.err.toStdString();
        // Exactly one newline, and the next check makes it the last character: one line, with no
        // usage text after it.
        EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
        EXPECT_TRUE(err.endsWith(QLatin1Char('\n')));
        // A refusal prints nothing on standard output.
        EXPECT_TRUE(run.out.isEmpty());
        // Nothing else appears, neither the output nor a temporary file, and the input keeps its
        // bytes.
        EXPECT_EQ(folder.entries(), QStringList{QString::fromLatin1(testCase.input)});
        EXPECT_EQ(folder.fileBytes(QString::fromLatin1(testCase.input)), testCase.bytes);
    }
}

// Without a display or a platform plugin, and with nothing from the
// libraries on stderr.
TEST(CommandLine, ConvertsSilentlyWithoutADisplay)
{
    test::TempFolder folder;
    // 37 tiles in 8 columns fill four rows and five cells of a fifth, and reading sheet.png back
    // must still rebuild the original bytes exactly.
    const QByteArray file = test::randomTilesetFile(37, 3, "SHEET");
    folder.writeFile(QStringLiteral("kvqsheet.bin"), file);
    // Subfolders let each round trip write a file named kvqsheet.bin without naming the input
    // itself, which convert refuses.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("back")));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("again")));
    // The steps run in order, each reading what an earlier step wrote. info reads the picture and
    // the archived program last.
    const QStringList steps[] = {
        {"convert", "kvqsheet.bin", "sheet.png", "--scale", "2", "--columns", "8"},
        {"convert", "sheet.png", "back/kvqsheet.bin"},
        {"convert", "back/kvqsheet.bin", "kvqsheet.8xp", "--archived"},
        {"convert", "kvqsheet.8xp", "again/kvqsheet.bin"},
        {"info", "sheet.png", "kvqsheet.8xp"},
    };
    for (const QStringList &arguments : steps) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const test::ToolRun run = test::runTiles(arguments, folder.path());
        EXPECT_EQ(run.exitCode, 0);
        // Compared as std::string so stray text shows on failure. Nothing at all may reach
        // standard error.
        EXPECT_EQ(run.err.toStdString(), "");
        if (arguments[0] == QLatin1String("convert")) {
            // convert prints nothing when it succeeds. info is allowed to report on standard
            // output.
            EXPECT_TRUE(run.out.isEmpty());
        }
    }
    // Two round trips, one through the PNG and one through the .8xp, must each rebuild the file
    // byte for byte.
    EXPECT_EQ(folder.fileBytes(QStringLiteral("back/kvqsheet.bin")), file);
    EXPECT_EQ(folder.fileBytes(QStringLiteral("again/kvqsheet.bin")), file);
}

// A write cut short, as on a full disk, is reported and leaves neither the
// output nor a temporary file.
TEST(CommandLine, AFailedWriteLeavesNoHalfFile)
{
    // One output of each family: a picture, a variable file and assembly text.
    for (const char *output : {"sheet.png", "kvqfull.8xp", "tiles.asm"}) {
        SCOPED_TRACE(output);
        test::TempFolder folder;
        const QByteArray file = test::randomTilesetFile(255, 8, "FULL");
        folder.writeFile(QStringLiteral("kvqfull.bin"), file);
        // The third argument, 1000 here and empty or left out in the other runs, is what this test
        // adds to an ordinary conversion.
        const test::ToolRun run =
            test::runTiles({"convert", "kvqfull.bin", output}, folder.path(), 1000);
        EXPECT_EQ(run.exitCode, 1);
        // The error names the output, as a refusal of the input would name the input.
        EXPECT_TRUE(run.err.startsWith("quorvex-tiles: " + QByteArray(output) + ": "))
            << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        // Only the input remains: no output and no temporary file beside it.
        EXPECT_EQ(folder.entries(), QStringList{"kvqfull.bin"});
    }
}

// However the output spells the input, the input is not written over: the
// same file is the same device and inode, not the same path text.
TEST(CommandLine, OutputThatIsTheInputIsRefusedHoweverSpelled)
{
    struct Case
    {
        const char *what;
        // An empty string runs the program in the test folder itself.
        const char *folder; // where the program runs, inside the test folder
        QStringList arguments;
    };
    // The first two spell the same path through "." and "..". The links give the same file a
    // second name. The last case reads through the link while writing to the file it points at.
    const Case cases[] = {
        {"./", "", {"kvqabcde.bin", "./kvqabcde.bin"}},
        {"../", "sub", {"../kvqabcde.bin", "../sub/../kvqabcde.bin"}},
        {"symbolic link", "", {"kvqabcde.bin", "kvqlink1.bin"}},
        {"hard link", "", {"kvqabcde.bin", "kvqhard1.bin"}},
        {"symbolic link as input", "", {"kvqlink1.bin", "kvqabcde.bin"}},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.what);
        test::TempFolder folder;
        const QByteArray bin = test::workedExample();
        folder.writeFile(QStringLiteral("kvqabcde.bin"), bin);
        const QDir dir(folder.path());
        ASSERT_TRUE(dir.mkdir(QStringLiteral("sub")));
        // A relative symbolic link, resolved beside itself, to kvqabcde.bin.
        ASSERT_TRUE(QFile::link(QStringLiteral("kvqabcde.bin"), folder.filePath("kvqlink1.bin")));
        // POSIX link() makes a hard link, a second directory entry for the same inode, which no
        // comparison of path text could catch.
        ASSERT_EQ(::link(QFile::encodeName(folder.filePath("kvqabcde.bin")).constData(),
                         QFile::encodeName(folder.filePath("kvqhard1.bin")).constData()),
                  0);
        // Taken after the links exist, so the check below shows the run added or removed nothing.
        const QStringList before = folder.entries();
        const test::ToolRun run =
            test::runTiles(QStringList{QStringLiteral("convert")} + testCase.arguments,
                           folder.filePath(QString::fromLatin1(testCase.folder)));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(QString::fromUtf8(run.err),
                  QStringLiteral("quorvex-tiles: %1: It is the input file, which is not written "
                                 "over.\n")
                      .arg(testCase.arguments[1]));
        EXPECT_EQ(folder.entries(), before);
        // The link still points where it did, so it was not replaced by a written file.
        EXPECT_EQ(QFileInfo(folder.filePath("kvqlink1.bin")).symLinkTarget(),
                  folder.filePath("kvqabcde.bin"));
        // The hard link still holds the input's bytes, so the shared contents were not written
        // over.
        EXPECT_EQ(folder.fileBytes(QStringLiteral("kvqhard1.bin")), bin);
    }
}

TEST(CommandLine, TheNameRefusalIsTheEditorsWarning)
{
    test::TempFolder folder;
    folder.writeFile(QStringLiteral("kvqabcde.bin"), test::workedExample());
    const test::ToolRun run =
        test::runTiles({"convert", "kvqabcde.bin", "level.bin"}, folder.path());
    // The whole of standard error must be the editor's constant after the usual prefix, so the two
    // wordings cannot drift apart.
    EXPECT_EQ(QString::fromUtf8(run.err),
              QStringLiteral("quorvex-tiles: level.bin: ") + kInvalidFileNameWarning + '\n');
}

TEST(CommandLine, WrongUsageExitsWithTwoAndTheUsage)
{
    struct Case
    {
        QStringList arguments;
        const char *message;
    };
    // Each message is a fragment searched for in the first line. TOOLONG has 7 characters, over
    // the 5 the message names. The -name case uses one dash yet is reported as --name, as the last
    // argument with no value after it.
    const Case cases[] = {
        {{}, "No command given."},
        {{"paint"}, "Unknown command \"paint\""},
        {{"convert", "kvqabcde.bin"}, "convert takes IN and OUT, 1 given."},
        {{"info"}, "info needs at least one FILE"},
        {{"convert", "kvqabcde.bin", "tiles.bmp"},
         "tiles.bmp: This kind of file cannot be written; the kinds written are .bin, .png"},
        {{"convert", "tiles.gif", "kvqabcde.bin"},
         "tiles.gif: This kind of file cannot be read; the kinds read are .bin, .png"},
        {{"convert", "kvqabcde.bin", "kvqabcde.83p", "--archived"},
         "--archived applies only to writing .8xp, .8xv."},
        {{"convert", "--pixels", "kvqabcde.bin", "a.png"}, "--pixels applies only to info."},
        {{"info", "--count", "3", "kvqabcde.bin"}, "--count applies only to reading .png"},
        {{"convert", "--json", "kvqabcde.bin", "a.png"}, "--json applies only to info."},
        {{"convert", "kvqabcde.bin", "a.png", "--scale", "17"},
         "--scale takes a number from 1 to 16"},
        {{"convert", "kvqabcde.bin", "a.png", "--count", "3"},
         "--count applies only to reading .png, .hex, .txt, .83i, .8xi."},
        {{"convert", "a.png", "kvqabcde.bin", "--name", "TOOLONG"}, "longer than 5 characters"},
        {{"convert", "kvqabcde.bin", "a.c", "--syntax", "tasm"}, "--syntax tasm does not suit"},
        {{"convert", "kvqabcde.bin", "a.asm", "--syntax", "gas"}, "--syntax is tasm, plain or c"},
        {{"info", "--bogus", "kvqabcde.bin"}, "There is no option --bogus; --help lists them."},
        {{"info", "kvqabcde.bin", "-name"}, "--name needs a value."},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.message);
        test::TempFolder folder;
        folder.writeFile(QStringLiteral("kvqabcde.bin"), test::workedExample());
        const test::ToolRun run = test::runTiles(testCase.arguments, folder.path());
        // Exit 2 marks wrong usage, apart from the exit 1 of refused files.
        EXPECT_EQ(run.exitCode, 2);
        const QStringList lines = QString::fromUtf8(run.err).split(QLatin1Char('\n'));
        // The usage follows the message, so only the first line carries it.
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("quorvex-tiles: ")));
        EXPECT_TRUE(lines[0].contains(QString::fromUtf8(testCase.message)))
            << run.err.toStdString();
        // Every usage error prints the usage, unlike the refusals with exit 1 above.
        EXPECT_TRUE(run.err.contains("Usage: quorvex-tiles info"));
        // A usage error stops before anything is written.
        EXPECT_EQ(folder.entries(), QStringList{"kvqabcde.bin"});
    }
}

TEST(CommandLine, HelpShowsAnExampleOfEachConversion)
{
    test::TempFolder folder;
    const test::ToolRun run = test::runTiles({"--help"}, folder.path());
    EXPECT_EQ(run.exitCode, 0);
    // Fragments of the help's examples, at least one for each conversion, found anywhere in
    // standard output.
    for (const char *example :
         {".bin sheet.png", "sheet.png kvqabcde.bin", "tiles.asm", "--syntax plain", "tiles.h",
          "kvqabcde.8xp", "kvqabcde.83p", "kvqabcde.8xp kvqabcde.bin", "info --json", "sprites.hex",
          "sprites.txt kvqabcde.bin", "kvqabcde.8xi --picture", "--first 84",
          "pic2.83i kvqabcde.bin --count", "kvqabcde.8xv --archived", "kvqabcde.8xv kvqabcde.bin",
          "- --to asm"})
        EXPECT_TRUE(run.out.contains(example)) << example;
}

TEST(CommandLine, InfoReportsEachFileAndExitsOneWhenOneCannotBeLoaded)
{
    test::TempFolder folder;
    folder.writeFile(QStringLiteral("kvqabcde.bin"), test::workedExample());
    // A tileset of 3 tiles, so the count the two bytes below are set against is 3.
    QByteArray odd = test::randomTilesetFile(3, 4, "ODD");
    odd[10] = 3; // first solid at the count
    odd[11] = 9; // first hurty beyond it
    // Two bytes that make no whole tile, for the trailing-bytes oddity.
    odd.append("xx");
    folder.writeFile(QStringLiteral("odd.bin"), odd);
    folder.writeFile(QStringLiteral("kvqabcde.8xp"),
                     test::variableFile(true, {{0x06, "KVQABCDE", program(), true}}));

    const test::ToolRun good = test::runTiles(
        {"info", "--json", "kvqabcde.bin", "odd.bin", "kvqabcde.8xp"}, folder.path());
    // Oddities are not failures, so info still exits 0.
    EXPECT_EQ(good.exitCode, 0) << good.err.toStdString();
    // The warnings convert would give, as it gives them.
    EXPECT_EQ(good.err.toStdString(), "quorvex-tiles: odd.bin: warning: The file holds 2 bytes "
                                      "after the last tile, which are dropped.\n");
    // One JSON object per line, one per file, in the order given.
    const QList<QByteArray> lines = good.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3);
    QList<QJsonObject> objects;
    for (const QByteArray &line : lines) {
        QJsonParseError error;
        objects.append(QJsonDocument::fromJson(line, &error).object());
        ASSERT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
    }
    EXPECT_EQ(objects[0]["name"].toString(), "ABCDE");
    EXPECT_EQ(objects[0]["count"].toInt(), 1);
    EXPECT_TRUE(objects[0]["oddities"].toArray().isEmpty());
    QStringList kinds;
    for (const auto oddity : objects[1]["oddities"].toArray())
        kinds << oddity.toObject()["kind"].toString();
    // The order is checked too: trailing bytes first, then solid, then hurty.
    EXPECT_EQ(kinds, (QStringList{"trailing-bytes", "solid-start-beyond-count",
                                  "hurty-start-beyond-count"}));
    // The .8xp's report nests the variable's name and flags under "program".
    EXPECT_EQ(objects[2]["program"].toObject()["name"].toString(), "KVQABCDE");
    EXPECT_TRUE(objects[2]["program"].toObject()["archived"].toBool());
    EXPECT_TRUE(objects[2]["program"].toObject()["protected"].toBool());

    folder.writeFile(QStringLiteral("zero.bin"), QByteArray("R5Y_ZERO \0\0\0", 12));
    const test::ToolRun bad =
        test::runTiles({"info", "kvqabcde.bin", "missing.png", "zero.bin"}, folder.path());
    // One file that cannot be loaded makes the exit 1, even though the others load.
    EXPECT_EQ(bad.exitCode, 1);
    // Both failures appear in argument order, each on one line, while kvqabcde.bin is still
    // reported on standard output.
    EXPECT_EQ(QString::fromUtf8(bad.err), "quorvex-tiles: missing.png: The file does not exist.\n"
                                          "quorvex-tiles: zero.bin: The file holds no tiles.\n");
    EXPECT_TRUE(bad.out.contains("kvqabcde.bin:\n  name: \"ABCDE\"\n"));
    // zero.bin fails with no tiles yet still gets a report, whose odd line gives the count of 0.
    EXPECT_TRUE(bad.out.contains("zero.bin:\n"));
    EXPECT_TRUE(bad.out.contains("  odd: The count is 0"));
}

// A file of a kind info does not read is reported like any unreadable file,
// and the files after it are still reported.
TEST(CommandLine, InfoGoesOnPastAnUnknownKindAndShowsOddFilesPlainly)
{
    test::TempFolder folder;
    QByteArray quoted = test::workedExample();
    // Bytes 4 to 8 become A"\BC, holding a quote and a backslash, to see how info prints them.
    quoted.replace(4, 5, "A\"\\BC");
    folder.writeFile(QStringLiteral("quoted.bin"), quoted);
    folder.writeFile(QStringLiteral("empty.bin"), QByteArray());
    folder.writeFile(QStringLiteral("zero.bin"), QByteArray("R5Y_ZERO \0\0\0tail", 16));
    // An extension info does not read. The contents never matter.
    folder.writeFile(QStringLiteral("tiles.gif"), "GIF89a");

    const test::ToolRun run =
        test::runTiles({"info", "tiles.gif", "quoted.bin", "empty.bin", "zero.bin"}, folder.path());
    // Exit 1, as for any unreadable file, and no usage text. The same kind given to convert is a
    // usage error with exit 2.
    EXPECT_EQ(run.exitCode, 1);
    const QString err = QString::fromUtf8(run.err);
    EXPECT_TRUE(err.startsWith(QStringLiteral(
        "quorvex-tiles: tiles.gif: This kind of file cannot be read; the kinds read are .bin")))
        << run.err.toStdString();
    EXPECT_FALSE(err.contains(QLatin1String("Usage:")));
    const QString out = QString::fromUtf8(run.out);
    // Quotes and backslashes are escaped in both the name and the header, so each field stays
    // intact between its quotes.
    EXPECT_TRUE(out.contains(QLatin1String("quoted.bin:\n  name: \"A\\\"\\\\BC\"\n")))
        << run.out.toStdString();
    EXPECT_TRUE(out.contains(QLatin1String("  header: \"R5Y_A\\\"\\\\BC\"\n")));
    EXPECT_TRUE(out.contains(QLatin1String("empty.bin:\n")));
    // An empty file still gets a report, with its oddity.
    EXPECT_TRUE(out.contains(QLatin1String("  odd: The file is empty.\n")));
    // zero.bin's four extra bytes, "tail", are counted and ignored.
    EXPECT_TRUE(out.contains(
        QLatin1String("  odd: The file holds 4 bytes after the head, which are ignored.\n")));
}

// A picture holds no head: info says where its tiles were held and what
// convert would warn about, and shows no head it made up.
TEST(CommandLine, InfoOnAPictureSaysWhereItIsHeldAndWhatIsOdd)
{
    test::TempFolder folder;
    // 756 bytes at 12 a row are 63 pixel rows. Byte 60 × 12 + 2 lies in row 60, one of the 7 rows
    // the expected warning places below the last row of cells.
    QByteArray screen(756, '\0');
    // A nonzero first byte, so this picture is not blank.
    screen[0] = '\x80';
    screen[60 * 12 + 2] = '\x01'; // below the last row of cells
    folder.writeFile(
        QStringLiteral("pic.8xi"),
        test::variableFile(true, {{0x07, test::pictureName(3), test::pictureData(screen), true}}));
    folder.writeFile(
        QStringLiteral("blank.83i"),
        test::variableFile(false, {{0x07, test::pictureName(0), test::pictureData({})}}));
    const test::ToolRun run = test::runTiles({"info", "pic.8xi", "blank.83i"}, folder.path());
    EXPECT_EQ(run.exitCode, 0);
    // Each picture gives its warning on standard error, and the same text reappears as its odd
    // line.
    EXPECT_EQ(run.err.toStdString(),
              "quorvex-tiles: pic.8xi: warning: The 7 pixel rows below the last row of cells "
              "hold dark pixels, which are left out.\n"
              "quorvex-tiles: blank.83i: warning: The picture is blank; it is read as one blank "
              "tile.\n");
    // A picture has no name of its own, so name shows "". The held-in line names Pic3 or Pic0, and
    // only the archived .8xi says "archived".
    EXPECT_EQ(run.out.toStdString(),
              "pic.8xi:\n"
              "  name: \"\"\n"
              "  tiles: 1\n"
              "  first solid: 0\n"
              "  first hurty: 0\n"
              "  held in: TI-83+ picture Pic3, archived\n"
              "  odd: The 7 pixel rows below the last row of cells hold dark pixels, which are "
              "left out.\n"
              "\n"
              "blank.83i:\n"
              "  name: \"\"\n"
              "  tiles: 1\n"
              "  first solid: 0\n"
              "  first hurty: 0\n"
              "  held in: TI-83 picture Pic0\n"
              "  odd: The picture is blank; it is read as one blank tile.\n");

    const test::ToolRun json = test::runTiles({"info", "--json", "pic.8xi"}, folder.path());
    const QJsonObject object = QJsonDocument::fromJson(json.out).object();
    // No header key, since a picture holds none.
    EXPECT_FALSE(object.contains("header"));
    // "picture" marks the variable as a picture, and its name is the Pic name, not a program name.
    EXPECT_TRUE(object["program"].toObject()["picture"].toBool());
    EXPECT_EQ(object["program"].toObject()["name"].toString(), "Pic3");
}

} // namespace

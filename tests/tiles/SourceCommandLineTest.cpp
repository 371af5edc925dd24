// Reading source and hex lists through the real program: --label, what info
// lists of a source file, and the exit codes and lines of its refusals.

#include "support/TempFolder.h"
#include "tiles/TilesTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

using namespace quorvex;

// The second line's .org is no data, and the labels are enemies with eight bytes, title whose data
// hold the string "HELLO" (the eighth line, which the refusals name), and walls with eight bytes
// of 255.
const QByteArray kGame = "; a game\n"
                         ".org $9D93\n"
                         "start:\n"
                         "    ld hl,enemies\n"
                         "    ret\n"
                         "enemies:\n"
                         "    .db $3C,$42,$99,$A5,$81,$99,$42,$3C\n"
                         "title: .db \"HELLO\",0\n"
                         "walls: .db 255,255,255,255,255,255,255,255\n";

// The cases share one folder whose files are written once, so each case's output is judged alone
// only because the output file is removed before every run.
TEST(SourceCommandLine, ConvertsOneLabelOrRefusesNamingTheLabelsThatRead)
{
    test::TempFolder folder;
    folder.writeFile(QStringLiteral("game.z80"), kGame);
    folder.writeFile(QStringLiteral("kvqabcde.bin"), test::workedExample());
    // Every value here is two plain digits, so the reader cannot tell decimal from hex and refuses
    // under --strict.
    folder.writeFile(QStringLiteral("l.txt"), "60,66,99,99,99,99,66,60\n");
    // The same tile in decimal inside braces: 60, 66, 153, 165, 129 are 0x3C, 0x42, 0x99, 0xA5,
    // 0x81, which gives the smiley rows the case expects.
    folder.writeFile(QStringLiteral("list.txt"), "{60,66,153,165,129,153,66,60}\n");
    struct Case
    {
        const char *what;
        QStringList arguments;
        int exitCode;
        const char *err;         // the whole of standard error's first line
        // Left empty, the case expects kvqout12.bin not to exist after the run.
        QByteArray written = {}; // kvqout12.bin's rows, when written
    };
    // Exit code 1 is a refusal of the file read; 2 is an option that does not apply to the input's
    // kind.
    const Case cases[] = {
        {"one label",
         {"convert", "game.z80", "kvqout12.bin", "--label", "enemies"},
         0,
         "",
         QByteArray::fromHex("3c4299a58199423c")},
        {"all of a file whose data hold a string",
         {"convert", "game.z80", "kvqout12.bin"},
         1,
         "quorvex-tiles: game.z80: Line 8 holds \"HELLO\", which is a string, not a byte value. "
         "The labels whose data are plain bytes are enemies (8 bytes), walls (8 bytes). Pick one "
         "with --label NAME."},
        {"a label not there",
         {"convert", "game.z80", "kvqout12.bin", "--label", "doors"},
         1,
         "quorvex-tiles: game.z80: There is no label \"doors\". The labels with byte data are "
         "enemies (8 bytes), walls (8 bytes)."},
        {"--label for a kind without labels",
         {"convert", "kvqabcde.bin", "out.png", "--label", "a"},
         2,
         "quorvex-tiles: --label applies only to reading .asm, .inc, .z80, .c, .h."},
        {"a comma list of plain digits only",
         {"convert", "l.txt", "kvqout12.bin", "--strict"},
         1,
         "quorvex-tiles: l.txt: Line 1 holds \"60,66,99,99,99,99,66,60\", plain digits that "
         "could be decimal or hex; write {60,66,…} for decimal numbers or 0x3C, 0x42, … for "
         "hex."},
        {"the same list in braces",
         {"convert", "list.txt", "kvqout12.bin", "--strict"},
         0,
         "",
         QByteArray::fromHex("3c4299a58199423c")},
        {"more tiles than hex text holds",
         {"convert", "list.txt", "kvqout12.bin", "--count", "2"},
         1,
         "quorvex-tiles: list.txt: The file holds 1 tile, fewer than the 2 asked for."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A file left from an earlier case would otherwise pass the check that nothing was
        // written.
        QFile::remove(folder.filePath(QStringLiteral("kvqout12.bin")));
        const test::ToolRun run = test::runTiles(c.arguments, folder.path());
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        // Only the first line of standard error is compared, so a case with an empty err expects
        // that line to be empty.
        EXPECT_EQ(QString::fromUtf8(run.err).section(QLatin1Char('\n'), 0, 0),
                  QString::fromUtf8(c.err));
        // Written rows are compared after the first kHeadSize bytes, so the header made from the
        // output's name does not enter the comparison.
        if (c.written.isEmpty())
            EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("kvqout12.bin"))));
        else
            EXPECT_EQ(folder.fileBytes(QStringLiteral("kvqout12.bin")).mid(kHeadSize).toHex(),
                      c.written.toHex());
    }
}

// info reports what it could read even where convert would refuse.
TEST(SourceCommandLine, InfoListsTheLabelsEvenWhereTheWholeFileIsRefused)
{
    test::TempFolder folder;
    folder.writeFile(QStringLiteral("game.z80"), kGame);
    const test::ToolRun text = test::runTiles({"info", "game.z80"}, folder.path());
    // The exit code is 1 as for the refusal, yet standard output still lists every label, with
    // title marked as not plain bytes.
    EXPECT_EQ(text.exitCode, 1);
    EXPECT_EQ(text.out, QByteArray("game.z80:\n"
                                   "  label: enemies (8 bytes)\n"
                                   "  label: title (not plain bytes)\n"
                                   "  label: walls (8 bytes)\n"));

    // With one label picked, its 8 bytes read as 1 tile and the run succeeds.
    const test::ToolRun one =
        test::runTiles({"info", "game.z80", "--label", "walls"}, folder.path());
    EXPECT_EQ(one.exitCode, 0) << one.err.toStdString();
    EXPECT_TRUE(one.out.contains("  tiles: 1\n")) << one.out.toStdString();
    EXPECT_TRUE(one.out.contains("  label: walls (8 bytes)\n")) << one.out.toStdString();

    // The JSON form carries the same labels, with loaded false for the refused whole file.
    const test::ToolRun json = test::runTiles({"info", "--json", "game.z80"}, folder.path());
    const QJsonObject object = QJsonDocument::fromJson(json.out).object();
    EXPECT_FALSE(object.value(QStringLiteral("loaded")).toBool());
    // A label whose data are not plain bytes has null for bytes; QJsonObject keeps its keys
    // sorted, so "bytes" comes before "name" in the compact text.
    EXPECT_EQ(QJsonDocument(object.value(QStringLiteral("labels")).toArray())
                  .toJson(QJsonDocument::Compact),
              QByteArray(R"([{"bytes":8,"name":"enemies"},{"bytes":null,"name":"title"},)"
                         R"({"bytes":8,"name":"walls"}])"));
}

} // namespace

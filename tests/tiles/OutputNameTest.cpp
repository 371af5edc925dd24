// A .bin output is named by its file name, as the editor's Save names it:
// a --name that says otherwise is wrong usage, and a name character the head
// cannot hold is said.

#include "support/TempFolder.h"
#include "tiles/TilesTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace quorvex;

TEST(OutputName, ABinFileIsNamedByItsFileName)
{
    struct Case
    {
        const char *what;
        QStringList arguments;
        int exitCode;
        const char *out;   // the file written, or null
        QByteArray header; // its head
        QByteArray err;    // the whole of stderr, or its first line for wrong usage
    };
    // As the cases show, kvqabcde.bin gives the name ABCDE and a head beginning R5Y_ABCDE. Any
    // --name that differs is wrong usage, but it is compared without regard to case. Each
    // character that is not printable ASCII gets its own warning and a '?' in the head; with
    // --strict the first such warning refuses the write on its own.
    const Case cases[] = {
        {"hex with another name",
         {"convert", "tiles.hex", "kvqabcde.bin", "--name", "OTHER"},
         2,
         nullptr,
         {},
         "quorvex-tiles: --name OTHER differs from \"ABCDE\", the name kvqabcde.bin gives: a "
         ".bin file's name is its file name's five characters."},
        {"picture with another name",
         {"convert", "pic.8xi", "kvqabcde.bin", "--name", "ABC"},
         2,
         nullptr,
         {},
         "quorvex-tiles: --name ABC differs from \"ABCDE\", the name kvqabcde.bin gives: a "
         ".bin file's name is its file name's five characters."},
        {"hex with the file's own name, any case",
         {"convert", "tiles.hex", "kvqabcde.bin", "--name", "abcde"},
         0,
         "kvqabcde.bin",
         "R5Y_ABCDE",
         ""},
        {"name characters the head cannot hold",
         {"convert", "kvqabcde.bin", "kvqö→θab.bin"},
         0,
         "kvqö→θab.bin",
         "R5Y_???AB",
         "quorvex-tiles: kvqö→θab.bin: warning: The head cannot hold the name's character 'ö' "
         "as one printable ASCII byte; '?' is written for it.\n"
         "quorvex-tiles: kvqö→θab.bin: warning: The head cannot hold the name's character '→' "
         "as one printable ASCII byte; '?' is written for it.\n"
         "quorvex-tiles: kvqö→θab.bin: warning: The head cannot hold the name's character 'θ' "
         "as one printable ASCII byte; '?' is written for it.\n"},
        {"the same with --strict",
         {"convert", "kvqabcde.bin", "kvqö→θab.bin", "--strict"},
         1,
         nullptr,
         {},
         "quorvex-tiles: kvqö→θab.bin: Nothing was written, since strict checking refuses what "
         "would be a warning: The head cannot hold the name's character 'ö' as one printable "
         "ASCII byte; '?' is written for it.\n"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.what);
        test::TempFolder folder;
        // Every case starts from the same three inputs: the worked example as .bin, a one-tile hex
        // file and a Pic1 whose screen starts with one dark byte.
        folder.writeFile(QStringLiteral("kvqabcde.bin"), test::workedExample());
        folder.writeFile(QStringLiteral("tiles.hex"), "3C4281818181423C\n");
        folder.writeFile(
            QStringLiteral("pic.8xi"),
            test::variableFile(true, {{0x07, test::pictureName(1), test::pictureData("\xff")}}));
        const QStringList before = folder.entries();
        const test::ToolRun run = test::runTiles(testCase.arguments, folder.path());
        EXPECT_EQ(run.exitCode, testCase.exitCode);
        // For wrong usage only the first line is compared; otherwise stderr must match in full,
        // and a clean conversion leaves it empty.
        if (testCase.exitCode == 2)
            EXPECT_EQ(run.err.split('\n').first().toStdString(), testCase.err.toStdString());
        else
            EXPECT_EQ(run.err.toStdString(), testCase.err.toStdString());
        if (testCase.out) {
            // The first 9 bytes are R5Y_ and the five name characters.
            EXPECT_EQ(folder.fileBytes(QString::fromUtf8(testCase.out)).left(9), testCase.header);
        } else {
            // When nothing should be written, the folder must list exactly what it did before.
            EXPECT_EQ(folder.entries(), before);
        }
    }
}

} // namespace

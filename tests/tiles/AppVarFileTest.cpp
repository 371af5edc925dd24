// TI-83+ AppVars holding the tileset file, against the published layout, and
// the AppVar and program readers each refusing the other's variable.

#include "libtiles/CalculatorFormat.h"
#include "tiles/TilesTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace quorvex;
using namespace quorvex::tiles;

TEST(AppVarFile, WorkedExampleIsTheLayoutByteForByte)
{
    // According to the layout below, this is the 20-byte worked example after its length word
    // 0x14, 22 bytes in all.
    const QByteArray data = test::programData(test::workedExample());
    // The entry fields are the type byte (0x15 for an AppVar), the eight-character name, the data
    // and the archived flag.
    const QByteArray plain = test::variableFile(true, {{0x15, "KVQABCDE", data, false}});
    // Spelled out in full, as an AppVar differs from a program in its type.
    ASSERT_EQ(plain.toHex(),
              QByteArray("2a2a54493833462a1a0a00"                             // **TI83F* 1A 0A 00
                         "51756f727665782074696c6573657400000000000000000000" // "Quorvex tileset"
                         "0000000000000000000000000000000000"                 // zeros to 42 bytes
                         "2700"                                               // 39 bytes of data
                         "0d001600"                                 // header and data lengths
                         "15"                                       // an AppVar
                         "4b56514142434445"                         // KVQABCDE
                         "0000"                                     // version, not archived
                         "1600"                                     // data length again
                         "1400"                                     // the file's length
                         "5235595f41424344450100008000000000000000" // the file
                         "b205"));                                  // checksum

    // Each pass writes the worked example with one archived setting, compares it against
    // variableFile's layout, then reads that layout back.
    for (const bool archived : {false, true}) {
        SCOPED_TRACE(archived ? "archived" : "in RAM");
        ProgramOptions options;
        options.archived = archived;
        QByteArray file;
        const FileError error = calculatorFileBytes(FileKind::Ti83PlusAppVar, test::workedExample(),
                                                    QStringLiteral("KVQABCDE"), options, file);
        ASSERT_FALSE(error) << error->toStdString();
        const QByteArray expected = test::variableFile(true, {{0x15, "KVQABCDE", data, archived}});
        EXPECT_EQ(file.toHex(), expected.toHex());

        TilesetSource source;
        // This reads expected, not file, so the reading half is tested on its own even if the
        // write differed.
        ASSERT_FALSE(readCalculatorFile(FileKind::Ti83PlusAppVar, expected, source));
        EXPECT_EQ(source.bytes, test::workedExample());
        ASSERT_TRUE(source.program);
        EXPECT_EQ(source.program->name, QStringLiteral("KVQABCDE"));
        EXPECT_TRUE(source.program->appVar);
        EXPECT_TRUE(source.program->ti83Plus);
        EXPECT_FALSE(source.program->protectedProgram);
        EXPECT_EQ(source.program->archived, archived);
    }
}

TEST(AppVarFile, TilesetsGoThroughAndBack)
{
    // Each count also seeds its own random file, so every run writes the same bytes. The counts
    // run from one tile up to kMaxTiles.
    for (const int count : {1, 37, 84, kMaxTiles}) {
        SCOPED_TRACE(count);
        const QByteArray tileset = test::randomTilesetFile(count, static_cast<unsigned>(count));
        QByteArray file;
        ASSERT_FALSE(calculatorFileBytes(FileKind::Ti83PlusAppVar, tileset, QStringLiteral("TILES"),
                                         {}, file));
        TilesetSource source;
        ASSERT_FALSE(readCalculatorFile(FileKind::Ti83PlusAppVar, file, source));
        EXPECT_EQ(source.bytes.toHex(), tileset.toHex());
        // storedSize must equal the tileset file's own length.
        EXPECT_EQ(source.storedSize, tileset.size());
    }
}

TEST(AppVarFile, EachReaderRefusesTheOthersVariable)
{
    const QByteArray data = test::programData(test::workedExample());
    struct Case
    {
        const char *what;
        FileKind kind;
        QByteArray file;
        const char *reason;
    };
    // Each case hands one kind's variable to another reader and names a piece of the refusal to
    // expect. In the last case, data.left(10) keeps the length word 20 but only 8 bytes of the
    // file, which is where "20 bytes but holds 8" comes from.
    const Case cases[] = {
        {"a program as .8xv", FileKind::Ti83PlusAppVar,
         test::variableFile(true, {{0x05, "KVQABCDE", data}}),
         "a variable of type 05 (PRGM), not an AppVar"},
        {"an AppVar as .8xp", FileKind::Ti83Plus,
         test::variableFile(true, {{0x15, "KVQABCDE", data}}), "not a program"},
        {"a TI-83 file as .8xv", FileKind::Ti83PlusAppVar,
         test::variableFile(false, {{0x05, "KVQABCDE", data}}), "not a TI-83+"},
        {"two AppVars", FileKind::Ti83PlusAppVar,
         test::variableFile(true, {{0x15, "KVQABCDE", data}, {0x15, "KVQFGHIJ", data}}),
         "2 variables; a tileset is one AppVar"},
        {"length word disagrees", FileKind::Ti83PlusAppVar,
         test::variableFile(true, {{0x15, "KVQABCDE", data.left(10)}}),
         "The file's AppVar says it holds 20 bytes but holds 8"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.what);
        TilesetSource source;
        const FileError error = readCalculatorFile(testCase.kind, testCase.file, source);
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->contains(QLatin1String(testCase.reason))) << error->toStdString();
    }

    // Only a program can be protected.
    ProgramOptions options;
    // Type 06, the protected type, belongs to programs only, so the AppVar writer refuses the
    // option instead of dropping it.
    options.protectedProgram = true;
    QByteArray file;
    const FileError error = calculatorFileBytes(FileKind::Ti83PlusAppVar, test::workedExample(),
                                                QStringLiteral("KVQABCDE"), options, file);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, QStringLiteral("An AppVar cannot be protected."));
}

} // namespace

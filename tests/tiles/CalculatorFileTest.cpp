// Calculator files against the published layout, written out byte by byte
// here, and the variable files the reader refuses.

#include "libtiles/CalculatorFormat.h"
#include "libtiles/Conversion.h"
#include "libtiles/PictureFormat.h"
#include "support/TempFolder.h"
#include "tiles/TilesTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace quorvex;
using namespace quorvex::tiles;

TEST(CalculatorFile, WorkedExampleIsTheLayoutByteForByte)
{
    // The output file's extension picks the calculator kind, both for writing and for reading
    // back.
    struct Case
    {
        const char *file;
        ProgramOptions options;
        QByteArray expected;
    };
    // The worked example as a program: its 20 bytes after their length word.
    const QByteArray program = test::programData(test::workedExample());
    // That is 22 bytes: the 2-byte length word plus the 20-byte tileset file.
    ASSERT_EQ(program.size(), 22);
    // The two-value options are protectedProgram and then archived. In both cases a true first
    // value makes the type 06, and the second value sets the archived flag.
    const Case cases[] = {
        {"kvqabcde.8xp", {}, test::variableFile(true, {{0x05, "KVQABCDE", program, false}})},
        {"kvqabcde.83p", {}, test::variableFile(false, {{0x05, "KVQABCDE", program, false}})},
        {"kvqabcde.8xp",
         {true, true},
         test::variableFile(true, {{0x06, "KVQABCDE", program, true}})},
        {"kvqabcde.83p", {true, false}, test::variableFile(false, {{0x06, "KVQABCDE", program}})},
        {"tiles1.8xp", {}, test::variableFile(true, {{0x05, "TILES1", program, false}})},
    };
    // Spelled out once in full, for the plain TI-83+ file.
    const QByteArray spelled = QByteArray::fromHex(
        "2a2a54493833462a1a0a00"                             // **TI83F* 1A 0A 00
        "51756f727665782074696c6573657400000000000000000000" // "Quorvex tileset", zeros
        "0000000000000000000000000000000000"                 // to 42 bytes
        "2700"                                               // data section: 39 bytes
        "0d00"
        "1600"
        "05"
        "4b5651414243444500"
        "00"
        "1600" // header, type, name...
        "1400"
        "5235595f41424344450100008000000000000000" // length word, the file
        "a205");                                   // checksum
    // This ties variableFile to the hand-written bytes, so the other cases, built by the same
    // helper, rest on this one.
    ASSERT_EQ(cases[0].expected, spelled);

    for (const Case &testCase : cases) {
        SCOPED_TRACE(std::string(testCase.file) +
                     (testCase.options.protectedProgram ? " protected" : "") +
                     (testCase.options.archived ? " archived" : ""));
        // Each case gets a fresh folder, because the conversion works from file to file and the
        // output's name decides its kind.
        test::TempFolder folder;
        folder.writeFile(QStringLiteral("kvqabcde.bin"), test::workedExample());
        WriteOptions options;
        options.program = testCase.options;
        const auto error =
            convertFile(folder.filePath(QStringLiteral("kvqabcde.bin")),
                        folder.filePath(QString::fromLatin1(testCase.file)), {}, options);
        ASSERT_FALSE(error) << error->notice.text.toStdString();
        EXPECT_EQ(folder.fileBytes(QString::fromLatin1(testCase.file)).toHex(),
                  testCase.expected.toHex());

        // Reading takes the program and its flags back out.
        TilesetSource source;
        // The kind comes from the extension's second-to-last character: the 'x' of "8xp" or the
        // '3' of "83p".
        const auto kind = testCase.file[std::strlen(testCase.file) - 2] == 'x' ? FileKind::Ti83Plus
                                                                               : FileKind::Ti83;
        // Reading must give back the same 20 bytes and both flags the writer was given.
        ASSERT_FALSE(readCalculatorFile(kind, testCase.expected, source));
        EXPECT_EQ(source.bytes, test::workedExample());
        ASSERT_TRUE(source.program);
        EXPECT_EQ(source.program->protectedProgram, testCase.options.protectedProgram);
        EXPECT_EQ(source.program->archived, testCase.options.archived);
    }
}

TEST(CalculatorFile, RefusesWhatIsNotOneTilesetProgram)
{
    const QByteArray program = test::programData(test::workedExample());
    const QByteArray good = test::variableFile(true, {{0x05, "KVQABCDE", program}});
    QByteArray badSum = good;
    // Flipping the low bit of the last byte changes the checksum's high byte, for example 05 to
    // 04, while the rest of the file stays valid.
    badSum[badSum.size() - 1] = static_cast<char>(badSum.back() ^ 0x01);
    // The program's own length word says 48 bytes; it holds 6.
    const QByteArray badLength =
        test::variableFile(true, {{0x05, "KVQABCDE", QByteArray("\x30\x00R5Y_AB", 8)}});
    struct Case
    {
        const char *what;
        FileKind kind;
        QByteArray file;
        const char *reason;
    };
    // Dropping one byte leaves half a checksum, which is reported as cut short and not as a bad
    // checksum.
    const Case cases[] = {
        {"truncated", FileKind::Ti83Plus, good.left(good.size() - 10),
         "The TI-83+ variable file is cut short or damaged."},
        {"checksum only half there", FileKind::Ti83Plus, good.left(good.size() - 1),
         "cut short or damaged"},
        {"bad checksum", FileKind::Ti83Plus, badSum, "checksum"},
        {"list variable", FileKind::Ti83Plus,
         test::variableFile(true, {{0x01, QByteArray("\x5d\x00", 2), program}}), "not a program"},
        {"two programs", FileKind::Ti83Plus,
         test::variableFile(true, {{0x05, "KVQABCDE", program}, {0x05, "KVQFGHIJ", program}}),
         "2 variables"},
        {"TI-83 file named .8xp", FileKind::Ti83Plus,
         test::variableFile(false, {{0x05, "KVQABCDE", program}}), "not a TI-83+"},
        {"TI-83+ file named .83p", FileKind::Ti83, good, "not a TI-83"},
        {"length word disagrees", FileKind::Ti83Plus, badLength, "says it holds 48 bytes"},
        {"empty", FileKind::Ti83, QByteArray(), "The file is empty."},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.what);
        TilesetSource source;
        const FileError error = readCalculatorFile(testCase.kind, testCase.file, source);
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->contains(QLatin1String(testCase.reason))) << error->toStdString();
        // Every refusal, whatever the reason, must stay on one line.
        EXPECT_FALSE(error->contains(QLatin1Char('\n')));
    }
}

// libtifiles walks the entries and takes the checksum after them; what the
// data section's length word says and what follows the checksum it passes
// over, so the reader checks them itself.
TEST(CalculatorFile, WarnsOfAFileNotWrittenWhole)
{
    const QByteArray program = test::programData(test::workedExample());
    const QByteArray picture = test::pictureData({});
    struct Case
    {
        const char *what;
        FileKind kind;
        QByteArray file;
        QStringList warnings;
    };
    // Bytes 53 and 54 are the data section's little-endian length word. They follow the 11-byte
    // signature and the 42-byte comment: 11 + 42 = 53.
    const auto withSectionLength = [](QByteArray file, unsigned length) {
        file[53] = static_cast<char>(length & 0xFF);
        file[54] = static_cast<char>(length >> 8);
        return file;
    };
    const QByteArray plus = test::variableFile(true, {{0x05, "KVQABCDE", program}});
    const QByteArray ti83 = test::variableFile(false, {{0x05, "KVQABCDE", program}});
    const QByteArray appVar = test::variableFile(true, {{0x15, "KVQABCDE", program}});
    const QByteArray pic = test::variableFile(true, {{0x07, test::pictureName(1), picture}});
    // Entry: header length word, 13-byte header, data length word, data.
    const unsigned plusSection = 2 + 13 + 2 + unsigned(program.size());
    // The TI-83 case expects two bytes fewer than the TI-83+ one for the same program. In the last
    // case, both warnings come out, in the order the section check and then the trailing bytes.
    const Case cases[] = {
        {"whole", FileKind::Ti83Plus, plus, {}},
        {"section length too small",
         FileKind::Ti83Plus,
         withSectionLength(plus, plusSection - 4),
         {QStringLiteral("The file's data section says it holds %1 bytes, but its variable "
                         "takes %2.")
              .arg(plusSection - 4)
              .arg(plusSection)}},
        {"section length too small, TI-83",
         FileKind::Ti83,
         withSectionLength(ti83, 9),
         {QStringLiteral("The file's data section says it holds 9 bytes, but its variable "
                         "takes %1.")
              .arg(plusSection - 2)}},
        {"a byte after the checksum",
         FileKind::Ti83PlusAppVar,
         appVar + QByteArray(1, '\0'),
         {QStringLiteral("1 byte after the file's checksum is ignored.")}},
        {"both",
         FileKind::Ti83Plus,
         withSectionLength(plus, plusSection - 1) + "tail",
         {QStringLiteral("The file's data section says it holds %1 bytes, but its variable "
                         "takes %2.")
              .arg(plusSection - 1)
              .arg(plusSection),
          QStringLiteral("4 bytes after the file's checksum are ignored.")}},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.what);
        TilesetSource source;
        const FileError error = readCalculatorFile(testCase.kind, testCase.file, source);
        // These warnings do not refuse the file. The tileset still comes out whole, with the
        // warnings kept beside it.
        ASSERT_FALSE(error) << error->toStdString();
        EXPECT_EQ(source.bytes, test::workedExample());
        EXPECT_EQ(source.fileWarnings, testCase.warnings);
    }
    CalculatorPicture read;
    QStringList warnings;
    // A picture file gives the same warning about bytes after the checksum, here for two bytes
    // with one tile requested.
    ASSERT_FALSE(readPictureFile(FileKind::Ti83PlusPicture, pic + "xy", 1, read, warnings));
    EXPECT_EQ(warnings, QStringList{"2 bytes after the file's checksum are ignored."});
}

TEST(CalculatorFile, ProgramNamesNameTheOffendingCharacter)
{
    // Each reason names the fault or the offending character itself, and a character the
    // calculator lacks is called unsupported.
    const std::pair<const char *, const char *> refused[] = {
        {"", "empty"},
        {"1ABC", "begins with '1'"},
        {"KVQ_ABC", "holds '_'"},
        {"KVQ ABC", "holds ' '"},
        {"KVQÉ", "holds 'É'"},
        {"KVQθ", "holds 'θ', which is not supported"},
        {"ABCDEFGHI", "9 characters"},
    };
    for (const auto &[name, reason] : refused) {
        const auto problem = programNameProblem(QString::fromUtf8(name));
        ASSERT_TRUE(problem) << name;
        EXPECT_TRUE(problem->contains(QString::fromUtf8(reason))) << problem->toStdString();
    }
    // The second argument switches the wording to an AppVar name, and that message is checked in
    // full.
    const auto appVarProblem = programNameProblem(QStringLiteral("1TILES"), true);
    ASSERT_TRUE(appVarProblem);
    EXPECT_EQ(*appVarProblem, "The AppVar name \"1TILES\" begins with '1': an AppVar name "
                              "begins with a letter.");
    // These names start with a letter, hold only letters and digits, and have one to eight
    // characters.
    for (const char *name : {"A", "KVQABCDE", "Z9", "TILES1"})
        EXPECT_FALSE(programNameProblem(QString::fromLatin1(name))) << name;
    FileTarget target;
    // The variable name comes from the file's base name, upper-cased. The dot in the folder name
    // "Tiles.v2" does not affect it.
    ASSERT_FALSE(describeOutput(QStringLiteral("/tmp/Tiles.v2/kvqabcde.8xp"), {}, target));
    EXPECT_EQ(target.variableName, "KVQABCDE");
}

} // namespace

// The seed corpora of the calculator file, PNG, hex text and source fuzzers read
// again in the ordinary build: each file under the fuzzers' oracles, and each
// with its own expected outcome, so a check that stops refusing (the
// checksum, say) fails here. A file added to a corpus needs its line in the
// table below.

#include "libtiles/Conversion.h"
#include "support/TilesReaderChecks.h"
#include "tiles/TilesTestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <map>

namespace {

using namespace quorvex;

// Either the refusal's words or the tile count read.
struct Outcome
{
    // A null refusal means the file must load, and count then gives the tile count it must have.
    const char *refusal = nullptr;
    int count = 0;
};

// Keys are "corpus folder/file name", built the same way in replay. Each refusal value is a part
// of the refusal's text, matched with contains.
const std::map<QString, Outcome> kExpected = {
    {"calculator-corpus/appvar-and-pic.8xv", {"holds 2 variables; a tileset is one AppVar"}},
    {"calculator-corpus/bad-checksum.8xp", {"checksum is 04a2 where its contents add up to 05a2"}},
    {"calculator-corpus/kvqabcde.8xv", {nullptr, 1}},
    {"calculator-corpus/kvqarch.8xv", {nullptr, 1}},
    {"calculator-corpus/pic-bad-checksum.8xi",
     {"checksum is 065b where its contents add up to 065a"}},
    {"calculator-corpus/pic-short.8xi", {"holds 755 bytes, not the 756 of a 96×63 screen"}},
    {"calculator-corpus/pic0-archived.8xi", {nullptr, 14}},
    {"calculator-corpus/pic1.8xi", {nullptr, 1}},
    {"calculator-corpus/pic2-below-cells.83i", {nullptr, 13}},
    {"calculator-corpus/kvqabcde.83p", {nullptr, 1}},
    {"calculator-corpus/kvqabcde.8xp", {nullptr, 1}},
    {"calculator-corpus/kvqextra.83p", {nullptr, 3}},
    {"calculator-corpus/length-word-wrong.83p", {"says it holds 48 bytes but holds 6"}},
    {"calculator-corpus/list.8xp", {"a variable of type 01 (LIST), not a program"}},
    {"calculator-corpus/protarch.8xp", {nullptr, 1}},
    {"calculator-corpus/truncated.8xp", {"The TI-83+ variable file is cut short or damaged."}},
    {"calculator-corpus/two-programs.8xp", {"holds 2 variables"}},
    {"hex-corpus/axe-pic1.txt", {nullptr, 1}},
    {"hex-corpus/basic-strings.txt", {nullptr, 3}},
    {"hex-corpus/c-bytes.txt", {nullptr, 2}},
    {"hex-corpus/comments-and-lists.txt", {nullptr, 3}},
    {"hex-corpus/plain-digit-list.txt", {"plain digits that could be decimal or hex"}},
    {"hex-corpus/empty.hex", {"The file holds no hex digits."}},
    {"hex-corpus/fifteen-digits.hex", {"Line 1 holds 15 hex digits, not a multiple of 16"}},
    {"hex-corpus/one-liner-sheet.hex", {nullptr, 12}},
    {"hex-corpus/program-line.txt", {"Line 2 holds \":Lbl\", which is not hex digits."}},
    {"hex-corpus/tiles.hex", {nullptr, 3}},
    {"hex-corpus/too-many-tiles.hex", {"holds 256 tiles; a tileset holds at most 255"}},
    {"source-corpus/conditional-variants.c", {nullptr, 1}},
    {"source-corpus/constants-and-conditionals.asm", {nullptr, 2}},
    {"source-corpus/label-twice.asm", {"The label \"s\" is defined twice, on lines 1 and 3."}},
    {"source-corpus/mixed-precedence.asm",
     {"Line 2 holds \"2+W*32\", which mixes + and * without parentheses"}},
    {"source-corpus/name-from-missing-include.asm",
     {"Line 2 holds \"TOP\", a name the file does not define, which may come from "
      "\"nowhere.inc\", not found."}},
    {"source-corpus/unclosed-if.c", {"Line 2 opens a conditional that the file does not close."}},
    {"source-corpus/ffh-is-a-name.asm", {"Line 1 holds \"FFh\", which assemblers read as a name"}},
    {"source-corpus/game-with-strings.z80",
     {"Line 11 holds \"Hello\", which is a string, not a byte value. The labels whose data are "
      "plain bytes are enemies (16 bytes), hero (8 bytes)."}},
    {"source-corpus/kvqabcde.asm", {nullptr, 3}},
    {"source-corpus/kvqabcde.c", {nullptr, 3}},
    {"source-corpus/kvqabcde.h", {nullptr, 3}},
    {"source-corpus/kvqabcde.z80", {nullptr, 3}},
    {"source-corpus/no-data.asm", {"The file holds no byte data"}},
    {"source-corpus/open-brace.c", {"The array \"a\" from line 1 is not closed with }."}},
    {"source-corpus/open-comment.c", {"The file holds no array initializer"}},
    {"source-corpus/part-tile.inc",
     {"The label axe at line 1 holds 11 bytes, which are no whole number of 8-byte tiles."}},
    {"source-corpus/sdcc-two-arrays.c",
     {"The array msg at line 14 holds 2 bytes, which are no whole number of 8-byte tiles."}},
    {"source-corpus/z88dk-2d.h", {nullptr, 2}},
    {"png-corpus/gray-20x16.png", {"20×16 pixels is not made of whole 8×8 blocks"}},
    {"png-corpus/grey-2bit-trns.png", {nullptr, 3}},
    {"png-corpus/interlaced-rgba.png", {nullptr, 2}},
    {"png-corpus/palette-4bit.png", {nullptr, 3}},
    {"png-corpus/palette-index-beyond.png", {nullptr, 3}},
    {"png-corpus/rgb-16bit-trns.png", {nullptr, 3}},
    {"png-corpus/rgba-two-blocks.png", {nullptr, 2}},
    {"png-corpus/sheet-37.png", {nullptr, 3}},
    {"png-corpus/sheet-scale2.png", {nullptr, 3}},
    {"png-corpus/text-after-pixels.png", {nullptr, 2}},
};

// Each file in the named corpus is checked twice: once by the fuzzers' oracle, whose empty string
// means no fault, and once by importing it by path and comparing with its entry in kExpected.
void replay(const char *corpusName, std::string (*fault)(const QByteArray &))
{
    // QUORVEX_FUZZ_DIR is a string literal joined at compile time with "/"; the corpus name is
    // appended at run time.
    const QDir corpus(QStringLiteral(QUORVEX_FUZZ_DIR "/") + QLatin1String(corpusName));
    // Sorted by name so failures come in the same order on every run.
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    // An empty or missing corpus fails here instead of passing with nothing checked.
    ASSERT_FALSE(files.isEmpty()) << "no corpus in " << corpus.path().toStdString();
    for (const QString &name : files) {
        const QString key = QLatin1String(corpusName) + QLatin1Char('/') + name;
        SCOPED_TRACE(key.toStdString());
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(fault(file.readAll()), std::string());

        const auto expected = kExpected.find(key);
        // A corpus file without an entry fails, so a file added to a corpus must also be added to
        // the table.
        ASSERT_NE(expected, kExpected.end()) << "no expected outcome for this corpus file";
        tiles::LoadedTileset tileset;
        tiles::Warnings warnings;
        // Importing by path with default options, so the file is read the same way an ordinary
        // import reads it.
        const tiles::Refusal refusal = tiles::importTileset(file.fileName(), {}, tileset, warnings);
        if (expected->second.refusal) {
            ASSERT_TRUE(refusal);
            EXPECT_TRUE(refusal->text.contains(QString::fromUtf8(expected->second.refusal)))
                << refusal->text.toStdString();
        } else {
            // gtest streams the message only when the assertion fails, so refusal->text is read
            // only when a refusal exists.
            ASSERT_FALSE(refusal) << refusal->text.toStdString();
            EXPECT_EQ(tileset.record.tileCount, expected->second.count);
        }
    }
}

// Each test pairs one corpus folder with the oracle of the fuzzer that uses it.
TEST(ReaderCorpus, CalculatorFilesGiveTheirExpectedOutcome)
{
    replay("calculator-corpus", test::calculatorReaderFault);
}

TEST(ReaderCorpus, PngSheetsGiveTheirExpectedOutcome)
{
    replay("png-corpus", test::pngReaderFault);
}

TEST(ReaderCorpus, SourceFilesGiveTheirExpectedOutcome)
{
    replay("source-corpus", test::sourceReaderFault);
}

TEST(ReaderCorpus, HexTextsGiveTheirExpectedOutcome)
{
    replay("hex-corpus", test::hexReaderFault);
}

} // namespace

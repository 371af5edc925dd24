// Sprites as the community keeps them in assembly, C and hex text, read the
// way a user who pasted them expects, or refused with the line and what is
// there. Each snippet goes through the kind table by its file's extension.

#include "libtiles/Conversion.h"
#include "libtiles/TextNumbers.h"
#include "libtiles/TileRows.h"
#include "support/TempFolder.h"
#include "tiles/TilesTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace quorvex;
using namespace quorvex::tiles;

// One pasted file and what reading it must give: either the hex of the rows read or a piece of the
// refusal text. A case with refusal set stops before its rows are compared.
struct Snippet
{
    // Passed to SCOPED_TRACE, so a failing case is named in the test output.
    const char *what;
    const char *file; // its extension picks the kind
    // When null, the loop builds the text itself: one label followed by 256 lines of eight bytes,
    // which is one tile more than a tileset holds.
    const char *text;
    // Lower-case hex, as QByteArray::toHex gives it, of every tile row in order. kSmiley is this
    // value for the single smiley.
    const char *rows = nullptr;    // hex of the tiles read, or
    // Checked with contains, so it need only be a distinctive part of the refusal rather than the
    // whole text.
    const char *refusal = nullptr; // part of the refusal
    // Copied into ReadOptions::label only when set. When null, every label is read in file order,
    // as the two.asm and global.asm cases expect.
    const char *label = nullptr;   // --label
    // When null, the read must give no warning at all. When set, it must give exactly one, and
    // that warning must contain this text.
    const char *warning = nullptr; // part of the one warning expected
};

// One smiley in every spelling the snippets use.
const char *const kSmiley = "3c4299a58199423c";

// Each snippet is written to a fresh folder under its file name and read through importTileset, so
// the extension alone picks the reader. The result is then checked against either the refusal or
// the rows and the warnings.
TEST(CommunitySnippets, ReadAsWrittenOrRefusedWithTheLine)
{
    const Snippet snippets[] = {
        // Assembly: every number form, labels both ways, comments, code.
        {"tasm .db with each number form", "smiley.asm",
         "; smiley for the title\n"
         "smiley:\n"
         "  .db $3C, 0x42, %10011001, 0A5h ; eyes\n"
         "  .DB 129, 10011001b, 0b01000010, 060 ; 060 is decimal to assemblers\n",
         "3c4299a58199423c"},
        {"brass/spasm name in the first column, DB and defb", "smiley.z80",
         "smiley DB $3C,$42\n"
         "       defb $99,$A5\n"
         "       .byte $81,$99\n"
         "       db $42,$3C\n",
         kSmiley},
        {"code and directives around the data are passed over", "game.asm",
         "#include \"ti83plus.inc\"\n"
         ".org $9D93\n"
         "start:\n"
         "    ld hl,smiley ; points at .db data\n"
         "    bcall(_GrBufCpy)\n"
         "    ret\n"
         "size .equ 8\n"
         "smiley: .db $3C,$42,$99,$A5,$81,$99,$42,$3C\n",
         kSmiley, nullptr, nullptr, "Line 1 includes \"ti83plus.inc\", which was not found."},
        {"--label picks one label's data", "sprites.asm",
         "ball: .db $3C,$7E,$FF,$FF,$FF,$FF,$7E,$3C\n"
         "smiley:\n"
         "  .db $3C,$42,$99,$A5\n"
         "  .db $81,$99,$42,$3C\n"
         "wall: .db $FF,$FF,$FF,$FF,$FF,$FF,$FF,$FF\n",
         kSmiley, nullptr, "smiley"},
        {"an indented label with its data on the line", "sprites.asm",
         "ball: .db $3C,$7E,$FF,$FF,$FF,$FF,$7E,$3C\n"
         "  smiley: .db $3C,$42,$99,$A5,$81,$99,$42,$3C\n"
         "  wall:\n"
         "  .db $FF,$FF,$FF,$FF,$FF,$FF,$FF,$FF\n",
         kSmiley, nullptr, "smiley"},
        {"label:: in the first column and indented", "global.asm",
         "ball:: .db $3C,$7E,$FF,$FF,$FF,$FF,$7E,$3C\n"
         "smiley:: .db $3C,$42,$99,$A5\n"
         "  .db $81,$99,$42,$3C\n"
         "  wall:: .db $FF,$FF,$FF,$FF,$FF,$FF,$FF,$FF\n",
         "3c7effffffff7e3c3c4299a58199423cffffffffffffffff"},
        {"a byte order mark and CRLF lines before a label in the first column", "bom.asm",
         "\xEF\xBB\xBFsmiley\r\n  .db $3C,$42,$99,$A5,$81,$99,$42,$3C\r\nother: .db 1\r\n", kSmiley,
         nullptr, "smiley"},
        {"all labels in order without --label", "two.asm",
         "a: .db $3C,$42,$99,$A5,$81,$99,$42,$3C\n"
         "b: .db 255,255,255,255,255,255,255,255\n",
         "3c4299a58199423cffffffffffffffff"},
        {"FFh is a name to assemblers", "bad.asm", "s: .db FFh,0,0,0,0,0,0,0\n", nullptr,
         "Line 1 holds \"FFh\", which assemblers read as a name; write it with a leading 0 "
         "(0FFh)"},
        {"a string among the data, with the labels that read", "text.asm",
         "sprite: .db $3C,$42,$99,$A5,$81,$99,$42,$3C\n"
         "title: .db \"HELLO\",0\n",
         nullptr,
         "Line 2 holds \"HELLO\", which is a string, not a byte value. The labels whose data "
         "are plain bytes are sprite (8 bytes)."},
        {"a word directive", "words.asm", "table:\n .dw $1234\n", nullptr,
         "Line 2 holds \".dw $1234\", a word directive, not bytes."},
        {"a name among the values", "names.asm", "s: .db $3C,WIDTH,0\n", nullptr,
         "Line 1 holds \"WIDTH\", a name the file does not define."},
        {"an expression assemblers may read either way", "expr.asm", "s: .db 1+2*3\n", nullptr,
         "Line 1 holds \"1+2*3\", which mixes + and * without parentheses"},
        {"a value out of range", "big.asm", "\n\ns: .db 1,2,300\n", nullptr,
         "Line 3 holds \"300\", which is outside -128 to 255."},
        {"a label not there", "sprites.asm", "ball: .db 1,2,3,4,5,6,7,8\n", nullptr,
         "There is no label \"wall\". The labels with byte data are ball (8 bytes).", "wall"},
        {"no data at all", "code.asm", "start:\n  ret\n", nullptr, "The file holds no byte data"},
        // In source a part tile is the sign of another layout: refused.
        {"a part tile at the end", "odd.asm", "s: .db $3C,$42,$99,$A5,$81,$99,$42,$3C,1,2\n",
         nullptr,
         "The label s at line 1 holds 10 bytes, which are no whole number of 8-byte "
         "tiles."},
        {"more than 255 tiles", "huge.asm", nullptr, nullptr,
         "The data make 256 tiles; a tileset holds at most 255."},
        // C: arrays over many lines, both comments, octal, suffixes, 2-D.
        {"SDCC array over lines with both comments", "smiley.c",
         "#include <stdint.h>\n"
         "/* the title's smiley = { 1, 2 } */\n"
         "const uint8_t smiley[8] = {\n"
         "    0x3C, // top\n"
         "    0x42, /* eyes: */ 0x99,\n"
         "    0245, /* octal, as C reads it */\n"
         "    0x81u, 0b10011001,\n"
         "    66, 60\n"
         "};\n"
         "int lives = 3;\n",
         kSmiley},
        {"z88dk two-dimensional array in a header", "sprites.h",
         "#ifndef SPRITES_H\n#define SPRITES_H\n"
         "static unsigned char sprites[2][8] =\n"
         "{\n  { 0x3C,0x42,0x99,0xA5,0x81,0x99,0x42,0x3C },\n"
         "  { 0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF },\n};\n#endif\n",
         "3c4299a58199423cffffffffffffffff"},
        {"--label picks one array", "two.c",
         "const unsigned char a[] = {1,2,3,4,5,6,7,8};\n"
         "const unsigned char smiley[] = {0x3C,0x42,0x99,0xA5,0x81,0x99,0x42,0x3C};\n",
         kSmiley, nullptr, "smiley"},
        {"a string among the values", "strings.c",
         "const char s[] = {\n  \"a\", 1 };\nconst unsigned char t[] = {1,2,3,4,5,6,7,8};\n",
         nullptr,
         "Line 2 holds \"a\", which is a string, not a byte value. The arrays whose data "
         "are plain bytes are t (8 bytes)."},
        {"casts to a byte among the values", "cast.c",
         "char s[] = { (char)0x3C, (uint8_t)66, (unsigned char)~0x66, 0xA5, 0x81, 0x99, 66,\n"
         "  (const char) 60 };\n",
         kSmiley},
        {"a parenthesised name that is no type", "paren.c", "char s[] = { (W)1 };\n", nullptr,
         "Line 1 holds \"(W)1\", which uses W, a name the file does not define."},
        // Hex text: comments, lists, the ambiguous list.
        {"hex with each comment", "sprites.txt",
         "# sprites for the title\n"
         "3C4299A58199423C ; smiley\n"
         "// and a wall\n"
         "FFFFFFFFFFFFFFFF\n",
         "3c4299a58199423cffffffffffffffff"},
        {"a TI-Basic list", "list.txt", "{60,66,153,165,129,153,66,60}→L1\n", kSmiley},
        {"a list over lines in every number form", "list.txt",
         "{60,$42,0x99, ; eyes\n%10100101,0b10000001,\n153,66,060}\n", kSmiley},
        {"a C initializer pasted as hex text", "c.txt",
         "0x3C, 0x42, 0x99, 0xA5,\n0x81, 0x99, 0x42, 0x3C\n", kSmiley},
        {"a comma list with hex letters", "hex.txt", "3C,42,99,A5,81,99,42,3C\n", kSmiley},
        {"a comma list of plain digits could be either", "l.txt", "60,66,99,99,99,99,66,60\n",
         nullptr,
         "Line 1 holds \"60,66,99,99,99,99,66,60\", plain digits that could be decimal or hex; "
         "write {60,66,…} for decimal numbers or 0x3C, 0x42, … for hex."},
        {"a comma list of plain decimals with three digits", "l.txt",
         "60,66,153,165,129,153,66,60\n", nullptr,
         "plain digits that could be decimal or hex; write {60,66,…} for decimal numbers or "
         "0x3C, 0x42, … for hex."},
        {"three digits in a list that is hex", "l.txt", "3C,42,129,A5,81,99,42,3C\n", nullptr,
         "an odd number of hex digits, which is no whole bytes."},
        {"a list value out of range", "l.txt", "{1,2,\n256}\n", nullptr,
         "Line 2 holds \"256\", which is outside 0 to 255."},
        {"a comment sign inside brackets is data", "axe.txt", "[3C4299A58199423C]→Pic1 ;pic\n",
         kSmiley},
    };
    for (const Snippet &snippet : snippets) {
        SCOPED_TRACE(snippet.what);
        // A new folder for each snippet, so each case starts with only its own file in it.
        test::TempFolder folder;
        QByteArray text;
        if (snippet.text) {
            text = snippet.text;
        } else {
            // 256 tiles of 8 bytes under one label exceed the 255 a tileset holds, and the
            // huge.asm case expects that refusal.
            text = "big:\n";
            for (int tile = 0; tile < 256; ++tile)
                text += " .db 1,2,3,4,5,6,7,8\n";
        }
        // The text is written as raw bytes, so the byte order mark and the CRLF endings reach the
        // reader unchanged.
        folder.writeFile(QString::fromLatin1(snippet.file), text);
        ReadOptions options;
        if (snippet.label)
            options.label = QString::fromLatin1(snippet.label);
        LoadedTileset tileset;
        Warnings warnings;
        // A Refusal tests true when the read was refused. On success, tileset and warnings hold
        // the result.
        const Refusal refusal = importTileset(folder.filePath(QString::fromLatin1(snippet.file)),
                                              options, tileset, warnings);
        if (snippet.refusal) {
            ASSERT_TRUE(refusal);
            // On failure, the full refusal text is printed so the mismatch can be seen.
            EXPECT_TRUE(refusal->text.contains(QString::fromUtf8(snippet.refusal)))
                << refusal->text.toStdString();
            // A refused case has no rows or warnings to check.
            continue;
        }
        // The streamed refusal->text is evaluated only when the assertion fails, which is when a
        // refusal is set.
        ASSERT_FALSE(refusal) << refusal->text.toStdString();
        // A std::string compared with a const char* compares their contents, not their pointers.
        EXPECT_EQ(tileRows(tileset).toHex().toStdString(), snippet.rows);
        if (snippet.warning) {
            ASSERT_EQ(warnings.size(), 1);
            EXPECT_TRUE(warnings.first().text.contains(QString::fromUtf8(snippet.warning)))
                << warnings.first().text.toStdString();
        } else {
            // As above, warnings.first() is reached only on failure, when the list is not empty.
            EXPECT_TRUE(warnings.isEmpty()) << warnings.first().text.toStdString();
        }
    }
}

// The one table of number forms: the same token means the same byte in every
// kind that takes it, and a form a kind does not take is not read as another.
TEST(CommunitySnippets, NumberFormsPerKind)
{
    // Each column gives the byte expected when the token is read with that kind's number forms, or
    // -1 where that kind refuses the token.
    struct Case
    {
        const char *token;
        int assembly; // the byte, or -1 where it is refused
        int c;
        int list; // inside {…} of hex text
    };
    // Worked examples: "060" is 60 in assembly and in lists but 6×8 = 48 in C. "0bh" ends in h, so
    // assembly reads hex 0B = 11. "FFh" is refused by every kind.
    const Case cases[] = {
        {"60", 60, 60, 60},
        {"060", 60, 48, 60}, // a leading 0 is octal only in C
        {"$3C", 60, -1, 60},
        {"0x3C", 60, 60, 60},
        {"0X3c", 60, 60, 60},
        {"3Ch", 60, -1, -1},
        {"0FFh", 255, -1, -1},
        {"FFh", -1, -1, -1},
        {"%00111100", 60, -1, 60},
        {"0b00111100", 60, 60, 60},
        {"00111100b", 60, -1, -1},
        {"0bh", 11, -1, -1}, // hex with a suffix, not an empty binary
        {"255", 255, 255, 255},
        {"256", -1, -1, -1},
        {"0x100", -1, -1, -1},
        {"-1", -1, -1, -1},
        {"0x3Cu", -1, 60, -1},
        {"09", 9, -1, 9}, // 9 is no octal digit
        {"99999999999999999999999", -1, -1, -1},
        {"$", -1, -1, -1},
        {"0x", -1, -1, -1},
        {"%2", -1, -1, -1},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.token);
        // Pairs each kind with its column, so one inner loop checks all three kinds.
        const std::pair<NumberForms, int> expected[] = {{NumberForms::Assembly, testCase.assembly},
                                                        {NumberForms::C, testCase.c},
                                                        {NumberForms::List, testCase.list}};
        for (const auto &[forms, value] : expected) {
            // An enum class has no printer, so it is cast to int to show which kind failed.
            SCOPED_TRACE(static_cast<int>(forms));
            // Filled by readByteValue with the reason when it refuses the token.
            LineReason why;
            const auto byte = readByteValue(QByteArrayView(testCase.token), forms, why);
            if (value < 0) {
                EXPECT_FALSE(byte);
                // Every refusal must carry a reason, so a caller can quote it in a line-numbered
                // refusal.
                EXPECT_FALSE(why.isEmpty());
            } else {
                ASSERT_TRUE(byte);
                EXPECT_EQ(*byte, value);
            }
        }
    }
}

} // namespace

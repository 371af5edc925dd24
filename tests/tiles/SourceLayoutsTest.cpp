// Source laid out as real games and libraries lay it out: constants and
// expressions, conditionals, labels of every form, several files. Each is
// read right, or refused naming the remedy and then read right with it.

#include "libtiles/Conversion.h"
#include "libtiles/SourceAssembly.h"
#include "libtiles/TileRows.h"
#include "support/TempFolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using namespace quorvex;
using namespace quorvex::tiles;

// One smiley, and a wall, as rows.
const char *const kSmiley = "3c4299a58199423c";
// All bits set in each of the eight rows.
const char *const kWall = "ffffffffffffffff";

// A table row of check(); the fields are in brace order, so a row gives rows for tiles read, or
// refusal with remedy, and optionally warning.
struct Layout
{
    const char *what;
    // The files, the one read first; a name may hold a folder.
    QList<std::pair<QString, QByteArray>> files;
    // Each entry is NAME=VALUE or a bare NAME, as --define takes them.
    QStringList defines = {};
    // Folders named relative to the temporary folder; check() makes each absolute.
    QStringList includeDirs = {};
    // When set, only this label's data are read.
    const char *label = nullptr;
    const char *rows = nullptr;    // hex of the tiles read, or
    const char *refusal = nullptr; // part of the refusal
    // Checked only for a refusal; a row that names no remedy expects Remedy::None.
    Remedy remedy = Remedy::None;  // the refusal's remedy
    // When null, no warning at all may be given.
    const char *warning = nullptr; // part of the one warning expected
};

// Writes the files, reads the first through importTileset with the row's options, then checks
// either the refusal's text and remedy or the rows as hex and the warnings.
void check(const Layout &layout)
{
    SCOPED_TRACE(layout.what);
    test::TempFolder folder;
    for (const auto &[name, bytes] : layout.files) {
        // Names such as gfx/more.inc need their folder made before the file can be written.
        QDir(folder.path()).mkpath(QFileInfo(folder.filePath(name)).path());
        folder.writeFile(name, bytes);
    }
    ReadOptions options;
    options.defines = layout.defines;
    for (const QString &include : layout.includeDirs)
        options.includeDirs << folder.filePath(include);
    if (layout.label)
        options.label = QString::fromLatin1(layout.label);
    LoadedTileset tileset;
    Warnings warnings;
    const Refusal refusal =
        importTileset(folder.filePath(layout.files.first().first), options, tileset, warnings);
    if (layout.refusal) {
        ASSERT_TRUE(refusal);
        EXPECT_TRUE(refusal->text.contains(QString::fromUtf8(layout.refusal)))
            << refusal->text.toStdString();
        EXPECT_EQ(refusal->remedy, layout.remedy);
        // A refused row checks nothing about rows or warnings.
        return;
    }
    ASSERT_FALSE(refusal) << refusal->text.toStdString();
    EXPECT_EQ(tileRows(tileset).toHex().toStdString(), layout.rows);
    if (layout.warning) {
        // Exactly one warning is expected when warning is set.
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings.first().text.contains(QString::fromUtf8(layout.warning)))
            << warnings.first().text.toStdString();
    } else {
        EXPECT_TRUE(warnings.isEmpty()) << warnings.first().text.toStdString();
    }
}

// Each row's remedy is not named, so any refusal here must carry Remedy::None.
TEST(SourceLayouts, ConstantsAndExpressions)
{
    // In the first row the last byte is TOP & ((W*8)-1), 0x3C & 63 = 0x3C, so the expression gives
    // back the smiley's last row.
    const Layout layouts[] = {
        {"every way assemblers define a constant, used where bytes stand",
         {{"consts.asm", "W equ 8\n"
                         "TOP .equ $3C\n"
                         ".equ EYES, %01000010\n"
                         "MID = 0x99\n"
                         "#define CHEEK 0A5h\n"
                         ".define CHIN $81\n"
                         "smiley: .db TOP, EYES, MID, CHEEK, CHIN, MID, EYES, TOP & ((W*8)-1)\n"}},
         {},
         {},
         nullptr,
         kSmiley},
        {"a constant defined after its use, as two-pass assemblers allow",
         {{"late.asm", "s: .db TOP,$42,$99,$A5,$81,$99,$42,TOP\nTOP equ $3C\n"}},
         {},
         {},
         nullptr,
         kSmiley},
        {"negative values, characters and z80asm's binary",
         {{"signs.z80", "s: defb -1, 'A', -128, @0101, '0', 255, -0, $7F\n"}},
         {},
         {},
         nullptr,
         "ff41800530ff007f"},
        {"an expression mixing precedence without parentheses",
         {{"mix.asm", "W equ 2\ns: .db 60, 2+W*32, $99,$A5,$81,$99,$42,$3C\n"}},
         {},
         {},
         nullptr,
         nullptr,
         "Line 2 holds \"2+W*32\", which mixes + and * without parentheses"},
        {"the same with the parentheses it asked for",
         {{"mix.asm", "W equ 2\ns: .db 60, 2+(W*32), $99,$A5,$81,$99,$42,$3C\n"}},
         {},
         {},
         nullptr,
         kSmiley},
        {"a name nothing defines is said to be one",
         {{"undefined.asm", "s: .db TILE_W,0,0,0,0,0,0,0\n"}},
         {},
         {},
         nullptr,
         nullptr,
         "Line 1 holds \"TILE_W\", a name the file does not define."},
        {"the same with the name given",
         {{"undefined.asm", "s: .db TILE_W,$42,$99,$A5,$81,$99,$42,$3C\n"}},
         {"TILE_W=0x3C"},
         {},
         nullptr,
         kSmiley},
        {"C: #define constants, expressions and character constants",
         {{"consts.c", "#define ROW 0x3C\n"
                       "#define EYES (ROW + 6)\n"
                       "const unsigned char smiley[] = {\n"
                       "  ROW, EYES, 0x99, 0xA5, 0x81,\n"
                       "  '\\x99', EYES, ROW };\n"}},
         {},
         {},
         nullptr,
         kSmiley},
        {"C: a name the file does not define in the data",
         {{"undefined.c", "const unsigned char s[] = {TILE_W,1,2,3,4,5,6,7};\n"}},
         {},
         {},
         nullptr,
         nullptr,
         "Line 1 holds \"TILE_W\", a name the file does not define."},
        {"several statements on a line, parted by backslashes",
         {{"spasm.z80", "smiley: .db $3C,$42 \\ .db $99,$A5 \\ .db $81,$99,$42,$3C\n"}},
         {},
         {},
         nullptr,
         kSmiley},
    };
    // Each layout is checked in its own temporary folder.
    for (const Layout &layout : layouts)
        check(layout);
}

// In the first row, --label ".smiley" picks the second of two dot labels, and its rows are the
// smiley.
TEST(SourceLayouts, LabelsWithADot)
{
    // In the second row, .org, .list, .nolist and .end in the first column are taken as
    // directives, not labels.
    const Layout layouts[] = {
        {"z80asm's label in the first column with a dot and no colon",
         {{"dots.z80", ".ball\n defb $FF,$FF,$FF,$FF,$FF,$FF,$FF,$FF\n"
                       ".smiley\n defb $3C,$42,$99,$A5,$81,$99,$42,$3C\n"}},
         {},
         {},
         ".smiley",
         kSmiley},
        {"a dot label with a colon; directives in the first column are none",
         {{"dots.asm", ".org $9D93\n.list\n.smiley: .db $3C,$42,$99,$A5,$81,$99,$42,$3C\n"
                       ".nolist\n.end\nafter: .db 1\n"}},
         {},
         {},
         nullptr,
         kSmiley},
    };
    // Each layout is checked in its own temporary folder.
    for (const Layout &layout : layouts)
        check(layout);
}

// Only lines in the branch that holds are read, so the three arrays of one name never clash.
TEST(SourceLayouts, ConditionalsReadTheLiveBranchOnly)
{
    // No define reads the #else array; BIG reads the wall; SMALL=2 passes 2 > 1 and reads 01 to
    // 08.
    const QByteArray variants =
        "#ifdef BIG\n"
        "const unsigned char smiley[] = {255,255,255,255,255,255,255,255};\n"
        "#elif defined(SMALL) && SMALL > 1\n"
        "const unsigned char smiley[] = {1,2,3,4,5,6,7,8};\n"
        "#else\n"
        "const unsigned char smiley[] = {0x3C,0x42,0x99,0xA5,0x81,0x99,"
        "0x42,0x3C};\n"
        "#endif\n";
    // In the #if inside the initializer, WIDE is undefined and counts as 0, so 1, 2 are left out
    // and eight bytes remain.
    const Layout layouts[] = {
        {"#if 0 around old data in assembly",
         {{"old.asm", "#if 0\nold: .db 1,2,3,4,5,6,7,8\n#endif\n"
                      "smiley: .db $3C,$42,$99,$A5,$81,$99,$42,$3C\n"}},
         {},
         {},
         nullptr,
         kSmiley},
        {".if 0 with .else, nested in a live .if",
         {{"old.asm", "DEBUG = 1\n.if DEBUG\n.if 0\n.db 1,2,3\n.else\n"
                      "smiley: .db $3C,$42,$99,$A5,$81,$99,$42,$3C\n.endif\n.endif\n"}},
         {},
         {},
         nullptr,
         kSmiley},
        {"#ifdef variants of one array: the #else one",
         {{"v.c", variants}},
         {},
         {},
         nullptr,
         kSmiley},
        {"#ifdef variants of one array: the one --define picks",
         {{"v.c", variants}},
         {"BIG"},
         {},
         nullptr,
         kWall},
        {"#elif over a defined value",
         {{"v.c", variants}},
         {"SMALL=2"},
         {},
         nullptr,
         "0102030405060708"},
        {"#if inside an initializer, and an undefined name in C's #if is 0",
         {{"inside.c", "const unsigned char s[] = {\n0x3C, 0x42,\n#if WIDE\n1, 2,\n#endif\n"
                       "0x99, 0xA5, 0x81, 0x99, 0x42, 0x3C};\n"}},
         {},
         {},
         nullptr,
         kSmiley},
        {"an assembly .if over a name nothing defines",
         {{"if.asm", ".if BIG\nball: .db 255,255,255,255,255,255,255,255\n.endif\n"
                     "smiley: .db $3C,$42,$99,$A5,$81,$99,$42,$3C\n"}},
         {},
         {},
         nullptr,
         nullptr,
         "Line 1 holds \".if BIG\", a name the file does not define.",
         Remedy::Define},
        {"the same with the name given",
         {{"if.asm", ".if BIG\nball: .db 255,255,255,255,255,255,255,255\n.endif\n"
                     "smiley: .db $3C,$42,$99,$A5,$81,$99,$42,$3C\n"}},
         {"BIG=0"},
         {},
         nullptr,
         kSmiley},
        {"a conditional left open",
         {{"open.asm", "s: .db 1\n#ifdef X\n.db 2\n"}},
         {},
         {},
         nullptr,
         nullptr,
         "Line 2 opens a conditional that the file does not close."},
        {"an #endif without its #if",
         {{"stray.c", "const unsigned char s[] = {1};\n#endif\n"}},
         {},
         {},
         nullptr,
         nullptr,
         "Line 2 holds \"#endif\" without a conditional it belongs to."},
    };
    // Each layout is checked in its own temporary folder.
    for (const Layout &layout : layouts)
        check(layout);
}

// A second block of one name is refused with both lines, while .loop labels followed by code, not
// data, may repeat.
TEST(SourceLayouts, TwoBlocksOfOneNameAreRefusedNamingBoth)
{
    const Layout layouts[] = {
        {"two labels of one name",
         {{"twice.asm", "s: .db $3C,$42,$99,$A5,$81,$99,$42,$3C\nloop:\n ret\n"
                        "s: .db 255,255,255,255,255,255,255,255\n"}},
         {},
         {},
         nullptr,
         nullptr,
         "The label \"s\" is defined twice, on lines 1 and 4."},
        {"two arrays of one name",
         {{"twice.c", "const char a[] = {1};\n\nconst char a[] = {2};\n"}},
         {},
         {},
         nullptr,
         nullptr,
         "The array \"a\" is defined twice, on lines 1 and 3."},
        {"code labels of one name hold no data and pass",
         {{"loops.asm", ".loop:\n djnz .loop\n.loop:\n djnz .loop\n"
                        "s: .db $3C,$42,$99,$A5,$81,$99,$42,$3C\n"}},
         {},
         {},
         nullptr,
         kSmiley},
    };
    // Each layout is checked in its own temporary folder.
    for (const Layout &layout : layouts)
        check(layout);
}

TEST(SourceLayouts, IncludesAreFollowed)
{
    // The eight bytes of 0xFF that the first layout's .incbin reads.
    const QByteArray raw = QByteArray::fromHex("ffffffffffffffff");
    // The C row expects no warning, so the <stdint.h> include is passed over silently; the
    // "elsewhere" folder does not exist and lib is still found; GFX\DEFS.INC finds GFX/defs.inc.
    const Layout layouts[] = {
        {"a chain of includes with .incbin, each beside the file that names it",
         {{"main.asm", "#include \"defs.inc\"\nsprites:\n.include \"gfx/more.inc\"\n"},
          {"defs.inc", "TOP equ $3C\n"},
          {"gfx/more.inc", " .db TOP,$42,$99,$A5,$81,$99,$42,TOP\n .incbin \"wall.bin\"\n"},
          {"gfx/wall.bin", raw}},
         {},
         {},
         nullptr,
         "3c4299a58199423cffffffffffffffff"},
        {"C includes its header and passes over the system's",
         {{"main.c", "#include <stdint.h>\n#include \"sprites.h\"\n"
                     "const uint8_t wall[] = {255,255,255,255,255,255,255,255};\n"},
          {"sprites.h", "const uint8_t smiley[] = {0x3C,0x42,0x99,0xA5,0x81,0x99,0x42,0x3C};\n"}},
         {},
         {},
         nullptr,
         "3c4299a58199423cffffffffffffffff"},
        {"the calculator's include, not found, is a warning",
         {{"game.asm", "#include \"ti83plus.inc\"\ns: .db $3C,$42,$99,$A5,$81,$99,$42,$3C\n"}},
         {},
         {},
         nullptr,
         kSmiley,
         nullptr,
         Remedy::None,
         "Line 1 includes \"ti83plus.inc\", which was not found."},
        {"a name left undefined says which include was not found",
         {{"game.asm", "#include \"sprites.inc\"\ns: .db TOP,$42,$99,$A5,$81,$99,$42,$3C\n"}},
         {},
         {},
         nullptr,
         nullptr,
         "a name the file does not define, which may come from \"sprites.inc\", not found"},
        {"the same with the folder that holds it",
         {{"game.asm", "#include \"sprites.inc\"\ns: .db TOP,$42,$99,$A5,$81,$99,$42,$3C\n"},
          {"lib/sprites.inc", "TOP = 60\n"}},
         {},
         {"elsewhere", "lib"},
         nullptr,
         kSmiley},
        {"a Windows source's backslashes and upper-case names",
         {{"game.asm", "#include \"GFX\\DEFS.INC\"\ns: .db TOP,$42,$99,$A5,$81,$99,$42,$3C\n"},
          {"GFX/defs.inc", "TOP = 60\n"}},
         {},
         {},
         nullptr,
         kSmiley},
        {"an error inside an included file names it and its line",
         {{"main.asm", "s:\n#include \"tiles.inc\"\n"}, {"tiles.inc", "\n .db 1, \"AB\"\n"}},
         {},
         {},
         nullptr,
         nullptr,
         "Line 2 of "},
        {"includes in a circle",
         {{"a.asm", ".include \"b.inc\"\n"}, {"b.inc", ".include \"a.asm\"\n"}},
         {},
         {},
         nullptr,
         nullptr,
         "the includes go round in a circle"},
        {"a picture included as data",
         {{"a.asm", "s: .incbin \"sheet.png\"\n"}, {"sheet.png", "\x89PNG\r\n\x1A\n"}},
         {},
         {},
         nullptr,
         nullptr,
         "which is a picture or a calculator file, not source text or data."},
    };
    // Each layout is checked in its own temporary folder.
    for (const Layout &layout : layouts)
        check(layout);
}

// f0 includes f1 and so on down to f(depth), which alone holds the smiley: a chain 16 deep reads,
// one 17 deep is refused.
TEST(SourceLayouts, IncludesNestAtMost16Deep)
{
    for (const int depth : {16, 17}) {
        SCOPED_TRACE(depth);
        // Only what and files are given; rows or refusal is set below by depth.
        Layout layout{"a chain of includes", {}};
        for (int level = 0; level < depth; ++level)
            layout.files.append({QStringLiteral("f%1.asm").arg(level),
                                 QStringLiteral(".include \"f%1.asm\"\n").arg(level + 1).toUtf8()});
        layout.files.append(
            {QStringLiteral("f%1.asm").arg(depth), "s: .db $3C,$42,$99,$A5,$81,$99,$42,$3C\n"});
        if (depth == 16)
            layout.rows = kSmiley;
        else
            layout.refusal = "more than 16 includes deep";
        // Each depth gets its own temporary folder through check().
        check(layout);
    }
}

// Each half is 5 MiB of spaces plus a few bytes, under 8 MiB alone, but the two together are over
// 10 MiB.
TEST(SourceLayouts, IncludesShareTheSizeLimitOfOneFile)
{
    // Each file under the limit, together over it.
    const QByteArray half = "s:\n" + QByteArray(5 * 1024 * 1024, ' ') + '\n';
    // The refusal's text need only contain "past 8 MiB".
    check(
        {"two halves over 8 MiB",
         {{"a.asm", ".include \"b.inc\"\n.include \"c.inc\"\n"}, {"b.inc", half}, {"c.inc", half}},
         {},
         {},
         nullptr,
         nullptr,
         "past 8 MiB"});
}

} // namespace

namespace {

// A first-column word with a dot is a label unless assemblers know it as a
// directive; the documentation lists every one of those.
TEST(SourceLayouts, DirectivesAreToldFromDotLabelsAndDocumented)
{
    // The page is found relative to QUORVEX_FUZZ_DIR, a path given when the tests are built.
    QFile page(QStringLiteral(QUORVEX_FUZZ_DIR "/../docs/command-line.md"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray documented = page.readAll();
    // The list may not be empty, or the loop below would check nothing.
    const QStringList directives = assemblerDirectives();
    ASSERT_FALSE(directives.isEmpty());
    // Each name must be known with a leading dot and in upper case without one, and must appear in
    // the page as .name in backticks.
    for (const QString &name : directives) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(isAssemblerDirective(QByteArray('.' + name.toLatin1())));
        EXPECT_TRUE(isAssemblerDirective(name.toUpper().toLatin1()));
        EXPECT_TRUE(documented.contains(QByteArray("`." + name.toLatin1() + '`')));
    }
    // Dot labels, a plain word, a name that only begins like a directive, a lone dot and empty
    // text must never be taken as directives.
    for (const char *label : {".smiley", ".loop", "sprites", ".db8", ".", ""})
        EXPECT_FALSE(isAssemblerDirective(QByteArrayView(label))) << label;
}

} // namespace

namespace {

// The refusal of a text file past its kind's limit says the limit, which
// the README gives.
TEST(SourceLayouts, TextFilesPastTheirLimitAreToldIt)
{
    // .asm may hold 8 MiB and .hex 1 MiB.
    const struct
    {
        const char *name;
        qsizetype limit;
        const char *told;
    } cases[] = {
        {"big.asm", 8 * 1024 * 1024, "more than the 8 MiB this kind of file may have."},
        {"big.hex", 1024 * 1024, "more than the 1 MiB this kind of file may have."},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        test::TempFolder folder;
        // The file is one byte past its limit, all newlines, so only its size can cause the
        // refusal.
        folder.writeFile(QString::fromLatin1(testCase.name), QByteArray(testCase.limit + 1, '\n'));
        LoadedTileset tileset;
        Warnings warnings;
        // Read with default options.
        const Refusal refusal = importTileset(folder.filePath(QString::fromLatin1(testCase.name)),
                                              {}, tileset, warnings);
        ASSERT_TRUE(refusal);
        EXPECT_TRUE(refusal->text.contains(QLatin1String(testCase.told)))
            << refusal->text.toStdString();
    }
}

} // namespace

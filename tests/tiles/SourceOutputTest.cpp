// Source output assembled and compiled by the real tools gives the very
// bytes of the tileset file.

#include "libtiles/Conversion.h"
#include "support/TempFolder.h"
#include "tiles/TilesTestSupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using namespace quorvex;
using namespace quorvex::tiles;

// Runs a tool in `folder`; its output on failure.
std::string runInFolder(const QString &program, const QStringList &arguments, const QString &folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    // Merging the channels lets readAll on the failure path return whatever the tool printed on
    // stdout and stderr together, so a failed assertion shows the tool's own message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // The wait is 60000 ms. It also returns false when the program could not be started, so a tool
    // that is not installed is reported through errorString instead of hanging the test.
    if (!process.waitForFinished(60000))
        return program.toStdString() + " did not run: " + process.errorString().toStdString();
    // A crash counts as a failure even if the exit code reads 0. Returning an empty string only on
    // success lets each test compare against "" and still print the tool's output when that
    // comparison fails.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program.toStdString() + " failed: " + process.readAll().toStdString();
    return {};
}

// A header whose name holds characters that could end a comment or a
// string in the source, and 37 tiles.
QByteArray awkwardFile()
{
    QByteArray file = test::randomTilesetFile(37, 21);
    // This overwrites the 5 bytes at offset 4 with a 5-character string. The file length and every
    // tile byte stay as randomTilesetFile made them; only the header name changes.
    file.replace(4, 5, "A*/\"\\");
    return file;
}

TEST(SourceOutput, PlainAssemblesToTheFileWithPasmoAndZ80asm)
{
    test::TempFolder folder;
    const QByteArray file = awkwardFile();
    folder.writeFile(QStringLiteral("in.bin"), file);
    WriteOptions options;
    options.syntax = SourceSyntax::Plain;
    // convertFile returns a falsy value on success. Syntax is the only option set here, and an
    // empty first brace pair leaves the read options at their defaults.
    ASSERT_FALSE(convertFile(folder.filePath(QStringLiteral("in.bin")),
                             folder.filePath(QStringLiteral("tiles.z80")), {}, options));

    // pasmo takes the source file and then the output file. The empty string is what runInFolder
    // returns when the tool exited normally with code 0.
    EXPECT_EQ(runInFolder(QStringLiteral("pasmo"), {"tiles.z80", "pasmo.out"}, folder.path()), "");
    // Comparing hex strings makes gtest print the differing bytes readably instead of raw binary.
    EXPECT_EQ(folder.fileBytes(QStringLiteral("pasmo.out")).toHex(), file.toHex());
    // z80asm needs its output named with -o before the source file. Both assemblers must produce
    // the same bytes from the one source.
    EXPECT_EQ(
        runInFolder(QStringLiteral("z80asm"), {"-o", "z80asm.out", "tiles.z80"}, folder.path()),
        "");
    EXPECT_EQ(folder.fileBytes(QStringLiteral("z80asm.out")).toHex(), file.toHex());
}

// The header can be included twice; the .c file's array and length are
// reached from another file through extern, as with `xxd -i`.
TEST(SourceOutput, CCompilesToAnArrayOfTheFile)
{
    test::TempFolder folder;
    const QByteArray file = awkwardFile();
    folder.writeFile(QStringLiteral("in.bin"), file);
    // The two calls differ only in the output path; each must succeed before either program is
    // built.
    ASSERT_FALSE(convertFile(folder.filePath(QStringLiteral("in.bin")),
                             folder.filePath(QStringLiteral("tiles.h"))));
    ASSERT_FALSE(convertFile(folder.filePath(QStringLiteral("in.bin")),
                             folder.filePath(QStringLiteral("tiles.c"))));
    // Including tiles.h twice checks that a repeated include compiles. sizeof kvqa____ needs the
    // array's full size to be visible in the header, and main returns nonzero when fwrite writes
    // fewer bytes than that.
    folder.writeFile(QStringLiteral("header.c"),
                     "#include <stdio.h>\n#include \"tiles.h\"\n#include \"tiles.h\"\n"
                     "int main(void) { return fwrite(kvqa____, 1, sizeof kvqa____, stdout) != "
                     "sizeof kvqa____; }\n");
    // Only incomplete extern declarations are visible here, so the byte count has to come from
    // kvqa_____len, which is defined in tiles.c and linked in.
    folder.writeFile(QStringLiteral("linked.c"),
                     "#include <stdio.h>\n"
                     "extern const unsigned char kvqa____[];\n"
                     "extern const unsigned int kvqa_____len;\n"
                     "int main(void) { return fwrite(kvqa____, 1, kvqa_____len, stdout) != "
                     "kvqa_____len; }\n");
    // With -Werror and -pedantic, any warning the generated C provokes fails the build, and
    // runInFolder then returns the compiler's text.
    const QStringList flags = {"-std=c99", "-Wall", "-Wextra", "-Werror", "-pedantic"};
    EXPECT_EQ(runInFolder(QStringLiteral("cc"), flags + QStringList{"-o", "header", "header.c"},
                          folder.path()),
              "");
    EXPECT_EQ(runInFolder(QStringLiteral("cc"),
                          flags + QStringList{"-o", "linked", "linked.c", "tiles.c"},
                          folder.path()),
              "");
    for (const char *program : {"header", "linked"}) {
        SCOPED_TRACE(program);
        QProcess dump;
        dump.start(folder.filePath(QString::fromLatin1(program)), {});
        // An ASSERT inside the loop returns from the whole test, so a program that hangs stops
        // both checks.
        ASSERT_TRUE(dump.waitForFinished(60000));
        EXPECT_EQ(dump.exitCode(), 0);
        // This QProcess keeps its channels separate, so only stdout is compared with the file and
        // stray stderr text cannot pollute it.
        EXPECT_EQ(dump.readAllStandardOutput().toHex(), file.toHex());
    }
}

// No TASM-style assembler is packaged for Debian; the `.db` lines are read
// back here, decimal and %binary, and must spell the file.
TEST(SourceOutput, TasmDataLinesSpellTheFile)
{
    test::TempFolder folder;
    const QByteArray file = test::randomTilesetFile(37, 22);
    folder.writeFile(QStringLiteral("in.bin"), file);
    // The tileset here is plain random data without the awkward header. Default options decide how
    // the .asm file is written.
    ASSERT_FALSE(convertFile(folder.filePath(QStringLiteral("in.bin")),
                             folder.filePath(QStringLiteral("tiles.asm"))));
    const QString text = QString::fromUtf8(folder.fileBytes(QStringLiteral("tiles.asm")));
    QByteArray assembled;
    int tileComments = 0;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // Tile comments are counted before the semicolon split below, which would otherwise
        // discard them.
        if (line.startsWith(QLatin1String("; tile ")))
            ++tileComments;
        // section keeps the text before the first ';', dropping trailing comments. trimmed removes
        // indentation so a data line begins with ".db ".
        const QString code = line.section(QLatin1Char(';'), 0, 0).trimmed();
        if (!code.startsWith(QLatin1String(".db ")))
            continue;
        // mid(4) skips ".db ", and each comma-separated field is parsed as one byte.
        for (const QString &value : code.mid(4).split(QLatin1Char(','))) {
            bool ok = false;
            // A leading '%' means base 2, so "%00011000" gives 24; otherwise the field is decimal,
            // so "255" gives 255. A field in any other notation leaves ok false.
            const int number = value.startsWith(QLatin1Char('%')) ? value.mid(1).toInt(&ok, 2)
                                                                  : value.toInt(&ok, 10);
            ASSERT_TRUE(ok) << value.toStdString();
            // The cast keeps only the low 8 bits, so 255 becomes the byte 0xFF that the hex
            // comparison expects.
            assembled.append(static_cast<char>(number));
        }
    }
    EXPECT_EQ(assembled.toHex(), file.toHex());
    // The file was made with 37 tiles, so the output must hold one "; tile " comment line per
    // tile.
    EXPECT_EQ(tileComments, 37);
    // MultilineOption makes ^ and $ match at line breaks, so the label must stand alone on a line
    // of its own.
    EXPECT_TRUE(text.contains(
        QRegularExpression(QStringLiteral("^kvqround:$"), QRegularExpression::MultilineOption)));
}

} // namespace

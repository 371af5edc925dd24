// How long quorvex-tiles takes to convert a full tileset of 255 tiles each
// way, in memory (the formats alone) and file to file (with the write
// through a temporary file and its sync to disk). A picture holds at most 84
// tiles, so its cases draw the first 84.

#include "libtiles/Conversion.h"
#include "libtiles/HexFormat.h"
#include "libtiles/PictureFormat.h"
#include "libtiles/SourceTiles.h"
#include "libtiles/TileRows.h"
#include "model/TilesetFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

using namespace quorvex;
using namespace quorvex::tiles;

namespace {

// Every row of every tile gets a byte from a generator with a fixed seed, so each run and each
// case converts the same sheet of kMaxTiles tiles.
QByteArray fullTilesetFile()
{
    std::mt19937 random(255);
    Tileset record;
    record.tileCount = kMaxTiles;
    record.solidStart = 100;
    record.hurtyStart = 200;
    for (int tile = 0; tile < kMaxTiles; ++tile)
        for (int row = 0; row < kTileSize; ++row)
            record.packedRow(row, tile) = static_cast<std::uint8_t>(random());
    return tilesetFileBytes(record, "R5Y_BENCH");
}

// The file goes through loadSource once here, so the cases that start from a loaded tileset time
// only their own format and not this parse.
LoadedTileset fullTileset()
{
    const QByteArray file = fullTilesetFile();
    LoadedTileset tileset;
    loadSource(TilesetSource{file, file.size(), std::nullopt, true, {}, {}, false}, tileset);
    return tileset;
}

void TilesToPng(benchmark::State &state)
{
    const LoadedTileset tileset = fullTileset();
    // The case's argument, 1 or 16 from the Arg calls below, goes into the options' second field
    // beside the default column count, so the two runs differ in that value alone.
    const PngWriteOptions options{kDefaultColumns, static_cast<int>(state.range(0))};
    for (auto _ : state) {
        QByteArray png;
        pngFileBytes(tileset, options, png);
        benchmark::DoNotOptimize(png.data());
    }
}
BENCHMARK(TilesToPng)->Arg(1)->Arg(16);

void PngToTiles(benchmark::State &state)
{
    QByteArray png;
    // The image is made once, outside the loop, with the same options TilesToPng uses for the same
    // argument, so reading is timed on exactly what writing produces.
    pngFileBytes(fullTileset(), {kDefaultColumns, static_cast<int>(state.range(0))}, png);
    for (auto _ : state) {
        TilesetSource source;
        Warnings warnings;
        // The source and warnings are declared inside the loop, so each read starts from empty
        // ones and nothing builds up from one iteration to the next.
        readPng(png, {}, source, warnings);
        benchmark::DoNotOptimize(source.bytes.data());
    }
}
BENCHMARK(PngToTiles)->Arg(1)->Arg(16);

void TilesTo8xp(benchmark::State &state)
{
    const QByteArray file = fullTilesetFile();
    for (auto _ : state) {
        QByteArray variableFile;
        // A new output array each iteration, so every call writes a whole variable file rather
        // than appending to the last one.
        calculatorFileBytes(FileKind::Ti83Plus, file, QStringLiteral("KVQBENCH"), {}, variableFile);
        benchmark::DoNotOptimize(variableFile.data());
    }
}
BENCHMARK(TilesTo8xp);

void EightXpToTiles(benchmark::State &state)
{
    QByteArray variableFile;
    // The variable file is built once before the loop; only readCalculatorFile is timed.
    calculatorFileBytes(FileKind::Ti83Plus, fullTilesetFile(), QStringLiteral("KVQBENCH"), {},
                        variableFile);
    for (auto _ : state) {
        TilesetSource source;
        readCalculatorFile(FileKind::Ti83Plus, variableFile, source);
        benchmark::DoNotOptimize(source.bytes.data());
    }
}
BENCHMARK(EightXpToTiles);

void TilesToAppVar(benchmark::State &state)
{
    const QByteArray file = fullTilesetFile();
    for (auto _ : state) {
        QByteArray variableFile;
        // The same sheet and name as TilesTo8xp with only the kind changed, so the two cases
        // compare the two calculator formats directly.
        calculatorFileBytes(FileKind::Ti83PlusAppVar, file, QStringLiteral("KVQBENCH"), {},
                            variableFile);
        benchmark::DoNotOptimize(variableFile.data());
    }
}
BENCHMARK(TilesToAppVar);

void AppVarToTiles(benchmark::State &state)
{
    QByteArray variableFile;
    calculatorFileBytes(FileKind::Ti83PlusAppVar, fullTilesetFile(), QStringLiteral("KVQBENCH"), {},
                        variableFile);
    for (auto _ : state) {
        TilesetSource source;
        readCalculatorFile(FileKind::Ti83PlusAppVar, variableFile, source);
        benchmark::DoNotOptimize(source.bytes.data());
    }
}
BENCHMARK(AppVarToTiles);

void TilesToPicture(benchmark::State &state)
{
    // All the rows go in; the writer decides what fits in the picture, and the placement and
    // warnings it reports are fresh each iteration.
    const QByteArray rows = tileRows(fullTileset());
    for (auto _ : state) {
        QByteArray picture;
        PicturePlacement placement;
        QStringList warnings;
        pictureFileBytes(FileKind::Ti83PlusPicture, rows, {}, picture, placement, warnings);
        benchmark::DoNotOptimize(picture.data());
    }
}
BENCHMARK(TilesToPicture);

void PictureToTiles(benchmark::State &state)
{
    QByteArray picture;
    PicturePlacement placement;
    QStringList warnings;
    pictureFileBytes(FileKind::Ti83PlusPicture, tileRows(fullTileset()), {}, picture, placement,
                     warnings);
    for (auto _ : state) {
        CalculatorPicture read;
        readPictureFile(FileKind::Ti83PlusPicture, picture, std::nullopt, read, warnings);
        benchmark::DoNotOptimize(read.rows.data());
    }
}
BENCHMARK(PictureToTiles);

void TilesToHex(benchmark::State &state)
{
    const QByteArray rows = tileRows(fullTileset());
    for (auto _ : state) {
        // hexText's own output is what HexToTiles reads back in its first run.
        const QByteArray text = hexText(rows);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(TilesToHex);

// The written form, and an Axe one-liner of the whole sheet in brackets with
// a 0x before every byte, the most the reader strips.
void HexToTiles(benchmark::State &state)
{
    const QByteArray rows = tileRows(fullTileset());
    QByteArray text = hexText(rows);
    // With argument 1 the text is rebuilt byte by byte: a row byte of 0x3c becomes "0x3c, ", so
    // the line is about six times as long as the rows, and the last byte keeps its trailing comma
    // before the bracket.
    if (state.range(0) == 1) {
        text = "[";
        for (const char byte : rows)
            text += "0x" + QByteArray(1, byte).toHex() + ", ";
        text += "]\xE2\x86\x92Pic1\n";
    }
    for (auto _ : state) {
        QByteArray read;
        readHex(text, read);
        benchmark::DoNotOptimize(read.data());
    }
}
BENCHMARK(HexToTiles)->Arg(0)->Arg(1);

void TilesToSource(benchmark::State &state)
{
    const LoadedTileset tileset = fullTileset();
    // Each Arg below holds a SourceSyntax cast to int, so one function covers both the tasm and
    // the C output.
    const auto syntax = static_cast<SourceSyntax>(state.range(0));
    for (auto _ : state) {
        const QByteArray text = sourceText(tileset, syntax);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(TilesToSource)
    ->Arg(static_cast<int>(SourceSyntax::Tasm))
    ->Arg(static_cast<int>(SourceSyntax::C));

// Reading a 255-tile .asm (tasm syntax, one .db line per row) or .c file
// (one value and a comment per line), as the program writes them, back into
// the tileset file: the text scan, the numbers and the head.
void SourceToTiles(benchmark::State &state)
{
    const auto syntax = static_cast<SourceSyntax>(state.range(0));
    const QByteArray text = sourceText(fullTileset(), syntax);
    // The reader takes a language rather than a syntax: tasm text is read as Assembly, and C text
    // as C.
    const SourceLanguage language =
        syntax == SourceSyntax::C ? SourceLanguage::C : SourceLanguage::Assembly;
    // The label reports the size of the text, so the two syntaxes can be compared per byte as well
    // as per call.
    state.SetLabel(QStringLiteral("%1 bytes of text").arg(text.size()).toStdString());
    for (auto _ : state) {
        TilesetSource source;
        Warnings warnings;
        benchmark::DoNotOptimize(readSourceText(text, language, {}, source, warnings));
        benchmark::DoNotOptimize(source.bytes.data());
    }
}
BENCHMARK(SourceToTiles)
    ->Arg(static_cast<int>(SourceSyntax::Tasm))
    ->Arg(static_cast<int>(SourceSyntax::C));

// A game's 255 tiles as its source keeps them, read from disk as convert
// reads them: the rows as expressions over constants from an included file,
// a conditional whose dead branch holds as much again, and the sprites in
// three included files.
void SourceWithIncludesToTiles(benchmark::State &state)
{
    QTemporaryDir folder;
    const QByteArray rows = tileRows(fullTileset());
    qsizetype total = 0;
    const auto write = [&](const QString &name, const QByteArray &text) {
        total += text.size();
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(text);
    };
    // VARIANT 2 makes the ".if VARIANT == 1" branch dead, so its kMaxTiles filler lines must be
    // skipped. MASK $00 and SHIFT 0 make each expression equal its byte: $3c >> 0 is $3c, and $00
    // ^ $3c is $3c.
    write(QStringLiteral("defs.inc"), "VARIANT = 2\nMASK equ $00\n#define SHIFT 0\n");
    QByteArray main = "#include \"defs.inc\"\n.if VARIANT == 1\nold:\n";
    for (int tile = 0; tile < kMaxTiles; ++tile)
        main += " .db 1,2,3,4,5,6,7,8\n";
    main += ".else\ntiles:\n";
    constexpr int kParts = 3;
    for (int part = 0; part < kParts; ++part) {
        QByteArray text;
        // Integer division splits the tiles into even ranges that end exactly at kMaxTiles; with
        // 255 tiles the parts are 0–84, 85–169 and 170–254.
        for (int tile = part * kMaxTiles / kParts; tile < (part + 1) * kMaxTiles / kParts; ++tile) {
            text += " .db ";
            for (int row = 0; row < kTileSize; ++row) {
                const auto byte = static_cast<std::uint8_t>(rows[tile * kTileSize + row]);
                // Rows alternate between a plain byte and an expression. The argument pads to two
                // hex digits, so byte 5 becomes $05 and byte 0xab becomes $ab.
                text += (row % 2 ? QStringLiteral("$%1") : QStringLiteral("MASK ^ ($%1 >> SHIFT)"))
                            .arg(byte, 2, 16, QLatin1Char('0'))
                            .toLatin1();
                // A comma separates the rows of a tile, and a newline ends its .db line after the
                // last row.
                text += row + 1 < kTileSize ? "," : "\n";
            }
        }
        const QString name = QStringLiteral("part%1.inc").arg(part);
        write(name, text);
        main += ".include \"" + name.toLatin1() + "\"\n";
    }
    main += ".endif\n";
    write(QStringLiteral("main.asm"), main);
    const QString path = folder.filePath(QStringLiteral("main.asm"));
    LoadedTileset read;
    Warnings warnings;
    // Before anything is timed, a nonzero result or rows that differ from the sheet's skip the
    // case, so the time only ever counts a reading that reproduces the tiles.
    if (importTileset(path, {}, read, warnings) || tileRows(read) != rows) {
        state.SkipWithError("the source did not read back as its tiles");
        return;
    }
    // The files counted are defs.inc, main.asm and the kParts part files: five in all.
    state.SetLabel(QStringLiteral("%1 bytes in %2 files").arg(total).arg(kParts + 2).toStdString());
    for (auto _ : state) {
        LoadedTileset tileset;
        // A fresh tileset each iteration, so every import fills an empty one.
        benchmark::DoNotOptimize(importTileset(path, {}, tileset, warnings));
        benchmark::DoNotOptimize(tileset.record.tileCount);
    }
}
BENCHMARK(SourceWithIncludesToTiles)->Unit(benchmark::kMillisecond);

// File to file, as the program runs it: read, convert, write and sync.
void ConvertFile(benchmark::State &state, const char *from, const char *to)
{
    QTemporaryDir folder;
    // The round-trip cases write into out/, so the kvqbench.bin that their input was made from is
    // never the file being written.
    QDir(folder.path()).mkdir(QStringLiteral("out"));
    const QString bin = folder.filePath(QStringLiteral("kvqbench.bin"));
    const QString in = folder.filePath(QString::fromLatin1(from));
    const QString out = folder.filePath(QString::fromLatin1(to));
    QFile file(bin);
    file.open(QIODevice::WriteOnly);
    file.write(fullTilesetFile());
    file.close();
    // Any input in another format is made once from the bin by the program's own conversion,
    // outside the timed loop, so each case reads a file exactly as the program writes it.
    if (in != bin)
        convertFile(bin, in);
    for (auto _ : state)
        benchmark::DoNotOptimize(convertFile(in, out));
}
BENCHMARK_CAPTURE(ConvertFile, BinToPng, "kvqbench.bin", "sheet.png");
BENCHMARK_CAPTURE(ConvertFile, PngToBin, "sheet.png", "out/kvqbench.bin");
BENCHMARK_CAPTURE(ConvertFile, BinTo8xp, "kvqbench.bin", "kvqbench.8xp");
BENCHMARK_CAPTURE(ConvertFile, EightXpToBin, "kvqbench.8xp", "out/kvqbench.bin");
BENCHMARK_CAPTURE(ConvertFile, BinToHex, "kvqbench.bin", "sprites.hex");
BENCHMARK_CAPTURE(ConvertFile, HexToBin, "sprites.hex", "out/kvqbench.bin");
BENCHMARK_CAPTURE(ConvertFile, BinTo8xv, "kvqbench.bin", "kvqbench.8xv");
BENCHMARK_CAPTURE(ConvertFile, EightXvToBin, "kvqbench.8xv", "out/kvqbench.bin");
// The .asm and .c inputs are likewise produced by that untimed conversion from the bin before
// timing starts.
BENCHMARK_CAPTURE(ConvertFile, AsmToBin, "kvqbench.asm", "out/kvqbench.bin");
BENCHMARK_CAPTURE(ConvertFile, CToBin, "kvqbench.c", "out/kvqbench.bin");

} // namespace

// Every kind that is both read and written gives back what it keeps: random
// tilesets of 1, 37, 84 and 255 tiles (as many as the kind holds), random
// starts and names, written with random choices of the kind's own settings.
// A kind added to the table must say here what it keeps.

#include "libtiles/Conversion.h"
#include "libtiles/KindOptions.h"
#include "libtiles/PictureFormat.h"
#include "libtiles/TileRows.h"
#include "model/TilesetFileName.h"
#include "support/TempFolder.h"
#include "tiles/TilesTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

using namespace quorvex;
using namespace quorvex::tiles;

// How much of a tileset a kind gives back after it is written and read.
enum class Keeps
{
    Everything, // rows, count, starts and name
    Rows,       // the rows alone: the name reads blank, both starts 0
};

// Every kind the table marks as both readable and writable must appear here. Otherwise the test
// fails with "say what this kind keeps".
const std::map<FileKind, Keeps> kKept = {
    {FileKind::Tileset, Keeps::Everything},
    {FileKind::Png, Keeps::Everything},
    {FileKind::Assembly, Keeps::Everything},
    {FileKind::CSource, Keeps::Everything},
    {FileKind::CHeader, Keeps::Everything},
    {FileKind::Ti83, Keeps::Everything},
    {FileKind::Ti83Plus, Keeps::Everything},
    {FileKind::Ti83PlusAppVar, Keeps::Everything},
    {FileKind::Hex, Keeps::Rows},
    {FileKind::Ti83Picture, Keeps::Rows},
    {FileKind::Ti83PlusPicture, Keeps::Rows},
};

// A name of kTilesetNameLength characters drawn from 26 upper-case letters and 10 digits, which is
// why the draw is taken modulo 36.
QByteArray randomName(std::mt19937 &random)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name;
    for (int at = 0; at < kTilesetNameLength; ++at)
        name += letters[random() % 36];
    return name;
}

// Random choices among the settings the kind's row says it takes.
WriteOptions randomOptions(const KindInfo &info, std::mt19937 &random)
{
    // Settings the kind does not take keep their defaults, so only the kind's own settings vary.
    WriteOptions options;
    if (kindWrites(info.kind, QStringLiteral("scale")))
        options.png.scale = 1 + int(random() % 4);
    if (kindWrites(info.kind, QStringLiteral("columns")))
        options.png.columns = 1 + int(random() % 40);
    // Assembly picks Tasm or Plain syntax, half the time each.
    if (info.kind == FileKind::Assembly)
        options.syntax = random() % 2 ? SourceSyntax::Tasm : SourceSyntax::Plain;
    if (kindWrites(info.kind, QStringLiteral("protected")))
        options.program.protectedProgram = random() % 2;
    if (kindWrites(info.kind, QStringLiteral("archived")))
        options.program.archived = random() % 2;
    // A picture number from 0 to 9.
    if (kindWrites(info.kind, QStringLiteral("picture")))
        options.pictureNumber = int(random() % 10);
    return options;
}

TEST(KindRoundTrip, EveryKindReadAndWrittenGivesBackWhatItKeeps)
{
    for (const KindInfo &info : fileKinds()) {
        if (!info.readable || !info.writable)
            continue;
        SCOPED_TRACE(info.displayName.toStdString());
        const auto kept = kKept.find(info.kind);
        ASSERT_NE(kept, kKept.end()) << "say what this kind keeps";
        // A picture holds 84 tiles; the others a whole tileset.
        const int most = kindWrites(info.kind, QStringLiteral("first")) ? kPictureTiles : kMaxTiles;
        for (const int count : {1, 37, 84, 255}) {
            if (count > most)
                continue;
            for (unsigned seed = 0; seed < 3; ++seed) {
                // The seed is derived from the run, the count and the kind, so every rerun draws
                // the same values. For example, seed 1 with 84 tiles gives 1084 plus seven times
                // the kind's value.
                std::mt19937 random(seed * 1000u + unsigned(count) + unsigned(info.kind) * 7u);
                const QByteArray name = randomName(random);
                SCOPED_TRACE(
                    QStringLiteral("%1 tiles named %2").arg(count).arg(name).toStdString());
                LoadedTileset original;
                // The next draw seeds the tile contents; it comes after the draws for the name.
                const QByteArray file = test::randomTilesetFile(count, random(), name);
                ASSERT_TRUE(loadSource(
                    TilesetSource{file, file.size(), std::nullopt, true, {}, {}, false}, original));
                const WriteOptions options = randomOptions(info, random);

                test::TempFolder folder;
                const QString path = folder.filePath(
                    QStringLiteral("kvq%1.%2")
                        .arg(QString::fromLatin1(name).toLower(), info.extensions.first()));
                Warnings warnings;
                const Refusal written = exportTileset(original, path, options, warnings);
                ASSERT_FALSE(written) << written->text.toStdString();
                // A write within the kind's range must raise no warning. warnings.first() is
                // evaluated only when this check fails.
                EXPECT_TRUE(warnings.isEmpty()) << warnings.first().text.toStdString();

                LoadedTileset back;
                const Refusal read = importTileset(path, {}, back, warnings);
                ASSERT_FALSE(read) << read->text.toStdString();
                EXPECT_TRUE(warnings.isEmpty()) << warnings.first().text.toStdString();

                // For kinds that keep only rows, the expected file is rebuilt from the original
                // rows with a blank name and both starts set to 0, which is what reading such a
                // kind gives back.
                const QByteArray expected =
                    kept->second == Keeps::Everything
                        ? file
                        : tilesetBytesFromRows(tileRows(original), QString(), 0, 0);
                // The canonical bytes of what was read must equal the expected file, compared as
                // hex.
                EXPECT_EQ(canonicalBytes(back).toHex().toStdString(),
                          expected.toHex().toStdString());
            }
        }
    }
}

} // namespace

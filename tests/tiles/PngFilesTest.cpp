// PNG files kept in tests/tiles/png (made by make_files.py there): sheets as
// quorvex-tiles has always written them, which the writer must still give
// byte for byte, and pictures of every kind an image editor saves, damaged
// ones too, which the reader must still read to the same rows or refuse
// with the same words.

#include "libtiles/Conversion.h"
#include "model/TilesetFile.h"
#include "support/TempFolder.h"
#include "tiles/TilesTestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

using namespace quorvex;
using namespace quorvex::tiles;

const QString kFiles = QStringLiteral(QUORVEX_TILES_TEST_DIR "/png");

QByteArray contents(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// What reading a picture gave, one line per fact and per tile, so a
// difference shows as the lines that differ.
QString described(const Refusal &refusal, const TilesetSource &source, const Warnings &warnings)
{
    QString text;
    QTextStream out(&text);
    if (refusal) {
        out << "refused: " << refusal->text << '\n';
        if (refusal->remedy != Remedy::None)
            out << "remedy: " << int(refusal->remedy) << ' ' << refusal->value << '\n';
        return text;
    }
    const QByteArray &bytes = source.bytes;
    out << "header: \"" << QString::fromLatin1(bytes.left(kHeaderSize)) << "\"\n";
    out << "count " << quint8(bytes[kCountOffset]) << ", solid " << quint8(bytes[kSolidStartOffset])
        << ", hurty " << quint8(bytes[kHurtyStartOffset]) << '\n';
    for (qsizetype at = kHeadSize; at < bytes.size(); at += kRowBytesPerTile)
        out << "tile " << (at - kHeadSize) / kRowBytesPerTile << ": "
            << bytes.mid(at, kRowBytesPerTile).toHex(' ') << '\n';
    for (const Notice &warning : warnings)
        out << "warning: " << warning.text << '\n';
    return text;
}

// By the library, and by the real program, whose sheets must not depend on
// any screen either.
TEST(PngFiles, SheetsAreWrittenByteForByteAsBefore)
{
    const QString options = QString::fromUtf8(contents(kFiles + "/writing/options"));
    const QRegularExpression line(
        QStringLiteral("^([\\w-]+):((?: --scale (\\d+) --columns (\\d+))?)$"),
        QRegularExpression::MultilineOption);
    const test::TempFolder folder;
    int sheets = 0;
    for (auto match = line.globalMatch(options); match.hasNext(); ++sheets) {
        const QRegularExpressionMatch sheet = match.next();
        const QString name = sheet.captured(1);
        SCOPED_TRACE(name.toStdString());
        PngWriteOptions written;
        if (sheet.hasCaptured(3))
            written = {sheet.captured(4).toInt(), sheet.captured(3).toInt()};
        const QString source = kFiles + "/writing/" + name + ".bin";
        const std::string expected =
            contents(kFiles + "/writing/" + name + ".png").toHex().toStdString();
        const QByteArray file = contents(source);
        LoadedTileset tileset;
        ASSERT_TRUE(loadSource(TilesetSource{file, file.size(), std::nullopt, true, {}, {}, false},
                               tileset));
        QByteArray png;
        ASSERT_FALSE(pngFileBytes(tileset, written, png));
        EXPECT_EQ(png.toHex().toStdString(), expected);

        const QString output = name + ".png";
        const test::ToolRun run =
            test::runTiles(QStringList{"convert", source, output} +
                               sheet.captured(2).split(' ', Qt::SkipEmptyParts),
                           folder.path());
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(folder.fileBytes(output).toHex().toStdString(), expected);
    }
    EXPECT_GT(sheets, 0) << "no sheet listed in writing/options";
}

// Set QUORVEX_RECORD_PNG_FILES=1 to write the .expected files from the
// reader at hand instead of comparing with them (after a new picture).
TEST(PngFiles, PicturesReadToTheSameRowsOrRefusalsAsBefore)
{
    const bool record = qEnvironmentVariableIntValue("QUORVEX_RECORD_PNG_FILES") == 1;
    const QDir folder(kFiles + "/reading");
    const QStringList pictures =
        folder.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(pictures.isEmpty()) << folder.path().toStdString();
    for (const QString &picture : pictures) {
        TilesetSource source;
        Warnings warnings;
        const Refusal refusal =
            readPng(contents(folder.filePath(picture)), ReadOptions{}, source, warnings);
        const QString got = described(refusal, source, warnings);
        const QString expectedPath = folder.filePath(picture + ".expected");
        if (record) {
            QFile expected(expectedPath);
            ASSERT_TRUE(expected.open(QIODevice::WriteOnly | QIODevice::Truncate));
            expected.write(got.toUtf8());
            continue;
        }
        EXPECT_EQ(got.toStdString(), QString::fromUtf8(contents(expectedPath)).toStdString())
            << picture.toStdString();
    }
}

} // namespace

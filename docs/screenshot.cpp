// Draws the README's picture of the main window: the editor started as from
// the command line with a small tileset, one tile chosen, the start markers
// shown, then the window grabbed as it paints itself.
//
//   screenshot OUTPUT.png      (on the offscreen platform: no display needed)

#include "appinfo/AppInfo.h"
#include "mainwindow/FrmMain.h"
#include "model/TilesetFile.h"
#include "model/TilesetFileName.h"
#include "startup/Startup.h"

#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cstdio>

namespace {

using TileRows = std::array<const char *, 8>;

// A few tiles of a level: ground, sky things, a ladder, then the solid
// blocks and, last, the hurty ones.
// clang-format off
const TileRows kDemoTiles[] = {
    {"........", "........", "........", "........", "........", "........", "........", "........"},
    {"...##...", "..####..", "..#.#.#.", "..####..", "...##...", "..####..", ".#.##.#.", "..#..#.."},
    {"........", "..###...", ".#...#..", ".#...#..", "..###...", "...#....", "...##...", "...#...."},
    {"#......#", "########", "#......#", "#......#", "########", "#......#", "#......#", "########"},
    {"...#....", "..###...", ".#####..", "...#....", "..###...", ".#####..", "#######.", "...#...."},
    {"########", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", "########", "...#...#", "...#...#", "########"},
    {"########", "#......#", "#.####.#", "#.#..#.#", "#.#..#.#", "#.####.#", "#......#", "########"},
    {"#.#.#.#.", "########", "........", "........", "........", "........", "........", "........"},
    {"........", "...#....", "...#....", "..###...", "..###...", ".#####..", ".#####..", "########"},
    {"..####..", ".#....#.", "#.#..#.#", "#......#", "#.####.#", ".#....#.", "..####..", "#.#..#.#"},
};
// clang-format on
constexpr int kDemoTileCount = int(std::size(kDemoTiles));
constexpr int kFirstSolid = 5;
constexpr int kFirstHurty = 8;
constexpr int kChosenTile = 1;

quorvex::FileError writeDemoTileset(const QString &path)
{
    quorvex::Tileset tileset;
    tileset.tileCount = kDemoTileCount;
    tileset.solidStart = kFirstSolid;
    tileset.hurtyStart = kFirstHurty;
    for (int tile = 0; tile < kDemoTileCount; ++tile)
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 8; ++column)
                tileset.pixel(tile, row, column) = kDemoTiles[tile][row][column] == '#';
    return quorvex::writeTilesetFile(tileset, quorvex::tilesetHeader(path), path);
}

} // namespace

int main(int argc, char **argv)
{
    // A data folder of its own: the picture must never show the question
    // about a recovery record the user's own editor left.
    const QTemporaryDir dataFolder;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataFolder.path()));
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    quorvex::describeApplication();
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kvqdemo1.bin"));
    if (const quorvex::FileError error = writeDemoTileset(path)) {
        std::fprintf(stderr, "screenshot: %s\n", qPrintable(*error));
        return 1;
    }

    quorvex::FrmMain *window = quorvex::startUp(path);
    // The file opens from the event loop, once the window is shown.
    QApplication::processEvents();
    if (window->tileset().tileCount != kDemoTileCount) {
        std::fprintf(stderr, "screenshot: the demo tileset did not open\n");
        return 1;
    }
    auto *sheet = window->findChild<QWidget *>(QStringLiteral("picTileset"));
    // The view's drawing area starts inside its 2-pixel border; cells are 16 pixels.
    QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(2 + 16 * kChosenTile + 8, 2 + 8));
    window->findChild<QAction *>(QStringLiteral("mnuViewSolid"))->trigger();
    window->findChild<QAction *>(QStringLiteral("mnuViewHurty"))->trigger();
    QApplication::processEvents();

    if (!window->grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    window->hide();
    delete window;
    return 0;
}

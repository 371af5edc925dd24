// Draws the README's picture of the main window: the editor started as from
// the command line with a small tileset, one tile chosen, the start markers
// shown, then the window grabbed as it paints itself. In a language of the
// user's choice, and the About box over it if asked.
//
//   screenshot [--language LANG] [--about ABOUT.png] OUTPUT.png
//
// on the offscreen platform: no display needed. LANG is a locale's language
// (fr, de) or C for English; the default is the environment's language.

#include "appinfo/AppInfo.h"
#include "dialogs/FrmAbout.h"
#include "mainwindow/FrmMain.h"
#include "model/TilesetFile.h"
#include "model/TilesetFileName.h"
#include "startup/Startup.h"
#include "translation/Translations.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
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

// The language is chosen as a user chooses it, through the locale, before
// the application reads it: the editor's rule then finds it as it would on
// that user's desktop, dates and times included.
void chooseLanguage(int argc, char **argv)
{
    for (int index = 1; index + 1 < argc; ++index) {
        if (qstrcmp(argv[index], "--language") != 0)
            continue;
        const QByteArray language = argv[index + 1];
        // A bare language stands for the locale of its own country.
        const QByteArray locale = language == "C" || language == "en" ? QByteArray("C.UTF-8")
                                  : language.contains('_')
                                      ? language
                                      : language + '_' + language.toUpper() + ".UTF-8";
        qputenv("LC_ALL", locale);
        qunsetenv("LANGUAGE");
    }
}

// The About box as F12 shows it, over the window, grabbed once painted.
bool grabAboutBox(QWidget *window, const QString &path)
{
    quorvex::FrmAbout box(window);
    box.show();
    if (!QTest::qWaitForWindowExposed(&box))
        return false;
    QApplication::processEvents();
    return box.grab().save(path);
}

} // namespace

int main(int argc, char **argv)
{
    // A data folder of its own: the picture must never show the question
    // about a recovery record the user's own editor left.
    const QTemporaryDir dataFolder;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataFolder.path()));
    chooseLanguage(argc, argv);
    QApplication app(argc, argv);
    quorvex::installTranslations(quorvex::editorCatalogues());
    QCommandLineParser parser;
    const QCommandLineOption language(
        QStringLiteral("language"),
        QStringLiteral("Shows the editor in LANG (fr, de, C, or a locale)."),
        QStringLiteral("LANG"));
    const QCommandLineOption about(QStringLiteral("about"),
                                   QStringLiteral("Draws the About box too, into FILE."),
                                   QStringLiteral("FILE"));
    parser.addOptions({language, about});
    parser.addPositionalArgument(QStringLiteral("OUTPUT.png"), QStringLiteral("The picture."));
    parser.addHelpOption();
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    const QString output = parser.positionalArguments().constFirst();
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

    if (!window->grab().save(output)) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", qPrintable(output));
        return 1;
    }
    if (parser.isSet(about) && !grabAboutBox(window, parser.value(about))) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", qPrintable(parser.value(about)));
        return 1;
    }
    window->hide();
    delete window;
    return 0;
}

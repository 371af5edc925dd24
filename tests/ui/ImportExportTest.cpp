// File, Import... and Export..., and files dropped on the window, through the
// real main window with scripted dialogs; and the real dialogs they show.

#include "support/ExpectedViews.h"
#include "support/MainWindowFixture.h"
#include "support/TempFolder.h"
#include "support/WhenModalShows.h"

#include "dialogs/QtDialogs.h"
#include "dialogs/QtExportOptionsDialog.h"
#include "document/CellGeometry.h"
#include "document/FileCommands.h"
#include "document/TransferCommands.h"
#include "libtiles/CalculatorFormat.h"
#include "libtiles/Conversion.h"
#include "libtiles/PictureFormat.h"
#include "libtiles/PngFormat.h"
#include "model/ApplicationTitle.h"
#include "model/TilesetFile.h"
#include "model/TilesetFileName.h"
#include "transfer/TransferPluginLoader.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QUndoStack>
#include <QUrl>

#include <functional>

using namespace quorvex;
using namespace quorvex::test;

namespace {

// The caption of an untitled tileset. Comparing the window title with it shows that an import or a
// drop left the tileset untitled, rather than naming it after the file read.
const QString kUntitledCaption = QStringLiteral("[Untitled] - Quorvex: Tileset Editor");

// Three tiles, solid start 1, hurty start 2; tile t has row t full.
QByteArray threeTiles(const QByteArray &trailing = {})
{
    // The 9-byte tag and three bytes, 3, 1 and 2, make the 12-byte head: tile count, solid start
    // and hurty start, as the comment above gives them. A one-tile file is therefore 12 + 8 bytes
    // long, as the save question test checks.
    QByteArray bytes = QByteArray("R5Y_THREE") + QByteArray::fromHex("03 01 02");
    // Each tile is 8 bytes, one byte per 8-pixel row. Tile t gets 0xFF only in row t, so tile 0
    // has its top row full, tile 1 its second and tile 2 its third: 24 bytes after the head, 36 in
    // all.
    for (int tile = 0; tile < 3; ++tile)
        for (int row = 0; row < 8; ++row)
            bytes += char(row == tile ? 0xFF : 0x00);
    // Trailing bytes land after the last tile. The warning tests use this: three bytes give "after
    // the last tile", and one byte gives the "1 byte" warning of the dropped .bin.
    return bytes + trailing;
}

// Wraps tileset bytes in a calculator file of `kind` holding a variable named TILES. EXPECT rather
// than ASSERT is used because gtest's ASSERT macros can only return from a void function. On a
// refusal the returned file is empty.
QByteArray calculatorFile(tiles::FileKind kind, const QByteArray &tilesetBytes)
{
    QByteArray file;
    // std::nullopt is the library's "no refusal"; anything else is a reason the file could not be
    // made.
    EXPECT_EQ(tiles::calculatorFileBytes(kind, tilesetBytes, QStringLiteral("TILES"), {}, file),
              std::nullopt);
    return file;
}

// The rows of threeTiles() as hex sprite text, in the mixed forms authors
// paste: a bracketed Axe line, a quoted string, plain lower case.
const QByteArray kThreeTilesHex = "[FF00000000000000]->Pic1\n"
                                  "\"00FF000000000000\"\n"
                                  "0000ff0000000000\n";

// A file of any kind the library writes, holding the tileset file `tilesetBytes`.
void writeThroughLibrary(const QString &path, const QByteArray &tilesetBytes)
{
    // The path is all exportTileset gets, so the extension of `path` decides the kind written.
    // This lets one helper make the .8xv, .83i, .8xi, .z80 and .h files.
    tiles::LoadedTileset loaded;
    // Reads the bytes as a tileset source first, because the exporter works from a loaded tileset,
    // not from raw bytes.
    ASSERT_TRUE(tiles::loadSource(
        {tilesetBytes, tilesetBytes.size(), std::nullopt, true, {}, {}, false}, loaded));
    tiles::Warnings warnings;
    const tiles::Refusal refusal = tiles::exportTileset(loaded, path, {}, warnings);
    ASSERT_FALSE(refusal) << refusal->text.toStdString();
    // No warnings means nothing was left out or changed on the way. An import of the result must
    // then give back the three tiles; only the kinds that hold no starts lose them.
    ASSERT_TRUE(warnings.isEmpty());
}

// A PNG sheet of the tileset bytes, made with the library's default options. Both checks are
// EXPECT because the helper returns a value.
QByteArray pngFile(const QByteArray &tilesetBytes)
{
    tiles::LoadedTileset loaded;
    EXPECT_TRUE(tiles::loadSource(
        {tilesetBytes, tilesetBytes.size(), std::nullopt, true, {}, {}, false}, loaded));
    QByteArray png;
    EXPECT_EQ(tiles::pngFileBytes(loaded, {}, png), std::nullopt);
    return png;
}

// Runs the real main window from MainWindowFixture, with the export options and import dialog
// replaced by scripted ones. Each test queues answers and then reads back what was asked.
class ImportExport : public MainWindowFixture
{
  protected:
    // The folder is checked before the window is built, so an unusable temporary folder stops the
    // test before any file is touched.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        MainWindowFixture::SetUp();
        // Both set calls need the window that the base SetUp has just made. They must come before
        // any action, or the window would show its own modal dialogs.
        window->setExportOptionsDialog(&exportOptions);
        window->setImportDialog(&importDialog);
    }

    QString path(const QString &name) const { return folder.filePath(name); }
    // Enabled states of the four tile commands, compared with "1111 1111" once an import has given
    // a tileset that allows all of them.
    QString tileCommands() const { return enabledStates({"Delete", "Cut", "Add", "Insert"}); }

    // New answered No: a blank untitled tileset, and nothing asked so far.
    void startAfresh()
    {
        // No answers the save question that New asks for modified work. Clearing `shown`
        // afterwards lets later texts() checks see only the prompts of the step under test.
        prompts.answers = {MessageAnswer::No};
        action("mnuFileNew")->trigger();
        prompts.shown.clear();
    }

    // A named tileset of two tiles with two steps in its history.
    void namedWorkWithAStep()
    {
        // The name points into the folder but no file is written there. It only gives the caption
        // and the save question a titled tileset.
        startAfresh();
        tileset().fileName = path(QStringLiteral("kvqwork1.bin"));
        window->updateCaption();
        // Add and Invert each push one undo step. That makes the two steps that an import must
        // clear to zero and that a cancelled import must keep.
        action("mnuTilesetAdd")->trigger();
        QTest::mouseClick(control<QAbstractButton>("cmdInvert"), Qt::LeftButton);
        ASSERT_EQ(window->undoStack().count(), 2);
    }

    // The three tiles of threeTiles() as the window shows them, with the
    // starts the file held (a kind that holds none gives 0).
    void expectThreeTilesUntitled(int solidStart = 1, int hurtyStart = 2)
    {
        // Every imported kind must leave the tileset untitled with an empty history and tile 0
        // current. That is what makes an import a new piece of work rather than an edit.
        EXPECT_EQ(tileset().tileCount, 3);
        EXPECT_EQ(tileset().solidStart, solidStart);
        EXPECT_EQ(tileset().hurtyStart, hurtyStart);
        EXPECT_EQ(tileset().fileName, kUntitled);
        EXPECT_EQ(window->windowTitle(), kUntitledCaption);
        EXPECT_EQ(window->undoStack().count(), 0);
        EXPECT_EQ(currentTile(), 0);
        for (int tile = 0; tile < 3; ++tile)
            for (int row = 0; row < 8; ++row)
                EXPECT_EQ(tileset().pixel(tile, row, 3), row == tile ? 1 : 0) << tile << row;
        // The edit area shows tile 0. Its top row (y 0) is black and a lower row (y 20) white,
        // matching the one full row.
        EXPECT_EQ(editPixel(40, 0), kBlack);
        EXPECT_EQ(editPixel(40, 20), kWhite);
        EXPECT_EQ(sheetPixel(cellLeft(2) + 6, cellTop(2) + 4), kBlack);
        // Cell 3 lies past the three tiles, so it shows the grey of an empty slot.
        EXPECT_EQ(sheetPixel(cellLeft(3) + 2, cellTop(3) + 2), kGrey);
        // Outline 0 marks the solid start and outline 1 the hurty start. For kinds that hold no
        // starts both are 0, so both outlines sit on cell 0.
        EXPECT_EQ(picTileset()->outlinePosition(0),
                  QPoint(cellLeft(solidStart), cellTop(solidStart)));
        EXPECT_EQ(picTileset()->outlinePosition(1),
                  QPoint(cellLeft(hurtyStart), cellTop(hurtyStart)));
        EXPECT_EQ(tileCommands(), QStringLiteral("1111 1111"));
    }

    // Descriptions of the last filter list handed to the file dialog, in the order the dialog
    // offers them.
    QStringList exportFilterTexts() const
    {
        QStringList texts;
        for (const FileFilter &filter : fileDialog.filterLists.back())
            texts << filter.description;
        return texts;
    }

    TempFolder folder;
    ScriptedExportOptions exportOptions;
    ScriptedImportDialog importDialog;
};

// The keys of the choices, as the kind table names its read options.
const QString kLabel = QStringLiteral("label");
// Each key must be spelled as the kind table spells it, since request options and choice maps are
// matched by these strings.
const QString kRaw = QStringLiteral("raw");
const QString kScale = QStringLiteral("scale");
const QString kSprite = QStringLiteral("sprite");
const QString kSizeHeader = QStringLiteral("size-header");
const QString kDefine = QStringLiteral("define");
const QString kIncludeDir = QStringLiteral("include-dir");

// What every source file offers besides the choice of label, in the order shown.
QStringList sourceKeys()
{
    // Order matters: optionKeys() compares QStringLists element by element, so a reordered dialog
    // fails.
    return {kDefine, kIncludeDir, kSprite, kSizeHeader, kRaw};
}
// What raw sprites (hex text, a variable without a tileset) offer.
QStringList rawSpriteKeys()
{
    // Hex text and a variable without a tileset offer only the sprite size and the raw switch.
    return {kSprite, kRaw};
}

// The option keys of a request, in the order the dialog would lay out their controls.
QStringList optionKeys(const ImportRequest &request)
{
    QStringList keys;
    for (const TransferOption &option : request.options)
        keys << option.key;
    return keys;
}

TEST_F(ImportExport, ImportOfEachKindGivesAnUntitledTilesetWithAFreshHistory)
{
    // One file of each importable kind, all holding the same three tiles, so a single expectation
    // covers every kind.
    folder.writeFile("sheet.png", pngFile(threeTiles()));
    folder.writeFile("tiles.83p", calculatorFile(tiles::FileKind::Ti83, threeTiles()));
    folder.writeFile("tiles.8xp", calculatorFile(tiles::FileKind::Ti83Plus, threeTiles()));
    folder.writeFile("sprites.txt", kThreeTilesHex);
    writeThroughLibrary(path("tiles.8xv"), threeTiles());
    writeThroughLibrary(path("tiles.83i"), threeTiles());
    writeThroughLibrary(path("tiles.8xi"), threeTiles());
    writeThroughLibrary(path("tiles.z80"), threeTiles());
    writeThroughLibrary(path("tiles.h"), threeTiles());
    // Hex text and pictures hold no starts; without options they are 0.
    // Source as written holds the whole tileset file. The kinds whose data
    // may be laid out in several ways show the dialog, with the choices that
    // apply to them; OK on what it starts from reads as without options.
    const struct
    {
        // Solid and hurty starts the import should give: 0 for the kinds that hold no starts.
        const char *name;
        int solidStart, hurtyStart;
        // Option keys the dialog should offer. An empty list means the kind is read without
        // showing the dialog.
        QStringList choices; // none: no dialog
    } cases[] = {{"sheet.png", 1, 2, {kScale}},
                 {"tiles.83p", 1, 2, {}},
                 {"tiles.8xp", 1, 2, {}},
                 {"tiles.8xv", 1, 2, {}},
                 {"sprites.txt", 0, 0, rawSpriteKeys()},
                 {"tiles.83i", 0, 0, {}},
                 {"tiles.8xi", 0, 0, {}},
                 {"tiles.z80", 1, 2, sourceKeys()},
                 {"tiles.h", 1, 2, sourceKeys()}};
    for (const auto &c : cases) {
        const char *name = c.name;
        SCOPED_TRACE(name);
        // Each round starts from named work with history, so the save question is asked and the
        // import has something to replace.
        namedWorkWithAStep();
        // The path last used by the file dialog. Import must open the dialog there.
        const QString startPath = fileDialog.path();
        prompts.answers = {MessageAnswer::No};
        fileDialog.answers = {path(QLatin1String(name))};
        importDialog.requests.clear();
        // Only kinds with choices get an OK. Other kinds leave the queue empty, so an unexpected
        // dialog would find no answer.
        if (!c.choices.isEmpty())
            importDialog.answers = {ScriptedImportDialog::ok()};
        action("mnuFileImport")->trigger();

        // An empty queue shows that the dialog consumed exactly the answers it was given: one for
        // kinds with choices, none for the rest.
        EXPECT_TRUE(importDialog.answers.empty());
        ASSERT_EQ(importDialog.requests.size(), c.choices.isEmpty() ? 0u : 1u);
        if (!c.choices.isEmpty()) {
            const ImportRequest &request = importDialog.requests.back();
            EXPECT_EQ(request.path, path(QLatin1String(name)));
            EXPECT_EQ(optionKeys(request), c.choices);
            // The dialog starts with no choices set. Its first reading is the plain one, and it
            // did not fail.
            EXPECT_TRUE(request.choices.isEmpty());
            EXPECT_TRUE(request.question.isEmpty()) << request.question.toStdString();
            EXPECT_EQ(request.firstReading.report.failure, QString());
        }

        EXPECT_EQ(prompts.texts(), QStringList{saveQuestionText()});
        prompts.shown.clear();
        EXPECT_EQ(fileDialog.kinds.back(), FileDialogKind::Open);
        EXPECT_EQ(fileDialog.titles.back(), QStringLiteral("Import"));
        // The dialog opened where the previous file dialog ended, then remembered the imported
        // file for next time.
        EXPECT_EQ(fileDialog.startPaths.back(), startPath);
        EXPECT_EQ(fileDialog.path(), path(QLatin1String(name)));
        EXPECT_TRUE(prompts.shown.empty()) << prompts.texts().join('\n').toStdString();
        expectThreeTilesUntitled(c.solidStart, c.hurtyStart);
    }
    // The Import file dialog lists every importable extension in one filter first, then one filter
    // per kind.
    QStringList filters;
    for (const FileFilter &filter : fileDialog.filterLists.back())
        filters << filter.description;
    EXPECT_EQ(filters, QStringList({"All importable files (*.png *.asm *.inc *.z80 *.c *.h "
                                    "*.83p *.8xp *.8xv *.hex *.txt *.83i *.8xi)",
                                    "PNG tile sheet (*.png)", "Assembly source (*.asm *.inc *.z80)",
                                    "C source (*.c)", "C header (*.h)", "TI-83 program (*.83p)",
                                    "TI-83+ program (*.8xp)", "TI-83+ AppVar (*.8xv)",
                                    "Hex sprite text (*.hex *.txt)", "TI-83 picture (*.83i)",
                                    "TI-83+ picture (*.8xi)"}));

    // Save goes to Save As: the imported file is never written over.
    fileDialog.answers = {std::nullopt};
    // A nullopt answer cancels Save As. The .8xp compared next must therefore still hold the bytes
    // it was made with.
    action("mnuFileSave")->trigger();
    EXPECT_EQ(fileDialog.titles.back(), QStringLiteral("Save As"));
    EXPECT_EQ(folder.fileBytes("tiles.8xp"),
              calculatorFile(tiles::FileKind::Ti83Plus, threeTiles()));
}

// A source file with several labels asks, after the save question and the
// file dialog, which to read: all of them in order, or one; Cancel changes
// nothing. A drop asks the same.
TEST_F(ImportExport, ImportOfSourceWithSeveralLabelsAsksWhichToRead)
{
    // Three labels, but start holds only code. That leaves two labels with data, ring and face, 8
    // bytes each, so the question says 2.
    folder.writeFile("sprites.asm", "ring: .db $3C,$42,$81,$81,$81,$81,$42,$3C\n"
                                    "start:\n  ret\n"
                                    "face:\n  .db $FF,$FF,$DB,$FF,$BD,$C3,$FF,$FF\n");
    // The label control's items: "all" carries a null value, meaning no label key, and each label
    // carries its own name.
    const QList<OptionItem> items{
        {allSourceParts(), QVariant()},
        {sourcePartItem(QStringLiteral("ring"), 8), QStringLiteral("ring")},
        {sourcePartItem(QStringLiteral("face"), 8), QStringLiteral("face")}};
    // Each case gives the dialog's answer and what should come in. "All" reads ring then face, so
    // tile 0's top row is ring's 0x3C. Choosing face gives one tile starting 0xFF. Cancel leaves
    // the work as it was.
    const struct
    {
        const char *what;
        ScriptedImportDialog::Answer answer;
        int tiles;        // 0: the tileset is left as it was
        int firstRowByte; // tile 0's top row
    } cases[] = {
        {"all of them", ScriptedImportDialog::ok(), 2, 0x3C},
        {"the second label", [](QVariantMap &c) { c[QStringLiteral("label")] = "face"; }, 1, 0xFF},
        {"Cancel", std::nullopt, 0, 0},
    };
    // Both ways in, menu and drop, must reach the same dialog with the same request.
    for (const bool dropped : {false, true})
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (dropped ? ", dropped" : ", imported"));
            namedWorkWithAStep();
            const Tileset before = tileset();
            prompts.answers = {MessageAnswer::No};
            importDialog.answers = {c.answer};
            importDialog.requests.clear();
            // A drop is sent as a drag-enter and then the drop event, as a real drag would send
            // them.
            if (dropped) {
                QMimeData data;
                data.setUrls({QUrl::fromLocalFile(path(QStringLiteral("sprites.asm")))});
                const QPoint centre = window->rect().center();
                QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton,
                                      Qt::NoModifier);
                QApplication::sendEvent(window.get(), &enter);
                QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(window.get(), &drop);
                ASSERT_TRUE(drop.isAccepted());
                // The import runs only after the drop has ended. Without processing events here,
                // nothing would be asked or read.
                QCoreApplication::processEvents();
            } else {
                fileDialog.answers = {path(QStringLiteral("sprites.asm"))};
                action("mnuFileImport")->trigger();
            }
            EXPECT_TRUE(importDialog.answers.empty());
            EXPECT_EQ(prompts.texts(), QStringList{saveQuestionText()});
            prompts.shown.clear();
            ASSERT_EQ(importDialog.requests.size(), 1u);
            const ImportRequest &request = importDialog.requests.back();
            EXPECT_EQ(request.question, sourcePartsQuestion(QStringLiteral("sprites.asm"), 2));
            EXPECT_EQ(optionKeys(request), QStringList{kLabel} + sourceKeys());
            EXPECT_EQ(request.items.value(kLabel), items);
            // It starts from all of them, read once.
            EXPECT_FALSE(request.choices.contains(kLabel));
            EXPECT_EQ(storedTileCount(request.firstReading.tilesetBytes), 2);
            // Cancel: the work, including the two history steps, must be untouched.
            if (c.tiles == 0) {
                EXPECT_TRUE(sameWork(before, tileset()));
                EXPECT_EQ(window->undoStack().count(), 2);
                continue;
            }
            EXPECT_EQ(tileset().fileName, kUntitled);
            EXPECT_EQ(tileset().tileCount, c.tiles);
            Tileset packed = tileset();
            packRows(packed);
            EXPECT_EQ(packed.packedRow(0, 0), c.firstRowByte);
        }

    // One label with data offers no choice of labels.
    folder.writeFile("one.asm", "face: .db $FF,$FF,$DB,$FF,$BD,$C3,$FF,$FF\nstart: ret\n");
    // A file with a single data label: the dialog still shows, for the other source options, but
    // with no label control and no question.
    importDialog.requests.clear();
    importDialog.answers = {ScriptedImportDialog::ok()};
    prompts.answers = {MessageAnswer::No};
    fileDialog.answers = {path(QStringLiteral("one.asm"))};
    action("mnuFileImport")->trigger();
    ASSERT_EQ(importDialog.requests.size(), 1u);
    EXPECT_EQ(optionKeys(importDialog.requests.back()), sourceKeys());
    EXPECT_TRUE(importDialog.requests.back().question.isEmpty());
    EXPECT_EQ(tileset().tileCount, 1);
}

// The save question as Open asks it: Yes goes on only once the file is written.
TEST_F(ImportExport, ImportAsksTheSaveQuestionWithOpensRules)
{
    // One sheet serves as the import target for every answer to the save question.
    folder.writeFile("sheet.png", pngFile(threeTiles()));
    const struct
    {
        const char *what;
        bool titled;
        std::deque<MessageAnswer> answers;
        // Answers for the file dialogs in order: Save As, if asked, then Import. Where the import
        // goes on, the last entry is replaced by the sheet's path.
        std::deque<std::optional<QString>> dialogAnswers; // Save As, then Import
        bool imports;
    } cases[] = {
        {"No", true, {MessageAnswer::No}, {QString()}, true},
        {"Cancel", true, {MessageAnswer::Cancel}, {}, false},
        {"Yes, saved", true, {MessageAnswer::Yes}, {QString()}, true},
        {"Yes, Save As cancelled", false, {MessageAnswer::Yes}, {std::nullopt}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        // Titled work saves straight to its file on Yes. Untitled work needs Save As, which the
        // nullopt answer cancels.
        tileset().fileName = c.titled ? path(QStringLiteral("kvqwork1.bin")) : kUntitled;
        window->updateCaption();
        // One pixel set marks the work as modified, so the save question is asked. It is also the
        // pixel the checks below look for.
        tileset().pixel(0, 0, 0) = 1;
        prompts.answers = c.answers;
        fileDialog.answers = c.dialogAnswers;
        if (c.imports)
            fileDialog.answers.back() = path(QStringLiteral("sheet.png"));
        // The dialog comes after the save question, only where it let Import go on.
        importDialog.requests.clear();
        if (c.imports)
            importDialog.answers = {ScriptedImportDialog::ok()};
        action("mnuFileImport")->trigger();
        EXPECT_EQ(importDialog.requests.size(), c.imports ? 1u : 0u);
        EXPECT_TRUE(importDialog.answers.empty());
        EXPECT_TRUE(prompts.answers.empty());
        EXPECT_TRUE(fileDialog.answers.empty());
        // Three tiles means the sheet came in. One tile means the work stayed.
        EXPECT_EQ(tileset().tileCount, c.imports ? 3 : 1);
        // Row 0 of the imported tile 0 is full; the work had one pixel on.
        EXPECT_EQ(tileset().pixel(0, 0, 5), c.imports ? 1 : 0);
        // The saved work is one tile: the 12-byte head plus 8 row bytes.
        if (c.answers.front() == MessageAnswer::Yes && c.titled) {
            EXPECT_EQ(folder.fileBytes("kvqwork1.bin").size(), 12 + 8);
        }
        if (!c.imports) {
            EXPECT_EQ(tileset().fileName, c.titled ? path("kvqwork1.bin") : kUntitled);
        }
    }
}

// A file that cannot be read changes nothing. Where the dialog would be
// shown, its refusal stands under the preview, where a choice may mend it,
// and only Cancel is left; a file that cannot be opened, or of a kind with
// nothing to choose, is reported in the box.
TEST_F(ImportExport, AnUnreadableImportIsReportedAndChangesNothing)
{
    // Three readable-looking files that fail to read, and two paths that do not exist. empty.8xp
    // holds just the 9-byte tag and one zero byte, shorter than a head.
    folder.writeFile("broken.png", "not a picture at all");
    folder.writeFile("empty.8xp",
                     calculatorFile(tiles::FileKind::Ti83Plus, threeTiles().left(9) + '\0'));
    folder.writeFile("notes.txt", "some notes\n");
    // inDialog marks kinds whose reading shows the dialog. Their refusal travels in the first
    // reading instead of a message box.
    const struct
    {
        const char *name;
        bool inDialog;
    } cases[] = {{"broken.png", true},
                 {"empty.8xp", false},
                 {"notes.txt", true},
                 {"missing.83p", false},
                 {"missing.png", false}};
    QStringList reasons;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        namedWorkWithAStep();
        const Tileset before = tileset();
        prompts.shown.clear();
        importDialog.requests.clear();
        prompts.answers = {MessageAnswer::No};
        // Where the dialog shows, it is cancelled. Otherwise the failure box takes an Ok after the
        // save question's No.
        if (c.inDialog)
            importDialog.answers = {std::nullopt};
        else
            prompts.answers.push_back(MessageAnswer::Ok);
        fileDialog.answers = {path(QLatin1String(c.name))};
        action("mnuFileImport")->trigger();

        QString reason;
        if (c.inDialog) {
            // Only the save question was shown; the refusal went to the dialog, not to a box.
            ASSERT_EQ(prompts.shown.size(), 1u);
            ASSERT_EQ(importDialog.requests.size(), 1u);
            const TransferReport &first = importDialog.requests.back().firstReading.report;
            ASSERT_TRUE(first.failed());
            EXPECT_EQ(first.file, path(QLatin1String(c.name)));
            reason = first.failure;
        } else {
            EXPECT_TRUE(importDialog.requests.empty());
            // The second box, after the save question, is the failure warning with only an Ok
            // button.
            ASSERT_EQ(prompts.shown.size(), 2u);
            const Message &failure = prompts.shown[1];
            EXPECT_EQ(failure.icon, MessageIcon::Warning);
            EXPECT_EQ(failure.buttons, MessageButtons::Ok);
            // The path, then on one line what is wrong with the file.
            const QString prefix = path(QLatin1String(c.name)) + QStringLiteral(": ");
            ASSERT_TRUE(failure.text.startsWith(prefix)) << failure.text.toStdString();
            reason = failure.text.mid(prefix.size());
            EXPECT_FALSE(failure.text.contains(QLatin1String("quorvex-tiles")));
        }
        // The reason must fit on one line and name no command-line option.
        EXPECT_FALSE(reason.contains(QLatin1Char('\n'))) << reason.toStdString();
        EXPECT_FALSE(reason.contains(QLatin1String("--"))) << reason.toStdString();
        reasons << reason;
        EXPECT_TRUE(sameWork(before, tileset()));
        EXPECT_EQ(window->undoStack().count(), 2);
        EXPECT_EQ(window->windowTitle(), windowCaption(before.fileName));
    }
    // A file that is not there is told in a sentence as well, not in the
    // system's terse words.
    ASSERT_EQ(reasons.size(), 5);
    EXPECT_EQ(reasons[3], QStringLiteral("The file does not exist."));
    EXPECT_EQ(reasons[4], QStringLiteral("The file does not exist."));
    for (const QString &reason : reasons)
        EXPECT_TRUE(reason.size() > 1 && reason.endsWith(QLatin1Char('.'))) << reason.toStdString();
    EXPECT_EQ(QSet<QString>(reasons.begin(), reasons.end()).size(), 4)
        << reasons.join(QLatin1Char('|')).toStdString();
}

// Each line of the box names the file and one warning.
void expectWarningLines(const Message &box, const QString &file, const QStringList &parts)
{
    // Warnings of a transfer use the information icon with a single Ok.
    EXPECT_EQ(box.icon, MessageIcon::Information);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    const QStringList lines = box.text.split(QLatin1Char('\n'));
    // One line per expected warning, in order. Each line starts with the file and holds its part,
    // and none names a command-line option.
    ASSERT_EQ(lines.size(), parts.size()) << box.text.toStdString();
    for (qsizetype line = 0; line < lines.size(); ++line) {
        EXPECT_TRUE(lines[line].startsWith(file + QStringLiteral(": ")))
            << lines[line].toStdString();
        EXPECT_TRUE(lines[line].contains(parts[line])) << lines[line].toStdString();
        EXPECT_FALSE(lines[line].contains(QLatin1String("--"))) << lines[line].toStdString();
    }
}

// An AppVar of raw sprites, as Axe games keep them, read as a tileset would
// give garbage: Import shows them read as raw tiles under the question, and
// only OK takes them.
TEST_F(ImportExport, AVariableOfRawSpritesIsReadAsTilesOnlyAfterOk)
{
    // The work is named and has history, so the refusal below can be checked to leave both
    // untouched.
    namedWorkWithAStep();
    const Tileset before = tileset();
    QByteArray sprites;
    // 48 bytes stepping by 5 from 0x3C, wrapping past 0xFF. They are no tileset, and at 8 bytes a
    // tile they make 6 raw tiles.
    for (int at = 0; at < 48; ++at)
        sprites += char(0x3C + at * 5);
    QByteArray appVar;
    ASSERT_EQ(tiles::calculatorFileBytes(tiles::FileKind::Ti83PlusAppVar, sprites,
                                         QStringLiteral("KVQWXYZ"), {}, appVar),
              std::nullopt);
    folder.writeFile("axe.8xv", appVar);
    // The question names the variable and its size: 48 bytes read as 6 tiles.
    const QString question = rawTilesQuestion(QStringLiteral("KVQWXYZ"), 48);
    EXPECT_TRUE(question.startsWith(
        QStringLiteral("KVQWXYZ holds no tileset. Read its 48 bytes as 6 tile")))
        << question.toStdString();

    prompts.answers = {MessageAnswer::No};
    // Cancelling the dialog must leave the work and its two history steps alone.
    importDialog.answers = {std::nullopt};
    fileDialog.answers = {path("axe.8xv")};
    action("mnuFileImport")->trigger();
    EXPECT_EQ(prompts.texts(), QStringList{saveQuestionText()});
    ASSERT_EQ(importDialog.requests.size(), 1u);
    const ImportRequest &request = importDialog.requests.back();
    EXPECT_EQ(request.question, question);
    EXPECT_EQ(optionKeys(request), rawSpriteKeys());
    // The dialog starts with raw reading switched on, so its first reading already shows the 6
    // tiles.
    EXPECT_EQ(request.choices, (QVariantMap{{kRaw, true}}));
    EXPECT_EQ(storedTileCount(request.firstReading.tilesetBytes), 6);
    EXPECT_TRUE(sameWork(before, tileset()));
    EXPECT_EQ(window->undoStack().count(), 2);

    // Without the raw reading the preview is the refusal, so OK cannot
    // take it; with it, the tiles come in.
    const ImportResult refused =
        sharedTransferFormats().transfer()->importTileset(path("axe.8xv"), {{kRaw, false}});
    EXPECT_TRUE(refused.report.failed());
    prompts.shown.clear();
    prompts.answers = {MessageAnswer::No};
    importDialog.answers = {ScriptedImportDialog::ok()};
    fileDialog.answers = {path("axe.8xv")};
    action("mnuFileImport")->trigger();
    EXPECT_EQ(prompts.texts(), QStringList{saveQuestionText()});
    EXPECT_EQ(tileset().fileName, kUntitled);
    ASSERT_EQ(tileset().tileCount, 6);
    EXPECT_EQ(tileset().solidStart, 0);
    EXPECT_EQ(tileset().hurtyStart, 0);
    Tileset packed = tileset();
    packRows(packed);
    // After the 12-byte head, the imported tiles hold the variable's 48 bytes unchanged. No starts
    // are read, so both are 0.
    EXPECT_EQ(tilesetFileBytes(packed, kHeaderTag).mid(kHeadSize), sprites);
    EXPECT_EQ(window->undoStack().count(), 0);
}

TEST_F(ImportExport, WhatAnImportDroppedIsShownOnceInOneInformationBox)
{
    // A program with bytes after its last tile, in a file with bytes after
    // its checksum.
    const QByteArray odd = threeTiles("\x01\x02\x03");
    folder.writeFile("long.8xp", calculatorFile(tiles::FileKind::Ti83Plus, odd) + "xy");
    // No answers the save question; Ok closes the one information box.
    prompts.answers = {MessageAnswer::No, MessageAnswer::Ok};
    fileDialog.answers = {path("long.8xp")};
    action("mnuFileImport")->trigger();

    ASSERT_EQ(prompts.shown.size(), 2u);
    expectWarningLines(
        prompts.shown[1], path("long.8xp"),
        {QStringLiteral("after the last tile"), QStringLiteral("after the file's checksum")});
    // The warnings do not stop the import: the three tiles and their starts come in.
    expectThreeTilesUntitled();
}

// Where the command line names an option as the way out, the window names
// what to do instead.
TEST_F(ImportExport, ARefusalThatNamesAnOptionOnTheCommandLineIsWordedForTheWindow)
{
    // A sheet of 40 tiles enlarged twice in an image editor, so without text
    // chunks: at one pixel a tile pixel it holds 256 blocks, too many.
    QImage sheet(32 * 8 * 2, 2 * 8 * 2, QImage::Format_Mono);
    // 512 by 32 pixels. At one pixel per tile pixel that is 64 by 4 blocks, 256 in all. At scale 2
    // it is 32 by 2, the 64 tiles expected below.
    sheet.fill(1);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(sheet.save(&buffer, "PNG"));
    folder.writeFile("enlarged.png", png);

    tiles::LoadedTileset loaded;
    tiles::Warnings warnings;
    // Read directly, the library refuses the sheet and words the remedy for the command line.
    const tiles::Refusal refusal = tiles::importTileset(path("enlarged.png"), {}, loaded, warnings);
    ASSERT_TRUE(refusal);
    ASSERT_TRUE(noticeText(*refusal, tiles::Audience::CommandLine).contains("--scale 2"));

    // The dialog shows the refusal in the window's words, and the scale
    // it offers reads the sheet.
    const Tileset before = tileset();
    prompts.answers = {MessageAnswer::No};
    importDialog.answers = {std::nullopt};
    fileDialog.answers = {path("enlarged.png")};
    action("mnuFileImport")->trigger();
    ASSERT_EQ(importDialog.requests.size(), 1u);
    const QString text = importDialog.requests.back().firstReading.report.failure;
    EXPECT_TRUE(text.startsWith(QStringLiteral("A picture of "))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Set the scale to 2 to read it at that scale.")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("--"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("quorvex-tiles"))) << text.toStdString();
    EXPECT_EQ(prompts.texts(), QStringList{saveQuestionText()});
    EXPECT_TRUE(sameWork(before, tileset()));

    prompts.answers = {MessageAnswer::No};
    // Scale 2 is chosen in the dialog, and the reading it makes is what OK takes.
    importDialog.answers = {[](QVariantMap &c) { c[QStringLiteral("scale")] = 2; }};
    fileDialog.answers = {path("enlarged.png")};
    action("mnuFileImport")->trigger();
    ASSERT_EQ(importDialog.taken.size(), 1u);
    // The window's tile count comes from the very reading the dialog handed back.
    EXPECT_EQ(tileset().tileCount, storedTileCount(importDialog.taken.back().tilesetBytes));
    EXPECT_EQ(tileset().tileCount, 64);
}

// Tiles left out of a picture, and blank tiles at its end that will not
// read back: both in the one box after the export.
TEST_F(ImportExport, WhatAPictureLeavesOutIsShownOnceInOneInformationBox)
{
    // 90 tiles but only tile 0 drawn on. The rest are blank and will not read back from a picture.
    startAfresh();
    tileset().tileCount = 90;
    tileset().pixel(0, 0, 0) = 1;
    const Tileset before = tileset();
    fileDialog.answers = {path("sheet.8xi")};
    // The export starts the picture at tile 0.
    exportOptions.answers = {[](ExportSettings &s) { s[QStringLiteral("first")] = 0; }};
    prompts.answers = {MessageAnswer::Ok};
    action("mnuFileExport")->trigger();

    ASSERT_EQ(prompts.shown.size(), 1u);
    // Tiles 84 to 89 did not fit, so the picture took 84 of 90. The blank tiles are a second line
    // in the same box.
    expectWarningLines(prompts.shown[0], path("sheet.8xi"),
                       {QStringLiteral("84 to 89 of 90"), QStringLiteral("blank")});
    EXPECT_TRUE(sameWork(before, tileset()));
    tiles::LoadedTileset back;
    tiles::Warnings warnings;
    ASSERT_FALSE(tiles::importTileset(path("sheet.8xi"), {}, back, warnings));
    // Reading the picture back gives only the one drawn tile; the blank ones do not come back.
    EXPECT_EQ(back.record.tileCount, 1);
}

TEST_F(ImportExport, ExportWritesEachKindWithItsOptionsAndChangesNothingInTheRecord)
{
    // Two tiles, solid start set to 1. The checks of the written files look for these numbers.
    namedWorkWithAStep();
    tileset().solidStart = 1;
    const Tileset before = tileset();
    const int currentBefore = currentTile();
    const int undoIndex = window->undoStack().index();
    const struct
    {
        // Name typed in the file dialog, and the index of the filter chosen in the export list.
        const char *typed;
        int filter;
        // File the export should write. A typed extension stays as typed; a bare name gets the
        // chosen filter's extension.
        const char *written;
        QStringList options;
        // Changes made in the options dialog. Null means the kind offers no options, so no dialog
        // is shown.
        std::function<void(ExportSettings &)> choose;
        std::function<void(const QByteArray &)> check;
    } cases[] = {
        {"sheet",
         0,
         "sheet.png",
         {"scale", "columns"},
         [](ExportSettings &s) {
             s[QStringLiteral("scale")] = 3;
             s[QStringLiteral("columns")] = 1;
         },
         [](const QByteArray &bytes) {
             // One column at scale 3: 8 × 3 = 24 pixels wide, and two tiles high, 2 × 8 × 3 = 48.
             EXPECT_EQ(QImage::fromData(bytes, "PNG").size(), QSize(8 * 3, 2 * 8 * 3));
             // 100 dpi whatever the screen says, as quorvex-tiles writes it.
             EXPECT_TRUE(
                 bytes.contains(QByteArray::fromHex("00000009 70485973 00000f61 00000f61 01")));
         }},
        {"tiles.83p",
         0,
         "tiles.83p",
         {"protected"},
         [](ExportSettings &s) { s[QStringLiteral("protected")] = true; },
         [](const QByteArray &bytes) {
             tiles::TilesetSource source;
             ASSERT_EQ(tiles::readCalculatorFile(tiles::FileKind::Ti83, bytes, source),
                       std::nullopt);
             EXPECT_TRUE(source.program->protectedProgram);
             EXPECT_EQ(source.program->name, QStringLiteral("TILES"));
             // The three bytes after the tag match the tileset's count of 2 and the solid start of
             // 1 set above.
             EXPECT_EQ(source.bytes.mid(9, 3), QByteArray::fromHex("02 01 00"));
         }},
        {"tiles",
         5,
         "tiles.8xp",
         {"protected", "archived"},
         [](ExportSettings &s) {
             s[QStringLiteral("protected")] = false;
             s[QStringLiteral("archived")] = true;
         },
         [](const QByteArray &bytes) {
             tiles::TilesetSource source;
             ASSERT_EQ(tiles::readCalculatorFile(tiles::FileKind::Ti83Plus, bytes, source),
                       std::nullopt);
             EXPECT_FALSE(source.program->protectedProgram);
             EXPECT_TRUE(source.program->archived);
         }},
        {"tiles.Z80",
         0,
         "tiles.Z80",
         {"syntax"},
         [](ExportSettings &s) { s[QStringLiteral("syntax")] = QStringLiteral("plain"); },
         [](const QByteArray &bytes) {
             // Plain syntax writes binary rows as "db ...b", not TASM's ".db %".
             EXPECT_TRUE(bytes.contains("db 11111111b")) << bytes.toStdString();
             EXPECT_FALSE(bytes.contains(".db %"));
         }},
        {"tiles",
         1,
         "tiles.asm",
         {"syntax"},
         [](ExportSettings &s) { s[QStringLiteral("syntax")] = QStringLiteral("tasm"); },
         [](const QByteArray &bytes) { EXPECT_TRUE(bytes.contains(".db %11111111")); }},
        {"tiles.h",
         0,
         "tiles.h",
         {},
         nullptr,
         [](const QByteArray &bytes) {
             EXPECT_TRUE(bytes.contains("#ifndef")) << bytes.toStdString();
             EXPECT_TRUE(bytes.contains("static const unsigned char"));
         }},
        {"tiles",
         2,
         "tiles.c",
         {},
         nullptr,
         [](const QByteArray &bytes) {
             // 28 bytes is the 12-byte head plus two 8-byte tiles. The array is named after the
             // work's file, kvqwork1.
             EXPECT_TRUE(bytes.contains("\nconst unsigned char kvqwork1[28]"))
                 << bytes.toStdString();
             EXPECT_TRUE(bytes.contains("\nconst unsigned int kvqwork1_len = 28;"));
         }},
        {"tiles.8XV",
         0,
         "tiles.8XV",
         {"archived"},
         [](ExportSettings &s) { s[QStringLiteral("archived")] = true; },
         [](const QByteArray &bytes) {
             tiles::TilesetSource source;
             ASSERT_EQ(tiles::readCalculatorFile(tiles::FileKind::Ti83PlusAppVar, bytes, source),
                       std::nullopt);
             EXPECT_TRUE(source.program->appVar);
             EXPECT_TRUE(source.program->archived);
             EXPECT_EQ(source.program->name, QStringLiteral("TILES"));
             EXPECT_EQ(source.bytes.mid(9, 3), QByteArray::fromHex("02 01 00"));
         }},
        {"sprites",
         7,
         "sprites.hex",
         {},
         nullptr,
         [](const QByteArray &bytes) { EXPECT_EQ(bytes, "FFFFFFFFFFFFFFFF\n0000000000000000\n"); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        exportOptions.optionLists.clear();
        fileDialog.answers = {path(QLatin1String(c.typed))};
        // Indices follow the export list checked below: 0 PNG, 1 assembly, 2 C, 5 TI-83+ program,
        // 7 hex text. Where the name carries an extension, the extension decides, not filter 0.
        fileDialog.chosenFilters = {c.filter};
        // Cases that offer no options queue no answer, so an options dialog that did appear would
        // find none.
        if (c.choose)
            exportOptions.answers = {c.choose};
        action("mnuFileExport")->trigger();

        EXPECT_TRUE(prompts.shown.empty()) << prompts.texts().join('\n').toStdString();
        EXPECT_EQ(fileDialog.kinds.back(), FileDialogKind::Save);
        EXPECT_EQ(fileDialog.titles.back(), QStringLiteral("Export"));
        EXPECT_TRUE(exportOptions.answers.empty());
        // Kinds with nothing to set skip the options dialog altogether.
        if (c.options.isEmpty()) {
            EXPECT_TRUE(exportOptions.optionLists.empty());
        } else {
            EXPECT_EQ(exportOptions.optionLists, std::vector{c.options});
            // The dialog names the variable a calculator file will hold,
            // as the file is written.
            const bool holdsVariable = c.options.contains("protected") ||
                                       QLatin1String(c.written).endsWith(QLatin1String(".8XV"));
            EXPECT_EQ(exportOptions.variableNames.back(),
                      holdsVariable ? QStringLiteral("TILES") : QString());
        }
        EXPECT_EQ(fileDialog.path(), path(QLatin1String(c.written)));
        c.check(folder.fileBytes(QLatin1String(c.written)));

        // Export touches nothing of the work: the record, the current tile, the caption and the
        // history all stay.
        EXPECT_TRUE(sameWork(before, tileset()));
        EXPECT_EQ(currentTile(), currentBefore);
        EXPECT_EQ(window->windowTitle(), windowCaption(before.fileName));
        EXPECT_EQ(window->undoStack().count(), 2);
        EXPECT_EQ(window->undoStack().index(), undoIndex);
    }
    // The export list is the import list without its all-importable entry.
    EXPECT_EQ(exportFilterTexts(),
              QStringList({"PNG tile sheet (*.png)", "Assembly source (*.asm *.inc *.z80)",
                           "C source (*.c)", "C header (*.h)", "TI-83 program (*.83p)",
                           "TI-83+ program (*.8xp)", "TI-83+ AppVar (*.8xv)",
                           "Hex sprite text (*.hex *.txt)", "TI-83 picture (*.83i)",
                           "TI-83+ picture (*.8xi)"}));
    // The choices made stay for the next export of the run.
    fileDialog.answers = {path("again.png")};
    // A no-op answer, so the start settings show what the earlier cases left: scale 3 and columns
    // 1 from the PNG, archived from the AppVar, and tasm, which replaced plain.
    exportOptions.answers = {[](ExportSettings &) {}};
    action("mnuFileExport")->trigger();
    EXPECT_EQ(exportOptions.startSettings.back().value(QStringLiteral("scale")), 3);
    EXPECT_EQ(exportOptions.startSettings.back().value(QStringLiteral("columns")), 1);
    EXPECT_TRUE(exportOptions.startSettings.back().value(QStringLiteral("archived")).toBool());
    EXPECT_EQ(exportOptions.startSettings.back().value(QStringLiteral("syntax")),
              QStringLiteral("tasm"));
}

// A picture with a picture number and a first tile reads back through the
// library as the tiles from that one on.
TEST_F(ImportExport, ExportToAPictureDrawsFromTheChosenFirstTileIntoTheChosenPicture)
{
    startAfresh();
    // Tile t has only row t's first pixel set, so the tiles stay distinguishable after the shift
    // below.
    tileset().tileCount = 3;
    for (int tile = 0; tile < 3; ++tile)
        tileset().pixel(tile, tile, 0) = 1;
    const struct
    {
        int filter;
        const char *written;
        tiles::FileKind kind;
        int number;
    } cases[] = {{8, "level.83i", tiles::FileKind::Ti83Picture, 0},
                 {9, "level.8xi", tiles::FileKind::Ti83PlusPicture, 7}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written);
        prompts.shown.clear();
        // A bare name: the chosen filter, 8 or 9, supplies .83i or .8xi.
        fileDialog.answers = {path("level")};
        fileDialog.chosenFilters = {c.filter};
        // Pictures 0 and 7 with first tile 1. The captured case gives each round its own number.
        exportOptions.answers = {[&c](ExportSettings &s) {
            s[QStringLiteral("picture")] = c.number;
            s[QStringLiteral("first")] = 1;
        }};
        prompts.answers = {MessageAnswer::Ok};
        action("mnuFileExport")->trigger();

        // Tile 0 is left out, and said to be.
        EXPECT_EQ(exportOptions.optionLists.back(), QStringList({"picture", "first"}));
        ASSERT_EQ(prompts.shown.size(), 1u);
        expectWarningLines(prompts.shown[0], path(QLatin1String(c.written)),
                           {QStringLiteral("Tile 0 of 3 is left out")});
        tiles::CalculatorPicture picture;
        QStringList warnings;
        ASSERT_EQ(tiles::readPictureFile(c.kind, folder.fileBytes(QLatin1String(c.written)),
                                         std::nullopt, picture, warnings),
                  std::nullopt);
        EXPECT_EQ(picture.number, c.number);
        tiles::LoadedTileset back;
        tiles::Warnings readWarnings;
        ASSERT_FALSE(tiles::importTileset(path(QLatin1String(c.written)), {}, back, readWarnings));
        // Two tiles come back: the old tiles 1 and 2, now 0 and 1. The pixel checks trace their
        // rows 1 and 2.
        EXPECT_EQ(back.record.tileCount, 2);
        unpackRows(back.record);
        EXPECT_EQ(back.record.pixel(0, 1, 0), 1);
        EXPECT_EQ(back.record.pixel(1, 2, 0), 1);
        EXPECT_EQ(back.record.pixel(0, 0, 0), 0);
    }

    // The choices stay for the run, and a first tile beyond a smaller
    // tileset starts at its last tile.
    tileset().tileCount = 1;
    fileDialog.answers = {path("level.8xi")};
    exportOptions.answers = {[](ExportSettings &) {}};
    // level.8xi already exists, so Yes answers the replace question. An empty queue afterwards
    // shows it was asked.
    prompts.answers = {MessageAnswer::Yes};
    action("mnuFileExport")->trigger();
    EXPECT_EQ(exportOptions.startSettings.back().value(QStringLiteral("picture")), 7);
    EXPECT_EQ(exportOptions.startSettings.back().value(QStringLiteral("first")), 0);
    EXPECT_TRUE(prompts.answers.empty());
}

TEST_F(ImportExport, ExportAsksBeforeReplacingAFileAndNoShowsTheDialogAgain)
{
    folder.writeFile("sheet.png", "older");
    // sheet.png exists, and "sheet" is completed to sheet.png by the PNG filter, so both ask to
    // replace. nullopt then ends the export.
    fileDialog.answers = {path("sheet.png"), path("sheet"), std::nullopt};
    prompts.answers = {MessageAnswer::No, MessageAnswer::No};
    action("mnuFileExport")->trigger();
    EXPECT_EQ(prompts.texts(),
              QStringList(2, replaceQuestionText().arg(QStringLiteral("sheet.png"))));
    // The replace question defaults to No, so Return does not overwrite.
    EXPECT_EQ(prompts.shown[0].defaultAnswer, MessageAnswer::No);
    EXPECT_EQ(folder.fileBytes("sheet.png"), QByteArray("older"));
    // No replace was agreed, so the options dialog never showed.
    EXPECT_TRUE(exportOptions.kindNames.isEmpty());

    fileDialog.answers = {path("sheet.png")};
    prompts.answers = {MessageAnswer::Yes};
    exportOptions.answers = {[](ExportSettings &) {}};
    action("mnuFileExport")->trigger();
    // One tile in a row of 32 cells.
    EXPECT_EQ(QImage::fromData(folder.fileBytes("sheet.png"), "PNG").size(), QSize(256, 8));
}

// A tileset read by its content from a file of another kind's name (a
// dropped level.txt that begins with the tileset head) is that file's: an
// export of hex text over it asks first, though Save would not.
TEST_F(ImportExport, ExportAsksBeforeReplacingTheFileTheTilesetCameFrom)
{
    folder.writeFile("level.txt", threeTiles());
    prompts.answers = {MessageAnswer::No};
    // The file starts with the tileset head, so it opens as a tileset file, and its name becomes
    // the tileset's name.
    window->openCommandLineFile(path("level.txt"));
    ASSERT_EQ(tileset().fileName, path("level.txt"));
    prompts.shown.clear();

    fileDialog.answers = {path("level.txt"), std::nullopt};
    prompts.answers = {MessageAnswer::No};
    action("mnuFileExport")->trigger();
    // Export over the tileset's own file asks first. No, then a cancelled file dialog, leaves the
    // bytes as they were.
    EXPECT_EQ(prompts.texts(), QStringList{replaceQuestionText().arg(QStringLiteral("level.txt"))});
    EXPECT_EQ(folder.fileBytes("level.txt"), threeTiles());

    fileDialog.answers = {path("level.txt")};
    prompts.answers = {MessageAnswer::Yes};
    action("mnuFileExport")->trigger();
    // Yes writes the three tiles as hex text. The tileset keeps level.txt as its name.
    EXPECT_EQ(folder.fileBytes("level.txt"),
              "FF00000000000000\n00FF000000000000\n0000FF0000000000\n");
    EXPECT_EQ(tileset().fileName, path("level.txt"));

    // That write was the editor's own: Save replaces it without asking
    // whether another program changed the file.
    prompts.shown.clear();
    action("mnuFileSave")->trigger();
    EXPECT_TRUE(prompts.shown.empty()) << prompts.texts().join('\n').toStdString();
    // Save writes the tileset file, tag first, over the hex text without a question.
    EXPECT_TRUE(folder.fileBytes("level.txt").startsWith("R5Y_"));
}

TEST_F(ImportExport, ExportReportsARefusedNameAFailedWriteAndACancelWritesNothing)
{
    // A program name the calculator refuses shows the dialog again; a kind
    // the library cannot write as well.
    fileDialog.answers = {path("two words.8xp"), path("sheet.bmp"), std::nullopt};
    prompts.answers = {MessageAnswer::Ok, MessageAnswer::Ok};
    action("mnuFileExport")->trigger();
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_TRUE(prompts.shown[0].text.startsWith(path("two words.8xp") + QStringLiteral(": ")));
    // An extension no kind uses gets the library's unknown-kind reason after the path.
    EXPECT_EQ(prompts.shown[1].text,
              path("sheet.bmp") + QStringLiteral(": ") + tiles::unknownKindReason(false));
    EXPECT_EQ(prompts.shown[1].icon, MessageIcon::Warning);

    // A folder that does not exist: the write fails with the system's reason.
    prompts.shown.clear();
    // The folder "missing" does not exist, so the write fails and the box gives the path and the
    // system's reason.
    fileDialog.answers = {path("missing/tiles.c")};
    prompts.answers = {MessageAnswer::Ok};
    action("mnuFileExport")->trigger();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].text.startsWith(path("missing/tiles.c") + QStringLiteral(": ")));
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Warning);

    // Cancel in the options writes nothing and keeps the last choices.
    fileDialog.answers = {path("sheet.png")};
    exportOptions.answers = {std::nullopt};
    action("mnuFileExport")->trigger();
    // The folder must still be empty. None of the refused, failed or cancelled exports above left
    // a file.
    EXPECT_EQ(folder.entries(), QStringList());
}

// Drag and drop through the events a real drag sends to the window.
TEST_F(ImportExport, ADroppedFileOpensOrImportsAfterTheDropAndOthersAreRefused)
{
    // The same tileset bytes go under an own-kind name and under an unrelated name, to check
    // reading by name and reading by content.
    QByteArray own = threeTiles();
    folder.writeFile("kvqdrop1.bin", own);
    folder.writeFile("level.dat", own);
    folder.writeFile("sheet.png", pngFile(threeTiles()));
    folder.writeFile("tiles.8xp", calculatorFile(tiles::FileKind::Ti83Plus, threeTiles()));
    folder.writeFile("sprites.hex", kThreeTilesHex);
    writeThroughLibrary(path("tiles.8xv"), threeTiles());
    writeThroughLibrary(path("tiles.83i"), threeTiles());
    folder.writeFile("notes.doc", "some notes");
    // A folder named like a PNG, which must be refused though its name matches.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.png")));
    const auto local = [this](const char *name) { return QUrl::fromLocalFile(path(name)); };
    ASSERT_TRUE(window->acceptDrops());

    const struct
    {
        const char *what;
        QList<QUrl> urls;
        // Caption expected after the drop. Own tileset files take their path; imports stay
        // untitled.
        std::optional<QString> caption; // none: refused
        // Only the kinds with choices, PNG and hex text here, go through Import's dialog.
        bool previewed = false;         // through Import's dialog
    } cases[] = {
        {"a tileset file by its name",
         {local("kvqdrop1.bin")},
         windowCaption(path("kvqdrop1.bin"))},
        {"a tileset file by its first bytes",
         {local("level.dat")},
         windowCaption(path("level.dat"))},
        {"a PNG sheet", {local("sheet.png")}, kUntitledCaption, true},
        {"a TI-83+ program", {local("tiles.8xp")}, kUntitledCaption},
        {"hex sprite text", {local("sprites.hex")}, kUntitledCaption, true},
        {"an AppVar", {local("tiles.8xv")}, kUntitledCaption},
        {"a picture", {local("tiles.83i")}, kUntitledCaption},
        {"a kind nobody reads", {local("notes.doc")}, std::nullopt},
        {"two files", {local("sheet.png"), local("tiles.8xp")}, std::nullopt},
        {"a folder", {local("folder.png")}, std::nullopt},
        {"a remote file", {QUrl(QStringLiteral("https://example.com/kvqdrop1.bin"))}, std::nullopt},
        {"a missing file", {local("kvqgone1.bin")}, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        tileset().pixel(0, 0, 0) = 1;
        const Tileset before = tileset();
        QMimeData data;
        data.setUrls(c.urls);
        const QPoint centre = window->rect().center();
        // Offering every action shows that acceptance depends on what is dropped, not on the
        // action proposed.
        QDragEnterEvent enter(centre, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data,
                              Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        // Enter and drop are accepted exactly for the cases that load something.
        EXPECT_EQ(enter.isAccepted(), c.caption.has_value());
        QDropEvent drop(centre, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data,
                        Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drop);
        EXPECT_EQ(drop.isAccepted(), c.caption.has_value());

        // The drop ends before anything is asked.
        EXPECT_TRUE(prompts.shown.empty());
        EXPECT_TRUE(sameWork(before, tileset()));
        // A save question is queued only for accepted drops, since only they ask one.
        if (c.caption)
            prompts.answers = {MessageAnswer::No};
        importDialog.requests.clear();
        if (c.previewed)
            importDialog.answers = {ScriptedImportDialog::ok()};
        // The deferred open or import runs here, after the drop event has returned.
        QCoreApplication::processEvents();
        EXPECT_TRUE(prompts.answers.empty());
        EXPECT_TRUE(importDialog.answers.empty());
        EXPECT_EQ(importDialog.requests.size(), c.previewed ? 1u : 0u);
        if (c.caption) {
            EXPECT_EQ(prompts.texts(), QStringList{saveQuestionText()});
            EXPECT_EQ(window->windowTitle(), *c.caption);
            EXPECT_EQ(tileset().tileCount, 3);
            // After a drop, the file dialog starts from the dropped file next time.
            EXPECT_EQ(fileDialog.path(), c.urls.first().toLocalFile());
        } else {
            EXPECT_TRUE(prompts.shown.empty());
            EXPECT_TRUE(sameWork(before, tileset()));
        }
        prompts.shown.clear();
    }
}

// A .bin file is the library's to read as well: one that is neither named
// nor made like a tileset file is imported, with what it found odd.
TEST_F(ImportExport, ADroppedBinFileThatIsNoTilesetFileIsImportedWithItsWarnings)
{
    // The first four bytes are replaced so the file does not start with the tag, and one byte is
    // left after the tiles. Both show up as warnings.
    QByteArray odd = threeTiles("\x01");
    odd.replace(0, 4, "ABCD");
    folder.writeFile("level.bin", odd);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path("level.bin"))});
    const QPoint centre = window->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    ASSERT_TRUE(drop.isAccepted());
    prompts.answers = {MessageAnswer::No, MessageAnswer::Ok};
    QCoreApplication::processEvents();

    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[0].text, saveQuestionText());
    expectWarningLines(prompts.shown[1], path("level.bin"),
                       {QStringLiteral("1 byte"), QStringLiteral("R5Y_")});
    // Even without its tag, the file still gives the three tiles with starts 1 and 2.
    expectThreeTilesUntitled();
}

// The desktop's own dialogs stay allowed: the offscreen platform has none,
// so Qt's stands in here, as it does where the desktop offers none.
TEST(QtFileDialogAmong, ImportIsOfTheOpenKindExportOfTheSaveKindEachWithItsFilters)
{
    TempFolder folder;
    ASSERT_TRUE(folder.isValid());
    folder.writeFile(QStringLiteral("sheet.png"), "a picture");
    QWidget owner;
    QtFileDialog dialog(&owner);
    // The last path names a file that does not exist. Only its folder matters, as the dialog's
    // starting directory.
    dialog.setPath(folder.filePath(QStringLiteral("kvqlast1.bin")));
    // Each filter pairs a description with its patterns. The dialog shows the descriptions as its
    // name filters.
    const QList<FileFilter> filters = {
        {QStringLiteral("All importable files (*.png *.8xp)"), QStringLiteral("*.png *.8xp")},
        {QStringLiteral("PNG sheets (*.png)"), QStringLiteral("*.png")},
        {QStringLiteral("TI-83+ programs (*.8xp)"), QStringLiteral("*.8xp")}};
    const QStringList shownFilters = {"All importable files (*.png *.8xp)", "PNG sheets (*.png)",
                                      "TI-83+ programs (*.8xp)"};

    whenModalShows([&](QWidget *modal) {
        auto *shown = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->windowTitle(), QStringLiteral("Import"));
        EXPECT_EQ(shown->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(shown->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(shown->nameFilters(), shownFilters);
        // The all-importable filter is selected first.
        EXPECT_EQ(shown->selectedNameFilter(), shownFilters[0]);
        EXPECT_EQ(QDir(shown->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
        shown->selectNameFilter(shownFilters[1]);
        shown->selectFile(folder.filePath(QStringLiteral("sheet.png")));
        static_cast<QDialog *>(shown)->accept();
    });
    const auto imported =
        dialog.chooseAmong(FileDialogKind::Open, QStringLiteral("Import"), filters);
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->path, folder.filePath(QStringLiteral("sheet.png")));
    // The second filter was chosen, so index 1 comes back with the path.
    EXPECT_EQ(imported->filter, 1);
    // The dialog remembers the chosen path as its own.
    EXPECT_EQ(dialog.path(), imported->path);

    // Export drops the all-importable entry, so the indices shift. Selecting shownFilters[2]
    // returns index 1.
    const QList<FileFilter> exportFilters = filters.mid(1);
    whenModalShows([&](QWidget *modal) {
        auto *shown = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->windowTitle(), QStringLiteral("Export"));
        EXPECT_EQ(shown->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(shown->fileMode(), QFileDialog::AnyFile);
        // The dialog asks no overwrite question of its own; the window asks the replace question
        // itself.
        EXPECT_TRUE(shown->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(shown->nameFilters(), shownFilters.mid(1));
        // The last file's name without its extension, for the kind to complete.
        EXPECT_EQ(shown->selectedFiles().value(0).section(QLatin1Char('/'), -1),
                  QStringLiteral("sheet"));
        shown->selectNameFilter(shownFilters[2]);
        shown->selectFile(folder.filePath(QStringLiteral("tiles")));
        static_cast<QDialog *>(shown)->accept();
    });
    const auto exported =
        dialog.chooseAmong(FileDialogKind::Save, QStringLiteral("Export"), exportFilters);
    ASSERT_TRUE(exported);
    EXPECT_EQ(exported->path, folder.filePath(QStringLiteral("tiles")));
    EXPECT_EQ(exported->filter, 1);

    // Closing the dialog counts as a cancel: no path is returned.
    whenModalShows([](QWidget *modal) { modal->close(); });
    EXPECT_EQ(dialog.chooseAmong(FileDialogKind::Save, QStringLiteral("Export"), exportFilters),
              std::nullopt);
}

// Every option any kind's export takes, as the plugin describes them.
QList<TransferOption> exportOptionsOfKinds()
{
    // Loads the real plugin named at build time, so the options tested are the ones it describes.
    TransferPluginLoader loader(QStringLiteral(QUORVEX_TRANSFER_PLUGIN));
    QList<TransferOption> options;
    // Collects each option once across all written kinds, comparing whole options with
    // TransferOption equality.
    for (const TransferKind &kind : loader.catalogue().writtenKinds())
        for (const TransferOption &option : kind.options)
            if (!options.contains(option))
                options << option;
    return options;
}

// Picks options by key, in the order of `keys`, so the controls appear in that order.
QList<TransferOption> optionsNamed(const QList<TransferOption> &options, const QStringList &keys)
{
    QList<TransferOption> named;
    for (const QString &key : keys)
        for (const TransferOption &option : options)
            if (option.key == key)
                named << option;
    return named;
}

TEST(QtExportOptions, ShowsOnlyTheKindsOptionsAndOkKeepsTheChoices)
{
    QWidget owner;
    QtExportOptionsDialog dialog(&owner);
    const QList<TransferOption> options = exportOptionsOfKinds();
    ExportSettings settings;
    // archived has no control in the PNG dialog. It must survive that dialog unchanged.
    settings[QStringLiteral("archived")] = true;

    whenModalShows([](QWidget *modal) {
        ASSERT_NE(modal, nullptr);
        // The title is "Export" followed by the kind's name.
        EXPECT_EQ(modal->windowTitle(), QStringLiteral("Export PNG sheets"));
        EXPECT_EQ(modal->findChild<QCheckBox *>(QStringLiteral("archived")), nullptr);
        EXPECT_EQ(modal->findChild<QComboBox *>(QStringLiteral("syntax")), nullptr);
        auto *scale = modal->findChild<QSpinBox *>(QStringLiteral("scale"));
        auto *columns = modal->findChild<QSpinBox *>(QStringLiteral("columns"));
        ASSERT_TRUE(scale && columns);
        // Scale starts at 1 with a maximum of 16; columns start at 32 with a maximum of 255.
        EXPECT_EQ(scale->value(), 1);
        EXPECT_EQ(scale->maximum(), 16);
        EXPECT_EQ(columns->value(), 32);
        EXPECT_EQ(columns->maximum(), 255);
        scale->setValue(4);
        columns->setValue(8);
        // Return accepts the dialog, so the values set above are written into the settings.
        QTest::keyClick(modal, Qt::Key_Return);
    });
    ASSERT_TRUE(dialog.askOptions(QStringLiteral("PNG sheets"), QString(),
                                  optionsNamed(options, {"scale", "columns"}), settings));
    EXPECT_EQ(settings.value(QStringLiteral("scale")), 4);
    EXPECT_EQ(settings.value(QStringLiteral("columns")), 8);
    EXPECT_TRUE(settings.value(QStringLiteral("archived")).toBool());

    whenModalShows([](QWidget *modal) {
        ASSERT_NE(modal, nullptr);
        auto *protectedProgram = modal->findChild<QCheckBox *>(QStringLiteral("protected"));
        auto *archived = modal->findChild<QCheckBox *>(QStringLiteral("archived"));
        ASSERT_TRUE(protectedProgram && archived);
        EXPECT_TRUE(archived->isChecked());
        auto *variable = modal->findChild<QLabel *>(QStringLiteral("variableName"));
        ASSERT_NE(variable, nullptr);
        // The label shows the variable name the dialog was given.
        EXPECT_EQ(variable->text(), QStringLiteral("KVQABCDE"));
        protectedProgram->setChecked(true);
        // Escape returns false, and the checked box must not reach the settings.
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    EXPECT_FALSE(dialog.askOptions(QStringLiteral("TI-83+ programs"), QStringLiteral("KVQABCDE"),
                                   optionsNamed(options, {"protected", "archived"}), settings));
    EXPECT_FALSE(settings.value(QStringLiteral("protected")).toBool());

    whenModalShows([](QWidget *modal) {
        ASSERT_NE(modal, nullptr);
        auto *syntax = modal->findChild<QComboBox *>(QStringLiteral("syntax"));
        ASSERT_NE(syntax, nullptr);
        // Source holds no variable, so no name is shown.
        EXPECT_EQ(modal->findChild<QLabel *>(QStringLiteral("variableName")), nullptr);
        // Index 1 of the syntax list is stored as "plain".
        syntax->setCurrentIndex(1);
        modal->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    ASSERT_TRUE(dialog.askOptions(QStringLiteral("Assembly source"), QString(),
                                  optionsNamed(options, {"syntax"}), settings));
    EXPECT_EQ(settings.value(QStringLiteral("syntax")), QStringLiteral("plain"));

    // Pictures in the calculator's order, Pic0 last; the first tile from 0.
    whenModalShows([](QWidget *modal) {
        ASSERT_NE(modal, nullptr);
        auto *picture = modal->findChild<QComboBox *>(QStringLiteral("picture"));
        auto *first = modal->findChild<QSpinBox *>(QStringLiteral("first"));
        ASSERT_TRUE(picture && first);
        EXPECT_EQ(modal->findChild<QSpinBox *>(QStringLiteral("scale")), nullptr);
        QStringList names;
        for (int index = 0; index < picture->count(); ++index)
            names << picture->itemText(index);
        EXPECT_EQ(names, QStringList({"Pic1", "Pic2", "Pic3", "Pic4", "Pic5", "Pic6", "Pic7",
                                      "Pic8", "Pic9", "Pic0"}));
        EXPECT_EQ(picture->currentText(), QStringLiteral("Pic1"));
        EXPECT_EQ(first->value(), 0);
        EXPECT_EQ(first->minimum(), 0);
        // Index 9 is Pic0, stored as picture number 0; the list runs Pic1 to Pic9 and then Pic0.
        picture->setCurrentIndex(9);
        first->setValue(84);
        QTest::keyClick(modal, Qt::Key_Return);
    });
    ASSERT_TRUE(dialog.askOptions(QStringLiteral("TI-83+ picture"), QString(),
                                  optionsNamed(options, {"picture", "first"}), settings));
    EXPECT_EQ(settings.value(QStringLiteral("picture")), 0);
    EXPECT_EQ(settings.value(QStringLiteral("first")), 84);
}

// What an import or export dropped is told in an information box, not a warning.
TEST(QtPromptsInformation, WarningsOfATransferShowTheInformationIcon)
{
    QWidget owner;
    // QtPrompts shows a real QMessageBox, the only place the icon mapping can be seen.
    QtPrompts prompts(&owner);
    whenModalShows([](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        EXPECT_EQ(box->text(), QStringLiteral("a.8xp: 3 bytes after the last tile"));
        // Return presses the only button, which must come back as Ok.
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(
        prompts.showMessage({QStringLiteral("a.8xp: 3 bytes after the last tile"),
                             kApplicationTitle, MessageButtons::Ok, MessageIcon::Information}),
        MessageAnswer::Ok);
}

} // namespace

namespace {

// libtifiles and the libraries it brings load with the transfer plugin, when
// first needed, not at every start of the editor.
TEST(TransferPlugin, TheEditorProgramNeedsNoCalculatorLibrary)
{
    QProcess readelf;
    // readelf -d lists the NEEDED libraries of the built editor, the ones loaded at every start.
    readelf.start(QStringLiteral("readelf"),
                  {QStringLiteral("-d"), QStringLiteral(QUORVEX_EDITOR)});
    // A 30-second limit keeps a stuck readelf from hanging the run.
    ASSERT_TRUE(readelf.waitForFinished(30000));
    const QByteArray needed = readelf.readAllStandardOutput();
    // Finding the Qt widgets library proves the output is real, so the absent names below are
    // meaningful.
    EXPECT_TRUE(needed.contains("libQt6Widgets")) << needed.toStdString();
    EXPECT_FALSE(needed.contains("tifiles")) << needed.toStdString();
    EXPECT_FALSE(needed.contains("libarchive")) << needed.toStdString();
}

} // namespace

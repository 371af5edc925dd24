/*
 * Drives the main window's file commands, the save question and the Qt prompt and file dialog
 * wrappers through their real entry points, then checks the caption, tile commands, drawn sheet
 * and bytes on disk that follow. The FileMenu fixture adds a temporary folder to the window,
 * scripted prompts and scripted file dialog of MainWindowFixture. Answers are queued before each
 * command, and the tests check the queues are empty afterwards, so each expected question and
 * dialog was reached. Tileset files are built byte by byte: a nine-byte name, then tile count,
 * solid start and hurty start, then eight row bytes per tile with the leftmost pixel in the high
 * bit. The QtPrompts and QtFileDialog tests run without the fixture and answer the real modal
 * widgets through whenModalShows.
 */
#include "support/ExpectedViews.h"
#include "support/MainWindowFixture.h"
#include "support/StandInSession.h"
#include "support/TempFolder.h"
#include "support/WhenModalShows.h"

#include "dialogs/QtDialogs.h"
#include "document/CellGeometry.h"
#include "model/ApplicationTitle.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace quorvex;
using namespace quorvex::test;

namespace {

// Caption of a window with no file name; New must set it, and a failed or cancelled save must
// leave it as it was.
const QString kUntitledCaption = QStringLiteral("[Untitled] - Quorvex: Tileset Editor");

// Every file a test writes or opens lives in the fixture's temporary folder; the helpers build
// paths in it and the caption such a path gives.
class FileMenu : public MainWindowFixture
{
  protected:
    // Checked before the base SetUp, so no window is built when the temporary folder could not be
    // made.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        MainWindowFixture::SetUp();
    }

    QString path(const QString &name) const { return folder.filePath(name); }
    QString caption(const QString &name) const
    {
        // Expected caption for a file in the folder: its full path in brackets, e.g.
        // "[<folder>/kvqone01.bin] - Quorvex: Tileset Editor".
        return QLatin1Char('[') + path(name) + QStringLiteral("] - Quorvex: Tileset Editor");
    }
    // Enabled states of Delete, Cut, Add and Insert as digits, 1 for enabled, compared below in
    // two groups of four: "1100 1100" is Delete and Cut on, Add and Insert off.
    QString tileCommands() const { return enabledStates({"Delete", "Cut", "Add", "Insert"}); }

    TempFolder folder;
};

// Each way the user starts New, Open and Save reaches its command.
TEST_F(FileMenu, MenuItemsShortcutsAndToolbarButtonsRunTheFileCommands)
{
    // One tile whose last row byte 0x81 lights columns 0 and 7 of row 7; the header gives count 1
    // and solid and hurty start 0.
    const QByteArray oneTile =
        QByteArray("R5Y_ONE01") + QByteArray::fromHex("01 00 00  00 00 00 00 00 00 00 81");
    folder.writeFile("kvqone01.bin", oneTile);
    // Each way of starting Open, run in turn against the same file.
    const struct
    {
        const char *what;
        std::function<void()> run;
    } opens[] = {
        {"menu", [this] { action("mnuFileOpen")->trigger(); }},
        {"Ctrl+O", [this] { QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier); }},
        {"toolbar", [this] { toolbarButton("Open")->trigger(); }},
    };
    for (const auto &open : opens) {
        SCOPED_TRACE(open.what);
        // Marks the work changed so Open asks the save question first; the No lets Open go ahead
        // without saving.
        tileset().pixel(0, 0, 0) = 1;
        prompts.answers = {MessageAnswer::No};
        fileDialog.answers = {path("kvqone01.bin")};
        open.run();
        // The No was taken, so the save question was asked before the file was read.
        EXPECT_TRUE(prompts.answers.empty());
        EXPECT_EQ(window->windowTitle(), caption("kvqone01.bin"));
        // The opened file replaced the changed pixel: row 0 of its only tile is empty, while row 7
        // has column 0 on.
        EXPECT_EQ(tileset().pixel(0, 0, 0), 0);
        EXPECT_EQ(tileset().pixel(0, 7, 0), 1);
        EXPECT_EQ(editPixel(0, 127), kBlack);
    }

    const struct
    {
        const char *what;
        std::function<void()> run;
    } saves[] = {
        {"menu", [this] { action("mnuFileSave")->trigger(); }},
        {"Ctrl+S", [this] { QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier); }},
        {"toolbar", [this] { toolbarButton("Save")->trigger(); }},
    };
    // Number of pixels lit in row 0 so far; each save lights one more, left to right.
    int column = 0;
    for (const auto &save : saves) {
        SCOPED_TRACE(save.what);
        // The opened file has a name, so Save writes to it without a dialog.
        tileset().pixel(0, 0, column++) = 1;
        save.run();
        // Byte 12 is tile 0's first row byte after the 12-byte header. Earlier pixels stay lit, so
        // after save 1 it is 0xFF << 7 & 0xFF = 0x80, after save 2 0xC0, after save 3 0xE0.
        EXPECT_EQ(static_cast<std::uint8_t>(folder.fileBytes("kvqone01.bin").at(12)),
                  0xFF << (8 - column) & 0xFF);
    }

    const struct
    {
        const char *what;
        std::function<void()> run;
    } news[] = {
        {"menu", [this] { action("mnuFileNew")->trigger(); }},
        {"Ctrl+N", [this] { QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier); }},
        {"toolbar", [this] { toolbarButton("New")->trigger(); }},
    };
    for (const auto &fileNew : news) {
        SCOPED_TRACE(fileNew.what);
        // Given a name and a change so that New must ask; after No the caption falls back to
        // untitled.
        tileset().fileName = path("kvqone01.bin");
        tileset().pixel(0, 0, 0) = 1;
        prompts.answers = {MessageAnswer::No};
        fileNew.run();
        EXPECT_TRUE(prompts.answers.empty());
        EXPECT_EQ(window->windowTitle(), kUntitledCaption);
        EXPECT_EQ(tileset().pixel(0, 0, 0), 0);
    }

    // Typed in upper case, yet the caption and the file on disk use the lower-case name; the count
    // byte 1 is the single tile New left.
    fileDialog.answers = {path("KVQTWO02.BIN")};
    action("mnuFileSaveAs")->trigger();
    EXPECT_EQ(window->windowTitle(), caption("kvqtwo02.bin"));
    EXPECT_EQ(folder.fileBytes("kvqtwo02.bin").left(10), QByteArray("R5Y_TWO02\x01"));
}

TEST_F(FileMenu, OpenOfAFullTilesetShowsItAndSetsTheCommandsCaptionAndOutlines)
{
    // 255 tiles; tile t has its pixel (t % 8, t / 32) on; solid start 200,
    // hurty start 33.
    QByteArray bytes = QByteArray("R5Y_FULL1") + QByteArray::fromHex("FF C8 21");
    // Tile t lights bit 0x80 >> (t / 32) in row t % 8; tile 33, for instance, lights 0x40 in row
    // 1.
    for (int tile = 0; tile < 255; ++tile)
        for (int row = 0; row < 8; ++row)
            bytes += char(row == tile % 8 ? 0x80 >> (tile / 32) : 0);
    folder.writeFile("kvqfull1.bin", bytes);
    // Solid outline turned on before Open, to show Open keeps outline visibility as it was, while
    // Hurty stays off.
    window->setOutlineVisible(OutlineId::Solid, true);
    // Cursor on tile 0, so its outline is expected at the origin after Open.
    document().setCurrentTile(0);
    prompts.answers = {MessageAnswer::No};
    fileDialog.answers = {path("kvqfull1.bin")};
    action("mnuFileOpen")->trigger();

    EXPECT_EQ(window->windowTitle(), caption("kvqfull1.bin"));
    // With 255 tiles Add and Insert are off while Delete and Cut stay on.
    EXPECT_EQ(tileCommands(), QStringLiteral("1100 1100"));
    EXPECT_EQ(picTileset()->outlinePosition(2), QPoint(0, 0)); // cursor
    // Outline 0 follows the solid start 0xC8 = 200, outline 1 the hurty start 0x21 = 33.
    EXPECT_EQ(picTileset()->outlinePosition(0), QPoint(cellLeft(200), cellTop(200)));
    EXPECT_EQ(picTileset()->outlinePosition(1), QPoint(cellLeft(33), cellTop(33)));
    EXPECT_TRUE(window->outlineVisible(OutlineId::Solid));
    EXPECT_FALSE(window->outlineVisible(OutlineId::Hurty));
    // Tile 254 sits in cell 254 with its pixel (6, 7) black; cell 255 is grey.
    EXPECT_EQ(sheetPixel(cellLeft(254) + 14, cellTop(254) + 12), kBlack);
    // Offset (2, 2) falls on tile 254's row 0, column 0, which is unlit; the lit one above sits at
    // column 7, row 6, since 254 / 32 = 7 and 254 % 8 = 6.
    EXPECT_EQ(sheetPixel(cellLeft(254) + 2, cellTop(254) + 2), kWhite);
    // Cell 255 holds no tile, as the file's tiles run 0 to 254.
    EXPECT_EQ(sheetPixel(cellLeft(255) + 2, cellTop(255) + 2), kGrey);
    // The edit view shows tile 0, whose row 0 has column 0 lit and column 1 unlit.
    EXPECT_EQ(editPixel(0, 0), kBlack);
    EXPECT_EQ(editPixel(16, 0), kWhite);

    // A later Save writes the same bytes back.
    action("mnuFileSave")->trigger();
    // The header's starts and all 255 tiles come back byte for byte.
    EXPECT_EQ(folder.fileBytes("kvqfull1.bin"), bytes);

    // And a one-tile file makes Delete and Cut unavailable, Add and Insert available.
    folder.writeFile("kvqone01.bin", QByteArray("R5Y_ONE01") + QByteArray::fromHex("01 00 05") +
                                         QByteArray(8, '\0'));
    prompts.answers = {MessageAnswer::No};
    fileDialog.answers = {path("kvqone01.bin")};
    // This file's header gives count 1, solid start 0 and hurty start 5.
    toolbarButton("Open")->trigger();
    EXPECT_EQ(tileCommands(), QStringLiteral("0011 0011"));
    // Both outlines move to the new starts: cell 0 for solid, cell 5 for hurty.
    EXPECT_EQ(picTileset()->outlinePosition(0), QPoint(0, 0));
    EXPECT_EQ(picTileset()->outlinePosition(1), QPoint(cellLeft(5), cellTop(5)));
    // Cell 1 turns grey because the file holds only tile 0.
    EXPECT_EQ(sheetPixel(cellLeft(1) + 2, cellTop(1) + 2), kGrey);
}

TEST_F(FileMenu, AFileThatCannotBeOpenedLeavesTheWindowAsItWas)
{
    // A folder named like a tileset file, so reading it fails after the save question.
    ASSERT_TRUE(QDir(folder.path()).mkdir("kvqadir1.bin"));
    // Builds an untitled two-tile window whose whole state the failed Open must leave alone.
    window->moreThan1Tile();
    tileset().tileCount = 2;
    tileset().pixel(1, 0, 0) = 1;
    window->drawTileset(0);
    // No for the save question, Ok for the warning that follows the failed read.
    prompts.answers = {MessageAnswer::No, MessageAnswer::Ok};
    fileDialog.answers = {path("kvqadir1.bin")};
    action("mnuFileOpen")->trigger();
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[1].icon, MessageIcon::Warning);
    // The warning names the path that could not be opened.
    EXPECT_TRUE(prompts.shown[1].text.contains(path("kvqadir1.bin")));
    EXPECT_EQ(window->windowTitle(), kUntitledCaption);
    EXPECT_EQ(tileset().tileCount, 2);
    EXPECT_EQ(tileCommands(), QStringLiteral("1111 1111"));
    // Tile 1's lit pixel is still drawn at its cell's top-left corner.
    EXPECT_EQ(sheetPixel(cellLeft(1), cellTop(1)), kBlack);
}

// Closing asks the save question and follows the answer.
TEST_F(FileMenu, ClosingTheWindowAsksAndFollowsTheAnswer)
{
    // Each close case: the file name given, the answers to the save question and Save As, and
    // whether the window closes and a file gets written.
    const struct
    {
        const char *what;
        const char *fileName; // nullptr: untitled
        std::deque<MessageAnswer> answers;
        // Save As answers, joined to the folder below; only the untitled Yes reaches Save As.
        std::deque<std::optional<QString>> dialog;
        bool closes;
        bool written;
    } cases[] = {
        {"Cancel", "kvqmine1.bin", {MessageAnswer::Cancel}, {}, false, false},
        {"No", "kvqmine1.bin", {MessageAnswer::No}, {}, true, false},
        {"Yes", "kvqmine1.bin", {MessageAnswer::Yes}, {}, true, true},
        {"Yes, untitled, named in Save As",
         nullptr,
         {MessageAnswer::Yes},
         {QStringLiteral("kvqmine1.bin")},
         true,
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Removed first so the existence check reflects only this case's save.
        QFile::remove(path("kvqmine1.bin"));
        // Shown again each round because a case that closes hides the window.
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // kUntitled marks the work as nameless, so a Yes must go through Save As.
        tileset().fileName = c.fileName ? path(QLatin1String(c.fileName)) : kUntitled;
        window->updateCaption();
        const QString captionBefore = window->windowTitle();
        // A change so that the close has something to ask about.
        tileset().pixel(0, 0, 0) = 1;
        prompts.shown.clear();
        prompts.answers = c.answers;
        fileDialog.answers.clear();
        // Names are joined to the folder; a nullopt entry stays nullopt, a cancelled dialog.
        for (const std::optional<QString> &name : c.dialog)
            fileDialog.answers.push_back(name ? std::optional(path(*name)) : std::nullopt);
        window->close();
        EXPECT_TRUE(prompts.answers.empty());
        EXPECT_TRUE(fileDialog.answers.empty());
        // front(): the save question is the first message shown, whatever comes after it.
        EXPECT_EQ(prompts.shown.front().text, QStringLiteral("Save current Tileset?"));
        EXPECT_EQ(window->isVisible(), !c.closes);
        EXPECT_EQ(QFile::exists(path("kvqmine1.bin")), c.written);
        // Only titled cases keep their caption; Save As gives the untitled case a new one.
        if (c.fileName) {
            EXPECT_EQ(window->windowTitle(), captionBefore);
        }
        // Closing leaves the tiles in memory in every case, saved or not.
        EXPECT_EQ(tileset().pixel(0, 0, 0), 1);
    }

    // Exit closes the same way.
    window->show();
    // Exit asks as close does: Cancel keeps the window, No closes it.
    prompts.answers = {MessageAnswer::Cancel};
    action("mnuFileExit")->trigger();
    EXPECT_TRUE(window->isVisible());
    prompts.answers = {MessageAnswer::No};
    action("mnuFileExit")->trigger();
    EXPECT_FALSE(window->isVisible());
}

// A Yes whose Save wrote nothing leaves the window exactly as it was, for
// New, Open and the close alike.
TEST_F(FileMenu, AYesThatSavesNothingLeavesTheWindowAsItWas)
{
    // Ways a Yes can end with nothing saved; "missing/" names a subfolder that is never made, so
    // the write fails.
    const struct
    {
        const char *what;
        const char *fileName; // nullptr: untitled
        // Save As answers for the untitled cases: nullopt is a cancel, an empty QString an empty
        // path.
        std::deque<std::optional<QString>> saveAs;
        // Ok for the failure warning that follows a write that fails.
        std::deque<MessageAnswer> laterAnswers;
    } cases[] = {
        {"untitled, Save As cancelled", nullptr, {std::nullopt}, {}},
        {"untitled, Save As returned an empty path", nullptr, {QString()}, {}},
        {"untitled, the write fails",
         nullptr,
         {QStringLiteral("missing/kvqnew01.bin")},
         {MessageAnswer::Ok}},
        {"titled, the write fails", "missing/kvqmine1.bin", {}, {MessageAnswer::Ok}},
    };
    // The three commands that ask the save question before going on.
    const struct
    {
        const char *what;
        std::function<void()> run;
    } askers[] = {
        {"New", [this] { action("mnuFileNew")->trigger(); }},
        {"Open", [this] { toolbarButton("Open")->trigger(); }},
        {"close", [this] { window->close(); }},
    };
    for (const auto &asker : askers) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.what) + " / " + asker.what);
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            tileset().fileName = c.fileName ? path(QLatin1String(c.fileName)) : kUntitled;
            window->updateCaption();
            const QString captionBefore = window->windowTitle();
            window->moreThan1Tile();
            tileset().tileCount = 2;
            tileset().pixel(1, 0, 0) = 1;
            window->drawTileset(0);
            // Yes always comes first; any Ok for the warning follows it.
            prompts.answers = {MessageAnswer::Yes};
            prompts.answers.insert(prompts.answers.end(), c.laterAnswers.begin(),
                                   c.laterAnswers.end());
            fileDialog.answers.clear();
            for (const std::optional<QString> &name : c.saveAs)
                fileDialog.answers.push_back(name && !name->isEmpty() ? path(*name) : name);

            asker.run();

            EXPECT_TRUE(prompts.answers.empty());
            EXPECT_TRUE(fileDialog.answers.empty()) << "the Open dialog is not shown";
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(window->windowTitle(), captionBefore);
            EXPECT_EQ(tileset().tileCount, 2);
            EXPECT_EQ(tileCommands(), QStringLiteral("1111 1111"));
            EXPECT_EQ(sheetPixel(cellLeft(1), cellTop(1)), kBlack);
            // Nothing is written, and a failed write leaves no temporary file behind.
            EXPECT_TRUE(folder.entries().isEmpty());
        }
    }
}

// Qt does not close the window when a logout was allowed; the close that
// ends the program then (the session manager's quit) must not ask again,
// unless the work changed since, for instance after another program stopped
// the logout.
TEST_F(FileMenu, TheCloseAfterAnAllowedLogoutDoesNotAskAgainWhileTheWorkIsUnchanged)
{
    // An ASSERT inside the lambda returns only from the lambda, so a window that never shows fails
    // the test without ending it.
    const auto showAgain = [this] {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    };
    // A titled, changed tileset, so a normal close would ask.
    tileset().fileName = path("kvqmine1.bin");
    window->updateCaption();
    tileset().pixel(0, 0, 0) = 1;

    // Allowed with No: the session manager's quit, the Quit event that Qt
    // sends on its "die" message, closes the window unasked. That event ends
    // every later event loop of the process, so it is sent in a child that
    // runs this test again up to here.
    StandInSession asked(true);
    // No answers the logout's save question: the logout is allowed while the work stays unsaved.
    prompts.answers = {MessageAnswer::No};
    window->commitData(asked);
    EXPECT_EQ(asked.cancels, 0);
    EXPECT_TRUE(window->isVisible()) << "the logout may still be stopped by another program";
    prompts.answers = {MessageAnswer::Cancel}; // would keep the window, were it asked
    // The threadsafe style starts a fresh run of the binary for the child instead of forking this
    // process with its threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
            const bool unasked = !window->isVisible() && prompts.answers.size() == 1;
            std::fprintf(stderr, unasked ? "closed unasked\n" : "asked or kept open\n");
            // The child is a run of its own with a folder of its own, which
            // _Exit would leave behind.
            folder.remove();
            std::_Exit(unasked ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "closed unasked");
    // In the parent the close after the allowed logout also goes unasked: the queued Cancel is
    // still there.
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(prompts.answers.size(), 1u);

    // The logout stopped elsewhere, the user paints: the next close asks.
    showAgain();
    // A new change after the allowed logout makes the work differ from what was allowed.
    tileset().pixel(0, 1, 0) = 1;
    window->close();
    // The close asked and took the Cancel, so the window stays.
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(prompts.answers.empty());

    // Refused at the logout: the close asks as always.
    prompts.answers = {MessageAnswer::Cancel, MessageAnswer::Cancel};
    // The first Cancel refuses the logout, counted once by the session; the second answers the
    // close after it.
    window->commitData(asked);
    EXPECT_EQ(asked.cancels, 1);
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(prompts.answers.empty());

    // Allowed without interaction: neither the session's end nor its close asks.
    StandInSession unasked(false);
    // A session that allows no interaction: the queued Cancel must stay unused and nothing be
    // shown.
    prompts.shown.clear();
    prompts.answers = {MessageAnswer::Cancel};
    window->commitData(unasked);
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(unasked.cancels, 0);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(tileset().pixel(0, 1, 0), 1) << "the work is still in the record";
}

TEST_F(FileMenu, SavedTilesReadBackTheSameAfterNew)
{
    // '#' is a lit pixel, '.' an unlit one, one string per row.
    setTile(0, {"#.......", ".#......", "..#.....", "...#....", "....#...", ".....#..", "......#.",
                "#######."});
    window->moreThan1Tile();
    tileset().tileCount = 2;
    setTile(1, {"########", "#......#", "#......#", "#......#", "#......#", "#......#", "#......#",
                "########"});
    tileset().solidStart = 1;
    const auto tilesBefore = tileset().tiles;
    fileDialog.answers = {path("kvqround.bin")};
    action("mnuFileSave")->trigger();
    // Expected bytes: count 2, solid start 1, hurty start 0; the diagonal gives 80 40 20 10 08 04
    // 02 and FE for "#######.", the frame FF, six 81 and FF.
    EXPECT_EQ(
        folder.fileBytes("kvqround.bin"),
        QByteArray("R5Y_ROUND") +
            QByteArray::fromHex("02 01 00  80 40 20 10 08 04 02 FE  FF 81 81 81 81 81 81 FF"));

    prompts.answers = {MessageAnswer::No, MessageAnswer::No};
    action("mnuFileNew")->trigger();
    EXPECT_EQ(tileset().pixel(0, 0, 0), 0);
    fileDialog.answers = {path("kvqround.bin")};
    action("mnuFileOpen")->trigger();
    EXPECT_EQ(fileDialog.startPaths.back(), path("kvqround.bin")) << "starts from the last path";
    // The tiles and solid start read back equal to what was saved.
    EXPECT_EQ(tileset().tiles, tilesBefore);
    EXPECT_EQ(tileset().solidStart, 1);
}

TEST(QtPrompts, SaveQuestionHasYesNoCancelWithYesDefaultAndEscapeOrCloseAnswerCancel)
{
    QWidget owner;
    QtPrompts prompts(&owner);
    const Message question{QStringLiteral("Save current Tileset?"),
                           QStringLiteral("Quorvex: Tileset Editor"), MessageButtons::YesNoCancel,
                           MessageIcon::None};
    // Both ways of dismissing the question must answer Cancel.
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "Escape" : "close button");
        bool seen = false;
        // Runs once the box is shown modal: checks it, then dismisses it the chosen way.
        whenModalShows([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            // A failed ASSERT returns only from the callback and leaves seen false, which the
            // check after showMessage catches.
            ASSERT_NE(box, nullptr);
            seen = true;
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Quorvex: Tileset Editor"));
            EXPECT_EQ(box->text(), QStringLiteral("Save current Tileset?"));
            EXPECT_EQ(box->standardButtons(),
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            // Cast so both sides of EXPECT_EQ are QAbstractButton pointers.
            EXPECT_EQ(static_cast<QAbstractButton *>(box->defaultButton()),
                      box->button(QMessageBox::Yes));
            EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
            if (byEscape)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
        });
        EXPECT_EQ(prompts.showMessage(question), MessageAnswer::Cancel);
        EXPECT_TRUE(seen);
    }

    // An Ok message with the Exclamation icon shows Qt's Warning icon and a single Ok.
    whenModalShows([](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(prompts.showMessage(Message{QStringLiteral("Invalid file name!"),
                                          QStringLiteral("Quorvex: Tileset Editor"),
                                          MessageButtons::Ok, MessageIcon::Exclamation}),
              MessageAnswer::Ok);
}

// The question about a file changed on disk names its answers; Return
// presses Save As..., Escape and the close button cancel.
TEST(QtPrompts, ChangedFileQuestionHasReplaceSaveAsAndCancel)
{
    QWidget owner;
    QtPrompts prompts(&owner);
    // The fifth field makes SaveAs the default answer, the one Return picks.
    const Message question{QStringLiteral("kvqmine1.bin was changed"), QString(),
                           MessageButtons::ReplaceSaveAsCancel, MessageIcon::Warning,
                           MessageAnswer::SaveAs};
    // Text of the first button with the given role, or an empty string when none has it.
    const auto buttonText = [](QMessageBox *box, QMessageBox::ButtonRole role) {
        for (QAbstractButton *button : box->buttons())
            if (box->buttonRole(button) == role)
                return button->text();
        return QString();
    };
    struct Case
    {
        const char *name;
        std::function<void(QMessageBox *)> answer;
        MessageAnswer expected;
    };
    const std::vector<Case> cases = {
        {"Return", [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); },
         MessageAnswer::SaveAs},
        {"Escape", [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); },
         MessageAnswer::Cancel},
        {"close button", [](QMessageBox *box) { box->close(); }, MessageAnswer::Cancel},
        {"Replace",
         [&](QMessageBox *box) {
             // Replace is found by its AcceptRole and clicked.
             for (QAbstractButton *button : box->buttons())
                 if (box->buttonRole(button) == QMessageBox::AcceptRole)
                     button->click();
         },
         MessageAnswer::Replace},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        whenModalShows([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->icon(), QMessageBox::Warning);
            EXPECT_EQ(buttonText(box, QMessageBox::AcceptRole), QStringLiteral("&Replace"));
            EXPECT_EQ(buttonText(box, QMessageBox::ActionRole), QStringLiteral("&Save As..."));
            EXPECT_EQ(box->buttons().size(), 3);
            c.answer(box);
        });
        EXPECT_EQ(prompts.showMessage(question), c.expected);
    }
}

// Every kind of message box shows its text as plain text: a file name or a
// system reason that looks like markup is shown as it is.
TEST(QtPrompts, EveryKindShowsPlainTextWithItsDefaultButton)
{
    QWidget owner;
    QtPrompts prompts(&owner);
    // Tags and an entity that rich text would render instead of showing them.
    const QString markup = QStringLiteral("kvq<b>a</b>.bin <img src=\"x.png\"> &amp;");
    const struct
    {
        const char *what;
        Message message;
        QMessageBox::StandardButton defaultButton;
        MessageAnswer onReturn;
    } cases[] = {
        {"a failure",
         {markup, kApplicationTitle, MessageButtons::Ok, MessageIcon::Warning},
         QMessageBox::Ok,
         MessageAnswer::Ok},
        {"a refused name",
         {markup, kApplicationTitle, MessageButtons::Ok, MessageIcon::Exclamation},
         QMessageBox::Ok,
         MessageAnswer::Ok},
        {"the delete question",
         {markup, QStringLiteral("Delete Current Tile"), MessageButtons::YesNo, MessageIcon::None},
         QMessageBox::Yes,
         MessageAnswer::Yes},
        {"the replace question",
         {markup, kApplicationTitle, MessageButtons::YesNo, MessageIcon::Warning,
          MessageAnswer::No},
         QMessageBox::No,
         MessageAnswer::No},
        {"the save question",
         {markup, kApplicationTitle, MessageButtons::YesNoCancel, MessageIcon::None},
         QMessageBox::Yes,
         MessageAnswer::Yes},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        bool seen = false;
        whenModalShows([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            ASSERT_NE(box, nullptr);
            seen = true;
            // Checked on the box and on its inner label, which Qt names qt_msgbox_label and which
            // draws the text.
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->text(), markup);
            auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->windowTitle(), c.message.title);
            // Exclamation shows as Warning too; only None gives no icon.
            EXPECT_EQ(box->icon(), c.message.icon == MessageIcon::None ? QMessageBox::NoIcon
                                                                       : QMessageBox::Warning);
            EXPECT_EQ(static_cast<QAbstractButton *>(box->defaultButton()),
                      box->button(c.defaultButton));
            QTest::keyClick(box, Qt::Key_Return);
        });
        // Return gives the default button's answer; for the replace question that is No, set by
        // the fifth field.
        EXPECT_EQ(prompts.showMessage(c.message), c.onReturn);
        EXPECT_TRUE(seen);
    }
}

// Save As gets a dialog of the save kind, whose own replace question is off;
// Open one that takes only files that exist. The desktop's own dialog stays
// allowed: the offscreen platform has none, so Qt's stands in here.
TEST(QtFileDialog, SaveAsIsOfTheSaveKindOpenTakesOnlyExistingFilesBothStartFromTheLastPath)
{
    TempFolder folder;
    ASSERT_TRUE(folder.isValid());
    folder.writeFile(QStringLiteral("kvqold01.bin"), "an existing file");
    QWidget owner;
    QtFileDialog dialog(&owner);
    const FileFilter filter{QStringLiteral("Quorvex Tilesets (kvq?????.bin)"),
                            QStringLiteral("kvq?????.bin")};
    const QString typed = folder.filePath(QStringLiteral("kvqnew01.bin"));
    const QString existing = folder.filePath(QStringLiteral("kvqold01.bin"));

    const auto expectShown = [&](QFileDialog *shown, const QString &title) {
        EXPECT_EQ(shown->windowTitle(), title);
        EXPECT_EQ(shown->nameFilters(), QStringList({"Quorvex Tilesets (kvq?????.bin)"}));
        // The desktop's own dialog is not switched off.
        EXPECT_FALSE(shown->testOption(QFileDialog::DontUseNativeDialog));
    };
    whenModalShows([&](QWidget *modal) {
        auto *shown = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(shown, nullptr);
        expectShown(shown, QStringLiteral("Save As"));
        EXPECT_EQ(shown->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(shown->fileMode(), QFileDialog::AnyFile);
        // Overwrite confirmation is off, so an existing name comes back without Qt's question.
        EXPECT_TRUE(shown->testOption(QFileDialog::DontConfirmOverwrite));
        shown->selectFile(typed);
        static_cast<QDialog *>(shown)->accept(); // protected in QFileDialog
    });
    EXPECT_EQ(dialog.choose(FileDialogKind::Save, QStringLiteral("Save As"), filter),
              std::optional(typed));
    // The chosen path is kept for the next showing.
    EXPECT_EQ(dialog.path(), typed);

    // An existing file is taken without the dialog's own question.
    whenModalShows([&](QWidget *modal) {
        auto *shown = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(shown, nullptr);
        shown->selectFile(existing);
        static_cast<QDialog *>(shown)->accept();
        EXPECT_FALSE(shown->isVisible()) << "accepted without a question";
    });
    EXPECT_EQ(dialog.choose(FileDialogKind::Save, QStringLiteral("Save As"), filter),
              std::optional(existing));

    // The next showing, by either command, starts from that path; Cancel gives no value.
    whenModalShows([&](QWidget *modal) {
        auto *shown = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(shown, nullptr);
        expectShown(shown, QStringLiteral("Open"));
        EXPECT_EQ(shown->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(shown->fileMode(), QFileDialog::ExistingFile);
        // Compared as canonical paths so two spellings of the same temporary folder still match.
        EXPECT_EQ(QDir(shown->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
        // The kept file is preselected; only the last part of its path is compared.
        EXPECT_EQ(shown->selectedFiles().value(0).section(QLatin1Char('/'), -1),
                  QStringLiteral("kvqold01.bin"));
        shown->reject();
    });
    EXPECT_EQ(dialog.choose(FileDialogKind::Open, QStringLiteral("Open"), filter), std::nullopt);
    // A rejected dialog leaves the kept path as it was.
    EXPECT_EQ(dialog.path(), existing);
}

} // namespace

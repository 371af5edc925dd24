// A long random session on the real main window: presses and drags with every
// button state on both views (also outside them), the keys over both views
// (arrows, Space, strokes with Shift held, the popup keys), Tab and Space
// through the controls, the transforms, every menu
// command through its menu item, shortcut and toolbar button (also while
// disabled), the context menu, the View items, the About box, closing the
// window, and the file commands against a temporary folder with answers that
// include cancels, refused names, replaced files and unreadable files, also
// Import and Export of every kind with random options. After
// every step the record's invariants and the enabled states are checked, and
// that a Yes to the save question lost no work; at intervals the
// views are compared with a fresh drawing of the record, a save and an
// open must give the record back, and so must an exported file read back.
//
// Undo and redo by every route are mixed in; the session keeps its own list
// of the records before and after each step and checks every undo and redo
// against it, and at the end that undoing everything gives the starting
// record and redoing everything the final one.
//
// QUORVEX_SOAK_SECONDS=N runs for N seconds instead of a fixed number of
// steps; QUORVEX_SEED=S replays a seed (printed with every failure).

#include "document/CellGeometry.h"
#include "document/FileCommands.h"
#include "mainwindow/FrmMain.h"
#include "model/TilesetFile.h"
#include "support/ExpectedViews.h"
#include "support/MouseEvents.h"
#include "support/RecordSnapshot.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "transfer/TransferPluginLoader.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

#include <deque>
#include <random>
#include <sstream>

using namespace quorvex;

namespace {

using Rng = std::mt19937;

int pick(Rng &rng, int count)
{
    return std::uniform_int_distribution<int>(0, count - 1)(rng);
}

bool chance(Rng &rng, double p)
{
    return std::bernoulli_distribution(p)(rng);
}

// Answers from a queue when a check needs certain answers, otherwise at random
// among the buttons the box has.
class SessionPrompts : public Prompts
{
  public:
    explicit SessionPrompts(Rng &rng) : rng_(rng) {}
    std::deque<MessageAnswer> queue;
    int shown = 0;
    // Set when the save question was answered Yes; the session clears it.
    bool yesToSave = false;

    MessageAnswer showMessage(const Message &message) override
    {
        ++shown;
        const MessageAnswer answer = pickAnswer(message);
        if (message.text == saveQuestionText() && answer == MessageAnswer::Yes)
            yesToSave = true;
        return answer;
    }

  private:
    MessageAnswer pickAnswer(const Message &message)
    {
        if (!queue.empty()) {
            const MessageAnswer answer = queue.front();
            queue.pop_front();
            return answer;
        }
        switch (message.buttons) {
        case MessageButtons::Ok:
            return MessageAnswer::Ok;
        case MessageButtons::YesNo:
            return chance(rng_, 0.5) ? MessageAnswer::Yes : MessageAnswer::No;
        case MessageButtons::YesNoCancel:
            return std::array{MessageAnswer::Yes, MessageAnswer::No,
                              MessageAnswer::Cancel}[static_cast<std::size_t>(pick(rng_, 3))];
        case MessageButtons::ReplaceSaveAsCancel:
            return chance(rng_, 0.5) ? MessageAnswer::Replace : MessageAnswer::Cancel;
        case MessageButtons::RecoverDiscard:
            return MessageAnswer::Cancel;
        }
        return MessageAnswer::Cancel;
    }

    Rng &rng_;
};

class SessionFileDialog : public FileDialog
{
  public:
    SessionFileDialog(Rng &rng, const QString &folder) : rng_(rng), folder_(folder) {}
    std::deque<std::optional<QString>> queue;

    std::optional<QString> choose(FileDialogKind, const QString &, const FileFilter &) override
    {
        std::optional<QString> answer;
        if (!queue.empty()) {
            answer = queue.front();
            queue.pop_front();
        } else {
            answer = randomAnswer();
        }
        if (answer && !answer->isEmpty())
            path_ = *answer;
        return answer;
    }
    // Import and Export: the queue first, else a path of the dialog's kind at
    // random (the save kind's without an extension now and then), and a
    // random filter.
    std::optional<FileChoice> chooseAmong(FileDialogKind kind, const QString &,
                                          const QList<FileFilter> &filters) override
    {
        std::optional<QString> answer;
        if (!queue.empty()) {
            answer = queue.front();
            queue.pop_front();
        } else if (pick(rng_, 5) == 0) {
            answer = std::nullopt;
        } else {
            static const char *opened[] = {"round.png",  "round.8xp",    "sheet.png",  "tiles.83p",
                                           "broken.png", "kvqshort.bin", "missing.8xp"};
            static const char *saved[] = {"sheet",         "sheet.png", "tiles.83p",
                                          "tiles.8xp",     "tiles.asm", "tiles.c",
                                          "two words.8xp", "sheet.bmp", "missing/tiles.h"};
            answer = folder_ + QLatin1Char('/') +
                     QLatin1String(kind == FileDialogKind::Open ? opened[pick(rng_, 7)]
                                                                : saved[pick(rng_, 9)]);
        }
        if (!answer)
            return std::nullopt;
        if (!answer->isEmpty())
            path_ = *answer;
        return FileChoice{*answer, pick(rng_, int(filters.size()))};
    }
    void setPath(const QString &path) override { path_ = path; }
    QString path() const override { return path_; }

  private:
    std::optional<QString> randomAnswer()
    {
        switch (pick(rng_, 10)) {
        case 0:
        case 1:
            return std::nullopt; // Cancel
        case 2:
            return folder_ + QStringLiteral("/kvqaaaaa.bin");
        case 3:
            return folder_ + QStringLiteral("/KVQLEVL1.BIN");
        case 4:
            return folder_ + QStringLiteral("/kvq1 2.3.bin");
        case 5:
            return folder_ + QStringLiteral("/level.bin"); // refused by Save As
        case 6:
            return folder_; // a folder
        case 7:
            return folder_ + QStringLiteral("/missing/kvqbbbbb.bin"); // no such folder
        case 8:
            return QString();
        default:
            return folder_ + QStringLiteral("/kvqshort.bin"); // a damaged file
        }
    }

    Rng &rng_;
    QString folder_;
    QString path_;
};

// Export's options: random choices, or Cancel now and then; a queued
// answer first.
class SessionExportOptions : public ExportOptionsDialog
{
  public:
    explicit SessionExportOptions(Rng &rng) : rng_(rng) {}
    std::deque<ExportSettings> queue;

    bool askOptions(const QString &, const QString &, const QList<TransferOption> &,
                    ExportSettings &settings) override
    {
        if (!queue.empty()) {
            settings = queue.front();
            queue.pop_front();
            return true;
        }
        if (pick(rng_, 6) == 0)
            return false;
        settings = randomSettings(rng_);
        return true;
    }

    static ExportSettings randomSettings(Rng &rng)
    {
        ExportSettings settings;
        settings[QStringLiteral("scale")] = 1 + pick(rng, 4);
        settings[QStringLiteral("columns")] = 1 + pick(rng, 40);
        settings[QStringLiteral("syntax")] =
            chance(rng, 0.5) ? QStringLiteral("tasm") : QStringLiteral("plain");
        settings[QStringLiteral("protected")] = chance(rng, 0.5);
        settings[QStringLiteral("archived")] = chance(rng, 0.5);
        return settings;
    }

  private:
    Rng &rng_;
};

// Import's dialog: random choices among those it offers, each read as the
// preview would read it; OK where that reading works, or Cancel now and
// then.
class SessionImportDialog : public ImportDialog
{
  public:
    explicit SessionImportDialog(Rng &rng) : rng_(rng) {}

    std::optional<ImportResult> askImport(const ImportRequest &request,
                                          const ImportReader &read) override
    {
        if (pick(rng_, 6) == 0)
            return std::nullopt;
        QVariantMap choices = request.choices;
        for (const TransferOption &option : request.options) {
            if (chance(rng_, 0.5))
                continue;
            const QList<OptionItem> items = request.items.value(option.key, option.items);
            if (!items.isEmpty()) {
                const QVariant value = items.at(pick(rng_, int(items.size()))).value;
                if (value.isValid())
                    choices[option.key] = value;
                else
                    choices.remove(option.key);
            } else if (option.control == OptionControl::Number) {
                choices[option.key] = option.lowest + pick(rng_, 4);
            } else if (option.control == OptionControl::Check) {
                choices[option.key] = chance(rng_, 0.5);
            }
        }
        ImportResult reading = choices == request.choices ? request.firstReading : read(choices);
        if (reading.report.failed())
            return std::nullopt;
        return reading;
    }

  private:
    Rng &rng_;
};

class RandomSession : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        const QByteArray seedText = qgetenv("QUORVEX_SEED");
        seed = seedText.isEmpty() ? (soakSeconds() > 0 ? std::random_device{}() : 20261215u)
                                  : seedText.toUInt();
        rng.seed(seed);
        ASSERT_TRUE(folder.isValid());
        QFile broken(folder.filePath(QStringLiteral("broken.png")));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("\x89PNG\r\n\x1a\n cut short");
        broken.close();
        QFile damaged(folder.filePath(QStringLiteral("kvqshort.bin")));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray("R5Y_SHORT\x05\x02\x01\xff\x81", 14));
        damaged.close();
        prompts = std::make_unique<SessionPrompts>(rng);
        dialog = std::make_unique<SessionFileDialog>(rng, folder.path());
        window = std::make_unique<FrmMain>(prompts.get(), dialog.get());
        exportOptions = std::make_unique<SessionExportOptions>(rng);
        window->setExportOptionsDialog(exportOptions.get());
        importDialog = std::make_unique<SessionImportDialog>(rng);
        window->setImportDialog(importDialog.get());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override
    {
        window->hide();
        window.reset();
    }

    static int soakSeconds() { return qEnvironmentVariableIntValue("QUORVEX_SOAK_SECONDS"); }

    Tileset &record() { return window->tileset(); }
    TileView *view(const char *name) { return window->findChild<TileView *>(QLatin1String(name)); }
    QAction *item(const QString &name) { return window->findChild<QAction *>(name); }
    QToolButton *toolButton(const QString &key)
    {
        return window->findChild<QToolButton *>(QStringLiteral("tbButton") + key);
    }
    // A menu item, or a tool bar button named by "tbButton" and its key.
    bool isEnabled(const QString &name)
    {
        if (name.startsWith(QLatin1String("tbButton")))
            return toolButton(name.mid(8))->isEnabled();
        return item(name)->isEnabled();
    }

    void note(const std::string &step)
    {
        history.push_back(step);
        if (history.size() > 25)
            history.pop_front();
    }

    std::string context(int step) const
    {
        std::ostringstream out;
        out << "seed " << seed << " (QUORVEX_SEED=" << seed << " replays it), step " << step
            << "; last steps:";
        for (const std::string &h : history)
            out << "\n  " << h;
        return out.str();
    }

    // What must hold after every step. Returns a description of the first fault.
    std::string invariantFault()
    {
        const Tileset &t = record();
        const int current = window->document().currentTile();
        if (t.tileCount < 1)
            return "tileCount is 0";
        if (current < 0 || current >= t.tileCount)
            return "currentTile " + std::to_string(current) + " outside the list";
        for (int slot = t.tileCount; slot < kTileSlots; ++slot)
            for (int i = 0; i < kPixelsPerTile; ++i)
                if (t.tileData(slot)[i] != 0)
                    return "slot " + std::to_string(slot) + " beyond the list is not blank";
        for (std::uint8_t value : t.tiles)
            if (value > 1)
                return "a pixel byte is neither 0 nor 1";
        for (std::uint8_t value : window->editing().clipboardTile())
            if (value > 1)
                return "a clipboard byte is neither 0 nor 1";
        if (window->editing().saveAsFromSave())
            return "saveAsFromSave left set";
        const bool many = t.tileCount > 1, room = t.tileCount < 255;
        const struct
        {
            const char *name;
            bool enabled;
        } states[] = {
            {"mnuTilesetDelete", many}, {"mnuEditCut", many},     {"tbButtonDelete", many},
            {"tbButtonCut", many},      {"mnuTilesetAdd", room},  {"mnuTilesetInsert", room},
            {"tbButtonAdd", room},      {"tbButtonInsert", room}, {"mnuEditCopy", true},
            {"tbButtonCopy", true},
        };
        for (const auto &state : states)
            if (isEnabled(QLatin1String(state.name)) != state.enabled)
                return std::string(state.name) + " enabled state does not follow the count " +
                       std::to_string(t.tileCount);
        const bool paste = isEnabled(QStringLiteral("mnuEditPaste"));
        if (paste != isEnabled(QStringLiteral("tbButtonPaste")))
            return "Paste menu item and toolbar button disagree";
        if (pasteSeen && !paste)
            return "Paste was disabled again";
        pasteSeen = paste;
        const QString caption =
            QLatin1Char('[') + t.fileName + QStringLiteral("] - Quorvex: Tileset Editor");
        if (window->isVisible() && window->windowTitle() != caption)
            return "caption " + window->windowTitle().toStdString() + " does not name " +
                   t.fileName.toStdString();
        return {};
    }

    std::string viewFault()
    {
        const Tileset &t = record();
        const int current = window->document().currentTile();
        if (view("picTile")->image() != test::expectedEditView(t, current))
            return "edit view differs from the current tile";
        const QImage sheet = view("picTileset")->image();
        for (int index = 0; index < kTileSlots; ++index) {
            const QRect cell(cellLeft(index), cellTop(index), 16, 16);
            if (sheet.copy(cell) != test::expectedCell(t, index))
                return "tileset view cell " + std::to_string(index) + " is stale";
        }
        TileView *sheetView = view("picTileset");
        const int cells[] = {t.solidStart, t.hurtyStart, current};
        const char *names[] = {"solid", "hurty", "cursor"};
        for (int i = 0; i < 3; ++i)
            if (sheetView->outlinePosition(i) != QPoint(cellLeft(cells[i]), cellTop(cells[i])))
                return std::string(names[i]) + " outline is not on its cell";
        if (sheetView->isOutlineVisible(0) != item(QStringLiteral("mnuViewSolid"))->isChecked() ||
            sheetView->isOutlineVisible(1) != item(QStringLiteral("mnuViewHurty"))->isChecked() ||
            !sheetView->isOutlineVisible(2))
            return "outline visibility does not follow the View menu";
        if (sheetView->keyboardRow() * kSheetColumns + sheetView->keyboardColumn() != current)
            return "the sheet's keyboard cursor is not on the current tile";
        return {};
    }

    // Save As to a fixed name, then Open it again: the same tiles and starts.
    std::string roundTripFault()
    {
        const Tileset before = record();
        const QString path = folder.filePath(QStringLiteral("kvqround.bin"));
        dialog->queue = {path};
        // Replacing the file of an earlier round trip is asked about, unless
        // the tileset was opened from it.
        const bool replaces = QFile::exists(path) && before.fileName != path;
        if (replaces)
            prompts->queue = {MessageAnswer::Yes};
        const int shownBefore = prompts->shown;
        item(QStringLiteral("mnuFileSaveAs"))->trigger();
        if (!dialog->queue.empty())
            return "Save As did not show its dialog";
        if (prompts->shown - shownBefore != (replaces ? 1 : 0))
            return replaces ? "Save As replaced another file unasked"
                            : "Save As asked about replacing the tileset's own file";
        QFile written(path);
        if (written.size() != 12 + 8 * before.tileCount)
            return "saved file has " + std::to_string(written.size()) + " bytes for " +
                   std::to_string(before.tileCount) + " tiles";
        prompts->queue = {MessageAnswer::No};
        dialog->queue = {path};
        item(QStringLiteral("mnuFileOpen"))->trigger();
        if (!prompts->queue.empty() || !dialog->queue.empty())
            return "Open did not ask as expected";
        const Tileset &after = record();
        if (after.tileCount != before.tileCount || after.solidStart != before.solidStart ||
            after.hurtyStart != before.hurtyStart || window->document().currentTile() != 0)
            return "Open after Save gave another count, starts or current tile";
        if (!std::equal(before.tiles.begin(), before.tiles.end(), after.tiles.begin()))
            return "Open after Save gave other pixels";
        return {};
    }

    // Export to a kind that reads back, with random options: the record, its
    // name and its history stay as they were, and the file gives the tiles,
    // the count and the starts back (hex text holds no starts).
    std::string exportRoundTripFault()
    {
        static const char *names[] = {"round.png", "round.83p", "round.8xp", "round.8xv",
                                      "round.hex"};
        const QString path =
            folder.filePath(QLatin1String(names[pick(rng, int(std::size(names)))]));
        const bool isHex = path.endsWith(QLatin1String(".hex"));
        const Tileset before = record();
        const int currentBefore = window->document().currentTile();
        const int steps = stack().count(), done = stack().index();
        const QString caption = window->windowTitle();
        dialog->queue = {path};
        const bool replaces = QFile::exists(path);
        if (replaces)
            prompts->queue = {MessageAnswer::Yes};
        // Hex text has nothing to choose, so no options dialog.
        if (!isHex)
            exportOptions->queue = {SessionExportOptions::randomSettings(rng)};
        const int shownBefore = prompts->shown;
        item(QStringLiteral("mnuFileExport"))->trigger();
        if (!dialog->queue.empty() || !prompts->queue.empty() || !exportOptions->queue.empty())
            return "Export did not ask as expected";
        if (prompts->shown != shownBefore + (replaces ? 1 : 0))
            return "Export reported a problem";
        if (!sameWork(before, record()) || window->document().currentTile() != currentBefore ||
            window->windowTitle() != caption || stack().count() != steps || stack().index() != done)
            return "Export changed the record, the caption or the history";
        const ImportResult read = sharedTransferFormats().transfer()->importTileset(path, {});
        if (read.report.failed())
            return "the exported file does not read back: " + read.report.failure.toStdString();
        const QByteArray &bytes = read.tilesetBytes;
        Tileset back;
        if (!loadTilesetBytes(back, bytes))
            return "the exported file holds no tiles";
        unpackRows(back);
        if (back.tileCount != before.tileCount ||
            (!isHex &&
             (back.solidStart != before.solidStart || back.hurtyStart != before.hurtyStart)) ||
            !std::equal(before.tiles.begin(), before.tiles.end(), back.tiles.begin()))
            return "the exported file reads back to another tileset";
        return {};
    }

    // A Yes to the save question keeps the work: after the step it is still
    // the window's, under the same name, or it is in a file of the folder.
    std::string lostWorkFault(const Tileset &before, bool closed)
    {
        if (!prompts->yesToSave || (!closed && sameWork(before, record())))
            return {};
        const QStringList files = QDir(folder.path()).entryList(QDir::Files);
        for (const QString &name : files) {
            QByteArray bytes;
            if (readTilesetFile(folder.filePath(name), bytes))
                continue;
            Tileset saved;
            if (!loadTilesetBytes(saved, bytes))
                continue;
            unpackRows(saved);
            saved.fileName = before.fileName;
            if (sameWork(before, saved))
                return {};
        }
        return closed ? "the window closed after Yes without saving the work"
                      : "the work was replaced after Yes without being saved";
    }

    // Runs `action` while a context menu or modal window it opens is answered
    // at random: a context menu item is chosen or the menu dismissed; a modal
    // window is closed.
    template <typename Action> void withModalsAnswered(Action action)
    {
        const int choice = pick(rng, 3);
        QTimer::singleShot(0, window.get(), [choice] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                const QList<QAction *> items = menu->actions();
                if (choice < items.size())
                    items[choice]->trigger();
                menu->close();
            }
            if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                modal->reject();
        });
        action();
        // Drops the answer if nothing modal opened, so it cannot act later.
        QCoreApplication::processEvents();
        // A closed popup can keep the focus on the offscreen platform; the
        // user's next key goes to the main window, as on a desktop.
        if (window->isVisible() && !window->isActiveWindow()) {
            window->activateWindow();
            QCoreApplication::processEvents();
        }
    }

    Qt::MouseButtons randomButtons()
    {
        static const Qt::MouseButtons states[] = {Qt::LeftButton,
                                                  Qt::LeftButton,
                                                  Qt::RightButton,
                                                  Qt::MiddleButton,
                                                  Qt::LeftButton | Qt::RightButton,
                                                  Qt::LeftButton | Qt::MiddleButton,
                                                  Qt::NoButton};
        return states[pick(rng, 7)];
    }

    QPointF randomPoint(double width, double height)
    {
        const double x = std::uniform_real_distribution<double>(-24, width + 24)(rng);
        const double y = std::uniform_real_distribution<double>(-24, height + 24)(rng);
        return chance(rng, 0.5) ? QPointF(std::round(x), std::round(y)) : QPointF(x, y);
    }

    void mouseStroke(TileView *target, double width, double height)
    {
        const Qt::MouseButtons held = randomButtons();
        const Qt::MouseButton first =
            held.testFlag(Qt::LeftButton)
                ? Qt::LeftButton
                : (held.testFlag(Qt::RightButton) ? Qt::RightButton : Qt::MiddleButton);
        const Qt::KeyboardModifiers modifiers =
            chance(rng, 0.2) ? Qt::ShiftModifier | Qt::ControlModifier : Qt::NoModifier;
        QPointF point = randomPoint(width, height);
        if (held != Qt::NoButton)
            withModalsAnswered([&] {
                quorvex::test::sendMouseEvent(target, QEvent::MouseButtonPress, point, first, held,
                                              modifiers);
            });
        const int moves = pick(rng, 6);
        for (int i = 0; i < moves; ++i) {
            point = randomPoint(width, height);
            withModalsAnswered([&] {
                quorvex::test::sendMouseEvent(target, QEvent::MouseMove, point, Qt::NoButton, held,
                                              modifiers);
            });
        }
        if (held != Qt::NoButton)
            quorvex::test::sendMouseEvent(target, QEvent::MouseButtonRelease, point, first,
                                          Qt::NoButton, modifiers);
    }

    // A key delivered straight to a view, as Qt delivers it to the focused
    // one; Shift stays as the session left it.
    static void sendKey(TileView *target, QEvent::Type type, Qt::Key key,
                        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(type, key, modifiers);
        QApplication::sendEvent(target, &event);
    }
    static void tapKey(TileView *target, Qt::Key key,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        sendKey(target, QEvent::KeyPress, key, modifiers);
        sendKey(target, QEvent::KeyRelease, key, modifiers);
    }

    std::string keyboardStep()
    {
        static const Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        static const Qt::Key sheetKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                            Qt::Key_Down, Qt::Key_Home,  Qt::Key_End};
        static const char *transforms[] = {"cmdClear", "cmdInvert", "cmdUp", "cmdTurnLeft"};
        TileView *edit = view("picTile");
        TileView *sheet = view("picTileset");
        const int kind = pick(rng, 5);
        std::string name;
        if (kind == 0) {
            name = "edit view keys:";
            for (int i = 1 + pick(rng, 8); i > 0; --i) {
                const Qt::Key key = chance(rng, 0.3) ? Qt::Key_Space : arrows[pick(rng, 4)];
                tapKey(edit, key);
                name += " " + QKeySequence(key).toString().toStdString();
            }
        } else if (kind == 1) {
            // A stroke with Shift held, ended by Shift's release or by a
            // transform clicked while Shift is still down.
            name = "Shift stroke:";
            sendKey(edit, QEvent::KeyPress, Qt::Key_Shift);
            for (int i = 1 + pick(rng, 8); i > 0; --i) {
                const Qt::Key key = arrows[pick(rng, 4)];
                tapKey(edit, key, Qt::ShiftModifier);
                name += " " + QKeySequence(key).toString().toStdString();
            }
            if (chance(rng, 0.3)) {
                const char *button = transforms[pick(rng, 4)];
                QTest::mouseClick(window->findChild<QAbstractButton *>(QLatin1String(button)),
                                  Qt::LeftButton, Qt::ShiftModifier);
                name += std::string(", ") + button;
            }
            sendKey(edit, QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
        } else if (kind == 2) {
            name = "sheet keys:";
            for (int i = 1 + pick(rng, 6); i > 0; --i) {
                const Qt::Key key = sheetKeys[pick(rng, 6)];
                tapKey(sheet, key);
                name += " " + QKeySequence(key).toString().toStdString();
            }
        } else if (kind == 3) {
            const bool menuKey = chance(rng, 0.5);
            withModalsAnswered([&] {
                if (menuKey) {
                    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(),
                                            sheet->mapToGlobal(QPoint()));
                    QApplication::sendEvent(sheet, &event);
                    tapKey(sheet, Qt::Key_Menu);
                } else {
                    tapKey(sheet, Qt::Key_F10, Qt::ShiftModifier);
                }
            });
            name = menuKey ? "Menu key on the sheet" : "Shift+F10 on the sheet";
        } else {
            const int tabs = 1 + pick(rng, 14);
            for (int i = 0; i < tabs; ++i)
                QTest::keyClick(window.get(), Qt::Key_Tab);
            QWidget *focused = QApplication::focusWidget();
            name = "Tab x" + std::to_string(tabs) + ", Space on " +
                   (focused ? focused->objectName().toStdString() : std::string("nothing"));
            if (focused)
                withModalsAnswered([&] { QTest::keyClick(focused, Qt::Key_Space); });
        }
        return name;
    }

    void clickToolbar(const QString &key)
    {
        QWidget *button = toolButton(key);
        withModalsAnswered([&] { QTest::mouseClick(button, Qt::LeftButton); });
    }

    std::string randomStep()
    {
        static const char *commands[] = {
            "mnuFileNew",    "mnuFileOpen",   "mnuFileSave",          "mnuFileSaveAs",
            "mnuFileImport", "mnuFileExport", "mnuEditCut",           "mnuEditCopy",
            "mnuEditPaste",  "mnuTilesetAdd", "mnuTilesetInsert",     "mnuTilesetDelete",
            "mnuViewSolid",  "mnuViewHurty",  "mnuTilesetStartSolid", "mnuTilesetStartHurty"};
        static const char *keys[] = {"New",   "Open", "Save",   "Cut",   "Copy",
                                     "Paste", "Add",  "Insert", "Delete"};
        static const QKeyCombination shortcuts[] = {Qt::CTRL | Qt::Key_N,
                                                    Qt::CTRL | Qt::Key_O,
                                                    Qt::CTRL | Qt::Key_S,
                                                    Qt::CTRL | Qt::Key_X,
                                                    Qt::CTRL | Qt::Key_C,
                                                    Qt::CTRL | Qt::Key_V,
                                                    QKeyCombination(Qt::Key_F1),
                                                    QKeyCombination(Qt::Key_F2),
                                                    QKeyCombination(Qt::Key_Delete),
                                                    QKeyCombination(Qt::Key_F12)};
        static const char *buttons[] = {
            "cmdClear",      "cmdInvert",   "cmdUp",       "cmdDown",      "cmdLeft",  "cmdRight",
            "cmdHorizontal", "cmdVertical", "cmdTurnLeft", "cmdTurnRight", "chkRotate"};
        if (keyboardSteps && chance(rng, 0.15))
            return keyboardStep();
        const int kind = pick(rng, 100);
        if (kind < 30) {
            mouseStroke(view("picTile"), 128, 128);
            return "stroke on the edit view";
        }
        if (kind < 48) {
            mouseStroke(view("picTileset"), 512, 128);
            return "stroke on the tileset view";
        }
        if (kind < 64) {
            const char *name = buttons[pick(rng, 11)];
            auto *button = window->findChild<QAbstractButton *>(QLatin1String(name));
            QTest::mouseClick(button, Qt::LeftButton);
            return std::string("click ") + name;
        }
        // Growing the list now and then keeps the limits within reach.
        if (kind < 70) {
            const int adds = 1 + pick(rng, 60);
            for (int i = 0; i < adds; ++i)
                item(QStringLiteral("mnuTilesetAdd"))->trigger();
            return "Add x" + std::to_string(adds);
        }
        if (kind < 80) {
            const char *name = commands[pick(rng, static_cast<int>(std::size(commands)))];
            withModalsAnswered([&] { item(QLatin1String(name))->trigger(); });
            return std::string("menu ") + name;
        }
        if (kind < 88) {
            const char *key = keys[pick(rng, 9)];
            clickToolbar(QLatin1String(key));
            return std::string("toolbar ") + key;
        }
        if (kind < 97) {
            const QKeyCombination key = shortcuts[pick(rng, 10)];
            // To the focused control, as a desktop delivers it; shortcuts
            // win over the control's own keys.
            QWidget *target = QApplication::focusWidget();
            if (!target || target->window() != window.get())
                target = window.get();
            withModalsAnswered(
                [&] { QTest::keyClick(target, key.key(), key.keyboardModifiers()); });
            return "key " + QKeySequence(key).toString().toStdString();
        }
        withModalsAnswered([&] { window->close(); });
        const bool closed = !window->isVisible();
        closedInStep = closed;
        if (closed) {
            window->show();
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window.get()))
                return "close (closed, and the window did not come back)";
        }
        return closed ? "close (closed, shown again)" : "close (refused)";
    }

    // --- Undo and redo -----------------------------------------------------

    // The session's own account of the history: the record before and after
    // each step, how many of them are done, and the record the history
    // started from (at the start, or after a New or an Open replaced it).
    struct HistoryModel
    {
        std::vector<test::RecordSnapshot> before, after;
        std::size_t done = 0;
        std::optional<test::RecordSnapshot> start;
        std::optional<test::RecordSnapshot> lastSeen;
        std::string fault;
    };

    static bool sameTiles(const test::RecordSnapshot &a, const test::RecordSnapshot &b)
    {
        return a.tiles == b.tiles && a.tileCount == b.tileCount && a.solidStart == b.solidStart &&
               a.hurtyStart == b.hurtyStart;
    }

    QUndoStack &stack() { return window->undoStack(); }

    void watchHistory()
    {
        model.start = test::RecordSnapshot(window->document());
        QObject::connect(&stack(), &QUndoStack::indexChanged, window.get(), [this] {
            if (!model.lastSeen || stack().count() == 0)
                return; // an undo or a redo of the session's own, or a New or an Open
            const test::RecordSnapshot now(window->document());
            if (sameTiles(*model.lastSeen, now) && model.fault.empty())
                model.fault = "a step was recorded that changed nothing";
            model.before.resize(model.done);
            model.after.resize(model.done);
            model.before.push_back(*model.lastSeen);
            model.after.push_back(now);
            ++model.done;
            model.lastSeen = now;
        });
    }

    // Runs one of the other steps and checks that it made a step exactly when
    // it changed the tiles, the count or a start.
    template <typename Step> std::string trackedStep(Step step)
    {
        const test::RecordSnapshot before(window->document());
        const std::size_t stepsBefore = model.done;
        model.lastSeen = before;
        model.fault.clear();
        const std::string name = step();
        model.lastSeen.reset();
        const test::RecordSnapshot now(window->document());
        const bool mayReplace =
            name.find("New") != std::string::npos || name.find("Open") != std::string::npos ||
            name.find("Import") != std::string::npos || name.find("Ctrl+N") != std::string::npos ||
            name.find("Ctrl+O") != std::string::npos;
        if (mayReplace && stack().count() == 0) {
            model = HistoryModel{};
            model.start = now;
        } else if (model.done == stepsBefore && !sameTiles(before, now)) {
            model.fault = "the record changed without a step: " + name;
        }
        if (model.fault.empty() && (stack().index() != static_cast<int>(model.done) ||
                                    stack().count() != static_cast<int>(model.after.size())))
            model.fault = "the history holds " + std::to_string(stack().count()) + " steps with " +
                          std::to_string(stack().index()) + " done, the session " +
                          std::to_string(model.after.size()) + " with " +
                          std::to_string(model.done) + ": " + name;
        return name;
    }

    // One undo or redo, by the menu item or a shortcut.
    std::string undoOrRedoStep()
    {
        const test::RecordSnapshot before(window->document());
        const bool undo = chance(rng, 0.6);
        const int route = pick(rng, undo ? 2 : 3);
        std::string name;
        if (route == 0) {
            item(undo ? QStringLiteral("mnuEditUndo") : QStringLiteral("mnuEditRedo"))->trigger();
            name = undo ? "menu Undo" : "menu Redo";
        } else {
            const QKeyCombination key = undo         ? Qt::CTRL | Qt::Key_Z
                                        : route == 1 ? Qt::CTRL | Qt::Key_Y
                                                     : Qt::CTRL | Qt::SHIFT | Qt::Key_Z;
            QTest::keyClick(window.get(), key.key(), key.keyboardModifiers());
            name = "key " + QKeySequence(key).toString().toStdString();
        }
        const test::RecordSnapshot now(window->document());
        const test::RecordSnapshot *expected = &before;
        if (undo && model.done > 0)
            expected = &model.before[--model.done];
        else if (!undo && model.done < model.after.size())
            expected = &model.after[model.done++];
        model.fault.clear();
        if (now != *expected)
            model.fault = name + " gave another record:" + now.differenceFrom(*expected);
        else if (stack().index() != static_cast<int>(model.done))
            model.fault = name + " left the history at another step";
        else
            model.fault = viewFault();
        return name;
    }

    // Undoes every step, then redoes every step, by the menu items. The
    // session may end with steps undone; redoing everything goes past them
    // to the record after the last step.
    std::string undoAllRedoAllFault()
    {
        const test::RecordSnapshot final = model.after.empty() ? *model.start : model.after.back();
        while (stack().canUndo())
            item(QStringLiteral("mnuEditUndo"))->trigger();
        // The tiles, the count and the starts as the history began, and the
        // tile that was current when the first step was made.
        const test::RecordSnapshot first = model.before.empty() ? *model.start : model.before[0];
        if (!sameTiles(first, *model.start))
            return "the session's first step did not start from the starting record";
        if (test::RecordSnapshot(window->document()) != first)
            return "undoing everything did not give the starting record:" +
                   test::RecordSnapshot(window->document()).differenceFrom(first);
        while (stack().canRedo())
            item(QStringLiteral("mnuEditRedo"))->trigger();
        if (test::RecordSnapshot(window->document()) != final)
            return "redoing everything did not give the final record:" +
                   test::RecordSnapshot(window->document()).differenceFrom(final);
        return viewFault();
    }

    // Which view shows a keyboard mark, or would once it has the focus.
    std::string keyboardMarkFault() const
    {
        for (const char *name : {"picTile", "picTileset"}) {
            const auto *view = window->findChild<TileView *>(QLatin1String(name));
            if (view->keyboardInUse())
                return std::string("the keyboard mark is on in ") + name;
        }
        return {};
    }

    void run(int steps, bool markFree);

    HistoryModel model;
    // Off for a session of the mouse and shortcuts alone.
    bool keyboardSteps = true;

    unsigned seed = 0;
    Rng rng;
    quorvex::test::TempFolder folder;
    std::unique_ptr<SessionPrompts> prompts;
    std::unique_ptr<SessionFileDialog> dialog;
    std::unique_ptr<SessionExportOptions> exportOptions;
    std::unique_ptr<SessionImportDialog> importDialog;
    std::unique_ptr<FrmMain> window;
    std::deque<std::string> history;
    bool pasteSeen = false;
    bool closedInStep = false;
};

void RandomSession::run(int steps, bool markFree)
{
    const int seconds = soakSeconds();
    if (seconds > 0)
        std::printf("random session: seed %u for %d s\n", seed, seconds);
    QElapsedTimer clock;
    clock.start();
    int step = 0;
    watchHistory();
    for (; seconds > 0 ? clock.elapsed() < seconds * 1000LL : step < steps; ++step) {
        const Tileset before = record();
        prompts->yesToSave = false;
        closedInStep = false;
        if (chance(rng, 0.12))
            note(undoOrRedoStep());
        else
            note(trackedStep([this] { return randomStep(); }));
        ASSERT_TRUE(model.fault.empty()) << model.fault << "\n" << context(step);
        std::string fault = invariantFault();
        ASSERT_TRUE(fault.empty()) << fault << "\n" << context(step);
        fault = lostWorkFault(before, closedInStep);
        ASSERT_TRUE(fault.empty()) << fault << "\n" << context(step);
        if (markFree) {
            fault = keyboardMarkFault();
            ASSERT_TRUE(fault.empty()) << fault << "\n" << context(step);
        }
        if (step % 20 == 0) {
            fault = viewFault();
            ASSERT_TRUE(fault.empty()) << fault << "\n" << context(step);
        }
        if (step % 150 == 74) {
            fault = exportRoundTripFault();
            ASSERT_TRUE(fault.empty()) << fault << "\n" << context(step);
            note("export round trip");
        }
        if (step % 150 == 149) {
            note(trackedStep([&] {
                fault = roundTripFault();
                return std::string("save and Open round trip");
            }));
            ASSERT_TRUE(fault.empty()) << fault << "\n" << context(step);
            ASSERT_TRUE(model.fault.empty()) << model.fault << "\n" << context(step);
            fault = viewFault();
            ASSERT_TRUE(fault.empty()) << fault << "\n" << context(step);
        }
    }
    note("undo everything, redo everything");
    const std::string fault = undoAllRedoAllFault();
    ASSERT_TRUE(fault.empty()) << fault << "\n" << context(step);
    if (seconds > 0)
        std::printf("random session: %d steps, no fault\n", step);
}

TEST_F(RandomSession, KeepsTheRecordViewsAndFilesSound)
{
    run(3000, false);
}

// A mouse user who presses shortcuts never sees a keyboard mark.
TEST_F(RandomSession, MouseAndShortcutsAloneNeverShowAKeyboardMark)
{
    keyboardSteps = false;
    run(1000, true);
}

} // namespace

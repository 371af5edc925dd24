// The main window, its menus, its popup, the messages and dialogs the
// commands raise, System Info, recovery's question and what screen readers
// are given, all read under the pseudo-language: a text still in plain
// English there is a text that never went through the translation system.
// File names, numbers, the system's own reasons and the program's name stay
// as they are.

#include "support/FakePrograms.h"
#include "support/MainWindowFixture.h"
#include "support/TempFolder.h"
#include "support/TestLanguage.h"
#include "support/WhenModalShows.h"

#include "dialogs/FrmAbout.h"
#include "dialogs/QtDialogs.h"
#include "dialogs/QtExportOptionsDialog.h"
#include "document/FileCommands.h"
#include "model/ApplicationTitle.h"
#include "model/TilesetFile.h"
#include "model/TilesetFileName.h"
#include "recovery/RecoveryKeeper.h"
#include "recovery/RecoveryQuestion.h"
#include "recovery/RecoveryRecord.h"
#include "system/Registry.h"

#include <QAccessible>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>
#include <vector>

using namespace quorvex;
using namespace quorvex::test;

namespace {

// Texts that other parts of the editor still show untranslated, each with
// the files that show it. Every row is work still to do there: once those
// texts are translatable this table is empty, and a row left in it fails
// below as soon as its text is translated.
struct KnownException
{
    const char *pattern; // a whole text, as a regular expression
    const char *shownBy;
};
// Empty: every text of the window is translatable.
const std::vector<KnownException> kKnownExceptions = {};

bool isKnownException(const QString &text)
{
    for (const KnownException &known : kKnownExceptions) {
        const QRegularExpression whole(
            QRegularExpression::anchoredPattern(QString::fromUtf8(known.pattern)));
        if (whole.match(text).hasMatch())
            return true;
    }
    return false;
}

// The words of a text that read as plain English once the names that stay
// as they are have been taken out: two or more letters, all of them
// unaccented a to z. Accelerator marks split no word.
QStringList englishWords(QString text, const QStringList &keptAsTheyAre)
{
    for (const QString &kept : keptAsTheyAre)
        text.remove(kept);
    text.remove(QLatin1Char('&'));
    static const QRegularExpression word(QStringLiteral("\\w+"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z]{2,}$"));
    QStringList found;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString each = it.next().captured();
        if (plain.match(each).hasMatch())
            found << each;
    }
    return found;
}

const QDateTime kRecordWritten(QDate(2024, 3, 5), QTime(14, 3));

// One text the user reads or hears, and where it was seen.
struct Seen
{
    QString where;
    QString text;
};

class PseudoLanguageWindow : public MainWindowFixture
{
  protected:
    void SetUp() override
    {
        language_.emplace();
        MainWindowFixture::SetUp();
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        language_.reset();
    }

    void see(const QString &where, const QString &text)
    {
        if (!text.isEmpty())
            seen_.push_back({where, text});
    }

    void seeAccessible(const QString &where, QAccessibleInterface *node, int depth = 0)
    {
        if (!node || depth > 12)
            return;
        see(where + QStringLiteral(" name"), node->text(QAccessible::Name));
        see(where + QStringLiteral(" description"), node->text(QAccessible::Description));
        for (int i = 0; i < node->childCount(); ++i)
            seeAccessible(where + QLatin1Char('/') + QString::number(i), node->child(i), depth + 1);
    }

    void seeMenu(QMenu *menu)
    {
        const QString where = QStringLiteral("menu ") + menu->objectName();
        see(where, menu->title());
        for (QAction *item : menu->actions())
            if (!item->isSeparator())
                see(where + QLatin1Char(' ') + item->objectName(), item->text());
        seeAccessible(where, QAccessible::queryAccessibleInterface(menu));
    }

    // Every menu of the menu bar, opened as the user opens it.
    void seeMenus()
    {
        for (QAction *entry : window->menuBar()->actions()) {
            QMenu *menu = entry->menu();
            window->menuBar()->setActiveAction(entry);
            QCoreApplication::processEvents();
            EXPECT_TRUE(menu->isVisible()) << menu->objectName().toStdString();
            seeMenu(menu);
            menu->close();
            QCoreApplication::processEvents();
        }
    }

    // The sheet's popup, opened by a right press on a tile.
    void seePopup()
    {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            opened = true;
            seeMenu(menu);
            menu->close();
        });
        press(picTileset(), QPointF(5, 5), Qt::RightButton);
        QCoreApplication::processEvents();
        release(picTileset(), QPointF(5, 5), Qt::RightButton);
        EXPECT_TRUE(opened);
    }

    void seeWindow()
    {
        see(QStringLiteral("caption"), window->windowTitle());
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            const QString where = QStringLiteral("widget ") + widget->objectName();
            see(where + QStringLiteral(" tool tip"), widget->toolTip());
            see(where + QStringLiteral(" accessible name"), widget->accessibleName());
            see(where + QStringLiteral(" accessible description"), widget->accessibleDescription());
            if (auto *label = qobject_cast<QLabel *>(widget))
                see(where, label->text());
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                see(where, button->text());
        }
        seeAccessible(QStringLiteral("accessible"),
                      QAccessible::queryAccessibleInterface(window.get()));
    }

    // Every message and file dialog the commands raise, answered from the script.
    void driveCommands(const QString &folder)
    {
        const QString missing = folder + QStringLiteral("/kvqgone0.bin");
        const QString empty = folder + QStringLiteral("/kvqempty.bin");
        {
            QFile file(empty);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(12, '\0'));
        }
        const QString saved = folder + QStringLiteral("/kvqlevel.bin");

        // Paint, so that Undo and Redo name a step.
        press(picTile(), QPointF(3, 3), Qt::LeftButton);
        release(picTile(), QPointF(3, 3), Qt::LeftButton);
        see(QStringLiteral("Undo after painting"), action("mnuEditUndo")->text());
        action("mnuEditUndo")->trigger();
        see(QStringLiteral("Redo after undoing"), action("mnuEditRedo")->text());
        action("mnuEditRedo")->trigger();

        // New's and Open's question, Open's dialog and its two refusals.
        prompts.answers = {MessageAnswer::Cancel, MessageAnswer::No, MessageAnswer::Ok,
                           MessageAnswer::No, MessageAnswer::Ok};
        action("mnuFileNew")->trigger();
        fileDialog.answers = {missing, empty};
        action("mnuFileOpen")->trigger();
        action("mnuFileOpen")->trigger();

        // Save As: a name outside the rule, then a file that exists.
        prompts.answers = {MessageAnswer::Ok, MessageAnswer::No};
        fileDialog.answers = {folder + QStringLiteral("/level.bin"), empty, std::nullopt};
        action("mnuFileSaveAs")->trigger();

        // Saved, then changed by another program before the next Save.
        fileDialog.answers = {saved};
        action("mnuFileSaveAs")->trigger();
        see(QStringLiteral("caption of a saved tileset"), window->windowTitle());
        {
            QFile file(saved);
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write("x");
        }
        prompts.answers = {MessageAnswer::Cancel};
        action("mnuFileSave")->trigger();

        // Delete's question, answered No.
        action("mnuTilesetAdd")->trigger();
        prompts.answers = {MessageAnswer::No};
        action("mnuTilesetDelete")->trigger();

        // System Info, from the About box, where no tool can be started.
        EmptyRegistry registry;
        FakePrograms programs;
        window->setSystemServices(&registry, &programs);
        prompts.answers = {MessageAnswer::Ok};
        bool aboutShown = false;
        QTimer::singleShot(0, window.get(), [&] {
            auto *about = window->findChild<FrmAbout *>();
            ASSERT_NE(about, nullptr);
            aboutShown = true;
            see(QStringLiteral("About box caption"), about->windowTitle());
            for (QWidget *widget : about->findChildren<QWidget *>()) {
                if (auto *label = qobject_cast<QLabel *>(widget))
                    see(QStringLiteral("About box ") + label->objectName(), label->text());
                if (auto *button = qobject_cast<QAbstractButton *>(widget))
                    see(QStringLiteral("About box ") + button->objectName(), button->text());
            }
            QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("cmdSysInfo")),
                              Qt::LeftButton);
            about->done(QDialog::Rejected);
        });
        action("mnuHelpAbout")->trigger();
        EXPECT_TRUE(aboutShown);
        window->setSystemServices(nullptr, nullptr);
        EXPECT_TRUE(prompts.answers.empty());
        EXPECT_TRUE(fileDialog.answers.empty());

        for (const Message &message : prompts.shown) {
            see(QStringLiteral("message title"), message.title);
            see(QStringLiteral("message"), message.text);
        }
        for (const QString &title : fileDialog.titles)
            see(QStringLiteral("file dialog title"), title);
        for (const FileFilter &filter : fileDialog.filters)
            see(QStringLiteral("file dialog filter"), filter.description);
    }

    // The message boxes' own buttons and Export's options dialog, the real
    // ones: the scripted stand-ins never show them. Qt's standard buttons
    // speak Qt's own catalogue, which has no pseudo-language.
    void seeRealDialogs()
    {
        QtPrompts real(window.get());
        for (const MessageButtons buttons :
             {MessageButtons::ReplaceSaveAsCancel, MessageButtons::RecoverDiscard}) {
            bool shown = false;
            whenModalShows([&](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                ASSERT_NE(box, nullptr);
                shown = true;
                for (QAbstractButton *button : box->buttons())
                    if (box->standardButton(button) == QMessageBox::NoButton)
                        see(QStringLiteral("message box button"), button->text());
                box->reject();
            });
            real.showMessage(Message{QStringLiteral("kvqlevel.bin"), kApplicationTitle, buttons,
                                     MessageIcon::Warning});
            EXPECT_TRUE(shown);
        }

        QtExportOptionsDialog options(window.get());
        bool shown = false;
        whenModalShows([&](QWidget *modal) {
            ASSERT_NE(modal, nullptr);
            shown = true;
            see(QStringLiteral("export options caption"), modal->windowTitle());
            for (QLabel *label : modal->findChildren<QLabel *>())
                if (label->objectName() != QLatin1String("variableName"))
                    see(QStringLiteral("export options label"), label->text());
            modal->close();
        });
        ExportSettings settings;
        options.askOptions(QStringLiteral("TI-83+"), QStringLiteral("LEVEL"), {}, settings);
        EXPECT_TRUE(shown);
    }

    // The editor's --help, from the real program started in the pseudo-language.
    void seeHelp()
    {
        const TempFolder runtimeDir;
        ASSERT_TRUE(runtimeDir.isValid());
        QProcessEnvironment environment = quorvex::testing::PseudoLanguage::environment();
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUORVEX_EDITOR), {QStringLiteral("--help")});
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitCode(), 0);
        for (const QString &line : QString::fromUtf8(program.readAllStandardOutput())
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            see(QStringLiteral("--help"), QString(line).remove(QStringLiteral(QUORVEX_EDITOR)));
    }

    // Recovery's question for a titled and an untitled record, with others
    // waiting and a file on the command line, and the report of a record
    // moved aside and one left alone.
    void seeRecovery()
    {
        const QDateTime written = kRecordWritten;
        const QString named = QStringLiteral("/tmp/tiles/kvqabcde.bin");
        for (const QString &fileName : {named, kUntitled}) {
            for (std::size_t others : {std::size_t(0), std::size_t(1), std::size_t(4)}) {
                const RecoveryRecord record{QByteArray(), fileName, std::nullopt, written};
                const Message question = recoveryQuestion(
                    record, others, QStringLiteral("/tmp/kvqother.bin"), QDate(2024, 3, 6));
                see(QStringLiteral("recovery question"), question.text);
                const Message own = recoveryQuestion(record, others, named, QDate(2024, 3, 5));
                see(QStringLiteral("recovery question, file of the command line"), own.text);
            }
        }
        RecoveryScan scan;
        scan.movedAside.push_back(
            {QStringLiteral("/tmp/r/a.record"), QStringLiteral("/tmp/r/a.record.damaged")});
        scan.leftAlone.push_back(recordOfNewerVersionText().arg(QStringLiteral("/tmp/r/b.record")));
        scan.leftAlone.push_back(
            recordNotReadNowText().arg(QStringLiteral("/tmp/r/c.record"), systemReason_));
        scan.leftAlone.push_back(recordOfAnotherUserText().arg(QStringLiteral("/tmp/r/d.record")));
        scan.leftAlone.push_back(
            recordOthersCanChangeText().arg(QStringLiteral("/tmp/r/e.record")));
        scan.leftAlone.push_back(folderOfAnotherUserText().arg(QStringLiteral("/tmp/r")));
        scan.leftAlone.push_back(folderOthersCanChangeText().arg(QStringLiteral("/tmp/r")));
        const std::optional<Message> report = scanReport(scan);
        ASSERT_TRUE(report);
        see(QStringLiteral("recovery report"), report->text);
        see(QStringLiteral("record not removed"),
            recordNotRemovedText().arg(QStringLiteral("/tmp/r/a.record"), systemReason_));
        see(QStringLiteral("record not written"),
            recordNotWrittenText().arg(QStringLiteral("/tmp/r"), systemReason_));
        see(QStringLiteral("recovered not written"),
            recoveredNotWrittenText().arg(QStringLiteral("/tmp/r"), systemReason_,
                                          QStringLiteral("/tmp/r/a.record")));
    }

    // The failures: each seen text in plain English that is neither a
    // name kept as it is nor a known exception.
    QStringList untranslated(const QStringList &keptAsTheyAre) const
    {
        QStringList failures;
        for (const Seen &each : seen_) {
            const QStringList words = englishWords(each.text, keptAsTheyAre);
            if (!words.isEmpty() && !isKnownException(each.text))
                failures << each.where + QStringLiteral(": \"") + each.text +
                                QStringLiteral("\" (") + words.join(QLatin1Char(' ')) +
                                QLatin1Char(')');
        }
        return failures;
    }

    const QString systemReason_ = QString::fromLocal8Bit(std::strerror(ENOSPC));
    std::vector<Seen> seen_;

  private:
    std::optional<quorvex::testing::PseudoLanguage> language_;
};

TEST(PseudoLanguageWords, EnglishIsFoundAndKeptNamesAndAccentedWordsAreNot)
{
    const QStringList kept{QStringLiteral("Quorvex: Tileset Editor"),
                           QStringLiteral("kvqabcde.bin")};
    struct Case
    {
        const char *text;
        QStringList english;
    };
    const std::vector<Case> cases{
        {"Save current Tileset?", {"Save", "current", "Tileset"}},
        {"[Šàvé çûŕŕéñţ Ţîļéšéţ? ~~]", {}},
        {"[Ŕéçôvéŕ ţĥé ûñšàvéð ţîļéš ôƒ kvqabcde.bin ƒŕôm 14:03?]", {}},
        {"[%1] - Quorvex: Tileset Editor", {}},
        {"&Ŕéþļàçé", {}},
        {"[Ţîļé 3] and a glued fragment", {"and", "glued", "fragment"}},
        {"&Replace", {"Replace"}},
        {"1.0 42 x", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(englishWords(QString::fromUtf8(c.text), kept), c.english) << c.text;
}

TEST_F(PseudoLanguageWindow, EveryTextOfTheWindowItsMenusAndItsMessagesIsTranslated)
{
    const TempFolder folder;
    ASSERT_TRUE(folder.isValid());
    seeWindow();
    seeMenus();
    seePopup();
    driveCommands(folder.path());
    seeWindow();
    seeRealDialogs();
    seeRecovery();
    seeHelp();

    // Only file names, the system's reasons, dates and times in the
    // locale's own format and the program's name stay.
    const QLocale locale = QLocale::system();
    QStringList kept{kApplicationTitle,
                     folder.path(),
                     systemReason_,
                     QString::fromLocal8Bit(std::strerror(ENOENT)),
                     locale.toString(QDate::currentDate(), QLocale::ShortFormat),
                     recordTime(kRecordWritten, kRecordWritten.date().addDays(1)),
                     QStringLiteral("/tmp/tiles/kvqabcde.bin"),
                     QStringLiteral("/tmp/tiles"),
                     QStringLiteral("/tmp/r"),
                     QStringLiteral("kvq?????.bin"),
                     QStringLiteral("TI-83")};
    for (const char *file :
         {"kvqabcde.bin", "kvqother.bin", "kvqlevel.bin", "kvqempty.bin", "kvqgone0.bin",
          "a.record.damaged", "a.record", "b.record", "c.record", "d.record", "e.record"})
        kept << QLatin1String(file);
    // The options' names and Qt's own words of a help text, which Qt's
    // catalogue translates.
    for (const char *word : {"--help", "--version", "-h,", "-v,", "Usage:", "[options]",
                             "Options:", "Arguments:", "Displays version information."})
        kept << QLatin1String(word);
    const QStringList failures = untranslated(kept);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    // A row of the known exceptions that no text needs any more is to go.
    for (const KnownException &known : kKnownExceptions) {
        const QRegularExpression whole(
            QRegularExpression::anchoredPattern(QString::fromUtf8(known.pattern)));
        EXPECT_TRUE(std::any_of(seen_.begin(), seen_.end(),
                                [&](const Seen &s) { return whole.match(s.text).hasMatch(); }))
            << "no text left untranslated by " << known.shownBy;
    }
    // Enough was seen for the check to mean something: every kind of place.
    for (const char *where : {"caption", "menu mnuFile", "menu mnuTilesetPopup", "message",
                              "file dialog title", "message box button", "export options caption",
                              "recovery question", "accessible", "--help"}) {
        EXPECT_TRUE(std::any_of(seen_.begin(), seen_.end(), [&](const Seen &s) {
            return s.where.startsWith(QLatin1String(where));
        })) << where;
    }
}

// The untitled marker is data: the caption shows the word in the user's
// language, while the record kept against a crash stores the marker as
// every earlier version wrote it, and reads it back as untitled.
TEST_F(PseudoLanguageWindow, TheUntitledMarkerIsStoredAsItIsAndShownTranslated)
{
    EXPECT_EQ(tileset().fileName, kUntitled);
    EXPECT_FALSE(window->windowTitle().contains(QLatin1String("Untitled")))
        << window->windowTitle().toStdString();
    EXPECT_TRUE(window->windowTitle().contains(untitledName()));
    EXPECT_NE(untitledName(), kUntitled);

    Tileset tiles;
    tiles.tileCount = 1;
    const RecoveryRecord record{tilesetFileBytes(tiles, kHeaderTag), kUntitled, std::nullopt,
                                QDateTime::currentDateTime()};
    const QByteArray stored = encodeRecord(record);
    EXPECT_TRUE(stored.contains("\"fileName\": \"Untitled\"")) << stored.toStdString();
    const std::optional<RecoveryRecord> read = decodeRecord(stored);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->fileName, kUntitled);
    const Message question = recoveryQuestion(*read, 0, std::nullopt, QDate::currentDate());
    EXPECT_FALSE(question.text.contains(QLatin1String("Untitled"))) << question.text.toStdString();
}

} // namespace

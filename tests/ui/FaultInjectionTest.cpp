// A full disk and a failing one under the recovery record and Save: the
// calls fail for real in the process, through a shim preloaded by the
// FaultInjection test of ctest. Whatever fails, the old record or the old
// file stays as it was, and the user is told in the usual form.

#include "support/MainWindowFixture.h"
#include "support/TempFolder.h"

#include "appinfo/AppInfo.h"
#include "document/FileCommands.h"
#include "model/TilesetFile.h"
#include "recovery/RecoveryKeeper.h"
#include "recovery/RecoveryQuestion.h"
#include "recovery/RecoveryScan.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <dlfcn.h>

namespace quorvex::test {
namespace {

using SetRule = void (*)(const char *calls, const char *part, int error);

QByteArray workBytes(const Tileset &tileset)
{
    Tileset copy = tileset;
    packRows(copy);
    return tilesetFileBytes(copy, {}).mid(kHeaderSize);
}

QString folder()
{
    return recoveryFolder(kDesktopId);
}

QStringList records()
{
    return QDir(folder()).entryList({QStringLiteral("*.record")}, QDir::Files);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

struct Fault
{
    const char *name;
    const char *calls;
    int error;
};

const Fault kFaults[] = {
    {"no space left", "write", ENOSPC},
    {"an I/O error on the flush", "fsync", EIO},
};

class FaultInjection : public MainWindowFixture
{
  protected:
    void SetUp() override
    {
        setRule_ = reinterpret_cast<SetRule>(::dlsym(RTLD_DEFAULT, "faultShimSetRule"));
        if (!setRule_)
            GTEST_SKIP() << "needs the fault shim preloaded: ctest -R FaultInjection";
        MainWindowFixture::SetUp();
    }
    void TearDown() override
    {
        if (setRule_)
            setRule_("", "", 0);
        if (window)
            MainWindowFixture::TearDown();
    }
    void failUnder(const Fault &fault, const QString &path)
    {
        setRule_(fault.calls, QFile::encodeName(path).constData(), fault.error);
    }
    void heal() { setRule_("", "", 0); }
    // What an editor that dies leaves: a record of its tiles with tile 0
    // inverted, named after `fileName` when one is given. The work it holds.
    QByteArray leaveRecord(const QString &fileName = {})
    {
        FrmMain killed(&prompts, &fileDialog);
        if (!fileName.isEmpty())
            killed.tileset().fileName = fileName;
        clickButton(killed, "cmdInvert");
        const QByteArray work = workBytes(killed.tileset());
        killed.recovery().waitForWrites();
        killed.hide();
        return work;
    }
    void settle(FrmMain &of)
    {
        QTest::qWait(1100);
        of.recovery().waitForWrites();
        QTest::qWait(50); // the queued report of a failure
    }
    SetRule setRule_ = nullptr;
    TempFolder files;
};

TEST_F(FaultInjection, RecoverKeepsTheOldRecordUntilItsOwnIsOnDisk)
{
    window->hide();
    for (const Fault &fault : kFaults) {
        SCOPED_TRACE(fault.name);
        QDir(folder()).removeRecursively();
        const QByteArray work = leaveRecord(files.filePath(QStringLiteral("kvqkeep1.bin")));
        ASSERT_EQ(records().size(), 1);
        const QString old = QDir(folder()).filePath(records().first());
        const QByteArray oldBytes = bytesOf(old);

        failUnder(fault, folder());
        ScriptedPrompts asked;
        asked.answers = {MessageAnswer::Recover, MessageAnswer::Ok};
        {
            FrmMain started(&asked, &fileDialog);
            started.show();
            started.offerRecovery(std::nullopt);
            settle(started);
            EXPECT_EQ(workBytes(started.tileset()), work) << "recovered all the same";
            EXPECT_EQ(bytesOf(old), oldBytes) << "the only copy stays";
            ASSERT_EQ(asked.shown.size(), 2u);
            const QString told = asked.shown[1].text;
            EXPECT_TRUE(told.startsWith(QStringLiteral("The recovered tiles cannot be kept against "
                                                       "a crash: no recovery record could be "
                                                       "written in ") +
                                        folder()))
                << told.toStdString();
            EXPECT_TRUE(told.contains(old)) << told.toStdString();
            EXPECT_EQ(asked.shown[1].icon, MessageIcon::Warning);
            heal();
            started.hide();
        }
        // Killed now: the next start offers the tiles again.
        const RecoveryScan next = scanRecords(folder());
        EXPECT_EQ(next.records.size(), 1u);
        if (!next.records.empty()) {
            EXPECT_EQ(next.records[0].path, old);
            EXPECT_EQ(next.records[0].record.tilesetBytes.mid(kHeaderSize), work);
        }
    }
}

TEST_F(FaultInjection, TheOldRecordGoesOnceALaterWriteSucceeds)
{
    window->hide();
    leaveRecord();
    const QString old = QDir(folder()).filePath(records().first());
    failUnder(kFaults[0], folder());
    ScriptedPrompts asked;
    asked.answers = {MessageAnswer::Recover, MessageAnswer::Ok};
    FrmMain started(&asked, &fileDialog);
    started.show();
    started.offerRecovery(std::nullopt);
    settle(started);
    ASSERT_TRUE(QFile::exists(old));
    heal();
    clickButton(started, "cmdClear");
    settle(started);
    EXPECT_FALSE(QFile::exists(old));
    EXPECT_EQ(records(), QStringList{QFileInfo(started.recovery().recordPath()).fileName()});
    started.hide();
}

TEST_F(FaultInjection, AFailedRecordWriteLeavesTheLastRecordWhole)
{
    for (const Fault &fault : kFaults) {
        SCOPED_TRACE(fault.name);
        prompts.shown.clear();
        window->hide();
        FrmMain editing(&prompts, &fileDialog);
        editing.show();
        clickButton(editing, "cmdInvert");
        settle(editing);
        const QString path = editing.recovery().recordPath();
        const QByteArray written = bytesOf(path);
        ASSERT_FALSE(written.isEmpty());

        failUnder(fault, folder());
        prompts.answers = {MessageAnswer::Ok};
        clickButton(editing, "cmdClear");
        settle(editing);
        heal();
        EXPECT_EQ(bytesOf(path), written);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].text,
                  recordNotWrittenText().arg(folder(),
                                             QString::fromLocal8Bit(std::strerror(fault.error))));
        editing.hide();
    }
}

TEST_F(FaultInjection, AFailedSaveLeavesTheFileAndTheRecord)
{
    for (const Fault &fault : kFaults) {
        SCOPED_TRACE(fault.name);
        const QString file = files.filePath(QStringLiteral("kvqdisk1.bin"));
        QFile::remove(file);
        prompts.shown.clear();
        fileDialog.answers.push_back(file);
        window->mnuFileSaveClick();
        const QByteArray saved = files.fileBytes(QStringLiteral("kvqdisk1.bin"));
        ASSERT_EQ(saved.mid(kHeaderSize), workBytes(tileset()));

        clickButton(*window, "cmdInvert");
        settle(*window);
        const QString record = window->recovery().recordPath();
        ASSERT_TRUE(QFile::exists(record));
        failUnder(fault, files.path());
        prompts.answers = {MessageAnswer::Ok};
        window->mnuFileSaveClick();
        heal();
        window->recovery().waitForWrites();
        EXPECT_EQ(files.fileBytes(QStringLiteral("kvqdisk1.bin")), saved);
        EXPECT_TRUE(QFile::exists(record)) << "the unsaved tiles are still kept";
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].text,
                  QStringLiteral("The tileset could not be saved to \"%1\".\n\n%2")
                      .arg(file, QString::fromLocal8Bit(std::strerror(fault.error))));
        EXPECT_EQ(files.entries(), QStringList{QStringLiteral("kvqdisk1.bin")})
            << "no temporary file left";
    }
}

// Only the folder's flush after the rename fails: the file is saved, and the
// user is warned that a power cut may still take it.
TEST_F(FaultInjection, AFolderThatCannotBeFlushedIsAWarningNotAFailedSave)
{
    const QString file = files.filePath(QStringLiteral("kvqdisk2.bin"));
    fileDialog.answers.push_back(file);
    window->mnuFileSaveClick();
    clickButton(*window, "cmdInvert");
    prompts.shown.clear();
    prompts.answers = {MessageAnswer::Ok};
    setRule_("fsync", (QFile::encodeName(files.path()) + '$').constData(), EIO);
    window->mnuFileSaveClick();
    heal();
    EXPECT_EQ(files.fileBytes(QStringLiteral("kvqdisk2.bin")).mid(kHeaderSize),
              workBytes(tileset()));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text,
              savedFolderNotSyncedText().arg(file, QString::fromLocal8Bit(std::strerror(EIO))));
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Warning);
    // Saved: the record of the unsaved tiles is gone, and the next Save asks nothing.
    window->recovery().waitForWrites();
    EXPECT_TRUE(records().isEmpty());
}

// A record that cannot be checked is not hidden: its lock cannot be made
// (a read-only folder, say), yet it is offered, and Discard says when it
// cannot remove it. One that cannot be read now is left as it is.
TEST_F(FaultInjection, ARecordWhoseLockCannotBeMadeIsOfferedAndOneThatCannotBeReadIsLeft)
{
    window->hide();
    leaveRecord();
    ASSERT_EQ(records().size(), 1);
    const QString record = QDir(folder()).filePath(records().first());
    const QByteArray bytes = bytesOf(record);

    ScriptedPrompts asked;
    // Offered although its lock could not be made.
    setRule_("open", ".lock", EROFS);
    const RecoveryScan scan = scanRecords(folder());
    heal();
    ASSERT_EQ(scan.records.size(), 1u);
    EXPECT_EQ(scan.records[0].lock, nullptr);

    // Discard where nothing can be removed: said, and the record stays.
    setRule_("unlink", QFile::encodeName(record).constData(), EROFS);
    asked.answers = {MessageAnswer::Discard, MessageAnswer::Ok};
    {
        FrmMain started(&asked, &fileDialog);
        started.show();
        started.offerRecovery(std::nullopt);
        started.hide();
    }
    heal();
    ASSERT_EQ(asked.shown.size(), 2u);
    EXPECT_EQ(asked.shown[1].text,
              recordNotRemovedText().arg(record, QString::fromLocal8Bit(std::strerror(EROFS))));
    EXPECT_EQ(bytesOf(record), bytes);

    // Cannot be read now: left as it is, with a word.
    setRule_("open", QFile::encodeName(record).constData(), EACCES);
    asked.shown.clear();
    asked.answers = {MessageAnswer::Ok};
    {
        FrmMain started(&asked, &fileDialog);
        started.show();
        started.offerRecovery(std::nullopt);
        started.hide();
    }
    heal();
    EXPECT_EQ(asked.texts(), QStringList{recordNotReadNowText().arg(
                                 record, QString::fromLocal8Bit(std::strerror(EACCES)))});
    EXPECT_EQ(records(), QStringList{QFileInfo(record).fileName()}) << "not moved aside";
    EXPECT_EQ(bytesOf(record), bytes);
}

} // namespace
} // namespace quorvex::test

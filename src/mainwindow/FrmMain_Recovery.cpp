// Recovery at start-up: the records of editors that stopped without being
// asked.

#include "mainwindow/FrmMain.h"

#include "appinfo/AppInfo.h"
#include "document/FileCommands.h"
#include "model/ApplicationTitle.h"
#include "recovery/RecoveryKeeper.h"
#include "recovery/RecoveryQuestion.h"

#include <QDate>

namespace quorvex {

void FrmMain::offerRecovery(const std::optional<QString> &commandLineFile)
{
    RecoveryScan scan = scanRecordsAside(recoveryFolder(kDesktopId), commandLineFile);
    if (const std::optional<Message> report = scanReport(scan))
        prompts().showMessage(*report);

    if (!scan.records.empty()) {
        FoundRecord &newest = scan.records.front();
        const MessageAnswer answer = prompts().showMessage(recoveryQuestion(
            newest.record, scan.records.size() - 1, commandLineFile, QDate::currentDate()));
        if (answer == MessageAnswer::Recover) {
            FileCommands files(document_, prompts(), fileDialog(), &fileHistory());
            files.takeTileset(newest.record.tilesetBytes, newest.record.fileName);
            tileset_.fileFingerprint = newest.record.fileFingerprint;
            if (newest.record.fileName != kUntitled)
                fileDialog().setPath(newest.record.fileName);
            // The record recovered from stays until this editor's own is on
            // disk: a crash now still finds the tiles.
            recovery_->writeRecovered(newest);
            return;
        }
        if (answer == MessageAnswer::Discard) {
            if (const FileError error = discardRecord(newest))
                prompts().showMessage(Message{recordNotRemovedText().arg(newest.path, *error),
                                              kApplicationTitle, MessageButtons::Ok,
                                              MessageIcon::Warning});
        }
        // Otherwise the record stays, and its lock goes with `scan`.
    }
    if (commandLineFile)
        openCommandLineFile(*commandLineFile);
}

void FrmMain::keepWorkBeforeSignal()
{
    const bool answeredForThisWork =
        sessionEndAllowedFor_ && sessionEndAsked_ && sameWork(*sessionEndAllowedFor_, tileset_);
    if (answeredForThisWork)
        recovery_->workEnded();
    else
        recovery_->keepLatest();
    recovery_->waitForWrites();
}

} // namespace quorvex

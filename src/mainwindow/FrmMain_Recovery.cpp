// Recovery at start-up: the records of editors that stopped without being
// asked.

#include "mainwindow/FrmMain.h"

#include "appinfo/AppInfo.h"
#include "document/FileCommands.h"
#include "recovery/RecoveryKeeper.h"
#include "recovery/RecoveryQuestion.h"

#include <QDate>

namespace quorvex {

void FrmMain::offerRecovery(const std::optional<QString> &commandLineFile)
{
    RecoveryScan scan = scanRecords(recoveryFolder(kDesktopId));
    if (!scan.movedAside.empty())
        prompts().showMessage(movedAsideReport(scan.movedAside));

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
            // This editor's own record first: a crash now still finds the tiles.
            recovery_->writeNow();
            recovery_->retire(newest);
            return;
        }
        if (answer == MessageAnswer::Discard)
            discardRecord(newest);
        // Otherwise the record stays, and its lock goes with `scan`.
    }
    if (commandLineFile)
        openCommandLineFile(*commandLineFile);
}

} // namespace quorvex

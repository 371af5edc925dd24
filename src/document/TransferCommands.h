#pragma once

// File, Import... and Export..., and files dropped on the window: the
// tileset to and from the other kinds of file quorvex-tiles reads and writes.

#include "document/Environment.h"
#include "document/FileCommands.h"
#include "document/TransferFormats.h"
#include "model/Tileset.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace quorvex {

// The titles of Import's and Export's dialogs.
QString importTitle();
QString exportTitle();
// Asked of a calculator variable named `variable` that holds no tileset, only
// `bytes` bytes of data: whether to read them as tiles of 8 bytes.
QString rawTilesQuestion(const QString &variable, qint64 bytes);
// Asked of the source file `fileName` whose data lie under `parts` labels or
// arrays: which to read.
QString sourcePartsQuestion(const QString &fileName, int parts);
// The answer to that question that reads them all.
QString allSourceParts();
// One label or array among those answers: its name and its size.
QString sourcePartItem(const QString &name, qint64 bytes);

class TransferCommands
{
    Q_DECLARE_TR_FUNCTIONS(TransferCommands)

  public:
    // `settings` holds Export's last choices between exports.
    TransferCommands(FileCommands &files, Tileset &tileset, Prompts &prompts, FileDialog &dialog,
                     ExportOptionsDialog &optionsDialog, ExportSettings &settings,
                     TransferFormats &formats, ImportDialog &importDialog)
        : files_(files), tileset_(tileset), prompts_(prompts), dialog_(dialog),
          optionsDialog_(optionsDialog), settings_(settings), formats_(formats),
          importDialog_(importDialog)
    {
    }

    // The save question, then a file of any kind the library reads, which
    // becomes a new untitled tileset.
    void fileImport();
    // Writes the record to a file of any kind the library writes, changing
    // nothing in the record.
    void fileExport();
    // A file dropped on the window, taken the way dropRoute gave.
    void openDropped(const QString &path);
    void importDropped(const QString &path);

  private:
    // Import after the save question: the file is read in full before the
    // tileset is replaced, so a failure changes nothing. A kind whose data
    // may be laid out in several ways, and a variable of raw sprites, are
    // shown in Import's dialog first, and come in as it shows them.
    void importFile(const QString &path);
    // Reads `path` once into `request`'s first reading, with the first
    // choices Import's dialog would show; whether the dialog is to be shown,
    // with what `request` then holds.
    bool prepareImport(const QString &path, ImportRequest &request);
    // Export's file dialog until a name the chosen kind takes and may be
    // written; no value when the user cancelled.
    std::optional<ExportTarget> chooseExportTarget();
    // Export's options for the target's kind, where it has any; false when
    // the user cancelled.
    bool askExportOptions(const ExportTarget &target);
    void writeExport(const ExportTarget &target);
    void reportFailure(const QString &file, const QString &reason);
    // Tells the user when the plugin that reads and writes the other kinds
    // cannot be had; true then. Loads it when `load`.
    bool reportUnavailable(bool load);
    void showWarnings(const QStringList &warnings);

    FileCommands &files_;
    Tileset &tileset_;
    Prompts &prompts_;
    FileDialog &dialog_;
    ExportOptionsDialog &optionsDialog_;
    ExportSettings &settings_;
    TransferFormats &formats_;
    // How to read a file whose reading is shown before it is taken.
    ImportDialog &importDialog_;
};

enum class DropRoute
{
    Refused,
    Open,   // a tileset file, by its name or its first bytes
    Import, // a file of another kind the library reads
};

struct DropTarget
{
    DropRoute route = DropRoute::Refused;
    QString path;
};

// What a drop of `urls` would do: one local file is opened or imported;
// several files, a folder, a remote file or a kind `catalogue` does not read
// are refused.
DropTarget dropTarget(const QList<QUrl> &urls, const TransferCatalogue &catalogue);

} // namespace quorvex

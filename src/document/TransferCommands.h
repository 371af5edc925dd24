#pragma once

// File, Import... and Export..., and files dropped on the window: the
// tileset to and from the other kinds of file quorvex-tiles reads and writes.

#include "document/Environment.h"
#include "document/FileCommands.h"
#include "document/TransferFormats.h"
#include "model/Tileset.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace quorvex {

inline const QString kImportTitle = QStringLiteral("Import");
inline const QString kExportTitle = QStringLiteral("Export");
// Asked of a calculator variable that holds no tileset: its name, the bytes
// of its data and the whole tiles they make.
inline const QString kRawTilesQuestion =
    QStringLiteral("%1 holds no tileset. Read its %2 bytes as %3 tiles of 8 bytes?");
inline const QString kAllSourceParts = QStringLiteral("All of them, in order");

class TransferCommands
{
  public:
    // `settings` holds Export's last choices between exports.
    TransferCommands(FileCommands &files, Tileset &tileset, Prompts &prompts, FileDialog &dialog,
                     ExportOptionsDialog &optionsDialog, ExportSettings &settings,
                     TransferFormats &formats, ListQuestion &partQuestion)
        : files_(files), tileset_(tileset), prompts_(prompts), dialog_(dialog),
          optionsDialog_(optionsDialog), settings_(settings), formats_(formats),
          partQuestion_(partQuestion)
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
    // tileset is replaced, so a failure changes nothing.
    void importFile(const QString &path);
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
    // Which label or array of a source file to read, where it has several.
    ListQuestion &partQuestion_;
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

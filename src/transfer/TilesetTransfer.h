#pragma once

// The editor's one way into quorvex-tiles' library: which kinds of file it
// reads and writes, reading one into a tileset, and writing the record as
// one. Everything the editor asks of the library passes through here, to the
// transfer plugin (transfer/TransferPlugin.cpp), which is loaded on the first
// call. Without the plugin nothing is importable or exportable, and each
// transfer fails with the reason it could not be loaded.

#include "document/Environment.h"
#include "document/Tileset.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvex {

struct TransferKind
{
    QString name;           // "PNG tile sheet", as the dialogs show it
    QStringList extensions; // lower case, without the dot; the first is added to an untyped name
    QList<ExportOption> options; // what Export asks about a file of this kind
};

// The kinds Import reads and Export writes, without the editor's own file,
// which Open and Save As handle.
QList<TransferKind> importKinds();
QList<TransferKind> exportKinds();

// The largest scale of a PNG sheet; a sheet has 1 to kMaxTiles columns.
int largestSheetScale();

// The kind Export writes for `path`, from its extension; none when the
// library does not write that extension.
std::optional<TransferKind> exportKindOf(const QString &path);
// `path` as Export writes it: with the first extension of `chosen` added
// when the name has none.
QString withExportExtension(const QString &path, const TransferKind &chosen);
// Whether the library reads files with the extension of `path`.
bool isImportable(const QString &path);

// How a transfer went: the reason it failed, as the library gives it for
// `file`, or what it had to drop or make up on the way.
struct TransferOutcome
{
    std::optional<QString> failure;
    QString file;         // the file the failure is about
    QStringList warnings; // each as "file: what", worded for a window
};

// Reads the file at `path` as `quorvex-tiles convert` does without options,
// into the bytes of the tileset file the editor would save from it.
TransferOutcome importTileset(const QString &path, QByteArray &tilesetBytes);

// Checks what needs no writing: that `path` names a file the library can
// write, with a name that kind accepts.
TransferOutcome checkExportPath(const QString &path);

// Writes the tiles in use, the starts and the name to `path`, in the kind its
// extension names, with the settings that kind takes, through a temporary
// file. The warnings say what the file leaves out.
TransferOutcome exportTileset(const Tileset &tileset, const QString &path,
                              const ExportSettings &settings);

// Why Import and Export cannot work in this run: the plugin could not be
// loaded. No value when it was.
std::optional<QString> transferUnavailable();

// Where the plugin is; by default beside the program, in the build, or in
// the installed library folder. Set before the first call.
void setTransferPluginPath(const QString &path);

} // namespace quorvex

#pragma once

// What passes between the editor and the plugin that reads and writes the
// other kinds of file through quorvex-tiles' library. Only Qt's value types
// cross: the tileset as the bytes of its file, paths, names and messages as
// strings, the export's choices as a map. The plugin's metadata lists the
// kinds it handles and describes the options each takes, keyed as in that
// map, so the editor offers them without loading the library.
//
// The interface's id ends in a hash of this file, worked out by the build,
// so an editor never loads a plugin built against another version of it.

#include "transferinterface/TransferInterfaceId.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtPlugin>

namespace quorvex {

// How a read or write went.
struct TransferReport
{
    QString failure;      // why it failed, worded for a window; empty when it worked
    QString file;         // the file the failure is about
    QStringList warnings; // what was dropped or made up, each as "file: what"
    // What an export wrote: the file's size and the SHA-256 of its bytes, so
    // the editor knows what it wrote over its own file without reading it
    // again, when another program may already have changed it.
    qint64 writtenSize = -1;
    QByteArray writtenSha256;

    bool failed() const { return !failure.isEmpty(); }
};

struct ImportResult
{
    TransferReport report;
    // The tileset file the editor would save from what was read.
    QByteArray tilesetBytes;
    // A calculator variable whose data hold no tileset, only bytes that may
    // be raw sprites (as Axe games keep them): its name and the size of its
    // data, so the user can be asked whether to read them as raw tiles.
    // Empty and 0 otherwise.
    QString headlessVariable;
    qint64 headlessBytes = 0;
};

// A part of a source file that can be read alone: the data under one label
// (assembly) or one array (C), and how many bytes it holds.
struct SourcePart
{
    QString name;
    qint64 bytes = 0;
};

// An export's file, described once by the plugin and handed back to it to be
// written, so the kind of a path is worked out in one place.
struct ExportTarget
{
    QString path;         // as it is written: a name without an extension gets the chosen kind's
    QString kind;         // the kind's id in the metadata, "png" or "8xp"
    QString variableName; // what a calculator file names its variable; empty for the other kinds
};

class TilesetTransferInterface
{
  public:
    virtual ~TilesetTransferInterface() = default;

    // Reads the file at `path`, of any kind the plugin reads, as
    // `quorvex-tiles convert` does with the options in `choices`, each under
    // the key of the read option the metadata lists for the kind: a switch
    // as a bool, a number as an int, a text as a string, a text that may be
    // given several times as a string list. A key the kind does not take, or
    // a value its option does not take, is left out; with no choices, as
    // `convert` reads the file without options.
    virtual ImportResult importTileset(const QString &path, const QVariantMap &choices) const = 0;
    // The parts of a source file whose data are plain bytes, in the file's
    // order; empty for a file of another kind or one that cannot be read.
    virtual QList<SourcePart> sourceParts(const QString &path) const = 0;

    // Describes the file Export writes for `path`; a name without an
    // extension gets the first extension of the kind `chosenKind`. Fails for
    // a name the kind refuses; `target.path` is filled in either way.
    virtual TransferReport describeExport(const QString &path, const QString &chosenKind,
                                          ExportTarget &target) const = 0;

    // Writes the tileset held in `tilesetBytes` (a tileset file's bytes, whose
    // head carries the name) to `target`, through a temporary file, with the
    // choices the kind takes from `choices`.
    virtual TransferReport exportTileset(const QByteArray &tilesetBytes, const ExportTarget &target,
                                         const QVariantMap &choices) const = 0;
};

} // namespace quorvex

Q_DECLARE_INTERFACE(quorvex::TilesetTransferInterface, QUORVEX_TRANSFER_IID)

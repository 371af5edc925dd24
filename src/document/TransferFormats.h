#pragma once

// The other kinds of file Import reads and Export writes, as the transfer
// plugin's metadata lists them, and the plugin itself, which is loaded only
// when a file is really read or written.

#include "document/Environment.h"
#include "transferinterface/TilesetTransferInterface.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvex {

struct TransferKind
{
    QString id;             // what the plugin calls it, "png"
    QString name;           // as the dialogs show it, "PNG tile sheet"
    QStringList extensions; // lower case, without the dot; the first is added to an untyped name
    bool reads = false;
    bool writes = false;
    bool tilesetFile = false;          // the editor's own kind, which Open and Save As handle
    QList<TransferOption> options;     // what Export asks about a file of this kind
    QList<TransferOption> readOptions; // what a reading of it may be asked
    // Import shows what a reading of it would make before taking it.
    bool previewOnImport = false;
};

struct TransferCatalogue
{
    QList<TransferKind> kinds;

    // The kinds Import and Export offer: all but the editor's own.
    QList<TransferKind> readKinds() const;
    QList<TransferKind> writtenKinds() const;
    const TransferKind *kindWithId(const QString &id) const;
    // Whether a kind that is read, the editor's own too, has the extension
    // of `path`.
    bool reads(const QString &path) const;
    // That kind; null where none is.
    const TransferKind *readKindOf(const QString &path) const;
};

// The catalogue in a plugin's metadata (the object under "MetaData"). What it
// does not understand it leaves out.
TransferCatalogue catalogueFromMetaData(const QJsonObject &metaData);

class TransferFormats
{
  public:
    virtual ~TransferFormats() = default;
    // Why Import and Export cannot work in this run: the plugin is missing,
    // belongs to another version of the editor or would not load. No value
    // while they can.
    virtual std::optional<QString> unavailable() = 0;
    // What the plugin reads and writes, without loading it; empty while it
    // is unavailable.
    virtual const TransferCatalogue &catalogue() = 0;
    // The plugin, loaded on the first call; null when it is unavailable.
    virtual const TilesetTransferInterface *transfer() = 0;
};

} // namespace quorvex

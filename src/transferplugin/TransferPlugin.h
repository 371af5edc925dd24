#pragma once

// The editor's way into quorvex-tiles' library. It is built as a plugin that
// the editor loads when a file of another kind is first read or written, so
// the calculator part's libraries (libtifiles and the seven it brings) stay
// out of every start of the editor. Its metadata, written from the library's
// kind table by the build, lists the kinds it reads and writes.

#include "transferinterface/TilesetTransferInterface.h"

#include <QObject>

namespace quorvex {

class TransferPlugin : public QObject, public TilesetTransferInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUORVEX_TRANSFER_IID FILE "TransferKinds.json")
    Q_INTERFACES(quorvex::TilesetTransferInterface)

  public:
    ImportResult importTileset(const QString &path, const QVariantMap &choices) const override;
    QList<SourcePart> sourceParts(const QString &path) const override;
    TransferReport describeExport(const QString &path, const QString &chosenKind,
                                  ExportTarget &target) const override;
    TransferReport exportTileset(const QByteArray &tilesetBytes, const ExportTarget &target,
                                 const QVariantMap &choices) const override;
};

} // namespace quorvex

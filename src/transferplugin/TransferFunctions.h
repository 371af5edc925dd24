#pragma once

// What the transfer plugin offers the editor: the functions of
// ui/TilesetTransfer.h, reached through one table the editor asks the plugin
// for when it first needs one of them.

#include "transfer/TilesetTransfer.h"

namespace quorvex {

// Raised whenever the table changes, so an editor never calls into a plugin
// built from other sources.
constexpr int kTransferFunctionsVersion = 2;

struct TransferFunctions
{
    int version = kTransferFunctionsVersion;
    QList<TransferKind> (*importKinds)();
    QList<TransferKind> (*exportKinds)();
    int (*largestSheetScale)();
    std::optional<TransferKind> (*exportKindOf)(const QString &path);
    QString (*withExportExtension)(const QString &path, const TransferKind &chosen);
    bool (*isImportable)(const QString &path);
    TransferOutcome (*importTileset)(const QString &path, QByteArray &tilesetBytes);
    TransferOutcome (*checkExportPath)(const QString &path);
    TransferOutcome (*exportTileset)(const Tileset &tileset, const QString &path,
                                     const ExportSettings &settings);
};

} // namespace quorvex

// The plugin's one exported symbol.
#define QUORVEX_TRANSFER_FUNCTIONS_SYMBOL "quorvexTransferFunctions"

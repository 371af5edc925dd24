// A transfer plugin as a build against an older interface would leave it:
// the same kinds in its metadata, another interface id. The editor must
// neither offer its kinds nor load it.

#include <QObject>
#include <QtPlugin>

class StaleTransferPlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.quorvex.tileset_editor.TilesetTransferInterface/0" FILE
                          "TransferKinds.json")
};

#include "StaleTransferPlugin.moc"

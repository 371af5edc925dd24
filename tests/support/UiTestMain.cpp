#include "transfer/TransferPluginLoader.h"

#include <QApplication>
#include <gtest/gtest.h>

// Widget tests never need a display: they run on the offscreen platform
// unless the caller chose another one on purpose.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quorvex::setTransferPluginPath(QStringLiteral(QUORVEX_TRANSFER_PLUGIN));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

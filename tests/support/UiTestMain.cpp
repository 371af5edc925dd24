#include "support/TestLanguage.h"
#include "transfer/TransferPluginLoader.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets a data folder of its own: a window a test destroys without
// the save question leaves its recovery record there, and no later test may
// meet it as a question nobody scripted, nor may any test touch the user's.
class PrivateDataFolder : public ::testing::EmptyTestEventListener
{
  public:
    void OnTestStart(const ::testing::TestInfo &) override
    {
        folder_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder_->path()));
    }
    void OnTestEnd(const ::testing::TestInfo &) override { folder_.reset(); }

  private:
    std::unique_ptr<QTemporaryDir> folder_;
};

} // namespace

// Widget tests never need a display: they run on the offscreen platform
// unless the caller chose another one on purpose.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Before the application, which may look at the data folder as it starts.
    QTemporaryDir startFolder;
    qputenv("XDG_DATA_HOME", QFile::encodeName(startFolder.path()));
    quorvex::testing::pinEnglishEnvironment();
    QApplication app(argc, argv);
    quorvex::testing::installEnglishCatalogues();
    quorvex::setTransferPluginPath(QStringLiteral(QUORVEX_TRANSFER_PLUGIN));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new PrivateDataFolder);
    return RUN_ALL_TESTS();
}

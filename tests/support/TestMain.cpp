#include "support/TestLanguage.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// The tests without a window: an application object only so that the
// translators have somewhere to be installed.
int main(int argc, char **argv)
{
    quorvex::testing::pinEnglishEnvironment();
    QCoreApplication application(argc, argv);
    quorvex::testing::installEnglishCatalogues();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

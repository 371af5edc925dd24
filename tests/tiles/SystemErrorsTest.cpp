// The system's reasons for a failed read or write become our sentences by
// their error code, whatever language Qt and the C library speak: Qt's
// French catalogue turns its own texts French, and they must still be known.

#include "libtiles/SystemErrors.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSaveFile>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

using namespace quorvex;

// Qt's own French texts, installed for the test's length; ours stay English.
class QtInFrench : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(qtFrench.load(QStringLiteral("qtbase_fr"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            << "Qt's French catalogue (qt6-translations-l10n) is missing";
        ASSERT_TRUE(QCoreApplication::installTranslator(&qtFrench));
    }
    void TearDown() override { QCoreApplication::removeTranslator(&qtFrench); }

    QTranslator qtFrench;
};

TEST_F(QtInFrench, AFolderOpenedAsAFileIsNamedSo)
{
    test::TempFolder folder;
    QFile read(folder.path());
    ASSERT_FALSE(read.open(QIODevice::ReadOnly));
    QSaveFile write(folder.path());
    ASSERT_FALSE(write.open(QIODevice::WriteOnly));
    // Qt's words are French now, so matching English ones would miss them.
    ASSERT_NE(read.errorString(), QStringLiteral("file to open is a directory"));
    ASSERT_NE(write.errorString(), QStringLiteral("Filename refers to a directory"));

    EXPECT_EQ(tiles::failureSentence(read.errorString(), false),
              QStringLiteral("It is a folder, not a file."));
    EXPECT_EQ(tiles::failureSentence(write.errorString(), true),
              QStringLiteral("It is a folder, not a file."));
}

TEST_F(QtInFrench, EachKnownCodeGivesItsSentenceFromQtsTextOrTheCLibrarys)
{
    const struct
    {
        int code;
        const char *reading;
        const char *writing;
    } cases[] = {
        {ENOENT, "The file does not exist.", "The folder it would go in does not exist."},
        {EACCES, "The system denies permission to read it.",
         "The system denies permission to write it."},
        {ENOSPC, "The disk is full.", "The disk is full."},
        {EDQUOT, "The disk quota is used up.", "The disk quota is used up."},
        {EFBIG, "The file is larger than the system allows.",
         "The file would be larger than the system allows."},
        {EROFS, "The disk is read-only.", "The disk is read-only."},
        {EIO, "The disk reports an input/output error.", "The disk reports an input/output error."},
    };
    for (const auto &known : cases) {
        SCOPED_TRACE(std::strerror(known.code));
        for (const QString &reason :
             {qt_error_string(known.code), QString::fromLocal8Bit(std::strerror(known.code))}) {
            EXPECT_EQ(tiles::failureSentence(reason, false), QString::fromUtf8(known.reading));
            EXPECT_EQ(tiles::failureSentence(reason, true), QString::fromUtf8(known.writing));
        }
    }
}

TEST(SystemErrors, AnUnknownReasonBecomesASentenceAroundIt)
{
    EXPECT_EQ(tiles::failureSentence(QStringLiteral("stale file handle"), false),
              QStringLiteral("It could not be read: Stale file handle."));
    EXPECT_EQ(tiles::failureSentence(QString(), true),
              QStringLiteral("The system gave no reason why it could not be written."));
}

} // namespace

// The fuzzer's seed corpus (and anything it found and was added there) read
// again in the ordinary build, under the same oracle.

#include "support/TilesetBytesCheck.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(FuzzCorpus, EveryFileReadsBackSoundly)
{
    const QDir corpus(QStringLiteral(QUORVEX_FUZZ_CORPUS_DIR));
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "no corpus in " << QUORVEX_FUZZ_CORPUS_DIR;
    for (const QString &name : files) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(quorvex::test::tilesetBytesFault(bytes), std::string()) << name.toStdString();
    }
}

} // namespace

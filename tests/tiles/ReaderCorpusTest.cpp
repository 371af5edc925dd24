// The seed corpora of the calculator file, PNG and hex text fuzzers (and whatever was
// added there from their runs) read again in the ordinary build, under the
// fuzzers' oracles.

#include "support/TilesReaderChecks.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

void replay(const char *corpusName, std::string (*fault)(const QByteArray &))
{
    const QDir corpus(QStringLiteral(QUORVEX_FUZZ_DIR "/") + QLatin1String(corpusName));
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "no corpus in " << corpus.path().toStdString();
    for (const QString &name : files) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(fault(file.readAll()), std::string()) << name.toStdString();
    }
}

TEST(ReaderCorpus, CalculatorFilesReadSoundly)
{
    replay("calculator-corpus", quorvex::test::calculatorReaderFault);
}

TEST(ReaderCorpus, PngSheetsReadSoundly)
{
    replay("png-corpus", quorvex::test::pngReaderFault);
}

TEST(ReaderCorpus, HexTextsReadSoundly)
{
    replay("hex-corpus", quorvex::test::hexReaderFault);
}

} // namespace

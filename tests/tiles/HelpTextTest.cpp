// What the command line says about its options, against checked-in copies:
// the help and the refusals of a misused option are the program's own
// words, which nothing may change by accident.

#include "support/TempFolder.h"
#include "tiles/TilesTestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace quorvex;

QByteArray golden(const char *name)
{
    QFile file(QStringLiteral(QUORVEX_GOLDEN_DIR "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

TEST(HelpText, IsTheCheckedInTextByteForByte)
{
    test::TempFolder folder;
    const test::ToolRun run = test::runTiles({"--help"}, folder.path());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QByteArray());
    EXPECT_EQ(run.out.toStdString(), golden("help.txt").toStdString());
}

// Each misuse of an option and the first line the program answers with,
// one pair to a misuse in the checked-in file: a number out of range, a
// word that is no choice, an option the files at hand do not take, an
// option of the other command.
TEST(HelpText, MisusedOptionsAreRefusedInTheCheckedInWords)
{
    test::TempFolder folder;
    folder.writeFile(QStringLiteral("kvqabcde.bin"), test::workedExample());
    const QList<QByteArray> lines = golden("option-misuse.txt").split('\n');
    QStringList seen, expected;
    for (qsizetype index = 0; index + 1 < lines.size(); index += 2) {
        const QStringList arguments =
            QString::fromUtf8(lines[index]).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const test::ToolRun run = test::runTiles(arguments, folder.path());
        EXPECT_EQ(run.exitCode, 2) << lines[index].toStdString();
        seen << QString::fromUtf8(lines[index]) + QLatin1Char('\n') +
                    QString::fromUtf8(run.err.split('\n').constFirst());
        expected << QString::fromUtf8(lines[index]) + QLatin1Char('\n') +
                        QString::fromUtf8(lines[index + 1]);
    }
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(seen.join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString());
}

} // namespace

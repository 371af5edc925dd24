// The kind table is the one list of kinds: what the manual page says is read
// and written, and what --to takes, must be what the table holds.

#include "libtiles/FileKind.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using namespace quorvex::tiles;

// Sorted and joined, so a failure shows which extension is missing.
std::string listed(const QSet<QString> &set)
{
    // Copies the set into a list so it can be sorted, so two sets with the same members give the
    // same string and a failing comparison shows the extension held on one side only.
    QStringList list(set.cbegin(), set.cend());
    list.sort();
    return list.join(QLatin1Char(' ')).toStdString();
}

// Takes a pointer to one of KindInfo's bool flags, such as &KindInfo::readable, and gathers the
// extensions of every kind whose flag is true.
QSet<QString> extensionsWhere(bool KindInfo::*able)
{
    QSet<QString> extensions;
    for (const KindInfo &info : fileKinds())
        if (info.*able)
            for (const QString &extension : info.extensions)
                extensions << extension;
    return extensions;
}

QSet<QString> extensionsIn(const QString &text)
{
    QSet<QString> extensions;
    // Captures lowercase letters and digits after a dot, without the dot, so "(.bin, .8xp)" gives
    // bin and 8xp.
    static const QRegularExpression extension(QStringLiteral("\\.([a-z0-9]+)"));
    for (const auto &match : extension.globalMatch(text))
        extensions << match.captured(1);
    return extensions;
}

QString manualPage()
{
    // A page that cannot be opened gives an empty string, on which the test below stops.
    QFile file(QStringLiteral(QUORVEX_FUZZ_DIR "/../packaging/quorvex-tiles.1"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(KindTable, EachExtensionNamesOneKind)
{
    QSet<QString> seen;
    for (const KindInfo &info : fileKinds()) {
        // The flags must agree with the function pointers: readable exactly when there is a
        // reader, writable exactly when there is a writer.
        EXPECT_EQ(info.readable, info.reader != nullptr);
        EXPECT_EQ(info.writable, info.writer != nullptr);
        for (const QString &extension : info.extensions) {
            // Fails on the second kind to claim an extension, and names that extension.
            EXPECT_FALSE(seen.contains(extension)) << extension.toStdString();
            seen << extension;
        }
    }
}

TEST(KindTable, ManualPageListsTheKindsTheTableReadsAndWrites)
{
    const QString page = manualPage();
    ASSERT_FALSE(page.isEmpty());
    // Matches the troff text of the convert section: group 1 is the parenthesised list after .I
    // IN, and group 2 the list after .I OUT.
    const QRegularExpression lists(QStringLiteral(
        "Reads\\n\\.I IN\\n\\(([^)]*)\\)\\nand writes\\n\\.I OUT\\n\\(([^)]*), or\\n"));
    const auto match = lists.match(page);
    ASSERT_TRUE(match.hasMatch()) << "the convert section's lists of kinds";
    EXPECT_EQ(listed(extensionsIn(match.captured(1))),
              listed(extensionsWhere(&KindInfo::readable)));
    EXPECT_EQ(listed(extensionsIn(match.captured(2))),
              listed(extensionsWhere(&KindInfo::writable)));

    // Each kind has its own paragraph, headed by its extensions.
    QSet<QString> described;
    // Matches a .TP paragraph whose bold heading starts with a dot; every extension on that
    // heading counts as described.
    static const QRegularExpression heading(QStringLiteral("\\n\\.TP\\n\\.B (\\.[^\\n]*)"));
    for (const auto &entry : heading.globalMatch(page))
        described += extensionsIn(entry.captured(1));
    for (const KindInfo &info : fileKinds())
        for (const QString &extension : info.extensions)
            EXPECT_TRUE(described.contains(extension)) << extension.toStdString();

    const QRegularExpression to(QStringLiteral("\\n\\.BI \\\\-\\\\-to \"([^\\n]*)\"\\n"));
    const auto toMatch = to.match(page);
    ASSERT_TRUE(toMatch.hasMatch());
    QString names = toMatch.captured(1);
    // This is a plain string replace, not a regex: each troff font-switched '|' separator becomes
    // a space, so the names can be split.
    names.replace(QStringLiteral("\\fR|\\fP"), QStringLiteral(" "));
    QSet<QString> textNames;
    // Only kinds with a text name take part in the comparison with --to.
    for (const KindInfo &info : fileKinds())
        if (!info.textName.isEmpty())
            textNames << info.textName;
    const QStringList given = names.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    EXPECT_EQ(listed(QSet<QString>(given.cbegin(), given.cend())), listed(textNames));
}

} // namespace

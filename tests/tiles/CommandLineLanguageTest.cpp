// quorvex-tiles speaks the user's language: its refusals, warnings, usage
// and help in French under a French locale, with the exit codes as in
// English; and under the pseudo-language nothing of its own in plain
// English, so a text that escaped translation shows.

#include "support/TempFolder.h"
#include "tiles/TilesTestSupport.h"
#include "translation/Translations.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using namespace quorvex;

// Extra environment for runTiles. Only LANG is set, so each French run differs from its English
// twin in the locale alone.
const QStringList kFrench = {QStringLiteral("LANG=fr_FR.UTF-8")};

// Files the runs below read: a tileset of 90 tiles, more than a picture
// holds, and the one-tile worked example.
void writeInputs(const test::TempFolder &folder)
{
    folder.writeFile(QStringLiteral("kvqmany.bin"), test::randomTilesetFile(90, 7, "MANY_"));
    folder.writeFile(QStringLiteral("kvqabcde.bin"), test::workedExample());
}

TEST(CommandLineLanguage, FrenchLocaleGetsFrenchMessagesWithTheSameExitCodes)
{
    test::TempFolder folder;
    writeInputs(folder);
    const struct
    {
        const char *what;
        QStringList arguments;
        int exitCode;
        // Compared as a whole, so a missing newline or an untranslated usage line fails as surely
        // as a wrong message.
        const char *err; // the whole of standard error
    } cases[] = {
        {"a missing input",
         {"convert", "absent.png", "kvqabcde.bin"},
         1,
         "quorvex-tiles: absent.png: Le fichier n'existe pas.\n"},
        {"a warning, its prefix translated",
         {"convert", "kvqmany.bin", "kvqmany.8xi", "--first", "3"},
         0,
         "quorvex-tiles: kvqmany.8xi: avertissement\u00a0: Les tuiles 0 à 2 et les tuiles 87 à "
         "89 sur 90 sont laissées hors de l'image, qui en contient 84.\n"},
        {"a plural of one",
         {"convert", "kvqabcde.bin"},
         2,
         "quorvex-tiles: convert prend ENTRÉE et SORTIE, 1 donné.\n"
         "Utilisation\u00a0: quorvex-tiles info [--json] FICHIER...\n"
         "              quorvex-tiles convert [OPTIONS] ENTRÉE SORTIE\n"
         "Essayez «\u00a0quorvex-tiles --help\u00a0» pour en savoir plus.\n"},
        {"an option the output does not take",
         {"convert", "kvqabcde.bin", "a.c", "--syntax", "tasm"},
         2,
         "quorvex-tiles: --syntax tasm ne convient pas à un fichier .c\u00a0: c est pour .c et "
         ".h, tasm et plain pour .asm, .inc et .z80.\n"
         "Utilisation\u00a0: quorvex-tiles info [--json] FICHIER...\n"
         "              quorvex-tiles convert [OPTIONS] ENTRÉE SORTIE\n"
         "Essayez «\u00a0quorvex-tiles --help\u00a0» pour en savoir plus.\n"},
        {"an unknown option",
         {"--bogus"},
         2,
         "quorvex-tiles: L'option --bogus n'existe pas\u00a0; --help les énumère.\n"
         "Utilisation\u00a0: quorvex-tiles info [--json] FICHIER...\n"
         "              quorvex-tiles convert [OPTIONS] ENTRÉE SORTIE\n"
         "Essayez «\u00a0quorvex-tiles --help\u00a0» pour en savoir plus.\n"},
    };
    for (const auto &run : cases) {
        SCOPED_TRACE(run.what);
        // kFrench is passed as the fourth argument, the environment entries for the child run.
        const test::ToolRun french = test::runTiles(run.arguments, folder.path(), {}, kFrench);
        EXPECT_EQ(french.exitCode, run.exitCode);
        EXPECT_EQ(french.err.toStdString(), run.err);
        // The same run in English ends the same way, in other words.
        const test::ToolRun english = test::runTiles(run.arguments, folder.path());
        EXPECT_EQ(english.exitCode, run.exitCode);
        EXPECT_NE(english.err, french.err);
    }
}

TEST(CommandLineLanguage, FrenchHelpKeepsTheOptionsAndTheExamplesAsTyped)
{
    test::TempFolder folder;
    // Help goes to standard output and exits 0, as in English.
    const test::ToolRun run = test::runTiles({"--help"}, folder.path(), {}, kFrench);
    EXPECT_EQ(run.exitCode, 0);
    const QString help = QString::fromUtf8(run.out);
    EXPECT_TRUE(help.startsWith(QStringLiteral("Utilisation\u00a0: quorvex-tiles info")));
    // The fragments mix translated labels with option names, a placeholder the translation chose
    // (NOM) and an example command kept exactly as typed. The last fragment spans a line break, so
    // it also pins where the French was wrapped.
    for (const char *line :
         {"\nOptions\u00a0:\n", "\nExemples\u00a0:\n",
          "\n  --picture D       Sortie .83i/.8xi\u00a0: la variable, Pic1 à Pic9 ou Pic0\n",
          "\n  --label NOM       Entrée .asm/.inc/.z80",
          "\n  quorvex-tiles convert kvqabcde.bin - --to asm | less\n",
          "avec le code 0. Une\nsortie n'est jamais à moitié écrite"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(line))) << line;
}

// A terminal of 80 columns shows the help without a line folded, whatever
// the language: a translation is wrapped by hand, as the English is.
TEST(CommandLineLanguage, HelpKeepsTo80ColumnsInEveryLanguage)
{
    test::TempFolder folder;
    // C.UTF-8 gives the English text. Each other locale is checked on whatever text it gets.
    for (const char *locale : {"C.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"}) {
        SCOPED_TRACE(locale);
        const test::ToolRun run = test::runTiles({"--help"}, folder.path(), {},
                                                 {QStringLiteral("LANG=") + QLatin1String(locale)});
        EXPECT_EQ(run.exitCode, 0);
        // size() counts UTF-16 units, and the accented letters and no-break spaces here are one
        // unit each, so it matches the columns a terminal uses. The empty piece after the final
        // newline passes trivially.
        for (const QString &line : QString::fromUtf8(run.out).split(QLatin1Char('\n')))
            EXPECT_LE(line.size(), 80) << line.toStdString();
    }
}

// Where a tileset is held is worded whole for each kind of variable, so that
// French agrees "archived" with a program (masculine) and an AppVar or a
// picture (feminine).
TEST(CommandLineLanguage, HeldInAgreesWithTheKindOfVariable)
{
    test::TempFolder folder;
    // Both files hold the same tileset under the same name and the same trailing true. They differ
    // only in the variable's first field and the extension, so the expected lines differ by the
    // kind's word, "protégé" and the ending of "archivé(e)".
    const QByteArray tileset = test::workedExample();
    folder.writeFile(
        QStringLiteral("kvqabcde.8xv"),
        test::variableFile(true, {{0x15, "KVQABCDE", test::programData(tileset), true}}));
    folder.writeFile(
        QStringLiteral("kvqabcde.8xp"),
        test::variableFile(true, {{0x06, "KVQABCDE", test::programData(tileset), true}}));
    const struct
    {
        const char *file;
        const char *heldIn;
    } cases[] = {
        {"kvqabcde.8xv", "  contenu dans: AppVar KVQABCDE de la TI-83+, archivée\n"},
        {"kvqabcde.8xp", "  contenu dans: programme KVQABCDE de la TI-83+, protégé, archivé\n"},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.file);
        const test::ToolRun run =
            test::runTiles({"info", testCase.file}, folder.path(), {}, kFrench);
        // The error text is streamed on failure, so a refusal shows why.
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // contains, not equals: only the held-in line is pinned, whatever else info prints.
        EXPECT_TRUE(QString::fromUtf8(run.out).contains(QString::fromUtf8(testCase.heldIn)))
            << run.out.toStdString();
    }
}

TEST(CommandLineLanguage, InfoJsonKeepsItsKeysAndTranslatesOnlyItsMessages)
{
    test::TempFolder folder;
    writeInputs(folder);
    // One missing file and one good one, so the output carries one failure object and then one
    // report.
    const QStringList arguments = {"info", "--json", "absent.png", "kvqabcde.bin"};
    const test::ToolRun english = test::runTiles(arguments, folder.path());
    const test::ToolRun french = test::runTiles(arguments, folder.path(), {}, kFrench);
    EXPECT_EQ(french.exitCode, english.exitCode);
    const QList<QByteArray> englishLines = english.out.trimmed().split('\n');
    const QList<QByteArray> frenchLines = french.out.trimmed().split('\n');
    // Each file gives exactly one JSON line, the failure included. The ASSERTs stop the test
    // before it indexes lines that are not there.
    ASSERT_EQ(frenchLines.size(), 2);
    ASSERT_EQ(englishLines.size(), 2);
    for (qsizetype at = 0; at < frenchLines.size(); ++at) {
        const QJsonObject inFrench = QJsonDocument::fromJson(frenchLines[at]).object();
        const QJsonObject inEnglish = QJsonDocument::fromJson(englishLines[at]).object();
        // QJsonObject keeps its keys sorted, so equal lists mean the same key set. Only "error"
        // may differ in value; every other value, numbers and names included, must match the
        // English exactly.
        EXPECT_EQ(inFrench.keys(), inEnglish.keys());
        for (const QString &key : inEnglish.keys())
            if (key != QLatin1String("error")) {
                EXPECT_EQ(inFrench.value(key), inEnglish.value(key)) << key.toStdString();
            }
    }
    // The first line belongs to absent.png, so its message is the translated "does not exist".
    const QJsonObject failure = QJsonDocument::fromJson(frenchLines[0]).object();
    EXPECT_EQ(failure.value(QLatin1String("error")).toString(),
              QStringLiteral("Le fichier n'existe pas."));
}

// What is left of `text` that is plain English: words of ASCII letters alone,
// once the program's name, options, file names and extensions, the words
// typed on the command line (commands, kinds, syntaxes) and what the user
// typed, quoted back, are taken out.
QStringList plainEnglishWords(QString text)
{
    // Four alternatives are removed whole: the program name; an option of one or two dashes up to
    // a word boundary; any run of non-spaces ending in a dot and letters or digits, which covers
    // file names and bare extensions like .8xp; and anything in double quotes, where the program
    // quotes back what was typed.
    static const QRegularExpression typed(
        QStringLiteral(R"(quorvex-tiles|--?[a-z]+\b|\S*\.[A-Za-z0-9]+\b|"[^"]*")"));
    // Two or more ASCII letters with no letter of any script and no digit touching either side. So
    // "Ŵarning" yields nothing, because "arning" follows a letter, and "Pic1" yields nothing,
    // because every ASCII run in it touches a letter or a digit. Single letters are never counted.
    static const QRegularExpression word(
        QStringLiteral(R"((?<![\p{L}\d])[A-Za-z]{2,}(?![\p{L}\d]))"));
    // Values typed on the command line read the same in every language, so they are not English to
    // be caught.
    static const QStringList commandWords = {QStringLiteral("info"), QStringLiteral("convert"),
                                             QStringLiteral("asm"),  QStringLiteral("hex"),
                                             QStringLiteral("bin"),  QStringLiteral("png"),
                                             QStringLiteral("tasm"), QStringLiteral("plain")};
    // Removal comes first, so words inside file names and options never reach the search. For
    // example, "quorvex-tiles: a.c: warning: x" becomes ": : warning: x" and yields only
    // "warning".
    text.remove(typed);
    QStringList found;
    for (auto match = word.globalMatch(text); match.hasNext();) {
        const QString candidate = match.next().captured();
        if (!commandWords.contains(candidate))
            found << candidate;
    }
    return found;
}

TEST(CommandLineLanguage, PseudoLanguageLeavesNoPlainEnglish)
{
    test::TempFolder folder;
    writeInputs(folder);
    // A hex file whose second group holds letters that are not hex digits, to draw the read error.
    folder.writeFile(QStringLiteral("bad.hex"), "3C42 81XY\n");
    // LANG stays English, so any text the pseudo-language leaves untouched comes out in plain
    // English and is caught.
    const QStringList pseudo = {QStringLiteral("LANG=en_US.UTF-8"),
                                QStringLiteral("LANGUAGE=") + pseudoLanguage()};
    // Each run draws a different message: errors on input and output, the warning with and without
    // --first, usage errors from no arguments, an unknown command or an unknown option, and the
    // help.
    const QList<QStringList> runs = {
        {"convert", "absent.png", "kvqabcde.bin"},
        {"convert", "kvqmany.bin", "kvqmany.8xi", "--first", "3"},
        {"convert", "kvqmany.bin", "kvqmany.8xi"},
        {"convert", "bad.hex", "kvqabcde.bin"},
        {"convert", "kvqabcde.bin", "a.c", "--syntax", "tasm"},
        {"convert", "kvqabcde.bin", "-", "--to", "pdf"},
        {"convert", "kvqabcde.bin", "kvqabcde.xyz"},
        {"convert", "kvqabcde.bin", "1KVQ.8xp"},
        {"convert", "-", "kvqabcde.bin"},
        {"info", "--columns", "3", "kvqabcde.bin"},
        {"--bogus"},
        {"--count"},
        {},
        {"frobnicate"},
        {"--help"},
    };
    for (const QStringList &arguments : runs) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const test::ToolRun run = test::runTiles(arguments, folder.path(), {}, pseudo);
        // An ASSERT, so a run with exit code -1 ends the test rather than having its output
        // judged.
        ASSERT_NE(run.exitCode, -1);
        // Both streams together, since every message must be translated wherever it goes.
        QString shown = QString::fromUtf8(run.err + run.out);
        // Help's examples are commands as typed.
        shown.remove(QRegularExpression(QStringLiteral("^  quorvex-tiles .*$"),
                                        QRegularExpression::MultilineOption));
        // Every run must show something, so a run cannot pass the English check by printing
        // nothing.
        EXPECT_FALSE(shown.trimmed().isEmpty());
        const QStringList english = plainEnglishWords(shown);
        EXPECT_TRUE(english.isEmpty()) << english.join(QLatin1Char(' ')).toStdString() << " in\n"
                                       << shown.toStdString();
    }
}

} // namespace

/*
 * Checks how the editor's catalogues and Qt's own are installed for the language the environment
 * selects. Each test changes the process's environment and installed translators, and the
 * fixture's TearDown puts back the English setup the rest of the binary expects. qtCancel reads a
 * text from Qt's catalogue, not ours, to show which Qt catalogue is active. languageOf applies the
 * language rule to any environment, so a child's environment can be checked without starting a
 * process.
 */
#include "translation/Translations.h"
#include "support/TestLanguage.h"
#include "translation/LanguageRule.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace quorvex {
namespace {

// Qt's own text for a Cancel button, as a message box shows it.
QString qtCancel()
{
    // Looked up in Qt's "QPlatformTheme" context, so the result tells which of Qt's catalogues
    // answers, independent of the editor's own.
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

// Each case changes the process's language and environment; the next test
// finds them as the test binary set them up.
class TranslationsTest : public ::testing::Test
{
  protected:
    // The order matters: translators go first, then the English environment is pinned, then
    // English catalogues are installed for it.
    void TearDown() override
    {
        removeInstalledTranslations();
        testing::pinEnglishEnvironment();
        testing::installEnglishCatalogues();
    }
};

TEST_F(TranslationsTest, EveryShippedCatalogueIsBuiltWhereTheProgramsLookForIt)
{
    // Each editor catalogue must exist as name_language.qm for en, fr and de in the one directory
    // the programs load from.
    const QDir directory(translationsDirectory());
    for (const char *language : {"en", "fr", "de"})
        for (const QString &catalogue : editorCatalogues())
            EXPECT_TRUE(directory.exists(catalogue + '_' + language + ".qm"))
                << qPrintable(catalogue) << ' ' << language << " in "
                << qPrintable(directory.path());
}

struct DesktopCase
{
    const char *lang;
    const char *language;
    const char *chosen;
    const char *cancel;
};

// Qt's catalogue follows ours: a Spanish desktop gets English buttons beside
// our English, not Spanish ones.
TEST_F(TranslationsTest, QtsOwnTextsFollowOnlyALanguageWeShip)
{
    // A Spanish desktop gets "Cancel" because Qt's catalogue is loaded only for a language we
    // ship; C.UTF-8 with LANGUAGE fr gives en, since C ignores LANGUAGE; en_US with "es:de" gives
    // de, skipping the unshipped es.
    const DesktopCase cases[] = {
        {"fr_FR.UTF-8", "", "fr", "Annuler"},        {"de_DE.UTF-8", "", "de", "Abbrechen"},
        {"es_ES.UTF-8", "", "en", "Cancel"},         {"C.UTF-8", "fr", "en", "Cancel"},
        {"en_US.UTF-8", "es:de", "de", "Abbrechen"},
    };
    for (const DesktopCase &desktop : cases) {
        // Each case starts with no translators installed, so a catalogue from the case before
        // cannot answer qtCancel.
        removeInstalledTranslations();
        qputenv("LANG", desktop.lang);
        qputenv("LANGUAGE", desktop.language);
        EXPECT_EQ(installTranslations(editorCatalogues()), QLatin1String(desktop.chosen))
            << desktop.lang << ' ' << desktop.language;
        EXPECT_EQ(qtCancel(), QLatin1String(desktop.cancel))
            << desktop.lang << ' ' << desktop.language;
    }
}

TEST_F(TranslationsTest, ALanguageWithoutCataloguesIsReportedAndInstallsNothingOfOurs)
{
    removeInstalledTranslations();
    EXPECT_FALSE(installLanguage(QStringLiteral("xx"), editorCatalogues()));
    // Finding no QTranslator among the application's children shows that a failed install leaves
    // none of its translators behind.
    EXPECT_TRUE(QCoreApplication::instance()->findChildren<QTranslator *>().isEmpty());
}

// Reads the four variables into LocaleEnvironment in its field order, LC_ALL first, and applies
// the rule to the languages actually shipped.
QString languageOf(const QProcessEnvironment &environment)
{
    const LocaleEnvironment locale{environment.value("LC_ALL"), environment.value("LC_MESSAGES"),
                                   environment.value("LANG"), environment.value("LANGUAGE")};
    return chooseLanguage(locale, shippedLanguages());
}

TEST_F(TranslationsTest, PseudoLanguageReachesThisProcessAndItsChildrenThenEnglishReturns)
{
    // LC_ALL outranks every other variable, so a German LC_ALL is the hardest case: the
    // environment PseudoLanguage gives to children must still select the pseudo-language.
    qputenv("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(languageOf(testing::PseudoLanguage::environment()), pseudoLanguage());
    {
        // While this object lives, the process's own environment selects the pseudo-language and
        // Qt's buttons use its catalogue too; after the block both checks show English again.
        const testing::PseudoLanguage pseudo;
        EXPECT_EQ(languageOf(QProcessEnvironment::systemEnvironment()), pseudoLanguage());
        // Qt's own buttons too, or every message box would show English.
        EXPECT_EQ(qtCancel(), QString::fromUtf8("[Çåñçéĺ ĺ]"));
    }
    EXPECT_EQ(languageOf(QProcessEnvironment::systemEnvironment()), QLatin1String("en"));
    EXPECT_EQ(qtCancel(), QLatin1String("Cancel"));
    // The pseudo-language's catalogues must be built beside the real ones, one per editor
    // catalogue.
    const QDir directory(translationsDirectory());
    for (const QString &catalogue : editorCatalogues())
        EXPECT_TRUE(directory.exists(catalogue + '_' + pseudoLanguage() + ".qm"));
}

} // namespace
} // namespace quorvex

/*
 * Checks the rule that picks a user-interface language from the four locale variables, and the
 * helper that cuts a locale name down to its language. The parameterised cases drive
 * chooseLanguage with a fixed shipped list, so each case tests only precedence and matching.
 * PrintTo gives each case its description as its printed form, so a failure names the case. The
 * second test feeds languageOfLocale locale strings and checks the language part it keeps.
 */
#include "translation/LanguageRule.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

// One case: its description, the four locale variables in LocaleEnvironment's field order, and the
// language the rule must give.
struct RuleCase
{
    const char *what;
    LocaleEnvironment environment;
    const char *expected;
};

// gtest calls PrintTo to show a parameter when a case fails; printing only the description keeps
// the message readable instead of a dump of the struct's bytes.
void PrintTo(const RuleCase &rule, std::ostream *out)
{
    *out << rule.what;
}

class LanguageRuleTest : public ::testing::TestWithParam<RuleCase>
{
};

// Traced: LANG en_GB with LANGUAGE "es:it_IT:fr:de" gives fr, since es and it are not shipped and
// fr is the first entry that is. A locale of C, C.UTF-8 or POSIX makes LANGUAGE count for nothing,
// and LANGUAGE with no locale set at all also gives en.
TEST_P(LanguageRuleTest, ChoosesAsGettextDoesAmongTheShippedLanguages)
{
    // "en" is in the list so that English named in LANGUAGE wins over a later shipped entry, and
    // "qps" so that the pseudo-language can be reached through LANGUAGE.
    const QStringList shipped{"en", "fr", "de", "qps"};
    EXPECT_EQ(chooseLanguage(GetParam().environment, shipped),
              QString::fromLatin1(GetParam().expected));
}

// LocaleEnvironment's fields: LC_ALL, LC_MESSAGES, LANG, LANGUAGE.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageRuleTest,
    ::testing::Values(
        RuleCase{"nothing set", {}, "en"},
        RuleCase{"LANG alone", {"", "", "fr_FR.UTF-8", ""}, "fr"},
        RuleCase{"LANG with a modifier", {"", "", "de_DE@euro", ""}, "de"},
        RuleCase{"LC_MESSAGES over LANG", {"", "de_AT.UTF-8", "fr_FR.UTF-8", ""}, "de"},
        RuleCase{"LC_ALL over both", {"fr_CA.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", ""}, "fr"},
        RuleCase{"an empty LC_ALL is unset", {"", "", "de_CH.UTF-8", ""}, "de"},
        RuleCase{"LANGUAGE over the locale", {"", "", "fr_FR.UTF-8", "de"}, "de"},
        RuleCase{"LANGUAGE's first shipped entry", {"", "", "en_GB.UTF-8", "es:it_IT:fr:de"}, "fr"},
        RuleCase{"LANGUAGE with empty entries", {"", "", "de_DE.UTF-8", "::fr_BE:"}, "fr"},
        RuleCase{"LANGUAGE without a shipped entry falls to the locale",
                 {"", "", "de_DE.UTF-8", "es:pt_BR"},
                 "de"},
        RuleCase{"English in LANGUAGE counts", {"", "", "fr_FR.UTF-8", "en:fr"}, "en"},
        RuleCase{"C ignores LANGUAGE", {"", "", "C", "fr"}, "en"},
        RuleCase{"C.UTF-8 ignores LANGUAGE", {"", "", "C.UTF-8", "de"}, "en"},
        RuleCase{
            "POSIX in LC_ALL ignores LANGUAGE and LANG", {"POSIX", "", "fr_FR.UTF-8", "fr"}, "en"},
        RuleCase{"LANGUAGE alone, no locale", {"", "", "", "fr"}, "en"},
        RuleCase{"a language we do not ship", {"", "", "es_ES.UTF-8", ""}, "en"},
        RuleCase{"the pseudo-language through LANGUAGE", {"", "", "en_US.UTF-8", "qps"}, "qps"},
        RuleCase{"a name only similar to a shipped one", {"", "", "fra_FR.UTF-8", "d"}, "en"}));

// The language is the part before any "_", "." or "@", lowercased: "DE_de" gives "de",
// "de.UTF-8@euro" gives "de", "sr@latin" gives "sr".
TEST(LanguageOfLocaleTest, DropsTerritoryCodesetAndModifier)
{
    const std::pair<const char *, const char *> cases[] = {{"fr", "fr"},
                                                           {"fr_FR", "fr"},
                                                           {"de_DE.UTF-8", "de"},
                                                           {"de.UTF-8@euro", "de"},
                                                           {"DE_de", "de"},
                                                           {"sr@latin", "sr"},
                                                           {"", ""}};
    // The locale is streamed into the failure message because the structured binding gives no case
    // description of its own.
    for (const auto &[locale, language] : cases)
        EXPECT_EQ(languageOfLocale(QString::fromLatin1(locale)), QString::fromLatin1(language))
            << locale;
}

} // namespace
} // namespace quorvex

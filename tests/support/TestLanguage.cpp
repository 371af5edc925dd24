/*
 * Sets up the locale variables and translation catalogues that the tests depend on.
 * pinEnglishEnvironment and installEnglishCatalogues make English the default. PseudoLanguage
 * swaps in the pseudo-language for as long as it lives, and its destructor restores English by
 * removing, pinning and reinstalling, in that order. If a catalogue cannot be installed, the whole
 * process aborts instead of failing a single test. environment() puts the same variables into a
 * copy of the system environment and leaves this process alone.
 */
#include "support/TestLanguage.h"

#include "translation/Translations.h"

#include <QtGlobal>

#include <cstdlib>

namespace quorvex::testing {

void pinEnglishEnvironment()
{
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        qunsetenv(name);
    qputenv("LANG", "C.UTF-8");
}

namespace {

void abortWithoutCatalogues(const char *language)
{
    qCritical("The %s catalogues are missing from %s", language,
              qPrintable(translationsDirectory()));
    std::abort();
}

void setPseudoLanguageVariables(QProcessEnvironment &environment)
{
    for (const char *name : {"LC_ALL", "LC_MESSAGES"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    // LANG is en_US.UTF-8 here, not the C.UTF-8 that pinEnglishEnvironment uses, because LANGUAGE
    // only chooses the pseudo-language under a locale that is not C.
    environment.insert(QStringLiteral("LANGUAGE"), pseudoLanguage());
}

} // namespace

void installEnglishCatalogues()
{
    // A missing catalogue would show "(s)" in every plural text, and the
    // failures would point everywhere but here.
    if (!installLanguage(QStringLiteral("en"), editorCatalogues()))
        abortWithoutCatalogues("English");
}

PseudoLanguage::PseudoLanguage()
{
    // Removed first, so the English translators installed at start-up are gone before the
    // pseudo-language's catalogues go in.
    removeInstalledTranslations();
    if (!installLanguage(pseudoLanguage(), editorCatalogues()))
        abortWithoutCatalogues("pseudo-language");
    for (const char *name : {"LC_ALL", "LC_MESSAGES"})
        qunsetenv(name);
    qputenv("LANG", "en_US.UTF-8");
    qputenv("LANGUAGE", pseudoLanguage().toLatin1());
}

PseudoLanguage::~PseudoLanguage()
{
    removeInstalledTranslations();
    pinEnglishEnvironment();
    installEnglishCatalogues();
}

QProcessEnvironment PseudoLanguage::environment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    setPseudoLanguageVariables(environment);
    return environment;
}

} // namespace quorvex::testing

#include "support/TestLanguage.h"

#include "translation/Translations.h"

#include <QList>
#include <QtGlobal>

#include <cstdlib>
#include <utility>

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

// The rule picks the pseudo-language through LANGUAGE, which counts only
// under a locale that is not C; an empty value is an unset variable.
QList<std::pair<QByteArray, QByteArray>> pseudoLanguageVariables()
{
    return {{"LC_ALL", {}},
            {"LC_MESSAGES", {}},
            {"LANG", "en_US.UTF-8"},
            {"LANGUAGE", pseudoLanguage().toLatin1()}};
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
    removeInstalledTranslations();
    if (!installLanguage(pseudoLanguage(), editorCatalogues()))
        abortWithoutCatalogues("pseudo-language");
    for (const auto &[name, value] : pseudoLanguageVariables()) {
        if (value.isEmpty())
            qunsetenv(name.constData());
        else
            qputenv(name.constData(), value);
    }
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
    for (const auto &[name, value] : pseudoLanguageVariables()) {
        if (value.isEmpty())
            environment.remove(QString::fromLatin1(name));
        else
            environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    }
    return environment;
}

} // namespace quorvex::testing

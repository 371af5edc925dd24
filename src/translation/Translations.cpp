#include "translation/Translations.h"

#include "translation/LanguageRule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace quorvex {

namespace {

const char *const kTranslatorName = "quorvex-translation";

// One open per file: the name is complete, so QTranslator tries no shorter
// variants of it.
bool installCatalogue(const QString &name, const QString &directory)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, directory, QStringLiteral(""), QStringLiteral(".qm"))) {
        delete translator;
        return false;
    }
    translator->setObjectName(QLatin1String(kTranslatorName));
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

QStringList editorCatalogues()
{
    return {QStringLiteral("quorvex"), QStringLiteral("quorvex-tiles")};
}

QStringList tilesCatalogues()
{
    return {QStringLiteral("quorvex-tiles")};
}

QString pseudoLanguage()
{
    return QStringLiteral(QUORVEX_PSEUDO_LANGUAGE);
}

QStringList shippedLanguages()
{
    return {QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de"), pseudoLanguage()};
}

QString translationsDirectory()
{
    const QString installed =
        QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                            .filePath(QStringLiteral(QUORVEX_TRANSLATIONS_FROM_PROGRAM)));
    if (QFileInfo::exists(installed))
        return installed;
    return QStringLiteral(QUORVEX_TRANSLATIONS_BUILD_DIR);
}

void removeInstalledTranslations()
{
    // A translator removes itself from the application as it is destroyed.
    const QList<QTranslator *> installed =
        QCoreApplication::instance()->findChildren<QTranslator *>(QLatin1String(kTranslatorName),
                                                                  Qt::FindDirectChildrenOnly);
    qDeleteAll(installed);
}

bool installLanguage(const QString &language, const QStringList &catalogues)
{
    const QString directory = translationsDirectory();
    bool complete = true;
    for (const QString &catalogue : catalogues)
        complete = installCatalogue(catalogue + QLatin1Char('_') + language, directory) && complete;
    // Qt's own texts (Yes, No, the file dialog) follow only a language we
    // translate: elsewhere they stay English beside our English. The build
    // makes the pseudo-language's beside ours.
    if (language == pseudoLanguage())
        installCatalogue(QStringLiteral("qtbase_") + language, directory);
    else if (language != QLatin1String("en"))
        installCatalogue(QStringLiteral("qtbase_") + language,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return complete;
}

QString installTranslations(const QStringList &catalogues)
{
    const QString language = chooseLanguage(LocaleEnvironment::fromProcess(), shippedLanguages());
    // The pseudo-language exists only in a build tree; an installed program
    // asked for it speaks English.
    if (!installLanguage(language, catalogues) && language == pseudoLanguage()) {
        installLanguage(QStringLiteral("en"), catalogues);
        return QStringLiteral("en");
    }
    return language;
}

} // namespace quorvex

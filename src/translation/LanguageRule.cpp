/*
 * Picks the interface language: the first set value of LC_ALL, LC_MESSAGES and LANG gives the
 * locale, a C or POSIX locale means English, and otherwise the first shipped language among
 * LANGUAGE's entries and then the locale wins.
 */
#include "translation/LanguageRule.h"

namespace quorvex {

namespace {

QString variable(const char *name)
{
    return qEnvironmentVariable(name);
}

bool isPlainCLocale(const QString &locale)
{
    // Only the part before any '.' counts, so "C.UTF-8" is plain C too.
    const QString name = locale.section(QLatin1Char('.'), 0, 0);
    return name == QLatin1String("C") || name == QLatin1String("POSIX");
}

} // namespace

LocaleEnvironment LocaleEnvironment::fromProcess()
{
    return {variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG"), variable("LANGUAGE")};
}

QString languageOfLocale(const QString &locale)
{
    qsizetype end = locale.size();
    // The earliest of the three marks ends the language: "de@euro" gives "de", and "FR_ca.UTF-8"
    // gives "fr".
    for (const QChar stop : {QLatin1Char('_'), QLatin1Char('.'), QLatin1Char('@')}) {
        const qsizetype at = locale.indexOf(stop);
        if (at >= 0 && at < end)
            end = at;
    }
    return locale.left(end).toLower();
}

QString chooseLanguage(const LocaleEnvironment &environment, const QStringList &shipped)
{
    const QString english = QStringLiteral("en");
    QString locale;
    for (const QString *candidate :
         {&environment.lcAll, &environment.lcMessages, &environment.lang}) {
        if (!candidate->isEmpty()) {
            locale = *candidate;
            break;
        }
    }
    if (locale.isEmpty() || isPlainCLocale(locale))
        return english;
    QStringList wanted = environment.language.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // The locale goes last. With LANGUAGE "es:fr", LANG "de_DE.UTF-8" and en, fr and de shipped,
    // "es" is skipped and "fr" wins over "de".
    wanted.append(locale);
    for (const QString &entry : std::as_const(wanted)) {
        const QString language = languageOfLocale(entry);
        if (shipped.contains(language))
            return language;
    }
    return english;
}

} // namespace quorvex

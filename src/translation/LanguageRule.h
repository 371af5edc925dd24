#pragma once

#include <QString>
#include <QStringList>

namespace quorvex {

// The variables that name the user's language, as the C library reads them.
// An unset variable and an empty one are the same here.
struct LocaleEnvironment
{
    QString lcAll;
    QString lcMessages;
    QString lang;
    QString language;

    static LocaleEnvironment fromProcess();
};

// The language both programs speak, by gettext's rule: the first of LC_ALL,
// LC_MESSAGES and LANG that is set names the locale; the C and POSIX locales
// are English whatever LANGUAGE says; otherwise the first entry of
// LANGUAGE's colon list, then the locale's own language, that is one of
// `shipped` wins. English when none is.
QString chooseLanguage(const LocaleEnvironment &environment, const QStringList &shipped);

// "fr" of "fr_CA.UTF-8@euro".
QString languageOfLocale(const QString &locale);

} // namespace quorvex

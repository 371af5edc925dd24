#pragma once

#include <QString>
#include <QStringList>

namespace quorvex {

// The catalogues of each program: the editor also shows the formats
// library's messages, which reach it through the transfer plugin.
QStringList editorCatalogues();
QStringList tilesCatalogues();

// The languages the rule may choose: English and the translations we ship,
// and the pseudo-language the tests build (never installed).
QStringList shippedLanguages();
QString pseudoLanguage();

// Installs the translators for the language the environment asks for. Call
// it once the application object exists and before any text is built.
// Returns the language chosen.
QString installTranslations(const QStringList &catalogues);

// Installs the translators of one language, replacing none already
// installed: our catalogues, and Qt's own only for the languages we
// translate. Under English, the catalogues that hold the plural forms.
// Returns false if one of our catalogues could not be loaded.
bool installLanguage(const QString &language, const QStringList &catalogues);

// Removes every translator the two functions above installed, so that a
// test can change the language within one process.
void removeInstalledTranslations();

// Where the catalogues are: beside the installed program, or in the build
// tree for the programs and tests run from there.
QString translationsDirectory();

} // namespace quorvex

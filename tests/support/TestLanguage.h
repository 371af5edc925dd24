#pragma once

#include <QProcessEnvironment>

namespace quorvex::testing {

// English for this process and every program a test starts from it, whatever
// the developer's own locale says: LANG=C.UTF-8, and no LC_ALL, LC_MESSAGES
// or LANGUAGE to override it.
void pinEnglishEnvironment();

// The English catalogues of both programs, which hold the plural forms:
// "1 tile", never "1 tile(s)". Needs the application object.
void installEnglishCatalogues();

// The pseudo-language, made from the English sources at build time: every
// text in brackets, its letters accented and about 40% longer
// ("&Open..." shows as "[&Oþéñ... ĺ]"); placeholders, the accelerator's
// letter, tags and line breaks as they were. A text still in plain English
// escaped translation.
//
//     const quorvex::testing::PseudoLanguage pseudo;
//
// From then on, until it goes out of scope, this process translates into it
// (build the windows after; what was built before keeps its English), and so
// does every program a test starts with the inherited environment. English
// again after.
class PseudoLanguage
{
  public:
    PseudoLanguage();
    ~PseudoLanguage();
    PseudoLanguage(const PseudoLanguage &) = delete;
    PseudoLanguage &operator=(const PseudoLanguage &) = delete;

    // For one child process alone (QProcess::setProcessEnvironment), without
    // changing this one: the rule picks the pseudo-language through LANGUAGE,
    // under a locale that is not C.
    static QProcessEnvironment environment();
};

} // namespace quorvex::testing

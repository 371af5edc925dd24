#pragma once

// The assembly scanner's view of the directives assemblers know, so a
// first-column name with a leading dot is told from a directive.

#include <QByteArrayView>
#include <QStringList>

namespace quorvex::tiles {

// Whether `word` (with or without its leading dot or #, any case) is a
// directive one of the assemblers knows rather than a label.
bool isAssemblerDirective(QByteArrayView word);

// The directives, without their dots, for the documentation and its test.
QStringList assemblerDirectives();

} // namespace quorvex::tiles

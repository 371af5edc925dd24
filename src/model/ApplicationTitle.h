#pragma once

// The program's name as the desktop, the windows and the message boxes show
// it. A name, not a sentence: it is the same in every language.

#include <QString>

namespace quorvex {

inline const QString kApplicationTitle = QStringLiteral("Quorvex: Tileset Editor");

} // namespace quorvex

/*
 * Gives the user's-language name shown in place of kUntitled.
 */
#include "model/Tileset.h"

#include <QCoreApplication>

namespace quorvex {

QString untitledName()
{
    return QCoreApplication::translate("Tileset", "Untitled");
}

} // namespace quorvex

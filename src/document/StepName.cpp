#include "document/StepName.h"

#include <QCoreApplication>
#include <QHash>

namespace quorvex {

QString stepName(const char *context, const char *source)
{
    // Keyed by the source's address: every name is a literal of a table.
    // Translated afresh each time, so a catalogue loaded later is followed.
    static QHash<const char *, QString> shared;
    const QString translated = QCoreApplication::translate(context, source);
    QString &kept = shared[source];
    if (kept != translated)
        kept = translated;
    return kept;
}

} // namespace quorvex

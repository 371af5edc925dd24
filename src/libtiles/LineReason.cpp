/*
 * Fills a pattern's markers from values in one left-to-right pass, so text copied in from a value
 * is never scanned again.
 */
#include "libtiles/LineReason.h"

namespace quorvex::tiles {

QString filledMarkers(const QString &pattern, const QStringList &values)
{
    QString text;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const QChar character = pattern[at];
        const int number = at + 1 < pattern.size() ? pattern[at + 1].digitValue() : -1;
        // Only a single digit from 1 to the count of values is a marker; %0, %a, or %5 with four
        // values stays as typed.
        if (character == QLatin1Char('%') && number >= 1 && number <= values.size()) {
            text += values[number - 1];
            ++at;
        } else {
            text += character;
        }
    }
    return text;
}

} // namespace quorvex::tiles

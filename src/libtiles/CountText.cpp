/*
 * Words a count of bytes or of tiles, taking the singular phrase only for a count of exactly one.
 */
#include "libtiles/CountText.h"

namespace quorvex::tiles {

namespace {

struct CountForms
{
    const char *one;
    const char *other;
};

constexpr CountForms kBytes{"1 byte", "%1 bytes"};
constexpr CountForms kTiles{"1 tile", "%1 tiles"};

QString counted(const CountForms &forms, qint64 count)
{
    // Zero and negative counts take the plural form: 0 gives "0 bytes".
    return count == 1 ? QString::fromLatin1(forms.one)
                      : QString::fromLatin1(forms.other).arg(count);
}

} // namespace

QString bytesText(qint64 count)
{
    return counted(kBytes, count);
}

QString tilesText(qint64 count)
{
    return counted(kTiles, count);
}

} // namespace quorvex::tiles

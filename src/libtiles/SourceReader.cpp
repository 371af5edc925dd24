/*
 * Reads a source through one SourceScan: its files, then the pending values, then duplicate names.
 * The blocks come back even when refused; the short form follows no includes and drops the
 * refusal.
 */
#include "libtiles/SourceReader.h"

#include "libtiles/SourceScan.h"

namespace quorvex::tiles {

Refusal sourceBlocks(QByteArrayView text, SourceLanguage language, const SourceContext &context,
                     SourceRead &read)
{
    SourceScan scan(language, context);
    scan.scanFile(text, scan.includes.topFile());
    scan.finish();
    read = scan.read;
    return scan.refusal;
}

QList<SourceBlock> sourceBlocks(QByteArrayView text, SourceLanguage language)
{
    SourceRead read;
    (void)sourceBlocks(text, language, SourceContext{}, read);
    return read.blocks;
}

} // namespace quorvex::tiles

// libFuzzer target for reading PNG sheets. Build and run with `make fuzz`;
// the seed corpus is fuzz/png-corpus.

#include "support/TilesReaderChecks.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

void dropQtMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // libpng's complaints about damaged input are expected here by the
    // thousand.
    static const auto previous = qInstallMessageHandler(dropQtMessage);
    (void)previous;
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::string fault = quorvex::test::pngReaderFault(bytes);
    if (!fault.empty()) {
        std::fprintf(stderr, "PNG reader: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}

// libFuzzer target for reading assembly and C source. Build and run with
// `make fuzz`; the seed corpus is fuzz/source-corpus.

#include "support/TilesReaderChecks.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::string fault = quorvex::test::sourceReaderFault(bytes);
    if (!fault.empty()) {
        std::fprintf(stderr, "source reader: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}

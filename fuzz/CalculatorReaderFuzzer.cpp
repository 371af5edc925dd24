// libFuzzer target for reading TI-83 and TI-83+ variable files through
// libtifiles: programs, AppVars and pictures. Build and run with `make fuzz`;
// the seed corpus is fuzz/calculator-corpus.

#include "support/TilesReaderChecks.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::string fault = quorvex::test::calculatorReaderFault(bytes);
    if (!fault.empty()) {
        std::fprintf(stderr, "calculator reader: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}

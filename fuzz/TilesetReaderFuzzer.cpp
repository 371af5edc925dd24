// libFuzzer target for the code that reads and unpacks a tileset file.
// Build and run with `make fuzz`; the seed corpus is fuzz/corpus.

#include "support/TilesetBytesCheck.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::string fault = quorvex::test::tilesetBytesFault(bytes);
    if (!fault.empty()) {
        std::fprintf(stderr, "tileset reader: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}

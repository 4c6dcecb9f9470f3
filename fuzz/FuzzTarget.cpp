// One libFuzzer entry point; the build names the check it runs (MV627_FUZZ_CHECK).
#include "FuzzChecks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The input as it is, not copied: it outlives the check.
    const QString problem = mv627::fuzz::MV627_FUZZ_CHECK(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "\nbroken: %s\n", qUtf8Printable(problem));
        std::abort();
    }
    return 0;
}

// One libFuzzer entry point; the build names the check it runs (MV627_FUZZ_CHECK).
#include "FuzzChecks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString problem =
        mv627::fuzz::MV627_FUZZ_CHECK(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "\nbroken: %s\n", qUtf8Printable(problem));
        std::abort();
    }
    return 0;
}

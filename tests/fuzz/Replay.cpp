#include <cstdlib>
#include <fstream>
#include <iterator>
#include <span>
#include <vector>

#include "tests/fuzz/FuzzTarget.h"

/// Takes libFuzzer's place in the other builds: gives the target each file that is named.
int main(int a_count, char** a_arguments) {
    for (const char* path : std::span{a_arguments + 1, a_arguments + a_count}) {
        std::ifstream file{path, std::ios::binary};
        Testing::Require(file.is_open(), fmt::format("Cannot read {}", path));
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>{file}, {}};
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    return a_count > 1 ? EXIT_SUCCESS : EXIT_FAILURE;
}

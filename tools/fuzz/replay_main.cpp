/*
 * Passes each entry of the given folder to the linked fuzzer in a single process, so the first
 * broken promise ends the run.
 */
#include <filesystem>
#include <fstream>
#include <vector>

#include "fuzz/fuzzer.h"

/// Gives a fuzzer every file of a folder, without libFuzzer.
int main(int argc, char** argv) {
    myriad::Require(argc == 2, "the one argument is a folder of inputs");
    for (const auto& file : std::filesystem::directory_iterator(argv[1])) {
        // The name goes out before the input is tried, so the last name printed is the one that
        // failed.
        std::fprintf(stderr, "%s\n", file.path().c_str());
        std::ifstream stream(file.path(), std::ios::binary);
        const std::vector<std::uint8_t> input(std::istreambuf_iterator<char>(stream), {});
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
}

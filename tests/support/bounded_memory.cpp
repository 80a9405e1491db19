/*
 * Caps the address space at its present size plus the given bytes, and puts the earlier limit back
 * on destruction.
 */
#include "support/bounded_memory.h"

#include <fstream>
#include <string>

namespace myriad {

BoundedMemory::BoundedMemory([[maybe_unused]] std::size_t bytes) {
    getrlimit(RLIMIT_AS, &before);
#ifndef __SANITIZE_ADDRESS__
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with("VmSize:")) continue;
        // VmSize is in KiB: 2048 and 1000 bytes give 2098152. The hard limit stays, so the soft
        // one can be raised again.
        const rlimit bound{std::stoull(line.substr(7)) * 1024 + bytes, before.rlim_max};
        setrlimit(RLIMIT_AS, &bound);
    }
#endif
}

BoundedMemory::~BoundedMemory() { setrlimit(RLIMIT_AS, &before); }

}  // namespace myriad

#pragma once

#include <sys/resource.h>

#include <cstddef>

namespace myriad {

/// While it lives, this process can take no more than `bytes` of address space beyond what it has. The
/// address sanitizer reserves far more than it uses, so under it nothing is bounded.
class BoundedMemory {
public:
    explicit BoundedMemory(std::size_t bytes);
    ~BoundedMemory();
    BoundedMemory(const BoundedMemory&) = delete;
    BoundedMemory& operator=(const BoundedMemory&) = delete;

private:
    rlimit before{};
};

}  // namespace myriad

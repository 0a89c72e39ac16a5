// SPDX-License-Identifier: Apache-2.0
// operator new and delete on the shared C run-time's heap, as /MD builds
// have them: a block a host news can be deleted by the DLL (a deleting
// destructor) and the other way round. Nothing throws here, so a request
// that cannot be met ends the program rather than return null to a
// constructor.
#include <cstddef>
#include <cstdlib>

namespace {
void* Allocate(std::size_t bytes) {
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (block == nullptr) std::abort();
    return block;
}
}  // namespace

void* operator new(std::size_t bytes) { return Allocate(bytes); }
void* operator new[](std::size_t bytes) { return Allocate(bytes); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

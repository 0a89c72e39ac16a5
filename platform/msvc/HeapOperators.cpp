// SPDX-License-Identifier: Apache-2.0
// operator new and delete on the shared C run-time's heap, as /MD builds
// have them: a block a host news can be deleted by the DLL (a deleting
// destructor) and the other way round. Nothing throws here, so a request
// that cannot be met ends the program rather than return null to a
// constructor.
#include <cstddef>
#include <cstdlib>
#include <new>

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

// The non-throwing forms give null for a request that cannot be met, as
// the C++ run-time's own do: callers that ask for them test the result.
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return std::malloc(bytes == 0 ? 1 : bytes);
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
    return std::malloc(bytes == 0 ? 1 : bytes);
}
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }

// The tag object itself, which the run-time library defines.
namespace std {
const nothrow_t nothrow{};
}  // namespace std

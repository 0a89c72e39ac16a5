// SPDX-License-Identifier: Apache-2.0
// A clip that `new` cannot make is EDL_NO_MEMORY, not an exception: this
// program replaces the global operator new with one that can refuse the
// blocks of a clip's size. Where the library's `new` does not reach this
// replacement (a Windows DLL binds its own; valgrind brings its own), the
// test says so and is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "EdlTesting.h"
#include "VantorelEdl.h"

namespace {

// Refuse the n-th request of a clip's size from now; 0 refuses none.
std::size_t refuseClipAt = 0;
std::size_t clipRequests = 0;

}  // namespace

void* operator new(std::size_t bytes) {
    if (bytes == sizeof(CClip) && ++clipRequests == refuseClipAt) throw std::bad_alloc();
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}
// The non-throwing form on top of it, as the C++ run-time's is, so that
// a sanitizer that keeps its own pairs no block of ours with its release.
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    try {
        return ::operator new(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }

namespace {

class ClipNewRefusedTest : public HostTest {};

TEST_F(ClipNewRefusedTest, EachRefusedClipGivesNoMemoryAndLeavesNothing) {
    const std::string text =
        "001  A  V  C  01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00\n"
        "002  B  V  C  01:00:01:00 01:00:02:00 01:00:01:00 01:00:02:00\n"
        "* FROM CLIP NAME: b\n"
        "003  C  V  C  01:00:02:00 01:00:03:00 01:00:02:00 01:00:03:00\n";
    clipRequests = 0;
    EdlReadResult whole{};
    ASSERT_EQ(EdlRead(text.data(), text.size(), EdlRate::Fps30, nullptr, nullptr, &whole), EDL_OK);
    EdlDeleteChain(whole.first);
    if (clipRequests == 0) GTEST_SKIP() << "the library's new is not this program's";
    for (std::size_t n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        clipRequests = 0;
        refuseClipAt = n;
        EdlReadResult result{};
        const std::int32_t status =
            EdlRead(text.data(), text.size(), EdlRate::Fps30, nullptr, nullptr, &result);
        refuseClipAt = 0;
        EXPECT_EQ(status, EDL_NO_MEMORY);
        EXPECT_EQ(result.first, nullptr);
        EXPECT_EQ(result.clipCount, 0u);
        EXPECT_EQ(TestHostLiveBlockCount(), 0u);
    }
}

}  // namespace

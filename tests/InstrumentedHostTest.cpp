// SPDX-License-Identifier: Apache-2.0
// The instrumented host itself, and that the library's calls reach it.
#include <cstring>

#include "ClipTesting.h"
#include "Vantorel.h"

namespace {

TEST(InstrumentedHost, RecordsSizesAndReleases) {
    TestHostReset();
    void* a = OrvAlloc(12);
    void* b = OrvAlloc(3);
    EXPECT_EQ(TestHostLiveBlockCount(), 2u);
    EXPECT_EQ(TestHostLiveBlockSize(a), 12u);
    OrvFree(a);
    EXPECT_EQ(TestHostLiveBlockSize(a), 0u);
    OrvFree(b);
    ASSERT_EQ(TestHostCallCount(), 4u);
    EXPECT_EQ(TestHostCallAt(0)->kind, kHostAlloc);
    EXPECT_EQ(TestHostCallAt(1)->bytes, 3u);
    EXPECT_EQ(TestHostCallAt(2)->kind, kHostFree);
    EXPECT_EQ(TestHostCallAt(2)->block, a);
    EXPECT_EQ(TestHostLiveBlockCount(), 0u);
    EXPECT_EQ(TestHostFaultCount(), 0u);
}

TEST(InstrumentedHost, CatchesDoubleAndForeignReleases) {
    TestHostReset();
    void* block = OrvAlloc(4);
    OrvFree(block);
    OrvFree(block);
    int local = 0;
    OrvFree(&local);
    ASSERT_EQ(TestHostFaultCount(), 2u);
    EXPECT_NE(std::strstr(TestHostFaultAt(0), "released twice"), nullptr);
    EXPECT_NE(std::strstr(TestHostFaultAt(1), "foreign pointer"), nullptr);
    TestHostReset();
}

// The C heap hands a released block's address out again as soon as it can;
// the host never does, so a second release of the old block is caught and
// cannot free the new one.
TEST(InstrumentedHost, NeverGivesOutAReleasedAddressAgain) {
    TestHostReset();
    void* released = OrvAlloc(24);
    OrvFree(released);
    void* later[8];
    for (void*& block : later) {
        block = OrvAlloc(24);
        EXPECT_NE(block, released);
        EXPECT_EQ(static_cast<unsigned char*>(block)[23], 0xCD) << "new blocks are not zeroed";
    }
    OrvFree(released);
    ASSERT_EQ(TestHostFaultCount(), 1u);
    EXPECT_NE(std::strstr(TestHostFaultAt(0), "released twice"), nullptr);
    EXPECT_EQ(TestHostLiveBlockCount(), 8u);
    for (void* block : later) OrvFree(block);
    TestHostReset();
}

TEST(InstrumentedHost, RefusesTheNthAllocationOnce) {
    TestHostReset();
    TestHostRefuseAllocation(2);
    void* first = OrvAlloc(1);
    void* second = OrvAlloc(1);
    void* third = OrvAlloc(1);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_NE(third, nullptr);
    EXPECT_EQ(TestHostAllocationCount(), 3u);
    EXPECT_EQ(TestHostLiveBlockCount(), 2u);
    OrvFree(first);
    OrvFree(third);
}

class LibraryCalls : public HostTest {};

// The library under test resolves its host calls to this host, not to the
// stand-in it was linked against.
TEST_F(LibraryCalls, ReachTheInstrumentedHost) {
    {
        CClip clip("TAKE1");
        ASSERT_EQ(TestHostLiveBlockCount(), 1u);
        EXPECT_EQ(TestHostLiveBlockSize(clip.pClipName()), CLIP_NAME_LEN + 1);
    }
    EXPECT_EQ(IsWritableClip("C:\\media\\take1.hdr"), 1);
    const auto splits = testhost::CallsSince(0, kHostSplitPath);
    ASSERT_EQ(splits.size(), 1u);
    EXPECT_STREQ(splits[0].path, "C:\\media\\take1.hdr");
    EXPECT_EQ(testhost::ReleasedBlocks().size(), 1u);
}

}  // namespace

// SPDX-License-Identifier: Apache-2.0
// CMasterClip: its constructors, copies, channel tables and destructor, and
// every block it takes from and gives back to the host.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ClipTesting.h"
#include "Vantorel.h"

namespace {

class MasterClipTest : public HostTest {};

using ClipPtr = std::unique_ptr<CMasterClip>;

// Stand-ins for the caller's data: only their addresses matter.
char gCallerData[4];
char gChannelData[MAX_CHANS + 1];
CClip gNeighbours[2];

void* DataFor(std::uint32_t slot) { return &gChannelData[slot]; }

struct ChannelEntry {
    std::uint32_t slot;
    const char* name;  // null: no name
    bool hasData;
};

// Set out of slot order: the destructor must still release in slot order.
constexpr ChannelEntry kSourceChannels[] = {
    {95, "Last", true},  {0, "Dialogue", false}, {17, "Music & effects", true},
    {3, "", false},  // an empty text is a name like any other
    {40, nullptr, true},
};

void NameChannel(CMasterClip& clip, std::uint32_t slot, const char* name) {
    std::string text = name;
    clip.SetChanName(slot, text.data());
}

// A master clip with every field set, an effect, dwSelect 5 and the channels
// above.
ClipPtr MakeSource() {
    auto clip = std::make_unique<CMasterClip>("TAKE0042");
    clip->InDur(1200, 300);
    clip->ClipInDur(5000, 300);
    clip->ClipStart(4000);
    clip->ClipEnd(9000);
    clip->ClipAux(7);
    clip->dwReserved = 11;
    clip->VidChan(1);
    clip->AudChan(15);
    clip->InfChan(2);
    clip->SetName("Harbour at dawn");
    clip->SetReel("REEL07");
    clip->SetComment("keep the gulls");
    clip->SetCreationTime(1700000000);
    clip->UserData(&gCallerData[0]);
    clip->Channel(4);
    clip->Select(5);
    clip->Parent(&gCallerData[1]);
    clip->Next(&gNeighbours[0]);
    clip->Prev(&gNeighbours[1]);
    clip->SetEffect(1, nullptr, 0xFFFFFFFF);  // "Horizontal", 20 frames
    for (const ChannelEntry& entry : kSourceChannels) {
        if (entry.name != nullptr) NameChannel(*clip, entry.slot, entry.name);
        if (entry.hasData) clip->ChanUserData(entry.slot, DataFor(entry.slot));
    }
    return clip;
}

// A master clip to copy into: names and user data in slots the source leaves
// empty, its own effect, dwSelect and linkage.
ClipPtr MakeTarget(const char* clipName) {
    auto clip = std::make_unique<CMasterClip>(clipName);
    clip->InDur(10, 20);
    clip->SetName("Old name");
    clip->SetReel("OLDREEL");
    char wipe[] = "Own wipe";
    clip->SetEffect(3, wipe, 12);
    clip->Select(9);
    clip->Parent(&gCallerData[2]);
    clip->Next(&gNeighbours[1]);
    clip->Prev(&gNeighbours[0]);
    NameChannel(*clip, 3, "old three");
    NameChannel(*clip, 50, "old fifty");
    clip->ChanUserData(50, DataFor(50));
    clip->ChanUserData(60, DataFor(60));
    return clip;
}

// The place each allocation became a text of, in allocation order; each
// must be held by `clip` in a block of exactly the size its text needs.
std::vector<TextPlace> TextsFedBy(const std::vector<TestHostCall>& allocations,
                                  const CMasterClip& clip) {
    const std::vector<PlacedText> held = HeldTexts(clip);
    std::vector<TextPlace> places;
    for (const TestHostCall& allocation : allocations) {
        const auto owner = std::find_if(held.begin(), held.end(), [&](const PlacedText& text) {
            return text.text == allocation.block;
        });
        if (owner == held.end()) {
            ADD_FAILURE() << "a block of " << allocation.bytes << " bytes went to no text";
            places.push_back(TextPlace::Channel(MAX_CHANS + 1));  // a slot no clip has
            continue;
        }
        EXPECT_EQ(allocation.bytes, BlockSizeFor(owner->place, owner->text)) << owner->place;
        places.push_back(owner->place);
    }
    return places;
}

const ChannelEntry* SourceEntry(std::uint32_t slot) {
    for (const ChannelEntry& entry : kSourceChannels) {
        if (entry.slot == slot) return &entry;
    }
    return nullptr;
}

// The source's channels, each name live in a block of its own of n + 3
// bytes; slot 96 null. Holds after the source is gone.
void ExpectSourceChannels(CMasterClip& clip) {
    std::set<const char*> blocks;
    for (std::uint32_t i = 0; i <= MAX_CHANS; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        const ChannelEntry* entry = SourceEntry(i);
        const char* name = clip.ChanName(i);
        if (entry != nullptr && entry->name != nullptr) {
            ASSERT_NE(name, nullptr);
            EXPECT_STREQ(name, entry->name);
            EXPECT_EQ(TestHostLiveBlockSize(name), std::strlen(entry->name) + 3);
            EXPECT_TRUE(blocks.insert(name).second) << "a block shared between slots";
        } else {
            EXPECT_EQ(name, nullptr);
        }
        EXPECT_EQ(clip.ChanUserData(i), entry != nullptr && entry->hasData ? DataFor(i) : nullptr);
    }
}

void ExpectEmptyTables(CMasterClip& clip) {
    for (std::uint32_t i = 0; i <= MAX_CHANS; ++i) {
        EXPECT_EQ(clip.ChanName(i), nullptr) << "slot " << i;
        EXPECT_EQ(clip.ChanUserData(i), nullptr) << "slot " << i;
    }
}

// ---------------------------------------------------------------------------
// Constructors

enum class Effect { kNone, kSource };
enum class Tables { kEmpty, kCopied };

struct ConstructorCase {
    const char* name;
    CMasterClip* (*build)(const CMasterClip& source);
    // The plain clip whose values the clip part must take.
    std::unique_ptr<CClip> (*reference)(const CMasterClip& source);
    Effect effect;
    std::uint32_t select;
    Tables tables;
};

const ConstructorCase kConstructors[] = {
    {"CMasterClip()", [](const CMasterClip&) { return new CMasterClip(); },
     [](const CMasterClip&) { return std::make_unique<CClip>(); }, Effect::kNone, 0,
     Tables::kEmpty},
    {"CMasterClip(clip name)", [](const CMasterClip&) { return new CMasterClip("TAKE1"); },
     [](const CMasterClip&) { return std::make_unique<CClip>("TAKE1"); }, Effect::kNone, 0,
     Tables::kEmpty},
    {"CMasterClip(null clip name)",
     [](const CMasterClip&) { return new CMasterClip(static_cast<const char*>(nullptr)); },
     [](const CMasterClip&) { return std::make_unique<CClip>(); }, Effect::kNone, 0,
     Tables::kEmpty},
    {"CMasterClip(const CClip*) from a master clip's clip part",
     [](const CMasterClip& source) { return new CMasterClip(static_cast<const CClip*>(&source)); },
     [](const CMasterClip& source) {
         return std::make_unique<CClip>(static_cast<const CClip&>(source));
     },
     Effect::kNone, 5, Tables::kEmpty},
    {"CMasterClip(const CMasterClip*)",
     [](const CMasterClip& source) { return new CMasterClip(&source); },
     [](const CMasterClip& source) {
         auto clip = std::make_unique<CClip>();
         clip->SetClip(static_cast<const CClip*>(&source));
         return clip;
     },
     Effect::kSource, 0, Tables::kCopied},
    {"CMasterClip(const CMasterClip&)",
     [](const CMasterClip& source) { return new CMasterClip(source); },
     [](const CMasterClip& source) {
         return std::make_unique<CClip>(static_cast<const CClip&>(source));
     },
     Effect::kNone, 5, Tables::kCopied},
};

TEST_F(MasterClipTest, EachConstructorBuildsItsClipPartAndTables) {
    for (const ConstructorCase& row : kConstructors) {
        SCOPED_TRACE(row.name);
        ClipPtr source = MakeSource();
        const ClipSnapshot expected = Snapshot(*row.reference(*source));
        const std::size_t mark = TestHostCallCount();
        ClipPtr clip(row.build(*source));
        const std::vector<TestHostCall> allocations = testhost::CallsSince(mark, kHostAlloc);
        // Nothing may lean on the source from here on.
        source.reset();

        EXPECT_EQ(Snapshot(*clip).clip, expected);
        if (row.effect == Effect::kNone) {
            EXPECT_EQ(clip->dwEffectType, 0u);
            EXPECT_EQ(clip->dwEffectLen, 0u);
            EXPECT_STREQ(clip->szEffectName, "");
        } else {
            EXPECT_EQ(clip->dwEffectType, 1u);
            EXPECT_EQ(clip->dwEffectLen, EFFECT_DEFAULT_LEN);
            EXPECT_STREQ(clip->szEffectName, "Horizontal");
        }
        EXPECT_EQ(clip->dwSelect, row.select);
        EXPECT_EQ(clip->Parent(), nullptr);
        EXPECT_EQ(clip->Next(), nullptr);
        EXPECT_EQ(clip->Prev(), nullptr);
        if (row.tables == Tables::kEmpty) {
            ExpectEmptyTables(*clip);
        } else {
            ExpectSourceChannels(*clip);
        }
        // One block per text and name held, none besides.
        EXPECT_EQ(TextsFedBy(allocations, *clip).size(), HeldTexts(*clip).size());

        clip.reset();
        testhost::ExpectClean();
    }
}

// ---------------------------------------------------------------------------
// Channel slots

// Each case starts from a clip whose slot 3 holds "first" and slot 40
// "Dialogue". A name is copied into a block of its own of length + 3, the
// name it replaces released once; a null text changes nothing and costs no
// host call. The text may lie in a slot's own block: it is read before that
// block goes.
TEST_F(MasterClipTest, SetChanNameStoresACopyInABlockOfItsOwn) {
    constexpr std::uint32_t kNone = MAX_CHANS + 1;
    struct Case {
        const char* why;
        std::uint32_t slot;
        const char* text;        // the caller's text, or
        std::uint32_t fromSlot;  // kNone, or the slot whose name holds the text
        std::size_t offset;      // into that name
        const char* expected;    // null: the slot stays as it was
    };
    const Case cases[] = {
        {"the first slot", 0, "Dialogue", kNone, 0, "Dialogue"},
        {"the last slot", 95, "A", kNone, 0, "A"},
        {"an empty text is a name like any other", 5, "", kNone, 0, ""},
        {"a name replaced", 3, "second", kNone, 0, "second"},
        {"a null text on a named slot", 3, nullptr, kNone, 0, nullptr},
        {"a null text on an empty slot", 5, nullptr, kNone, 0, nullptr},
        {"the slot's own name", 40, nullptr, 40, 0, "Dialogue"},
        {"a text inside the slot's block", 40, nullptr, 40, 5, "gue"},
        {"another slot's name", 4, nullptr, 40, 0, "Dialogue"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.why);
        CMasterClip clip;
        NameChannel(clip, 3, "first");
        NameChannel(clip, 40, "Dialogue");
        MasterClipSnapshot want = Snapshot(clip);
        if (row.expected != nullptr) want.chanNames[row.slot] = row.expected;
        char* const held = clip.ChanName(row.slot);
        std::string callerText = row.text != nullptr ? row.text : "";
        char* const text = row.fromSlot != kNone ? clip.ChanName(row.fromSlot) + row.offset
                           : row.text != nullptr ? callerText.data()
                                                 : nullptr;
        const std::size_t mark = TestHostCallCount();
        clip.SetChanName(row.slot, text);
        callerText.assign("overwritten");

        EXPECT_EQ(Snapshot(clip), want);
        if (row.expected == nullptr) {
            EXPECT_EQ(TestHostCallCount(), mark) << "no host call";
            continue;
        }
        const std::uint32_t size = BlockSizeFor(TextPlace::Channel(row.slot), row.expected);
        EXPECT_EQ(TestHostLiveBlockSize(clip.ChanName(row.slot)), size);
        EXPECT_EQ(testhost::AskedSizes(mark), std::vector<std::uint32_t>{size});
        EXPECT_EQ(testhost::ReleasedBlocks(mark),
                  held != nullptr ? std::vector<void*>{held} : std::vector<void*>{});
    }
}

TEST_F(MasterClipTest, SlotsPast95AreNeitherStoredNorRead) {
    // Every slot full, so a read past a table would find something.
    auto clip = std::make_unique<CMasterClip>();
    for (std::uint32_t i = 0; i < MAX_CHANS; ++i) {
        NameChannel(*clip, i, "x");
        clip->ChanUserData(i, DataFor(i));
    }
    const MasterClipSnapshot before = Snapshot(*clip);
    const std::size_t mark = TestHostCallCount();
    for (const std::uint32_t index : {96u, 97u, 193u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(index);
        NameChannel(*clip, index, "A");
        clip->ChanUserData(index, &gCallerData[0]);
        EXPECT_EQ(clip->ChanName(index), nullptr);
        EXPECT_EQ(clip->ChanUserData(index), nullptr);
    }
    EXPECT_EQ(TestHostCallCount(), mark);
    EXPECT_EQ(Snapshot(*clip), before);
}

TEST_F(MasterClipTest, ChanUserDataStoresTheCallersPointerAsIs) {
    CMasterClip clip;
    clip.ChanUserData(0, DataFor(0));
    clip.ChanUserData(95, DataFor(95));
    EXPECT_EQ(clip.ChanUserData(0), DataFor(0));
    EXPECT_EQ(clip.ChanUserData(95), DataFor(95));
    clip.ChanUserData(95, nullptr);
    EXPECT_EQ(clip.ChanUserData(95), nullptr);
    EXPECT_EQ(TestHostCallCount(), 0u);
}

// Whatever a caller wrote into slot 96 of a source, no copy takes it.
TEST_F(MasterClipTest, CopiesNeverCarrySlot96) {
    char stray[] = "stray";
    const ClipPtr source = MakeSource();
    source->pChanName[MAX_CHANS] = stray;
    source->pChanUserData[MAX_CHANS] = &gCallerData[3];
    const CMasterClip viaCopy(*source);
    const CMasterClip viaPointer(source.get());
    CMasterClip viaAssignment;
    viaAssignment = *source;
    CMasterClip viaSetClip;
    viaSetClip.SetClip(*source);
    const CMasterClip* const copies[] = {&viaCopy, &viaPointer, &viaAssignment, &viaSetClip};
    for (const CMasterClip* copy : copies) {
        EXPECT_EQ(copy->pChanName[MAX_CHANS], nullptr);
        EXPECT_EQ(copy->pChanUserData[MAX_CHANS], nullptr);
        EXPECT_STREQ(copy->pChanName[95], "Last");
    }
}

// ---------------------------------------------------------------------------
// ResetIn

TEST_F(MasterClipTest, ResetInAppliesTheRangeStoreRule) {
    struct Case {
        std::uint32_t durBefore;
        std::uint32_t in;
        std::uint32_t inAfter;
        std::uint32_t durAfter;
    };
    const Case cases[] = {
        {100, 500, 500, 100},
        {100, TC_MAX_FRAME - 50, TC_MAX_FRAME - 50, 51},  // cut to end at the ceiling
        {100, TC_MAX_FRAME + 1, TC_MAX_FRAME, 1},
        {100, 0xFFFFFFFF, TC_MAX_FRAME, 1},
        {TC_MAX_FRAME, 5, 5, TC_MAX_FRAME},  // a count of exactly the ceiling stays
        {0, TC_MAX_FRAME + 1, TC_MAX_FRAME, 0},
        {0, 0xFFFFFFFF, TC_MAX_FRAME, 0},
    };
    ClipPtr clip = MakeSource();
    for (const Case& row : cases) {
        SCOPED_TRACE(std::to_string(row.durBefore) + " frames moved to " + std::to_string(row.in));
        clip->dwIn = 7;
        clip->dwDur = row.durBefore;
        MasterClipSnapshot expected = Snapshot(*clip);
        expected.clip.in = row.inAfter;
        expected.clip.dur = row.durAfter;
        clip->ResetIn(row.in);
        EXPECT_EQ(Snapshot(*clip), expected);
    }
}

// ---------------------------------------------------------------------------
// Copying into an existing master clip

void Assign(const CMasterClip& source, ClipPtr& target) {
    CMasterClip& result = (*target = source);
    EXPECT_EQ(&result, target.get());
}

void SetClipFrom(const CMasterClip& source, ClipPtr& target) { target->SetClip(source); }

struct CopyInto {
    const char* name;
    void (*run)(const CMasterClip& source, ClipPtr& target);
    std::size_t temporaries;  // blocks of a temporary clip, taken and released
};

// SetClip sets the clip part through a temporary copy of the source's: its
// four texts.
const CopyInto kCopiesInto[] = {{"operator=", Assign, 0}, {"SetClip", SetClipFrom, 4}};

// The OrvAlloc and OrvFree calls from call number `from` on, without those
// of a temporary: a block taken and released there (both calls go). The
// host may give out again the address of a block released earlier, so the
// calls are matched in order.
struct StoringCalls {
    std::size_t temporaries = 0;
    std::vector<TestHostCall> allocations;
    std::vector<void*> releases;
};

StoringCalls WithoutTemporaries(std::size_t from) {
    std::map<void*, std::size_t> taken;  // block -> its allocation's call number
    std::set<std::size_t> temporary;
    StoringCalls calls;
    for (std::size_t i = from; i < TestHostCallCount(); ++i) {
        const TestHostCall& call = *TestHostCallAt(i);
        if (call.kind == kHostAlloc && call.block != nullptr) taken[call.block] = i;
        if (call.kind != kHostFree) continue;
        const auto allocation = taken.find(call.block);
        if (allocation == taken.end()) continue;
        temporary.insert({allocation->second, i});
        taken.erase(allocation);
        ++calls.temporaries;
    }
    for (std::size_t i = from; i < TestHostCallCount(); ++i) {
        const TestHostCall& call = *TestHostCallAt(i);
        if (temporary.count(i) != 0) continue;
        if (call.kind == kHostAlloc) calls.allocations.push_back(call);
        if (call.kind == kHostFree) calls.releases.push_back(call.block);
    }
    return calls;
}

// What copying `source` into `target` leaves: the source's all but the
// target's own effect and linkage.
MasterClipSnapshot CopiedInto(const CMasterClip& source, const CMasterClip& target) {
    const ClipSnapshot own = Snapshot(target).clip;
    MasterClipSnapshot expected = Snapshot(source);
    expected.clip.effectType = own.effectType;
    expected.clip.effectLen = own.effectLen;
    expected.clip.effectName = own.effectName;
    expected.clip.parent = own.parent;
    expected.clip.next = own.next;
    expected.clip.prev = own.prev;
    return expected;
}

TEST_F(MasterClipTest, CopyIntoReplacesNamesAndKeepsOwnEffectAndLinkage) {
    for (const CopyInto& route : kCopiesInto) {
        SCOPED_TRACE(route.name);
        ClipPtr source = MakeSource();
        ClipPtr target = MakeTarget("MINE");
        const MasterClipSnapshot expected = CopiedInto(*source, *target);
        std::vector<void*> replaced = {target->pName(), target->pReel(), target->ChanName(3),
                                       target->ChanName(50)};
        const std::size_t mark = TestHostCallCount();
        route.run(*source, target);

        EXPECT_EQ(Snapshot(*target), expected);
        const StoringCalls calls = WithoutTemporaries(mark);
        EXPECT_EQ(calls.temporaries, route.temporaries);
        std::vector<void*> freed = calls.releases;
        std::sort(freed.begin(), freed.end());
        std::sort(replaced.begin(), replaced.end());
        EXPECT_EQ(freed, replaced);
        // Exactly the source's texts and names, each once; the clip name is
        // rewritten in the block the target holds.
        std::vector<TextPlace> fed = TextsFedBy(calls.allocations, *target);
        std::sort(fed.begin(), fed.end());
        std::vector<TextPlace> needed = {Text::kName,           Text::kReel,
                                         Text::kComment,        TextPlace::Channel(0),
                                         TextPlace::Channel(3), TextPlace::Channel(17),
                                         TextPlace::Channel(95)};
        std::sort(needed.begin(), needed.end());
        EXPECT_EQ(fed, needed);

        source.reset();
        ExpectSourceChannels(*target);
        target.reset();
        testhost::ExpectClean();
    }
}

TEST_F(MasterClipTest, CopyFromItselfChangesNothing) {
    for (const CopyInto& route : kCopiesInto) {
        SCOPED_TRACE(route.name);
        ClipPtr clip = MakeSource();
        const MasterClipSnapshot before = Snapshot(*clip);
        char* const name = clip->pName();
        char* const channel = clip->ChanName(0);
        const std::size_t mark = TestHostCallCount();
        route.run(*clip, clip);
        EXPECT_EQ(TestHostCallCount(), mark) << "no host call";
        EXPECT_EQ(Snapshot(*clip), before);
        EXPECT_EQ(clip->pName(), name);
        EXPECT_EQ(clip->ChanName(0), channel);
    }
}

// ---------------------------------------------------------------------------
// Destructor

TEST_F(MasterClipTest, DestructorReleasesChannelNamesThenClipTexts) {
    void* callerBlock = OrvAlloc(16);
    ClipPtr clip = MakeSource();
    clip->UserData(callerBlock);
    clip->ChanUserData(7, callerBlock);
    std::vector<void*> expected;
    for (std::uint32_t i = 0; i < MAX_CHANS; ++i) {
        if (clip->ChanName(i) != nullptr) expected.push_back(clip->ChanName(i));
    }
    for (void* text : {clip->pClipName(), clip->pName(), clip->pComment(), clip->pReel()}) {
        expected.push_back(text);
    }
    const std::size_t mark = TestHostCallCount();
    // Through its range, as a host's list of ranges would.
    delete static_cast<CTCRange*>(clip.release());

    EXPECT_EQ(testhost::ReleasedBlocks(mark), expected);
    EXPECT_TRUE(testhost::CallsSince(mark, kHostAlloc).empty());
    EXPECT_NE(TestHostLiveBlockSize(callerBlock), 0u) << "the caller's data was released";
    OrvFree(callerBlock);
}

// ---------------------------------------------------------------------------
// Refused blocks

ClipPtr NoTarget() { return nullptr; }

ClipPtr TargetWithoutClipName() { return MakeTarget(nullptr); }

struct CopyRoute {
    const char* name;
    std::size_t allocations;  // one per text and name the route stores
    bool refusedNameKept;     // true: the slot keeps its name; else it is left empty
    ClipPtr (*prepare)();
    void (*run)(const CMasterClip& source, ClipPtr& target);
    // Allocations that come first, for a temporary copy of the source's clip
    // texts (clip name, name, reel, comment): a refused one loses that text.
    std::size_t temporaries = 0;
};

constexpr Text kTemporaryTexts[] = {Text::kClipName, Text::kName, Text::kReel, Text::kComment};

const CopyRoute kCopyRoutes[] = {
    {"CMasterClip(const CMasterClip&)", 8, false, NoTarget,
     [](const CMasterClip& source, ClipPtr& target) {
         target = std::make_unique<CMasterClip>(source);
     }},
    {"CMasterClip(const CMasterClip*)", 8, false, NoTarget,
     [](const CMasterClip& source, ClipPtr& target) {
         target = std::make_unique<CMasterClip>(&source);
     }},
    {"operator=", 8, false, TargetWithoutClipName, Assign},
    {"SetClip", 8, false, TargetWithoutClipName, SetClipFrom, 4},
    {"SetChanName", 1, true, TargetWithoutClipName,
     [](const CMasterClip&, ClipPtr& target) { NameChannel(*target, 3, "new three"); }},
    {"CMasterClip(clip name)", 1, false, NoTarget,
     [](const CMasterClip&, ClipPtr& target) { target = std::make_unique<CMasterClip>("TAKE1"); }},
    {"CMasterClip(const CClip*)", 4, false, NoTarget,
     [](const CMasterClip& source, ClipPtr& target) {
         target = std::make_unique<CMasterClip>(static_cast<const CClip*>(&source));
     }},
};

struct RouteRun {
    std::optional<MasterClipSnapshot> before;  // the target before; none for a constructor
    MasterClipSnapshot after;
    std::vector<TextPlace> fed;  // where each allocation's text went
};

// Runs a route on fresh objects, refusing its n-th allocation (0: none),
// then destroys them and checks the host is clean.
RouteRun RunRoute(const CopyRoute& route, std::size_t refuse) {
    RouteRun run;
    ClipPtr source = MakeSource();
    ClipPtr target = route.prepare();
    if (target != nullptr) run.before = Snapshot(*target);
    const std::size_t mark = TestHostCallCount();
    TestHostRefuseAllocation(refuse);
    route.run(*source, target);
    TestHostRefuseAllocation(0);
    run.after = Snapshot(*target);
    if (refuse == 0) {
        const StoringCalls calls = WithoutTemporaries(mark);
        EXPECT_EQ(calls.temporaries, route.temporaries);
        run.fed.assign(kTemporaryTexts, kTemporaryTexts + route.temporaries);
        const std::vector<TextPlace> stored = TextsFedBy(calls.allocations, *target);
        run.fed.insert(run.fed.end(), stored.begin(), stored.end());
    }
    target.reset();
    source.reset();
    testhost::ExpectClean();
    return run;
}

TEST_F(MasterClipTest, RefusedBlockLosesOnlyItsOwnText) {
    for (const CopyRoute& route : kCopyRoutes) {
        SCOPED_TRACE(route.name);
        const RouteRun reference = RunRoute(route, 0);
        ASSERT_EQ(reference.fed.size(), route.temporaries + route.allocations);
        for (std::size_t n = 1; n <= reference.fed.size(); ++n) {
            const TextPlace lost = reference.fed[n - 1];
            SCOPED_TRACE(::testing::Message() << "allocation " << n << " refused: " << lost);
            RouteRun refused = RunRoute(route, n);
            MasterClipSnapshot expected = reference.after;
            expected.text(lost).reset();
            if (route.refusedNameKept && refused.before) {
                expected.text(lost) = refused.before->text(lost);
            }
            EXPECT_EQ(refused.after, expected);
        }
    }
}

// ---------------------------------------------------------------------------
// What a copy into a master clip asks of the host

// The target's blocks as BlockCalls names them.
std::map<const void*, std::string> TargetBlocks(CMasterClip& target) {
    return {{target.pName(), "old name"},
            {target.pReel(), "old reel"},
            {target.ChanName(3), "old channel 3"},
            {target.ChanName(50), "old channel 50"}};
}

// SetClip builds a temporary CClip(const CClip&) from the source's clip part
// (its clip name, name, reel and comment), sets the clip part from it and
// destroys it; operator= sets the clip part straight from the source's. The
// source holds "TAKE0042", "Harbour at dawn", "REEL07", "keep the gulls" and
// channels 0 "Dialogue", 3 "", 17 "Music & effects", 95 "Last"; the target
// "MINE", "Old name", "OLDREEL", no comment, channels 3 and 50.
TEST_F(MasterClipTest, CopyIntoMakesTheHostCallsOfItsSteps) {
    const std::vector<std::string> clipPart = {"free old name", "alloc 18", "free old reel",
                                               "alloc 9", "alloc 17"};
    const std::vector<std::string> channels = {
        "free old channel 3", "free old channel 50", "alloc 11", "alloc 3", "alloc 18", "alloc 7"};
    std::vector<std::string> throughTemporary = {"alloc 9", "alloc 18", "alloc 9", "alloc 17"};
    throughTemporary.insert(throughTemporary.end(), clipPart.begin(), clipPart.end());
    throughTemporary.insert(throughTemporary.end(), {"free #1", "free #2", "free #3", "free #4"});
    throughTemporary.insert(throughTemporary.end(), channels.begin(), channels.end());
    std::vector<std::string> direct = clipPart;
    direct.insert(direct.end(), channels.begin(), channels.end());

    for (const CopyInto& route : kCopiesInto) {
        SCOPED_TRACE(route.name);
        {
            ClipPtr source = MakeSource();
            ClipPtr target = MakeTarget("MINE");
            const std::map<const void*, std::string> named = TargetBlocks(*target);
            const std::size_t mark = TestHostCallCount();
            route.run(*source, target);
            EXPECT_EQ(testhost::BlockCalls(mark, named),
                      route.temporaries != 0 ? throughTemporary : direct);
        }
        testhost::ExpectClean();
    }
}

// The first block either copy asks for, refused: SetClip's is the
// temporary's clip name, so the target keeps its own clip name and takes
// every other text; operator='s is the target's new name, which is lost.
TEST_F(MasterClipTest, CopyIntoWithItsFirstBlockRefused) {
    for (const CopyInto& route : kCopiesInto) {
        SCOPED_TRACE(route.name);
        {
            ClipPtr source = MakeSource();
            ClipPtr target = MakeTarget("MINE");
            MasterClipSnapshot expected = CopiedInto(*source, *target);
            if (route.temporaries != 0) {
                expected.clip.text(Text::kClipName) = "MINE    ";
            } else {
                expected.clip.text(Text::kName).reset();
            }
            TestHostRefuseAllocation(1);
            route.run(*source, target);
            TestHostRefuseAllocation(0);
            EXPECT_EQ(Snapshot(*target), expected);
        }
        testhost::ExpectClean();
    }
}

}  // namespace

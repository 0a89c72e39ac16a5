// SPDX-License-Identifier: Apache-2.0
// A host of the shared library, on the C run-time alone: it calls every
// exported member and free function through the library as built, checks
// each result, and checks every host call the library makes through the
// instrumented host: the size of each OrvAlloc, and that each block comes
// back once. Objects the host news are deleted through a base by the library's
// deleting destructors, and a class of the host's derives from the
// library's, so the shared heap, the construction of virtual bases and
// their layout are all crossed. Exit status 0 when all holds.
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "HostLedger.h"
#include "Vantorel.h"

namespace {

// The library's negative status codes as an unsigned return shows them: 0xFFFFFFFD is -3,
// 0xFFFFFFFE is -2 and 0xFFFFFFFC is -4, the numbers the check messages quote.
constexpr std::uint32_t kNoBlock = 0xFFFFFFFD;
constexpr std::uint32_t kNullOutput = 0xFFFFFFFE;
constexpr std::uint32_t kOutputTooShort = 0xFFFFFFFC;

int failures = 0;
// Doubles as the ledger index of the first allocation not yet checked. A test whose set-up takes
// blocks it does not check must move this up itself, as ClipCopies does, or the next expectation
// counts them too.
std::uint32_t seenAllocations = 0;  // allocations checked so far
// Set before main by a call into the library: the program's start-up runs
// its static initializers (in the MSVC-ABI cross build, platform/msvc does).
const std::uint32_t startupOut = CTCRange(3, 4).Out();

// A failure is counted and the run goes on, so one run reports as many failures as it can reach;
// main turns the count into the exit status.
void Check(bool ok, const char* what) {
    if (!ok) {
        std::printf("FAILED: %s\n", what);
        ++failures;
    }
}

// A null `text` is a mismatch, so an absent text fails its check instead of reaching strcmp.
// `expected` must not be null.
bool Same(const char* text, const char* expected) {
    return text != nullptr && std::strcmp(text, expected) == 0;
}

// The allocations since the last check are exactly `sizes`, in order.
template <std::size_t N>
void ExpectAllocations(const char* what, const std::uint32_t (&sizes)[N]) {
    const std::uint32_t made = LedgerAllocationCount() - seenAllocations;
    // Sizes are compared only when the count is right, so the loop stays inside both the ledger's
    // new entries and `sizes`.
    bool ok = made == N;
    for (std::uint32_t i = 0; ok && i < N; ++i) {
        ok = LedgerAllocationSize(seenAllocations + i) == sizes[i];
    }
    if (!ok) {
        std::printf("FAILED: %s: %u allocations of", what, made);
        for (std::uint32_t i = 0; i < made; ++i) {
            std::printf(" %u", LedgerAllocationSize(seenAllocations + i));
        }
        std::printf("\n");
        ++failures;
    }
    // Moved up after a failure as well, so that one wrong allocation is not reported again by the
    // next expectation.
    seenAllocations = LedgerAllocationCount();
}

// Separate from ExpectAllocations because an array of no elements cannot be passed there: N cannot
// be 0.
void ExpectNoAllocation(const char* what) {
    Check(LedgerAllocationCount() == seenAllocations, what);
    seenAllocations = LedgerAllocationCount();
}

// A master clip that opens the protected members to the host. Being the
// most-derived class, it builds the virtual bases itself: the host's half of
// the construction protocol meets the library's.
class OpenMasterClip : public CMasterClip {
public:
    using CClip::ClearClip;
    using CClip::GetString;
    using CClip::SetString;
    using CMasterClip::CMASTERCLIP_ZEROCHANS;
    // Within a const member the call can only reach the const overload. A call on the non-const
    // object in ProtectedMembers would choose the other one, so these four wrappers are what
    // exercises the const accessors.
    const char* ConstClipName() const { return pClipName(); }
    const char* ConstName() const { return pName(); }
    const char* ConstReel() const { return pReel(); }
    const char* ConstComment() const { return pComment(); }
};

// The offsets hold only for a packed record with 8-byte pointers. Nine 4-byte numbers end at 36,
// where natural alignment would push the first pointer on to 40; four pointers then end at 68, and
// the creation time fills the last 8 bytes up to 76.
void RecordLayout() {
    // As this compiler lays the record out; the library's GetClip below
    // fills one of these, so both sides must agree.
    Check(offsetof(DCLIP, dwClipIn) == 0 && offsetof(DCLIP, dwClipOut) == 4 &&
              offsetof(DCLIP, dwClipStart) == 8 && offsetof(DCLIP, dwClipEnd) == 12 &&
              offsetof(DCLIP, dwClipAux) == 16 && offsetof(DCLIP, dwReserved) == 20 &&
              offsetof(DCLIP, dwVidChan) == 24 && offsetof(DCLIP, dwAudChan) == 28 &&
              offsetof(DCLIP, dwInfChan) == 32,
          "DCLIP numbers at 0 to 32");
    Check(offsetof(DCLIP, pszClipName) == 36 && offsetof(DCLIP, pszName) == 44 &&
              offsetof(DCLIP, pszComment) == 52 && offsetof(DCLIP, pszReel) == 60,
          "DCLIP text pointers at 36, 44, 52, 60");
    Check(offsetof(DCLIP, llCreationTime) == 68 && sizeof(DCLIP) == 76,
          "DCLIP creation time at 68, 76 bytes");
}

void Ranges() {
    CTCRange empty;
    Check(empty.In() == 0 && empty.Dur() == 0 && !empty.HasEffect(), "CTCRange() is empty");
    CTCRange range(5, 10);
    Check(range.Out() == 15 && range.Last() == 14 && range.Index(7) == 2,
          "CTCRange(5, 10): out 15, last 14");
    // The out point is exclusive: frames 5 to 14 belong to the range and 15 is the first one past
    // it.
    Check(range.Intersect(14u) && !range.Intersect(15u), "Intersect(frame)");
    CTCRange inner(6, 3);
    Check(range.Intersect(inner) && range.Encompass(inner) && !inner.Encompass(range),
          "Intersect and Encompass of ranges");
    CTCRange copy(range);
    Check(copy.In() == 5 && copy.Dur() == 10, "CTCRange copy");
    copy = inner;
    Check(copy.In() == 6 && copy.Dur() == 3, "CTCRange assignment");
    // The first frame is pulled back to the ceiling while the count of 3 stays as it was; InDur
    // below cuts the count instead.
    copy.SetIn(TC_MAX_FRAME + 1);
    Check(copy.In() == TC_MAX_FRAME && copy.Dur() == 3, "SetIn limits the first frame");
    // Starting one frame below the ceiling, only TC_MAX_FRAME - 1 and TC_MAX_FRAME itself are
    // left, hence 2 of the 10 frames asked for.
    copy.InDur(TC_MAX_FRAME - 1, 10);
    Check(copy.Dur() == 2, "InDur cuts the count at the ceiling");
    copy.InOut(20, 10);
    Check(copy.In() == 10 && copy.Dur() == 10, "InOut takes the larger frame as out point");
    // 5 - 10 in 32-bit unsigned arithmetic is 0xFFFFFFFB. Unlike SetIn, this setter does not hold
    // the first frame to the ceiling.
    copy.OutDur(5, 10);
    Check(copy.In() == 0xFFFFFFFB && copy.Dur() == 10, "OutDur wraps the first frame");

    range.SetEffect(1, nullptr, 0xFFFFFFFF);
    std::uint32_t kind = 0;
    std::uint32_t len = 0;
    char name[EFFECT_NAME_SIZE];
    // The size given to a getter counts characters without the closing NUL, so the caller passes
    // one less than its buffer holds.
    range.GetEffect(&kind, &len, name, sizeof name - 1);
    Check(kind == 1 && len == EFFECT_DEFAULT_LEN && Same(name, "Horizontal") && range.HasEffect(),
          "SetEffect with an unset length takes the default length and name");
    ExpectNoAllocation("ranges ask the host for nothing");
}

void ClipNumbers() {
    CClip clip;
    clip.ClipIn(100);
    clip.ClipOut(190);
    clip.ClipStart(50);
    clip.ClipEnd(500);
    clip.ClipAux(7);
    clip.VidChan(1);
    clip.AudChan(2);
    clip.InfChan(3);
    Check(clip.ClipIn() == 100 && clip.ClipOut() == 190 && clip.ClipStart() == 50 &&
              clip.ClipEnd() == 500 && clip.ClipAux() == 7 && clip.VidChan() == 1 &&
              clip.AudChan() == 2 && clip.InfChan() == 3,
          "record number accessors");
    Check(clip.ClipDur() == 90 && clip.ClipMaxLen() == 450, "ClipDur and ClipMaxLen");
    // Both length setters move the end and keep the start: 100 + 10 gives out point 110, and 50 +
    // 20 gives clip end 70.
    clip.ClipDur(10);
    clip.ClipMaxLen(20);
    Check(clip.ClipOut() == 110 && clip.ClipEnd() == 70, "ClipDur and ClipMaxLen setters");
    clip.ClipInDur(10, 5);
    Check(clip.ClipIn() == 10 && clip.ClipOut() == 15, "ClipInDur");
    // The record's in and out points are stored as given, even reversed, whereas the range's InOut
    // above swaps them so that the smaller comes first.
    clip.ClipInOut(30, 20);
    Check(clip.ClipIn() == 30 && clip.ClipOut() == 20, "ClipInOut keeps the order given");
    clip.ClipOutDur(40, 15);
    Check(clip.ClipIn() == 25 && clip.ClipOut() == 40, "ClipOutDur");
    Check(clip.SetCreationTime(-5) == 0 && clip.CreationTime() == -5, "creation time");

    // Translate takes a frame's distance into the range and adds the clip's in point less its
    // start. ClipIn is still 25 from ClipOutDur, so 1010 gives 10 + 5 = 15; 1090 is the exclusive
    // out point and gets TC_NOT_IN_RANGE.
    clip.InDur(1000, 90);
    clip.ClipStart(20);
    Check(clip.Translate(1010) == 10 + (25 - 20) && clip.Translate(1090) == TC_NOT_IN_RANGE,
          "Translate inside and past the range");

    int data = 0;
    CClip other;
    clip.Channel(4);
    clip.Select(5);
    clip.UserData(&data);
    clip.Parent(&data);
    clip.Next(&other);
    clip.Prev(&other);
    Check(clip.Channel() == 4 && clip.Select() == 5 && clip.UserData() == &data &&
              clip.Parent() == &data && clip.Next() == &other && clip.Prev() == &other,
          "the caller's fields");
    ExpectNoAllocation("numbers ask the host for nothing");
}

void ClipTexts() {
    // A clip name has a fixed block of 9 bytes, 8 characters and a NUL, whatever the length given.
    // That is why later names fit the same block and need no new allocation.
    CClip clip("take1");
    ExpectAllocations("CClip(clipName): one 9-byte block", {9});
    Check(clip.HasClipName() && Same(clip.pClipName(), "take1   ") &&
              LedgerLiveBlockSize(clip.pClipName()) == 9,
          "the clip name is padded in its block");
    Check(clip.SetClipName("") == 0 && Same(clip.pClipName(), "????????"),
          "an empty clip name gives ????????");
    ExpectNoAllocation("a clip name is rewritten in place");

    Check(clip.SetName("Harbour") == 0 && clip.SetReel("R7") == 0 && clip.SetComment("dawn") == 0,
          "text setters succeed");
    // "Harbour" takes 7 + 3 = 10 bytes, "R7" 2 + 3 = 5 and "dawn" 4 + 3 = 7, in the order of the
    // calls.
    ExpectAllocations("each text takes its length + 3", {10, 5, 7});
    Check(clip.HasName() && clip.HasReel() && clip.HasComment() && Same(clip.pName(), "Harbour") &&
              Same(clip.pReel(), "R7") && Same(clip.pComment(), "dawn"),
          "texts held");

    char out[16];
    Check(clip.Name(out, sizeof out - 1) == 0 && Same(out, "Harbour"), "Name reads back");
    Check(clip.Reel(out, sizeof out - 1) == 0 && Same(out, "R7"), "Reel reads back");
    // "dawn" has 4 characters and the limit is 3. The output is emptied, not filled with a cut
    // text, so what the earlier getter left in it cannot be mistaken for a result.
    Check(clip.Comment(out, 3) == kOutputTooShort && out[0] == '\0',
          "a text too long gives -4 and an empty string");
    Check(clip.ClipName(nullptr, 8) == kNullOutput, "a null output gives -2");
    Check(clip.ClipName(out, 8) == 0 && Same(out, "????????"), "ClipName reads back");
    // "Harbour" in its 10-byte block, read one byte on into that block.
    Check(clip.Name(clip.pName() + 1, 7) == 0 && Same(clip.pName(), "HHarbour"),
          "a getter into its own block gets what a separate buffer gets");
    // The overlapping read changed the held text to "HHarbour"; this puts a known name back before
    // the refusal test.
    Check(clip.SetName("Harbour") == 0, "the name set again");
    ExpectAllocations("the name set again", {10});

    const std::uint32_t live = LedgerLiveBlockCount();
    // The argument counts requests from here on: 1 refuses the next one. A refused request still
    // enters the ledger with its size, which is why 10 bytes for "Refused" are expected below
    // although no block was given.
    LedgerRefuseAllocation(1);
    Check(clip.SetName("Refused") == kNoBlock && !clip.HasName(),
          "a refused setter gives -3 and leaves the name absent");
    ExpectAllocations("the refused name was asked for", {10});
    // The setter gives up the old block even when the new one is refused, so a caller that gets -3
    // has lost the earlier name as well.
    Check(LedgerLiveBlockCount() == live - 1, "the old name went back");
    Check(clip.SetComment(nullptr) == 0 && !clip.HasComment(), "a null text clears the comment");
    ExpectNoAllocation("clearing allocates nothing");
}

void ClipConstruction() {
    int data = 0;
    // After the range's in point and count come the clip's in point, start and maximum length. The
    // out point is derived as 100 + 90 = 190 and the clip end as 50 + 400 = 450.
    CClip full(10, 90, 100, 50, 400, "clip", "name", &data, 3, "reel", "comment");
    ExpectAllocations("clip name, name, reel, comment", {9, 7, 7, 10});
    Check(full.In() == 10 && full.Dur() == 90 && full.ClipOut() == 190 && full.ClipEnd() == 450 &&
              full.Channel() == 3 && full.UserData() == &data,
          "the full constructor");

    CClip copy(full);
    ExpectAllocations("a copy holds blocks of its own", {9, 7, 7, 10});
    Check(copy.pName() != full.pName() && Same(copy.pName(), "name") && copy.Dur() == 90,
          "CClip(const CClip&)");

    char kindName[] = "Wipe";
    // Effect and selection are set after the first copy was made, so that the pointer constructor
    // below has both to carry or drop.
    full.SetEffect(5, kindName, 12);
    full.Select(9);
    CClip carried(&full);
    ExpectAllocations("CClip(CClip*) copies the texts", {9, 7, 7, 10});
    Check(Same(carried.szEffectName, "Wipe") && carried.dwEffectLen == 12 && carried.Select() == 0,
          "CClip(CClip*) carries the effect, not dwSelect");

    char clipName[] = "rec";
    char name[] = "from a record";
    // Zeroed so that the reel and comment pointers are null: the constructors then ask for two
    // blocks, 9 for the clip name and 13 + 3 = 16 for the name. The count of 30 comes from 40 -
    // 10.
    DCLIP record{};
    record.dwClipIn = 10;
    record.dwClipOut = 40;
    record.pszClipName = clipName;
    record.pszName = name;
    CClip fromRecord(&record, 5);
    ExpectAllocations("CClip(record, in)", {9, 16});
    Check(fromRecord.In() == 5 && fromRecord.Dur() == 30 && fromRecord.pName() != name,
          "CClip(record, in) copies the record's texts");
    CClip withChannel(&record, 5, 8, &data);
    ExpectAllocations("CClip(record, in, channel, data)", {9, 16});
    Check(withChannel.Channel() == 8 && withChannel.UserData() == &data,
          "CClip(record, in, channel, data)");

    // A refused block in a copy: that text is absent, the others are there.
    const std::uint32_t live = LedgerLiveBlockCount();
    {
        // Texts are copied in the order clip name, name, reel, comment, so refusing the second
        // request hits the name. The copy does not stop there: the two later texts are still asked
        // for and held.
        LedgerRefuseAllocation(2);
        CClip partial(full);
        ExpectAllocations("the copy asks for every text", {9, 7, 7, 10});
        Check(partial.HasClipName() && !partial.HasName() && partial.HasReel() &&
                  partial.HasComment(),
              "a copy whose name block is refused has no name");
    }
    Check(LedgerLiveBlockCount() == live, "the partial copy gave back its three blocks");
}

void ClipCopies() {
    CClip source(0, 20, 0, 0, 20, "src", "N", nullptr, 1, "R", "C");
    CClip target("old");
    // Steps over the blocks the two constructors took, so that the expectations below see only
    // what the copying calls ask for.
    seenAllocations = LedgerAllocationCount();

    // `target` already has a clip-name block, which is rewritten in place. Each one-character text
    // takes 1 + 3 = 4 bytes.
    target = source;
    ExpectAllocations("assignment: the clip name in place, then three texts", {4, 4, 4});
    Check(Same(target.pClipName(), "src     ") && Same(target.pName(), "N") &&
              target.Channel() == 1 && target.Dur() == 20,
          "operator=");
    target.SetClip(source);
    ExpectAllocations("SetClip(const CClip&) replaces the three texts", {4, 4, 4});

    char wipe[] = "Wipe";
    // Given to the source only now, after the assignment and the reference form of SetClip, so an
    // effect found in `target` must have come through the pointer form.
    source.SetEffect(3, wipe, 6);
    target.SetClip(&source);
    ExpectAllocations("SetClip(const CClip*) replaces the three texts", {4, 4, 4});
    Check(Same(target.szEffectName, "Wipe") && target.dwEffectLen == 6,
          "SetClip(const CClip*) carries the effect");

    DCLIP lent{};
    // The record's text pointers are the clip's own blocks, not copies: the clip still owns them,
    // so the host must not free them or use them once the clip has replaced or released its texts.
    source.GetClip(&lent);
    char* lentName = lent.pszName;
    Check(lentName == source.pName() && lent.dwClipOut == 20, "GetClip lends the clip's blocks");
    target.SetClip(&lent);
    ExpectAllocations("SetClip(record) replaces the three texts", {4, 4, 4});
    Check(target.pName() != lentName && Same(target.pName(), "N"), "SetClip(const DCLIP*)");

    DCLIP own{};
    target.GetClip(&own);
    // The record points at the very blocks this call replaces, so each text has to be copied
    // before its old block goes back. Three requests also show that no temporary copy is taken
    // from the host's heap.
    target.SetClip(&own);
    ExpectAllocations("GetClip then SetClip of that record: only the setters' blocks", {4, 4, 4});
    Check(Same(target.pClipName(), "src     ") && Same(target.pName(), "N") &&
              Same(target.pReel(), "R") && Same(target.pComment(), "C"),
          "SetClip(its own record) keeps its texts");
}

void VirtualBases() {
    CMasterClip* master = new CMasterClip("vbase");
    ExpectAllocations("new CMasterClip(clipName)", {9});
    // Converting to a virtual base looks up its place in the object at run time through data the
    // library's constructor laid down. A disagreement between the two compilers on that layout
    // would show in the reads below.
    CClip* asClip = master;
    CTCRange* asRange = master;
    DCLIP* asRecord = master;

    // Written through the host's view of each base, read by the library.
    asRange->dwIn = 40;
    asRange->dwDur = 10;
    asRecord->dwClipIn = 700;
    asClip->dwChannel = 6;
    Check(master->In() == 40 && master->Out() == 50 && master->ClipIn() == 700 &&
              master->Channel() == 6,
          "the host's base pointers reach the library's fields");
    // Written by the library, read through the host's view.
    master->SetEffect(2, nullptr, 0xFFFFFFFF);
    master->ClipStart(650);
    Check(Same(asRange->szEffectName, "Vertical") && asRecord->dwClipStart == 650,
          "the library's writes show through the bases");
    // Frame 45 is 5 into the range that starts at 40, and 700 - 650 adds 50, which gives 55.
    Check(asClip->Translate(45) == 5 + 50, "a member called through CClip*");

    DCLIP record{};
    asClip->GetClip(&record);
    char* lentClipName = record.pszClipName;
    Check(
        record.dwClipIn == 700 && record.dwClipStart == 650 && lentClipName == master->pClipName(),
        "GetClip through CClip* fills the record");

    delete asClip;  // through CClip*: the master clip's destructor runs
    // Zero can be expected outright because the clips of the earlier tests were locals and are
    // gone by now. A test that leaves a block out would make this check fail too.
    Check(LedgerLiveBlockCount() == 0, "deleting through CClip* releases the clip name");

    // Made by the host's new, released by the library's deleting destructor.
    CTCRange* range = new CClip(0, 10, 0, 0, 10, "del", "name", nullptr, 0, "reel", nullptr);
    ExpectAllocations("new CClip(...)", {9, 7, 7});
    delete range;
    Check(LedgerLiveBlockCount() == 0, "deleting through CTCRange* releases every text");
}

void MasterClips() {
    CMasterClip plain;
    Check(plain.ChanName(0) == nullptr && plain.ChanUserData(MAX_CHANS) == nullptr,
          "CMasterClip() has empty tables");
    CClip clip(0, 30, 0, 0, 30, "m", "n", nullptr, 2, nullptr, nullptr);
    seenAllocations = LedgerAllocationCount();
    CMasterClip fromClip(&clip);
    ExpectAllocations("CMasterClip(const CClip*) copies the clip's texts", {9, 4});
    Check(fromClip.Dur() == 30 && Same(fromClip.pName(), "n"), "CMasterClip(const CClip*)");

    char a1[] = "A1";
    char voice[] = "voice";
    int data = 0;
    // Slots run from 0 to 95. "A1" takes 2 + 3 = 5 bytes and "voice" 5 + 3 = 8, while MAX_CHANS is
    // one past the end and its call is dropped without a request.
    fromClip.SetChanName(3, a1);
    fromClip.SetChanName(95, voice);
    fromClip.SetChanName(MAX_CHANS, a1);
    fromClip.ChanUserData(3, &data);
    ExpectAllocations("a channel name takes its length + 3; slot 96 none", {5, 8});
    Check(Same(fromClip.ChanName(3), "A1") && Same(fromClip.ChanName(95), "voice") &&
              fromClip.ChanName(MAX_CHANS) == nullptr && fromClip.ChanUserData(3) == &data,
          "channel names and data");

    CMasterClip copy(fromClip);
    ExpectAllocations("CMasterClip(const CMasterClip&)", {9, 4, 5, 8});
    Check(copy.ChanName(3) != fromClip.ChanName(3) && Same(copy.ChanName(95), "voice") &&
              copy.ChanUserData(3) == &data,
          "a copy holds its own channel names");
    CMasterClip viaPointer(&fromClip);
    ExpectAllocations("CMasterClip(const CMasterClip*)", {9, 4, 5, 8});
    CMasterClip named("named");
    ExpectAllocations("CMasterClip(clipName)", {9});

    // `named` already has a clip-name block, so only the name and the two channel names are asked
    // for, the channels in slot order.
    named = fromClip;
    ExpectAllocations("CMasterClip assignment: the name, then the channels", {4, 5, 8});
    Check(Same(named.ChanName(3), "A1"), "operator= copies the tables");
    named.SetClip(copy);
    ExpectAllocations("SetClip(const CMasterClip&): a temporary clip, the name, the channels",
                      {9, 4, 4, 5, 8});

    // A refused channel name in a copy leaves that slot null.
    LedgerRefuseAllocation(3);
    CMasterClip partial(fromClip);
    ExpectAllocations("the copy asks for every name", {9, 4, 5, 8});
    Check(partial.ChanName(3) == nullptr && Same(partial.ChanName(95), "voice"),
          "a refused channel name leaves its slot null");
    LedgerRefuseAllocation(1);
    // Here the old channel name survives a refusal, the opposite of SetName, which loses the old
    // text.
    partial.SetChanName(95, a1);
    ExpectAllocations("the refused channel name was asked for", {5});
    Check(Same(partial.ChanName(95), "voice"), "a refused SetChanName changes nothing");

    // `clip` is a plain CClip, so this compiles only if the master clip's own SetClip overloads do
    // not hide the inherited ones. Its single text besides the clip name is "n", 4 bytes.
    named.SetClip(static_cast<const CClip*>(&clip));
    ExpectAllocations("the CClip forms of SetClip stay visible", {4});
    named.InDur(100, 10);
    // Of the 10 frames, the 5 from TC_MAX_FRAME - 4 to TC_MAX_FRAME remain.
    named.ResetIn(TC_MAX_FRAME - 4);
    Check(named.In() == TC_MAX_FRAME - 4 && named.Dur() == 5, "ResetIn cuts the count");
}

void ProtectedMembers() {
    OpenMasterClip open;
    open.SetClipName("prot");
    open.SetName("name");
    ExpectAllocations("the derived host class", {9, 7});
    Check(Same(open.ConstClipName(), "prot    ") && Same(open.ConstName(), "name") &&
              open.ConstReel() == nullptr && open.ConstComment() == nullptr,
          "the const p accessors");
    // This pointer belongs to the test and not to the clip, so no destructor releases its block;
    // the SetString call with a null text further down has to.
    char* field = nullptr;
    Check(open.SetString(&field, "text") == 0 && Same(field, "text"), "SetString fills a field");
    ExpectAllocations("SetString takes length + 3", {7});
    char out[8];
    Check(open.GetString(out, field, sizeof out - 1) == 0 && Same(out, "text"), "GetString");
    Check(open.SetString(&field, nullptr) == 0 && field == nullptr, "SetString releases");

    char a1[] = "A1";
    open.SetChanName(0, a1);
    // Kept before the tables are zeroed, because afterwards nothing else points at the block and
    // it could not be given back.
    char* held = open.ChanName(0);
    open.CMASTERCLIP_ZEROCHANS();
    Check(open.ChanName(0) == nullptr && LedgerLiveBlockSize(held) == 5,
          "CMASTERCLIP_ZEROCHANS releases nothing");
    OrvFree(held);  // the host takes the block back, as the zeroing left it
    open.dwClipAux = 3;
    open.ClearClip();
    Check(!open.HasClipName() && !open.HasName() && open.ClipAux() == 0, "ClearClip");
    // The channel name's block was not checked by size, so it is stepped over here; otherwise
    // FreeFunctions would find an allocation it did not make.
    seenAllocations = LedgerAllocationCount();
}

void FreeFunctions() {
    char field[CLIP_NAME_LEN + 1];
    unsigned char ufield[CLIP_NAME_LEN + 1];
    const unsigned char usource[] = "AB";
    // A tab counts as a blank and the rest is padded to 8 characters. Comparing 9 bytes takes in
    // the closing NUL as well.
    Check(strcpyClip(field, "AB\tC") == 0 && std::memcmp(field, "AB C    ", 9) == 0,
          "strcpyClip(char*, const char*)");
    Check(strcpyClip(field, usource) == 0 && std::memcmp(field, "AB      ", 9) == 0,
          "strcpyClip(char*, const unsigned char*)");
    Check(strcpyClip(ufield, "AB") == 0 && std::memcmp(ufield, "AB      ", 9) == 0,
          "strcpyClip(unsigned char*, const char*)");
    Check(strcpyClip(ufield, usource) == 0 && strcpyClip(static_cast<char*>(nullptr), "x") == -1,
          "strcpyClip(unsigned char*, const unsigned char*); null dest");
    // Ten bytes leave room for the 8 characters moved one on and their NUL. As the regions
    // overlap, the source must be read before it is overwritten, or the first letter would spread
    // through the field.
    char shifted[CLIP_NAME_LEN + 2] = "ABCDEFGH";
    Check(strcpyClip(shifted + 1, shifted) == 0 && std::memcmp(shifted, "AABCDEFGH", 10) == 0,
          "strcpyClip into its own source, one byte on");

    Check(strcmpClip(field, "AB") == 0 && strcmpClip(field, usource) == 0 &&
              strcmpClip(ufield, "AB") == 0 && strcmpClip(ufield, usource) == 0,
          "strcmpClip, all four forms: blanks compare equal");
    // A NUL follows "AB" here, whereas `field` holds "AB" padded with blanks. The first gives -11
    // against "ABC"; the second gives 1 although a blank sorts below 'C', so a result of 1 means
    // different, not greater.
    char ended[CLIP_NAME_LEN + 1] = "AB";
    Check(strcmpClip(ended, "ABC") == -11 && strcmpClip(field, "ABC") == 1 &&
              strcmpClip(field, "AA") == 1,
          "strcmpClip: -11 when the first has ended (NUL) first, else 1");

    // The 'Z' after the control byte is blanked too, not kept. With a count of 0 the whole field
    // of 8 is filled; the call below, with a count of 2, leaves the NUL at index 2 alone.
    char padded[] = "A\x01Z\0\0\0\0\0";
    unsigned char upadded[] = {2, 'B', 0};
    Check(padClip(padded, 0) == 0 && std::memcmp(padded, "A       ", 9) == 0,
          "padClip(char*) blanks from a control byte on");
    Check(padClip(upadded, 2) == 0 && upadded[0] == '?' && upadded[2] == '\0',
          "padClip(unsigned char*) marks a leading control byte");
    char trimmed[] = "AB  ";
    // A trailing tab is cut like a blank, so the text ends right after 'C'.
    unsigned char utrimmed[] = "C \t";
    Check(termClip(trimmed, 4) == 0 && Same(trimmed, "AB"), "termClip(char*)");
    Check(termClip(utrimmed, 3) == 0 && utrimmed[1] == '\0', "termClip(unsigned char*)");

    const unsigned char bars[] = "::bars";
    Check(IsSpecialClip("::Black") == 1 && IsSpecialClip(bars) == 1 && IsSpecialClip("take") == 0,
          "IsSpecialClip, both forms");
    const std::uint32_t splits = LedgerSplitPathCount();
    // The upper-case extension must be accepted. The split count below rises by one per call,
    // which shows that the path goes through the host's splitter.
    Check(IsWritableClip("C:\\media\\take1.HDR") == 1 && IsWritableClip("take1.mov") == 0,
          "IsWritableClip");
    Check(LedgerSplitPathCount() == splits + 2, "IsWritableClip asks the host to split");
    ExpectNoAllocation("the free functions allocate nothing");
}

}  // namespace

int main() {
    Check(startupOut == 7, "static initializers ran before main");
    RecordLayout();
    Ranges();
    ClipNumbers();
    ClipTexts();
    ClipConstruction();
    ClipCopies();
    VirtualBases();
    MasterClips();
    ProtectedMembers();
    FreeFunctions();
    // Each test's clips have left their scope by now, so a block still out was either leaked by
    // the library or not returned by a test.
    Check(LedgerLiveBlockCount() == 0, "every block came back");
    Check(LedgerFaultCount() == 0, "no block came back twice, nothing foreign came back");
    if (failures != 0) {
        std::printf("%d checks failed\n", failures);
        return 1;
    }
    std::printf("every member crossed the library boundary as expected\n");
    return 0;
}

// SPDX-License-Identifier: Apache-2.0
// One fixed sequence of operations over every class and free function (and
// a few EDLs through the companion library),
// printing each result and the host calls it made (sizes asked, blocks
// released), on the C run-time alone. Every build runs it; their traces must
// be the same byte for byte, which shows that the Linux, MinGW and MSVC
// builds behave alike. Nothing printed depends on addresses or on the ABI.
//
//     Trace OUTPUT   writes the trace to OUTPUT; exit status 0 when written
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "ExampleListExpectations.h"
#include "HostLedger.h"
#include "TimecodeTable.h"
#include "Vantorel.h"
#include "VantorelEdl.h"

namespace {

// Prints what the library's classes and functions return, one section function per group, in an
// order main fixes. Sections write through Put and the PutX helpers to `out`, which main opens
// before the first of them. EndLine closes a line with the host calls made since the previous
// EndLine, using the two counters below, so moving a statement across an EndLine moves its
// allocations to another line. Nothing is compared with expected values here; apart from the
// output file, the exit status depends on the host's live blocks and faults at the end.
std::FILE* out = nullptr;
// Host counts at the last EndLine. This one is also the index of the first allocation not yet
// printed.
std::uint32_t allocationsShown = 0;
std::uint32_t releasesShown = 0;

void Put(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(out, format, args);
    va_end(args);
}

// A text as C source would spell it, or null.
void PutText(const void* text) {
    if (text == nullptr) {
        Put("null");
        return;
    }
    Put("\"");
    // Read as unsigned char, so that byte 0xE9 prints as \xE9 whether or not plain char is signed
    // on the build.
    for (const auto* p = static_cast<const unsigned char*>(text); *p != 0; ++p) {
        // Quotes and backslashes are written in hex too: a tab gives \x09, a quote \x22 and a
        // backslash \x5C.
        if (*p < 32 || *p > 126 || *p == '"' || *p == '\\') {
            Put("\\x%02X", *p);
        } else {
            Put("%c", *p);
        }
    }
    Put("\"");
}

// `count` bytes exactly, NULs included.
void PutBytes(const void* bytes, std::uint32_t count) {
    Put("[");
    for (std::uint32_t i = 0; i < count; ++i) {
        Put(i == 0 ? "%02X" : " %02X", static_cast<const unsigned char*>(bytes)[i]);
    }
    Put("]");
}

// Ends a line with the host calls made since the previous one.
void EndLine() {
    const std::uint32_t allocations = LedgerAllocationCount();
    const std::uint32_t releases = LedgerReleaseCount();
    if (allocations != allocationsShown || releases != releasesShown) {
        Put("  | host:");
        // Allocation numbers start at 0, so with 5 shown and 7 made this prints calls 5 and 6.
        // Refused calls are counted by the host and appear here with the size they asked for.
        for (std::uint32_t i = allocationsShown; i < allocations; ++i) {
            Put(" alloc %u", LedgerAllocationSize(i));
        }
        // Releases are given as a number after the sizes, so a line does not tell how allocations
        // and releases were interleaved.
        if (releases != releasesShown) Put(" free x%u", releases - releasesShown);
    }
    Put("\n");
    allocationsShown = allocations;
    releasesShown = releases;
}

void PutRange(const char* what, CTCRange& range) {
    Put("%s: in %u dur %u out %u last %u effect %u/%u ", what, range.In(), range.Dur(), range.Out(),
        range.Last(), range.dwEffectType, range.dwEffectLen);
    PutText(range.szEffectName);
    Put(" has %d", range.HasEffect() ? 1 : 0);
    EndLine();
}

// Leaves out the links, the user data and the parent: they are pointers, and their values would
// differ from run to run.
void PutClip(const char* what, CClip& clip) {
    Put("%s: range %u+%u record %u %u %u %u aux %u res %u chans %u %u %u time %lld", what,
        clip.In(), clip.Dur(), clip.ClipIn(), clip.ClipOut(), clip.ClipStart(), clip.ClipEnd(),
        clip.ClipAux(), clip.dwReserved, clip.VidChan(), clip.AudChan(), clip.InfChan(),
        static_cast<long long>(clip.CreationTime()));
    Put(" ch %u sel %u texts ", clip.Channel(), clip.Select());
    PutText(clip.pClipName());
    Put(" ");
    PutText(clip.pName());
    Put(" ");
    PutText(clip.pReel());
    Put(" ");
    PutText(clip.pComment());
    Put(" effect %u/%u ", clip.dwEffectType, clip.dwEffectLen);
    PutText(clip.szEffectName);
    EndLine();
}

// Prints two lines, so the host calls made before it go on the first one, with the clip.
void PutMaster(const char* what, CMasterClip& master) {
    PutClip(what, master);
    Put("%s channels:", what);
    // Runs past MAX_CHANS, so that ChanName is also asked for numbers at and beyond the limit;
    // channels with a null name print nothing.
    for (std::uint32_t i = 0; i <= MAX_CHANS + 1; ++i) {
        if (master.ChanName(i) != nullptr) {
            Put(" %u=", i);
            PutText(master.ChanName(i));
        }
    }
    EndLine();
}

void Ranges() {
    struct InDur {
        std::uint32_t in, dur;
    };
    // Covers empty ranges, starts on both sides of TC_MAX_FRAME and sums that pass 32 bits: plain
    // unsigned addition makes 100 + 0xFFFFFFFD come to 97.
    const InDur stored[] = {
        {0, 0},
        {5, 10},
        {5, TC_MAX_FRAME},
        {100, 0xFFFFFFFD},
        {TC_MAX_FRAME, 1},
        {TC_MAX_FRAME, 2},
        {TC_MAX_FRAME + 7, 3},
        {TC_MAX_FRAME - 10, 20},
        {0xFFFFFFFF, 0xFFFFFFFF},
    };
    for (const InDur& c : stored) {
        CTCRange range(c.in, c.dur);
        Put("CTCRange(%u, %u)", c.in, c.dur);
        PutRange("", range);
    }

    // One range goes through the calls below, each working on what the previous one left, so a
    // call added in the middle can change the lines after it.
    CTCRange range;
    PutRange("CTCRange()", range);
    range.InOut(20, 10);
    PutRange("InOut(20, 10)", range);
    range.InOut(10, 20);
    PutRange("InOut(10, 20)", range);
    range.InOut(7, 7);
    PutRange("InOut(7, 7)", range);
    range.OutDur(5, 10);
    PutRange("OutDur(5, 10)", range);
    range.OutDur(TC_MAX_FRAME + 50, 10);
    PutRange("OutDur(TC_MAX_FRAME + 50, 10)", range);
    range.SetIn(0xFFFFFFF0);
    PutRange("SetIn(0xFFFFFFF0)", range);
    Put("Index(0): %u", range.Index(0));
    EndLine();

    // In turn: overlapping, touching (10 + 10 is 20, where the second begins), inside,
    // surrounding, three with empty ranges, and one whose end passes 32 bits, as 0xFFFFFFFF + 2
    // wraps to 1.
    const InDur pairs[][2] = {
        {{10, 10}, {15, 10}}, {{10, 10}, {20, 5}}, {{10, 10}, {12, 3}}, {{10, 10}, {5, 30}},
        {{10, 0}, {5, 10}},   {{10, 0}, {11, 10}}, {{10, 0}, {10, 0}},  {{0, 5}, {0xFFFFFFFF, 2}},
    };
    for (const auto& pair : pairs) {
        const CTCRange a(pair[0].in, pair[0].dur);
        const CTCRange b(pair[1].in, pair[1].dur);
        // Both questions are asked in both directions, so an answer that depends on which range is
        // the receiver shows.
        Put("(%u+%u) vs (%u+%u): intersect %d %d encompass %d %d; frame %u in a %d", a.In(),
            a.Dur(), b.In(), b.Dur(), a.Intersect(b), b.Intersect(a), a.Encompass(b),
            b.Encompass(a), b.In(), a.Intersect(b.In()));
        EndLine();
    }

    CTCRange copy(range);
    PutRange("CTCRange(copy)", copy);
    copy = CTCRange(3, 4);
    PutRange("operator=", copy);
}

void Effects() {
    struct Case {
        std::uint32_t kind;
        const char* name;
        std::uint32_t len;
    };
    // Combines null, empty and given names with zero, ordinary and 0xFFFFFFFF lengths. The same
    // range takes them in order, so each call meets the effect left by the one before.
    const Case cases[] = {
        {0, nullptr, 0xFFFFFFFF},  {1, nullptr, 0},       {2, "", 30},
        {8, "Own name", 0},        {21, nullptr, 5},      {100, nullptr, 5},
        {503, nullptr, 5},         {504, nullptr, 5},     {0xFFFFFFFF, "Ignored", 9},
        {47, nullptr, 0xFFFFFFFF}, {246, "", 0xFFFFFFFF}, {500, nullptr, 1},
    };
    CTCRange range(0, 100);
    for (const Case& c : cases) {
        // SetEffect takes a pointer to non-const char, so the literal is copied to a writable
        // buffer; a null name is still passed on as null.
        char name[32] = "";
        if (c.name != nullptr) std::snprintf(name, sizeof name, "%s", c.name);
        range.SetEffect(c.kind, c.name != nullptr ? name : nullptr, c.len);
        Put("SetEffect(%u, ", c.kind);
        PutText(c.name);
        Put(", %u)", c.len);
        PutRange("", range);
    }

    // Holds EFFECT_NAME_SIZE characters and a NUL after them, one byte more than a buffer of
    // EFFECT_NAME_SIZE can take.
    char longName[EFFECT_NAME_SIZE + 1];
    std::memset(longName, 'n', EFFECT_NAME_SIZE);
    longName[EFFECT_NAME_SIZE] = '\0';
    range.SetEffect(3, longName, 4);
    // Both lengths are measured after the call, so the line tells how much was stored and whether
    // the caller's own text was shortened.
    Put("SetEffect(3, 260 characters, 4): stored %u, caller's buffer now %u",
        static_cast<std::uint32_t>(std::strlen(range.szEffectName)),
        static_cast<std::uint32_t>(std::strlen(longName)));
    EndLine();

    range.SetEffect(1, nullptr, 7);
    const std::int32_t sizes[] = {-1, 0, 3, 9, 10, 11};
    for (const std::int32_t size : sizes) {
        std::uint32_t kind = 0;
        std::uint32_t len = 0;
        char name[16];
        // The filler '#' is byte 23 in the dump. Twelve bytes are shown and the largest size is
        // 11, so a write beyond the given size would be visible.
        std::memset(name, '#', sizeof name);
        range.GetEffect(&kind, &len, name, size);
        Put("GetEffect(size %d): kind %u len %u name ", size, kind, len);
        PutBytes(name, 12);
        EndLine();
    }
    // Passes null for every output; the range is printed afterwards to show that asking left it as
    // it was.
    range.GetEffect(nullptr, nullptr, nullptr, 5);
    Put("GetEffect(null, null, null, 5): no effect on the range");
    PutRange("", range);
}

void ClipTexts() {
    CClip clip;
    PutClip("CClip()", clip);
    const char* clipNames[] = {"abc", "", "ninechars", "tab\there", nullptr, "\x7F\x80\xFF"};
    for (const char* text : clipNames) {
        const std::uint32_t status = clip.SetClipName(text);
        Put("SetClipName(");
        PutText(text);
        Put(") = %u: ", status);
        PutText(clip.pClipName());
        EndLine();
    }
    const char* names[] = {"Harbour", "", "A much longer name for the same clip", nullptr, "x"};
    // The same text goes into three fields, and the clip still holds the previous texts, so the
    // line's host calls show blocks being replaced as well as made.
    for (const char* text : names) {
        const std::uint32_t name = clip.SetName(text);
        const std::uint32_t reel = clip.SetReel(text);
        const std::uint32_t comment = clip.SetComment(text);
        Put("SetName/SetReel/SetComment(");
        PutText(text);
        Put(") = %u %u %u: has %d %d %d", name, reel, comment, clip.HasName(), clip.HasReel(),
            clip.HasComment());
        EndLine();
    }
    // The argument points into the block the call is about to replace. A setter that released the
    // old block before copying would read freed memory.
    clip.SetName(clip.pName());
    Put("SetName(its own text): ");
    PutText(clip.pName());
    EndLine();
    // The loop above ended with "x", so the tail passed here is the empty text at its terminating
    // NUL, still inside the clip's own block.
    clip.SetReel(clip.pReel() + 1);
    Put("SetReel(the tail of its own text): ");
    PutText(clip.pReel());
    EndLine();

    clip.SetName("Harbour");
    // "Harbour" has 7 characters: 6 cannot hold them, 7 leaves no room for a NUL and 8 is an exact
    // fit. The dump of 14 bytes goes past the largest length, so bytes left alone show as 23.
    const std::uint64_t lengths[] = {0, 6, 7, 8, 12};
    for (const std::uint64_t length : lengths) {
        char buffer[16];
        std::memset(buffer, '#', sizeof buffer);
        const std::uint32_t name = clip.Name(buffer, length);
        Put("Name(length %u) = %u: ", static_cast<std::uint32_t>(length), name);
        PutBytes(buffer, 14);
        EndLine();
    }
    char buffer[16];
    Put("ClipName(8) = %u ", clip.ClipName(buffer, 8));
    PutText(buffer);
    Put(" ClipName(7) = %u ", clip.ClipName(buffer, 7));
    PutText(buffer);
    Put(" Reel = %u ", clip.Reel(buffer, 15));
    PutText(buffer);
    Put(" Comment = %u ", clip.Comment(buffer, 15));
    PutText(buffer);
    Put(" Name(null) = %u", clip.Name(nullptr, 5));
    EndLine();

    // Refuses the next OrvAlloc, whoever makes it, so nothing that allocates may come between this
    // line and the call meant to fail. The clip already has a comment, and what is left of it is
    // printed after the texts.
    LedgerRefuseAllocation(1);
    Put("SetComment refused = %u", clip.SetComment("no room"));
    EndLine();
    CClip unnamed;
    LedgerRefuseAllocation(1);
    // Kept in a variable because C++ does not fix the order in which arguments are evaluated;
    // HasClipName has to be asked after the refused call.
    const std::uint32_t refused = unnamed.SetClipName("x");
    Put("SetClipName refused = %u, has %d", refused, unnamed.HasClipName());
    EndLine();
    PutClip("after the texts", clip);
}

void ClipNumbers() {
    int data = 0;
    CClip clip(100, 50, 1000, 900, 300, "num", "n", &data, 4, "r", "c");
    PutClip("CClip(100, 50, 1000, 900, 300, ...)", clip);
    // The clip covers 50 frames from 100, so 100 and 149 are its first and last frames, and 99 and
    // 150 lie just outside.
    const std::uint32_t frames[] = {99, 100, 120, 149, 150, 0xFFFFFFFF};
    for (const std::uint32_t f : frames) {
        Put("Translate(%u) = %u", f, clip.Translate(f));
        EndLine();
    }
    clip.ClipStart(1100);
    Put("clip in before its start: Translate(120) = %u", clip.Translate(120));
    EndLine();
    clip.ClipAux(1);
    clip.VidChan(2);
    clip.AudChan(3);
    clip.InfChan(4);
    clip.ClipInDur(10, 5);
    PutClip("ClipInDur(10, 5)", clip);
    // The ends are given in reverse, and the next setter gets a duration longer than its out
    // point: 5 - 10 in unsigned 32-bit arithmetic would be 4294967291. The trace records what the
    // clip makes of each.
    clip.ClipInOut(30, 20);
    PutClip("ClipInOut(30, 20)", clip);
    clip.ClipOutDur(5, 10);
    PutClip("ClipOutDur(5, 10)", clip);
    clip.ClipDur(7);
    clip.ClipMaxLen(0xFFFFFFFF);
    Put("ClipDur(7) ClipMaxLen(max): dur %u maxlen %u set time %u", clip.ClipDur(),
        clip.ClipMaxLen(), clip.SetCreationTime(-1234567890123LL));
    PutClip("", clip);
    clip.Channel(9);
    clip.Select(8);
    clip.UserData(nullptr);
    clip.Parent(&data);
    clip.Next(&clip);
    clip.Prev(nullptr);
    // Pointers are printed as the result of a comparison, which keeps addresses out of the trace.
    Put("caller's fields: ch %u sel %u data %d parent %d next self %d prev %d", clip.Channel(),
        clip.Select(), clip.UserData() == nullptr, clip.Parent() == &data, clip.Next() == &clip,
        clip.Prev() == nullptr);
    EndLine();
}

void ClipCopies() {
    // The source gets a value in as many fields as PutClip can show, so that a field dropped by
    // one of the copies below stands out.
    char wipe[] = "Wipe";
    CClip source(10, 20, 300, 280, 100, "source", "Name", nullptr, 2, "Reel", "Comment");
    source.SetEffect(5, wipe, 15);
    source.Select(6);
    source.SetCreationTime(42);
    source.dwReserved = 77;

    CClip copy(source);
    PutClip("CClip(const CClip&)", copy);
    CClip carried(&source);
    PutClip("CClip(CClip*)", carried);

    // The target begins with other texts, an effect and no reel, so assignment has to replace some
    // fields and fill others.
    CClip target(0, 5, 0, 0, 5, "target", "Old name", nullptr, 0, nullptr, "Old comment");
    target.SetEffect(1, nullptr, 3);
    target.Next(&source);
    target = source;
    PutClip("operator=", target);
    const CClip& itself = target;
    // Both sides are the same clip; an assignment that released its own texts before copying them
    // would lose them.
    target = itself;
    PutClip("self-assignment", target);
    // The cast picks the overload that takes a const clip pointer, since &source alone is a
    // pointer to a non-const clip.
    target.SetClip(static_cast<const CClip*>(&source));
    PutClip("SetClip(const CClip*)", target);
    // The record below is therefore taken from a clip whose clip name was just set to null.
    source.SetClipName(nullptr);

    DCLIP record{};
    source.GetClip(&record);
    Put("GetClip: %u %u %u %u %u res %u %u %u %u time %lld texts", record.dwClipIn,
        record.dwClipOut, record.dwClipStart, record.dwClipEnd, record.dwClipAux, record.dwReserved,
        record.dwVidChan, record.dwAudChan, record.dwInfChan,
        static_cast<long long>(record.llCreationTime));
    Put(" ");
    PutText(record.pszName);
    EndLine();
    CClip fromRecord(&record, 7);
    PutClip("CClip(record, 7)", fromRecord);
    CClip withChannel(&record, 7, 3, nullptr);
    PutClip("CClip(record, 7, 3, null)", withChannel);

    // The clip's own record handed back as GetClip lent it.
    DCLIP lent{};
    target.GetClip(&lent);
    target.SetClip(&lent);
    PutClip("SetClip(its own record)", target);

    // The clip's own blocks handed back crossed: name and reel swapped.
    DCLIP crossed{};
    // The record carries the target's own pointers. SetClip must still read the reel when it
    // stores the name, and the name when it stores the reel, so releasing either too early would
    // lose a text.
    target.GetClip(&crossed);
    char* name = crossed.pszName;
    crossed.pszName = crossed.pszReel;
    crossed.pszReel = name;
    target.SetClip(&crossed);
    PutClip("SetClip(its own record, name and reel crossed)", target);

    // A zeroed record: its numbers are 0 and its texts null, so this shows what becomes of the
    // texts the clip held.
    DCLIP empty{};
    target.SetClip(&empty);
    PutClip("SetClip(an empty record)", target);

    // Each allocation of a copy refused in turn.
    for (std::uint32_t n = 1; n <= 4; ++n) {
        // The refusal counts from this call, so the constructor must follow directly. `partial`
        // dies at the end of the pass, after its line was closed, and its releases appear on the
        // next line printed.
        LedgerRefuseAllocation(n);
        CClip partial(copy);
        Put("copy with allocation %u refused", n);
        PutClip("", partial);
    }
}

void MasterClips() {
    CMasterClip plain;
    PutMaster("CMasterClip()", plain);
    CMasterClip named("master");
    PutMaster("CMasterClip(\"master\")", named);

    char a1[] = "A1";
    char empty[] = "";
    char voice[] = "voice over";
    // The numbers run from 0 to well beyond the last channels, together with an empty and a null
    // name, to show which of them are stored.
    named.SetChanName(0, a1);
    named.SetChanName(1, empty);
    named.SetChanName(95, voice);
    named.SetChanName(96, a1);
    named.SetChanName(1000, a1);
    named.SetChanName(2, nullptr);
    PutMaster("SetChanName(0, 1, 95, 96, 1000, null)", named);
    named.SetChanName(0, named.ChanName(0));
    // Skips six characters of "voice over", so the new name is "over", read from inside the old
    // name's own block.
    named.SetChanName(95, named.ChanName(95) + 6);
    PutMaster("SetChanName(its own texts)", named);
    LedgerRefuseAllocation(1);
    named.SetChanName(0, voice);
    PutMaster("SetChanName refused", named);

    int data = 0;
    named.ChanUserData(4, &data);
    named.ChanUserData(96, &data);
    Put("ChanUserData: 4 %d 96 %d 97 %d", named.ChanUserData(4) == &data,
        named.ChanUserData(96) == nullptr, named.ChanUserData(97) == nullptr);
    EndLine();

    char wipe[] = "Wipe";
    // Effect, selection and name are set before copying, so that the copies have more than channel
    // names to carry over.
    named.SetEffect(6, wipe, 11);
    named.Select(3);
    named.SetName("master name");
    CMasterClip copy(named);
    PutMaster("CMasterClip(const CMasterClip&)", copy);
    // &named converts to both a const CMasterClip* and a const CClip*; the exact class wins. The
    // plain clip further down takes the other constructor, which has no channel names to copy.
    CMasterClip viaPointer(&named);
    PutMaster("CMasterClip(const CMasterClip*)", viaPointer);
    CClip clip(0, 9, 0, 0, 9, "clip", "clip name", nullptr, 1, nullptr, nullptr);
    clip.SetEffect(2, nullptr, 4);
    CMasterClip fromClip(&clip);
    PutMaster("CMasterClip(const CClip*)", fromClip);

    fromClip = named;
    PutMaster("operator=", fromClip);
    fromClip.SetClip(fromClip);
    PutMaster("SetClip(itself)", fromClip);
    plain.SetClip(copy);
    PutMaster("SetClip(const CMasterClip&)", plain);
    plain.SetClip(static_cast<const CClip*>(&clip));
    PutMaster("SetClip(const CClip*)", plain);

    // Starts with the second allocation of the copy. Each partial master is printed in full, so
    // the texts and channel names that did survive can be seen.
    for (std::uint32_t n = 2; n <= 4; ++n) {
        LedgerRefuseAllocation(n);
        CMasterClip partial(named);
        Put("master copy with allocation %u refused", n);
        PutMaster("", partial);
    }

    plain.InDur(100, 50);
    // The range is 50 frames long and is moved to 10 below TC_MAX_FRAME, so keeping its length
    // would carry it 40 past the limit.
    plain.ResetIn(TC_MAX_FRAME - 10);
    PutMaster("ResetIn(TC_MAX_FRAME - 10)", plain);

    // Deleting through the base pointer needs a virtual destructor in CTCRange. The line's host
    // calls show whether the blocks of the derived parts were released too.
    CTCRange* asRange = new CMasterClip(&named);
    delete asRange;
    Put("new CMasterClip, deleted through CTCRange*");
    EndLine();
}

void ClipNameFunctions() {
    const char* sources[] = {"",         "ab", "exactly8", "longer than eight", "\x01\x1F\x20\x7F",
                             "\xE9t\xE9"};
    for (const char* source : sources) {
        char dest[CLIP_NAME_LEN + 1];
        unsigned char udest[CLIP_NAME_LEN + 1];
        std::memset(dest, '#', sizeof dest);
        const std::int32_t status = strcpyClip(dest, source);
        const std::int32_t ustatus =
            strcpyClip(udest, reinterpret_cast<const unsigned char*>(source));
        Put("strcpyClip(");
        PutText(source);
        Put(") = %d %d ", status, ustatus);
        PutBytes(dest, sizeof dest);
        // Compares the whole buffers, so the char and unsigned char overloads must agree on the
        // bytes after the text as well.
        Put(" same %d", std::memcmp(dest, udest, sizeof dest) == 0);
        EndLine();
    }
    char dest[CLIP_NAME_LEN + 1];
    // A bare nullptr would fit several overloads; the casts choose the char one.
    Put("strcpyClip(null, x) = %d, strcpyClip(x, null) = %d",
        strcpyClip(static_cast<char*>(nullptr), "x"),
        strcpyClip(dest, static_cast<const char*>(nullptr)));
    EndLine();

    struct Pair {
        const char* first;
        const char* second;
    };
    // Looks at trailing blanks, prefixes, case and names that differ only in their ninth
    // character. The last pair depends on signedness: 0xFF is -1 as a signed char, below 0x7F, but
    // 255 as an unsigned one, above it.
    const Pair pairs[] = {
        {"AB      ", "AB"},
        {"AB", "AB      "},
        {"AB", "ABC"},
        {"ABC", "AB"},
        {"ab", "AB"},
        {"", ""},
        {"ABCDEFGHX", "ABCDEFGHY"},
        {"A B", "A"},
        {"\xFF", "\x7F"},
    };
    for (const Pair& p : pairs) {
        // The first parameter is not const, so the text is copied to a writable buffer; the zeroed
        // rest of the array supplies its NUL.
        char first[CLIP_NAME_LEN + 2] = {};
        std::memcpy(first, p.first, std::strlen(p.first));
        const auto* usecond = reinterpret_cast<const unsigned char*>(p.second);
        auto* ufirst = reinterpret_cast<unsigned char*>(first);
        Put("strcmpClip(");
        PutText(p.first);
        Put(", ");
        PutText(p.second);
        Put(") = %d %d %d %d", strcmpClip(first, p.second), strcmpClip(first, usecond),
            strcmpClip(ufirst, p.second), strcmpClip(ufirst, usecond));
        EndLine();
    }
    Put("strcmpClip(null, x) = %d, strcmpClip(x, null) = %d",
        strcmpClip(static_cast<char*>(nullptr), "x"),
        strcmpClip(dest, static_cast<const char*>(nullptr)));
    EndLine();

    struct Field {
        const char* text;
        std::int32_t length;
    };
    // Some literals are split in two because a hex escape takes every hex digit that follows:
    // "\x01B" would be one escape, not byte 1 and a B. The lengths include zero, a negative one,
    // and ones shorter and longer than the text.
    const Field fields[] = {
        {"AB", 0},
        {"\x01"
         "B",
         2},
        {"A\x02"
         "CD",
         5},
        {"A\0C", 3},
        {"ABCDEFGHIJ", 4},
        {"AB", -1},
    };
    for (const Field& f : fields) {
        char padded[16];
        char trimmed[16];
        std::memset(padded, '#', sizeof padded);
        // Copies up to the first NUL and no further. For "A\0C" that is two bytes, so the third
        // byte of that field is the filler '#', not C.
        std::memcpy(padded, f.text, std::strlen(f.text) + 1);
        std::memcpy(trimmed, padded, sizeof padded);
        const std::int32_t pad = padClip(padded, f.length);
        const std::int32_t term = termClip(trimmed, f.length);
        Put("padClip/termClip(");
        PutText(f.text);
        Put(", %d) = %d %d ", f.length, pad, term);
        PutBytes(padded, 10);
        Put(" ");
        PutBytes(trimmed, 10);
        EndLine();
    }
    // The same buffer goes through both calls, so termClip works on what padClip made of it, and
    // the order of these two lines matters.
    unsigned char ubuffer[] = "A \x03  ";
    const std::int32_t pad = padClip(ubuffer, 5);
    const std::int32_t term = termClip(ubuffer, 5);
    Put("padClip then termClip(unsigned char*, 5) = %d %d ", pad, term);
    PutBytes(ubuffer, sizeof ubuffer);
    Put(" null: %d %d", padClip(static_cast<char*>(nullptr), 1),
        termClip(static_cast<char*>(nullptr), 1));
    EndLine();
}

void Classification() {
    // Mixes names with two colons, one and none, different case, and beginnings of the same word
    // cut at different lengths; the null at the end goes to both overloads.
    const char* names[] = {"::Test", "::test pattern", "::VTR_TC", "::black",   "::BARS",
                           "::Film", "::Edit",         "::Specia", "::Special", "::Spec",
                           ":Test",  "Test",           "",         nullptr};
    for (const char* name : names) {
        Put("IsSpecialClip(");
        PutText(name);
        Put(") = %d %d", IsSpecialClip(name),
            IsSpecialClip(reinterpret_cast<const unsigned char*>(name)));
        EndLine();
    }
    // Besides several extensions in both cases, there are near misses one letter off, a dot in a
    // directory name, a second extension, a bare dot and a name that is nothing but an extension.
    const char* paths[] = {"take.hdr",     "C:\\media\\TAKE.HDR", "/media/take.rtin",
                           "take.rtindex", "take.rtinx",          "take.dhdr",
                           "take.dhdrx",   "take.hdrx",           "take.hd",
                           "dir.hdr/take", "take.mov.hdr",        "take.",
                           ".hdr",         "C:take.Rtindex",      "",
                           nullptr};
    for (const char* path : paths) {
        const std::uint32_t splits = LedgerSplitPathCount();
        // Called in a statement of its own, so that the split count below is read after it; the
        // difference tells whether the answer needed the host to split the path.
        const std::int32_t writable = IsWritableClip(path);
        Put("IsWritableClip(");
        PutText(path);
        Put(") = %d, host splits %u", writable, LedgerSplitPathCount() - splits);
        EndLine();
    }
}

// Runs while EdlRead is still working, so these lines stand before the EdlRead line of their list.
// Each takes the host calls made so far, and the EdlRead line shows the remainder.
void PutDiagnostic(void*, const EdlDiagnostic* diagnostic) {
    Put("  diagnostic line %u severity %u problem %u ",
        static_cast<std::uint32_t>(diagnostic->line),
        static_cast<std::uint32_t>(diagnostic->severity),
        static_cast<std::uint32_t>(diagnostic->problem));
    PutText(diagnostic->message);
    EndLine();
}

// Two example lists read, their clips shown and written back; then labels
// of a few frames and a few texts parsed, at every rate.
void EditDecisionLists() {
    static char written[8192];
    const char* const names[] = {"dissolves-wipes.edl", "drop-frame.edl", "record-gap.edl",
                                 "audio-channels.edl",  "keys.edl",       "two-line-numbers.edl",
                                 "malformed.edl"};
    // These are write options, unrelated to the strict read mode chosen below.
    const EdlWriteOptions strict{EdlLineEnd::CrLf, 8};
    for (const char* name : names) {
        const ExampleList* list = FindExampleList(name);
        const ExampleExpectation* e = FindExampleExpectation(name);
        // A missing list gets a line in the trace and is skipped, as neither its bytes nor its
        // rate could be read.
        if (list == nullptr || e == nullptr) {
            Put("no example list %s", name);
            EndLine();
            continue;
        }
        // A list with errors is read lenient: the events it can, the rest left out.
        EdlReadOptions reading{};
        reading.mode = e->status == EDL_OK ? EdlReadMode::Strict : EdlReadMode::Lenient;
        EdlReadResult read{};
        const std::int32_t status =
            EdlRead(list->bytes, list->length, e->rate, PutDiagnostic, nullptr, &read, &reading);
        Put("EdlRead(%s, %s) = %d: clips %u errors %u warnings %u rate %s title at %u+%u", name,
            EdlRateName(e->rate), status, static_cast<std::uint32_t>(read.clipCount),
            static_cast<std::uint32_t>(read.errorCount),
            static_cast<std::uint32_t>(read.warningCount), EdlRateName(read.rate),
            static_cast<std::uint32_t>(read.titleOffset),
            static_cast<std::uint32_t>(read.titleLength));
        EndLine();
        std::uint32_t index = 0;
        for (CClip* clip = read.first; clip != nullptr; clip = clip->pNext) {
            char what[32];
            // A clip that is not the last of its event is marked as outgoing. The longest text,
            // with a ten-digit number, takes 27 bytes with its NUL, so it fits.
            std::snprintf(what, sizeof what, "clip %u%s", index++,
                          EdlEventLast(clip) != clip ? " (outgoing)" : "");
            PutClip(what, *clip);
        }
        Put("skipped %u", static_cast<std::uint32_t>(read.skippedEvents));
        EndLine();
        EdlWriteResult result{};
        // CR LF and 8-character reels for one list, the layout for the others.
        const EdlWriteOptions* options = std::strcmp(name, "keys.edl") == 0 ? &strict : nullptr;
        // The title is passed as a slice of the list's own bytes, found by the offset and length
        // the read gave; it is not copied or NUL-terminated.
        const std::int32_t writeStatus =
            EdlWrite(read.first, read.rate, list->bytes + read.titleOffset, read.titleLength,
                     written, sizeof written, &result, options);
        Put("EdlWrite = %d: length %u problem %u", writeStatus,
            static_cast<std::uint32_t>(result.length), static_cast<std::uint32_t>(result.problem));
        EndLine();
        if (writeStatus == EDL_OK) {
            // The text a line at a time; the writer put a NUL after it.
            std::uint64_t start = 0;
            for (std::uint64_t i = 0; i < result.length; ++i) {
                // Cuts the buffer in place: the line feed becomes a NUL, and a carriage return
                // before it becomes '|', so "AB\r\n" prints as "AB|". The test i > start keeps an
                // empty line from looking at the byte before it.
                if (written[i] != '\n') continue;
                written[i] = '\0';
                if (i > start && written[i - 1] == '\r') written[i - 1] = '|';
                Put("  ");
                PutText(written + start);
                EndLine();
                start = i + 1;
            }
            // After a final line feed, `start` equals the length; anything else is text left
            // without a line end.
            if (start != result.length) {
                Put("  no line end: ");
                PutText(written + start);
                EndLine();
            }
        }
        // Freed before its own line is closed, so the releases of the whole chain appear there and
        // not with the next list.
        EdlDeleteChain(read.first);
        Put("EdlDeleteChain");
        EndLine();
    }

    // Counts down, because the status codes lie at and below 0. A code below EDL_BAD_OPTION would
    // need a new bound here.
    for (std::int32_t code = 0; code >= EDL_BAD_OPTION; --code) {
        Put("status %d: %s", code, EdlStatusText(code));
        EndLine();
    }
    for (std::uint32_t code = 0; code <= 47; ++code) {
        const char* text = EdlProblemText(static_cast<EdlProblem>(code));
        // Gaps in the numbering are recognised by this exact text; if its wording changes, the
        // gaps are printed as problems.
        if (std::strcmp(text, "not a VantorelEdl problem code") == 0) continue;
        Put("problem %u: %s", code, text);
        EndLine();
    }

    // 1799 and 1800 lie on either side of a minute at 30 labels a second. In 29.97 drop-frame, ten
    // minutes are 18000 - 18 = 17982 frames, an hour is 6 times that, 107892, and a day 24 hours,
    // 2589408.
    const std::uint32_t frames[] = {0, 1799, 1800, 17982, 107892, 2589408};
    // Tries the separators ; : . and , as well as a frame number too high for many rates, a label
    // far past 24 hours and an hour of one digit.
    const char* const texts[] = {"00:01:00;00", "00:01:00:02", "00:10:00.00", "23:59:59,29",
                                 "00:00:00:50", "99:59:59:23", "1:00:00:00"};
    for (const EdlRate rate : kAllRates) {
        Put("%s:", EdlRateName(rate));
        for (const std::uint32_t frame : frames) {
            char label[EDL_TIMECODE_SIZE] = "";
            const std::int32_t formatted = EdlFormatTimecode(frame, rate, label, sizeof label);
            Put(" %u=%s", frame, formatted == EDL_OK ? label : "refused");
        }
        const std::uint32_t last = EdlLastTimecodeFrame(rate);
        char label[EDL_TIMECODE_SIZE] = "";
        Put(" last %u=%s", last,
            EdlFormatTimecode(last, rate, label, sizeof label) == EDL_OK ? label : "refused");
        EndLine();
        Put("%s parsed:", EdlRateName(rate));
        for (const char* text : texts) {
            // Starts at 0 for each text, so a refused one cannot show the frame of the text before
            // it.
            std::uint32_t frame = 0;
            const std::int32_t parsed = EdlParseTimecode(text, std::strlen(text), rate, &frame);
            Put(" %s=%d/%u", text, parsed, frame);
        }
        EndLine();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: Trace OUTPUT\n");
        return 2;
    }
    // Binary, so that every build writes the same line ends.
    out = std::fopen(argv[1], "wb");
    if (out == nullptr) {
        std::fprintf(stderr, "Trace: cannot write %s\n", argv[1]);
        return 2;
    }
    // The order is part of the trace. Clips that die when a section returns have their releases
    // printed on the next section's first line, so moving a section changes its neighbours too.
    Ranges();
    Effects();
    ClipTexts();
    ClipNumbers();
    ClipCopies();
    MasterClips();
    ClipNameFunctions();
    Classification();
    EditDecisionLists();
    // The sections' own objects are gone by now, so a live block here was never released. The line
    // is written without EndLine and leaves out host calls still pending.
    Put("live blocks %u, faults %u\n", LedgerLiveBlockCount(), LedgerFaultCount());
    const bool clean = LedgerLiveBlockCount() == 0 && LedgerFaultCount() == 0;
    // fclose comes first so that it runs whatever `clean` says; it also flushes the last output,
    // and its failure counts as a trace not written. Status 1 means this or an unclean host, 2
    // that the trace never began.
    return std::fclose(out) == 0 && clean ? 0 : 1;
}

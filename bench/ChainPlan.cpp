// SPDX-License-Identifier: Apache-2.0
#include "ChainPlan.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "CountingHost.h"

namespace bench {
namespace {

// The block a clip's text holds, and the trace's place of its OrvAlloc call.
struct HeldText {
    // Kept as an integer, so that blocks can be sorted and searched by address.
    std::uintptr_t block;
    // Counted from 0 over the traced read, so a smaller number means an earlier OrvAlloc call.
    std::uint64_t call;
};

// A null text equals only another null, so a clip without a text differs from one whose text is
// empty.
bool SameText(const char* a, const char* b) {
    if (a == nullptr || b == nullptr) return a == b;
    return std::strcmp(a, b) == 0;
}

// True when the read gave the clip an effect: a fresh clip has none.
bool HasGivenEffect(const CClip& clip) {
    // The defaults come from a new CClip rather than from constants here, so the test follows
    // whatever the library's constructor sets.
    const CClip fresh;
    return clip.dwEffectType != fresh.dwEffectType || clip.dwEffectLen != fresh.dwEffectLen ||
           std::strcmp(clip.szEffectName, fresh.szEffectName) != 0;
}

// dwInfChan has no place in the plan. SameChains compares it all the same, so a list where the
// built chain differs in it makes PlanChain return false.
floors::PlannedClip PlanClip(const CClip& clip, std::string* effectNames) {
    floors::PlannedClip planned{clip.dwIn,
                                clip.dwDur,
                                clip.dwClipIn,
                                clip.dwClipOut,
                                clip.dwClipStart,
                                clip.dwClipEnd,
                                clip.dwClipAux,
                                clip.dwVidChan,
                                clip.dwAudChan,
                                false,
                                0,
                                0,
                                floors::kDefaultEffectName};
    // Without an effect the plan keeps effect false, kind and length 0, and the default-name mark.
    if (!HasGivenEffect(clip)) return planned;
    planned.effect = true;
    planned.effectKind = clip.dwEffectType;
    planned.effectLen = clip.dwEffectLen;
    // The name SetEffect gives when given none needs no copy of the caller's.
    CClip byDefault;
    // A null name makes the library fill in its own for this type, which the next test compares
    // with the name the read gave.
    byDefault.SetEffect(clip.dwEffectType, nullptr, clip.dwEffectLen);
    if (std::strcmp(byDefault.szEffectName, clip.szEffectName) != 0) {
        // An offset, not a pointer, as the string may move while it grows. It is taken before the
        // append: a four-letter name stored at 0 takes five bytes with its NUL, so the next one
        // starts at 5.
        planned.effectName = static_cast<std::uint32_t>(effectNames->size());
        effectNames->append(clip.szEffectName);
        effectNames->push_back('\0');
    }
    return planned;
}

// The place in the trace of the call that gave `block`: the last one,
// as a block released may be given again.
bool FindCall(const std::vector<HeldText>& byBlock, const char* text, std::uint64_t* call) {
    const auto block = reinterpret_cast<std::uintptr_t>(text);
    // upper_bound stops at the first entry above the block, so the entry before it is the last
    // with that address. With (block, call) entries (16, 0), (32, 1), (32, 5), (48, 2), a search
    // for 32 stops at 48 and gives call 5. This needs byBlock sorted by address, with equal
    // addresses still in call order.
    const auto after =
        std::upper_bound(byBlock.begin(), byBlock.end(), block,
                         [](std::uintptr_t b, const HeldText& h) { return b < h.block; });
    // The test against begin() comes first, as there is no entry before it to look at. It also
    // covers an empty trace.
    if (after == byBlock.begin() || (after - 1)->block != block) return false;
    *call = (after - 1)->call;
    return true;
}

// Both chains hold the same clips: numbers, effects and texts.
bool SameChains(const CClip* a, const CClip* b) {
    // Both chains advance together, and the walk ends as soon as either runs out.
    for (; a != nullptr && b != nullptr; a = a->pNext, b = b->pNext) {
        const bool same =
            a->dwIn == b->dwIn && a->dwDur == b->dwDur && a->dwEffectType == b->dwEffectType &&
            a->dwEffectLen == b->dwEffectLen &&
            std::strcmp(a->szEffectName, b->szEffectName) == 0 && a->dwClipIn == b->dwClipIn &&
            a->dwClipOut == b->dwClipOut && a->dwClipStart == b->dwClipStart &&
            a->dwClipEnd == b->dwClipEnd && a->dwClipAux == b->dwClipAux &&
            a->dwVidChan == b->dwVidChan && a->dwAudChan == b->dwAudChan &&
            a->dwInfChan == b->dwInfChan && SameText(a->pszReel, b->pszReel) &&
            SameText(a->pszClipName, b->pszClipName) && SameText(a->pszName, b->pszName) &&
            SameText(a->pszComment, b->pszComment);
        if (!same) return false;
    }
    // Equal only when both are null here: a chain that ends early leaves the other pointer set.
    return a == b;
}

}  // namespace

// If the first read fails, the plan is left untouched. A failure after that leaves it partly
// filled, so a caller may use it only when the result is true.
bool PlanChain(const std::string& text, EdlRate rate, floors::ChainPlan* plan) {
    // A first read for the number of calls, a second one traced.
    const BenchHostCounts before = BenchHostCountsNow();
    EdlReadResult counted{};
    if (EdlRead(text.data(), text.size(), rate, nullptr, nullptr, &counted) != EDL_OK) return false;
    EdlDeleteChain(counted.first);
    // Only allocs are compared, so the frees made by EdlDeleteChain do not disturb the count.
    const std::uint64_t calls = BenchHostCountsNow().allocs - before.allocs;
    // Sized from the first read, so that the trace has one entry for each call the second read
    // should make.
    std::vector<BenchHostBlock> trace(calls);
    BenchHostTrace(trace.data(), trace.size());
    EdlReadResult read{};
    const std::int32_t status = EdlRead(text.data(), text.size(), rate, nullptr, nullptr, &read);
    // Ends the trace right after the read, before other host calls can enter it, and gives the
    // number of calls seen.
    const std::uint64_t traced = BenchHostTrace(nullptr, 0);
    // A failure from here on is carried in `planned` instead of returned, so that control still
    // reaches the EdlDeleteChain at the end.
    bool planned = status == EDL_OK && traced == calls;

    std::vector<HeldText> byBlock;
    byBlock.reserve(trace.size());
    for (std::uint64_t i = 0; i < trace.size(); ++i) {
        byBlock.push_back({reinterpret_cast<std::uintptr_t>(trace[i].block), i});
    }
    // Stable, because FindCall relies on entries with one address staying in call order.
    std::stable_sort(byBlock.begin(), byBlock.end(),
                     [](const HeldText& a, const HeldText& b) { return a.block < b.block; });

    struct Call {
        std::uint64_t traced;
        floors::PlannedText text;
        // Points into the read's chain, which must therefore live until the texts have been copied
        // into the plan.
        const char* held;
    };
    std::vector<Call> held;
    *plan = floors::ChainPlan{};
    std::uint32_t index = 0;
    for (const CClip* clip = read.first; planned && clip != nullptr; clip = clip->pNext, ++index) {
        plan->clips.push_back(PlanClip(*clip, &plan->effectNames));
        const std::pair<const char*, floors::ClipText> texts[] = {
            {clip->pszReel, floors::ClipText::kReel},
            {clip->pszClipName, floors::ClipText::kClipName},
            {clip->pszName, floors::ClipText::kName},
            {clip->pszComment, floors::ClipText::kComment}};
        for (const auto& [block, field] : texts) {
            // A null text took no block, so it has no call to find.
            if (block == nullptr) continue;
            std::uint64_t call = 0;
            planned = planned && FindCall(byBlock, block, &call);
            const auto length = static_cast<std::uint32_t>(std::strlen(block));
            // The offset stays 0 until the texts are laid out in call order below.
            held.push_back({call, {index, length, 0, field}, block});
        }
    }
    // Every call the read made gives a text the chain holds.
    planned = planned && held.size() == calls;
    // The walk above collected texts clip by clip and field by field; the floor has to take its
    // blocks in the order the read did.
    std::sort(held.begin(), held.end(),
              [](const Call& a, const Call& b) { return a.traced < b.traced; });
    std::size_t longest = 0;
    for (Call& call : held) {
        // Taken before the append, like the effect names: a text of length 4 at offset 0 is
        // followed by its NUL, and the next begins at 5.
        call.text.offset = plan->texts.size();
        plan->texts.append(call.held, call.text.length);
        plan->texts.push_back('\0');
        plan->calls.push_back(call.text);
        longest = std::max<std::size_t>(longest, call.text.length);
    }
    // One byte more than the longest text, for its NUL; a list without texts still gets one byte.
    plan->scratch.assign(longest + 1, '\0');
    if (planned) {
        // The floor's chain is the read's, clip for clip, from as many blocks.
        const BenchHostCounts beforeBuild = BenchHostCountsNow();
        const floors::BuiltChain built = floors::BuildChain(*plan);
        planned = built.complete && BenchHostCountsNow().allocs - beforeBuild.allocs == calls &&
                  SameChains(built.first, read.first);
        // Released whether or not the comparison held.
        EdlDeleteChain(built.first);
    }
    EdlDeleteChain(read.first);
    return planned;
}

}  // namespace bench

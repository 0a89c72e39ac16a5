// SPDX-License-Identifier: Apache-2.0
#include <cstring>
#include <new>

#include "Floors.h"

namespace floors {

namespace {

// Splits a text into lines and blank-parted fields, and separately builds a linked chain of CClips
// from a plan. BuildChain walks the plan's setter calls in order, has MakeClip make clips only as
// far as each call needs, and passes the text on through SetText. What it has built belongs to the
// caller even when it stops early. LF is not among the blanks, because the split uses it to find
// the lines first.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

CClip* MakeClip(const PlannedClip& planned, const ChainPlan& plan) {
    auto* clip = new (std::nothrow) CClip();
    if (clip == nullptr) return nullptr;
    clip->InDur(planned.in, planned.dur);
    clip->dwClipIn = planned.clipIn;
    clip->dwClipOut = planned.clipOut;
    clip->dwClipStart = planned.clipStart;
    clip->dwClipEnd = planned.clipEnd;
    clip->dwClipAux = planned.clipAux;
    clip->dwVidChan = planned.vidChan;
    clip->dwAudChan = planned.audChan;
    if (!planned.effect) return clip;
    // The marker is no offset, so it has to be caught before effectName is added to the names'
    // start below.
    if (planned.effectName == kDefaultEffectName) {
        clip->SetEffect(planned.effectKind, nullptr, planned.effectLen);
        return clip;
    }
    // SetEffect may cut the name it is given: a copy of it, as the read's.
    char name[EFFECT_NAME_SIZE];
    const char* given = plan.effectNames.data() + planned.effectName;
    // The name with its NUL must fit in EFFECT_NAME_SIZE bytes; nothing here cuts it.
    std::memcpy(name, given, std::strlen(given) + 1);
    clip->SetEffect(planned.effectKind, name, planned.effectLen);
    return clip;
}

std::uint32_t SetText(CClip& clip, ClipText field, const char* text) {
    switch (field) {
        case ClipText::kReel:
            return clip.SetReel(text);
        case ClipText::kClipName:
            return clip.SetClipName(text);
        case ClipText::kName:
            return clip.SetName(text);
        case ClipText::kComment:
            return clip.SetComment(text);
    }
    return 0;
}

}  // namespace

LineFields SplitLinesAndFields(const char* text, std::size_t size) {
    LineFields found{0, 0};
    const char* at = text;
    const char* end = text + size;
    while (at != end) {
        const char* lineEnd = at;
        while (lineEnd != end && *lineEnd != '\n') ++lineEnd;
        const char* p = at;
        while (p != lineEnd) {
            while (p != lineEnd && IsBlank(*p)) ++p;
            // Only blanks were left on the line; going on would count an empty field.
            if (p == lineEnd) break;
            const char* fieldStart = p;
            while (p != lineEnd && !IsBlank(*p)) ++p;
            ++found.fields;
            // "AB C" adds 65 + 2 for the first field and 67 + 1 for the second: 2 fields, sum 135.
            found.sum += static_cast<unsigned char>(*fieldStart) +
                         static_cast<std::uint64_t>(p - fieldStart);
        }
        // A last line without LF ends at the end of the text, so there is nothing to step over.
        at = lineEnd == end ? end : lineEnd + 1;
    }
    return found;
}

BuiltChain BuildChain(ChainPlan& plan) {
    BuiltChain built{nullptr, false};
    CClip* last = nullptr;
    // Also the index of the next clip to make; `last` is the clip at made - 1.
    std::size_t made = 0;
    // Makes and links the clips up to `clip`, the one a call is for.
    const auto makeUpTo = [&](std::size_t clip) {
        // Does nothing when the clip is already made, so several calls for one clip make it once.
        for (; made <= clip; ++made) {
            CClip* next = MakeClip(plan.clips[made], plan);
            if (next == nullptr) return false;
            next->pPrev = last;
            if (last == nullptr) {
                built.first = next;
            } else {
                last->pNext = next;
            }
            last = next;
        }
        return true;
    };
    char* scratch = plan.scratch.data();
    for (const PlannedText& call : plan.calls) {
        // The clips linked so far go back to the caller, with complete still false.
        if (!makeUpTo(call.clip)) return built;
        CClip* target = last;
        // A call may be for an earlier clip than the newest: with 5 made and a call for clip 3, it
        // takes one step back from clip 4.
        for (std::size_t back = made - 1 - call.clip; back != 0; --back) target = target->pPrev;
        const char* text = plan.texts.data() + call.offset;
        if (call.field != ClipText::kClipName) {
            // Widened before the addition, so that the largest 32-bit length cannot wrap. The
            // scratch must hold the longest text and its NUL.
            std::memcpy(scratch, text, std::size_t{call.length} + 1);
            text = scratch;
        }
        if (SetText(*target, call.field, text) != 0) return built;
    }
    // Makes the clips after the last one a call named. The empty test comes first because size() -
    // 1 would wrap.
    if (!plan.clips.empty() && !makeUpTo(plan.clips.size() - 1)) return built;
    built.complete = true;
    return built;
}

}  // namespace floors

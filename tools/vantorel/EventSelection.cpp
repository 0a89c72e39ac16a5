// SPDX-License-Identifier: Apache-2.0
#include "EventSelection.h"

#include <algorithm>

#include "ClipRun.h"
#include "ClipTrim.h"
#include "CommentParts.h"
#include "DecimalText.h"
#include "InputList.h"
#include "ListEvents.h"
#include "RateText.h"

namespace {

constexpr char kFromTc[] = "--from-tc";
constexpr char kToTc[] = "--to-tc";
constexpr char kReel[] = "--reel";
constexpr char kName[] = "--name";
constexpr char kOnlyEvents[] = "--only-events";

// "N,M-K": numbers and ranges parted by commas.
bool AddNumbers(const std::string& value, std::vector<EventNumberRange>* numbers,
                std::string* error) {
    for (std::size_t start = 0;;) {
        const std::size_t comma = value.find(',', start);
        const std::string part = value.substr(start, comma - start);
        const std::size_t dash = part.find('-');
        EventNumberRange range{};
        const bool read = dash == std::string::npos
                              ? DecimalOf(part, &range.first)
                              : DecimalOf(part.substr(0, dash), &range.first) &&
                                    DecimalOf(part.substr(dash + 1), &range.last);
        if (dash == std::string::npos) range.last = range.first;
        if (!read || range.last < range.first) {
            *error = std::string(kOnlyEvents) +
                     " takes event numbers and ranges parted by commas (3,7-12), not '" + part +
                     "'";
            return false;
        }
        numbers->push_back(range);
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

bool TimecodeReads(const std::string& text, EdlRate rate, std::uint32_t* frame) {
    return EdlParseTimecode(text.data(), text.size(), rate, frame) == EDL_OK;
}

// The range of the options, at the counting of the list's first event.
bool RangeOf(const EventSelection& selection, EdlRate rate, RecordRange* range,
             std::string* error) {
    *range = RecordRange{0, UINT32_MAX};
    const struct {
        const char* option;
        const std::string& text;
        std::uint32_t* frame;
    } ends[] = {{kFromTc, selection.fromTc, &range->from}, {kToTc, selection.toTc, &range->to}};
    for (const auto& end : ends) {
        if (end.text.empty() || TimecodeReads(end.text, rate, end.frame)) continue;
        *error = std::string(end.option) + ": '" + end.text + "' is not a timecode at " +
                 EdlRateName(rate) + ", the list's rate";
        return false;
    }
    if (range->from >= range->to) {
        *error = std::string(kToTc) + " must come after " + kFromTc;
        return false;
    }
    return true;
}

bool InRange(const ListEvent& event, const RecordRange& range) {
    const std::uint32_t in = event.RecordIn();
    const std::uint32_t out = event.RecordOut();
    if (out <= in) return range.from <= in && in < range.to;
    return in < range.to && out > range.from;
}

bool NumberWanted(const std::vector<EventNumberRange>& numbers, const ListEvent& event) {
    if (numbers.empty()) return true;
    const std::uint32_t number =
        event.freshNumber != 0 ? event.freshNumber : EdlEventNumberValue(event.first->dwClipAux);
    return std::any_of(numbers.begin(), numbers.end(), [number](const EventNumberRange& range) {
        return range.first <= number && number <= range.last;
    });
}

// Any clip of the event matches each kind of pattern given.
bool Wanted(const EventSelection& selection, const ListEvent& event) {
    const CClip* clips[] = {event.first, event.last};
    const auto anyClip = [&clips](const std::vector<NamePattern>& patterns, char* DCLIP::*text) {
        if (patterns.empty()) return true;
        return std::any_of(std::begin(clips), std::end(clips), [&](const CClip* clip) {
            const char* value = static_cast<const DCLIP*>(clip)->*text;
            return AnyMatches(patterns, value != nullptr ? value : "");
        });
    };
    return NumberWanted(selection.numbers, event) && anyClip(selection.reels, &DCLIP::pszReel) &&
           anyClip(selection.names, &DCLIP::pszName);
}

// What of an event the range keeps.
struct EventParts {
    bool first;  ///< its first clip
    bool last;   ///< its last (the same for a one-line event)
};

// Cuts a kept event to the range. A clip of some length that the range
// leaves none of goes; the outgoing clip of a transition goes with the
// transition's frames. A transition the range cuts keeps the frames inside
// it, with a warning; one wholly outside it becomes a cut (a key stays).
EventParts TrimEvent(const ListEvent& event, const RecordRange& range, DiagnosticReport* report) {
    // The chain is this step's own: the walk lends its clips as const.
    CClip* first = const_cast<CClip*>(event.first);
    CClip* last = const_cast<CClip*>(event.last);
    const std::int64_t transitionIn = last->In();
    const std::uint32_t length = last->dwEffectLen;
    const std::int64_t keptLength =
        std::max<std::int64_t>(0, std::min<std::int64_t>(transitionIn + length, range.to) -
                                      std::max<std::int64_t>(transitionIn, range.from));
    const bool firstHadLength = first->Dur() != 0;
    const bool lastHadLength = last->Dur() != 0;
    const EdlRate lastRate = EdlRateAfter(first, event.rate);
    TrimClip(last, range, first == last ? event.rate : lastRate);
    if (first != last) TrimClip(first, range, event.rate);
    EventParts parts{true, !lastHadLength || last->Dur() != 0};
    if (length != 0 && keptLength != length) {
        if (keptLength != 0) {
            const bool atFrom = transitionIn < range.from;
            report->Print(kTransitionCutKind, DiagnosticLevel::Warning,
                          "event " + event.Number() + ": its " + TransitionText(*last) +
                              " transition of " + std::to_string(length) + " frames is cut at " +
                              Timecode(atFrom ? range.from : range.to, event.rate) + " (" +
                              (atFrom ? kFromTc : kToTc) + "): the " + std::to_string(keptLength) +
                              " frames in the range are kept");
            last->dwEffectLen = static_cast<std::uint32_t>(keptLength);
        } else if (!IsKeyKind(last->dwEffectType)) {
            last->SetEffect(0, nullptr, 0);
        }
    }
    if (first == last) {
        parts.first = parts.last;
    } else {
        parts.first = firstHadLength ? first->Dur() != 0 : parts.last && last->dwEffectLen != 0;
    }
    return parts;
}

// The lines before the first event, kept by a first clip that goes, put
// before the comment of the clip that comes first now.
void TakeLinesBeforeFirst(std::string_view before, CClip* clip) {
    SetClipComment(clip, CommentParts::Joined(before, OrEmpty(clip->pszComment)));
}

// The counting a kept clip is read at stays: where the clips dropped
// before it held an FCM line that switched it, the clip before says it.
void KeepCounting(CClip* before, EdlRate countingAfterBefore, EdlRate counting) {
    if (countingAfterBefore == counting) return;
    const std::string own = OrEmpty(before->pszComment);
    const char* fcm = IsDropFrame(counting) ? "FCM: DROP FRAME" : "FCM: NON-DROP FRAME";
    SetClipComment(before, own.empty() ? std::string(fcm) : own + "\n" + fcm);
}

// dwClipAux for a number the list did not write: three digits at the
// least, as the writer numbers.
std::uint32_t PinnedNumber(std::uint32_t number) {
    std::uint32_t width = 1;
    for (std::uint32_t rest = number; rest >= 10; rest /= 10) ++width;
    return EdlEventNumber(number, std::max<std::uint32_t>(width, 3));
}

}  // namespace

bool IsSelectionOption(const std::string& name) {
    return name == kFromTc || name == kToTc || name == kReel || name == kName ||
           name == kOnlyEvents;
}

bool AddSelectionOption(const std::string& name, const std::string& value,
                        EventSelection* selection, std::string* error) {
    if (name == kReel) return AddPatterns(name, value, &selection->reels, error);
    if (name == kName) return AddPatterns(name, value, &selection->names, error);
    if (name == kOnlyEvents) return AddNumbers(value, &selection->numbers, error);
    // The rate is the list's, known once read: here the form alone, at the
    // rate of most frames a second, whose ceiling comes sooner than 30's.
    std::uint32_t frame = 0;
    const std::int32_t form = EdlParseTimecode(value.data(), value.size(), EdlRate::Fps60, &frame);
    if (form != EDL_OK && form != EDL_TC_CEILING) {
        *error = name + " takes a record timecode, HH:MM:SS:FF, not '" + value + "'";
        return false;
    }
    (name == kFromTc ? selection->fromTc : selection->toTc) = value;
    return true;
}

bool SelectEvents(const EventSelection& selection, InputList* list,
                  std::vector<std::uint32_t>* clipLines, DiagnosticReport* report,
                  std::string* error) {
    if (!selection.Selects() || list->first() == nullptr) return true;
    RecordRange range{};
    if (!RangeOf(selection, list->rate, &range, error)) return false;
    const bool ranged = !selection.fromTc.empty() || !selection.toTc.empty();
    const CClip* firstRead = list->first();
    const std::string before(CommentParts::Of(firstRead->pszComment, true).before);
    ClipRun kept;
    ClipRun dropped;
    EdlRate countingAfterKept = list->rate;
    std::uint64_t clipIndex = 0;
    std::uint64_t keptCount = 0;
    EventWalk walk(list->first(), list->rate);
    ListEvent event;
    while (walk.Next(&event)) {
        const bool wanted = Wanted(selection, event) && (!ranged || InRange(event, range));
        EventParts parts{wanted, wanted};
        if (wanted && ranged) parts = TrimEvent(event, range, report);
        // The walk has gone past the event: its clips may be linked anew.
        CClip* clips[] = {const_cast<CClip*>(event.first), const_cast<CClip*>(event.last)};
        const std::size_t count = event.first == event.last ? 1 : 2;
        EdlRate counting = event.rate;
        for (std::size_t i = 0; i < count; ++i, ++clipIndex) {
            CClip* clip = clips[i];
            const EdlRate after = EdlRateAfter(clip, counting);
            if (!(i == 0 ? parts.first : parts.last)) {
                dropped.Append(clip);
            } else {
                if (kept.head == nullptr) {
                    list->rate = counting;
                    if (clip != firstRead && !before.empty()) TakeLinesBeforeFirst(before, clip);
                } else {
                    KeepCounting(kept.tail, countingAfterKept, counting);
                }
                // An event without a number keeps the one the whole list
                // gives it, not one counted among the events kept.
                if (event.freshNumber != 0) clip->dwClipAux = PinnedNumber(event.freshNumber);
                kept.Append(clip);
                countingAfterKept = after;
                if (!clipLines->empty()) (*clipLines)[keptCount] = (*clipLines)[clipIndex];
                ++keptCount;
            }
            counting = after;
        }
    }
    if (!clipLines->empty()) clipLines->resize(keptCount);
    list->chain.release();
    list->chain.reset(kept.head);
    list->clipCount = keptCount;
    // Deleting them one by one costs as much as the selection: they go
    // with the list.
    if (dropped.head != nullptr) {
        dropped.tail->pNext = list->droppedClips.release();
        list->droppedClips.reset(dropped.head);
    }
    report->PrintRest();
    return true;
}

// SPDX-License-Identifier: Apache-2.0
#include "ListEvents.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "RateText.h"
#include "VantorelOtio.h"

std::string ListEvent::Number() const {
    if (freshNumber == 0) return vedl::EventNumber(*first);
    std::string digits = std::to_string(freshNumber);
    // 7 becomes "007"; a number of four digits stays as it is.
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return digits;
}

bool EventWalk::Next(ListEvent* event) {
    if (next_ == nullptr) return false;
    event->first = next_;
    event->last = EdlEventLast(next_);
    event->index = index_++;
    // Taken before the loop below moves rate_ on, so a change of counting that this event's clips
    // bring holds from the next event.
    event->rate = rate_;
    const bool numbered = EdlEventNumberWidth(next_->dwClipAux) != 0;
    if (numbered) {
        lastNumber_ = EdlEventNumberValue(next_->dwClipAux);
    } else {
        // An event without a number after event 12 gets 13. With none before it, it gets 1, as
        // lastNumber_ starts at 0; past the largest number the count starts again at 1.
        lastNumber_ = lastNumber_ < EDL_EVENT_NUMBER_MAX ? lastNumber_ + 1 : 1;
    }
    event->freshNumber = numbered ? 0 : lastNumber_;
    // Steps through both clips of a two-line event; the test stands after the work so that the
    // last clip is counted too.
    for (const CClip* clip = event->first;; clip = clip->pNext) {
        rate_ = EdlRateAfter(clip, rate_);
        if (clip == event->last) break;
    }
    next_ = event->last->pNext;
    return true;
}

std::string Timecode(std::uint32_t frame, EdlRate rate) {
    char label[EDL_TIMECODE_SIZE];
    return std::string(TimecodeIn(frame, rate, label));
}

std::string_view TimecodeIn(std::uint32_t frame, EdlRate rate, char (&label)[EDL_TIMECODE_SIZE]) {
    if (EdlFormatTimecode(frame, rate, label, sizeof label) != EDL_OK) return "--:--:--:--";
    // The view leaves out the closing NUL and points into the caller's `label`, so it holds only
    // as long as that array does.
    return std::string_view(label, EDL_TIMECODE_SIZE - 1);
}

std::string OrEmpty(const char* text) { return text != nullptr ? text : ""; }

std::string ChannelText(const CClip& clip) {
    std::string channels = vedl::ChannelField(clip);
    if (channels.empty()) return "?";
    // Tracks 3 and 4 alone come from an AUD line after a NONE field.
    const bool aud = (clip.dwAudChan & 12u) != 0;
    // Without this, track 3 alone would read "NONE+A3" instead of "A3".
    if (aud && channels == "NONE") channels.clear();
    if (clip.dwAudChan & 4u) channels += channels.empty() ? "A3" : "+A3";
    if (clip.dwAudChan & 8u) channels += channels.empty() ? "A4" : "+A4";
    return channels;
}

std::string TransitionText(const CClip& clip) {
    const std::string field = vedl::TransitionField(clip);
    return field.empty() ? "?" : field;
}

bool IsKeyKind(std::uint32_t kind) {
    return kind == EDL_KEY_KIND || kind == EDL_KEY_BACKGROUND_KIND || kind == EDL_KEY_OUT_KIND;
}

bool SpeedOf(const CClip& clip, EdlRate rate, std::int32_t* milliFps) {
    if (EdlMotionSpeed(&clip, milliFps) == EDL_OK) return true;
    double timeScalar = 0;
    const std::int32_t status = OtioSpeed(&clip, &timeScalar);
    // Running out of memory is thrown, so that it does not pass for a clip without a speed.
    if (status == EDL_NO_MEMORY) throw std::bad_alloc();
    // A scalar of 2 at 24 labels a second gives 48000. The negated comparison below also turns NaN
    // away, which a plain > would let through to the cast.
    const double milli = timeScalar * LabelsPerSecond(rate) * 1000;
    // A scalar past what an M2 field can say (or NaN) is left in the notes.
    if (status != EDL_OK || !(std::fabs(milli) <= INT32_MAX)) return false;
    *milliFps = static_cast<std::int32_t>(std::lround(milli));
    return true;
}

std::string SpeedText(const CClip& clip, EdlRate rate) {
    std::int32_t milliFps = 0;
    if (!SpeedOf(clip, rate, &milliFps)) return "";
    // Widened first, as the lowest 32-bit value has no positive counterpart in 32 bits.
    const std::int64_t magnitude = std::llabs(std::int64_t{milliFps});
    std::string text = std::to_string(magnitude / 1000) + ".";
    // Adding 1000 keeps the leading zeros: a remainder of 5 gives "1005", then "005". Trailing
    // zeros go next, but one digit stays: 48000 ends as "48.0".
    std::string decimals = std::to_string(1000 + magnitude % 1000).substr(1);
    while (decimals.size() > 1 && decimals.back() == '0') decimals.pop_back();
    // The sign comes from milliFps because the whole part can be 0: -500 gives "-0.5".
    return (milliFps < 0 ? "-" : "") + text + decimals;
}

std::string Counted(std::uint64_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::vector<std::string> KeptLines(const CClip& clip) {
    std::vector<std::string> lines;
    ForEachKeptLine(clip, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

// SPDX-License-Identifier: Apache-2.0
#include "ListEvents.h"

#include <cstring>

#include "ReadList.h"

// Steps through the clip chain one event per call and turns clip fields into text. Next carries
// the position, index and rate between calls, giving each event the rate in force before its first
// clip. At the end it returns false and leaves *event untouched.
bool EventWalk::Next(ListEvent* event) {
    if (next_ == nullptr) return false;
    event->first = next_;
    event->last = EdlEventLast(next_);
    event->index = index_++;
    event->rate = rate_;
    for (const CClip* clip = event->first;; clip = clip->pNext) {
        rate_ = CountingAfter(*clip, rate_);
        if (clip == event->last) break;
    }
    next_ = event->last->pNext;
    return true;
}

// The index starts at 0, so index 6 gives "007".
std::string ListEvent::Number() const {
    std::string digits = std::to_string(index + 1);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return digits;
}

std::string Timecode(std::uint32_t frame, EdlRate rate) {
    char text[EDL_TIMECODE_SIZE];
    return EdlFormatTimecode(frame, rate, text, sizeof text) == EDL_OK ? text : "--:--:--:--";
}

std::string OrEmpty(const char* text) { return text != nullptr ? text : ""; }

std::string ChannelText(const CClip& clip) {
    const char* field = EdlChannelField(clip.dwVidChan, clip.dwAudChan);
    // Null means the channels have no field text.
    std::string channels = field != nullptr ? field : "?";
    if (clip.dwAudChan & 4u) channels += "+A3";
    if (clip.dwAudChan & 8u) channels += "+A4";
    return channels;
}

std::string TransitionText(const CClip& clip) {
    char field[EDL_TRANSITION_SIZE];
    return EdlTransitionField(&clip, field, sizeof field) == EDL_OK ? field : "?";
}

std::string SpeedText(const CClip&) { return ""; }

// Only 1 takes the singular: "0 events", "1 event".
std::string Counted(std::uint64_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::uint32_t KeptLines(const CClip& clip) {
    const char* comment = clip.pszComment;
    if (comment == nullptr || *comment == '\0') return 0;
    std::uint32_t lines = 1;
    // A line end that closes the text starts no new line: "a\nb\n" counts 2, as "a\nb" does.
    for (const char* at = std::strchr(comment, '\n'); at != nullptr && at[1] != '\0';
         at = std::strchr(at + 1, '\n')) {
        ++lines;
    }
    return lines;
}

// SPDX-License-Identifier: Apache-2.0
// The events of a chain as a list gave them: one clip, or the two of a
// two-line transition, with their number and the counting of their times.
#ifndef VANTOREL_TOOL_LISTEVENTS_H
#define VANTOREL_TOOL_LISTEVENTS_H

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "VantorelEdl.hpp"

struct ListEvent {
    const CClip* first = nullptr;  ///< its first clip
    const CClip* last = nullptr;   ///< first, or the incoming clip of a two-line transition
    std::uint64_t index = 0;       ///< 0 for the first event of the chain
    EdlRate rate{};                ///< the counting of its times
    /// For a clip without a number (from a .otio file not written from a
    /// list): the one after the event before it, as the CMX 3600 writer
    /// numbers such clips; else 0.
    std::uint32_t freshNumber = 0;

    std::uint32_t RecordIn() const { return first->In(); }
    std::uint32_t RecordOut() const { return last->Out(); }
    /// The event number as the list wrote it, kept in dwClipAux, else the
    /// fresh number in three digits.
    std::string Number() const;
    /// true when both have a number, and the same.
    bool SameNumber(const ListEvent& other) const {
        return first->dwClipAux != 0 && first->dwClipAux == other.first->dwClipAux;
    }
};

/// Walks the events of a chain in list order.
class EventWalk {
public:
    /// The chain from `first`, whose first event is counted at `rate`.
    EventWalk(const CClip* first, EdlRate rate) : next_(first), rate_(rate) {}

    /// Fills *event with the next event; false after the last.
    bool Next(ListEvent* event);

private:
    const CClip* next_;
    EdlRate rate_;
    std::uint64_t index_ = 0;
    std::uint32_t lastNumber_ = 0;  ///< the number of the event before
};

/// Calls each(event, clip, fileLine, eventLine) for every clip of the chain
/// from `first` (counted at `rate`), in list order: `fileLine` from `lines`
/// (EventLineNumbers: the file line of each clip; 0 where it gives none),
/// `eventLine` 1, or 2 for the incoming clip of a two-line event. The count
/// of clips.
template <typename EachClip>
std::uint64_t ForEachClipLine(const CClip* first, EdlRate rate,
                              const std::vector<std::uint32_t>& lines, EachClip each) {
    EventWalk walk(first, rate);
    ListEvent event;
    std::uint64_t clips = 0;
    while (walk.Next(&event)) {
        std::uint32_t eventLine = 1;
        for (const CClip* clip = event.first;; clip = clip->pNext, ++eventLine) {
            each(event, *clip, clips < lines.size() ? lines[clips] : 0, eventLine);
            ++clips;
            if (clip == event.last) break;
        }
    }
    return clips;
}

/// @name What the list said of a clip, as text
/// @{

/// The label of `frame` at `rate`, or "--:--:--:--" past its ceiling.
std::string Timecode(std::uint32_t frame, EdlRate rate);
/// The same in `label`, for the many of the records, without a copy.
std::string_view TimecodeIn(std::uint32_t frame, EdlRate rate, char (&label)[EDL_TIMECODE_SIZE]);
/// `text`, or "" for null.
std::string OrEmpty(const char* text);
/// The same, not copied.
inline std::string_view ViewOf(const char* text) {
    return text != nullptr ? std::string_view(text) : std::string_view();
}
/// The channel field as the list writes it, with the tracks an AUD line adds.
std::string ChannelText(const CClip& clip);
/// The transition field: C, D, Wnnn, K, K B or K O; "?" for none.
std::string TransitionText(const CClip& clip);
/// true for the kinds of the keys (K, K B, K O), kept at any length.
bool IsKeyKind(std::uint32_t kind);
/// The clip's speed in frames a second, as an M2 line gives it, in
/// thousandths: its M2 line's, else (a clip from a .otio file) the
/// time_scalar of its LinearTimeWarp or FreezeFrame times the labels a
/// second of `rate`. false without one.
bool SpeedOf(const CClip& clip, EdlRate rate, std::int32_t* milliFps);
/// SpeedOf as text ("48.0", "-25.0", "0.0" for a freeze frame); "" without one.
std::string SpeedText(const CClip& clip, EdlRate rate);
/// "1 event", "2 events": `count` and the word for it.
std::string Counted(std::uint64_t count, const char* one, const char* many);
/// Calls each(line) for every line kept with a clip: those of its comment
/// but the empty line that ends the lines kept from before the first event
/// left out.
template <typename EachLine>
void ForEachKeptLine(const CClip& clip, EachLine each) {
    const char* comment = clip.pszComment;
    if (comment == nullptr) return;
    for (const char* start = comment; *start != '\0';) {
        const char* end = std::strchr(start, '\n');
        const std::size_t length =
            end != nullptr ? static_cast<std::size_t>(end - start) : std::strlen(start);
        if (length != 0) each(std::string_view(start, length));
        if (end == nullptr) break;
        start = end + 1;
    }
}
/// ForEachKeptLine's lines.
std::vector<std::string> KeptLines(const CClip& clip);
/// @}

#endif

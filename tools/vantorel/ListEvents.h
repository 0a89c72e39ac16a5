// SPDX-License-Identifier: Apache-2.0
// The events of a chain as a list gave them: one clip, or the two of a
// two-line transition, with their number and the counting of their times.
#ifndef VANTOREL_TOOL_LISTEVENTS_H
#define VANTOREL_TOOL_LISTEVENTS_H

#include <cstdint>
#include <string>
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

/// @name What the list said of a clip, as text
/// @{

/// The label of `frame` at `rate`, or "--:--:--:--" past its ceiling.
std::string Timecode(std::uint32_t frame, EdlRate rate);
/// `text`, or "" for null.
std::string OrEmpty(const char* text);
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
/// The lines kept with a clip: those of its comment, the empty line that
/// ends the lines kept from before the first event left out.
std::vector<std::string> KeptLines(const CClip& clip);
/// @}

#endif

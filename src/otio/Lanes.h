// SPDX-License-Identifier: Apache-2.0
// Where the writer puts each clip of a chain. A clip with video (or with
// neither video nor audio) goes on the first video track free at its
// record in, a further one when all overlap it; a clip of audio alone
// (dwVidChan 0) on the audio track of its lowest dwAudChan bit. Those are
// the clips' homes, which carry everything of them. Every other dwAudChan
// bit gives a plain copy on that bit's audio track. An audio track holds
// its clips in record order and one at a time: bit n-1 is track n, so
// there is no further audio track for a clip that overlaps another.
#ifndef VANTOREL_OTIO_LANES_H
#define VANTOREL_OTIO_LANES_H

#include <cstdint>

#include "Arena.h"
#include "Vantorel.h"
#include "VantorelOtio.h"

namespace vantorel::otio {

class Lanes {
public:
    enum class Role { None, Home, Copy };
    // A clip and its place in the chain.
    struct Entry {
        const CClip* clip;
        std::uint64_t ordinal;
    };

    explicit Lanes(Arena* arena) : arena_(arena) {}
    // Lays the chain from `first` out, in time n log n for n clips however
    // many tracks they need. EDL_OK; EDL_NO_MEMORY; EDL_UNWRITABLE
    // with *refused and *problem: a pNext that loops (ChainLoop), or a clip
    // that overlaps one before it on an audio track (RecordOrder).
    std::int32_t Place(const CClip* first, const CClip** refused, OtioProblem* problem);

    // The earliest record in of the chain (0 for none).
    std::int64_t Start() const { return start_; }
    std::uint32_t VideoTracks() const { return videoTracks_; }
    // The highest audio track a clip uses (bit n-1 of dwAudChan: track n).
    std::uint32_t AudioTracks() const { return audioTracks_; }
    // Whether the clips need their places: the chain's order is not the
    // tracks' own (a clip on a further video track, or at home on an audio
    // track), or an audio copy could stand for two clips alike.
    bool Placed() const { return placed_; }
    // The clips of a track in the order it is written: on video track
    // `video` (0 the first) when `audio` is 0, the clips at home there in
    // the chain's order; on audio track `audio`, every clip with audio, by
    // record in (the chain's order among equals), since an audio track
    // cannot take a clip out of its time on a further track.
    const Entry* Order(std::uint32_t video, std::uint32_t audio) const;
    std::uint64_t Count(std::uint32_t video, std::uint32_t audio) const;
    // What a clip is on video track `video` (0 the first) when `audio` is
    // 0, else on audio track `audio`.
    Role RoleOn(const Entry& entry, std::uint32_t video, std::uint32_t audio) const;

private:
    static constexpr std::uint32_t kAudioHome = UINT32_MAX;

    Arena* arena_;
    std::uint32_t* homes_ = nullptr;  // per clip, its video track, or kAudioHome
    Entry* videoOrder_ = nullptr;     // the video tracks' clips, track after track
    // Per video track, where its clips end in videoOrder_.
    std::uint64_t* videoEnds_ = nullptr;
    Entry* audioOrder_ = nullptr;
    std::uint64_t audioCount_ = 0;
    std::int64_t start_ = 0;
    std::uint32_t videoTracks_ = 1;
    std::uint32_t audioTracks_ = 0;
    bool placed_ = false;
};

// Whether the clip is of audio alone: at home on an audio track.
bool IsAudioOnly(const CClip& clip);

}  // namespace vantorel::otio

#endif

// SPDX-License-Identifier: Apache-2.0
#include "Lanes.h"

#include <algorithm>
#include <cstring>

#include "ChainLength.h"

namespace vantorel::otio {

bool IsAudioOnly(const CClip& clip) { return clip.dwVidChan == 0 && clip.dwAudChan != 0; }

namespace {

// The order of clips an audio copy could stand for, 0 for two alike: the
// reader matches record range, source in and reel.
int CompareForAudio(const CClip& a, const CClip& b) {
    if (a.dwIn != b.dwIn) return a.dwIn < b.dwIn ? -1 : 1;
    if (a.dwDur != b.dwDur) return a.dwDur < b.dwDur ? -1 : 1;
    if (a.dwClipIn != b.dwClipIn) return a.dwClipIn < b.dwClipIn ? -1 : 1;
    if (a.pszReel == nullptr || b.pszReel == nullptr) {
        return a.pszReel == b.pszReel ? 0 : a.pszReel == nullptr ? -1 : 1;
    }
    return std::strcmp(a.pszReel, b.pszReel);
}

std::uint32_t LowestTrack(std::uint32_t channels) {
    std::uint32_t track = 1;
    while ((channels & 1u) == 0) {
        channels >>= 1;
        ++track;
    }
    return track;
}

// Whether the reader finds the chain's clips of audio alone back without
// places: it puts each after every clip of the picture that starts no
// later, in record order (of one record in, track by track), and makes one
// clip of those alike (of one record range, source in and reel), none of
// them alike a clip of the picture.
bool AudioAloneFound(const CClip* first) {
    std::int64_t pictureIn = -1;    // the latest record in of a clip of the picture so far
    std::int64_t aloneIn = -1;      // and of a clip of audio alone
    std::uint32_t aloneTrack = 0;   // whose audio track, where they start alike
    const CClip* runStart = first;  // the first clip of the run of this record in
    for (const CClip* clip = first; clip != nullptr; clip = clip->pNext) {
        const std::int64_t in = clip->dwIn;
        if (runStart->dwIn != clip->dwIn) runStart = clip;
        if (IsAudioOnly(*clip)) {
            // Those of one record in come track by track.
            const std::uint32_t track = LowestTrack(clip->dwAudChan);
            if (in < pictureIn || in < aloneIn || (in == aloneIn && track < aloneTrack)) {
                return false;
            }
            aloneIn = in;
            aloneTrack = track;
        } else {
            if (in <= aloneIn) return false;
            if (in > pictureIn) pictureIn = in;
        }
        for (const CClip* other = runStart; other != clip; other = other->pNext) {
            if ((IsAudioOnly(*clip) || IsAudioOnly(*other)) &&
                CompareForAudio(*clip, *other) == 0) {
                return false;
            }
        }
    }
    return true;
}

// The video tracks' ends as a tree of minima over `leaves` leaves (a power
// of two, above the tracks open), so that the first track free at a frame
// is found in log time however many tracks there are: node 1 the root,
// node k's children 2k and 2k+1, track t's end at leaves + t. A track not
// yet open ends at 0, free for any clip.
std::uint32_t FirstFree(const std::uint64_t* tree, std::uint64_t leaves, std::uint64_t frame) {
    std::uint64_t node = 1;
    while (node < leaves) node = tree[2 * node] <= frame ? 2 * node : 2 * node + 1;
    return static_cast<std::uint32_t>(node - leaves);
}

void SetEnd(std::uint64_t* tree, std::uint64_t leaves, std::uint32_t track, std::uint64_t end) {
    std::uint64_t node = leaves + track;
    tree[node] = end;
    for (node /= 2; node > 0; node /= 2) tree[node] = std::min(tree[2 * node], tree[2 * node + 1]);
}

}  // namespace

std::int32_t Lanes::Place(const CClip* first, const CClip** refused, OtioProblem* problem) {
    std::uint64_t count = 0;
    if (!ChainLength(first, &count, refused)) {
        *problem = OtioProblem::ChainLoop;
        return EDL_UNWRITABLE;
    }
    if (count == 0) return EDL_OK;
    // At most one video track a clip.
    std::uint64_t leaves = 1;
    while (leaves < count) leaves *= 2;
    homes_ = static_cast<std::uint32_t*>(arena_->Take(count * sizeof(std::uint32_t)));
    auto* tree = static_cast<std::uint64_t*>(arena_->Take(2 * leaves * sizeof(std::uint64_t)));
    videoOrder_ = static_cast<Entry*>(arena_->Take(count * sizeof(Entry)));
    audioOrder_ = static_cast<Entry*>(arena_->Take(count * sizeof(Entry)));
    if (homes_ == nullptr || tree == nullptr || videoOrder_ == nullptr || audioOrder_ == nullptr) {
        return EDL_NO_MEMORY;
    }
    std::fill(tree, tree + 2 * leaves, 0);
    start_ = first->dwIn;
    videoTracks_ = 0;
    bool withAudio = false;
    std::uint64_t ordinal = 0;
    for (const CClip* clip = first; clip != nullptr; clip = clip->pNext, ++ordinal) {
        withAudio = withAudio || clip->dwAudChan != 0;
        if (clip->dwIn < start_) start_ = clip->dwIn;
        if (IsAudioOnly(*clip)) {
            homes_[ordinal] = kAudioHome;
            continue;
        }
        const std::uint32_t video = FirstFree(tree, leaves, clip->dwIn);
        if (video == videoTracks_) ++videoTracks_;
        SetEnd(tree, leaves, video, static_cast<std::uint64_t>(clip->dwIn) + clip->dwDur);
        homes_[ordinal] = video;
        placed_ = placed_ || video > 0;
    }
    if (videoTracks_ == 0) videoTracks_ = 1;
    placed_ = placed_ || !AudioAloneFound(first);
    // The tree is done with: its memory counts each track's clips, then
    // holds where they start in videoOrder_ and, once they are there, end.
    videoEnds_ = tree;
    std::fill(videoEnds_, videoEnds_ + videoTracks_, 0);
    for (std::uint64_t i = 0; i < count; ++i) {
        if (homes_[i] != kAudioHome) ++videoEnds_[homes_[i]];
    }
    std::uint64_t before = 0;
    for (std::uint32_t video = 0; video < videoTracks_; ++video) {
        const std::uint64_t clips = videoEnds_[video];
        videoEnds_[video] = before;
        before += clips;
    }
    ordinal = 0;
    for (const CClip* clip = first; clip != nullptr; clip = clip->pNext, ++ordinal) {
        if (homes_[ordinal] != kAudioHome) {
            videoOrder_[videoEnds_[homes_[ordinal]]++] = Entry{clip, ordinal};
        }
    }
    // On one video track (videoOrder_ is then the chain) clips of one
    // record in follow one another: two that an audio copy could both
    // stand for (empty ones) need places, so that the copy names its own.
    // Each run of one record in is sorted, in audioOrder_ before it is
    // filled, to find two alike.
    const std::uint64_t pictures = before;  // the clips in videoOrder_
    for (std::uint64_t run = 0; !placed_ && withAudio && run < pictures;) {
        std::uint64_t next = run + 1;
        while (next < pictures && videoOrder_[next].clip->dwIn == videoOrder_[run].clip->dwIn) {
            ++next;
        }
        if (next - run > 1) {
            Entry* sorted = audioOrder_;
            std::copy(videoOrder_ + run, videoOrder_ + next, sorted);
            std::sort(sorted, sorted + (next - run), [](const Entry& a, const Entry& b) {
                return CompareForAudio(*a.clip, *b.clip) < 0;
            });
            for (std::uint64_t i = 1; i < next - run; ++i) {
                if (CompareForAudio(*sorted[i - 1].clip, *sorted[i].clip) == 0) placed_ = true;
            }
        }
        run = next;
    }
    ordinal = 0;
    for (const CClip* clip = first; clip != nullptr; clip = clip->pNext, ++ordinal) {
        if (clip->dwAudChan != 0) audioOrder_[audioCount_++] = Entry{clip, ordinal};
    }
    std::sort(audioOrder_, audioOrder_ + audioCount_, [](const Entry& a, const Entry& b) {
        return a.clip->dwIn != b.clip->dwIn ? a.clip->dwIn < b.clip->dwIn : a.ordinal < b.ordinal;
    });
    std::uint64_t audioEnds[32] = {};
    for (std::uint64_t i = 0; i < audioCount_; ++i) {
        const CClip* clip = audioOrder_[i].clip;
        for (std::uint32_t track = 1; track <= 32; ++track) {
            if ((clip->dwAudChan & (1u << (track - 1))) == 0) continue;
            if (clip->dwIn < audioEnds[track - 1]) {
                *refused = clip;
                *problem = OtioProblem::RecordOrder;
                return EDL_UNWRITABLE;
            }
            audioEnds[track - 1] = static_cast<std::uint64_t>(clip->dwIn) + clip->dwDur;
            if (track > audioTracks_) audioTracks_ = track;
        }
    }
    return EDL_OK;
}

const Lanes::Entry* Lanes::Order(std::uint32_t video, std::uint32_t audio) const {
    if (audio > 0) return audioOrder_;
    return video == 0 || videoEnds_ == nullptr ? videoOrder_ : videoOrder_ + videoEnds_[video - 1];
}

std::uint64_t Lanes::Count(std::uint32_t video, std::uint32_t audio) const {
    if (audio > 0) return audioCount_;
    if (videoEnds_ == nullptr) return 0;
    return videoEnds_[video] - (video == 0 ? 0 : videoEnds_[video - 1]);
}

Lanes::Role Lanes::RoleOn(const Entry& entry, std::uint32_t video, std::uint32_t audio) const {
    const CClip& clip = *entry.clip;
    const std::uint64_t ordinal = entry.ordinal;
    if (audio == 0) return homes_[ordinal] == video ? Role::Home : Role::None;
    if ((clip.dwAudChan & (1u << (audio - 1))) == 0) return Role::None;
    const bool home = homes_[ordinal] == kAudioHome && LowestTrack(clip.dwAudChan) == audio;
    return home ? Role::Home : Role::Copy;
}

}  // namespace vantorel::otio

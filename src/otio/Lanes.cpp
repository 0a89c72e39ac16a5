// SPDX-License-Identifier: Apache-2.0
#include "Lanes.h"

#include <algorithm>
#include <cstring>

namespace vantorel::otio {

bool IsAudioOnly(const CClip& clip) { return clip.dwVidChan == 0 && clip.dwAudChan != 0; }

namespace {

// Whether an audio copy of one could stand for the other: the reader
// matches record range, source in and reel.
bool AlikeForAudio(const CClip& a, const CClip& b) {
    const bool reels = a.pszReel == nullptr || b.pszReel == nullptr
                           ? a.pszReel == b.pszReel
                           : std::strcmp(a.pszReel, b.pszReel) == 0;
    return a.dwIn == b.dwIn && a.dwDur == b.dwDur && a.dwClipIn == b.dwClipIn && reels;
}

std::uint32_t LowestTrack(std::uint32_t channels) {
    std::uint32_t track = 1;
    while ((channels & 1u) == 0) {
        channels >>= 1;
        ++track;
    }
    return track;
}

}  // namespace

std::int32_t Lanes::Place(const CClip* first, const CClip** refused, OtioProblem* problem) {
    std::uint64_t count = 0;
    const CClip* hare = first;
    for (const CClip* clip = first; clip != nullptr; clip = clip->pNext) {
        for (int step = 0; step < 2 && hare != nullptr; ++step) hare = hare->pNext;
        if (hare != nullptr && hare == clip->pNext) {
            *refused = clip->pNext;
            *problem = OtioProblem::ChainLoop;
            return EDL_UNWRITABLE;
        }
        ++count;
    }
    if (count == 0) return EDL_OK;
    // At most one video track a clip.
    homes_ = static_cast<std::uint32_t*>(arena_->Take(count * sizeof(std::uint32_t)));
    auto* videoEnds = static_cast<std::uint64_t*>(arena_->Take(count * sizeof(std::uint64_t)));
    chain_ = static_cast<Entry*>(arena_->Take(count * sizeof(Entry)));
    audioOrder_ = static_cast<Entry*>(arena_->Take(count * sizeof(Entry)));
    if (homes_ == nullptr || videoEnds == nullptr || chain_ == nullptr || audioOrder_ == nullptr) {
        return EDL_NO_MEMORY;
    }
    start_ = first->dwIn;
    videoTracks_ = 0;
    std::uint64_t ordinal = 0;
    for (const CClip* clip = first; clip != nullptr; clip = clip->pNext, ++ordinal) {
        chain_[ordinal] = Entry{clip, ordinal};
        if (clip->dwAudChan != 0) audioOrder_[audioCount_++] = Entry{clip, ordinal};
        if (clip->dwIn < start_) start_ = clip->dwIn;
        if (IsAudioOnly(*clip)) {
            homes_[ordinal] = kAudioHome;
            placed_ = true;
            continue;
        }
        std::uint32_t video = 0;
        while (video < videoTracks_ && clip->dwIn < videoEnds[video]) ++video;
        if (video == videoTracks_) ++videoTracks_;
        videoEnds[video] = static_cast<std::uint64_t>(clip->dwIn) + clip->dwDur;
        homes_[ordinal] = video;
        placed_ = placed_ || video > 0;
    }
    chainCount_ = count;
    if (videoTracks_ == 0) videoTracks_ = 1;
    // On one video track clips of one record in follow one another: two
    // that an audio copy could both stand for (empty ones) need places, so
    // that the copy names its own.
    for (std::uint64_t i = 1; !placed_ && audioCount_ > 0 && i < count; ++i) {
        for (std::uint64_t j = i; j-- > 0 && chain_[j].clip->dwIn == chain_[i].clip->dwIn;) {
            if (AlikeForAudio(*chain_[j].clip, *chain_[i].clip)) placed_ = true;
        }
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

Lanes::Role Lanes::RoleOn(const Entry& entry, std::uint32_t video, std::uint32_t audio) const {
    const CClip& clip = *entry.clip;
    const std::uint64_t ordinal = entry.ordinal;
    if (audio == 0) return homes_[ordinal] == video ? Role::Home : Role::None;
    if ((clip.dwAudChan & (1u << (audio - 1))) == 0) return Role::None;
    const bool home = homes_[ordinal] == kAudioHome && LowestTrack(clip.dwAudChan) == audio;
    return home ? Role::Home : Role::Copy;
}

}  // namespace vantorel::otio

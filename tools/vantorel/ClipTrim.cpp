// SPDX-License-Identifier: Apache-2.0
#include "ClipTrim.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "ListEvents.h"
#include "RateText.h"

// Cuts clips to a record range and keeps their source times in step. TrimClip limits the record
// edges, turns each edge's shift into source frames at the clip's speed, and stores both ranges.
// MoveMotionEntry runs last, since it compares the new source in with the old one, and it stores
// the changed M2 line through SetClipComment.
void SetClipComment(CClip* clip, const std::string& comment) {
    if (clip->SetComment(comment.c_str()) != 0) throw std::bad_alloc();
}

namespace {

std::int64_t Clamped(std::int64_t frame) {
    return std::min<std::int64_t>(std::max<std::int64_t>(frame, 0), UINT32_MAX);
}

// The timecode that ends the clip's first M2 line is the source frame its
// motion starts at: where it was the source in, it moves with it.
void MoveMotionEntry(CClip* clip, std::uint32_t oldClipIn, EdlRate rate) {
    if (clip->dwClipIn == oldClipIn || clip->pszComment == nullptr) return;
    std::string comment = clip->pszComment;
    // M2 counts only at the start of a line, so the first line is tested apart from those after an
    // LF.
    const std::size_t line = comment.compare(0, 2, "M2") == 0 ? 0 : comment.find("\nM2");
    if (line == std::string::npos) return;
    const std::size_t start = line == 0 ? 0 : line + 1;
    // For a last line without an LF, find gives npos, and min makes that the end of the comment.
    std::size_t end = std::min(comment.find('\n', start), comment.size());
    while (end > start && (comment[end - 1] == ' ' || comment[end - 1] == '\t')) --end;
    constexpr std::size_t kLabel = EDL_TIMECODE_SIZE - 1;
    std::uint32_t entry = 0;
    // The length test comes first and keeps the label from reaching back before its line. An entry
    // other than the old source in was set on its own and stays.
    if (end < start + kLabel ||
        EdlParseTimecode(comment.data() + end - kLabel, kLabel, rate, &entry) != EDL_OK ||
        entry != oldClipIn) {
        return;
    }
    const std::string label = vedl::Timecode(clip->dwClipIn, rate);
    if (label.empty()) return;
    comment.replace(end - kLabel, kLabel, label);
    SetClipComment(clip, comment);
}

}  // namespace

void TrimClip(CClip* clip, const RecordRange& range, EdlRate rate) {
    // Signed 64-bit values, as the differences taken below can be negative.
    const std::int64_t in = clip->In();
    const std::int64_t out = in + clip->Dur();
    const std::int64_t newIn =
        std::min<std::int64_t>(std::max<std::int64_t>(in, range.from), range.to);
    const std::int64_t newOut =
        std::min<std::int64_t>(std::max<std::int64_t>(out, range.from), range.to);
    if (newIn == in && newOut == out) return;
    const bool ordered = clip->dwClipIn <= clip->dwClipOut;
    double perRecord = 1;
    bool forward = ordered;
    std::int32_t milliFps = 0;
    if (SpeedOf(*clip, rate, &milliFps)) {
        // Source frames for each record frame: 50000 at 25 labels a second gives 2. The sign goes
        // into `forward`.
        perRecord = std::abs(milliFps) / (1000.0 * LabelsPerSecond(rate));
        forward = milliFps >= 0;
    }
    const auto source = [perRecord](std::int64_t recordFrames) {
        return static_cast<std::int64_t>(
            std::llround(static_cast<double>(recordFrames) * perRecord));
    };
    std::int64_t low = std::min(clip->dwClipIn, clip->dwClipOut);
    std::int64_t high = std::max(clip->dwClipIn, clip->dwClipOut);
    // With source 1000 to 1100, record 100 to 200 cut to 150 to 180 at speed 1 gives 1050 to 1080.
    if (forward) {
        low = Clamped(low + source(newIn - in));
        high = Clamped(high + source(newOut - out));
    } else {
        // In reverse the record in plays the high end, so the same cut gives high 1050 and low
        // 1020.
        high = Clamped(high - source(newIn - in));
        low = Clamped(low - source(newOut - out));
    }
    // The edges are rounded and limited apart from each other and could cross.
    high = std::max(high, low);
    // Taken before ClipInOut replaces it.
    const std::uint32_t clipIn = clip->dwClipIn;
    clip->InDur(static_cast<std::uint32_t>(newIn), static_cast<std::uint32_t>(newOut - newIn));
    clip->ClipInOut(static_cast<std::uint32_t>(ordered ? low : high),
                    static_cast<std::uint32_t>(ordered ? high : low));
    MoveMotionEntry(clip, clipIn, rate);
}

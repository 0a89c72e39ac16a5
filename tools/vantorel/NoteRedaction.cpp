// SPDX-License-Identifier: Apache-2.0
#include "NoteRedaction.h"

#include <new>
#include <string>
#include <string_view>

#include "ClipTrim.h"
#include "CommentParts.h"
#include "InputList.h"
#include "ListEvents.h"
#include "MediaNote.h"
#include "VantorelOtio.h"

namespace {

// The beginnings of the lines that stay besides the media notes, in any
// letter case: the name notes, the reel and channel notes the writer
// gives, and the lines of CMX 3600 that say how the events play.
const char* const kStaying[] = {
    "* FROM CLIP NAME:",
    "* TO CLIP NAME:",
    "* FULL REEL NAME:",
    "* CHANNELS:",
    "* * FREEZE FRAME",
    "FCM:",
    "M2 ",
    "M2\t",
    "SPLIT:",
    "AUD ",
    "EFFECTS NAME IS",
};

constexpr char kKeptJson[] = "* OTIO:";

// The kept JSON of a .otio clip goes but where it holds the clip's speed,
// which no other line of the clip gives.
bool HoldsSpeed(const CClip& clip) {
    double timeScalar = 0;
    const std::int32_t status = OtioSpeed(&clip, &timeScalar);
    if (status == EDL_NO_MEMORY) throw std::bad_alloc();
    return status == EDL_OK;
}

bool Stays(std::string_view line, const CClip& clip, const std::vector<NamePattern>& keep) {
    std::string_view media;
    if (IsMediaNote(line, &media)) return true;
    for (const char* start : kStaying) {
        if (StartsWithAnyCase(line, start)) return true;
    }
    if (StartsWithAnyCase(line, kKeptJson) && HoldsSpeed(clip)) return true;
    return AnyMatches(keep, line);
}

// The lines of `part` that stay, LF between them.
std::string StayingLines(std::string_view part, const CClip& clip,
                         const std::vector<NamePattern>& keep) {
    std::string out;
    while (!part.empty()) {
        const std::size_t end = part.find('\n');
        const std::string_view line = part.substr(0, end);
        if (!line.empty() && Stays(line, clip, keep)) {
            if (!out.empty()) out += '\n';
            out.append(line.data(), line.size());
        }
        if (end == std::string_view::npos) break;
        part.remove_prefix(end + 1);
    }
    return out;
}

void Redact(CClip* clip, bool first, const std::vector<NamePattern>& keep) {
    if (clip->pszComment == nullptr) return;
    const CommentParts parts = CommentParts::Of(clip->pszComment, first);
    const std::string text = CommentParts::Joined(StayingLines(parts.before, *clip, keep),
                                                  StayingLines(parts.own, *clip, keep));
    if (text == clip->pszComment) return;
    SetClipComment(clip, text);
}

}  // namespace

void RedactNotes(const std::vector<NamePattern>& keep, InputList* list) {
    bool first = true;
    for (CClip* clip = list->chain.first(); clip != nullptr; clip = clip->pNext) {
        Redact(clip, first, keep);
        first = false;
    }
}

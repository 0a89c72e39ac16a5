// SPDX-License-Identifier: Apache-2.0
#include "LineKind.h"

#include <cstring>

#include "Channels.h"

namespace vantorel::edl {
namespace {

bool StartsWith(const char* text, const char* end, const char* word) {
    const std::size_t length = std::strlen(word);
    return static_cast<std::size_t>(end - text) >= length && std::memcmp(text, word, length) == 0;
}

bool AllDigits(const Field& field) {
    for (std::size_t i = 0; i < field.length; ++i) {
        if (field.text[i] < '0' || field.text[i] > '9') return false;
    }
    return true;
}

// The words after "FCM:", which may follow it without a blank.
LineKind FrameCodeMode(const char* after, const char* end) {
    FieldCursor words(after, end);
    Field first{};
    Field second{};
    Field extra{};
    if (!words.Next(&first) || !words.Next(&second) || words.Next(&extra) || !second.Is("FRAME")) {
        return LineKind::kFcmOther;
    }
    if (first.Is("DROP")) return LineKind::kFcmDrop;
    if (first.Is("NON-DROP")) return LineKind::kFcmNonDrop;
    return LineKind::kFcmOther;
}

std::uint32_t AudioTracks(FieldCursor words) {
    std::uint32_t tracks = 0;
    Field word{};
    while (words.Next(&word)) {
        if (word.Is("3")) {
            tracks |= kTrack3;
        } else if (word.Is("4")) {
            tracks |= kTrack4;
        } else {
            return 0;
        }
    }
    return tracks;
}

}  // namespace

LineInfo ClassifyLine(const char* line, std::size_t length) {
    const char* end = line + length;
    LineInfo info{LineKind::kOther, Field{end, 0}, 0};
    FieldCursor fields(line, end);
    Field first{};
    if (!fields.Next(&first)) {
        info.kind = LineKind::kBlank;
        return info;
    }
    if (AllDigits(first)) {
        info.kind = LineKind::kEvent;
    } else if (StartsWith(first.text, end, "TITLE:")) {
        info.kind = LineKind::kTitle;
        info.value = FieldCursor(first.text + 6, end).Rest();
    } else if (StartsWith(first.text, end, "FCM:")) {
        info.kind = FrameCodeMode(first.text + 4, end);
    } else if (first.Is("AUD")) {
        info.tracks = AudioTracks(fields);
        info.kind = info.tracks != 0 ? LineKind::kAudTracks : LineKind::kAudOther;
    } else if (first.text[0] == '*') {
        const char* note = first.text + 1;
        while (note != end && IsBlank(*note)) ++note;
        if (StartsWith(note, end, "FROM CLIP NAME:")) {
            info.kind = LineKind::kFromName;
            info.value = FieldCursor(note + 15, end).Rest();
        } else if (StartsWith(note, end, "TO CLIP NAME:")) {
            info.kind = LineKind::kToName;
            info.value = FieldCursor(note + 13, end).Rest();
        }
    }
    return info;
}

}  // namespace vantorel::edl

// SPDX-License-Identifier: Apache-2.0
#include <cstring>

#include "Channels.h"
#include "EventPairs.h"
#include "LineKind.h"
#include "Lines.h"
#include "Rates.h"
#include "TextOut.h"
#include "Timecode.h"
#include "Transition.h"
#include "VantorelEdl.h"

namespace vantorel::edl {
namespace {

// Column widths of an event line; a longer field pushes the rest along.
constexpr std::uint32_t kNumberDigits = 3;
constexpr std::uint64_t kReelWidth = 8;
constexpr std::uint64_t kChannelWidth = 5;
constexpr std::uint64_t kTransitionWidth = 4;
constexpr std::uint32_t kLengthDigits = 3;

bool HasLineEnd(const char* text, std::size_t length) {
    return std::memchr(text, '\n', length) != nullptr;
}

// The text with the blanks and CRs around it dropped, as the reader drops them.
Field Trimmed(const char* text, std::size_t length) {
    return FieldCursor(text, text + length).Rest();
}

// The reader takes the reel as one field: no blank, no line end in it.
bool IsOneField(const Field& field) {
    if (field.length == 0 || HasLineEnd(field.text, field.length)) return false;
    for (std::size_t i = 0; i < field.length; ++i) {
        if (IsBlank(field.text[i])) return false;
    }
    return true;
}

// The reel the writer gives a clip: its own, else what its clip name stands for.
Field ReelOf(const CClip& clip) {
    if (clip.pszReel != nullptr && clip.pszReel[0] != '\0') {
        return Field{clip.pszReel, std::strlen(clip.pszReel)};
    }
    if (clip.pszClipName == nullptr) return Field{"", 0};
    std::size_t length = strnlen(clip.pszClipName, CLIP_NAME_LEN);
    while (length > 0 && clip.pszClipName[length - 1] == ' ') --length;
    const Field name{clip.pszClipName, length};
    if (name.Is("::Black")) return Field{"BL", 2};
    if (name.Is("::Bars")) return Field{"BARS", 4};
    return name;
}

bool HasNameNote(const char* comment) {
    if (comment == nullptr) return false;
    LineCursor lines(comment, comment + std::strlen(comment));
    const char* line = nullptr;
    std::size_t length = 0;
    while (lines.Next(&line, &length)) {
        if (ClassifyLine(line, length).kind == LineKind::kFromName) return true;
    }
    return false;
}

class Writer {
public:
    Writer(TextOut& out, const RateInfo* rate, EdlWriteResult* result)
        : out_(out), rate_(rate), result_(result) {}

    bool Header(const char* title, std::size_t titleLength);
    bool Single(const CClip& clip, std::uint32_t number);
    bool Pair(const CClip& outgoing, const CClip& incoming, std::uint32_t number);

private:
    bool EventLine(const CClip& clip, std::uint32_t number);
    bool Timecode(const CClip& clip, std::uint32_t frame);
    bool NameNote(const char* prefix, const CClip& clip);
    bool Comment(const CClip& clip, const CClip* fromTarget, const CClip* toTarget);
    bool Refuse(const CClip* clip, EdlProblem problem) {
        result_->failedClip = clip;
        result_->problem = problem;
        return false;
    }

    TextOut& out_;
    const RateInfo* rate_;
    EdlWriteResult* result_;
};

bool Writer::Header(const char* title, std::size_t titleLength) {
    if (HasLineEnd(title, titleLength) || std::memchr(title, '\0', titleLength) != nullptr) {
        return Refuse(nullptr, EdlProblem::Title);
    }
    const Field trimmed = Trimmed(title, titleLength);
    out_.PutText("TITLE:");
    if (trimmed.length != 0) {
        out_.Put(' ');
        out_.Put(trimmed.text, trimmed.length);
    }
    out_.PutText(rate_->dropPerMinute != 0 ? "\nFCM: DROP FRAME\n\n" : "\nFCM: NON-DROP FRAME\n\n");
    return true;
}

bool Writer::Single(const CClip& clip, std::uint32_t number) {
    return EventLine(clip, number) && NameNote("* FROM CLIP NAME: ", clip) &&
           Comment(clip, &clip, nullptr);
}

// The outgoing clip's name usually follows the second line, as editing
// systems write it. When its comment holds a name note of its own, the
// name comes first, right after its line, so that it is read first.
bool Writer::Pair(const CClip& outgoing, const CClip& incoming, std::uint32_t number) {
    const bool nameFirst = HasNameNote(outgoing.pszComment);
    if (!EventLine(outgoing, number)) return false;
    if (nameFirst && !NameNote("* FROM CLIP NAME: ", outgoing)) return false;
    if (!Comment(outgoing, &outgoing, nullptr) || !EventLine(incoming, number)) return false;
    if (!nameFirst && !NameNote("* FROM CLIP NAME: ", outgoing)) return false;
    return NameNote("* TO CLIP NAME: ", incoming) && Comment(incoming, &outgoing, &incoming);
}

bool Writer::EventLine(const CClip& clip, std::uint32_t number) {
    const Field reel = ReelOf(clip);
    if (!IsOneField(reel)) return Refuse(&clip, EdlProblem::Reel);
    const char* channels = EdlChannelField(clip.dwVidChan, clip.dwAudChan);
    if (channels == nullptr) return Refuse(&clip, EdlProblem::ChannelSet);
    char transition[EDL_TRANSITION_SIZE];
    if (!WriteTransitionField(clip, transition)) return Refuse(&clip, EdlProblem::Effect);
    const std::uint32_t recordOut = clip.dwIn + clip.dwDur;
    if (recordOut < clip.dwIn) return Refuse(&clip, EdlProblem::TimeRange);

    out_.PutNumber(number, kNumberDigits);
    out_.PutText("  ");
    out_.Put(reel.text, reel.length);
    if (reel.length < kReelWidth) out_.PutSpaces(kReelWidth - reel.length);
    out_.Put(' ');
    const std::uint64_t channelLength = std::strlen(channels);
    out_.Put(channels, channelLength);
    out_.PutSpaces(kChannelWidth - channelLength);
    out_.Put(' ');
    const std::uint64_t transitionLength = std::strlen(transition);
    out_.Put(transition, transitionLength);
    out_.PutSpaces(kTransitionWidth - transitionLength);
    out_.Put(' ');
    if (clip.dwEffectLen == 0) {
        out_.PutSpaces(kLengthDigits);
    } else {
        out_.PutNumber(clip.dwEffectLen, kLengthDigits);
    }
    if (!Timecode(clip, clip.dwClipIn) || !Timecode(clip, clip.dwClipOut) ||
        !Timecode(clip, clip.dwIn) || !Timecode(clip, recordOut)) {
        return false;
    }
    out_.Put('\n');

    const std::uint32_t tracks = clip.dwAudChan & (kTrack3 | kTrack4);
    if (tracks == (kTrack3 | kTrack4)) {
        out_.PutText("AUD   3    4\n");
    } else if (tracks == kTrack3) {
        out_.PutText("AUD   3\n");
    } else if (tracks == kTrack4) {
        out_.PutText("AUD   4\n");
    }
    return true;
}

bool Writer::Timecode(const CClip& clip, std::uint32_t frame) {
    char label[kTimecodeLength];
    if (FormatTimecode(frame, *rate_, label) != EDL_OK) {
        return Refuse(&clip, EdlProblem::TimeRange);
    }
    out_.Put(' ');
    out_.Put(label, kTimecodeLength);
    return true;
}

bool Writer::NameNote(const char* prefix, const CClip& clip) {
    if (clip.pszName == nullptr) return true;
    const std::size_t length = std::strlen(clip.pszName);
    const Field name = Trimmed(clip.pszName, length);
    if (name.length == 0 || HasLineEnd(clip.pszName, length)) {
        return Refuse(&clip, EdlProblem::Name);
    }
    out_.PutText(prefix);
    out_.Put(name.text, name.length);
    out_.Put('\n');
    return true;
}

// Each line goes out as it is, if the reader keeps it as it is: read
// again, a name note must meet a clip that has its name already.
bool Writer::Comment(const CClip& clip, const CClip* fromTarget, const CClip* toTarget) {
    if (clip.pszComment == nullptr) return true;
    const char* comment = clip.pszComment;
    LineCursor lines(comment, comment + std::strlen(comment));
    const char* line = nullptr;
    std::size_t length = 0;
    while (lines.Next(&line, &length)) {
        if (WithoutCarriageReturns(line, length) != length) {
            return Refuse(&clip, EdlProblem::Comment);
        }
        const LineInfo info = ClassifyLine(line, length);
        const CClip* named = nullptr;
        switch (info.kind) {
            case LineKind::kBlank:
            case LineKind::kEvent:
            case LineKind::kAudTracks:
            case LineKind::kFcmOther:
                return Refuse(&clip, EdlProblem::Comment);
            case LineKind::kFromName:
                named = fromTarget;
                break;
            case LineKind::kToName:
                named = toTarget;
                break;
            case LineKind::kFcmDrop:
            case LineKind::kFcmNonDrop:
                rate_ = FindRate(CountingOf(rate_->rate, info.kind == LineKind::kFcmDrop));
                break;
            default:
                break;
        }
        if (named != nullptr && named->pszName == nullptr && info.value.length != 0) {
            return Refuse(&clip, EdlProblem::Comment);
        }
        out_.Put(line, length);
        out_.Put('\n');
    }
    return true;
}

}  // namespace
}  // namespace vantorel::edl

std::int32_t EdlWrite(const CClip* first, EdlRate rate, const char* title,
                      std::uint64_t titleLength, char* buffer, std::uint64_t size,
                      EdlWriteResult* result) {
    if (result == nullptr) return EDL_NULL;
    *result = EdlWriteResult{0, nullptr, EdlProblem::None};
    if ((title == nullptr && titleLength != 0) || (buffer == nullptr && size != 0)) {
        return EDL_NULL;
    }
    const vantorel::edl::RateInfo* info = vantorel::edl::FindRate(rate);
    if (info == nullptr) return EDL_BAD_RATE;
    if (title == nullptr) title = "";

    vantorel::edl::TextOut out(buffer, size);
    vantorel::edl::Writer writer(out, info, result);
    if (!writer.Header(title, static_cast<std::size_t>(titleLength))) return EDL_UNWRITABLE;
    std::uint32_t number = 1;
    for (const CClip* clip = first; clip != nullptr; ++number) {
        const CClip* last = EdlEventLast(clip);
        const bool written =
            last == clip ? writer.Single(*clip, number) : writer.Pair(*clip, *last, number);
        if (!written) return EDL_UNWRITABLE;
        clip = last->pNext;
    }
    result->length = out.Length();
    if (!out.Fits()) return EDL_TOO_SMALL;
    if (out.Length() < size) buffer[out.Length()] = '\0';
    return EDL_OK;
}

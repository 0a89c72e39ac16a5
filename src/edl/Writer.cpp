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
// The narrowest reel width a list may be written with: a cut reel keeps
// the eight characters its clip name is made of.
constexpr std::uint64_t kNarrowestReelWidth = 8;

bool HasLineBreak(const char* text, std::size_t length) {
    return std::memchr(text, '\n', length) != nullptr || std::memchr(text, '\r', length) != nullptr;
}

// What goes before a line of no CMX 3600 kind: it is written as a note.
constexpr char kBareNote[] = "* ";

// The text with the blanks around it dropped, as the reader drops them.
Field Trimmed(const char* text, std::size_t length) {
    return FieldCursor(text, text + length).Rest();
}

// The reader takes the reel as one field: no blank, no line end in it.
bool IsOneField(const Field& field) {
    if (field.length == 0) return false;
    for (std::size_t i = 0; i < field.length; ++i) {
        const char c = field.text[i];
        if (IsBlank(c) || c == '\n' || c == '\r') return false;
    }
    return true;
}

// The reel the writer gives a clip: its own, else what its clip name stands
// for, else AX.
Field ReelOf(const CClip& clip) {
    if (clip.pszReel != nullptr && clip.pszReel[0] != '\0') {
        return Field{clip.pszReel, std::strlen(clip.pszReel)};
    }
    std::size_t length = clip.pszClipName != nullptr ? strnlen(clip.pszClipName, CLIP_NAME_LEN) : 0;
    while (length > 0 && clip.pszClipName[length - 1] == ' ') --length;
    const Field name{clip.pszClipName, length};
    // A source no one named: AX, as lists give an unknown source.
    if (length == 0) return Field{"AX", 2};
    if (name.Is("::Black")) return Field{"BL", 2};
    if (name.Is("::Bars")) return Field{"BARS", 4};
    return name;
}

// A part of a comment: some of its lines.
struct Lines {
    const char* at;
    const char* end;
};

// The first clip's comment parts at its first empty line: the lines before
// the first event, then the clip's own. False when an empty line comes
// first, as the reader would keep no line before it.
bool SplitComment(const char* comment, bool first, Lines* before, Lines* after) {
    const char* end = comment != nullptr ? comment + std::strlen(comment) : nullptr;
    *before = Lines{comment, comment};
    *after = Lines{comment, end};
    if (!first || comment == nullptr) return true;
    CommentLines lines(comment, end);
    const char* line = nullptr;
    std::size_t length = 0;
    while (lines.Next(&line, &length)) {
        if (length != 0) continue;
        if (line == comment) return false;
        *before = Lines{comment, line - 1};
        *after = Lines{lines.At(), end};
        return true;
    }
    return true;
}

// True when the first comment line is a "* CHANNELS:" note whose field
// reads as the clip's channels with a track above 32 besides: its field
// then goes in the channel column, and tracks 3 and 4 that it does not name
// on an AUD line.
bool KeptChannelField(const CClip& clip, const Lines& after, Field* field, std::uint32_t* aud) {
    CommentLines lines(after.at, after.end);
    const char* line = nullptr;
    std::size_t length = 0;
    if (!lines.Next(&line, &length)) return false;
    *field = ChannelsNoteField(line, length);
    Channels channels{};
    if (field->length == 0 || !ReadChannelField(*field, &channels) || !channels.highTrack ||
        channels.vidChan != clip.dwVidChan || (channels.audChan & ~clip.dwAudChan) != 0 ||
        (clip.dwAudChan & ~channels.audChan & ~(kTrack3 | kTrack4)) != 0) {
        return false;
    }
    *aud = clip.dwAudChan & ~channels.audChan;
    return true;
}

class Writer {
public:
    Writer(TextOut& out, const RateInfo* rate, const EdlWriteOptions& options,
           EdlWriteResult* result)
        : out_(out),
          rate_(rate),
          lineEnd_(options.lineEnd == EdlLineEnd::CrLf ? Field{"\r\n", 2} : Field{"\n", 1}),
          reelWidth_(options.reelWidth),
          result_(result) {}

    bool Header(const char* title, std::size_t titleLength);
    // The event of `clip` and, for a two-line event, `last`; `next` the
    // clip after it, or null.
    bool Event(const CClip& clip, const CClip& last, const CClip* next, bool first);

private:
    // What the writer laid out for one line of an event, for its notes.
    struct Written {
        Field column;       // the reel in its column
        bool reelNote;      // the full reel went into a note
        bool channelsNote;  // the comment's first line went into the channel column
    };

    std::uint32_t FreshNumber(const CClip* next) const;
    bool EventLine(const CClip& clip, std::uint32_t number, std::uint32_t width, const Lines& after,
                   Written* written);
    bool Timecode(const CClip& clip, std::uint32_t frame);
    template <std::size_t N>
    bool NameNote(const char (&prefix)[N], const CClip& clip);
    Field ReelColumn(const Field& reel, const Lines& after) const;
    bool BeforeLines(const CClip& clip, const Lines& before);
    bool Comment(const CClip& clip, const Lines& after, const Written& written,
                 const CClip* fromTarget, const CClip* toTarget);
    bool ReaderTakesReel(const Field& column, bool reelNote, const Field& reel) const;
    void EndLine() { out_.Put(lineEnd_.text, lineEnd_.length); }
    bool Refuse(const CClip* clip, EdlProblem problem) {
        result_->failedClip = clip;
        result_->problem = problem;
        return false;
    }

    TextOut& out_;
    const RateInfo* rate_;
    Field lineEnd_;
    std::uint64_t reelWidth_;
    EdlWriteResult* result_;
    std::uint32_t lastNumber_ = 0;
};

bool Writer::Header(const char* title, std::size_t titleLength) {
    if (HasLineBreak(title, titleLength) || std::memchr(title, '\0', titleLength) != nullptr) {
        return Refuse(nullptr, EdlProblem::Title);
    }
    const Field trimmed = Trimmed(title, titleLength);
    out_.PutText("TITLE:");
    if (trimmed.length != 0) {
        out_.Put(' ');
        out_.Put(trimmed.text, trimmed.length);
    }
    EndLine();
    out_.PutText(rate_->dropPerMinute != 0 ? "FCM: DROP FRAME" : "FCM: NON-DROP FRAME");
    EndLine();
    EndLine();
    return true;
}

// The number after the last one written; never the number of the clip
// after, should that one carry a transition, as the reader would pair them.
std::uint32_t Writer::FreshNumber(const CClip* next) const {
    std::uint32_t number = lastNumber_ < EDL_EVENT_NUMBER_MAX ? lastNumber_ + 1 : 1;
    if (next != nullptr && HasEventNumber(*next) && next->dwEffectLen != 0 &&
        EdlEventNumberValue(next->dwClipAux) == number) {
        number = number < EDL_EVENT_NUMBER_MAX ? number + 1 : 1;
    }
    return number;
}

// True when the lines hold a name note: `valued`, one with a name.
bool HoldsNameNote(const Lines& lines, bool valued) {
    CommentLines walk(lines.at, lines.end);
    const char* line = nullptr;
    std::size_t length = 0;
    while (walk.Next(&line, &length)) {
        const LineInfo info = ClassifyLine(line, length);
        if (info.kind == LineKind::kFromName && (!valued || info.value.length != 0)) return true;
    }
    return false;
}

// The outgoing clip's name usually follows the second line, as editing
// systems write it. It comes earlier where a name note the clip keeps
// would otherwise be read first: right after its own line when its
// comment holds one, and ahead of the lines before the first event when
// they hold one (the reader reads those first).
bool Writer::Event(const CClip& clip, const CClip& last, const CClip* next, bool first) {
    const bool pair = &last != &clip;
    std::uint32_t number = EdlEventNumberValue(clip.dwClipAux);
    std::uint32_t width = EdlEventNumberWidth(clip.dwClipAux);
    if (width == 0) {
        number = FreshNumber(pair ? nullptr : next);
        width = kNumberDigits;
    }
    Lines before{};
    Lines after{};
    if (!SplitComment(clip.pszComment, first, &before, &after)) {
        return Refuse(&clip, EdlProblem::Comment);
    }
    enum class NamePlace { kBefore, kFirstLine, kSecondLine };
    NamePlace place = NamePlace::kSecondLine;
    if (HoldsNameNote(before, true)) {
        place = NamePlace::kBefore;
        if (clip.pszName == nullptr) return Refuse(&clip, EdlProblem::Comment);
    } else if (!pair || HoldsNameNote(after, false)) {
        place = NamePlace::kFirstLine;
    }
    constexpr char kFrom[] = "* FROM CLIP NAME: ";
    Written written{};
    if ((place == NamePlace::kBefore && !NameNote(kFrom, clip)) || !BeforeLines(clip, before) ||
        !EventLine(clip, number, width, after, &written) ||
        (place == NamePlace::kFirstLine && !NameNote(kFrom, clip)) ||
        !Comment(clip, after, written, &clip, nullptr)) {
        return false;
    }
    if (!pair) return true;
    Lines lastBefore{};
    Lines lastAfter{};
    if (!SplitComment(last.pszComment, false, &lastBefore, &lastAfter)) {
        return Refuse(&last, EdlProblem::Comment);
    }
    const std::uint32_t lastWidth = EdlEventNumberWidth(last.dwClipAux);
    Written lastWritten{};
    if (!EventLine(last, lastWidth != 0 ? EdlEventNumberValue(last.dwClipAux) : number,
                   lastWidth != 0 ? lastWidth : width, lastAfter, &lastWritten)) {
        return false;
    }
    if (place == NamePlace::kSecondLine && !NameNote(kFrom, clip)) return false;
    return NameNote("* TO CLIP NAME: ", last) &&
           Comment(last, lastAfter, lastWritten, &clip, &last);
}

bool Writer::EventLine(const CClip& clip, std::uint32_t number, std::uint32_t width,
                       const Lines& after, Written* written) {
    const Field reel = ReelOf(clip);
    if (!IsOneField(reel)) return Refuse(&clip, EdlProblem::Reel);
    written->column = ReelColumn(reel, after);
    written->reelNote = written->column.length != reel.length;

    char channels[EDL_CHANNEL_FIELD_SIZE];
    Field channelField{channels, 0};
    std::uint32_t audLine = clip.dwAudChan & (kTrack3 | kTrack4);
    written->channelsNote = KeptChannelField(clip, after, &channelField, &audLine);
    if (!written->channelsNote) {
        if (!WriteChannelField(clip.dwVidChan, clip.dwAudChan, channels)) {
            return Refuse(&clip, EdlProblem::ChannelSet);
        }
        channelField = Field{channels, std::strlen(channels)};
    }
    char transition[EDL_TRANSITION_SIZE];
    if (!WriteTransitionField(clip, transition)) return Refuse(&clip, EdlProblem::Effect);
    const std::uint32_t recordOut = clip.dwIn + clip.dwDur;
    if (recordOut < clip.dwIn) return Refuse(&clip, EdlProblem::TimeRange);

    out_.PutNumber(number, width);
    out_.PutLiteral("  ");
    out_.Put(written->column.text, written->column.length);
    if (written->column.length < kReelWidth) out_.PutSpaces(kReelWidth - written->column.length);
    out_.Put(' ');
    out_.Put(channelField.text, channelField.length);
    if (channelField.length < kChannelWidth) out_.PutSpaces(kChannelWidth - channelField.length);
    out_.Put(' ');
    const std::uint64_t transitionLength = std::strlen(transition);
    out_.Put(transition, transitionLength);
    out_.PutSpaces(kTransitionWidth - transitionLength);
    out_.Put(' ');
    if (transition[0] == 'C') {
        out_.PutSpaces(kLengthDigits);
    } else {
        out_.PutNumber(clip.dwEffectLen, kLengthDigits);
    }
    if (!Timecode(clip, clip.dwClipIn) || !Timecode(clip, clip.dwClipOut) ||
        !Timecode(clip, clip.dwIn) || !Timecode(clip, recordOut)) {
        return false;
    }
    EndLine();
    lastNumber_ = number;

    if (audLine == (kTrack3 | kTrack4)) {
        out_.PutLiteral("AUD   3    4");
        EndLine();
    } else if (audLine != 0) {
        out_.PutLiteral(audLine == kTrack3 ? "AUD   3" : "AUD   4");
        EndLine();
    }
    if (written->reelNote) {
        out_.PutLiteral(kFullReelNote);
        out_.Put(reel.text, reel.length);
        EndLine();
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

template <std::size_t N>
bool Writer::NameNote(const char (&prefix)[N], const CClip& clip) {
    if (clip.pszName == nullptr) return true;
    const std::size_t length = std::strlen(clip.pszName);
    const Field name = Trimmed(clip.pszName, length);
    if (name.length == 0 || HasLineBreak(clip.pszName, length)) {
        return Refuse(&clip, EdlProblem::Name);
    }
    out_.PutLiteral(prefix);
    out_.Put(name.text, name.length);
    EndLine();
    return true;
}

// True when the reader, meeting a full reel note of `reel` after the event
// line, would take it as the clip's reel: unless the writer gave its own.
bool Writer::ReaderTakesReel(const Field& column, bool reelNote, const Field& reel) const {
    return !reelNote && FullReelExtends(column, reel);
}

// True when a line of the comment is a full reel note that the reader,
// meeting it after a reel column of `column`, would take as the reel.
bool HoldsReelNoteOf(const Lines& after, const Field& column) {
    CommentLines walk(after.at, after.end);
    const char* line = nullptr;
    std::size_t length = 0;
    while (walk.Next(&line, &length)) {
        bool noted = false;
        const LineInfo info = ClassifyWritten(line, length, &noted);
        if (info.kind == LineKind::kFullReel && FullReelExtends(column, info.value)) return true;
    }
    return false;
}

// The reel as its column gives it: cut to the reel width when it is longer.
// A whole reel that a kept full reel note would extend (a list's second
// such note, say) is cut to the narrowest width too, so that the writer's
// own note comes first and the reader takes that one, keeping the rest.
Field Writer::ReelColumn(const Field& reel, const Lines& after) const {
    if (reelWidth_ != 0 && reel.length > reelWidth_) {
        return Field{reel.text, static_cast<std::size_t>(reelWidth_)};
    }
    if (reel.length > kNarrowestReelWidth && HoldsReelNoteOf(after, reel)) {
        return Field{reel.text, static_cast<std::size_t>(kNarrowestReelWidth)};
    }
    return reel;
}

// The lines before the first event, where the reader keeps them as they
// are: none may act on the first event, but a name note after the one
// Event wrote, which the clip's name then keeps as a line.
bool Writer::BeforeLines(const CClip& clip, const Lines& before) {
    CommentLines lines(before.at, before.end);
    const char* line = nullptr;
    std::size_t length = 0;
    while (lines.Next(&line, &length)) {
        if (HasLineBreak(line, length)) return Refuse(&clip, EdlProblem::Comment);
        bool noted = false;
        const LineInfo info = ClassifyWritten(line, length, &noted);
        switch (info.kind) {
            case LineKind::kTitle:
            case LineKind::kFromName:
            case LineKind::kToName:
            case LineKind::kFullReel:
            case LineKind::kAudOther:
            case LineKind::kOther:
                break;
            default:
                return Refuse(&clip, EdlProblem::Comment);
        }
        if (noted) out_.Put(kBareNote, sizeof kBareNote - 1);
        out_.Put(line, length);
        EndLine();
    }
    return true;
}

// Each line goes out as it is, if the reader keeps it as it is (a line of
// no CMX 3600 kind as a note, so that every reader takes the list): read
// again, a name note must meet a clip that has its name already.
bool Writer::Comment(const CClip& clip, const Lines& after, const Written& written,
                     const CClip* fromTarget, const CClip* toTarget) {
    CommentLines lines(after.at, after.end);
    const char* line = nullptr;
    std::size_t length = 0;
    if (written.channelsNote) lines.Next(&line, &length);
    while (lines.Next(&line, &length)) {
        if (HasLineBreak(line, length)) return Refuse(&clip, EdlProblem::Comment);
        bool noted = false;
        const LineInfo info = ClassifyWritten(line, length, &noted);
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
            case LineKind::kFullReel:
                if (ReaderTakesReel(written.column, written.reelNote, info.value)) {
                    return Refuse(&clip, EdlProblem::Comment);
                }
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
        if (noted) out_.Put(kBareNote, sizeof kBareNote - 1);
        out_.Put(line, length);
        EndLine();
    }
    return true;
}

// The first clip that pNext comes back to, or null for a chain that ends:
// one walker, and another twice as fast that meets it inside a loop.
const CClip* FirstRepeated(const CClip* first) {
    const CClip* slow = first;
    const CClip* fast = first;
    while (fast != nullptr && fast->pNext != nullptr) {
        slow = slow->pNext;
        fast = fast->pNext->pNext;
        if (slow == fast) {
            for (slow = first; slow != fast; slow = slow->pNext) fast = fast->pNext;
            return slow;
        }
    }
    return nullptr;
}

}  // namespace
}  // namespace vantorel::edl

std::int32_t EdlWrite(const CClip* first, EdlRate rate, const char* title,
                      std::uint64_t titleLength, char* buffer, std::uint64_t size,
                      EdlWriteResult* result, const EdlWriteOptions* options) {
    if (result == nullptr) return EDL_NULL;
    *result = EdlWriteResult{0, nullptr, EdlProblem::None};
    if ((title == nullptr && titleLength != 0) || (buffer == nullptr && size != 0)) {
        return EDL_NULL;
    }
    const vantorel::edl::RateInfo* info = vantorel::edl::FindRate(rate);
    if (info == nullptr) return EDL_BAD_RATE;
    const EdlWriteOptions layout = options != nullptr ? *options : EdlWriteOptions{};
    if ((layout.lineEnd != EdlLineEnd::Lf && layout.lineEnd != EdlLineEnd::CrLf) ||
        (layout.reelWidth != 0 && layout.reelWidth < vantorel::edl::kNarrowestReelWidth)) {
        return EDL_BAD_OPTION;
    }
    if (title == nullptr) title = "";
    if (const CClip* repeated = vantorel::edl::FirstRepeated(first)) {
        result->failedClip = repeated;
        result->problem = EdlProblem::ChainLoop;
        return EDL_UNWRITABLE;
    }

    vantorel::edl::TextOut out(buffer, size);
    vantorel::edl::Writer writer(out, info, layout, result);
    if (!writer.Header(title, static_cast<std::size_t>(titleLength))) return EDL_UNWRITABLE;
    for (const CClip* clip = first; clip != nullptr;) {
        const CClip* last = EdlEventLast(clip);
        if (!writer.Event(*clip, *last, last->pNext, clip == first)) return EDL_UNWRITABLE;
        clip = last->pNext;
    }
    result->length = out.Length();
    if (buffer == nullptr) return EDL_OK;  // measured, as snprintf measures
    if (!out.Fits()) return EDL_TOO_SMALL;
    if (out.Length() < size) buffer[out.Length()] = '\0';
    return EDL_OK;
}

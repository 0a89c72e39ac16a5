// SPDX-License-Identifier: Apache-2.0
#include <cstring>
#include <new>

#include "EventLine.h"
#include "EventPairs.h"
#include "LineKind.h"
#include "Lines.h"
#include "Motion.h"
#include "Rates.h"
#include "ScratchText.h"
#include "TextOut.h"
#include "Transition.h"
#include "VantorelEdl.h"

namespace vantorel::edl {
namespace {

// Room for one diagnostic's message; longer ones are cut.
constexpr std::size_t kMessageSize = 320;
// Fields quoted in a message are cut to this many bytes.
constexpr std::uint64_t kQuoteMost = 40;

bool IsBlackSource(const Field& source) {
    return source.Is("BL") || source.Is("BLK") || source.Is("BLACK");
}

// The length of a timecode, with ':' after hours and minutes.
bool LooksLikeTimecode(const char* text, std::size_t length) {
    return length == 11 && IsDigit(text[0]) && IsDigit(text[1]) && text[2] == ':' &&
           IsDigit(text[3]) && IsDigit(text[4]) && text[5] == ':' && IsDigit(text[10]);
}

// True when the line ends in four fields shaped as timecodes, as an event
// line does.
bool EndsInFourTimecodes(const char* line, std::size_t length) {
    const char* stop = line + length;
    for (int i = 0; i < 4; ++i) {
        while (stop != line && IsBlank(stop[-1])) --stop;
        const char* start = stop;
        while (start != line && !IsBlank(start[-1])) --start;
        if (!LooksLikeTimecode(start, static_cast<std::size_t>(stop - start))) return false;
        stop = start;
    }
    return true;
}

// The source length a motion of `milliFps` gives over `recordLength`
// frames, near enough: within a frame and 1 percent, as lists round their
// speeds.
bool MotionAccounts(std::int32_t milliFps, std::uint32_t sourceLength, std::uint32_t recordLength,
                    const RateInfo& rate) {
    const std::uint64_t speed = milliFps < 0 ? 0 - static_cast<std::uint64_t>(milliFps)
                                             : static_cast<std::uint64_t>(milliFps);
    const std::uint64_t scale = 1000u * rate.nominal;
    const std::uint64_t expected = speed * recordLength;  // source frames times scale
    const std::uint64_t given = static_cast<std::uint64_t>(sourceLength) * scale;
    const std::uint64_t difference = given > expected ? given - expected : expected - given;
    return difference * 100 <= scale * 100 + expected;
}

// One pass over a list. Each member that can meet a refused OrvAlloc or
// `new` returns false for it. The chain is the reader's until Run succeeds:
// any other way out deletes it.
class Reader {
public:
    Reader(const char* text, std::size_t length, const RateInfo* rate, EdlReadMode mode,
           EdlDiagnosticSink sink, void* context, EdlReadResult* result)
        : text_(text),
          length_(length),
          rate_(rate),
          lenient_(mode == EdlReadMode::Lenient),
          sink_(sink),
          context_(context),
          result_(result) {}
    ~Reader() {
        if (!succeeded_) DropChain();
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    std::int32_t Run();

private:
    bool ReadLine(const Line& line);
    void BeforeEvent(const LineInfo& info, const Line& line);
    bool ReadEvent(const Line& line, const LineInfo& info);
    void CheckLabels(const EventLine& event, std::uint64_t number);
    void CheckLengths(const EventLine& event, std::uint64_t number);
    bool MakeClip(const EventLine& event, std::uint64_t number);
    void CheckPairing(const CClip& previous, const CClip& clip, bool incoming,
                      const EventLine& event, std::uint64_t number);
    bool AfterEvent(const LineInfo& info, const Line& line, bool diagnose);
    bool GiveName(CClip* target, const Field& name, const Line& line);
    bool GiveFullReel(const Field& reel, const Line& line);
    bool Keep(const char* text, std::size_t length);
    bool KeepNote(const char* prefix, const Field& value);
    bool FlushComment();
    bool ReplayBefore();
    void SwitchCounting(bool drop, std::uint64_t number);
    void CheckNotAnEvent(const LineInfo& info, const Line& line);
    void Report(std::uint64_t line, EdlSeverity severity, EdlProblem problem, const char* message);
    void WarnNoDropFrame(std::uint64_t number, const char* what);
    // A warning whose message quotes a field of the line between two texts.
    void ReportQuoted(std::uint64_t number, EdlProblem problem, const char* before,
                      const Field& quoted, const char* after);
    void ReportAudioLine(std::uint64_t number);
    void DropChain();

    const char* text_;
    std::size_t length_;
    const RateInfo* rate_;
    bool lenient_;
    EdlDiagnosticSink sink_;
    void* context_;
    EdlReadResult* result_;

    const char* begin_ = nullptr;  // the list's lines, its framing left out
    const char* end_ = nullptr;
    const char* next_ = nullptr;  // where the line after the one read starts
    bool succeeded_ = false;
    const char* firstEvent_ = nullptr;  // the first event line, once seen
    bool seenTitle_ = false;
    std::uint64_t titleLine_ = 0;
    std::uint64_t beforeLines_ = 0;  // lines before the first event a clip would keep
    bool frameCodeModeSeen_ = false;
    bool labelsChosen_ = false;  // the first event's labels have had their say
    bool labelsWarned_ = false;  // since the last FCM line
    // The clip of the last event line read; after an unreadable one it
    // stays, and skipping_ drops the lines that belong to the one left out.
    CClip* current_ = nullptr;
    bool skipping_ = false;
    CClip* outgoing_ = nullptr;  // when current_ is an incoming line: the clip before it
    bool lastIsIncoming_ = false;
    bool reelExtended_ = false;      // current_ took a full reel note
    bool separatorPending_ = false;  // kept_ ends with the lines before the first event
    ScratchText kept_;               // current_'s kept lines, joined by LF
    ScratchText field_;              // a field on its way to a setter
};

std::int32_t Reader::Run() {
    const ListBytes bytes = FrameList(text_, length_);
    begin_ = bytes.begin;
    end_ = bytes.end;
    LineCursor lines(begin_, end_);
    Line line{};
    std::uint64_t lastLine = 0;
    while (lines.Next(&line)) {
        next_ = lines.At();
        lastLine = line.number;
        if (!ReadLine(line)) return EDL_NO_MEMORY;
    }
    if (!FlushComment()) return EDL_NO_MEMORY;
    if (result_->first == nullptr && beforeLines_ != 0) {
        char buffer[kMessageSize];
        TextOut message(buffer, sizeof buffer);
        message.PutText("found no event to keep the ");
        message.PutNumber(beforeLines_, 1);
        message.PutText(
            " note lines before the first event: they are not kept, as only an event's "
            "clip keeps notes");
        message.Terminate();
        Report(lastLine, EdlSeverity::Warning, EdlProblem::BeforeFirstEvent, buffer);
    }
    if (bytes.padded) {
        const bool ended = end_ != begin_ && (end_[-1] == '\n' || end_[-1] == '\r');
        Report(ended || lastLine == 0 ? lastLine + 1 : lastLine, EdlSeverity::Warning,
               EdlProblem::Padding,
               "found ^Z (0x1A) or NUL bytes after the last line, as old systems pad a file: "
               "they are ignored");
    }
    if (result_->errorCount != 0 && !lenient_) return EDL_LIST_ERRORS;
    succeeded_ = true;
    return result_->errorCount != 0 ? EDL_LIST_PARTIAL : EDL_OK;
}

bool Reader::ReadLine(const Line& line) {
    if (line.holdsNul) {
        Report(line.number, EdlSeverity::Error, EdlProblem::NulByte,
               "found a NUL byte inside the line, expected text: no text of a clip can keep "
               "it, so the line is not read");
        return true;
    }
    const LineInfo info = ClassifyLine(line.text, line.length);
    switch (info.kind) {
        case LineKind::kBlank:
            return true;
        case LineKind::kEvent:
            return ReadEvent(line, info);
        case LineKind::kTitle:
            if (firstEvent_ == nullptr && !seenTitle_) {
                seenTitle_ = true;
                titleLine_ = line.number;
                result_->titleOffset = static_cast<std::uint64_t>(info.value.text - text_);
                result_->titleLength = info.value.length;
                return true;
            }
            break;
        case LineKind::kFcmDrop:
        case LineKind::kFcmNonDrop:
            SwitchCounting(info.kind == LineKind::kFcmDrop, line.number);
            if (result_->first == nullptr) return true;
            break;
        case LineKind::kFcmOther:
            Report(line.number, EdlSeverity::Error, EdlProblem::FrameCodeMode,
                   "FCM line: found no frame code mode, expected FCM: DROP FRAME or "
                   "FCM: NON-DROP FRAME");
            return true;
        default:
            break;
    }
    if (firstEvent_ == nullptr) {
        BeforeEvent(info, line);
        return true;
    }
    return AfterEvent(info, line, true);
}

// Lines before the first event are read once the first clip is made (see
// ReplayBefore); here they are only reported.
void Reader::BeforeEvent(const LineInfo& info, const Line& line) {
    ++beforeLines_;
    switch (info.kind) {
        case LineKind::kFromName:
            if (info.value.length == 0) return;
            [[fallthrough]];
        case LineKind::kAudTracks:
            Report(line.number, EdlSeverity::Warning, EdlProblem::BeforeFirstEvent,
                   "found a note for an event before the first event line: it is read as if it "
                   "came right after the first event line");
            return;
        case LineKind::kAudOther:
            ReportAudioLine(line.number);
            return;
        case LineKind::kOther:
            CheckNotAnEvent(info, line);
            return;
        default:
            return;
    }
}

void Reader::SwitchCounting(bool drop, std::uint64_t number) {
    frameCodeModeSeen_ = true;
    labelsWarned_ = false;
    if (HasDropFrameTwin(rate_->rate)) {
        rate_ = FindRate(CountingOf(rate_->rate, drop));
    } else if (drop) {
        WarnNoDropFrame(number, "FCM: DROP FRAME");
    }
    if (result_->first == nullptr) result_->rate = rate_->rate;
}

bool Reader::ReadEvent(const Line& line, const LineInfo& info) {
    if (firstEvent_ == nullptr) firstEvent_ = line.text;
    char buffer[kMessageSize];
    TextOut message(buffer, sizeof buffer);
    // Not cleared: the two steps set each member the rest of the read
    // looks at, and a cleared one cost 24 instructions a line.
    EventLine event;
    EdlProblem problem =
        ReadEventFields(line.text, line.length, info.first, line.loneCr, &event, message);
    if (problem == EdlProblem::None) {
        CheckLabels(event, line.number);
        problem = ReadEventTimes(*rate_, &event, message);
    }
    if (problem != EdlProblem::None) {
        if (lenient_) {
            message.PutText("; the event is left out");
            ++result_->skippedEvents;
        }
        message.Terminate();
        Report(line.number, EdlSeverity::Error, problem, buffer);
        skipping_ = true;
        return true;
    }
    skipping_ = false;
    CheckLengths(event, line.number);
    if (!event.transition.cut && event.length == 0 && !IsKeyKind(event.transition.kind)) {
        Report(line.number, EdlSeverity::Warning, EdlProblem::ZeroLengthTransition,
               "transition: found a length of 0 frames, expected 1 or more: it is read as a "
               "cut");
    }
    return MakeClip(event, line.number);
}

// Without an FCM line, ';' labels at 29.97 or 59.94 choose drop frame for
// the list; otherwise the counting in force holds, and the first event
// whose labels disagree with it says so.
void Reader::CheckLabels(const EventLine& event, std::uint64_t number) {
    const LabelStyle style = LabelsOf(event);
    if (style == LabelStyle::kNeither) return;
    const bool first = !labelsChosen_;
    labelsChosen_ = true;
    const bool drop = rate_->dropPerMinute != 0;
    char buffer[kMessageSize];
    TextOut message(buffer, sizeof buffer);
    if (!HasDropFrameTwin(rate_->rate)) {
        if (style == LabelStyle::kDrop && !labelsWarned_) {
            WarnNoDropFrame(number, "timecodes labelled with ';' (drop frame)");
        }
        return;
    }
    if (first && !frameCodeModeSeen_ && style == LabelStyle::kDrop && !drop) {
        rate_ = FindRate(CountingOf(rate_->rate, true));
        if (result_->first == nullptr) result_->rate = rate_->rate;
        labelsWarned_ = true;
        message.PutText("found timecodes labelled with ';' and no FCM line: the list is read ");
        message.PutText(rate_->name);
        message.PutText(" (drop frame), as the labels say");
        message.Terminate();
        Report(number, EdlSeverity::Warning, EdlProblem::DropFrameLabel, buffer);
        return;
    }
    if (labelsWarned_ || (style == LabelStyle::kDrop) == drop) return;
    labelsWarned_ = true;
    message.PutText(style == LabelStyle::kDrop ? "found timecodes labelled with ';' (drop frame)"
                                               : "found timecodes labelled with ':' (non-drop)");
    message.PutText(", expected the labels of the counting in force, ");
    message.PutText(rate_->name);
    message.PutText(frameCodeModeSeen_ ? ": the FCM line holds" : ": the rate given holds");
    message.Terminate();
    Report(number, EdlSeverity::Warning, EdlProblem::DropFrameLabel, buffer);
}

// A motion effect (an M2 line among the event's lines) may account for
// source and record lengths that differ, or, at a negative speed, for a
// source that runs backwards.
void Reader::CheckLengths(const EventLine& event, std::uint64_t number) {
    const std::uint32_t recordLength = event.recordOut - event.recordIn;
    const bool reversed = event.sourceOut < event.sourceIn;
    const std::uint32_t sourceLength =
        reversed ? event.sourceIn - event.sourceOut : event.sourceOut - event.sourceIn;
    if (!reversed && sourceLength == recordLength) return;
    std::int32_t milliFps = 0;
    bool motion = false;
    bool freeze = false;
    // The event's own lines only, each found where it ends: a cursor would
    // look for the text's next CR and NUL, to its end for a list of LF
    // lines, once for each such event.
    for (const char* at = next_; !motion && at != end_;) {
        const char* lf = FindByte(at, end_, '\n');
        const char* cr =
            static_cast<const char*>(std::memchr(at, '\r', static_cast<std::size_t>(lf - at)));
        const char* stop = cr != nullptr ? cr : lf;
        const auto length = static_cast<std::size_t>(stop - at);
        const bool nul = std::memchr(at, '\0', length) != nullptr;
        if (!nul && ClassifyLine(at, length).kind == LineKind::kEvent) break;
        if (!nul) {
            motion = ReadMotionSpeed(at, length, &milliFps);
            freeze = freeze || (!motion && IsFreezeNote(at, length));
        }
        at = stop == end_ ? end_
                          : stop + (stop + 1 != end_ && *stop == '\r' && stop[1] == '\n' ? 2 : 1);
    }
    // The CMX adapter's freeze-frame note, without an M2 line, is speed 0.
    if (!motion && freeze) {
        motion = true;
        milliFps = 0;
    }
    const bool accounted = motion && MotionAccounts(milliFps, sourceLength, recordLength, *rate_);
    char buffer[kMessageSize];
    TextOut message(buffer, sizeof buffer);
    if (reversed && !(accounted && milliFps < 0)) {
        message.PutText("source out ");
        PutLabel(message, event.sourceOut, *rate_);
        message.PutText(" lies before source in ");
        PutLabel(message, event.sourceIn, *rate_);
        message.PutText(
            ": expected a source out at or after the source in, or an M2 line of negative "
            "speed; both are kept as given");
        message.Terminate();
        Report(number, EdlSeverity::Warning, EdlProblem::SourceReversed, buffer);
    } else if (!reversed && !accounted) {
        message.PutText("found a record length of ");
        message.PutNumber(recordLength, 1);
        message.PutText(" frames and a source length of ");
        message.PutNumber(sourceLength, 1);
        message.PutText(" frames, expected them equal");
        message.PutText(motion ? ", or as the M2 speed gives them"
                               : ", or an M2 line whose speed gives the difference");
        message.PutText("; both are kept");
        message.Terminate();
        Report(number, EdlSeverity::Warning, EdlProblem::LengthMismatch, buffer);
    }
}

bool Reader::MakeClip(const EventLine& event, std::uint64_t number) {
    if (!FlushComment()) return false;
    auto* clip = new (std::nothrow) CClip();
    if (clip == nullptr) return false;
    clip->InDur(event.recordIn, event.recordOut - event.recordIn);
    clip->dwClipIn = event.sourceIn;
    clip->dwClipOut = event.sourceOut;
    clip->dwClipStart = 0;
    clip->dwClipEnd = event.sourceOut > event.sourceIn ? event.sourceOut : event.sourceIn;
    clip->dwClipAux = event.numberAux;
    clip->dwVidChan = event.channels.vidChan;
    clip->dwAudChan = event.channels.audChan;
    ApplyTransition(*clip, event.transition, event.length);

    // Linked first, so that a refused text below leaves it to DropChain.
    CClip* last = result_->last;
    const bool first = last == nullptr;
    const bool incoming = !first && IsIncomingLine(*last, lastIsIncoming_, *clip);
    if (!first) CheckPairing(*last, *clip, incoming, event, number);
    clip->pPrev = last;
    if (first) {
        result_->first = clip;
        result_->rate = rate_->rate;
    } else {
        last->pNext = clip;
    }
    result_->last = clip;
    ++result_->clipCount;
    lastIsIncoming_ = incoming;
    outgoing_ = incoming ? last : nullptr;
    current_ = clip;
    reelExtended_ = false;

    if (!field_.Assign(event.source.text, event.source.length)) return false;
    if (clip->SetReel(field_.Text()) != 0) return false;
    const char* clipName = field_.Text();
    if (IsBlackSource(event.source)) clipName = "::Black";
    if (event.source.Is("BARS")) clipName = "::Bars";
    if (clip->SetClipName(clipName) != 0) return false;
    if (first && !ReplayBefore()) return false;
    if (event.channels.highTrack) {
        ReportQuoted(number, EdlProblem::HighTrack, "channels ", event.channelField,
                     " name an audio track above 32, which a clip's channels cannot hold: the "
                     "field is kept in a * CHANNELS: note for the writer to give back");
        return KeepNote(kChannelsNote, event.channelField);
    }
    return true;
}

// The event numbers pair the lines; where the empty-range rule would pair
// them otherwise, a person should know.
void Reader::CheckPairing(const CClip& previous, const CClip& clip, bool incoming,
                          const EventLine& event, std::uint64_t number) {
    const bool emptyRule = !lastIsIncoming_ && previous.dwDur == 0 && clip.dwEffectLen != 0;
    if (emptyRule == incoming || (incoming && IsKeyKind(previous.dwEffectType))) return;
    char buffer[kMessageSize];
    TextOut message(buffer, sizeof buffer);
    message.PutText("event ");
    message.Put(event.number.text, event.number.length);
    if (emptyRule) {
        message.PutText(
            " has a transition right after an empty event of another number: expected the "
            "outgoing line's number for a two-line transition; read as two events, as the "
            "numbers say");
    } else {
        message.PutText(": its outgoing line has a length of ");
        message.PutNumber(previous.dwDur, 1);
        message.PutText(
            " frames, expected an empty one (record in = record out); read as the outgoing "
            "line, as the event numbers say");
    }
    message.Terminate();
    Report(number, EdlSeverity::Warning, EdlProblem::TransitionPairing, buffer);
}

// The lines before the first event, read now that it has a clip. They were
// reported on the first pass. Name notes and AUD lines act on this event;
// the others go first in its comment, ended by an empty line.
bool Reader::ReplayBefore() {
    LineCursor lines(begin_, firstEvent_);
    Line line{};
    while (lines.Next(&line)) {
        if (line.holdsNul) continue;
        const LineInfo info = ClassifyLine(line.text, line.length);
        switch (info.kind) {
            case LineKind::kBlank:
            case LineKind::kFcmDrop:
            case LineKind::kFcmNonDrop:
            case LineKind::kFcmOther:
                continue;
            case LineKind::kTitle:
                if (line.number == titleLine_) continue;
                break;
            default:
                break;
        }
        // The writer gives a cut reel's note after its event line only.
        const bool keep = info.kind == LineKind::kFullReel;
        if (!(keep ? Keep(line.text, line.length) : AfterEvent(info, line, false))) return false;
    }
    separatorPending_ = kept_.Length() != 0;
    return true;
}

bool Reader::AfterEvent(const LineInfo& info, const Line& line, bool diagnose) {
    if (diagnose && info.kind == LineKind::kAudOther) ReportAudioLine(line.number);
    if (diagnose && info.kind == LineKind::kOther) CheckNotAnEvent(info, line);
    if (skipping_) {
        // An FCM line is the list's, not the event's: the clip before keeps it.
        const bool listLine = info.kind == LineKind::kFcmDrop || info.kind == LineKind::kFcmNonDrop;
        return !listLine || current_ == nullptr || Keep(line.text, line.length);
    }
    switch (info.kind) {
        case LineKind::kFromName:
            return GiveName(outgoing_ != nullptr ? outgoing_ : current_, info.value, line);
        case LineKind::kToName:
            return GiveName(outgoing_ != nullptr ? current_ : nullptr, info.value, line);
        case LineKind::kFullReel:
            return GiveFullReel(info.value, line);
        case LineKind::kAudTracks:
            current_->dwAudChan |= info.tracks;
            return true;
        default:
            return Keep(line.text, line.length);
    }
}

bool Reader::GiveName(CClip* target, const Field& name, const Line& line) {
    if (target == nullptr || target->pszName != nullptr || name.length == 0) {
        return Keep(line.text, line.length);
    }
    return field_.Assign(name.text, name.length) && target->SetName(field_.Text()) == 0;
}

// The writer cut the reel to its reel width and gave it whole in the note:
// the note's reel is longer and starts with the event line's.
bool Reader::GiveFullReel(const Field& reel, const Line& line) {
    const char* shortReel = current_->pszReel;
    const Field column{shortReel, shortReel != nullptr ? std::strlen(shortReel) : 0};
    if (reelExtended_ || !FullReelExtends(column, reel)) return Keep(line.text, line.length);
    reelExtended_ = true;
    return field_.Assign(reel.text, reel.length) && current_->SetReel(field_.Text()) == 0;
}

bool Reader::Keep(const char* text, std::size_t length) {
    if (kept_.Length() != 0 && !kept_.Append("\n", 1)) return false;
    if (separatorPending_) {
        if (!kept_.Append("\n", 1)) return false;
        separatorPending_ = false;
    }
    return kept_.Append(text, length);
}

bool Reader::KeepNote(const char* prefix, const Field& value) {
    return Keep(prefix, std::strlen(prefix)) && kept_.Append(value.text, value.length);
}

bool Reader::FlushComment() {
    if (separatorPending_) {
        if (!kept_.Append("\n\n", 2)) return false;
        separatorPending_ = false;
    }
    if (kept_.Length() == 0) return true;
    const bool stored = current_->SetComment(kept_.Text()) == 0;
    kept_.Clear();
    return stored;
}

// "0O2  R2  V  C  ..." or "#003 ...": an event to the eye, a note to the
// format. Starred lines are notes by intent.
// Any other line of no CMX 3600 kind is kept too, and said, as the writer
// gives it as a note.
void Reader::CheckNotAnEvent(const LineInfo& info, const Line& line) {
    if (!IsBareLine(info, line.text + line.length)) return;
    if (!EndsInFourTimecodes(line.text, line.length)) {
        ReportQuoted(line.number, EdlProblem::BareLine, "found a line whose first field ",
                     info.first,
                     " starts no line of CMX 3600, expected an event, a note or a line the "
                     "format names: the line is kept, and written back as a note");
        return;
    }
    ReportQuoted(line.number, EdlProblem::NotAnEvent,
                 "found a line with four timecodes whose first field ", info.first,
                 " is not an event number, expected digits only: the line is kept as a note, "
                 "not read as an event");
}

// Drop frame asked (by `what`) at a rate without it; once, as the FCM line
// and the ';' labels that follow it say the same.
void Reader::WarnNoDropFrame(std::uint64_t number, const char* what) {
    char buffer[kMessageSize];
    TextOut message(buffer, sizeof buffer);
    message.PutText(what);
    message.PutText(" at ");
    message.PutText(rate_->name);
    message.PutText(
        " fps, which has no drop-frame counting: timecodes are read non-drop (drop frame "
        "needs the rate 29.97 or 59.94)");
    message.Terminate();
    Report(number, EdlSeverity::Warning, EdlProblem::DropFrameRate, buffer);
    labelsWarned_ = true;
}

void Reader::ReportQuoted(std::uint64_t number, EdlProblem problem, const char* before,
                          const Field& quoted, const char* after) {
    char buffer[kMessageSize];
    TextOut message(buffer, sizeof buffer);
    message.PutText(before);
    message.PutQuoted(quoted.text, quoted.length, kQuoteMost);
    message.PutText(after);
    message.Terminate();
    Report(number, EdlSeverity::Warning, problem, buffer);
}

void Reader::Report(std::uint64_t line, EdlSeverity severity, EdlProblem problem,
                    const char* message) {
    if (severity == EdlSeverity::Error) {
        ++result_->errorCount;
    } else {
        ++result_->warningCount;
    }
    if (sink_ == nullptr) return;
    const EdlDiagnostic diagnostic{line, severity, problem, message};
    sink_(context_, &diagnostic);
}

void Reader::ReportAudioLine(std::uint64_t number) {
    Report(number, EdlSeverity::Warning, EdlProblem::AudioLine,
           "AUD line: found no track 3 or 4, expected AUD 3, AUD 4 or AUD 3 4; it is kept as "
           "a line");
}

void Reader::DropChain() {
    EdlDeleteChain(result_->first);
    result_->first = nullptr;
    result_->last = nullptr;
    result_->clipCount = 0;
}

}  // namespace
}  // namespace vantorel::edl

std::int32_t EdlRead(const char* text, std::uint64_t length, EdlRate rate, EdlDiagnosticSink sink,
                     void* context, EdlReadResult* result, const EdlReadOptions* options) {
    if (result == nullptr) return EDL_NULL;
    *result = EdlReadResult{nullptr, nullptr, 0, 0, 0, 0, rate, 0, 0};
    if (text == nullptr && length != 0) return EDL_NULL;
    const vantorel::edl::RateInfo* info = vantorel::edl::FindRate(rate);
    if (info == nullptr) return EDL_BAD_RATE;
    const EdlReadMode mode = options != nullptr ? options->mode : EdlReadMode::Strict;
    if (mode != EdlReadMode::Strict && mode != EdlReadMode::Lenient) return EDL_BAD_OPTION;
    if (text == nullptr) text = "";
    vantorel::edl::Reader reader(text, static_cast<std::size_t>(length), info, mode, sink, context,
                                 result);
    return reader.Run();
}

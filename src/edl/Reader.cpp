// SPDX-License-Identifier: Apache-2.0
#include <cstring>

#include "EventLine.h"
#include "EventPairs.h"
#include "LineKind.h"
#include "Lines.h"
#include "Rates.h"
#include "ScratchText.h"
#include "TextOut.h"
#include "Transition.h"
#include "VantorelEdl.h"

namespace vantorel::edl {
namespace {

// Room for one diagnostic's message; longer ones are cut.
constexpr std::size_t kMessageSize = 256;

bool IsBlackSource(const Field& source) {
    return source.Is("BL") || source.Is("BLK") || source.Is("BLACK");
}

// One pass over a list. Each member that can meet a refused OrvAlloc
// returns false for it. The chain is the reader's until Run succeeds: any
// other way out, a throwing `new` included, deletes it.
class Reader {
public:
    Reader(const char* text, std::size_t length, const RateInfo* rate, EdlDiagnosticSink sink,
           void* context, EdlReadResult* result)
        : text_(text),
          end_(text + length),
          rate_(rate),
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
    bool ReadLine(const char* line, std::size_t length, std::uint32_t number);
    bool ReadEvent(const char* line, std::size_t length, std::uint32_t number);
    bool MakeClip(const EventLine& event);
    bool AfterEvent(const LineInfo& info, const char* line, std::size_t length,
                    std::uint32_t number, bool diagnose);
    bool GiveName(CClip* target, const Field& name, const char* line, std::size_t length);
    bool Keep(const char* line, std::size_t length);
    bool FlushComment();
    bool ReplayBefore(const char* firstEvent);
    void SwitchCounting(bool drop, std::uint32_t number);
    void Report(std::uint32_t line, EdlSeverity severity, EdlProblem problem, const char* message);
    void ReportAudioLine(std::uint32_t number);
    void DropChain();

    const char* text_;
    const char* end_;
    const RateInfo* rate_;
    EdlDiagnosticSink sink_;
    void* context_;
    EdlReadResult* result_;

    bool succeeded_ = false;
    bool seenEvent_ = false;
    bool seenTitle_ = false;
    std::uint32_t titleLine_ = 0;
    CClip* current_ = nullptr;   // the clip of the last event line, null after a bad one
    CClip* outgoing_ = nullptr;  // when current_ is an incoming line: the clip before it
    bool lastIsIncoming_ = false;
    ScratchText kept_;   // current_'s kept lines, joined by LF
    ScratchText field_;  // a field on its way to a setter
};

std::int32_t Reader::Run() {
    LineCursor lines(text_, end_);
    const char* line = nullptr;
    std::size_t length = 0;
    std::uint32_t number = 0;
    while (lines.Next(&line, &length)) {
        if (!ReadLine(line, WithoutCarriageReturns(line, length), ++number)) return EDL_NO_MEMORY;
    }
    if (!FlushComment()) return EDL_NO_MEMORY;
    if (result_->errorCount != 0) return EDL_LIST_ERRORS;
    succeeded_ = true;
    return EDL_OK;
}

bool Reader::ReadLine(const char* line, std::size_t length, std::uint32_t number) {
    if (std::memchr(line, '\0', length) != nullptr) {
        Report(number, EdlSeverity::Error, EdlProblem::NulByte,
               "the line holds a NUL byte, which no text of a clip can keep");
        return true;
    }
    const LineInfo info = ClassifyLine(line, length);
    switch (info.kind) {
        case LineKind::kBlank:
            return true;
        case LineKind::kEvent:
            return ReadEvent(line, length, number);
        case LineKind::kTitle:
            if (!seenEvent_ && !seenTitle_) {
                seenTitle_ = true;
                titleLine_ = number;
                result_->titleOffset = static_cast<std::uint64_t>(info.value.text - text_);
                result_->titleLength = info.value.length;
                return true;
            }
            break;
        case LineKind::kFcmDrop:
        case LineKind::kFcmNonDrop:
            SwitchCounting(info.kind == LineKind::kFcmDrop, number);
            if (!seenEvent_) return true;
            break;
        case LineKind::kFcmOther:
            Report(number, EdlSeverity::Error, EdlProblem::FrameCodeMode,
                   "the FCM line names no frame code mode: write FCM: DROP FRAME or "
                   "FCM: NON-DROP FRAME");
            return true;
        default:
            break;
    }
    if (!seenEvent_) {
        Report(number, EdlSeverity::Warning, EdlProblem::BeforeFirstEvent,
               "line before the first event: it is read as if it came right after the first "
               "event line");
        if (info.kind == LineKind::kAudOther) ReportAudioLine(number);
        return true;
    }
    return AfterEvent(info, line, length, number, true);
}

void Reader::SwitchCounting(bool drop, std::uint32_t number) {
    if (HasDropFrameTwin(rate_->rate)) {
        rate_ = FindRate(CountingOf(rate_->rate, drop));
    } else if (drop) {
        char buffer[kMessageSize];
        TextOut message(buffer, sizeof buffer);
        message.PutText("FCM: DROP FRAME at ");
        message.PutText(rate_->name);
        message.PutText(
            " fps, which has no drop-frame counting: timecodes are read non-drop "
            "(drop frame needs the rate 29.97 or 59.94)");
        message.Terminate();
        Report(number, EdlSeverity::Warning, EdlProblem::DropFrameRate, buffer);
    }
    if (!seenEvent_) result_->rate = rate_->rate;
}

bool Reader::ReadEvent(const char* line, std::size_t length, std::uint32_t number) {
    if (!FlushComment()) return false;
    const bool first = !seenEvent_;
    seenEvent_ = true;
    char buffer[kMessageSize];
    TextOut message(buffer, sizeof buffer);
    EventLine event{};
    const EdlProblem problem = ReadEventLine(line, length, *rate_, &event, message);
    if (problem != EdlProblem::None) {
        message.Terminate();
        Report(number, EdlSeverity::Error, problem, buffer);
        current_ = nullptr;
        outgoing_ = nullptr;
        return true;
    }

    const std::uint32_t recordLength = event.recordOut - event.recordIn;
    if (event.sourceOut < event.sourceIn) {
        message.PutText("source out lies before source in; both are kept as given");
        message.Terminate();
        Report(number, EdlSeverity::Warning, EdlProblem::SourceReversed, buffer);
    } else if (event.sourceOut - event.sourceIn != recordLength) {
        message.PutText("record length of ");
        message.PutNumber(recordLength, 1);
        message.PutText(" frames differs from source length of ");
        message.PutNumber(event.sourceOut - event.sourceIn, 1);
        message.PutText(" frames; both are kept");
        message.Terminate();
        Report(number, EdlSeverity::Warning, EdlProblem::LengthMismatch, buffer);
    }
    if (!event.transition.cut && event.length == 0) {
        Report(number, EdlSeverity::Warning, EdlProblem::ZeroLengthTransition,
               "a transition of length 0 is read as a cut");
    }
    if (!MakeClip(event)) return false;
    return !first || ReplayBefore(line);
}

bool Reader::MakeClip(const EventLine& event) {
    auto* clip = new CClip();
    clip->InDur(event.recordIn, event.recordOut - event.recordIn);
    clip->dwClipIn = event.sourceIn;
    clip->dwClipOut = event.sourceOut;
    clip->dwClipStart = 0;
    clip->dwClipEnd = event.sourceOut > event.sourceIn ? event.sourceOut : event.sourceIn;
    clip->dwVidChan = event.vidChan;
    clip->dwAudChan = event.audChan;
    ApplyTransition(*clip, event.transition, event.length);

    // Linked first, so that a refused text below leaves it to DropChain.
    CClip* last = result_->last;
    const bool incoming = last != nullptr && IsIncomingLine(*last, lastIsIncoming_, *clip);
    clip->pPrev = last;
    if (last != nullptr) {
        last->pNext = clip;
    } else {
        result_->first = clip;
    }
    result_->last = clip;
    ++result_->clipCount;
    lastIsIncoming_ = incoming;
    outgoing_ = incoming ? last : nullptr;
    current_ = clip;

    if (!field_.Assign(event.source.text, event.source.length)) return false;
    if (clip->SetReel(field_.Text()) != 0) return false;
    const char* clipName = field_.Text();
    if (IsBlackSource(event.source)) clipName = "::Black";
    if (event.source.Is("BARS")) clipName = "::Bars";
    return clip->SetClipName(clipName) == 0;
}

// The lines before the first event, read again now that it has a clip.
// They were reported on the first pass.
bool Reader::ReplayBefore(const char* firstEvent) {
    LineCursor lines(text_, firstEvent);
    const char* line = nullptr;
    std::size_t length = 0;
    std::uint32_t number = 0;
    while (lines.Next(&line, &length)) {
        length = WithoutCarriageReturns(line, length);
        ++number;
        if (std::memchr(line, '\0', length) != nullptr) continue;
        const LineInfo info = ClassifyLine(line, length);
        switch (info.kind) {
            case LineKind::kBlank:
            case LineKind::kFcmDrop:
            case LineKind::kFcmNonDrop:
            case LineKind::kFcmOther:
                continue;
            case LineKind::kTitle:
                if (number == titleLine_) continue;
                break;
            default:
                break;
        }
        if (!AfterEvent(info, line, length, number, false)) return false;
    }
    return true;
}

bool Reader::AfterEvent(const LineInfo& info, const char* line, std::size_t length,
                        std::uint32_t number, bool diagnose) {
    switch (info.kind) {
        case LineKind::kFromName:
            return GiveName(outgoing_ != nullptr ? outgoing_ : current_, info.value, line, length);
        case LineKind::kToName:
            return GiveName(outgoing_ != nullptr ? current_ : nullptr, info.value, line, length);
        case LineKind::kAudTracks:
            if (current_ != nullptr) current_->dwAudChan |= info.tracks;
            return true;
        case LineKind::kAudOther:
            if (diagnose) ReportAudioLine(number);
            break;
        default:
            break;
    }
    return Keep(line, length);
}

bool Reader::GiveName(CClip* target, const Field& name, const char* line, std::size_t length) {
    if (target == nullptr || target->pszName != nullptr || name.length == 0) {
        return Keep(line, length);
    }
    return field_.Assign(name.text, name.length) && target->SetName(field_.Text()) == 0;
}

// Lines after a bad event line have no clip to go to; the list has an
// error and gives no chain, so they are let go.
bool Reader::Keep(const char* line, std::size_t length) {
    if (current_ == nullptr) return true;
    if (kept_.Length() != 0 && !kept_.Append("\n", 1)) return false;
    return kept_.Append(line, length);
}

bool Reader::FlushComment() {
    if (kept_.Length() == 0) return true;
    const bool stored = current_ == nullptr || current_->SetComment(kept_.Text()) == 0;
    kept_.Clear();
    return stored;
}

void Reader::Report(std::uint32_t line, EdlSeverity severity, EdlProblem problem,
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

void Reader::ReportAudioLine(std::uint32_t number) {
    Report(number, EdlSeverity::Warning, EdlProblem::AudioLine,
           "the AUD line names no track 3 or 4; it is kept as a line");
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
                     void* context, EdlReadResult* result) {
    if (result == nullptr) return EDL_NULL;
    *result = EdlReadResult{nullptr, nullptr, 0, 0, 0, rate, 0, 0};
    if (text == nullptr && length != 0) return EDL_NULL;
    const vantorel::edl::RateInfo* info = vantorel::edl::FindRate(rate);
    if (info == nullptr) return EDL_BAD_RATE;
    if (text == nullptr) text = "";
    vantorel::edl::Reader reader(text, static_cast<std::size_t>(length), info, sink, context,
                                 result);
    return reader.Run();
}

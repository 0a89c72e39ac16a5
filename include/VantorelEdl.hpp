// SPDX-License-Identifier: Apache-2.0
/**
 * @file
 * A thin C++ layer over VantorelEdl.h for hosts: an owning chain, reading
 * from std::string_view, writing to std::string, diagnostics in a
 * std::vector and the status codes as an enum.
 *
 * Everything here is inline and lives in the host's own build: no
 * standard-library type crosses the library's boundary, so it suits every
 * build that has a C++ standard library (not the MSVC-ABI one of this
 * project's own tests, which has none). It throws nothing itself: a
 * std::string or std::vector that cannot grow gives Status::NoMemory.
 */
#ifndef VANTOREL_EDL_HPP
#define VANTOREL_EDL_HPP

#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "VantorelEdl.h"

namespace vedl {

/// The status codes of VantorelEdl.h.
enum class Status : std::int32_t {
    Ok = EDL_OK,
    Null = EDL_NULL,
    NoMemory = EDL_NO_MEMORY,
    TooSmall = EDL_TOO_SMALL,
    BadRate = EDL_BAD_RATE,
    TimecodeSyntax = EDL_TC_SYNTAX,
    TimecodeField = EDL_TC_FIELD,
    TimecodeDropLabel = EDL_TC_DROP_LABEL,
    TimecodeCeiling = EDL_TC_CEILING,
    ListErrors = EDL_LIST_ERRORS,
    Unwritable = EDL_UNWRITABLE,
    ListPartial = EDL_LIST_PARTIAL,
    NotFound = EDL_NOT_FOUND,
    BadOption = EDL_BAD_OPTION,
};

/// The status's meaning, a static text (EdlStatusText).
inline const char* StatusText(Status status) {
    return EdlStatusText(static_cast<std::int32_t>(status));
}

/// Owns a chain of clips from EdlRead and deletes it with EdlDeleteChain.
class Chain {
public:
    Chain() noexcept = default;
    /// Takes `first` and the clips after it.
    explicit Chain(CClip* first) noexcept : first_(first) {}
    /// Takes the other's chain; the other is left empty.
    Chain(Chain&& other) noexcept : first_(other.release()) {}
    /// Deletes the chain held, then takes the other's.
    Chain& operator=(Chain&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    Chain(const Chain&) = delete;
    Chain& operator=(const Chain&) = delete;
    ~Chain() { EdlDeleteChain(first_); }

    CClip* first() const noexcept { return first_; }           ///< the first clip, or null
    bool empty() const noexcept { return first_ == nullptr; }  ///< no clip held
    /// Gives the chain up to the caller, who then deletes it.
    CClip* release() noexcept { return std::exchange(first_, nullptr); }
    /// Deletes the chain held and takes `first`.
    void reset(CClip* first = nullptr) noexcept { EdlDeleteChain(std::exchange(first_, first)); }

private:
    CClip* first_ = nullptr;
};

/// One diagnostic of a read, kept.
struct Diagnostic {
    std::uint64_t line;    ///< 1-based line number in the text
    EdlSeverity severity;  ///< error or warning
    EdlProblem problem;    ///< what it is about
    std::string message;   ///< what was found and what was expected
};

/// What Read gives: the status, the chain, EdlRead's result (its first
/// and last point into the chain), the diagnostics in line order and the
/// title.
struct List {
    Status status = Status::Ok;           ///< EdlRead's status, or NoMemory
    Chain chain;                          ///< the clips read, owned
    EdlReadResult result{};               ///< the counts, rate and title place
    std::vector<Diagnostic> diagnostics;  ///< every diagnostic, in line order
    std::string title;                    ///< the title's text
};

/// @cond internal
namespace detail {
struct Collector {
    std::vector<Diagnostic>* diagnostics;
    bool failed;
};
inline void Collect(void* context, const EdlDiagnostic* diagnostic) {
    auto* collector = static_cast<Collector*>(context);
    if (collector->failed) return;
    try {
        collector->diagnostics->push_back(Diagnostic{diagnostic->line, diagnostic->severity,
                                                     diagnostic->problem, diagnostic->message});
    } catch (const std::bad_alloc&) {
        collector->failed = true;  // no exception goes through the library
    }
}
}  // namespace detail
/// @endcond

/// EdlRead of `text`, its diagnostics kept. A diagnostic or the title that
/// cannot be kept for want of memory gives Status::NoMemory and no chain.
inline List Read(std::string_view text, EdlRate rate, EdlReadMode mode = EdlReadMode::Strict) {
    List list;
    detail::Collector collector{&list.diagnostics, false};
    list.status = static_cast<Status>(
        EdlRead(text.data(), text.size(), rate, detail::Collect, &collector, &list.result, mode));
    list.chain.reset(list.result.first);
    try {
        list.title.assign(text.substr(static_cast<std::size_t>(list.result.titleOffset),
                                      static_cast<std::size_t>(list.result.titleLength)));
    } catch (const std::bad_alloc&) {
        collector.failed = true;
    }
    if (collector.failed) {
        list.chain.reset();
        list.result.first = nullptr;
        list.result.last = nullptr;
        list.result.clipCount = 0;
        list.status = Status::NoMemory;
    }
    return list;
}

/// What Write gives: the status, the text on Status::Ok, and EdlWrite's
/// result (the refused clip and why on Status::Unwritable).
struct Written {
    Status status = Status::Ok;  ///< EdlWrite's status, or NoMemory
    std::string text;            ///< the list, on Status::Ok; else empty
    EdlWriteResult result{};     ///< its length, or the refused clip and why
};

/// EdlWrite of the chain from `first` into a string of its length.
inline Written Write(const CClip* first, EdlRate rate, std::string_view title,
                     const EdlWriteOptions* options = nullptr) {
    Written written;
    written.status = static_cast<Status>(
        EdlWrite(first, rate, title.data(), title.size(), nullptr, 0, &written.result, options));
    if (written.status != Status::Ok) return written;
    try {
        written.text.resize(static_cast<std::size_t>(written.result.length));
    } catch (const std::bad_alloc&) {
        written.status = Status::NoMemory;
        return written;
    }
    written.status =
        static_cast<Status>(EdlWrite(first, rate, title.data(), title.size(), written.text.data(),
                                     written.text.size(), &written.result, options));
    if (written.status != Status::Ok) written.text.clear();
    return written;
}

/// The label of `frame` at `rate`; empty when EdlFormatTimecode refuses.
inline std::string Timecode(std::uint32_t frame, EdlRate rate) {
    char label[EDL_TIMECODE_SIZE];
    if (EdlFormatTimecode(frame, rate, label, sizeof label) != EDL_OK) return std::string();
    return std::string(label);
}

/// The clip's event number as written (dwClipAux); empty for none.
inline std::string EventNumber(const CClip& clip) {
    const std::uint32_t width = EdlEventNumberWidth(clip.dwClipAux);
    if (width == 0) return std::string();
    std::string digits = std::to_string(EdlEventNumberValue(clip.dwClipAux));
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

/// The channel field the writer gives the clip; empty when it has none.
inline std::string ChannelField(const CClip& clip) {
    char field[EDL_CHANNEL_FIELD_SIZE];
    if (EdlChannelField(clip.dwVidChan, clip.dwAudChan, field, sizeof field) != EDL_OK) {
        return std::string();
    }
    return std::string(field);
}

/// The transition field the writer gives the clip; empty when it has none.
inline std::string TransitionField(const CClip& clip) {
    char field[EDL_TRANSITION_SIZE];
    if (EdlTransitionField(&clip, field, sizeof field) != EDL_OK) return std::string();
    return std::string(field);
}

}  // namespace vedl

#endif

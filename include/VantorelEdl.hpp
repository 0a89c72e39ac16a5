// SPDX-License-Identifier: Apache-2.0
/**
 * @file
 * A thin C++ layer over VantorelEdl.h for hosts: an owning chain, reading
 * from std::string_view, writing to std::string, diagnostics in a
 * std::vector and the status codes as an enum. The chain and the status
 * codes are VantorelInterchange.hpp's, shared with VantorelOtio.hpp.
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
#include <vector>

#include "VantorelEdl.h"
#include "VantorelInterchange.hpp"

namespace vedl {

using vinterchange::Chain;       ///< the owning chain, shared with votio::
using vinterchange::Status;      ///< the status codes, shared with votio::
using vinterchange::StatusText;  ///< a status's meaning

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
inline Diagnostic Keep(const EdlDiagnostic& diagnostic) {
    return Diagnostic{diagnostic.line, diagnostic.severity, diagnostic.problem, diagnostic.message};
}
using Collector = vinterchange::detail::Collector<Diagnostic, EdlDiagnostic, Keep>;
}  // namespace detail
/// @endcond

/// EdlRead of `text` at `rate` with `options` (null: strict), its
/// diagnostics kept. A diagnostic or the title that cannot be kept for want
/// of memory gives Status::NoMemory and no chain.
inline List Read(std::string_view text, EdlRate rate, const EdlReadOptions* options = nullptr) {
    List list;
    detail::Collector collector{&list.diagnostics, false};
    list.status =
        static_cast<Status>(EdlRead(text.data(), text.size(), rate, detail::Collector::Collect,
                                    &collector, &list.result, options));
    try {
        list.title.assign(text.substr(static_cast<std::size_t>(list.result.titleOffset),
                                      static_cast<std::size_t>(list.result.titleLength)));
    } catch (const std::bad_alloc&) {
        collector.failed = true;
    }
    vinterchange::detail::TakeChain(collector.failed, &list.status, &list.result, &list.chain);
    return list;
}

/// What Write gives: the status, the text on Status::Ok, and EdlWrite's
/// result (the refused clip and why on Status::Unwritable).
using Written = vinterchange::Written<EdlWriteResult>;

/// EdlWrite of the chain from `first` into a string of its length.
inline Written Write(const CClip* first, EdlRate rate, std::string_view title,
                     const EdlWriteOptions* options = nullptr) {
    return vinterchange::detail::WriteText<EdlWriteResult>(
        [&](char* buffer, std::uint64_t size, EdlWriteResult* result) {
            return EdlWrite(first, rate, title.data(), title.size(), buffer, size, result, options);
        });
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

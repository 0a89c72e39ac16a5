// SPDX-License-Identifier: Apache-2.0
/**
 * @file
 * A thin C++ layer over VantorelOtio.h for hosts, in the shape of
 * VantorelEdl.hpp: reading from std::string_view into an owning chain with
 * the diagnostics in a std::vector and the timeline's name in a
 * std::string, and writing to std::string or, piece by piece, to a
 * callable. The chain and the status codes
 * are VantorelInterchange.hpp's, so that a chain read from either format is
 * the same type.
 *
 * Everything here is inline and lives in the host's own build: no
 * standard-library type crosses the library's boundary, so it suits every
 * build that has a C++ standard library. It throws nothing itself: a
 * std::string or std::vector that cannot grow gives Status::NoMemory.
 */
#ifndef VANTOREL_OTIO_HPP
#define VANTOREL_OTIO_HPP

#include <cstdint>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "VantorelInterchange.hpp"
#include "VantorelOtio.h"

namespace votio {

using vinterchange::Chain;       ///< the owning chain, shared with vedl::
using vinterchange::Status;      ///< the status codes, shared with vedl::
using vinterchange::StatusText;  ///< a status's meaning

/// One diagnostic of a read, kept.
struct Diagnostic {
    std::uint64_t line;    ///< 1-based line of the text where it was found
    std::uint64_t column;  ///< 1-based byte column in that line
    EdlSeverity severity;  ///< error or warning
    OtioProblem problem;   ///< what it is about
    std::string message;   ///< what was found and what was expected
};

/// What Read gives: the status, the chain, OtioRead's result (its first
/// and last point into the chain), the diagnostics in the order found and
/// the timeline's name, whole.
struct Timeline {
    Status status = Status::Ok;           ///< OtioRead's status, or NoMemory
    Chain chain;                          ///< the clips read, owned
    OtioReadResult result{};              ///< the counts, rate and name's length
    std::vector<Diagnostic> diagnostics;  ///< every diagnostic, in the order found
    std::string name;                     ///< the timeline's name
};

/// @cond internal
namespace detail {
inline Diagnostic Keep(const OtioDiagnostic& diagnostic) {
    return Diagnostic{diagnostic.line, diagnostic.column, diagnostic.severity, diagnostic.problem,
                      diagnostic.message};
}
using Collector = vinterchange::detail::Collector<Diagnostic, OtioDiagnostic, Keep>;

// Room for the name at the read: names are short, and a longer one is read
// again for (OtioRead measures it). A JSON name is no span of the text
// (escapes), so the text cannot give it.
constexpr std::uint64_t kNameRoom = 256;
}  // namespace detail
/// @endcond

/**
 * OtioRead of `text` with `options` (null: all defaults; their nameBuffer
 * and nameSize are not used: the name is Timeline::name), its diagnostics
 * kept. A name of 256 bytes or more is had from a second OtioRead of the
 * text, without a sink, whose chain is deleted. A diagnostic or the name
 * that cannot be kept for want of memory gives Status::NoMemory and no
 * chain.
 */
inline Timeline Read(std::string_view text, const OtioReadOptions* options = nullptr) {
    Timeline timeline;
    detail::Collector collector{&timeline.diagnostics, false};
    OtioReadOptions chosen = options != nullptr ? *options : OtioReadOptions{};
    char room[detail::kNameRoom];
    chosen.nameBuffer = room;
    chosen.nameSize = sizeof room;
    timeline.status =
        static_cast<Status>(OtioRead(text.data(), text.size(), detail::Collector::Collect,
                                     &collector, &timeline.result, &chosen));
    const std::uint64_t length = timeline.result.nameLength;
    try {
        if (length < sizeof room) {
            timeline.name.assign(room, static_cast<std::size_t>(length));
        } else if (timeline.status != Status::NoMemory) {
            timeline.name.assign(static_cast<std::size_t>(length) + 1, '\0');
            chosen.nameBuffer = &timeline.name[0];
            chosen.nameSize = timeline.name.size();
            OtioReadResult again{};
            const std::int32_t named =
                OtioRead(text.data(), text.size(), nullptr, nullptr, &again, &chosen);
            EdlDeleteChain(again.first);
            timeline.name.resize(static_cast<std::size_t>(length));
            if (named == EDL_NO_MEMORY) collector.failed = true;
        }
    } catch (const std::bad_alloc&) {
        collector.failed = true;
    }
    vinterchange::detail::TakeChain(collector.failed, &timeline.status, &timeline.result,
                                    &timeline.chain);
    return timeline;
}

/// What Write gives: the status, the text on Status::Ok, and OtioWrite's
/// result (the refused clip and why on Status::Unwritable).
using Written = vinterchange::Written<OtioWriteResult>;

/// OtioWrite of the chain from `first`, named `name`, into a string of its
/// length.
inline Written Write(const CClip* first, EdlRate rate, std::string_view name) {
    return vinterchange::detail::WriteText<OtioWriteResult>(
        [&](char* buffer, std::uint64_t size, OtioWriteResult* result) {
            return OtioWrite(first, rate, name.data(), name.size(), buffer, size, result);
        });
}

/// What WriteTo gives: OtioWriteTo's status (Status::TooSmall where `take`
/// took no more) and result (the bytes `take` had, or the refused clip and
/// why on Status::Unwritable).
struct Streamed {
    Status status = Status::Ok;  ///< Ok when `take` had the whole text
    OtioWriteResult result{};    ///< OtioWriteTo's result
};

/**
 * OtioWriteTo of the chain from `first`, named `name`, each piece of the
 * text handed to `take`, callable as bool(std::string_view): true to go
 * on, false to stop (Status::TooSmall). An exception from `take` stops the
 * write too, and is thrown again from here once the library has returned.
 */
template <class Take>
Streamed WriteTo(const CClip* first, EdlRate rate, std::string_view name, Take&& take) {
    struct Context {
        Take* take;
        std::exception_ptr thrown;
    } context{&take, nullptr};
    const OtioWriteSink sink = [](void* opaque, const char* bytes,
                                  std::uint64_t length) -> std::int32_t {
        auto* given = static_cast<Context*>(opaque);
        try {
            return (*given->take)(std::string_view(bytes, static_cast<std::size_t>(length)))
                       ? EDL_OK
                       : EDL_TOO_SMALL;
        } catch (...) {
            given->thrown = std::current_exception();
            return EDL_TOO_SMALL;
        }
    };
    Streamed streamed;
    streamed.status = static_cast<Status>(
        OtioWriteTo(first, rate, name.data(), name.size(), sink, &context, &streamed.result));
    if (context.thrown) std::rethrow_exception(context.thrown);
    return streamed;
}

}  // namespace votio

#endif

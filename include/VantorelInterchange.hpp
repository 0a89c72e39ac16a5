// SPDX-License-Identifier: Apache-2.0
/**
 * @file
 * What the C++ layers of the two companions share (VantorelEdl.hpp's
 * vedl::, VantorelOtio.hpp's votio::): the status codes as an enum, the
 * owning chain and the text a writer gives, so that a chain read from
 * either format is the same type.
 *
 * Everything here is inline and lives in the host's own build: no
 * standard-library type crosses a library's boundary. It throws nothing
 * itself: a std::string or std::vector that cannot grow gives
 * Status::NoMemory.
 */
#ifndef VANTOREL_INTERCHANGE_HPP
#define VANTOREL_INTERCHANGE_HPP

#include <cstdint>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "VantorelInterchange.h"

namespace vinterchange {

/// The status codes of VantorelInterchange.h.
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

/// Owns a chain of clips from EdlRead or OtioRead and deletes it with
/// EdlDeleteChain.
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

/// What a Write gives: the status, the text on Status::Ok, and the C
/// writer's result (`Result`: its length, or the refused clip and why on
/// Status::Unwritable).
template <class Result>
struct Written {
    Status status = Status::Ok;  ///< the writer's status, or NoMemory
    std::string text;            ///< the text, on Status::Ok; else empty
    Result result{};             ///< its length, or the refused clip and why
};

/// @cond internal
namespace detail {

// Keeps each diagnostic a reader lends, made into a `Kept` by `keep`. A
// vector that cannot grow marks the read failed: no exception goes through
// the library.
template <class Kept, class Lent, Kept (*keep)(const Lent&)>
struct Collector {
    std::vector<Kept>* kept;
    bool failed;

    static void Collect(void* context, const Lent* lent) {
        auto* collector = static_cast<Collector*>(context);
        if (collector->failed) return;
        try {
            collector->kept->push_back(keep(*lent));
        } catch (const std::bad_alloc&) {
            collector->failed = true;
        }
    }
};

// Takes the chain a read gave into `chain`; after a failure to keep what
// came with it, gives none and Status::NoMemory instead.
template <class Result>
void TakeChain(bool failed, Status* status, Result* result, Chain* chain) {
    chain->reset(result->first);
    if (!failed) return;
    chain->reset();
    result->first = nullptr;
    result->last = nullptr;
    result->clipCount = 0;
    *status = Status::NoMemory;
}

// Measures with write(nullptr, 0, &result), then writes into a string of
// the length measured.
template <class Result, class WriteInto>
Written<Result> WriteText(WriteInto write) {
    Written<Result> written;
    written.status = static_cast<Status>(write(nullptr, 0, &written.result));
    if (written.status != Status::Ok) return written;
    try {
        written.text.resize(static_cast<std::size_t>(written.result.length));
    } catch (const std::bad_alloc&) {
        written.status = Status::NoMemory;
        return written;
    }
    written.status =
        static_cast<Status>(write(written.text.data(), written.text.size(), &written.result));
    if (written.status != Status::Ok) written.text.clear();
    return written;
}

}  // namespace detail
/// @endcond

}  // namespace vinterchange

#endif

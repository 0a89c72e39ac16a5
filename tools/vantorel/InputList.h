// SPDX-License-Identifier: Apache-2.0
// What the tool read from its input, a CMX 3600 list or a .otio timeline,
// in one form: the chain of clips and what the commands say of it.
#ifndef VANTOREL_TOOL_INPUTLIST_H
#define VANTOREL_TOOL_INPUTLIST_H

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "CommandLine.h"
#include "DiagnosticStore.h"
#include "VantorelEdl.hpp"

struct InputList {
    FileFormat format = FileFormat::Edl;
    vedl::Status status = vedl::Status::Ok;  ///< the reader's status, or NoMemory
    vedl::Chain chain;                       ///< the clips read, owned
    EdlRate rate{};                          ///< the counting of the first clip
    EdlRate readRate{};                      ///< CMX 3600: the rate it was read at
    bool rateAssumed = false;                ///< CMX 3600 read at 30 for want of --fps
    std::string rateInferredFrom;            ///< CMX 3600 read at 29.97 for what the list says
    std::string title;                       ///< the list's title, or the timeline's name
    std::uint64_t clipCount = 0;
    std::uint64_t errorCount = 0;
    std::uint64_t warningCount = 0;
    /// The video tracks of the input: 1 for CMX 3600; of a .otio file,
    /// counted where a command needs them (CountVideoTracks), else 1.
    std::uint32_t videoTracks = 1;
    std::uint64_t leftOut = 0;  ///< lenient: event lines (CMX 3600) or items (.otio) left out
    DiagnosticStore diagnostics{true, 0};  ///< in file order once sorted

    /// The clips a selection dropped (SelectEvents), owned until the list
    /// goes, or left to the exit with its chain.
    vedl::Chain droppedClips;
    /// A chain linked anew by a command (flatten), in place of `chain`:
    /// its first clip, and the clips of its own it made for it.
    const CClip* madeFirst = nullptr;
    std::deque<CClip> madeClips;

    const CClip* first() const { return madeFirst != nullptr ? madeFirst : chain.first(); }
    /// "2 event lines", "1 item": what leftOut counts.
    std::string LeftOutText() const;
    /// What the tool says of a rate it was not given: " (assumed; --fps
    /// sets it)", " (inferred from FCM: DROP FRAME on line 2; --fps sets
    /// it)"; else "".
    std::string RateNote() const;
};

/// Reads `text` in the format, mode, rate and track of the command line,
/// without --fps at 29.97 where the list says drop frame (ListSaysDropFrame),
/// with the diagnostics in file order (keeping the text of as many warnings
/// of each kind as --max-warnings and -q print). check reads leniently
/// whatever --lenient says, to report on every event.
InputList ReadInputList(std::string_view text, const CommandLine& line);

#endif

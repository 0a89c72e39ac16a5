// SPDX-License-Identifier: Apache-2.0
// The note lines of a clip that name its media and its locators, read as
// the .otio library reads them (a .otio clip's media reference and markers
// come to the chain as these same lines).
#ifndef VANTOREL_TOOL_CLIPNOTES_H
#define VANTOREL_TOOL_CLIPNOTES_H

#include <cstdint>
#include <string>
#include <string_view>

#include "VantorelEdl.hpp"

/// The url or path of the clip's first media note (* FROM CLIP:, * FROM
/// FILE: or * SOURCE FILE:), blanks around it left out; else that of a
/// .otio media reference the clip keeps as JSON, in *kept, which *media
/// then views; false without either.
bool MediaOf(const CClip& clip, std::string_view* media, std::string* kept);

/// The LOC note lines of the .otio markers the clip keeps as JSON, parted
/// by LF, in *kept, which the result views; empty without any.
std::string_view KeptMarkerNotes(const CClip& clip, EdlRate rate, std::string* kept);

/// A * LOC: note: "* LOC: 01:00:05:00 RED     the text".
struct Locator {
    std::string_view line;      ///< the whole note
    bool read = false;          ///< its timecode and colour read; else text is the rest
    std::uint32_t frame = 0;    ///< the timecode's frame at the event's rate
    std::string_view timecode;  ///< as written
    std::string_view color;     ///< the word as written
    std::string_view text;      ///< blanks around it left out
};

/// Reads a line as a locator at `rate`; false for a line of another kind.
bool ReadLocator(std::string_view line, EdlRate rate, Locator* locator);

#endif

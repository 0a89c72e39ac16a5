// SPDX-License-Identifier: Apache-2.0
// An image sequence as a media note names it, the form the .otio library
// reads and writes for an ImageSequenceReference: a prefix ending in '.',
// the frames in brackets, and a suffix of '.' and word characters
// ("/shots/sh010/sh010.[1001-1096].exr").
#ifndef VANTOREL_TOOL_IMAGESEQUENCE_H
#define VANTOREL_TOOL_IMAGESEQUENCE_H

#include <cstdint>
#include <string>
#include <string_view>

struct ImageSequence {
    std::string_view folder;  ///< up to its last '/', without it; empty for none
    std::string_view prefix;  ///< "sh010."
    std::string_view suffix;  ///< ".exr"
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    std::size_t digits = 0;  ///< of `first` as written: the frames' zero padding

    /// The file name of `frame`: "sh010.1001.exr".
    std::string FrameName(std::uint64_t frame) const;
};

/// Reads `path` as an image sequence; false for any other name.
bool ReadImageSequence(std::string_view path, ImageSequence* sequence);

/// Parts a file name of a frame, "sh010.1001.exr", into "sh010.", its
/// digits and ".exr"; false for a name of another form.
bool SplitFrameName(std::string_view name, std::string_view* prefix, std::string_view* digits,
                    std::string_view* suffix);

#endif

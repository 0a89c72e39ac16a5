// SPDX-License-Identifier: Apache-2.0
// A clip's comment in its two parts: the lines before the first event (the
// first clip's, up to its first empty line, as the CMX 3600 reader keeps
// them) and the clip's own.
#ifndef VANTOREL_TOOL_COMMENTPARTS_H
#define VANTOREL_TOOL_COMMENTPARTS_H

#include <string>
#include <string_view>

struct CommentParts {
    std::string_view before;  ///< the lines before the first event, LF between them
    std::string_view own;     ///< the clip's own lines

    /// The parts of `comment` (null for none), of the first clip where
    /// `first`, else all its own.
    static CommentParts Of(const char* comment, bool first);
    /// The comment of the two parts, as the reader gives it.
    static std::string Joined(std::string_view before, std::string_view own);
};

#endif

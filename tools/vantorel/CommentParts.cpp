// SPDX-License-Identifier: Apache-2.0
#include "CommentParts.h"

CommentParts CommentParts::Of(const char* comment, bool first) {
    const std::string_view text = comment != nullptr ? comment : "";
    // An empty line first holds no line before the first event.
    if (!first || text.empty() || text[0] == '\n') return CommentParts{{}, text};
    const std::size_t empty = text.find("\n\n");
    if (empty != std::string_view::npos) {
        return CommentParts{text.substr(0, empty), text.substr(empty + 2)};
    }
    return CommentParts{{}, text};
}

std::string CommentParts::Joined(std::string_view before, std::string_view own) {
    // The reader ends the lines before the first event by an empty line,
    // the clip's own lines or none after it.
    std::string text(before);
    if (!before.empty()) text += "\n\n";
    text.append(own.data(), own.size());
    return text;
}

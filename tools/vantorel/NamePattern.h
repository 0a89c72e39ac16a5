// SPDX-License-Identifier: Apache-2.0
// A pattern a reel, a name or a note line is matched against: a glob, or
// after "re:" an ECMAScript regular expression.
#ifndef VANTOREL_TOOL_NAMEPATTERN_H
#define VANTOREL_TOOL_NAMEPATTERN_H

#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

class NamePattern {
public:
    /// Reads `text`: "re:" and a regular expression, else a glob (* any
    /// run, ? any one byte, [abc], [a-z], [!abc], \ the next byte as it
    /// is). false with *error set for a regular expression that does not
    /// compile, or an unclosed [.
    static bool Parse(const std::string& text, NamePattern* pattern, std::string* error);

    /// A glob matches the whole text, a regular expression any part of it
    /// (anchor it with ^ and $); both in the letter case given.
    bool Matches(std::string_view text) const;

private:
    std::string glob_;
    std::shared_ptr<const std::regex> regex_;  ///< null for a glob
};

/// Adds the patterns of `value` to *patterns: a regular expression whole,
/// a glob list parted by commas. false with *error set, naming `option`,
/// for a pattern that cannot be read.
bool AddPatterns(const std::string& option, const std::string& value,
                 std::vector<NamePattern>* patterns, std::string* error);

/// true when any of `patterns` matches `text`.
bool AnyMatches(const std::vector<NamePattern>& patterns, std::string_view text);

#endif

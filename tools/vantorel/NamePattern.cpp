// SPDX-License-Identifier: Apache-2.0
#include "NamePattern.h"

#include <cstddef>

namespace {

// Turns the patterns given with an option into matchers and tests text against them. AddPatterns
// splits an option's value and passes each piece to Parse, which keeps either the glob's text or a
// compiled expression. Matches then chooses between the two by whether regex_ is null. Parse
// refuses an unclosed [, and matching relies on that: ElementMatches uses the end BracketEnd gives
// it without testing for npos.
constexpr char kRegexPrefix[] = "re:";
// sizeof counts the closing NUL too, so 4 - 1 leaves the 3 bytes of "re:".
constexpr std::size_t kRegexPrefixLength = sizeof kRegexPrefix - 1;

// The end of the bracket expression that starts at glob[at] ('['), or npos
// when it is not closed. A ] first in it (after ! too) is one of its bytes.
std::size_t BracketEnd(std::string_view glob, std::size_t at) {
    std::size_t i = at + 1;
    if (i < glob.size() && glob[i] == '!') ++i;
    // In "[!]a]" the ] at 2 is stepped over as a member, and the one at 4 closes the bracket.
    if (i < glob.size() && glob[i] == ']') ++i;
    while (i < glob.size() && glob[i] != ']') ++i;
    return i < glob.size() ? i : std::string_view::npos;
}

// Whether byte c is in the bracket expression glob[at, end].
bool InBracket(std::string_view glob, std::size_t at, std::size_t end, char c) {
    std::size_t i = at + 1;
    const bool negated = i < end && glob[i] == '!';
    if (negated) ++i;
    bool found = false;
    for (const std::size_t first = i; i < end; ++i) {
        // A - is a range only with a byte on both sides before the closing ]: "[a-]" holds a and
        // -. A leading ] starts no range, so "[]-a]" holds ], - and a.
        const bool range = i + 2 < end && glob[i + 1] == '-' && !(i == first && glob[i] == ']');
        if (range) {
            found = found || (glob[i] <= c && c <= glob[i + 2]);
            i += 2;
        } else {
            found = found || glob[i] == c;
        }
    }
    return found != negated;
}

// One glob element at glob[*at] against c, *at moved past it.
bool ElementMatches(std::string_view glob, std::size_t* at, char c) {
    const char g = glob[*at];
    if (g == '?') {
        ++*at;
        return true;
    }
    if (g == '[') {
        const std::size_t end = BracketEnd(glob, *at);
        const bool in = InBracket(glob, *at, end, c);
        *at = end + 1;
        return in;
    }
    // A backslash that ends the glob has nothing to escape and stands for itself.
    if (g == '\\' && *at + 1 < glob.size()) ++*at;
    return glob[(*at)++] == c;
}

// The classic one-star backtrack: linear in most patterns, and at worst
// the text's length times the glob's, never exponential.
bool GlobMatches(std::string_view glob, std::string_view text) {
    std::size_t g = 0;
    std::size_t t = 0;
    std::size_t starGlob = std::string_view::npos;
    std::size_t starText = 0;
    while (t < text.size()) {
        if (g < glob.size() && glob[g] == '*') {
            // The star first takes nothing; starText marks where its run ends, to be lengthened on
            // a later mismatch.
            starGlob = ++g;
            starText = t;
            continue;
        }
        std::size_t next = g;
        if (g < glob.size() && ElementMatches(glob, &next, text[t])) {
            g = next;
            ++t;
            continue;
        }
        if (starGlob == std::string_view::npos) return false;
        g = starGlob;
        // The latest star takes one more byte and the rest is tried again: "*ab" on "aab" fails at
        // the second a, restarts from text 1 and matches. Earlier stars need no retry.
        t = ++starText;
    }
    while (g < glob.size() && glob[g] == '*') ++g;
    // With the text used up, only stars may be left over, as they can match nothing.
    return g == glob.size();
}

}  // namespace

bool NamePattern::Parse(const std::string& text, NamePattern* pattern, std::string* error) {
    pattern->glob_.clear();
    pattern->regex_.reset();
    if (text.compare(0, kRegexPrefixLength, kRegexPrefix) == 0) {
        try {
            pattern->regex_ = std::make_shared<const std::regex>(text.substr(kRegexPrefixLength),
                                                                 std::regex::ECMAScript);
        } catch (const std::regex_error& failure) {
            *error = "'" + text + "' is not a regular expression: " + failure.what();
            return false;
        }
        return true;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\') {
            // The escaped byte is skipped, so "\[" opens no bracket. Inside brackets a backslash
            // is an ordinary byte.
            ++i;
        } else if (text[i] == '[') {
            const std::size_t end = BracketEnd(text, i);
            if (end == std::string_view::npos) {
                *error = "'" + text + "' has a [ without its ]";
                return false;
            }
            i = end;
        }
    }
    pattern->glob_ = text;
    return true;
}

bool NamePattern::Matches(std::string_view text) const {
    if (regex_ == nullptr) return GlobMatches(glob_, text);
    return std::regex_search(text.begin(), text.end(), *regex_);
}

bool AddPatterns(const std::string& option, const std::string& value,
                 std::vector<NamePattern>* patterns, std::string* error) {
    std::vector<std::string> texts;
    // An expression may hold commas, as in "re:a{1,3}", so it is not split.
    if (value.compare(0, kRegexPrefixLength, kRegexPrefix) == 0) {
        texts.push_back(value);
    } else {
        for (std::size_t start = 0;;) {
            const std::size_t comma = value.find(',', start);
            // For the last piece comma is npos, and substr cuts the huge count to what is left.
            texts.push_back(value.substr(start, comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    for (const std::string& text : texts) {
        NamePattern pattern;
        if (text.empty()) {
            *error = option + " takes a pattern, not an empty one";
            return false;
        }
        if (!NamePattern::Parse(text, &pattern, error)) {
            *error = option + ": " + *error;
            return false;
        }
        // Pieces read before a failing one stay in *patterns.
        patterns->push_back(std::move(pattern));
    }
    return true;
}

bool AnyMatches(const std::vector<NamePattern>& patterns, std::string_view text) {
    for (const NamePattern& pattern : patterns) {
        if (pattern.Matches(text)) return true;
    }
    return false;
}

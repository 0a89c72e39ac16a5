// SPDX-License-Identifier: Apache-2.0
#include "Floors.h"

namespace floors {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

LineFields SplitLinesAndFields(const char* text, std::size_t size) {
    LineFields found{0, 0};
    const char* at = text;
    const char* end = text + size;
    while (at != end) {
        const char* lineEnd = at;
        while (lineEnd != end && *lineEnd != '\n') ++lineEnd;
        const char* p = at;
        while (p != lineEnd) {
            while (p != lineEnd && IsBlank(*p)) ++p;
            if (p == lineEnd) break;
            const char* fieldStart = p;
            while (p != lineEnd && !IsBlank(*p)) ++p;
            ++found.fields;
            found.sum += static_cast<unsigned char>(*fieldStart) +
                         static_cast<std::uint64_t>(p - fieldStart);
        }
        at = lineEnd == end ? end : lineEnd + 1;
    }
    return found;
}

}  // namespace floors

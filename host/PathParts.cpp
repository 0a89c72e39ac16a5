// SPDX-License-Identifier: Apache-2.0
#include "PathParts.h"

#include <cstring>

namespace orvutil {

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

struct Span {
    const char* begin;
    std::size_t length;
};

struct PathParts {
    Span drive;  // "C:" or empty
    Span dir;    // up to and including the last '/' or '\'
    Span fname;  // the last component without its extension
    Span ext;    // from the last dot of the last component, dot included
};

PathParts SplitPath(const char* path) {
    const std::size_t length = std::strlen(path);
    const char* end = path + length;
    PathParts parts{};

    const char* rest = path;
    const bool hasDrive = length >= 2 && IsLetter(path[0]) && path[1] == ':';
    parts.drive = Span{path, hasDrive ? 2u : 0u};
    if (hasDrive) rest += 2;

    const char* last = rest;  // start of the last component
    for (const char* p = rest; p < end; ++p) {
        if (IsSeparator(*p)) last = p + 1;
    }
    parts.dir = Span{rest, static_cast<std::size_t>(last - rest)};

    const char* dot = nullptr;
    for (const char* p = last; p < end; ++p) {
        if (*p == '.') dot = p;
    }
    const char* stemEnd = dot != nullptr ? dot : end;
    parts.fname = Span{last, static_cast<std::size_t>(stemEnd - last)};
    parts.ext = Span{stemEnd, static_cast<std::size_t>(end - stemEnd)};
    return parts;
}

// Copies a part with a NUL into a buffer of `size` bytes, cutting it to fit;
// a null buffer is skipped.
void CopyPart(char* buffer, Span part, std::size_t size) {
    if (buffer == nullptr) return;
    const std::size_t kept = part.length < size ? part.length : size - 1;
    std::memcpy(buffer, part.begin, kept);
    buffer[kept] = '\0';
}

}  // namespace

void SplitPathInto(const char* path, char* drive, char* dir, char* fname, char* ext) {
    const PathParts parts = SplitPath(path);
    CopyPart(drive, parts.drive, kDriveSize);
    CopyPart(dir, parts.dir, kDirSize);
    CopyPart(fname, parts.fname, kFnameSize);
    CopyPart(ext, parts.ext, kExtSize);
}

}  // namespace orvutil

// Splitting a path into drive, directory, file name and extension.
#ifndef ORVUTIL_PATHPARTS_H
#define ORVUTIL_PATHPARTS_H

#include <cstddef>

namespace orvutil {

// Buffer sizes the callers of orvOSSplitPath provide, NUL included.
constexpr std::size_t kDriveSize = 3;
constexpr std::size_t kDirSize = 256;
constexpr std::size_t kFnameSize = 256;
constexpr std::size_t kExtSize = 256;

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

PathParts SplitPath(const char* path);

// Copies a part with a NUL into a buffer of `size` bytes, cutting it to fit;
// a null buffer is skipped.
void CopyPart(char* buffer, Span part, std::size_t size);

// The whole of orvOSSplitPath: splits `path` and copies each part into the
// buffers given, each of the size above or null.
void SplitPathInto(const char* path, char* drive, char* dir, char* fname, char* ext);

}  // namespace orvutil

#endif

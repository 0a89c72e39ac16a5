// SPDX-License-Identifier: Apache-2.0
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

// The whole of orvOSSplitPath: splits `path` and copies each part into the
// buffers given, each of the size above or null.
void SplitPathInto(const char* path, char* drive, char* dir, char* fname, char* ext);

}  // namespace orvutil

#endif

// SPDX-License-Identifier: Apache-2.0
// The stand-in host utility library, for hosts and programs that bring no
// OrvUtil of their own: blocks from the C heap and a real path splitter.
#include "OrvUtil.h"

#include <cstdlib>
#include <cstring>

#include "PathParts.h"

extern "C" void* OrvAlloc(std::uint32_t bytes) { return std::malloc(bytes == 0 ? 1 : bytes); }

extern "C" void OrvFree(void* block) { std::free(block); }

extern "C" void orvOSSplitPath(const char* path, char* drive, char* dir, char* fname, char* ext) {
    orvutil::SplitPathInto(path, drive, dir, fname, ext);
}

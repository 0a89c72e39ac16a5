// SPDX-License-Identifier: Apache-2.0
// The embedding host's own OrvUtil: blocks from the C heap, counted, and a
// path splitter that knows only the extension, which is all Vantorel asks.
#include <cstdlib>
#include <cstring>

#include "OrvUtil.h"

namespace {
int blocksOut = 0;
}

extern "C" void* OrvAlloc(std::uint32_t bytes) {
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (block != nullptr) ++blocksOut;
    return block;
}

extern "C" void OrvFree(void* block) {
    --blocksOut;
    std::free(block);
}

extern "C" void orvOSSplitPath(const char* path, char*, char*, char*, char* ext) {
    const char* dot = std::strrchr(path, '.');
    const char* slash = std::strrchr(path, '/');
    if (dot == nullptr || (slash != nullptr && slash > dot)) dot = "";
    std::strncpy(ext, dot, 255);
    ext[255] = '\0';
}

extern "C" int HostBlocksOut() { return blocksOut; }

// The stand-in host utility library, for hosts and programs that bring no
// OrvUtil of their own: blocks from the C heap and a real path splitter.
#include "OrvUtil.h"

#include <cstdlib>
#include <cstring>

#include "PathParts.h"

extern "C" void* OrvAlloc(std::uint32_t bytes) { return std::malloc(bytes == 0 ? 1 : bytes); }

extern "C" void OrvFree(void* block) { std::free(block); }

extern "C" void orvOSSplitPath(const char* path, char* drive, char* dir, char* fname, char* ext) {
    const orvutil::PathParts parts = orvutil::SplitPath(path);
    orvutil::CopyPart(drive, parts.drive, orvutil::kDriveSize);
    orvutil::CopyPart(dir, parts.dir, orvutil::kDirSize);
    orvutil::CopyPart(fname, parts.fname, orvutil::kFnameSize);
    orvutil::CopyPart(ext, parts.ext, orvutil::kExtSize);
}

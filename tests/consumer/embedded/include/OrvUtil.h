// SPDX-License-Identifier: Apache-2.0
// The embedding host's own OrvUtil.h: the three calls Vantorel imports, and
// a count of the blocks out that only this host has. A program that sees
// Vantorel's OrvUtil.h in place of this one does not compile.
#ifndef EMBEDDING_HOST_ORVUTIL_H
#define EMBEDDING_HOST_ORVUTIL_H

#include <cstdint>

#if defined(_WIN32)
#if defined(ORVUTIL_BUILDING)
#define HOST_ORVUTIL_API __declspec(dllexport)
#else
#define HOST_ORVUTIL_API __declspec(dllimport)
#endif
#else
#define HOST_ORVUTIL_API __attribute__((visibility("default")))
#endif

extern "C" HOST_ORVUTIL_API void* OrvAlloc(std::uint32_t bytes);
extern "C" HOST_ORVUTIL_API void OrvFree(void* block);
extern "C" HOST_ORVUTIL_API void orvOSSplitPath(const char* path, char* drive, char* dir,
                                                char* fname, char* ext);

/// Blocks handed out by OrvAlloc and not yet taken back.
extern "C" HOST_ORVUTIL_API int HostBlocksOut();

#endif

// The host utility calls the library makes. They are defined by the host's
// OrvUtil library (or the stand-in under host/), never by Vantorel, so a
// host that brings its own OrvUtil sees every call.
#ifndef VANTOREL_ORVUTIL_H
#define VANTOREL_ORVUTIL_H

#include <cstdint>

#if defined(_WIN32)
#if defined(ORVUTIL_BUILDING)
#define ORVUTIL_API __declspec(dllexport)
#else
#define ORVUTIL_API __declspec(dllimport)
#endif
#else
#define ORVUTIL_API __attribute__((visibility("default")))
#endif

// A writable block of at least `bytes` bytes, or null when none can be had.
extern "C" ORVUTIL_API void* OrvAlloc(std::uint32_t bytes);
// Takes back a block from OrvAlloc, once; never null.
extern "C" ORVUTIL_API void OrvFree(void* block);
// Splits a NUL-terminated path; each part buffer may be null. `ext`, when
// given, holds 256 bytes and receives the extension with its dot, or an
// empty string.
extern "C" ORVUTIL_API void orvOSSplitPath(const char* path, char* drive,
                                           char* dir, char* fname, char* ext);

#endif

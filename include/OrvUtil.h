// SPDX-License-Identifier: Apache-2.0
/**
 * @file
 * OrvUtil: the host utility calls Vantorel makes.
 *
 * Vantorel defines none of these three calls. It imports them from a shared
 * library named OrvUtil: the host's own, or the stand-in that ships with
 * Vantorel (blocks from the C heap and a path splitter). A host that brings
 * its own OrvUtil implements the three with C linkage in a library of that
 * name, built with ORVUTIL_BUILDING defined, and so sees every call the
 * library makes.
 *
 * The library makes each call on its caller's thread and takes no lock
 * around it. It asks for all the memory of its texts here, and for nothing
 * else: it never calls malloc, new or free for a text.
 */
#ifndef VANTOREL_ORVUTIL_H
#define VANTOREL_ORVUTIL_H

#include <cstdint>

/// Marks the three calls: dllexport while building an OrvUtil DLL
/// (ORVUTIL_BUILDING), dllimport for its users, default visibility
/// elsewhere.
#if defined(_WIN32)
#if defined(ORVUTIL_BUILDING)
#define ORVUTIL_API __declspec(dllexport)
#else
#define ORVUTIL_API __declspec(dllimport)
#endif
#else
#define ORVUTIL_API __attribute__((visibility("default")))
#endif

/// Returns a writable block of at least `bytes` bytes, or null when none can
/// be had. The block must stay valid and in place until it is passed to
/// OrvFree; its first contents do not matter, the library fills it at once.
///
/// The library asks 9 bytes for a clip's clip name, only while the clip holds
/// none (a held one is rewritten in place), and length + 3 bytes for every
/// other text it keeps: a clip's name, reel and comment, a derived class's
/// text set through SetString, a channel name. The length counts the bytes
/// before the NUL; a text whose length + 3 does not fit in 32 bits is refused
/// without asking. On a null result a CClip setter returns -3 (0xFFFFFFFD)
/// and leaves its text absent; SetChanName leaves the slot as it was.
extern "C" ORVUTIL_API void* OrvAlloc(std::uint32_t bytes);

/// Takes back a block that OrvAlloc returned. The library passes each of its
/// blocks exactly once and never touches it afterwards, and passes nothing
/// else: never null, never a pointer of the caller's. A text's block comes
/// back when the text is replaced or cleared, and when its clip is cleared
/// or destroyed (a master clip's channel names 0 to 95 first, then the four
/// texts of its clip part). Nothing it reports is used.
extern "C" ORVUTIL_API void OrvFree(void* block);

/// Splits the NUL-terminated `path` into drive, directory, file name and
/// extension; each part buffer may be null.
///
/// The library calls it once for each non-empty path given to
/// IsWritableClip, with `drive`, `dir` and `fname` null and `ext` a buffer
/// of 256 bytes that it does not clear first. Afterwards `ext` must hold a
/// NUL-terminated string of at most 256 bytes, NUL included: the path's
/// extension with its leading dot (".hdr"), or an empty string when it has
/// none. Which dot starts an extension, and what the other parts receive,
/// is the host's to choose; the stand-in takes the last dot of the last path
/// component and fills a drive of 3 bytes and a dir and fname of 256.
extern "C" ORVUTIL_API void orvOSSplitPath(const char* path, char* drive, char* dir, char* fname,
                                           char* ext);

#endif

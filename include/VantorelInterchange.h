// SPDX-License-Identifier: Apache-2.0
/**
 * @file
 * What the two interchange companions share: the frame rates, the status
 * codes, the severity of a diagnostic, the read modes, the deletion of a
 * chain they gave and the texts of a clip read from a const chain.
 *
 * VantorelEdl.h (CMX 3600) and VantorelOtio.h (OpenTimelineIO) include it,
 * so that a chain read from either format is used, written and deleted
 * alike. Its calls are exported by VantorelEdl, which the .otio companion
 * links too; a host links Vantorel::VantorelEdl (or VantorelOtio) for them.
 *
 * @par Status codes
 *   Every function of the companions that can fail returns a std::int32_t
 *   status. -1, -3 and -4 mean what they mean in Vantorel.h; -2 is not used.
 *
 *        0   EDL_OK             success (a reader: warnings may have come)
 *       -1   EDL_NULL           a pointer the call needs is null
 *       -3   EDL_NO_MEMORY      OrvAlloc gave no block, or a text is too long
 *                               for a 32-bit block size
 *       -4   EDL_TOO_SMALL      the caller's output buffer is too short
 *       -5   EDL_BAD_RATE       the rate is not one of EdlRate
 *       -6   EDL_TC_SYNTAX      the text is not a timecode (HH:MM:SS:FF)
 *       -7   EDL_TC_FIELD       minutes or seconds of 60 or more, or frames
 *                               at or above the rate's nominal frame count
 *       -8   EDL_TC_DROP_LABEL  a drop-frame label that is skipped
 *       -9   EDL_TC_CEILING     a frame past EdlLastTimecodeFrame(rate)
 *      -10   EDL_LIST_ERRORS    the reader found errors; no chain is given
 *      -11   EDL_UNWRITABLE     the writer cannot give a clip or the title
 *                               in its format so that it reads back the same
 *      -12   EDL_LIST_PARTIAL   a lenient read found errors: the chain holds
 *                               what could be read, the rest is left out
 *      -13   EDL_NOT_FOUND      a query found nothing (no M2 line; a clip
 *                               not in the chain)
 *      -14   EDL_BAD_OPTION     an option out of its range
 *
 *   EdlStatusText gives each code's meaning as a static text.
 */
#ifndef VANTOREL_INTERCHANGE_H
#define VANTOREL_INTERCHANGE_H

#include <cstdint>

#include "Vantorel.h"

/// Marks what VantorelEdl exports: dllexport while building the DLL,
/// dllimport for its users, default visibility elsewhere; empty for a
/// static build, which builds the core and this library static alike
/// (VANTOREL_STATIC).
#if defined(VANTOREL_STATIC)
#define VANTOREL_EDL_API
#elif defined(_WIN32)
#if defined(VANTOREL_EDL_BUILDING)
#define VANTOREL_EDL_API __declspec(dllexport)
#else
#define VANTOREL_EDL_API __declspec(dllimport)
#endif
#else
#define VANTOREL_EDL_API __attribute__((visibility("default")))
#endif

/// @name Status codes (see the table at the top)
/// @{
constexpr std::int32_t EDL_OK = 0;              ///< success
constexpr std::int32_t EDL_NULL = -1;           ///< a needed pointer is null
constexpr std::int32_t EDL_NO_MEMORY = -3;      ///< OrvAlloc or `new` gave no memory
constexpr std::int32_t EDL_TOO_SMALL = -4;      ///< the output buffer is too short
constexpr std::int32_t EDL_BAD_RATE = -5;       ///< not an EdlRate
constexpr std::int32_t EDL_TC_SYNTAX = -6;      ///< not a timecode
constexpr std::int32_t EDL_TC_FIELD = -7;       ///< a timecode field out of range
constexpr std::int32_t EDL_TC_DROP_LABEL = -8;  ///< a skipped drop-frame label
constexpr std::int32_t EDL_TC_CEILING = -9;     ///< past the frame ceiling
constexpr std::int32_t EDL_LIST_ERRORS = -10;   ///< the list has errors; no chain
constexpr std::int32_t EDL_UNWRITABLE = -11;    ///< not expressible in the format
constexpr std::int32_t EDL_LIST_PARTIAL = -12;  ///< lenient: errors, the rest read
constexpr std::int32_t EDL_NOT_FOUND = -13;     ///< a query found nothing
constexpr std::int32_t EDL_BAD_OPTION = -14;    ///< an option out of range
/// @}

/**
 * What a status code means, for a person: "success", "a needed pointer is
 * null", ...; a static text, never released. A value that is no status
 * code gives "not a VantorelEdl status code"; never null.
 */
VANTOREL_EDL_API const char* EdlStatusText(std::int32_t status);

/**
 * A frame rate and its way of counting timecode. The values are 0 to 9;
 * any other value is refused with EDL_BAD_RATE.
 *
 * 23.976 counts like 24, and 29.97 and 59.94 non-drop like 30 and 60: the
 * labels are the same, only the clock differs. Drop-frame counting skips
 * the labels ;00 and ;01 (;00 to ;03 at 59.94) at the start of every
 * minute except minutes 00, 10, 20, 30, 40 and 50.
 */
enum class EdlRate : std::uint32_t {
    Fps23_976 = 0,   ///< 24000/1001, counted as 24
    Fps24 = 1,       ///< 24
    Fps25 = 2,       ///< 25
    Fps29_97 = 3,    ///< 30000/1001, non-drop, counted as 30
    Fps29_97DF = 4,  ///< 30000/1001, drop-frame
    Fps30 = 5,       ///< 30
    Fps50 = 6,       ///< 50
    Fps59_94 = 7,    ///< 60000/1001, non-drop, counted as 60
    Fps59_94DF = 8,  ///< 60000/1001, drop-frame
    Fps60 = 9,       ///< 60
};

/// How grave a diagnostic of either reader is.
enum class EdlSeverity : std::uint32_t {
    Error = 0,    ///< the line or item cannot be read as it stands
    Warning = 1,  ///< read, but a person may want to look
};

/// How a reader meets an error (EdlReadOptions::mode, OtioReadOptions::mode).
enum class EdlReadMode : std::uint32_t {
    /// Any error gives EDL_LIST_ERRORS and no chain: for a conform that
    /// must not miss an event.
    Strict = 0,
    /// Each unreadable event (an EDL's event line, a .otio's item) is
    /// reported and left out, and the rest is given as a chain with
    /// EDL_LIST_PARTIAL.
    Lenient = 1,
};

/// @name Chains the readers give
/// @{

/**
 * Deletes `first` and every clip after it through pNext, releasing their
 * texts; clips before it are left alone. Null does nothing. Use it for
 * chains EdlRead or OtioRead gave, or clips made with VantorelEdl's `new`.
 * The chain must end (a pNext that loops is not followed safely).
 */
VANTOREL_EDL_API void EdlDeleteChain(CClip* first);
/// @}

/// @name Texts of a const clip
/// Each gives a text of the clip read through a const pointer: the clip's
/// own NUL-terminated block (pszClipName, pszName, pszReel, pszComment), or
/// null when the clip has none or `clip` is null. The text is lent: it
/// lives until that text of the clip is set again or the clip is deleted,
/// and is not to be written or released. A copy of one comes from the
/// clip's getters (CClip::Name and the others), which need a clip that is
/// not const. None calls the host.
/// @{
VANTOREL_EDL_API const char* EdlClipClipName(const CClip* clip);  ///< the clip name field
VANTOREL_EDL_API const char* EdlClipName(const CClip* clip);      ///< the name
VANTOREL_EDL_API const char* EdlClipReel(const CClip* clip);      ///< the reel
VANTOREL_EDL_API const char* EdlClipComment(const CClip* clip);   ///< the comment
/// @}

#endif

// SPDX-License-Identifier: Apache-2.0
// Windows-1252, the code page of the lists that are not UTF-8: a list's
// bytes go to a .otio as UTF-8 as this page reads them, and come back.
#ifndef VANTOREL_OTIO_WINDOWS1252_H
#define VANTOREL_OTIO_WINDOWS1252_H

#include <cstddef>
#include <cstdint>

namespace vantorel::otio {

// The character of a byte of 128 to 255 (the five the page leaves undefined
// are the C1 controls of their number, as web browsers read them).
std::uint32_t Windows1252Character(unsigned char byte);

// Whether the `length` bytes at `text` are UTF-8 as a JSON reader takes it:
// no overlong form, no surrogate, nothing past U+10FFFF.
bool IsUtf8(const char* text, std::size_t length);

// The NUL-ended UTF-8 `text` as Windows-1252, in place (never longer); a
// character the page has not, or a byte that is no UTF-8, stays as it is
// and sets *kept. False when the text is not changed.
bool ToWindows1252(char* text, bool* kept);

}  // namespace vantorel::otio

#endif

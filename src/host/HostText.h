// SPDX-License-Identifier: Apache-2.0
// Owned texts: the one path from a caller's text to a block of the host's.
#ifndef VANTOREL_HOSTTEXT_H
#define VANTOREL_HOSTTEXT_H

namespace vantorel {

// A copy of `text` with its NUL in a block of length + 3 bytes from
// OrvAlloc, or null when the block is refused or the size does not fit in
// 32 bits (then OrvAlloc is not asked).
char* DuplicateText(const char* text);

}  // namespace vantorel

#endif

// SPDX-License-Identifier: Apache-2.0
// Where a text handed to a clip lies: in one of the blocks the clip holds,
// which a setter may release or rewrite before the text is read, or not.
#ifndef VANTOREL_CLIPBLOCKS_H
#define VANTOREL_CLIPBLOCKS_H

#include <initializer_list>

namespace vantorel {

// True when `text` points into the NUL-terminated text held at `block`;
// false when either is null.
bool TextLiesIn(const char* text, const char* block);

// True when `text` lies in any of `blocks` (null ones lie nowhere).
bool TextLiesInAny(const char* text, std::initializer_list<const char*> blocks);

}  // namespace vantorel

#endif

// SPDX-License-Identifier: Apache-2.0
// Where a text handed to a clip lies: in one of the blocks the clip holds,
// which a setter may release or rewrite before the text is read, or not.
#ifndef VANTOREL_CLIPBLOCKS_H
#define VANTOREL_CLIPBLOCKS_H

#include "Vantorel.h"

namespace vantorel {

// True when `text` points into the NUL-terminated text held at `block`;
// false when either is null.
bool TextLiesIn(const char* text, const char* block);

// True when `text` lies in any of the four blocks of `held`, a clip's record.
bool LiesInHeldBlock(const char* text, const DCLIP& held);

}  // namespace vantorel

#endif

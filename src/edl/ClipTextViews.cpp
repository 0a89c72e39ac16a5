// SPDX-License-Identifier: Apache-2.0
// A clip's texts through a const pointer: the core keeps its const block
// accessors for derived classes, and its ABI is not to change for this.
#include "VantorelInterchange.h"

const char* EdlClipClipName(const CClip* clip) {
    return clip != nullptr ? clip->pszClipName : nullptr;
}

const char* EdlClipName(const CClip* clip) { return clip != nullptr ? clip->pszName : nullptr; }

const char* EdlClipReel(const CClip* clip) { return clip != nullptr ? clip->pszReel : nullptr; }

const char* EdlClipComment(const CClip* clip) {
    return clip != nullptr ? clip->pszComment : nullptr;
}

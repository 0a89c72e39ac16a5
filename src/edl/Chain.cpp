#include "VantorelEdl.h"

void EdlDeleteChain(CClip*) {}
const CClip* EdlEventLast(const CClip* clip) { return clip; }

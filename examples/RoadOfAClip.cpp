#include <cstdio>

#include "Vantorel.h"

int main() {
    CClip clip(0, 90, 1000, 900, 600, "TAKE1", "Harbour at dawn", nullptr, 1, "REEL07", nullptr);
    clip.SetEffect(1, nullptr, 0xFFFFFFFF);
    std::printf("clip %s: frames %u to %u, effect %s\n", clip.pClipName(), clip.In(), clip.Last(),
                clip.szEffectName);
    return 0;
}

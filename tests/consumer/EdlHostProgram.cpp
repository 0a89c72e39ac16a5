// SPDX-License-Identifier: Apache-2.0
// A host program of the EDL companion, built against the installed
// package: a list read into clips, a walk over the chain, the list written
// back, and the chain deleted in one call. Exit status 0 when all holds.
#include <cstdio>
#include <cstring>

#include "VantorelEdl.h"

int main() {
    const char text[] =
        "TITLE: HOST\n"
        "FCM: NON-DROP FRAME\n"
        "\n"
        "001  BL       V     C        00:00:00:00 00:00:00:00 01:00:00:00 01:00:00:00\n"
        "001  REEL07   B     D    030 01:00:10:00 01:00:15:00 01:00:00:00 01:00:05:00\n"
        "* FROM CLIP NAME: black\n"
        "* TO CLIP NAME: harbour at dawn\n";
    EdlReadResult read{};
    if (EdlRead(text, sizeof text - 1, EdlRate::Fps30, nullptr, nullptr, &read) != EDL_OK ||
        read.clipCount != 2) {
        std::printf("FAILED: the list reads into two clips\n");
        return 1;
    }
    int events = 0;
    for (const CClip* c = read.first; c != nullptr; c = EdlEventLast(c)->pNext) ++events;
    const bool mapped = events == 1 && IsSpecialClip(read.first->pszClipName) == 1 &&
                        std::strcmp(read.last->pszName, "harbour at dawn") == 0 &&
                        read.last->dwEffectLen == 30;
    char out[sizeof text];
    EdlWriteResult written{};
    const std::int32_t status = EdlWrite(read.first, read.rate, text + read.titleOffset,
                                         read.titleLength, out, sizeof out, &written);
    EdlDeleteChain(read.first);
    if (!mapped || status != EDL_OK || std::strcmp(out, text) != 0) {
        std::printf("FAILED: the list maps onto the clips and writes back the same\n");
        return 1;
    }
    std::printf("VantorelEdl: the installed package reads and writes a list\n");
    return 0;
}

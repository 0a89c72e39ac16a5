// SPDX-License-Identifier: Apache-2.0
// The embedding host's program: Vantorel, built in the host's tree, takes
// its blocks from the host's own OrvUtil and gives every one back.
// Exit status 0 when all holds.
#include <cstdio>
#include <cstring>

#include "OrvUtil.h"
#include "Vantorel.h"

#ifndef EMBEDDING_HOST_ORVUTIL_H
#error "Vantorel's OrvUtil.h was found in place of the host's own"
#endif

int main() {
    int failures = 0;
    auto check = [&failures](bool ok, const char* what) {
        if (!ok) {
            std::printf("FAILED: %s\n", what);
            ++failures;
        }
    };
    {
        CClip clip;
        check(clip.SetName("TAKE1") == 0, "SetName succeeds");
        check(clip.pName() != nullptr && std::strcmp(clip.pName(), "TAKE1") == 0,
              "the clip holds its name");
        check(HostBlocksOut() > 0, "the name's block came from the host's OrvAlloc");
        check(IsWritableClip("/media/take1.hdr") == 1,
              "the host's path splitter gives the extension");
    }
    check(HostBlocksOut() == 0, "every block went back through the host's OrvFree");
    if (failures == 0) std::printf("Vantorel embedded: every block from the host's OrvUtil\n");
    return failures == 0 ? 0 : 1;
}

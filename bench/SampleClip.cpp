// SPDX-License-Identifier: Apache-2.0
#include "SampleClip.h"

#include <array>
#include <cstdio>

namespace bench {

const char* SampleChannelName(std::uint32_t i) {
    // Built once, on the first call, so returned pointers stay valid until the program exits.
    // Index 5 gives "Ambience 6"; indexes from MAX_CHANS on wrap around.
    static const auto names = [] {
        static const char* const kWords[] = {"Dialogue", "Ambience", "Music", "Effects spot"};
        std::array<std::array<char, 32>, MAX_CHANS> table{};
        for (std::uint32_t c = 0; c < MAX_CHANS; ++c) {
            std::snprintf(table[c].data(), table[c].size(), "%s %u", kWords[c % 4], c + 1);
        }
        return table;
    }();
    return names[i % MAX_CHANS].data();
}

}  // namespace bench

// SPDX-License-Identifier: Apache-2.0
#include "HostText.h"

#include <cstdint>
#include <cstring>

#include "OrvUtil.h"

namespace vantorel {

namespace {
// Two bytes beyond the NUL: the size hosts of this library have always seen.
constexpr std::size_t kTextSlack = 3;
}  // namespace

char* DuplicateText(const char* text) {
    const std::size_t length = std::strlen(text);
    if (length > UINT32_MAX - kTextSlack) return nullptr;
    auto* block = static_cast<char*>(OrvAlloc(static_cast<std::uint32_t>(length + kTextSlack)));
    if (block != nullptr) std::memcpy(block, text, length + 1);
    return block;
}

}  // namespace vantorel

#include "HostText.h"

#include <cstdint>
#include <cstring>
#include <functional>

#include "OrvUtil.h"

namespace vantorel {

namespace {
// Two bytes beyond the NUL: the size hosts of this library have always seen.
constexpr std::size_t kTextSlack = 3;
}  // namespace

char* DuplicateText(const char* text) {
    const std::size_t length = std::strlen(text);
    if (length > UINT32_MAX - kTextSlack) return nullptr;
    auto* block = static_cast<char*>(
        OrvAlloc(static_cast<std::uint32_t>(length + kTextSlack)));
    if (block != nullptr) std::memcpy(block, text, length + 1);
    return block;
}

bool TextLiesIn(const char* text, const char* block) {
    // std::less gives a total order even for pointers into different
    // objects, which the built-in comparison does not promise.
    const std::less<const char*> before;
    return !before(text, block) && !before(block + std::strlen(block), text);
}

}  // namespace vantorel

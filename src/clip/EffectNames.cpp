// SPDX-License-Identifier: Apache-2.0
#include "EffectNames.h"

#include <array>
#include <cstddef>

namespace vantorel {

namespace {

// One table row. Kinds have wide gaps between them, so a row's position is not its kind.
struct KindName {
    std::uint32_t kind;
    EffectName name;
};

template <std::size_t N>
constexpr EffectName Named(const char (&text)[N]) {
    // N counts the literal's NUL, so "Box" has N = 4 and length 3. The NUL still follows the text,
    // and StoreEffect copies it along with the name.
    return EffectName{text, N - 1};
}

// Every name exactly as hosts have always stored it ("Disolve" included).
constexpr KindName kDefaultNames[] = {
    {0, Named("Disolve")},
    {1, Named("Horizontal")},
    {2, Named("Vertical")},
    {3, Named("Upper left")},
    {4, Named("Upper right")},
    {5, Named("Lower right")},
    {6, Named("Lower left")},
    {7, Named("Four corners")},
    {8, Named("Four squares")},
    {21, Named("Barn doors vertical")},
    {22, Named("Barn doors horizontal")},
    {23, Named("Top center")},
    {24, Named("Right center")},
    {25, Named("Bottom center")},
    {26, Named("Left center")},
    {42, Named("Diagonal NE to SW")},
    {43, Named("Triangles top/bottom")},
    {44, Named("Triangles left/right")},
    {45, Named("Diagonal stripe SW to NE")},
    {46, Named("Diagonal stripe NW to SE")},
    {47, Named("Cross")},
    {48, Named("Diamond Box")},
    {61, Named("Wedge top")},
    {62, Named("Wedge right")},
    {63, Named("Wedge bottom")},
    {64, Named("Wedge left")},
    {65, Named("V")},
    {66, Named("V right")},
    {67, Named("V inverted")},
    {68, Named("V left")},
    {101, Named("Box")},
    {102, Named("Diamond")},
    {128, Named("4-point star")},
    {130, Named("Heart")},
    {201, Named("Radial 12 o'clock")},
    {202, Named("Radial 3 o'clock")},
    {203, Named("Radial 6 o'clock")},
    {204, Named("Radial 9 o'clock")},
    {241, Named("Radial top-left corner")},
    {242, Named("Radial bottom-left corner")},
    {243, Named("Radial bottom-right corner")},
    {244, Named("Radial top-right corner")},
    {245, Named("Radial top-left, bottom-right")},
    {246, Named("Radial bottom-left, top-right")},
    {500, Named("Disolve Inverted")},
    {501, Named("Horizontal Inverted")},
    {502, Named("Vertical Inverted")},
    {503, Named("Upper left Inverted")},
};

constexpr std::size_t kNameCount = sizeof kDefaultNames / sizeof kDefaultNames[0];
// Must be raised when a higher kind is added: BuildRowOfKind indexes by kind, and a kind at or
// past this limit would stop the compile-time evaluation.
constexpr std::uint32_t kKindLimit = 504;  // one past the highest named kind
// Marks a kind without a row; the assertion below keeps any real row number from equalling it.
constexpr std::uint8_t kNoName = 0xFF;
static_assert(kNameCount < kNoName, "row numbers must fit below kNoName");

// Row of each kind below kKindLimit, so a lookup is one indexed load.
constexpr std::array<std::uint8_t, kKindLimit> BuildRowOfKind() {
    std::array<std::uint8_t, kKindLimit> rows{};
    // Zero is a real row, "Disolve", so unnamed kinds must be overwritten with kNoName before the
    // real rows go in.
    for (auto& row : rows) row = kNoName;
    for (std::size_t i = 0; i < kNameCount; ++i) {
        // The cast loses nothing, as the assertion holds row numbers below 0xFF. If two rows
        // shared a kind, the later one would win.
        rows[kDefaultNames[i].kind] = static_cast<std::uint8_t>(i);
    }
    return rows;
}

constexpr std::array<std::uint8_t, kKindLimit> kRowOfKind = BuildRowOfKind();

}  // namespace

// The result points into the static table, so callers must not free it. Kind 21 finds row 9, "Barn
// doors vertical"; kind 9 finds kNoName and gives null.
const EffectName* DefaultEffectName(std::uint32_t kind) {
    // Must come before the array read; it also turns away 0xFFFFFFFF.
    if (kind >= kKindLimit) return nullptr;
    const std::uint8_t row = kRowOfKind[kind];
    return row == kNoName ? nullptr : &kDefaultNames[row].name;
}

}  // namespace vantorel

// SPDX-License-Identifier: Apache-2.0
// The default effect names as hosts know them, written out apart from the
// library's own table so that a slip in either shows: the expected values of
// the tests and of the range and effect fuzzer.
#ifndef VANTOREL_TESTS_EXPECTEDEFFECTNAMES_H
#define VANTOREL_TESTS_EXPECTEDEFFECTNAMES_H

#include <cstdint>

namespace expected {

struct KindName {
    std::uint32_t kind;
    const char* name;
};

// Exactly as hosts have always stored them, misspellings included.
inline constexpr KindName kDefaultNames[] = {
    {0, "Disolve"},
    {1, "Horizontal"},
    {2, "Vertical"},
    {3, "Upper left"},
    {4, "Upper right"},
    {5, "Lower right"},
    {6, "Lower left"},
    {7, "Four corners"},
    {8, "Four squares"},
    {21, "Barn doors vertical"},
    {22, "Barn doors horizontal"},
    {23, "Top center"},
    {24, "Right center"},
    {25, "Bottom center"},
    {26, "Left center"},
    {42, "Diagonal NE to SW"},
    {43, "Triangles top/bottom"},
    {44, "Triangles left/right"},
    {45, "Diagonal stripe SW to NE"},
    {46, "Diagonal stripe NW to SE"},
    {47, "Cross"},
    {48, "Diamond Box"},
    {61, "Wedge top"},
    {62, "Wedge right"},
    {63, "Wedge bottom"},
    {64, "Wedge left"},
    {65, "V"},
    {66, "V right"},
    {67, "V inverted"},
    {68, "V left"},
    {101, "Box"},
    {102, "Diamond"},
    {128, "4-point star"},
    {130, "Heart"},
    {201, "Radial 12 o'clock"},
    {202, "Radial 3 o'clock"},
    {203, "Radial 6 o'clock"},
    {204, "Radial 9 o'clock"},
    {241, "Radial top-left corner"},
    {242, "Radial bottom-left corner"},
    {243, "Radial bottom-right corner"},
    {244, "Radial top-right corner"},
    {245, "Radial top-left, bottom-right"},
    {246, "Radial bottom-left, top-right"},
    {500, "Disolve Inverted"},
    {501, "Horizontal Inverted"},
    {502, "Vertical Inverted"},
    {503, "Upper left Inverted"},
};

// The default name of `kind`, or an empty string for a kind without one.
inline const char* DefaultName(std::uint32_t kind) {
    for (const KindName& row : kDefaultNames) {
        if (row.kind == kind) return row.name;
    }
    return "";
}

}  // namespace expected

#endif

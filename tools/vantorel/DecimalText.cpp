// SPDX-License-Identifier: Apache-2.0
#include "DecimalText.h"

// Reads decimal digits into a number: nine at most, so uint32_t cannot overflow, and *value
// changes only on success.
bool DecimalOf(const std::string& text, std::uint32_t* value) {
    if (text.empty() || text.size() > 9) return false;
    std::uint32_t digits = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        digits = digits * 10 + static_cast<std::uint32_t>(c - '0');
    }
    *value = digits;
    return true;
}

// SPDX-License-Identifier: Apache-2.0
// Numbers of the command line, in decimal digits alone.
#ifndef VANTOREL_TOOL_DECIMALTEXT_H
#define VANTOREL_TOOL_DECIMALTEXT_H

#include <cstdint>
#include <string>

/// The value of one to nine decimal digits; false for any other text.
bool DecimalOf(const std::string& text, std::uint32_t* value);

#endif

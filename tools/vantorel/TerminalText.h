// SPDX-License-Identifier: Apache-2.0
// Texts of a list as they may go to a terminal, and the columns they take
// there.
#ifndef VANTOREL_TOOL_TERMINALTEXT_H
#define VANTOREL_TOOL_TERMINALTEXT_H

#include <cstddef>
#include <string>
#include <string_view>

/// `text` safe to print: every control byte (0x00 to 0x1f, 0x7f, and the C1
/// controls U+0080 to U+009F in UTF-8) and every byte that is not part of
/// well-formed UTF-8 as \xNN (lower-case hex), so that a list can send no
/// escape sequence to the terminal; all else as it is.
std::string ShownText(std::string_view text);
/// ShownText's text after the end of *out.
void AppendShownText(std::string_view text, std::string* out);

/// true when `text` is well-formed UTF-8 (ASCII included).
bool IsUtf8(std::string_view text);

/// The columns a terminal gives `shown`, a text as ShownText gives it: two
/// for East Asian wide and full-width characters, none for combining marks
/// and zero-width characters, one for every other character.
std::size_t DisplayWidth(std::string_view shown);

/// `shown` whole when it takes `width` columns or fewer; else cut to the
/// characters that fit in width - 1 and "…" after them.
std::string CutToWidth(std::string_view shown, std::size_t width);

#endif

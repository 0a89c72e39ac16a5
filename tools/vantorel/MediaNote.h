// SPDX-License-Identifier: Apache-2.0
// The notes of a clip's comment that name its media.
#ifndef VANTOREL_TOOL_MEDIANOTE_H
#define VANTOREL_TOOL_MEDIANOTE_H

#include <string_view>

/// true when `line` begins "* FROM CLIP:", "* FROM FILE:" or "* SOURCE
/// FILE:" (in any letter case, as the readers take them), *value then the
/// file or URL after it, blanks around it dropped.
bool IsMediaNote(std::string_view line, std::string_view* value);

/// true when `line` begins with `start` (upper case) in any letter case.
bool StartsWithAnyCase(std::string_view line, std::string_view start);

#endif

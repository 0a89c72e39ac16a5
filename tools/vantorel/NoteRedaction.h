// SPDX-License-Identifier: Apache-2.0
// Lists for vendors (--redact, --keep-notes): the notes and comments of
// each clip removed, but for what the list needs to be played and
// conformed: the media, the names, and the lines that say timing.
#ifndef VANTOREL_TOOL_NOTEREDACTION_H
#define VANTOREL_TOOL_NOTEREDACTION_H

#include <vector>

#include "NamePattern.h"

struct InputList;

/// Removes from each clip's comment every line but those that stay
/// (RedactionKeeps) and those a pattern of `keep` matches as written.
void RedactNotes(const std::vector<NamePattern>& keep, InputList* list);

#endif

// SPDX-License-Identifier: Apache-2.0
// The one place where the tool leaves memory to the operating system.
#ifndef VANTOREL_TOOL_EXITRELEASE_H
#define VANTOREL_TOOL_EXITRELEASE_H

#include "VantorelEdl.hpp"

/// Keeps the chain, undeleted, until the process exits, which gives its
/// memory back whole: deleting a million clips one by one, just before
/// exiting, costs more than reading them did. A static pointer holds it,
/// so that memory checkers see it still reachable, not lost. Called on the
/// way out, for up to four chains (the list's, and the clips its selection
/// dropped); a chain past those is deleted.
void LeaveChainToExit(vedl::Chain chain);

#endif

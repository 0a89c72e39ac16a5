// SPDX-License-Identifier: Apache-2.0
#include "ExitRelease.h"

namespace {

// A pointer, not a vedl::Chain: an owner's destructor at exit would delete
// the chain after all.
CClip* chainLeftToExit = nullptr;

}  // namespace

void LeaveChainToExit(vedl::Chain chain) { chainLeftToExit = chain.release(); }

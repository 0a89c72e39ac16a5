// SPDX-License-Identifier: Apache-2.0
#include "ExitRelease.h"

namespace {

// Pointers, not vedl::Chain: an owner's destructor at exit would delete the
// chains after all.
constexpr int kChainsLeft = 4;
CClip* chainsLeftToExit[kChainsLeft] = {};
int chainsLeft = 0;

}  // namespace

void LeaveChainToExit(vedl::Chain chain) {
    if (chainsLeft < kChainsLeft) chainsLeftToExit[chainsLeft++] = chain.release();
}

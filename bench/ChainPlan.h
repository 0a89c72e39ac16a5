// SPDX-License-Identifier: Apache-2.0
// The chain floor's plan (floors::ChainPlan) of a list: what EdlRead gives
// each clip, and the order in which it takes their blocks, learned from one
// read of the list whose OrvAlloc calls are traced.
#ifndef VANTOREL_BENCH_CHAINPLAN_H
#define VANTOREL_BENCH_CHAINPLAN_H

#include <string>

#include "Floors.h"
#include "VantorelEdl.h"

namespace bench {

// False when the list does not read, when the read takes a block that no
// clip holds at its end (a text replaced, a long comment's scratch), or when
// the chain the plan builds is not the read's, clip for clip, from as many
// OrvAlloc calls: the floor would not make the read's calls.
bool PlanChain(const std::string& text, EdlRate rate, floors::ChainPlan* plan);

}  // namespace bench

#endif

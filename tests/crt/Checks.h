// SPDX-License-Identifier: Apache-2.0
// The checks of the C-run-time-only programs of the companions: a failed
// one is printed and counted, and the program ends on one verdict.
#ifndef VANTOREL_TESTS_CRT_CHECKS_H
#define VANTOREL_TESTS_CRT_CHECKS_H

#include <cstdio>

#include "HostLedger.h"

inline int checkFailures = 0;

// `what` failed; `about` says of what (a list, a rate).
inline void Check(bool ok, const char* about, const char* what) {
    if (!ok) {
        std::printf("FAILED: %s: %s\n", about, what);
        ++checkFailures;
    }
}

// The host got every block back and nothing foreign, then the verdict: 0
// after `passed` is printed, 1 after the count of failed checks.
inline int Verdict(const char* passed) {
    Check(LedgerLiveBlockCount() == 0, "the host", "every block came back");
    Check(LedgerFaultCount() == 0, "the host", "no block came back twice, nothing foreign");
    if (checkFailures != 0) {
        std::printf("%d checks failed\n", checkFailures);
        return 1;
    }
    std::printf("%s\n", passed);
    return 0;
}

#endif

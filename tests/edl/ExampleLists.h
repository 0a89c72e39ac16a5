// SPDX-License-Identifier: Apache-2.0
// The lists of tests/edl/data, built into the test program.
#ifndef VANTOREL_TESTS_EDL_EXAMPLELISTS_H
#define VANTOREL_TESTS_EDL_EXAMPLELISTS_H

#include <cstddef>

struct ExampleList {
    const char* name;   // file name, e.g. "cuts.edl"
    const char* bytes;  // the file's bytes, not NUL-terminated as far as a test knows
    std::size_t length;
};

extern const ExampleList kExampleLists[];
extern const std::size_t kExampleListCount;

#endif

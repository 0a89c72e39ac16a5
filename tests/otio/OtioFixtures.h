// SPDX-License-Identifier: Apache-2.0
// The timelines of tests/otio/data, built into the test program.
#ifndef VANTOREL_TESTS_OTIO_OTIOFIXTURES_H
#define VANTOREL_TESTS_OTIO_OTIOFIXTURES_H

#include <cstddef>

#include "ExampleLists.h"

extern const ExampleList kOtioFixtures[];
extern const std::size_t kOtioFixtureCount;

#endif

// A fixture for tests that run the library over the instrumented host: each
// test starts with a clean record and ends with no fault and no live block.
#ifndef VANTOREL_TESTS_HOSTFIXTURE_H
#define VANTOREL_TESTS_HOSTFIXTURE_H

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "InstrumentedHost.h"

namespace testhost {

// The calls of one kind since the last reset, in order.
inline std::vector<TestHostCall> CallsOf(TestHostCallKind kind) {
    std::vector<TestHostCall> calls;
    for (std::size_t i = 0; i < TestHostCallCount(); ++i) {
        if (TestHostCallAt(i)->kind == kind) calls.push_back(*TestHostCallAt(i));
    }
    return calls;
}

// Every fault the host has seen, one per line.
inline std::string Faults() {
    std::string text;
    for (std::size_t i = 0; i < TestHostFaultCount(); ++i) {
        text += TestHostFaultAt(i);
        text += '\n';
    }
    return text;
}

}  // namespace testhost

class HostTest : public ::testing::Test {
protected:
    void SetUp() override { TestHostReset(); }
    void TearDown() override {
        EXPECT_EQ(TestHostFaultCount(), 0u) << testhost::Faults();
        EXPECT_EQ(TestHostLiveBlockCount(), 0u) << "blocks still live at the end of the test";
        TestHostReset();
    }
};

#endif

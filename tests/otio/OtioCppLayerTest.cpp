// SPDX-License-Identifier: Apache-2.0
// VantorelOtio.hpp: the timeline's name whole at any length, the
// diagnostics once, the text OtioWrite gives, and a refused block as one
// status with no chain.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "ClipTesting.h"
#include "OtioTesting.h"
#include "VantorelOtio.hpp"

namespace {

// Drives the C++ calls votio::Read, Write and WriteTo over the text of harbour.otio, mostly with
// its name swapped by Named. Each test starts from a fresh read, then checks the returned status,
// text, name, diagnostics and chain together. Write is held against a direct call of OtioWrite,
// and WriteTo against Write, so the three must agree byte for byte. Failures are provoked too: a
// looped chain, a callable that stops or throws, and each allocation refused in turn.
class OtioCppLayerTest : public HostTest {};

// harbour.otio with the timeline's name written as the JSON string `json`.
std::string Named(const std::string& json) {
    // The string goes into the text as it is, so quotes and non-ASCII characters must already be
    // escaped by the caller. The expectation does not stop the function: with no match, replace
    // would throw std::out_of_range.
    std::string text = otiotest::Fixture("harbour.otio");
    const std::string name = "\"name\": \"harbour\"";
    const std::size_t at = text.find(name);
    EXPECT_NE(at, std::string::npos);
    return text.replace(at, name.size(), "\"name\": \"" + json + "\"");
}

TEST_F(OtioCppLayerTest, TheNameComesWholeAtAnyLength) {
    // Either side of the room of the first read, escapes shorter decoded
    // than written, and an empty name.
    const std::string n300(300, 'n');
    // The last row is 258 bytes as written (240 and three escapes of 6) but 246 once decoded, two
    // for each character. The row before it is 308 written and 303 decoded.
    const struct {
        std::string json;
        std::string name;
    } cases[] = {
        {"", ""},
        {std::string(255, 'a'), std::string(255, 'a')},
        {std::string(256, 'b'), std::string(256, 'b')},
        {n300 + "\\u00e9\\\"", n300 + "\xC3\xA9\""},
        {std::string(240, 'c') + "\\u00e9\\u00e9\\u00e9",
         std::string(240, 'c') + "\xC3\xA9\xC3\xA9\xC3\xA9"},
    };
    for (const auto& c : cases) {
        const std::string text = Named(c.json);
        votio::Timeline read = votio::Read(text);
        ASSERT_EQ(read.status, votio::Status::Ok) << c.json.size();
        EXPECT_EQ(read.name, c.name);
        // The length counts decoded UTF-8 bytes, not the bytes of the JSON string.
        EXPECT_EQ(read.result.nameLength, c.name.size());
        EXPECT_EQ(read.result.clipCount, 3u);  // with the dissolve's outgoing side
        EXPECT_FALSE(read.chain.empty());
    }
}

TEST_F(OtioCppLayerTest, DiagnosticsComeOnceWhenTheNameIsReadAgain) {
    const std::string text = Named(std::string(400, 'd'));
    const std::string stray = "\"OTIO_SCHEMA\": \"Timeline.1\",";
    std::string warned = text;
    warned.replace(warned.find(stray), stray.size(), stray + " \"stray\": 1,");
    OtioReadOptions options{};
    options.mode = EdlReadMode::Lenient;
    votio::Timeline read = votio::Read(warned, &options);
    ASSERT_EQ(read.status, votio::Status::Ok);
    EXPECT_EQ(read.name.size(), 400u);
    // Were the diagnostics of both reads gathered, there would be two here against a count of one.
    ASSERT_EQ(read.diagnostics.size(), read.result.warningCount);
    ASSERT_EQ(read.diagnostics.size(), 1u);
    EXPECT_EQ(read.diagnostics[0].problem, OtioProblem::NotKept);
    EXPECT_EQ(read.diagnostics[0].line, 2u);
    EXPECT_GT(read.diagnostics[0].column, 1u);
}

TEST_F(OtioCppLayerTest, WriteGivesOtioWritesTextOrWhyNot) {
    votio::Timeline read = votio::Read(otiotest::Fixture("harbour.otio"));
    ASSERT_EQ(read.status, votio::Status::Ok);
    const votio::Written written = votio::Write(read.chain.first(), read.result.rate, read.name);
    ASSERT_EQ(written.status, votio::Status::Ok);
    // Sized to exactly the reported length, so OtioWrite must succeed with no room left for a
    // terminator.
    std::string text(written.result.length, '\0');
    OtioWriteResult result{};
    ASSERT_EQ(OtioWrite(read.chain.first(), read.result.rate, read.name.data(), read.name.size(),
                        text.data(), text.size(), &result),
              EDL_OK);
    EXPECT_EQ(written.text, text);

    CClip* first = read.chain.first();
    CClip* last = read.result.last;
    last->pNext = first;  // a loop: refused at the clip it comes back to
    const votio::Written looped = votio::Write(first, read.result.rate, read.name);
    // The loop is cut before the checks, so the chain ends again by the time read is destroyed.
    last->pNext = nullptr;
    EXPECT_EQ(looped.status, votio::Status::Unwritable);
    EXPECT_TRUE(looped.text.empty());
    EXPECT_EQ(looped.result.failedClip, first);
    EXPECT_EQ(looped.result.problem, OtioProblem::ChainLoop);
}

// WriteTo hands the pieces of Write's text to a callable: a false from it
// is Status::TooSmall, and its exception comes out of WriteTo.
TEST_F(OtioCppLayerTest, WriteToHandsThePiecesOverAndStops) {
    votio::Timeline read = votio::Read(otiotest::Fixture("harbour.otio"));
    ASSERT_EQ(read.status, votio::Status::Ok);
    const votio::Written written = votio::Write(read.chain.first(), read.result.rate, read.name);
    std::string taken;
    const votio::Streamed streamed = votio::WriteTo(read.chain.first(), read.result.rate, read.name,
                                                    [&](std::string_view piece) {
                                                        taken += piece;
                                                        return true;
                                                    });
    EXPECT_EQ(streamed.status, votio::Status::Ok);
    EXPECT_EQ(streamed.result.length, written.text.size());
    EXPECT_EQ(taken, written.text);

    const votio::Streamed stopped = votio::WriteTo(read.chain.first(), read.result.rate, read.name,
                                                   [](std::string_view) { return false; });
    EXPECT_EQ(stopped.status, votio::Status::TooSmall);
    // The callable refuses the first piece, so no length is reported.
    EXPECT_EQ(stopped.result.length, 0u);
    EXPECT_THROW(votio::WriteTo(read.chain.first(), read.result.rate, read.name,
                                [](std::string_view) -> bool { throw std::runtime_error("full"); }),
                 std::runtime_error);
}

TEST_F(OtioCppLayerTest, ARefusedBlockIsNoMemoryWithNoChain) {
    const std::string text = Named(std::string(300, 'e'));
    // Refuses the first block, then the second, and so on, until a read needs fewer than n blocks
    // and succeeds. The 300-byte name brings the blocks of the repeated read into the sweep.
    for (std::size_t n = 1;; ++n) {
        TestHostRefuseAllocation(n);
        votio::Timeline read = votio::Read(text);
        // Lifted before the checks, whose own allocations must not be refused.
        TestHostRefuseAllocation(0);
        if (read.status == votio::Status::Ok) break;
        // An assertion, since any other status would keep the loop going without end.
        ASSERT_EQ(read.status, votio::Status::NoMemory) << "block " << n;
        EXPECT_TRUE(read.chain.empty());
        EXPECT_EQ(read.result.first, nullptr);
        EXPECT_EQ(read.result.clipCount, 0u);
    }
}

}  // namespace

// SPDX-License-Identifier: Apache-2.0
// The stand-in OrvUtil, the one hosts without their own get: its blocks and
// its path splitter. This program loads the real stand-in, not the tests'
// instrumented one.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "OrvUtil.h"
#include "PathParts.h"

namespace {

// Runs the path splitter and the block allocator and checks both what they give and what they
// leave alone. For each row of a table, ExpectSplit makes four fresh buffers, splits the path into
// them and passes each to ExpectPart, which looks at the NUL, the text and the guard bytes behind
// the part. The allocator test keeps its blocks live together, gives each its own fill and reads
// the fills back before freeing. Rows share no state, so their order does not matter.
constexpr char kGuard = '\x7E';
constexpr std::size_t kGuardBytes = 16;

// A part buffer of the size callers provide, then guard bytes; no NUL
// anywhere, so an unwritten part shows.
struct Part {
    // Only the first partSize bytes belong to the part. The 16 bytes after them are for
    // guardIntact alone, and the splitter is never told about them.
    explicit Part(std::size_t partSize) : size(partSize), bytes(partSize + kGuardBytes, kGuard) {}
    char* get() { return bytes.data(); }
    // The strnlen bound matters when no NUL was written: the text is then size characters long,
    // guard bytes included, and the read stays inside the part.
    std::string text() const { return std::string(bytes.data(), strnlen(bytes.data(), size)); }
    bool terminated() const { return std::memchr(bytes.data(), '\0', size) != nullptr; }
    bool guardIntact() const {
        return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(size), bytes.end()) ==
               std::string(kGuardBytes, kGuard);
    }
    std::size_t size;
    std::vector<char> bytes;
};

struct SplitParts {
    Part drive{orvutil::kDriveSize};
    Part dir{orvutil::kDirSize};
    Part fname{orvutil::kFnameSize};
    Part ext{orvutil::kExtSize};
};

void ExpectPart(const Part& part, const std::string& want, const char* which) {
    SCOPED_TRACE(which);
    // An unwritten part fails here and again at the text, which is then a run of guard characters,
    // so a skipped part cannot pass for an empty one.
    EXPECT_TRUE(part.terminated());
    EXPECT_EQ(part.text(), want);
    EXPECT_TRUE(part.guardIntact()) << "written past the buffer";
}

struct SplitCase {
    std::string path, drive, dir, fname, ext;
    const char* why;
};

void ExpectSplit(const SplitCase& c) {
    SCOPED_TRACE(c.why);
    // New buffers for each case keep a part left from the row before from passing as this row's
    // result.
    SplitParts parts;
    orvOSSplitPath(c.path.c_str(), parts.drive.get(), parts.dir.get(), parts.fname.get(),
                   parts.ext.get());
    ExpectPart(parts.drive, c.drive, "drive");
    ExpectPart(parts.dir, c.dir, "dir");
    ExpectPart(parts.fname, c.fname, "fname");
    ExpectPart(parts.ext, c.ext, "ext");
}

TEST(OrvOSSplitPath, SplitsIntoDriveDirNameAndExtension) {
    // In every row the four expected parts, joined in order, give the path back: separators stay
    // with the directory, the dot with the extension and the colon with the drive.
    const SplitCase cases[] = {
        {"C:\\media\\take1.hdr", "C:", "\\media\\", "take1", ".hdr", "a drive and backslashes"},
        {"/media/take1.rtindex", "", "/media/", "take1", ".rtindex", "slashes, no drive"},
        {"media/cuts\\take1.dhdr", "", "media/cuts\\", "take1", ".dhdr", "both separators"},
        {"c:take1.Rtin", "c:", "", "take1", ".Rtin", "a drive without a directory"},
        {"take1", "", "", "take1", "", "no extension"},
        {"take.1/clip", "", "take.1/", "clip", "", "a dot in a directory is no extension"},
        {"a\\b.c/take.v2.hdr", "", "a\\b.c/", "take.v2", ".hdr", "the last dot counts"},
        {"take1.", "", "", "take1", ".", "a lone dot"},
        {"media/.hdr", "", "media/", "", ".hdr", "a leading dot starts the extension"},
        {"C:\\", "C:", "\\", "", "", "the root"},
        {"media/", "", "media/", "", "", "a directory alone"},
        {"1:take.hdr", "", "", "1:take", ".hdr", "only a letter makes a drive"},
        {"C", "", "", "C", "", "too short for a drive"},
    };
    for (const SplitCase& c : cases) ExpectSplit(c);
}

TEST(OrvOSSplitPath, CutsLongPartsToTheirBuffers) {
    // With the dot in front this makes kExtSize - 1 characters, so the NUL takes the last byte of
    // the buffer.
    const std::string longest(orvutil::kExtSize - 2, 'e');  // 255 with the dot
    // Too long for any part. As an extension it keeps 254 letters, because the dot takes one of
    // the 255 places; as a name it keeps 255. As a directory it also keeps 255 letters, and the
    // closing slash is lost.
    const std::string longer(300, 'e');
    const SplitCase cases[] = {
        {"take." + longest, "", "", "take", "." + longest, "255 characters fit"},
        {"take." + longer, "", "", "take", "." + longer.substr(0, 254), "cut to 255 and a NUL"},
        {"d/" + longer + ".x", "", "d/", longer.substr(0, 255), ".x", "a long name is cut too"},
        {longer + "/n.x", "", longer.substr(0, 255), "n", ".x", "so is a long directory"},
    };
    for (const SplitCase& c : cases) ExpectSplit(c);
}

TEST(OrvOSSplitPath, SkipsNullPartBuffers) {
    Part ext(orvutil::kExtSize);
    orvOSSplitPath("C:\\media\\take1.rtin", nullptr, nullptr, nullptr, ext.get());
    ExpectPart(ext, ".rtin", "ext alone, as the library asks");

    SplitParts parts;
    // Null and real buffers alternate here, so a skipped part must not shift the text of the next
    // one.
    orvOSSplitPath("C:\\media\\take1.rtin", parts.drive.get(), nullptr, parts.fname.get(), nullptr);
    ExpectPart(parts.drive, "C:", "drive");
    ExpectPart(parts.fname, "take1", "fname");

    // Nothing is left to compare: the call only has to return without writing through a null
    // pointer.
    orvOSSplitPath("C:\\media\\take1.rtin", nullptr, nullptr, nullptr, nullptr);
}

TEST(OrvAlloc, GivesDistinctWritableBlocksThatOrvFreeTakes) {
    const std::uint32_t sizes[] = {0, 1, 3, 9, 259, 4096, 1u << 20};
    std::vector<unsigned char*> blocks;
    for (std::uint32_t size : sizes) {
        auto* block = static_cast<unsigned char*>(OrvAlloc(size));
        // An assertion that ends the test, since the memset below would write through a null
        // block.
        ASSERT_NE(block, nullptr) << size << " bytes";
        std::memset(block, static_cast<int>(blocks.size() + 1), size);
        blocks.push_back(block);
    }
    // The set drops equal pointers, so the sizes match only if all differ. This is the only check
    // that tells the zero-byte block from the others, as it has no fill to read.
    EXPECT_EQ(std::set<unsigned char*>(blocks.begin(), blocks.end()).size(), blocks.size());
    // Each block still holds its own fill: no two overlap.
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto fill = static_cast<unsigned char>(i + 1);
        for (std::uint32_t b = 0; b < sizes[i]; ++b) ASSERT_EQ(blocks[i][b], fill);
        // Each block is freed only after its own bytes were read, while the blocks still to be
        // checked stay allocated.
        OrvFree(blocks[i]);
    }
}

}  // namespace

// SPDX-License-Identifier: Apache-2.0
#include <cstdint>
#include <cstdio>
#include <string>

#include "Commands.h"

namespace {

const char* WhyUnwritable(EdlProblem problem) {
    switch (problem) {
        case EdlProblem::Reel:
            return "its reel is missing, or holds a blank or control byte";
        case EdlProblem::Name:
            return "its name holds a line break or only blanks";
        case EdlProblem::Comment:
            return "a kept line would not read back unchanged";
        case EdlProblem::Title:
            return "the title holds a line break";
        case EdlProblem::Effect:
            return "its transition has no CMX 3600 form";
        case EdlProblem::ChannelSet:
            return "its channels have no CMX 3600 form";
        case EdlProblem::TimeRange:
            return "a time lies past the last timecode of the rate";
        default:
            return "the library refused it";
    }
}

}  // namespace

int WriteList(const ReadList& list, const CommandLine&, const std::string& shownFile,
              std::FILE* out) {
    const EdlReadResult& read = list.result();
    const std::string& title = list.title();
    EdlWriteResult written{};
    std::int32_t status =
        EdlWrite(read.first, read.rate, title.data(), title.size(), nullptr, 0, &written);
    std::string text;
    if (status == EDL_OK || status == EDL_TOO_SMALL) {
        text.resize(static_cast<std::size_t>(written.length));
        status = EdlWrite(read.first, read.rate, title.data(), title.size(), &text[0], text.size(),
                          &written);
    }
    if (status == EDL_UNWRITABLE) {
        std::string where = "the list";
        if (written.failedClip != nullptr) {
            where = "event " + std::to_string(EventNumberOf(read.first, written.failedClip));
        }
        std::fprintf(stderr, "vantorel-edl: %s: %s cannot be written back: %s\n", shownFile.c_str(),
                     where.c_str(), WhyUnwritable(written.problem));
        return 1;
    }
    if (status != EDL_OK) {
        std::fprintf(stderr, "vantorel-edl: %s: the writer failed with status %d\n",
                     shownFile.c_str(), static_cast<int>(status));
        return 1;
    }
    std::fwrite(text.data(), 1, text.size(), out);
    return 0;
}

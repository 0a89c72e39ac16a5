// SPDX-License-Identifier: Apache-2.0
#include <cstdint>
#include <cstdio>
#include <string>

#include "Commands.h"
#include "ListEvents.h"

namespace {

// The event of `clip` by its number, as the list and the table give it.
std::string EventOf(const vedl::List& list, const CClip* clip) {
    EventWalk walk(list.result.first, list.result.rate);
    ListEvent event;
    while (walk.Next(&event)) {
        // The clip may be either line of a two-line event, and both lines go by the one event
        // number.
        if (event.first == clip || event.last == clip) return "event " + event.Number();
    }
    // Reached when the walk ends without meeting the clip; the message then still reads as a
    // sentence.
    return "a clip";
}

}  // namespace

// Has the list written into memory first and puts it on `out` only once the status is Ok, so a
// list that fails leaves no part of itself there. Returns 0 when done, 1 when the writer refuses
// or fails, and 2 when memory runs out.
int WriteList(const vedl::List& list, const CommandLine& line, const std::string& shownFile,
              std::FILE* out) {
    EdlWriteOptions options{};
    options.lineEnd = line.crlf ? EdlLineEnd::CrLf : EdlLineEnd::Lf;
    options.reelWidth = line.reelWidth;
    const vedl::Written written =
        vedl::Write(list.result.first, list.result.rate, list.title, &options);
    if (written.status == vedl::Status::Unwritable) {
        // The writer need not name a clip; without one the message speaks of the whole list.
        const std::string where = written.result.failedClip != nullptr
                                      ? EventOf(list, written.result.failedClip)
                                      : std::string("the list");
        std::fprintf(stderr, "vantorel-edl: %s: %s cannot be written back: %s\n", shownFile.c_str(),
                     where.c_str(), EdlProblemText(written.result.problem));
        return 1;
    }
    if (written.status == vedl::Status::NoMemory) {
        std::fprintf(stderr, "vantorel-edl: %s: not enough memory to write the list\n",
                     shownFile.c_str());
        return 2;
    }
    if (written.status != vedl::Status::Ok) {
        std::fprintf(stderr, "vantorel-edl: %s: the writer failed: %s\n", shownFile.c_str(),
                     vedl::StatusText(written.status));
        return 1;
    }
    // Written by its size and not as a C string, so a zero byte would not end it early.
    std::fwrite(written.text.data(), 1, written.text.size(), out);
    return 0;
}

// SPDX-License-Identifier: Apache-2.0
// vantorel-edl: reads a CMX 3600 edit decision list and lists, checks or
// writes it back (see kUsage).
#include <cstdint>
#include <cstdio>
#include <new>
#include <string>

#include "CommandLine.h"
#include "Commands.h"
#include "InputText.h"
#include "ReadList.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

constexpr int kDone = 0;
constexpr int kListFailed = 1;
constexpr int kUsageOrInput = 2;

int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "vantorel-edl: %s\n", message.c_str());
    return status;
}

int Run(int argc, const char* const* argv) {
    CommandLine line;
    std::string error;
    if (!ParseCommandLine(argc, argv, &line, &error)) return Fail(kUsageOrInput, error);
    if (line.help) {
        std::fputs(kUsage, stdout);
        return kDone;
    }
    InputText text;
    if (!text.Read(line.file, &error)) return Fail(kUsageOrInput, error);

    const std::string shownFile = line.file == "-" ? "<stdin>" : line.file;
    ReadList list;
    const std::int32_t status = list.Read(text.data(), text.size(), line.rate);
    text.Release();
    if (status == EDL_NO_MEMORY) {
        return Fail(kUsageOrInput, shownFile + ": not enough memory to read the list");
    }
    if (status != EDL_OK && status != EDL_LIST_ERRORS) {
        return Fail(kListFailed,
                    shownFile + ": the reader failed with status " + std::to_string(status));
    }
    // check reports on standard output; list and write keep it for the list.
    std::FILE* report = line.command == Command::Check ? stdout : stderr;
    for (const Diagnostic& diagnostic : list.diagnostics()) {
        std::fputs(FormatDiagnostic(shownFile, diagnostic).c_str(), report);
    }
    if (status == EDL_LIST_ERRORS) return kListFailed;

    switch (line.command) {
        case Command::Check:
            return kDone;
        case Command::List:
            PrintEventTable(list, stdout);
            return kDone;
        case Command::Write:
            return WriteList(list, shownFile, stdout);
    }
    return kDone;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The list is written with the writer's own LF line ends.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    int status;
    try {
        status = Run(argc, argv);
    } catch (const std::bad_alloc&) {
        return Fail(kListFailed, "out of memory");
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        return Fail(kUsageOrInput, "cannot write standard output");
    }
    return status;
}

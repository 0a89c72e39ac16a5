// SPDX-License-Identifier: Apache-2.0
#include "ToolProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts a child program with posix_spawn, its standard output discarded, waits for it with wait4
// and works out its cost from the usage the kernel hands back. A failed step, a death by signal or
// a nonzero exit status gives -1, and the peak is then left unwritten.
extern char** environ;

namespace bench {

double RunProcess(const char* const* argv, std::uint64_t* peakBytes) {
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return -1;
    pid_t child = 0;
    const int spawned =
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0) != 0
            ? -1
            : posix_spawn(&child, argv[0], &actions, nullptr, const_cast<char* const*>(argv),
                          environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this child alone; getrusage for children would mix in those waited
    // for before.
    if (wait4(child, &status, 0, &usage) != child) return -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    // ru_maxrss is in kilobytes on Linux.
    if (peakBytes != nullptr) *peakBytes = static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;
    // A timeval of 1 s and 250000 us becomes 1.25.
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace bench

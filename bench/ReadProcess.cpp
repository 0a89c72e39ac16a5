// SPDX-License-Identifier: Apache-2.0
// A read of a list in a process of its own, what `vantorel check` is held
// against: the file read in one call sized by its length, as the tool reads
// it, then EdlRead at 30 fps and EdlDeleteChain, and the exit.
//
//   vantorel-edl-read FILE    exit 0 when the list reads without error
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include "VantorelEdl.h"

namespace {

// The whole file in a block of malloc, or null.
char* ReadFile(const char* path, std::size_t* size) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat status {};
    char* bytes = nullptr;
    if (fstat(fd, &status) == 0 && status.st_size > 0) {
        *size = static_cast<std::size_t>(status.st_size);
        bytes = static_cast<char*>(std::malloc(*size));
    }
    std::size_t done = 0;
    while (bytes != nullptr && done < *size) {
        const ssize_t got = read(fd, bytes + done, *size - done);
        if (got <= 0) {
            std::free(bytes);
            bytes = nullptr;
        } else {
            done += static_cast<std::size_t>(got);
        }
    }
    close(fd);
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    std::size_t size = 0;
    char* text = ReadFile(argv[1], &size);
    if (text == nullptr) return 2;
    EdlReadResult result{};
    const std::int32_t status = EdlRead(text, size, EdlRate::Fps30, nullptr, nullptr, &result);
    EdlDeleteChain(result.first);
    std::free(text);
    return status == EDL_OK ? 0 : 1;
}

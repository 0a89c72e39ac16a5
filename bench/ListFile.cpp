// SPDX-License-Identifier: Apache-2.0
#include "ListFile.h"

#include <unistd.h>

#include <cstdlib>

namespace bench {

ListFile::ListFile(const std::string& text) {
    const char* dir = std::getenv("TMPDIR");
    path_ =
        std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/vantorel-edl-bench-XXXXXX";
    // mkstemp overwrites the X's in place, so path_ then names the file it created.
    const int fd = mkstemp(&path_[0]);
    if (fd < 0) {
        path_.clear();
        return;
    }
    std::size_t written = 0;
    while (written < text.size()) {
        // One call may take only part of the text; the next resumes after it.
        const ssize_t got = write(fd, text.data() + written, text.size() - written);
        if (got <= 0) break;
        written += static_cast<std::size_t>(got);
    }
    // close is tested first so that the descriptor is released even after a short write.
    if (close(fd) != 0 || written != text.size()) {
        unlink(path_.c_str());
        path_.clear();
    }
}

ListFile::~ListFile() {
    if (!path_.empty()) unlink(path_.c_str());
}

}  // namespace bench

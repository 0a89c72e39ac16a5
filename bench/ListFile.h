// SPDX-License-Identifier: Apache-2.0
// A list's text written to a temporary file, for the tool to read; the file
// is removed with the object.
#ifndef VANTOREL_BENCH_LISTFILE_H
#define VANTOREL_BENCH_LISTFILE_H

#include <string>

namespace bench {

class ListFile {
public:
    // Writes `text` to a new file in $TMPDIR, or /tmp.
    explicit ListFile(const std::string& text);
    ~ListFile();
    ListFile(const ListFile&) = delete;
    ListFile& operator=(const ListFile&) = delete;

    // Empty when the file could not be written.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace bench

#endif

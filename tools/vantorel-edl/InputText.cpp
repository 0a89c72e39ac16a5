// SPDX-License-Identifier: Apache-2.0
#include "InputText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Gathers the whole input in one string, block by block, from a named file or standard input, both
// in binary so that line ends stay as they are.
bool ReadAll(std::FILE* stream, const std::string& shownName, std::string* text,
             std::string* error) {
    char block[65536];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, stream)) != 0) text->append(block, got);
    // fread gives 0 at the end and on failure alike; this tells them apart.
    if (std::ferror(stream)) {
        *error = "cannot read " + shownName + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

bool ReadInputText(const std::string& file, std::string* text, std::string* error) {
    // ReadAll appends, so old text must go first.
    text->clear();
    if (file == "-") {
#ifdef _WIN32
        // The list's own line ends reach the reader, which takes LF and CRLF.
        _setmode(_fileno(stdin), _O_BINARY);
#endif
        return ReadAll(stdin, "standard input", text, error);
    }
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (stream == nullptr) {
        *error = "cannot open " + file + ": " + std::strerror(errno);
        return false;
    }
    // Kept so the stream is closed on failure too.
    const bool read = ReadAll(stream, file, text, error);
    std::fclose(stream);
    return read;
}

// SPDX-License-Identifier: Apache-2.0
#include "InputText.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
using FileStatus = struct _stat64;
int OpenToRead(const char* path) { return _open(path, _O_RDONLY | _O_BINARY); }
int StatusOf(int fd, FileStatus* status) { return _fstat64(fd, status); }
// _read counts in an unsigned int: a gigabyte at a time stays well inside.
long long ReadSome(int fd, char* into, std::uint64_t most) {
    return _read(fd, into, static_cast<unsigned>(std::min<std::uint64_t>(most, 1u << 30)));
}
int CloseFile(int fd) { return _close(fd); }
#else
using FileStatus = struct stat;
int OpenToRead(const char* path) { return open(path, O_RDONLY | O_CLOEXEC); }
int StatusOf(int fd, FileStatus* status) { return fstat(fd, status); }
long long ReadSome(int fd, char* into, std::uint64_t most) {
    // One call asks for at most a gigabyte and may bring fewer bytes than asked: the loop in
    // InputText::Read goes on until a call returns 0.
    return read(fd, into, static_cast<std::size_t>(std::min<std::uint64_t>(most, 1u << 30)));
}
int CloseFile(int fd) { return close(fd); }
#endif

// A pipe or device starts at this and doubles as it fills.
constexpr std::uint64_t kFirstBlock = 64 * 1024;

std::string TooLong(const std::string& shownName) {
    return shownName + ": more than 1 TiB (" + std::to_string(InputText::kMaxBytes) +
           " bytes), the most a list may be";
}

std::string NoMemory(const std::string& shownName, std::uint64_t bytes) {
    return shownName + ": not enough memory to hold its " + std::to_string(bytes) + " bytes";
}

}  // namespace

// Gathers the input in a local block and hands it to the object only once the end has been seen.
// Since Release runs first, a failed read leaves the object empty rather than holding the bytes of
// an earlier file.
bool InputText::Read(const std::string& file, std::string* error) {
    Release();
    const bool fromStdin = file == "-";
    const std::string shownName = fromStdin ? "<stdin>" : file;
    int fd = 0;
    if (fromStdin) {
#ifdef _WIN32
        // The list's own line ends reach the reader.
        _setmode(0, _O_BINARY);
#endif
    } else {
        fd = OpenToRead(file.c_str());
        if (fd < 0) {
            *error = "cannot open " + file + ": " + std::strerror(errno);
            return false;
        }
    }
    // Closes the descriptor on every return below, but leaves standard input open, as this
    // function did not open it.
    struct Closer {
        int fd;
        bool owned;
        ~Closer() {
            if (owned) CloseFile(fd);
        }
    } closer{fd, !fromStdin};

    // A regular file is read in one call: its length, and one byte more to
    // see its end (or that it grew since).
    FileStatus status{};
    std::uint64_t capacity = kFirstBlock;
    // When the status cannot be had, the input is read like a pipe, in a block that grows.
    if (StatusOf(fd, &status) == 0 && (status.st_mode & S_IFMT) == S_IFREG) {
        const auto length = static_cast<std::uint64_t>(status.st_size);
        if (length > kMaxBytes) {
            *error = TooLong(shownName);
            return false;
        }
        // A file of 1000 bytes gets 1001: the first read can bring all 1000, the next asks for the
        // one byte left and gets 0, so the block never grows. An empty file still asks malloc for
        // one byte.
        capacity = length + 1;
    }
    // From malloc, as realloc may grow it below; FreeBlock gives it back with free.
    std::unique_ptr<char, FreeBlock> bytes(static_cast<char*>(std::malloc(capacity)));
    if (!bytes) {
        *error = NoMemory(shownName, capacity - 1);
        return false;
    }
    std::uint64_t size = 0;
    for (;;) {
        // A full block must grow before the next read: a read of 0 bytes would return 0 and pass
        // for the end of the input.
        if (size == capacity) {
            if (size > kMaxBytes) {
                *error = TooLong(shownName);
                return false;
            }
            // 64 KiB becomes 128 KiB, and so on up to one byte past the limit; that byte is what
            // tells an input of exactly kMaxBytes from a longer one.
            const std::uint64_t larger = std::min(capacity * 2, kMaxBytes + 1);
            char* grown = static_cast<char*>(std::realloc(bytes.get(), larger));
            // A failed realloc leaves the old block as it was, still owned by `bytes` and freed on
            // return.
            if (grown == nullptr) {
                *error = NoMemory(shownName, larger);
                return false;
            }
            // realloc has already disposed of the old block, so ownership is dropped before the
            // reset, which would otherwise free it a second time.
            bytes.release();
            bytes.reset(grown);
            capacity = larger;
        }
        const long long got = ReadSome(fd, bytes.get() + size, capacity - size);
        if (got == 0) break;
        if (got < 0) {
            // A signal broke the call off before any byte came: the same read is tried again.
            if (errno == EINTR) continue;
            *error = "cannot read " + shownName + ": " + std::strerror(errno);
            return false;
        }
        size += static_cast<std::uint64_t>(got);
    }
    bytes_ = std::move(bytes);
    size_ = size;
    return true;
}

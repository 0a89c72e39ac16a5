// SPDX-License-Identifier: Apache-2.0
#include "OutputFile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "FilePlatform.h"

namespace {

// Names taken by others are tried again with another number; so many in a
// row would be no chance.
constexpr int kNameAttempts = 100;
// Of the final name, in the new file's, so that the two stay within a
// file system's 255 bytes a name.
constexpr std::size_t kMostNameBytes = 200;

bool IsSeparator(char c) {
#ifdef _WIN32
    if (c == '\\' || c == ':') return true;
#endif
    return c == '/';
}

// ".NAME.0123456789abcdef.tmp" beside `path`: hidden where a dot hides, and
// never the name of a list.
std::string NewFileBeside(const std::string& path) {
    std::size_t base = path.size();
    while (base != 0 && !IsSeparator(path[base - 1])) --base;
    static const char kDigits[] = "0123456789abcdef";
    std::uint64_t number = fileplatform::UniqueNumber();
    std::string name = path.substr(0, base) + "." + path.substr(base, kMostNameBytes) + ".";
    for (int digit = 0; digit < 16; ++digit, number >>= 4) name += kDigits[number & 15];
    return name + ".tmp";
}

std::string Reason(int error) { return std::strerror(error); }

std::string CannotOpen(const std::string& path, int error) {
    return "cannot open " + path + " to write: " + Reason(error);
}

bool SaveStream(const std::string& text, const std::string& path, std::string* error) {
    const int fd = fileplatform::OpenStream(path);
    if (fd < 0) {
        *error = CannotOpen(path, errno);
        return false;
    }
    const bool written = fileplatform::WriteAll(fd, text.data(), text.size());
    const int writeError = errno;
    if (!fileplatform::CloseFile(fd) || !written) {
        *error = "cannot write " + path + ": " + Reason(written ? errno : writeError);
        return false;
    }
    return true;
}

}  // namespace

bool SaveText(const std::string& text, const std::string& path, std::string* error) {
    std::string target;
    if (!fileplatform::ResolvedName(path, &target)) {
        *error = CannotOpen(path, errno);
        return false;
    }
    std::uint32_t permissions = 0;
    switch (fileplatform::KindOf(target, &permissions)) {
        case fileplatform::NameKind::Folder:
            *error = CannotOpen(path, EISDIR);
            return false;
        case fileplatform::NameKind::Unknown:
            *error = CannotOpen(path, errno);
            return false;
        case fileplatform::NameKind::Stream:
            return SaveStream(text, path, error);
        case fileplatform::NameKind::Regular:
            // Renaming over a read-only file would work where writing it
            // would not: it stays as its owner meant.
            if (!fileplatform::MayWrite(target)) {
                *error = CannotOpen(path, errno);
                return false;
            }
            break;
        case fileplatform::NameKind::Missing:
            break;
    }
    std::string newFile;
    int fd = -1;
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        newFile = NewFileBeside(target);
        fd = fileplatform::CreateNew(newFile, permissions);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        *error = CannotOpen(path, errno);
        return false;
    }
    bool saved =
        fileplatform::WriteAll(fd, text.data(), text.size()) && fileplatform::FlushToDisk(fd);
    int saveError = errno;
    if (!fileplatform::CloseFile(fd) && saved) {
        saved = false;
        saveError = errno;
    }
    if (saved && !fileplatform::ReplaceName(newFile, target)) {
        saved = false;
        saveError = errno;
    }
    if (!saved) fileplatform::RemoveName(newFile);
    fileplatform::ForgetNew();
    if (!saved) {
        *error = "cannot write " + path + ": " + Reason(saveError) + "; it is left as it was";
    }
    return saved;
}

bool IsSameFile(const std::string& input, const std::string& output) {
    fileplatform::FileIdentity in{};
    fileplatform::FileIdentity out{};
    return output != "-" && fileplatform::IdentityOf(output, &out) &&
           fileplatform::IdentityOf(input, &in) && in.device == out.device && in.file == out.file;
}

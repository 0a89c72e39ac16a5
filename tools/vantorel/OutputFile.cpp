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
    // The colon makes "C:name" split after the drive, so the dot goes before "name".
    if (c == '\\' || c == ':') return true;
#endif
    return c == '/';
}

// ".NAME.0123456789abcdef.tmp" beside `path`: hidden where a dot hides, and
// never the name of a list.
std::string NewFileBeside(const std::string& path) {
    // Ends at the first byte of the name: 4 for "out/a.edl", 0 without a folder, which puts the
    // new file in the current one.
    std::size_t base = path.size();
    while (base != 0 && !IsSeparator(path[base - 1])) --base;
    static const char kDigits[] = "0123456789abcdef";
    std::uint64_t number = fileplatform::UniqueNumber();
    // At its longest the name is 1 + 200 + 1 + 16 + 4 = 222 bytes.
    std::string name = path.substr(0, base) + "." + path.substr(base, kMostNameBytes) + ".";
    // Lowest four bits first, so 0x1f begins "f1" and zeros fill the rest.
    for (int digit = 0; digit < 16; ++digit, number >>= 4) name += kDigits[number & 15];
    return name + ".tmp";
}

std::string Reason(int error) { return std::strerror(error); }

std::string CannotOpen(const std::string& path, int error) {
    return "cannot open " + path + " to write: " + Reason(error);
}

std::string CannotWrite(const std::string& path, int error) {
    return "cannot write " + path + ": " + Reason(error);
}

}  // namespace

bool OutputFile::Open(const std::string& path, std::string* error) {
    // An object opened again first drops its unfinished file and the error of its last use.
    Discard();
    path_ = path;
    if (!fileplatform::ResolvedName(path, &target_)) {
        *error = CannotOpen(path, errno);
        return false;
    }
    std::uint32_t permissions = 0;
    switch (fileplatform::KindOf(target_, &permissions)) {
        case fileplatform::NameKind::Folder:
            *error = CannotOpen(path, EISDIR);
            return false;
        case fileplatform::NameKind::Unknown:
            *error = CannotOpen(path, errno);
            return false;
        case fileplatform::NameKind::Stream:
            // newFile_ stays empty here, which is how Commit knows a stream from a file to rename.
            fd_ = fileplatform::OpenStream(path);
            if (fd_ < 0) *error = CannotOpen(path, errno);
            return fd_ >= 0;
        case fileplatform::NameKind::Regular:
            // Renaming over a read-only file would work where writing it
            // would not: it stays as its owner meant.
            if (!fileplatform::MayWrite(target_)) {
                *error = CannotOpen(path, errno);
                return false;
            }
            break;
        case fileplatform::NameKind::Missing:
            break;
    }
    for (int attempt = 0; attempt < kNameAttempts && fd_ < 0; ++attempt) {
        newFile_ = NewFileBeside(target_);
        fd_ = fileplatform::CreateNew(newFile_, permissions);
        // Only a name already taken is worth another try; any other error would meet the next name
        // too.
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
        *error = CannotOpen(path, errno);
        // The name may be another's file, so it is forgotten lest Discard remove it.
        newFile_.clear();
        return false;
    }
    return true;
}

bool OutputFile::Put(const char* data, std::uint64_t size) {
    // After the first failure nothing more is written, and error_ keeps that first reason.
    if (error_ == 0 && !fileplatform::WriteAll(fd_, data, size)) error_ = errno;
    return error_ == 0;
}

bool OutputFile::Commit(std::string* error) {
    int failure = error_;
    if (failure == 0 && !newFile_.empty() && !fileplatform::FlushToDisk(fd_)) failure = errno;
    // Closed even after a failure, and fd_ reset so that Discard does not close it again.
    const bool closed = fileplatform::CloseFile(fd_);
    fd_ = -1;
    // A close can report a write that failed late, so it counts, but an earlier reason is kept.
    if (failure == 0 && !closed) failure = errno;
    if (newFile_.empty()) {
        if (failure != 0) *error = CannotWrite(path_, failure);
        return failure == 0;
    }
    // The rename comes last, once writing, flushing and closing have all succeeded; until then the
    // target is untouched.
    if (failure == 0 && !fileplatform::ReplaceName(newFile_, target_)) failure = errno;
    if (failure != 0) fileplatform::RemoveName(newFile_);
    fileplatform::ForgetNew();
    newFile_.clear();
    // The reason was saved in failure, so the removal above cannot change it through errno.
    if (failure != 0) *error = CannotWrite(path_, failure) + "; it is left as it was";
    return failure == 0;
}

// Each step tests its own state, so a second call, or one after Commit, closes and removes
// nothing.
void OutputFile::Discard() {
    if (fd_ >= 0) fileplatform::CloseFile(fd_);
    fd_ = -1;
    if (!newFile_.empty()) {
        fileplatform::RemoveName(newFile_);
        fileplatform::ForgetNew();
        newFile_.clear();
    }
    error_ = 0;
}

bool IsSameFile(const std::string& input, const std::string& output) {
    fileplatform::FileIdentity in{};
    fileplatform::FileIdentity out{};
    // A file whose identity cannot be had, such as an output not there yet, is the same as none.
    return output != "-" && fileplatform::IdentityOf(output, &out) &&
           fileplatform::IdentityOf(input, &in) && in.device == out.device && in.file == out.file;
}

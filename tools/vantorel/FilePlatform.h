// SPDX-License-Identifier: Apache-2.0
// The few calls of the operating system that writing an output safely
// needs, on POSIX and on Windows alike: what a name is, which file it is,
// a file created only if new, written, flushed to the disk and renamed over
// another. Every call that fails leaves errno set, for strerror.
#ifndef VANTOREL_TOOL_FILEPLATFORM_H
#define VANTOREL_TOOL_FILEPLATFORM_H

#include <cstdint>
#include <string>

namespace fileplatform {

enum class NameKind {
    Missing,  ///< nothing has the name
    Regular,  ///< a file
    Folder,
    Stream,  ///< anything else a file can be opened on: a device, a pipe
    Unknown  ///< the name cannot be looked at (errno says why)
};

/// What `path` names, through links, and for a file the permission bits
/// (POSIX; 0 on Windows) that a file replacing it is to keep.
NameKind KindOf(const std::string& path, std::uint32_t* permissions);

/// true when the file `path` may be written to by this user: one that may
/// not (read-only) is not replaced either.
bool MayWrite(const std::string& path);

/// Which file a name is: its device (volume) and its inode (file index).
struct FileIdentity {
    std::uint64_t device;
    std::uint64_t file;
};

/// The identity of the file `path` names, through links, or of standard
/// input for "-". false when there is none (no such file, a console).
bool IdentityOf(const std::string& path, FileIdentity* identity);

/// `path`, with a link followed to the name it gives, made or not yet, so
/// that the file, not the link, is replaced; `path` itself when it is no
/// link. false when a link cannot be read or links go round.
bool ResolvedName(const std::string& path, std::string* resolved);

/// Creates `path` for writing, only if nothing has the name, with the
/// permissions a new file gets (the umask applied), or `permissions` when
/// they are not 0. A descriptor, or -1. From then until ForgetNew, a signal
/// that ends the tool (hang-up, interrupt, quit, terminate) removes the
/// file first, on POSIX; a kill that cannot be caught leaves it, as does
/// any end on Windows.
int CreateNew(const std::string& path, std::uint32_t permissions);

/// The file CreateNew made is renamed or removed: a signal leaves it be.
void ForgetNew();

/// Opens an existing stream (a device, a pipe) for writing. -1 on failure,
/// and when the name has become a file since it was looked at.
int OpenStream(const std::string& path);

/// Writes all of [data, data + size): false on the first failure.
bool WriteAll(int fd, const char* data, std::uint64_t size);

/// Brings what was written to the disk (fsync).
bool FlushToDisk(int fd);

bool CloseFile(int fd);

/// Puts `from` in the place of `to` in one step, replacing what was there.
bool ReplaceName(const std::string& from, const std::string& to);

void RemoveName(const std::string& path);

/// A number that differs between runs and between calls, for a unique name.
std::uint64_t UniqueNumber();

/// From now on a file-size limit makes a write fail (EFBIG) rather than
/// end the tool, so that the output can be cleaned up and the reason said.
void FileSizeLimitFailsWrites();

}  // namespace fileplatform

#endif

// SPDX-License-Identifier: Apache-2.0
#include "FilePlatform.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#include <windows.h>
#else
#include <unistd.h>

#include <climits>
#include <cstring>
#endif

namespace fileplatform {

namespace {

// _write counts in an unsigned int, write in a size_t: a gigabyte at a time
// stays well inside both.
constexpr std::uint64_t kMostAtOnce = std::uint64_t{1} << 30;

#ifdef _WIN32

// The errno nearest to what Windows said, for strerror.
void SetErrnoFromLastError() {
    switch (GetLastError()) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            errno = ENOENT;
            break;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            errno = EACCES;
            break;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            errno = ENOSPC;
            break;
        case ERROR_NOT_SAME_DEVICE:
            errno = EXDEV;
            break;
        default:
            errno = EIO;
            break;
    }
}

std::uint32_t ProcessNumber() { return static_cast<std::uint32_t>(_getpid()); }
// _O_BINARY keeps the bytes as given; in text mode each LF would be written as CR LF.
int OpenToWrite(const std::string& path) {
    return _open(path.c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT);
}
bool IsFile(int fd) {
    struct _stat64 status {};
    return _fstat64(fd, &status) == 0 && (status.st_mode & _S_IFMT) == _S_IFREG;
}
long long WriteSome(int fd, const char* data, std::uint64_t most) {
    // The lesser is taken before the cast: a size past 32 bits would lose its upper part in an
    // unsigned int. WriteAll comes back for the rest.
    return _write(fd, data, static_cast<unsigned>(std::min(most, kMostAtOnce)));
}

bool IdentityOfHandle(HANDLE handle, FileIdentity* identity) {
    BY_HANDLE_FILE_INFORMATION information{};
    // A handle that could not be opened is answered here, so IdentityOf can pass one on without a
    // look.
    if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(handle, &information)) {
        return false;
    }
    identity->device = information.dwVolumeSerialNumber;
    // Windows gives the file index in two halves of 32 bits. The upper is widened before the
    // shift, which would otherwise push its bits out.
    identity->file = (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow;
    return true;
}

#else

std::uint32_t ProcessNumber() { return static_cast<std::uint32_t>(getpid()); }
int OpenToWrite(const std::string& path) { return open(path.c_str(), O_WRONLY | O_CLOEXEC); }
bool IsFile(int fd) {
    struct stat status {};
    return fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}
long long WriteSome(int fd, const char* data, std::uint64_t most) {
    return write(fd, data, static_cast<std::size_t>(std::min(most, kMostAtOnce)));
}

// The one file CreateNew made, for the signal handler: a fixed buffer, as a
// handler may not allocate.
char newFile[PATH_MAX];
// Shared with the signal handler, hence volatile and sig_atomic_t: a signal cannot find it half
// written.
volatile std::sig_atomic_t newFileArmed = 0;
bool handlersInstalled = false;
constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

// Runs between any two instructions of the tool, so it keeps to unlink and raise, which POSIX
// allows in a handler.
extern "C" void RemoveNewFileAndEnd(int signal) {
    if (newFileArmed != 0) unlink(newFile);
    // The handler was reset on entry: raised again, the signal ends the
    // tool as it would have, with its status.
    raise(signal);
}

// Once, for the signals not ignored (a tool run under nohup keeps that).
void InstallHandlers() {
    if (handlersInstalled) return;
    handlersInstalled = true;
    for (const int signal : kEndingSignals) {
        struct sigaction previous {};
        // With no new action given, sigaction only reports the present one.
        if (sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = RemoveNewFileAndEnd;
        sigemptyset(&action.sa_mask);
        // SA_RESETHAND brings back the default action on entry, and SA_NODEFER leaves the signal
        // unblocked, so the raise in the handler ends the process there and then.
        action.sa_flags = static_cast<int>(SA_RESETHAND | SA_NODEFER);
        sigaction(signal, &action, nullptr);
    }
}

// The ending signals held back while a file is made and armed, so that
// none comes between the two.
class EndingSignalsHeld {
public:
    EndingSignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : kEndingSignals) sigaddset(&held, signal);
        // The mask found is kept, not assumed empty, so signals blocked before stay blocked
        // afterwards.
        sigprocmask(SIG_BLOCK, &held, &previous_);
    }
    ~EndingSignalsHeld() {
        // CreateNew returns through here with the errno of a failed open or fchmod, which the call
        // below must not replace.
        const int saved = errno;
        // A signal that came in the meantime is delivered here, when the file is either armed and
        // removed by the handler, or was never left behind.
        sigprocmask(SIG_SETMASK, &previous_, nullptr);
        errno = saved;
    }
    // A copy would restore the mask a second time, at the end of its own scope.
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t previous_;
};

#endif

}  // namespace

#ifdef _WIN32

// By the handle, which knows a device (NUL, CON) that _stat64 does not.
NameKind KindOf(const std::string& path, std::uint32_t* permissions) {
    *permissions = 0;
    // Access 0 asks to read attributes only, so a file that may not be read can still be looked
    // at. A folder opens only with FILE_FLAG_BACKUP_SEMANTICS.
    const HANDLE handle =
        CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        // Kept at once, as a later call to the system may replace it.
        const DWORD error = GetLastError();
        SetErrnoFromLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? NameKind::Missing
                                                                              : NameKind::Unknown;
    }
    NameKind kind = NameKind::Stream;
    BY_HANDLE_FILE_INFORMATION information{};
    // What is not on a disk, or gives no information, stays a Stream.
    if (GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &information)) {
        kind = (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? NameKind::Folder
                                                                              : NameKind::Regular;
    }
    CloseHandle(handle);
    return kind;
}

bool IdentityOf(const std::string& path, FileIdentity* identity) {
    if (path == "-") {
        return IdentityOfHandle(reinterpret_cast<HANDLE>(_get_osfhandle(0)), identity);
    }
    const HANDLE handle =
        CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const bool known = IdentityOfHandle(handle, identity);
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    return known;
}

bool MayWrite(const std::string& path) { return _access(path.c_str(), 2) == 0; }

// A link on Windows is replaced as the name it is: few lists live behind one.
bool ResolvedName(const std::string& path, std::string* resolved) {
    *resolved = path;
    return true;
}

// The permissions are not used on Windows. _O_EXCL makes the call fail when the name exists,
// rather than open what is there.
int CreateNew(const std::string& path, std::uint32_t) {
    return _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                 _S_IREAD | _S_IWRITE);
}

void ForgetNew() {}

bool FlushToDisk(int fd) { return _commit(fd) == 0; }

bool CloseFile(int fd) { return _close(fd) == 0; }

bool ReplaceName(const std::string& from, const std::string& to) {
    if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return true;
    }
    SetErrnoFromLastError();
    return false;
}

void RemoveName(const std::string& path) { _unlink(path.c_str()); }

void FileSizeLimitFailsWrites() {}

#else

NameKind KindOf(const std::string& path, std::uint32_t* permissions) {
    *permissions = 0;
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        // A link whose target does not exist is Missing too, since stat follows it. Other
        // failures, such as a folder that may not be searched, are Unknown.
        return errno == ENOENT ? NameKind::Missing : NameKind::Unknown;
    }
    if (S_ISREG(status.st_mode)) {
        *permissions = static_cast<std::uint32_t>(status.st_mode & 07777);
        return NameKind::Regular;
    }
    return S_ISDIR(status.st_mode) ? NameKind::Folder : NameKind::Stream;
}

bool IdentityOf(const std::string& path, FileIdentity* identity) {
    struct stat status {};
    if ((path == "-" ? fstat(0, &status) : stat(path.c_str(), &status)) != 0) return false;
    identity->device = static_cast<std::uint64_t>(status.st_dev);
    identity->file = static_cast<std::uint64_t>(status.st_ino);
    return true;
}

bool MayWrite(const std::string& path) { return access(path.c_str(), W_OK) == 0; }

// Link by link, as open would follow them, so that a link to a file not
// made yet names where it is to be.
bool ResolvedName(const std::string& path, std::string* resolved) {
    constexpr int kMostLinks = 40;  // as the kernel follows
    *resolved = path;
    // Up to 40 links are followed; the last round is there to see that the name then reached is no
    // link.
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat status {};
        // A name that lstat cannot look at ends the walk with true: it may be the file still to be
        // made.
        if (lstat(resolved->c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return true;
        char target[PATH_MAX];
        const ssize_t length = readlink(resolved->c_str(), target, sizeof target);
        if (length < 0) return false;
        // readlink cuts a long target without a word and adds no ending zero. A full buffer may
        // therefore hold only part of the name, and is refused.
        if (static_cast<std::size_t>(length) == sizeof target) {
            errno = ENAMETOOLONG;
            return false;
        }
        const std::string next(target, static_cast<std::size_t>(length));
        // A relative target counts from the link's own folder: "/lists/now.edl" linked to
        // "v2/a.edl" becomes "/lists/v2/a.edl". An absolute target replaces the whole name.
        const std::size_t folder = resolved->rfind('/');
        *resolved = next[0] == '/' || folder == std::string::npos
                        ? next
                        : resolved->substr(0, folder + 1) + next;
    }
    errno = ELOOP;
    return false;
}

// The order matters: handlers first, then the signals held, then the file made, given its
// permissions and armed. `held` is destroyed on return, after the arming.
int CreateNew(const std::string& path, std::uint32_t permissions) {
    InstallHandlers();
    const EndingSignalsHeld held;
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    // fchmod is needed because the umask applies to the mode open is given: 0664 under a umask of
    // 022 would come out as 0644.
    if (permissions != 0 && fchmod(fd, static_cast<mode_t>(permissions)) != 0) {
        // close and unlink may set errno, and the caller is to see why fchmod failed.
        const int saved = errno;
        close(fd);
        unlink(path.c_str());
        errno = saved;
        return -1;
    }
    // Size and ending zero must both fit. There is one buffer, so a second file made takes the
    // place of the first in it.
    if (path.size() < sizeof newFile) {
        std::memcpy(newFile, path.c_str(), path.size() + 1);
        newFileArmed = 1;
    }
    return fd;
}

// The name stays in the buffer, but the handler does not use it while this is 0.
void ForgetNew() { newFileArmed = 0; }

bool FlushToDisk(int fd) { return fsync(fd) == 0; }

bool CloseFile(int fd) { return close(fd) == 0; }

bool ReplaceName(const std::string& from, const std::string& to) {
    // rename replaces the target in one step, but only within one file system; across two it fails
    // with EXDEV.
    return rename(from.c_str(), to.c_str()) == 0;
}

void RemoveName(const std::string& path) { unlink(path.c_str()); }

void FileSizeLimitFailsWrites() { std::signal(SIGXFSZ, SIG_IGN); }

#endif

int OpenStream(const std::string& path) {
    const int fd = OpenToWrite(path);
    // Asked of the open descriptor, not of the name, which could come to mean something else
    // between the look and the opening. Nothing is lost by opening a file here, as OpenToWrite
    // neither creates nor truncates.
    if (fd >= 0 && IsFile(fd)) {
        CloseFile(fd);
        // Set after CloseFile, which may change errno.
        errno = EEXIST;
        return -1;
    }
    return fd;
}

// One write may take fewer bytes than offered, to a pipe for instance, so the loop moves on by
// what was taken until none are left. A size of 0 succeeds without a write.
bool WriteAll(int fd, const char* data, std::uint64_t size) {
    while (size != 0) {
        const long long written = WriteSome(fd, data, size);
        // Interrupted by a signal before any byte went out: the same bytes are offered again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write of 0 bytes sets no errno, and going on could loop for ever, so it is
            // reported as a full disk.
            if (written == 0) errno = ENOSPC;
            return false;
        }
        data += written;
        size -= static_cast<std::uint64_t>(written);
    }
    return true;
}

// The process, the time and the call, mixed (splitmix64) so that every bit
// of the number depends on each.
std::uint64_t UniqueNumber() {
    static std::uint64_t calls = 0;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    // The process number fills the upper half and the count of calls is mixed into the top 16
    // bits, so that two calls within one tick of the clock still start from different values.
    std::uint64_t mixed =
        (std::uint64_t{ProcessNumber()} << 32) ^ static_cast<std::uint64_t>(now) ^ (++calls << 48);
    // Each step can be undone (a shift mixed in by exclusive or, a product with an odd number), so
    // different starting values never end in the same number.
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9u;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebu;
    return mixed ^ (mixed >> 31);
}

}  // namespace fileplatform

// SPDX-License-Identifier: Apache-2.0
// vantorel convert where writing its output goes wrong, on Linux: a
// file-size limit, a full device, a folder it may not write in, a kill in
// the middle; and OUT by a link, hard or symbolic, to IN. Each time OUT is
// whole or as it was, with no file of the tool's left beside it.
//
//   OutputFaults CASE TOOL WORK FIXTURES
//
// WORK is made afresh for the case; FIXTURES is tests/tool.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string tool;
std::string work;
std::string fixtures;
int failures = 0;
// The exit status ctest takes as a case skipped (SKIP_RETURN_CODE).
constexpr int kSkipped = 77;

void Fail(const std::string& what) {
    std::fprintf(stderr, "FAILED: %s\n", what.c_str());
    ++failures;
}

void Expect(bool holds, const std::string& what) {
    if (!holds) Fail(what);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::set<std::string> NamesIn(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") names.insert(name);
        }
        closedir(dir);
    }
    return names;
}

std::string Joined(const std::set<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += " " + name;
    return joined;
}

void ExpectNames(const std::string& folder, const std::set<std::string>& expected) {
    const std::set<std::string> names = NamesIn(folder);
    Expect(names == expected, folder + " holds" + Joined(names) + ", expected" + Joined(expected));
}

// How a run ended: its exit status, or the signal that ended it.
struct Ended {
    int status = -1;
    int signal = 0;
    std::string err;
};

// What the child does before it becomes the tool.
using Preparation = std::function<void()>;

pid_t Start(const std::vector<std::string>& args, const Preparation& prepare, int* errFd) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], 2);
        close(pipeFds[0]);
        close(pipeFds[1]);
        if (chdir(work.c_str()) != 0) _exit(126);
        if (prepare) prepare();
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(tool.c_str()));
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(tool.c_str(), argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    *errFd = pipeFds[0];
    return pid;
}

Ended Finish(pid_t pid, int errFd) {
    Ended ended;
    char buffer[4096];
    ssize_t got;
    while ((got = read(errFd, buffer, sizeof buffer)) > 0) {
        ended.err.append(buffer, static_cast<std::size_t>(got));
    }
    close(errFd);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) ended.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) ended.signal = WTERMSIG(status);
    return ended;
}

Ended Run(const std::vector<std::string>& args, const Preparation& prepare = nullptr) {
    int errFd = -1;
    const pid_t pid = Start(args, prepare, &errFd);
    return Finish(pid, errFd);
}

void ExpectRefused(const Ended& ended, const std::string& reason, const std::string& what) {
    Expect(ended.status == 2, what + ": exit status " + std::to_string(ended.status) + " (signal " +
                                  std::to_string(ended.signal) + "), expected 2");
    Expect(ended.err.find(reason) != std::string::npos,
           what + ": standard error '" + ended.err + "' does not say '" + reason + "'");
}

// A list of `events` cuts, ten frames each, as the writer lays it out:
// long enough to write for a while.
std::string LongList(unsigned events) {
    std::string list = "TITLE: LONG\nFCM: NON-DROP FRAME\n\n";
    char line[128];
    for (unsigned i = 0; i < events; ++i) {
        const unsigned in = i * 10;
        const unsigned out = in + 10;
        std::snprintf(line, sizeof line,
                      "%06u  R%06u  V     C        00:00:00:00 00:00:00:10 "
                      "%02u:%02u:%02u:%02u %02u:%02u:%02u:%02u\n",
                      i + 1, i % 1000000, in / 108000, in / 1800 % 60, in / 30 % 60, in % 30,
                      out / 108000, out / 1800 % 60, out / 30 % 60, out % 30);
        list += line;
    }
    return list;
}

const char kOld[] = "OLD CONTENT\n";

// A full disk or a file-size limit stops the write: OUT keeps what it
// had, and the tool removes its new file. It ignores SIGXFSZ itself, so
// the limit gives a write error, not a killed tool.
void FileSizeLimit() {
    WriteFile(work + "/cuts.edl", ReadFile(fixtures + "/cuts.edl"));
    WriteFile(work + "/out.otio", kOld);
    const Ended ended = Run({"convert", "--fps", "30", "cuts.edl", "out.otio"}, [] {
        const rlimit limit{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    ExpectRefused(ended, "cannot write out.otio: File too large; it is left as it was",
                  "under a file-size limit");
    Expect(ReadFile(work + "/out.otio") == kOld, "out.otio lost its old content");
    ExpectNames(work, {"cuts.edl", "out.otio"});
}

// A device cannot be replaced by renaming: OUT naming one is written as a
// stream, and its failure is the exit status, as for standard output.
void FullDevice() {
    WriteFile(work + "/cuts.edl", ReadFile(fixtures + "/cuts.edl"));
    ExpectRefused(Run({"convert", "--to", "edl", "cuts.edl", "/dev/full"}),
                  "cannot write /dev/full: No space left on device", "OUT /dev/full");
    // A .otio text goes out as it is written: the first piece fails.
    ExpectRefused(Run({"convert", "--to", "otio", "cuts.edl", "/dev/full"}),
                  "cannot write /dev/full: No space left on device", "OUT /dev/full, .otio");
    ExpectRefused(Run({"write", "cuts.edl"},
                      [] {
                          const int full = open("/dev/full", O_WRONLY);
                          dup2(full, 1);
                      }),
                  "cannot write standard output", "standard output on /dev/full");
    const Ended ended = Run({"convert", "--to", "otio", "cuts.edl", "/dev/null"});
    Expect(ended.status == 0 && ended.err.empty(), "OUT /dev/null: " + ended.err);
    struct stat status {};
    Expect(stat("/dev/null", &status) == 0 && S_ISCHR(status.st_mode), "/dev/null replaced");
    ExpectNames(work, {"cuts.edl"});
}

// As root, whom no permissions stop, the tool runs as nobody.
void AsNobody() {
    if (geteuid() != 0) return;
    const passwd* nobody = getpwnam("nobody");
    const uid_t uid = nobody != nullptr ? nobody->pw_uid : 65534;
    const gid_t gid = nobody != nullptr ? nobody->pw_gid : 65534;
    if (setgid(gid) != 0 || setuid(uid) != 0) _exit(125);
}

// Whether the tool, run as AsNobody runs it, can be started in the work
// folder: not when the build sits in a folder only root may enter.
bool NobodyReachesTheTool() {
    const pid_t pid = fork();
    if (pid == 0) {
        AsNobody();
        _exit(access(tool.c_str(), X_OK) == 0 && chdir(work.c_str()) == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A folder the tool may not write in (though OUT may be written), and a
// read-only OUT (in a folder the tool may write in, where renaming over it
// would work): nothing is made, OUT is as it was.
void ReadOnly() {
    const std::string locked = work + "/locked";
    const std::string writable = work + "/open";
    for (const std::string& folder : {locked, writable}) {
        mkdir(folder.c_str(), 0755);
        WriteFile(folder + "/cuts.edl", ReadFile(fixtures + "/cuts.edl"));
        WriteFile(folder + "/out.edl", kOld);
    }
    chmod((locked + "/out.edl").c_str(), 0666);
    chmod(locked.c_str(), 0555);
    chmod((writable + "/out.edl").c_str(), 0444);
    chmod(writable.c_str(), 0777);
    chmod(work.c_str(), 0755);
    ExpectRefused(Run({"convert", "locked/cuts.edl", "locked/out.edl"}, AsNobody),
                  "cannot open locked/out.edl to write: Permission denied", "a read-only folder");
    ExpectRefused(Run({"convert", "open/cuts.edl", "open/out.edl"}, AsNobody),
                  "cannot open open/out.edl to write: Permission denied", "a read-only file");
    for (const std::string& folder : {locked, writable}) {
        Expect(ReadFile(folder + "/out.edl") == kOld, folder + "/out.edl lost its old content");
        ExpectNames(folder, {"cuts.edl", "out.edl"});
    }
    chmod(locked.c_str(), 0755);
}

// The tool started on the long list, and `signal` sent as soon as it
// makes or opens a file in OUT's folder, so while it writes.
Ended KilledWhileWriting(const std::string& folder, int signal) {
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_OPEN) < 0) {
        std::perror("inotify");
        std::exit(2);
    }
    int errFd = -1;
    const pid_t pid = Start({"convert", "long.edl", "out/long.edl"}, nullptr, &errFd);
    pollfd ready{watch, POLLIN, 0};
    const bool seen = poll(&ready, 1, 60000) == 1;
    kill(pid, signal);
    close(watch);
    Expect(seen, "the tool made no file in the folder within a minute");
    return Finish(pid, errFd);
}

// Killed in the middle, OUT keeps its old content. A signal the tool can
// catch also takes its new file away; SIGKILL may leave that behind. A
// tool that wrote all before the signal came (a busy machine) is tried
// again: OUT must then be whole.
void KillInTheMiddle(int signal) {
    constexpr int kAttempts = 5;
    const std::string folder = work + "/out";
    mkdir(folder.c_str(), 0755);
    const std::string list = LongList(100000);
    WriteFile(work + "/long.edl", list);
    Ended ended;
    for (int attempt = 0; attempt < kAttempts && ended.signal != signal; ++attempt) {
        WriteFile(folder + "/long.edl", kOld);
        ended = KilledWhileWriting(folder, signal);
        if (ended.signal != signal) {
            Expect(ended.status == 0 && ReadFile(folder + "/long.edl") == list,
                   "a run not killed did not write OUT whole: " + ended.err);
        }
    }
    Expect(ended.signal == signal,
           "the tool was never ended by signal " + std::to_string(signal) + " while it wrote");
    Expect(ReadFile(folder + "/long.edl") == kOld, "long.edl lost its old content");
    std::set<std::string> names = NamesIn(folder);
    if (signal == SIGKILL) {
        for (const std::string& name : names) {
            if (name != "long.edl") unlink((folder + "/" + name).c_str());
        }
        names = NamesIn(folder);
    }
    Expect(names == std::set<std::string>{"long.edl"}, "the folder holds" + Joined(names));
}

// OUT that is IN by a link is refused before anything is written; OUT
// that is a link to another file replaces that file, the link kept; the
// new file keeps the permissions of the one it replaces, or takes those
// of any new file.
void LinksAndPermissions() {
    const std::string cuts = ReadFile(fixtures + "/cuts.edl");
    const std::string written = ReadFile(fixtures + "/cuts.written");
    WriteFile(work + "/cuts.edl", cuts);
    link((work + "/cuts.edl").c_str(), (work + "/hard.edl").c_str());
    symlink("cuts.edl", (work + "/soft.edl").c_str());
    const std::string same = ": it is the input, ";
    ExpectRefused(Run({"convert", "cuts.edl", "hard.edl"}), same, "OUT a hard link to IN");
    ExpectRefused(Run({"convert", "--lenient", "soft.edl", "cuts.edl"}), same, "IN a link to OUT");
    ExpectRefused(Run({"convert", "--from", "edl", "-", work + "/./cuts.edl"},
                      [] {
                          const int in = open("cuts.edl", O_RDONLY);
                          dup2(in, 0);
                      }),
                  ": it is the input, standard input", "OUT the file of standard input");
    Expect(ReadFile(work + "/cuts.edl") == cuts, "cuts.edl changed");

    WriteFile(work + "/kept.edl", kOld);
    chmod((work + "/kept.edl").c_str(), 0604);
    symlink("kept.edl", (work + "/to-kept.edl").c_str());
    Expect(Run({"convert", "cuts.edl", "to-kept.edl"}).status == 0, "convert to a link failed");
    struct stat status {};
    Expect(lstat((work + "/to-kept.edl").c_str(), &status) == 0 && S_ISLNK(status.st_mode),
           "the link was replaced");
    Expect(ReadFile(work + "/kept.edl") == written, "the file of the link was not written");
    Expect(stat((work + "/kept.edl").c_str(), &status) == 0 && (status.st_mode & 07777) == 0604,
           "the replaced file lost its permissions");
    Expect(Run({"convert", "cuts.edl", "new.edl"}, [] { umask(027); }).status == 0,
           "convert to a new file failed");
    Expect(stat((work + "/new.edl").c_str(), &status) == 0 && (status.st_mode & 07777) == 0640,
           "a new file does not have the permissions the umask gives");
    ExpectNames(work, {"cuts.edl", "hard.edl", "soft.edl", "kept.edl", "to-kept.edl", "new.edl"});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: OutputFaults CASE TOOL WORK FIXTURES\n");
        return 2;
    }
    const std::string name = argv[1];
    tool = argv[2];
    work = argv[3];
    fixtures = argv[4];
    std::system(("chmod -R u+w '" + work + "' 2>/dev/null; rm -rf '" + work + "'").c_str());
    mkdir(work.c_str(), 0755);
    if (name == "file-size-limit") {
        FileSizeLimit();
    } else if (name == "full-device") {
        FullDevice();
    } else if (name == "read-only") {
        if (!NobodyReachesTheTool()) {
            std::fprintf(stderr, "OutputFaults: skipped: nobody may not start %s in %s\n",
                         tool.c_str(), work.c_str());
            return kSkipped;
        }
        ReadOnly();
    } else if (name == "kill-term") {
        KillInTheMiddle(SIGTERM);
    } else if (name == "kill-kill") {
        KillInTheMiddle(SIGKILL);
    } else if (name == "links-and-permissions") {
        LinksAndPermissions();
    } else {
        std::fprintf(stderr, "OutputFaults: no case '%s'\n", name.c_str());
        return 2;
    }
    return failures == 0 ? 0 : 1;
}

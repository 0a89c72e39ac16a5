// SPDX-License-Identifier: Apache-2.0
// The tool's output files: there whole, or as they were.
#ifndef VANTOREL_TOOL_OUTPUTFILE_H
#define VANTOREL_TOOL_OUTPUTFILE_H

#include <cstdint>
#include <string>

/// An output file there whole, or as it was: Open, Put each piece, then
/// Commit. The text goes to a new file of a unique name in the same folder,
/// which Commit flushes to the disk, closes, and only then renames over
/// `path` (a link's file, where `path` is a link), so that a full disk, a
/// file-size limit or a kill in the middle leave `path` as it was. The new
/// file has the permissions of the file it replaces, or of any new file; a
/// file this user may not write to is not replaced, as a folder it may not
/// write in cannot take the new file. Discard, a failure or the object's
/// end removes it, and *error is one line for a person naming `path`; a
/// kill that cannot be caught (SIGKILL) may leave it behind, `path` as it
/// was all the same.
///
/// A device or a pipe cannot be replaced: `path` naming one is written to
/// as a stream, as standard output is, and a failure may leave part of the
/// text in it.
class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile() { Discard(); }

    /// Makes the new file beside `path` (or opens the stream it names);
    /// false with *error when it cannot.
    bool Open(const std::string& path, std::string* error);
    /// Writes [data, data + size); false once a write has failed, and
    /// every call after it (Commit gives the reason).
    bool Put(const char* data, std::uint64_t size);
    /// Flushes, closes and renames the new file over `path`; false with
    /// *error (the new file removed) when that or a Put failed.
    bool Commit(std::string* error);
    /// Removes the new file, if one is open; a stream is closed.
    void Discard();

private:
    std::string path_;     // as given, for messages
    std::string target_;   // the file replaced (a link's)
    std::string newFile_;  // empty for a stream
    int fd_ = -1;
    int error_ = 0;  // errno of the first failed write
};

/// true when `output` is the file that `input` is ("-": standard input),
/// by any name: the same device and inode (volume and file index), so
/// through links, hard links and other spellings of the path alike.
bool IsSameFile(const std::string& input, const std::string& output);

#endif

// SPDX-License-Identifier: Apache-2.0
// The tool's output files: there whole, or as they were.
#ifndef VANTOREL_TOOL_OUTPUTFILE_H
#define VANTOREL_TOOL_OUTPUTFILE_H

#include <string>

/// Puts `text` in the file `path` whole or not at all. It is written to a
/// new file of a unique name in the same folder, flushed to the disk,
/// closed, and only then renamed over `path` (a link's file, where `path`
/// is a link), so that a full disk, a file-size limit or a kill in the
/// middle leave `path` as it was. The new file has the permissions of the
/// file it replaces, or of any new file; a file this user may not write to
/// is not replaced, as a folder it may not write in cannot take the new
/// file. On a failure it is removed, and
/// *error is one line for a person naming `path`; a kill that cannot be
/// caught (SIGKILL) may leave it behind, `path` as it was all the same.
///
/// A device or a pipe cannot be replaced: `path` naming one is written to
/// as a stream, as standard output is, and a failure may leave part of the
/// text in it.
bool SaveText(const std::string& text, const std::string& path, std::string* error);

/// true when `output` is the file that `input` is ("-": standard input),
/// by any name: the same device and inode (volume and file index), so
/// through links, hard links and other spellings of the path alike.
bool IsSameFile(const std::string& input, const std::string& output);

#endif

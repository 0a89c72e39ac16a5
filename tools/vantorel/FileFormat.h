// SPDX-License-Identifier: Apache-2.0
// The two formats the tool reads and writes, and how a file's is told.
#ifndef VANTOREL_TOOL_FILEFORMAT_H
#define VANTOREL_TOOL_FILEFORMAT_H

#include <string>
#include <string_view>

enum class FileFormat { Edl, Otio };

/// The format a --from or --to value names: "edl" or "otio", in any letter
/// case. false for any other text.
bool FormatOfName(const std::string& name, FileFormat* format);

/// The format of a file by its extension: ".edl" or ".otio", in any letter
/// case. false for any other, for none, and for "-".
bool FormatOfPath(const std::string& path, FileFormat* format);

/// The format of a text without a name to tell it (standard input): .otio
/// when its first byte that is not blank (space, tab, CR, LF), after a UTF-8
/// byte-order mark, is '{', as a JSON object's is; else CMX 3600.
FileFormat FormatOfText(std::string_view text);

/// The format as a person knows it: "CMX 3600" or ".otio".
const char* FormatText(FileFormat format);

#endif

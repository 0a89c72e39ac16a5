// SPDX-License-Identifier: Apache-2.0
#include "FileFormat.h"

#include <cctype>

namespace {

std::string Lower(std::string text) {
    // tolower is defined only for EOF and the values of an unsigned char, so a byte above 127 must
    // not reach it as a negative char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// On false, *format is left as it was.
bool FormatOfName(const std::string& name, FileFormat* format) {
    const std::string lower = Lower(name);
    if (lower == "edl") {
        *format = FileFormat::Edl;
    } else if (lower == "otio") {
        *format = FileFormat::Otio;
    } else {
        return false;
    }
    return true;
}

bool FormatOfPath(const std::string& path, FileFormat* format) {
    // The extension of the last part of the path: a folder's dot is none.
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t dot = path.rfind('.');
    // "v1.2/list" has its last dot before the slash, so it has no extension. Without a slash the
    // position is npos, greater than any dot's, hence the test for it first.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
    return FormatOfName(path.substr(dot + 1), format);
}

FileFormat FormatOfText(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // An empty or blank text has no first byte and counts as CMX 3600.
    return first != std::string_view::npos && text[first] == '{' ? FileFormat::Otio
                                                                 : FileFormat::Edl;
}

const char* FormatText(FileFormat format) {
    return format == FileFormat::Edl ? "CMX 3600" : ".otio";
}

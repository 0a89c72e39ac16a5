// SPDX-License-Identifier: Apache-2.0
#include "MediaNote.h"

namespace {

// Recognises the comment lines that name a clip's media and cuts the value out, trying each prefix
// here through StartsWithAnyCase, which raises the line's letters but not the prefix's, so these
// must stay in upper case.
const std::string_view kMediaNotes[] = {"* FROM CLIP:", "* FROM FILE:", "* SOURCE FILE:"};

bool Blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool StartsWithAnyCase(std::string_view line, std::string_view start) {
    if (line.size() < start.size()) return false;
    for (std::size_t i = 0; i < start.size(); ++i) {
        const char c = line[i];
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        if (upper != start[i]) return false;
    }
    return true;
}

bool IsMediaNote(std::string_view line, std::string_view* value) {
    for (const std::string_view note : kMediaNotes) {
        if (!StartsWithAnyCase(line, note)) continue;
        std::string_view rest = line.substr(note.size());
        while (!rest.empty() && Blank(rest.front())) rest.remove_prefix(1);
        while (!rest.empty() && Blank(rest.back())) rest.remove_suffix(1);
        *value = rest;
        // A note with nothing after its colon still counts, with *value empty.
        return true;
    }
    return false;
}

// SPDX-License-Identifier: Apache-2.0
#include "Transition.h"

#include <cstring>

namespace vantorel::edl {
namespace {

// Carries a transition between the field of an event line, the Transition struct and a clip's
// effect. For reading, ReadTransitionField fills the struct and ApplyTransition puts it on the
// clip with its length; for writing, WriteTransitionField goes from the clip straight to the
// field. Both ways take the keys from one constant table. The kind survives the round trip but not
// the spelling: W7 comes back as W007, KB as K B.
constexpr std::uint32_t kLastWipe = 999;

struct KeyForm {
    std::uint32_t kind;
    const char* joined;   // the field written as one (two letters), or null
    const char* second;   // the letter after "K", or null
    const char* written;  // what the writer gives
    const char* name;     // the effect name
};

// Plain K has neither a joined form nor a second letter, so no loop matches it: it is what remains
// when the next field is no B or O.
constexpr KeyForm kKeys[] = {
    {EDL_KEY_KIND, nullptr, nullptr, "K", "Key"},
    {EDL_KEY_BACKGROUND_KIND, "KB", "B", "K B", "Key Background"},
    {EDL_KEY_OUT_KIND, "KO", "O", "K O", "Key Out"},
};

const KeyForm* FindKey(std::uint32_t kind) {
    for (const KeyForm& key : kKeys) {
        if (key.kind == kind) return &key;
    }
    return nullptr;
}

}  // namespace

// Needs at least one field, as fields[0] is read whatever count is.
std::size_t ReadTransitionField(const Field* fields, std::size_t count, Transition* transition) {
    const Field& field = fields[0];
    if (field.Is("C")) {
        *transition = Transition{true, 0};
        return 1;
    }
    if (field.Is("D")) {
        *transition = Transition{false, 0};
        return 1;
    }
    for (const KeyForm& key : kKeys) {
        if (key.joined != nullptr && field.Is(key.joined, 2)) {
            *transition = Transition{false, key.kind};
            return 1;
        }
    }
    if (field.Is("K")) {
        for (const KeyForm& key : kKeys) {
            if (key.second != nullptr && count > 1 && fields[1].Is(key.second, 1)) {
                *transition = Transition{false, key.kind};
                return 2;
            }
        }
        *transition = Transition{false, EDL_KEY_KIND};
        return 1;
    }
    // At most three digits follow the W, so code stays within 999.
    if (field.length < 2 || field.length > 4 || field.text[0] != 'W') return 0;
    std::uint32_t code = 0;
    for (std::size_t i = 1; i < field.length; ++i) {
        const char c = field.text[i];
        if (!IsDigit(c)) return 0;
        code = code * 10 + static_cast<std::uint32_t>(c - '0');
    }
    // W000 would be kind 0, a dissolve: SMPTE wipe codes start at 1.
    if (code == 0) return 0;
    *transition = Transition{false, code};
    return 1;
}

void ApplyTransition(CClip& clip, const Transition& transition, std::uint32_t length) {
    if (transition.cut || (length == 0 && !IsKeyKind(transition.kind))) return;
    const KeyForm* key = FindKey(transition.kind);
    if (key == nullptr) {
        clip.SetEffect(transition.kind, nullptr, length);
        return;
    }
    // Sized for the longest name in kKeys, 14 characters and a NUL: a longer entry there needs a
    // larger buffer.
    char name[sizeof "Key Background"];
    std::memcpy(name, key->name, std::strlen(key->name) + 1);
    clip.SetEffect(transition.kind, name, length);
}

bool WriteTransitionField(const CClip& clip, char* out) {
    const std::uint32_t kind = clip.dwEffectType;
    // The counterpart of ApplyTransition: wipe 5 with length 0 is written as C.
    if (clip.dwEffectLen == 0 && !IsKeyKind(kind)) {
        std::memcpy(out, "C", 2);
        return true;
    }
    if (clip.dwEffectLen > TC_MAX_FRAME) return false;
    if (const KeyForm* key = FindKey(kind)) {
        std::memcpy(out, key->written, std::strlen(key->written) + 1);
    } else if (kind == 0) {
        std::memcpy(out, "D", 2);
    } else if (kind <= kLastWipe) {
        // Three digits keep the field to four characters, the column width from which EventLine
        // subtracts its length.
        out[0] = 'W';
        out[1] = static_cast<char>('0' + kind / 100);
        out[2] = static_cast<char>('0' + kind / 10 % 10);
        out[3] = static_cast<char>('0' + kind % 10);
        out[4] = '\0';
    } else {
        return false;
    }
    return true;
}

}  // namespace vantorel::edl

// Asks for the full EDL_TRANSITION_SIZE even when the field is a single C. The field is built in a
// local array first, so a refused effect leaves out as it was.
std::int32_t EdlTransitionField(const CClip* clip, char* out, std::uint64_t size) {
    if (clip == nullptr || out == nullptr) return EDL_NULL;
    if (size < EDL_TRANSITION_SIZE) return EDL_TOO_SMALL;
    char field[EDL_TRANSITION_SIZE];
    if (!vantorel::edl::WriteTransitionField(*clip, field)) return EDL_UNWRITABLE;
    std::memcpy(out, field, std::strlen(field) + 1);
    return EDL_OK;
}

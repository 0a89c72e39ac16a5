// SPDX-License-Identifier: Apache-2.0
#include "Transition.h"

#include <cstring>

namespace vantorel::edl {
namespace {

constexpr std::uint32_t kLastWipe = 999;

}  // namespace

bool ReadTransitionField(const Field& field, Transition* transition) {
    if (field.Is("C")) {
        *transition = Transition{true, 0};
        return true;
    }
    if (field.Is("D")) {
        *transition = Transition{false, 0};
        return true;
    }
    if (field.Is("K")) {
        *transition = Transition{false, EDL_KEY_KIND};
        return true;
    }
    if (field.length < 2 || field.length > 4 || field.text[0] != 'W') return false;
    std::uint32_t code = 0;
    for (std::size_t i = 1; i < field.length; ++i) {
        const char c = field.text[i];
        if (c < '0' || c > '9') return false;
        code = code * 10 + static_cast<std::uint32_t>(c - '0');
    }
    // W000 would be kind 0, a dissolve: SMPTE wipe codes start at 1.
    if (code == 0) return false;
    *transition = Transition{false, code};
    return true;
}

void ApplyTransition(CClip& clip, const Transition& transition, std::uint32_t length) {
    if (transition.cut || length == 0) return;
    if (transition.kind == EDL_KEY_KIND) {
        char name[] = "Key";
        clip.SetEffect(transition.kind, name, length);
    } else {
        clip.SetEffect(transition.kind, nullptr, length);
    }
}

bool WriteTransitionField(const CClip& clip, char* out) {
    if (clip.dwEffectLen == 0) {
        std::memcpy(out, "C", 2);
        return true;
    }
    if (clip.dwEffectLen > TC_MAX_FRAME) return false;
    const std::uint32_t kind = clip.dwEffectType;
    if (kind == 0) {
        std::memcpy(out, "D", 2);
    } else if (kind == EDL_KEY_KIND) {
        std::memcpy(out, "K", 2);
    } else if (kind <= kLastWipe) {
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

std::int32_t EdlTransitionField(const CClip* clip, char* out, std::uint32_t size) {
    if (clip == nullptr || out == nullptr) return EDL_NULL;
    if (size < EDL_TRANSITION_SIZE) return EDL_TOO_SMALL;
    char field[EDL_TRANSITION_SIZE];
    if (!vantorel::edl::WriteTransitionField(*clip, field)) return EDL_UNWRITABLE;
    std::memcpy(out, field, std::strlen(field) + 1);
    return EDL_OK;
}

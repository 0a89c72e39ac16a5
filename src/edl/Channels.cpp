// SPDX-License-Identifier: Apache-2.0
#include "Channels.h"

#include "VantorelEdl.h"

namespace vantorel::edl {
namespace {

struct ChannelForm {
    const char* text;
    std::uint32_t vidChan;
    std::uint32_t audChan;
};

// The writer's forms, indexed by video * 4 + (A1, A2 bits).
constexpr const char* kWrittenForms[] = {"NONE", "A", "A2", "AA", "V", "B", "A2/V", "AA/V"};

// What the reader takes: the written forms and A/V, another way of saying B.
constexpr ChannelForm kReadForms[] = {
    {"NONE", 0, 0}, {"A", 0, 1},   {"A2", 0, 2},   {"AA", 0, 3},   {"V", 1, 0},
    {"B", 1, 1},    {"A/V", 1, 1}, {"A2/V", 1, 2}, {"AA/V", 1, 3},
};

}  // namespace

bool ReadChannelField(const Field& field, std::uint32_t* vidChan, std::uint32_t* audChan) {
    for (const ChannelForm& form : kReadForms) {
        if (field.Is(form.text)) {
            *vidChan = form.vidChan;
            *audChan = form.audChan;
            return true;
        }
    }
    return false;
}

}  // namespace vantorel::edl

const char* EdlChannelField(std::uint32_t vidChan, std::uint32_t audChan) {
    if (vidChan > 1 || audChan > 15) return nullptr;
    return vantorel::edl::kWrittenForms[vidChan * 4 + (audChan & 3)];
}

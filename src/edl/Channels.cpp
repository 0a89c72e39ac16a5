// SPDX-License-Identifier: Apache-2.0
#include "Channels.h"

#include <cstring>

#include "VantorelEdl.h"

namespace vantorel::edl {
namespace {

constexpr std::uint32_t kHighestTrack = 32;

// A field of at most four bytes as one number, its first byte lowest; no
// field holds a NUL, so no two fields give the same number.
constexpr std::uint32_t Packed(const char* text, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < length; ++i) {
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(text[i])) << (8 * i);
    }
    return value;
}

struct ChannelForm {
    std::uint32_t packed;
    std::uint32_t vidChan;
    std::uint32_t audChan;
};

// The CMX 3600 forms of tracks 1 and 2, and A/V, another way of saying B,
// matched as numbers: a field is met nine times a list of events.
constexpr std::size_t kLongestNamedForm = 4;
constexpr ChannelForm kNamedForms[] = {
    {Packed("NONE", 4), 0, 0}, {Packed("A", 1), 0, 1},    {Packed("A2", 2), 0, 2},
    {Packed("AA", 2), 0, 3},   {Packed("V", 1), 1, 0},    {Packed("B", 1), 1, 1},
    {Packed("A/V", 3), 1, 1},  {Packed("A2/V", 4), 1, 2}, {Packed("AA/V", 4), 1, 3},
};

// The writer's forms of tracks 1 and 2, indexed by video * 4 + (A1, A2 bits).
constexpr const char* kWrittenForms[] = {"NONE", "A", "A2", "AA", "V", "B", "A2/V", "AA/V"};

// One "A" and one or two digits, from `at`: the track in *track (0 when
// the digits name none).
bool ReadTrack(const char*& at, const char* end, std::uint32_t* track) {
    if (at == end || *at != 'A' || at + 1 == end || !IsDigit(at[1])) return false;
    std::uint32_t value = static_cast<std::uint32_t>(at[1] - '0');
    at += 2;
    if (at != end && IsDigit(*at)) {
        value = value * 10 + static_cast<std::uint32_t>(*at - '0');
        ++at;
    }
    *track = value;
    return value != 0;
}

void AddTrack(std::uint32_t track, Channels* channels) {
    if (track > kHighestTrack) {
        channels->highTrack = true;
    } else {
        channels->audChan |= 1u << (track - 1);
    }
}

// "An", "AnAm", and "Anm" for the pairs written without their second A:
// A34 to A89, whose digits read as one track would lie above 32.
bool ReadTracks(const char* at, const char* end, Channels* channels) {
    std::uint32_t first = 0;
    if (!ReadTrack(at, end, &first)) return false;
    if (first > kHighestTrack && first % 10 == first / 10 + 1) {
        AddTrack(first / 10, channels);
        AddTrack(first % 10, channels);
    } else {
        AddTrack(first, channels);
    }
    if (at == end) return true;
    std::uint32_t second = 0;
    if (!ReadTrack(at, end, &second) || at != end) return false;
    AddTrack(second, channels);
    return true;
}

void PutTrack(std::uint32_t track, char*& out) {
    *out++ = 'A';
    if (track >= 10) *out++ = static_cast<char>('0' + track / 10);
    *out++ = static_cast<char>('0' + track % 10);
}

}  // namespace

bool ReadChannelField(const Field& field, Channels* channels) {
    *channels = Channels{0, 0, false};
    if (field.length <= kLongestNamedForm) {
        const std::uint32_t packed = Packed(field.text, field.length);
        for (const ChannelForm& form : kNamedForms) {
            if (packed == form.packed) {
                channels->vidChan = form.vidChan;
                channels->audChan = form.audChan;
                return true;
            }
        }
    }
    const char* end = field.text + field.length;
    if (field.length > 2 && std::memcmp(end - 2, "/V", 2) == 0) {
        channels->vidChan = 1;
        end -= 2;
    }
    return ReadTracks(field.text, end, channels);
}

bool WriteChannelField(std::uint32_t vidChan, std::uint32_t audChan, char* out) {
    if (vidChan > 1) return false;
    const std::uint32_t others = audChan & ~(kTrack3 | kTrack4);
    if ((others & ~3u) == 0) {
        const char* form = kWrittenForms[vidChan * 4 + others];
        std::memcpy(out, form, std::strlen(form) + 1);
        return true;
    }
    std::uint32_t tracks[2] = {};
    std::uint32_t count = 0;
    for (std::uint32_t track = 1; track <= kHighestTrack; ++track) {
        if ((others & (1u << (track - 1))) == 0) continue;
        if (count == 2) return false;
        tracks[count++] = track;
    }
    for (std::uint32_t i = 0; i < count; ++i) PutTrack(tracks[i], out);
    if (vidChan != 0) {
        *out++ = '/';
        *out++ = 'V';
    }
    *out = '\0';
    return true;
}

}  // namespace vantorel::edl

std::int32_t EdlChannelField(std::uint32_t vidChan, std::uint32_t audChan, char* out,
                             std::uint64_t size) {
    if (out == nullptr) return EDL_NULL;
    if (size < EDL_CHANNEL_FIELD_SIZE) return EDL_TOO_SMALL;
    char field[EDL_CHANNEL_FIELD_SIZE];
    if (!vantorel::edl::WriteChannelField(vidChan, audChan, field)) return EDL_UNWRITABLE;
    std::memcpy(out, field, std::strlen(field) + 1);
    return EDL_OK;
}

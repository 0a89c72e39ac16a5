// SPDX-License-Identifier: Apache-2.0
// The channel field of an event line and the channel values of a clip:
// dwVidChan 1 for video; dwAudChan bit n-1 for audio track n, tracks 1 to
// 32. The writer gives tracks 3 and 4 on AUD lines and at most two others
// in the field.
#ifndef VANTOREL_EDL_CHANNELS_H
#define VANTOREL_EDL_CHANNELS_H

#include <cstdint>

#include "Fields.h"

namespace vantorel::edl {

// dwAudChan bits of tracks 3 and 4, which AUD lines carry.
constexpr std::uint32_t kTrack3 = 1u << 2;
constexpr std::uint32_t kTrack4 = 1u << 3;

struct Channels {
    std::uint32_t vidChan;
    std::uint32_t audChan;
    bool highTrack;  // a track above 32 was named: it has no bit
};

// False when the field is none of the forms the reader knows.
bool ReadChannelField(const Field& field, Channels* channels);

// The writer's field, with a NUL, into out (EDL_CHANNEL_FIELD_SIZE bytes):
// false for values it cannot give.
bool WriteChannelField(std::uint32_t vidChan, std::uint32_t audChan, char* out);

}  // namespace vantorel::edl

#endif

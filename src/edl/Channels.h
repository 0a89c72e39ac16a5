// SPDX-License-Identifier: Apache-2.0
// The channel field of an event line and the channel values of a clip:
// dwVidChan 1 for video; dwAudChan bit 0 for A1, bit 1 for A2 (bits 2 and
// 3, tracks 3 and 4, travel on AUD lines).
#ifndef VANTOREL_EDL_CHANNELS_H
#define VANTOREL_EDL_CHANNELS_H

#include <cstdint>

#include "Fields.h"

namespace vantorel::edl {

// dwAudChan bits of tracks 3 and 4, which AUD lines carry.
constexpr std::uint32_t kTrack3 = 1u << 2;
constexpr std::uint32_t kTrack4 = 1u << 3;

// False when the field is not one the reader knows.
bool ReadChannelField(const Field& field, std::uint32_t* vidChan, std::uint32_t* audChan);

}  // namespace vantorel::edl

#endif

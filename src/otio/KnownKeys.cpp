// SPDX-License-Identifier: Apache-2.0
#include "KnownKeys.h"

#include <cstring>

namespace vantorel::otio {

// Every key of OTIO's schemas and of metadata.vantorel and cmx_3600 that
// this library reads; at most 255.
constexpr const char* kKnownKeyNames[] = {
    nullptr,
    "OTIO_SCHEMA",
    "DEFAULT_MEDIA",
    "active_media_reference_key",
    "available_range",
    "children",
    "clip",
    "clip_end",
    "clip_name",
    "clip_start",
    "cmx_3600",
    "color",
    "comment",
    "drop_frame",
    "duration",
    "effect_kind",
    "effect_name",
    "effects",
    "enabled",
    "event",
    "generator_kind",
    "global_start_time",
    "in_offset",
    "info",
    "kind",
    "markers",
    "media_reference",
    "media_references",
    "metadata",
    "name",
    "otio",
    "out_offset",
    "rate",
    "reel",
    "source_out",
    "source_range",
    "start_time",
    "time_scalar",
    "tracks",
    "transition",
    "transition_type",
    "value",
    "vantorel",
    "video",
};

namespace {

constexpr const char* const* kNames = kKnownKeyNames;
// Counts the null at index 0 as well, so real numbers run from 1 to kCount - 1.
constexpr std::size_t kCount = sizeof kKnownKeyNames / sizeof kKnownKeyNames[0];
static_assert(kCount <= 256, "a key's number is a byte");

// Usable while compiling, which std::strlen is not guaranteed to be.
constexpr std::size_t Length(const char* name) {
    std::size_t length = 0;
    while (name[length] != '\0') ++length;
    return length;
}

// An open-addressed table of the numbers, with several times as many
// slots as keys, so that a look-up mostly ends at its first slot.
constexpr std::size_t kSlots = 256;
static_assert(kSlots >= 2 * kCount, "room for the probes to end");

// Mixes the length with the first, last and middle bytes. "rate" gives 4 * 31 + 114 * 7 + 101 * 3
// + 116 = 1341, which is slot 61 modulo 256. An empty key takes slot 0 without reading a byte, as
// length - 1 would wrap.
constexpr std::size_t Slot(const char* bytes, std::size_t length) {
    const auto byte = [bytes](std::size_t i) {
        return static_cast<std::size_t>(static_cast<unsigned char>(bytes[i]));
    };
    return length == 0
               ? 0
               : (length * 31 + byte(0) * 7 + byte(length - 1) * 3 + byte(length / 2)) % kSlots;
}

// A 0 in `slot` marks it empty, which is why no key may have number 0. `length` is indexed by
// number, not by slot, and holds names of up to 255 bytes.
struct Table {
    KeyId slot[kSlots];
    std::uint8_t length[kCount];
};

constexpr Table MakeTable() {
    Table table{};
    for (std::size_t id = 1; id < kCount; ++id) {
        const std::size_t length = Length(kNames[id]);
        table.length[id] = static_cast<std::uint8_t>(length);
        // A taken slot sends the name on to the next free one, wrapping at the end. KnownKey must
        // step the same way, or names moved on would be lost.
        std::size_t slot = Slot(kNames[id], length);
        while (table.slot[slot] != 0) slot = (slot + 1) % kSlots;
        table.slot[slot] = static_cast<KeyId>(id);
    }
    return table;
}

constexpr Table kTable = MakeTable();

}  // namespace

KeyId KnownKey(const char* bytes, std::size_t length) {
    // Ends at a match or the first empty slot; the table is at most half full, so there is one.
    // Comparing lengths first keeps memcmp inside `bytes`, which needs no NUL.
    for (std::size_t slot = Slot(bytes, length);; slot = (slot + 1) % kSlots) {
        const KeyId id = kTable.slot[slot];
        if (id == 0) return 0;
        if (kTable.length[id] == length && std::memcmp(kNames[id], bytes, length) == 0) return id;
    }
}

// Members are initialised in the order the struct declares them, so `length` must stay declared
// before `id`, which reads it.
KeyRef::KeyRef(const char* key) : name(key), length(std::strlen(key)), id(KnownKey(key, length)) {}

}  // namespace vantorel::otio

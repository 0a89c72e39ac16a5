// SPDX-License-Identifier: Apache-2.0
#include "KnownNames.h"

#include <cstdint>
#include <cstring>

namespace vantorel::otio {

namespace {

// Every key of OTIO's schemas and of metadata.vantorel and cmx_3600 that
// this library reads, then the strings it compares values with.
constexpr const char* kKnownNames[] = {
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
    // values
    "Clip.1",
    "Clip.2",
    "Gap.1",
    "Filler.1",
    "Transition.1",
    "Track.1",
    "Sequence.1",
    "Stack.1",
    "Timeline.1",
    "RationalTime.1",
    "TimeRange.1",
    "MissingReference.1",
    "GeneratorReference.1",
    "ExternalReference.1",
    "LinearTimeWarp.1",
    "FreezeFrame.1",
    "Marker.2",
    "Marker.3",
    "Effect.1",
    "Video",
    "Audio",
    "SMPTE_Dissolve",
    "SMPTE_Wipe",
    "Custom_Transition",
    "black",
    "SMPTEBars",
};

constexpr std::size_t kCount = sizeof kKnownNames / sizeof kKnownNames[0];

constexpr std::size_t Length(const char* name) {
    std::size_t length = 0;
    while (name[length] != '\0') ++length;
    return length;
}

// An open-addressed table of the names, with several times as many slots
// as names. The hash's factors are chosen so that no two names of the list
// share a slot: a look-up then reads one slot, which matters as it runs for
// every key and string of the text. A name added that does share one is
// still found, a probe further. A slot holds its name and length, so that a
// look-up reads them in one place.
constexpr std::size_t kSlots = 256;
static_assert(kSlots >= 2 * kCount, "room for the probes to end");

constexpr std::size_t SlotOf(const char* bytes, std::size_t length) {
    const auto byte = [bytes](std::size_t i) {
        return static_cast<std::size_t>(static_cast<unsigned char>(bytes[i]));
    };
    return (length * 4 + byte(0) * 51 + byte(length - 1) * 17 + byte(length / 2)) % kSlots;
}

struct Slot {
    const char* name;    // null for an empty slot
    std::size_t length;  // 0 for an empty slot, which no look-up has
};

struct Table {
    Slot slot[kSlots];
    std::size_t probes;  // the most slots past its own a name lies
};

constexpr Table MakeTable() {
    Table table{};
    for (const char* name : kKnownNames) {
        const std::size_t length = Length(name);
        std::size_t slot = SlotOf(name, length);
        std::size_t probe = 0;
        for (; table.slot[slot].name != nullptr; ++probe) slot = (slot + 1) % kSlots;
        table.slot[slot] = Slot{name, length};
        if (probe > table.probes) table.probes = probe;
    }
    return table;
}

constexpr Table kTable = MakeTable();

template <class Word>
Word Load(const char* bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Whether the `length` bytes (1 or more) at a and b are the same. Most
// names are 4 to 16 bytes: two words from each end, overlapping, not a
// byte loop (90 M to 51 M instructions a read of the bench's timeline).
bool SameBytes(const char* a, const char* b, std::size_t length) {
    if (length > 16) return std::memcmp(a, b, length) == 0;
    if (length >= 8) {
        return Load<std::uint64_t>(a) == Load<std::uint64_t>(b) &&
               Load<std::uint64_t>(a + length - 8) == Load<std::uint64_t>(b + length - 8);
    }
    if (length >= 4) {
        return Load<std::uint32_t>(a) == Load<std::uint32_t>(b) &&
               Load<std::uint32_t>(a + length - 4) == Load<std::uint32_t>(b + length - 4);
    }
    return a[0] == b[0] && a[length / 2] == b[length / 2] && a[length - 1] == b[length - 1];
}

}  // namespace

const char* KnownName(const char* bytes, std::size_t length) {
    if (length == 0) return nullptr;
    std::size_t slot = SlotOf(bytes, length);
    for (std::size_t probe = 0; probe <= kTable.probes; ++probe, slot = (slot + 1) % kSlots) {
        const Slot& known = kTable.slot[slot];
        if (known.length == length && SameBytes(known.name, bytes, length)) return known.name;
    }
    return nullptr;
}

}  // namespace vantorel::otio

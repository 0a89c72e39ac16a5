// SPDX-License-Identifier: Apache-2.0
// A million clips, each with four texts from a record, and ten thousand
// master clips with 96 named channels, through their whole life: built,
// linked, copied, asked for a frame, destroyed. Prints the time per clip of
// each phase (median of the rounds, and the range of each round's ratio to
// the floor round beside it), the host calls per clip, and the bytes a clip
// costs against the sizes its texts require.
//
//   vantorel-scale [--clips=N] [--masters=N] [--rounds=N]
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "CountingHost.h"
#include "Floors.h"
#include "SampleClip.h"
#include "Vantorel.h"

namespace {

// Distinct records the clips are built from, in turn.
constexpr std::size_t kRecordCount = 4096;
// A block's own header in glibc's heap, beside its usable bytes.
constexpr std::size_t kChunkHeader = sizeof(std::size_t);

struct Options {
    std::size_t clips = 1000000;
    std::size_t masters = 10000;
    std::size_t rounds = 5;
};

// Records with texts of everyday, varied lengths; each text once in memory.
class RecordPool {
public:
    RecordPool() {
        static const char* const kPlaces[] = {"harbour", "old market", "north ridge at dawn",
                                              "station", "lighthouse, long lens"};
        texts_.reserve(kRecordCount * 4);
        records_.resize(kRecordCount);
        for (std::size_t i = 0; i < kRecordCount; ++i) {
            char clipName[16];
            char name[64];
            char reel[16];
            char comment[96];
            std::snprintf(clipName, sizeof clipName, "C%07zu", i);
            std::snprintf(name, sizeof name, "Take %zu at the %s", i % 40 + 1, kPlaces[i % 5]);
            std::snprintf(reel, sizeof reel, "REEL%03zu", i % 300);
            std::snprintf(comment, sizeof comment, "%s%zu",
                          i % 3 == 0 ? "Keep. " : "Check sync at ", i % 1000);
            DCLIP& r = records_[i];
            r = DCLIP{};
            r.dwClipIn = static_cast<std::uint32_t>(1000 + i);
            r.dwClipOut = r.dwClipIn + 50 + static_cast<std::uint32_t>(i % 200);
            r.dwClipStart = 900;
            r.dwClipEnd = r.dwClipOut + 100;
            r.dwVidChan = 1;
            r.dwAudChan = 2;
            r.llCreationTime = static_cast<std::int64_t>(i);
            r.pszClipName = Keep(clipName);
            r.pszName = Keep(name);
            r.pszReel = Keep(reel);
            r.pszComment = Keep(comment);
            required_.push_back(Required(r));
        }
    }

    DCLIP* Record(std::size_t clip) { return &records_[clip % kRecordCount]; }

    // Bytes of host blocks the texts of clip `clip`'s record require:
    // 9 for the clip name, length + 3 for each other text.
    std::size_t RequiredBytes(std::size_t clip) const { return required_[clip % kRecordCount]; }

private:
    char* Keep(const char* text) {
        texts_.emplace_back(text);
        return texts_.back().data();
    }

    static std::size_t Required(const DCLIP& r) {
        return CLIP_NAME_LEN + 1 + std::strlen(r.pszName) + 3 + std::strlen(r.pszReel) + 3 +
               std::strlen(r.pszComment) + 3;
    }

    std::vector<std::string> texts_;
    std::vector<DCLIP> records_;
    std::vector<std::size_t> required_;
};

std::size_t ChannelNamesRequired() {
    std::size_t bytes = 0;
    for (std::uint32_t c = 0; c < MAX_CHANS; ++c)
        bytes += std::strlen(bench::SampleChannelName(c)) + 3;
    return bytes;
}

char* SampleChannelName(std::uint32_t c) { return const_cast<char*>(bench::SampleChannelName(c)); }

// The heap cost of one block: its usable bytes and its header.
std::size_t HeapBytes(const void* block) {
    return block == nullptr ? 0 : malloc_usable_size(const_cast<void*>(block)) + kChunkHeader;
}

std::uint32_t FirstFrame(std::size_t i) { return static_cast<std::uint32_t>(i % 100000) * 10; }

// What each kind of object does at each phase: the library's clips and
// master clips, and their floors (plain records with the same host calls).
struct LibraryClip {
    using Object = CClip;
    static void Build(CClip* at, DCLIP* record, std::size_t i) {
        new (at) CClip(record, FirstFrame(i));
    }
    static void Link(CClip& c, CClip* prev, CClip* next) {
        c.Prev(prev);
        c.Next(next);
    }
    static void Copy(CClip* at, const CClip& from) { new (at) CClip(from); }
    static std::uint32_t Translate(const CClip& c) { return c.Translate(c.In() + 25); }
    static void Destroy(CClip& c) { c.~CClip(); }
    static std::size_t Heap(CClip& c) {
        return HeapBytes(c.pClipName()) + HeapBytes(c.pName()) + HeapBytes(c.pReel()) +
               HeapBytes(c.pComment());
    }
};

struct LibraryMasterClip : LibraryClip {
    using Object = CMasterClip;
    static void Build(CMasterClip* at, DCLIP* record, std::size_t i) {
        CMasterClip* clip = new (at) CMasterClip();
        clip->SetClip(static_cast<const DCLIP*>(record));
        clip->InDur(FirstFrame(i), record->dwClipOut - record->dwClipIn);
        for (std::uint32_t c = 0; c < MAX_CHANS; ++c) clip->SetChanName(c, SampleChannelName(c));
    }
    static void Copy(CMasterClip* at, const CMasterClip& from) { new (at) CMasterClip(from); }
    static void Destroy(CMasterClip& c) { c.~CMasterClip(); }
    static std::size_t Heap(CMasterClip& c) {
        std::size_t bytes = LibraryClip::Heap(c);
        for (std::uint32_t i = 0; i < MAX_CHANS; ++i) bytes += HeapBytes(c.ChanName(i));
        return bytes;
    }
};

struct PlainClipFloor {
    using Object = floors::PlainClip;
    static void Build(Object* at, DCLIP* record, std::size_t i) {
        floors::FillFromRecord(*at, *record, FirstFrame(i));
    }
    static void Link(Object& c, Object* prev, Object* next) {
        c.prev = prev;
        c.next = next;
    }
    static void Copy(Object* at, const Object& from) { floors::CopyInto(*at, from); }
    static std::uint32_t Translate(const Object& c) { return floors::Translate(c, c.in + 25); }
    static void Destroy(Object& c) { floors::ReleaseTexts(c); }
    static std::size_t Heap(const Object& c) {
        return HeapBytes(c.clipName) + HeapBytes(c.name) + HeapBytes(c.reel) + HeapBytes(c.comment);
    }
};

struct PlainMasterClipFloor {
    using Object = floors::PlainMasterClip;
    static void Build(Object* at, DCLIP* record, std::size_t i) {
        floors::FillFromRecord(at->clip, *record, FirstFrame(i));
        for (std::uint32_t c = 0; c <= MAX_CHANS; ++c) {
            at->chanName[c] = nullptr;
            at->chanUserData[c] = nullptr;
        }
        for (std::uint32_t c = 0; c < MAX_CHANS; ++c) {
            floors::SetChanName(*at, c, bench::SampleChannelName(c));
        }
    }
    static void Link(Object& c, Object* prev, Object* next) {
        c.clip.prev = prev == nullptr ? nullptr : &prev->clip;
        c.clip.next = next == nullptr ? nullptr : &next->clip;
    }
    static void Copy(Object* at, const Object& from) { floors::CopyInto(*at, from); }
    static std::uint32_t Translate(const Object& c) {
        return floors::Translate(c.clip, c.clip.in + 25);
    }
    static void Destroy(Object& c) { floors::Release(c); }
    static std::size_t Heap(const Object& c) {
        std::size_t bytes = PlainClipFloor::Heap(c.clip);
        for (std::uint32_t i = 0; i < MAX_CHANS; ++i) bytes += HeapBytes(c.chanName[i]);
        return bytes;
    }
};

const char* const kPhases[] = {"build from records", "link", "copy", "translate", "destroy"};
constexpr std::size_t kPhaseCount = sizeof kPhases / sizeof kPhases[0];

// What one round measured, per clip. Plain data: a round runs in a child
// process and sends it back through a pipe.
struct RoundResult {
    double ns[kPhaseCount];
    double allocs[kPhaseCount];
    double frees[kPhaseCount];
    double askedBytes;     // sizes given to OrvAlloc while building
    double requiredBytes;  // sizes the texts require
    double heapBytes;      // the texts' blocks in the C heap
};

double PerClip(double value, std::size_t count) { return value / static_cast<double>(count); }

// Times one phase over `count` objects and records its host calls.
template <class Body>
void RunPhase(RoundResult& result, std::size_t phase, std::size_t count, Body body) {
    const BenchHostCounts before = BenchHostCountsNow();
    const auto start = std::chrono::steady_clock::now();
    body();
    const auto stop = std::chrono::steady_clock::now();
    const BenchHostCounts after = BenchHostCountsNow();
    result.ns[phase] =
        PerClip(std::chrono::duration<double, std::nano>(stop - start).count(), count);
    result.allocs[phase] = PerClip(static_cast<double>(after.allocs - before.allocs), count);
    result.frees[phase] = PerClip(static_cast<double>(after.frees - before.frees), count);
}

// One round of the life of `n` objects. The arrays are touched before the
// clock starts, so that no phase is charged with their first-touch page
// faults.
template <class Life>
RoundResult RunRound(std::size_t n, RecordPool& pool, std::size_t extraRequired) {
    using T = typename Life::Object;
    T* clips = static_cast<T*>(::operator new(n * sizeof(T)));
    T* copies = static_cast<T*>(::operator new(n * sizeof(T)));
    std::memset(static_cast<void*>(clips), 0, n * sizeof(T));
    std::memset(static_cast<void*>(copies), 0, n * sizeof(T));

    RoundResult result{};
    const BenchHostCounts before = BenchHostCountsNow();
    RunPhase(result, 0, n, [&] {
        for (std::size_t i = 0; i < n; ++i) Life::Build(&clips[i], pool.Record(i), i);
    });
    const BenchHostCounts built = BenchHostCountsNow();
    std::size_t required = 0;
    std::size_t heap = 0;
    for (std::size_t i = 0; i < n; ++i) {
        required += pool.RequiredBytes(i) + extraRequired;
        heap += Life::Heap(clips[i]);
    }
    result.askedBytes = PerClip(static_cast<double>(built.bytesAsked - before.bytesAsked), n);
    result.requiredBytes = PerClip(static_cast<double>(required), n);
    result.heapBytes = PerClip(static_cast<double>(heap), n);

    RunPhase(result, 1, n, [&] {
        for (std::size_t i = 0; i < n; ++i) {
            Life::Link(clips[i], i == 0 ? nullptr : &clips[i - 1],
                       i + 1 == n ? nullptr : &clips[i + 1]);
        }
    });
    RunPhase(result, 2, n, [&] {
        for (std::size_t i = 0; i < n; ++i) Life::Copy(&copies[i], clips[i]);
    });
    std::uint64_t sum = 0;
    RunPhase(result, 3, n, [&] {
        for (std::size_t i = 0; i < n; ++i) sum += Life::Translate(clips[i]);
    });
    if (sum == 0) std::puts("(no frame translated)");
    RunPhase(result, 4, 2 * n, [&] {
        for (std::size_t i = 0; i < n; ++i) {
            Life::Destroy(copies[i]);
            Life::Destroy(clips[i]);
        }
    });
    ::operator delete(copies);
    ::operator delete(clips);
    return result;
}

// Runs a round in a child process, so that every round, the library's and
// the floor's alike, starts from the same heap: a round that follows
// another would inherit its free lists and their scattered order, which
// moves the timings by half again either way.
template <class Life>
RoundResult RunRoundAlone(std::size_t n, RecordPool& pool, std::size_t extraRequired) {
    int channel[2];
    if (pipe(channel) != 0) std::abort();
    const pid_t child = fork();
    if (child < 0) std::abort();
    if (child == 0) {
        const RoundResult result = RunRound<Life>(n, pool, extraRequired);
        const bool sent = write(channel[1], &result, sizeof result) == sizeof result;
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    RoundResult result{};
    const bool received = read(channel[0], &result, sizeof result) == sizeof result;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!received || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "a round failed\n");
        std::exit(1);
    }
    return result;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

double MedianNs(const std::vector<RoundResult>& rounds, std::size_t phase) {
    std::vector<double> values;
    for (const RoundResult& r : rounds) values.push_back(r.ns[phase]);
    return Median(values);
}

// The lowest and highest ratio of a library round to the floor round beside it.
std::pair<double, double> RatioRange(const std::vector<RoundResult>& library,
                                     const std::vector<RoundResult>& floor, std::size_t phase) {
    std::vector<double> ratios;
    for (std::size_t r = 0; r < library.size(); ++r)
        ratios.push_back(library[r].ns[phase] / floor[r].ns[phase]);
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    return {*low, *high};
}

double PercentOver(double value, double base) { return 100.0 * (value - base) / base; }

// Rounds alternate between the library and its floor, so that both meet the
// same machine.
template <class Library, class Floor>
void RunAndPrint(const char* title, std::size_t n, std::size_t rounds, RecordPool& pool,
                 std::size_t extraRequired, std::size_t requiredAllocs) {
    std::vector<RoundResult> library;
    std::vector<RoundResult> floor;
    for (std::size_t round = 0; round < rounds; ++round) {
        library.push_back(RunRoundAlone<Library>(n, pool, extraRequired));
        floor.push_back(RunRoundAlone<Floor>(n, pool, extraRequired));
    }
    std::printf("\n%s: %zu, median of %zu rounds\n\n", title, n, rounds);
    std::printf(
        "| phase | ns per clip | floor ns per clip | ratio | ratio range | OrvAlloc per clip "
        "(floor) | OrvFree per clip (floor) |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|\n");
    const RoundResult& l = library.front();
    const RoundResult& f = floor.front();
    for (std::size_t p = 0; p < kPhaseCount; ++p) {
        const double ns = MedianNs(library, p);
        const double floorNs = MedianNs(floor, p);
        const auto [low, high] = RatioRange(library, floor, p);
        std::printf("| %s | %.1f | %.1f | %.2f | %.2f-%.2f | %.2f (%.2f) | %.2f (%.2f) |\n",
                    kPhases[p], ns, floorNs, ns / floorNs, low, high, l.allocs[p], f.allocs[p],
                    l.frees[p], f.frees[p]);
    }
    std::printf(
        "\nhost blocks the texts require: %zu per clip built or copied, %zu released per "
        "clip destroyed\n",
        requiredAllocs, requiredAllocs);
    const double size = static_cast<double>(sizeof(typename Library::Object));
    const double required = size + l.requiredBytes;
    const double asked = size + l.askedBytes;
    const double heap = size + l.heapBytes;
    std::printf("\n| bytes per clip | object | texts | total | over required |\n");
    std::printf("|---|---:|---:|---:|---:|\n");
    std::printf("| required: sizeof + the sizes the texts require | %.0f | %.1f | %.1f | |\n", size,
                l.requiredBytes, required);
    std::printf("| asked of OrvAlloc | %.0f | %.1f | %.1f | %+.1f%% |\n", size, l.askedBytes, asked,
                PercentOver(asked, required));
    std::printf(
        "| in the C heap (usable size + %zu-byte header) | %.0f | %.1f | %.1f | %+.1f%% |\n",
        kChunkHeader, size, l.heapBytes, heap, PercentOver(heap, required));
}

std::size_t Flag(const char* arg, const char* name, std::size_t value) {
    const std::size_t length = std::strlen(name);
    return std::strncmp(arg, name, length) == 0 ? std::strtoull(arg + length, nullptr, 10) : value;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        options.clips = Flag(argv[i], "--clips=", options.clips);
        options.masters = Flag(argv[i], "--masters=", options.masters);
        options.rounds = Flag(argv[i], "--rounds=", options.rounds);
    }
    if (options.clips == 0 || options.masters == 0 || options.rounds == 0) {
        std::fprintf(stderr, "usage: %s [--clips=N] [--masters=N] [--rounds=N]\n", argv[0]);
        return 2;
    }
    RecordPool pool;
    RunAndPrint<LibraryClip, PlainClipFloor>("CClip with four texts", options.clips, options.rounds,
                                             pool, 0, 4);
    RunAndPrint<LibraryMasterClip, PlainMasterClipFloor>(
        "CMasterClip with four texts and 96 channel names", options.masters, options.rounds, pool,
        ChannelNamesRequired(), 4 + MAX_CHANS);
    return 0;
}

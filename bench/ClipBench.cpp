// SPDX-License-Identifier: Apache-2.0
// CClip: its copies cost the host calls of their texts and a few hundred
// bytes of stores; everything else is a few steps or one bounded copy.
#include <cstdint>
#include <cstring>
#include <new>

#include "BenchCase.h"
#include "Floors.h"
#include "SampleClip.h"
#include "Vantorel.h"

namespace {

using bench::kCopyTarget;
using bench::kStepTarget;
using floors::PlainClip;

// A library clip and a plain one holding the same texts and numbers, each
// with an effect of its own.
struct ClipPair {
    // Declared before `clip`, which is built from it: members are initialised in the order of
    // their declaration.
    DCLIP record = bench::SampleRecord();
    CClip clip{&record, bench::kSampleIn};
    PlainClip plain{};
    // The plain clip takes its effect from the library clip after SetEffect has run, so both sides
    // hold whatever type, length and name the library settled on. The copy must follow
    // FillFromRecord, which clears the effect.
    ClipPair() {
        clip.SetEffect(1, nullptr, 0xFFFFFFFF);
        floors::FillFromRecord(plain, record, bench::kSampleIn);
        plain.effectType = clip.dwEffectType;
        plain.effectLen = clip.dwEffectLen;
        std::memcpy(plain.effectName, clip.szEffectName, EFFECT_NAME_SIZE);
    }
    // The plain clip has no destructor of its own, so its four texts are given back here.
    ~ClipPair() { floors::ReleaseTexts(plain); }
    // A copy would share the plain clip's text pointers, and both destructors would free the same
    // blocks.
    ClipPair(const ClipPair&) = delete;
    ClipPair& operator=(const ClipPair&) = delete;
};

// The four calls each way are one per text: clip name, name, reel and comment.
struct FromRecord {
    static constexpr const char* kName = "CClip(DCLIP*, in) + ~CClip";
    static constexpr double kAllocs = 4, kFrees = 4, kTarget = kCopyTarget;
    DCLIP record = bench::SampleRecord();
    // The clip is built in this buffer, so its own memory costs no allocation in the timed loop
    // and only the texts' blocks remain.
    alignas(CClip) unsigned char storage[sizeof(CClip)];
    PlainClip plain{};
    void Op() {
        CClip* clip = new (storage) CClip(&record, bench::kSampleIn);
        benchmark::DoNotOptimize(clip);
        // A clip made by placement new is not destroyed by itself; without this call each pass
        // would leave its texts behind.
        clip->~CClip();
    }
    // FillFromRecord overwrites the text pointers without releasing them, so each pass must end
    // with ReleaseTexts.
    void Floor() {
        floors::FillFromRecord(plain, record, bench::kSampleIn);
        benchmark::DoNotOptimize(&plain);
        floors::ReleaseTexts(plain);
    }
};

// The source is built once, outside the loop; a pass pays only for the copy and its end.
struct CopyConstruct {
    static constexpr const char* kName = "CClip(const CClip&) + ~CClip";
    static constexpr double kAllocs = 4, kFrees = 4, kTarget = kCopyTarget;
    ClipPair source;
    alignas(CClip) unsigned char storage[sizeof(CClip)];
    PlainClip plain{};
    void Op() {
        CClip* clip = new (storage) CClip(source.clip);
        benchmark::DoNotOptimize(clip);
        clip->~CClip();
    }
    void Floor() {
        floors::CopyInto(plain, source.plain);
        benchmark::DoNotOptimize(&plain);
        floors::ReleaseTexts(plain);
    }
};

// Assignments onto a clip that holds texts: the clip name is rewritten in
// place, the other three released and copied anew.
struct Assign {
    static constexpr const char* kName = "CClip::operator=";
    static constexpr double kAllocs = 3, kFrees = 3, kTarget = kCopyTarget;
    // Both pairs are built from the same sample, so the target holds its texts before the first
    // timed pass. That pass therefore makes the same host calls as later ones, and none for the
    // clip name's block.
    ClipPair source;
    ClipPair target;
    void Op() { target.clip = source.clip; }
    void Floor() { floors::Assign(target.plain, source.plain); }
};

// Differs from Assign in that the effect travels too, which adds a bounded name copy but no host
// call.
struct SetClipWithEffect {
    static constexpr const char* kName = "CClip::SetClip(const CClip*)";
    static constexpr double kAllocs = 3, kFrees = 3, kTarget = kCopyTarget;
    ClipPair source;
    ClipPair target;
    void Op() { target.clip.SetClip(&source.clip); }
    void Floor() { floors::AssignWithEffect(target.plain, source.plain); }
};

// The calls are for name, reel and comment. A reel or comment lying in one of the target's
// earlier-released blocks would make the floor copy it first and break the count of three.
struct SetClipFromRecord {
    static constexpr const char* kName = "CClip::SetClip(const DCLIP*)";
    static constexpr double kAllocs = 3, kFrees = 3, kTarget = kCopyTarget;
    ClipPair target;
    DCLIP record = bench::SampleRecord();
    void Op() { target.clip.SetClip(&record); }
    void Floor() { floors::AssignFromRecord(target.plain, record); }
};

// The floor hands out the clip's own text pointers rather than copies, so `record` owns nothing
// and needs no release.
struct GetClip : bench::StepCase {
    static constexpr const char* kName = "CClip::GetClip";
    ClipPair source;
    DCLIP record{};
    void Op() { source.clip.GetClip(&record); }
    void Floor() { floors::GetClip(source.plain, record); }
};

struct Translate : bench::StepCase {
    static constexpr const char* kName = "CClip::Translate";
    ClipPair source;
    // Lies 40 frames past the in point both clips were built with.
    std::uint32_t frame = bench::kSampleIn + 40;
    void Op() { benchmark::DoNotOptimize(source.clip.Translate(frame)); }
    void Floor() { benchmark::DoNotOptimize(floors::Translate(source.plain, frame)); }
};

// The floor releases and copies the name on every pass, even when the text equals the one held,
// which gives one call each way.
struct SetName {
    static constexpr const char* kName = "CClip::SetName";
    static constexpr double kAllocs = 1, kFrees = 1, kTarget = kStepTarget;
    ClipPair target;
    const char* text = "Harbour at dusk, first pass";
    void Op() { benchmark::DoNotOptimize(target.clip.SetName(text)); }
    void Floor() { floors::SetName(target.plain, text); }
};

struct SetClipName : bench::StepCase {
    static constexpr const char* kName = "CClip::SetClipName";
    ClipPair target;
    // Eight characters fill the clip name exactly, so the floor pads nothing. The block was taken
    // when the pair was built, so no host call is left.
    const char* text = "TAKE0002";
    void Op() { benchmark::DoNotOptimize(target.clip.SetClipName(text)); }
    void Floor() { floors::SetClipName(target.plain, text); }
};

// The length passed is 63, one less than the buffer, because a text of exactly that length is
// followed by a NUL in the 64th byte.
struct GetName : bench::StepCase {
    static constexpr const char* kName = "CClip::Name";
    ClipPair source;
    char out[64] = {};
    void Op() { benchmark::DoNotOptimize(source.clip.Name(out, sizeof out - 1)); }
    void Floor() { floors::GetText(out, source.plain.name, sizeof out - 1); }
};

}  // namespace

// Runs before the rounds start; the order of these calls is the order of the table's rows.
void bench::RegisterClipCases() {
    Register<FromRecord>();
    Register<CopyConstruct>();
    Register<Assign>();
    Register<SetClipWithEffect>();
    Register<SetClipFromRecord>();
    Register<GetClip>();
    Register<Translate>();
    Register<SetName>();
    Register<SetClipName>();
    Register<GetName>();
}

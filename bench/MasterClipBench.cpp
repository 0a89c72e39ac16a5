// SPDX-License-Identifier: Apache-2.0
// CMasterClip: a copy costs one host block for each of its 96 names and
// four texts; the tables themselves are stores inside the object.
#include <cstdint>
#include <new>

#include "BenchCase.h"
#include "Floors.h"
#include "SampleClip.h"
#include "Vantorel.h"

namespace {

using bench::kCopyTarget;
using bench::kStepTarget;
using floors::PlainMasterClip;

// A library master clip and a plain one, each with 96 named channels.
struct MasterPair {
    DCLIP record = bench::SampleRecord();
    CMasterClip clip;
    PlainMasterClip plain{};
    MasterPair() {
        clip.SetClip(&record);
        clip.InDur(bench::kSampleIn, record.dwClipOut - record.dwClipIn);
        floors::FillFromRecord(plain.clip, record, bench::kSampleIn);
        for (std::uint32_t i = 0; i < MAX_CHANS; ++i) {
            clip.SetChanName(i, const_cast<char*>(bench::SampleChannelName(i)));
            floors::SetChanName(plain, i, bench::SampleChannelName(i));
        }
    }
    ~MasterPair() { floors::Release(plain); }
    MasterPair(const MasterPair&) = delete;
    MasterPair& operator=(const MasterPair&) = delete;
};

struct CopyConstruct {
    static constexpr const char* kName = "CMasterClip(const CMasterClip&) + ~CMasterClip";
    static constexpr double kAllocs = MAX_CHANS + 4, kFrees = MAX_CHANS + 4;
    static constexpr double kTarget = kCopyTarget;
    MasterPair source;
    alignas(CMasterClip) unsigned char storage[sizeof(CMasterClip)];
    PlainMasterClip plain{};
    void Op() {
        CMasterClip* clip = new (storage) CMasterClip(source.clip);
        benchmark::DoNotOptimize(clip);
        clip->~CMasterClip();
    }
    void Floor() {
        floors::CopyInto(plain, source.plain);
        benchmark::DoNotOptimize(&plain);
        floors::Release(plain);
    }
};

// Onto a master clip that holds names: the clip name is rewritten in place,
// the other three texts and the 96 names released and copied anew.
struct Assign {
    static constexpr const char* kName = "CMasterClip::operator=";
    static constexpr double kAllocs = MAX_CHANS + 3, kFrees = MAX_CHANS + 3;
    static constexpr double kTarget = kCopyTarget;
    MasterPair source;
    MasterPair target;
    void Op() { target.clip = source.clip; }
    void Floor() { floors::Assign(target.plain, source.plain); }
};

struct SetChanName {
    static constexpr const char* kName = "CMasterClip::SetChanName";
    static constexpr double kAllocs = 1, kFrees = 1, kTarget = kStepTarget;
    MasterPair target;
    char text[16] = "Dialogue left";
    void Op() { target.clip.SetChanName(40, text); }
    void Floor() { floors::SetChanName(target.plain, 40, text); }
};

struct ChanName : bench::StepCase {
    static constexpr const char* kName = "CMasterClip::ChanName";
    MasterPair source;
    std::uint32_t index = 40;
    void Op() { benchmark::DoNotOptimize(source.clip.ChanName(index)); }
    void Floor() { benchmark::DoNotOptimize(floors::ChanName(source.plain, index)); }
};

struct ResetIn : bench::StepCase {
    static constexpr const char* kName = "CMasterClip::ResetIn";
    MasterPair target;
    std::uint32_t in = TC_MAX_FRAME - 50;
    void Op() { target.clip.ResetIn(in); }
    void Floor() { floors::StoreFrame(target.plain.clip.in, in); }
};

}  // namespace

void bench::RegisterMasterClipCases() {
    Register<CopyConstruct>();
    Register<Assign>();
    Register<SetChanName>();
    Register<ChanName>();
    Register<ResetIn>();
}

// SPDX-License-Identifier: Apache-2.0
// Clips and master clips through whole lives: the input is a sequence of
// operations on three clip slots and two master-clip slots (construct every
// way, set and read texts, copy and assign, SetClip and GetClip, channel
// names, clear, destroy) with host allocations refused at chosen points.
// After every step each pointer the objects hold must be a live block of the
// right size, held once, and no other block may be live; at the end nothing
// is live and the host has seen no bad release.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Vantorel.h"

namespace {

using fuzzsupport::ExactBuffer;
using Text = std::optional<std::string>;

constexpr std::uint32_t kNoBlock = 0xFFFFFFFD;
constexpr std::uint32_t kNullOutput = 0xFFFFFFFE;
constexpr std::uint32_t kOutputTooShort = 0xFFFFFFFC;
constexpr std::size_t kTextSlack = 3;  // every owned text: its length + 3 bytes
constexpr std::size_t kClipSlots = 3;
constexpr std::size_t kMasterSlots = 2;
constexpr std::size_t kObjects = kClipSlots + kMasterSlots;
constexpr std::size_t kExtraFields = 2;
constexpr std::size_t kLongestText = 400;

// The host's own subclass, to reach the protected members. A member pointer
// formed through it is a plain CClip member pointer, usable on any clip, the
// clip part of a master clip included.
struct HostDerivedClip : CClip {
    static constexpr auto kClearClip = &HostDerivedClip::ClearClip;
    static constexpr auto kSetString = &HostDerivedClip::SetString;
    static constexpr auto kGetString = &HostDerivedClip::GetString;
};

enum Field : std::size_t { kClipNameField, kNameField, kReelField, kCommentField, kFieldCount };

Text TextAt(const char* pointer) { return pointer == nullptr ? Text() : Text(pointer); }

char* FieldOf(CClip& clip, std::size_t field) {
    switch (field) {
        case kClipNameField:
            return clip.pClipName();
        case kNameField:
            return clip.pName();
        case kReelField:
            return clip.pReel();
        default:
            return clip.pComment();
    }
}

struct ClipTexts {
    std::array<Text, kFieldCount> fields;
};

ClipTexts TextsOf(CClip& clip) {
    ClipTexts texts;
    for (std::size_t f = 0; f < kFieldCount; ++f) texts.fields[f] = TextAt(FieldOf(clip, f));
    return texts;
}

ClipTexts TextsOf(const DCLIP& record) {
    ClipTexts texts;
    texts.fields[kClipNameField] = TextAt(record.pszClipName);
    texts.fields[kNameField] = TextAt(record.pszName);
    texts.fields[kReelField] = TextAt(record.pszReel);
    texts.fields[kCommentField] = TextAt(record.pszComment);
    return texts;
}

struct Channels {
    std::array<Text, MAX_CHANS> names;
    std::array<void*, MAX_CHANS> userData;
};

// Straight from the tables: the accessors have checks of their own.
Channels ChannelsOf(const CMasterClip& master) {
    Channels channels;
    for (std::uint32_t i = 0; i < MAX_CHANS; ++i) {
        channels.names[i] = TextAt(master.pChanName[i]);
        channels.userData[i] = master.pChanUserData[i];
    }
    return channels;
}

// What a clip-name field holds after SetClipName(text), worked out here
// rather than asked of strcpyClip: the first 8 bytes, control bytes (1 to
// 31) as spaces, a shorter text filled out with spaces.
std::string ClipNameFieldOf(const std::string& text) {
    if (text.empty()) return "????????";
    std::string field = text.substr(0, CLIP_NAME_LEN);
    for (char& c : field) {
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    }
    field.resize(CLIP_NAME_LEN, ' ');
    return field;
}

// What a clip holds after being handed `given` for a field: the clip name
// fitted to its field (a null one keeps `old`), another text copied unless
// null or empty.
Text ExpectedField(std::size_t field, const Text& given, const Text& old) {
    if (field == kClipNameField) return given ? Text(ClipNameFieldOf(*given)) : old;
    return given && !given->empty() ? given : Text();
}

// A refused block leaves the text absent; a clip name only when it had no
// block yet. `clipNameMayStay`: the clip name went through a temporary
// clip's copy first, whose refusal leaves it as it was.
void CheckField(std::size_t field, const Text& actual, const Text& expected, const Text& old,
                bool refused, bool clipNameMayStay) {
    if (actual == expected) return;
    if (field == kClipNameField && refused && clipNameMayStay && actual == old) return;
    const bool mayLack = refused && (field != kClipNameField || !old);
    FUZZ_CHECK(mayLack && !actual);
}

void CheckTextsCopied(CClip& clip, const ClipTexts& given, const ClipTexts& old, bool refused,
                      bool clipNameMayStay = false) {
    const ClipTexts now = TextsOf(clip);
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        CheckField(f, now.fields[f], ExpectedField(f, given.fields[f], old.fields[f]),
                   old.fields[f], refused, clipNameMayStay);
    }
}

void CheckChannelsCopied(CMasterClip& master, const Channels& source, bool refused) {
    const Channels now = ChannelsOf(master);
    for (std::uint32_t i = 0; i < MAX_CHANS; ++i) {
        FUZZ_CHECK(now.names[i] == source.names[i] || (refused && !now.names[i]));
        FUZZ_CHECK(now.userData[i] == source.userData[i]);
    }
}

bool SameChannels(const Channels& a, const Channels& b) {
    return a.names == b.names && a.userData == b.userData;
}

// Counts every block the objects hold and checks each against the host.
// Reused from step to step, so that counting allocates nothing.
class BlockCensus {
public:
    void Start() { held_.clear(); }
    void ClipName(const char* block) {
        if (block == nullptr) return;
        Hold(block, CLIP_NAME_LEN + 1);
        for (std::uint32_t i = 0; i < CLIP_NAME_LEN; ++i) {
            FUZZ_CHECK(static_cast<unsigned char>(block[i]) >= ' ');
        }
        FUZZ_CHECK(block[CLIP_NAME_LEN] == '\0');
    }
    void OwnedText(const char* block, bool mayBeEmpty) {
        if (block == nullptr) return;
        FUZZ_CHECK(TestHostLiveBlockSize(block) != 0);  // before reading it
        FUZZ_CHECK(mayBeEmpty || block[0] != '\0');
        Hold(block, std::strlen(block) + kTextSlack);
    }
    // The number of blocks held, each held once.
    std::size_t Finish() {
        std::sort(held_.begin(), held_.end());
        FUZZ_CHECK(std::adjacent_find(held_.begin(), held_.end()) == held_.end());
        return held_.size();
    }

private:
    void Hold(const char* block, std::size_t size) {
        FUZZ_CHECK(TestHostLiveBlockSize(block) == size);
        held_.push_back(block);
    }
    std::vector<const char*> held_;
};

// A text handed to the library: null, the input's own, empty, or one inside
// a block some object holds (its own field, another's, a channel name).
struct TextArg {
    const char* pointer = nullptr;
    Text before;
    std::unique_ptr<ExactBuffer> own;
};

void* UserDataOf(FuzzedDataProvider& input) {
    // Never dereferenced: any value will do, and a stray read would fault.
    return reinterpret_cast<void*>(input.ConsumeIntegral<std::uintptr_t>());
}

std::uint32_t ChannelIndexOf(FuzzedDataProvider& input) {
    return input.ConsumeIntegralInRange(0, 15) == 0 ? input.ConsumeIntegral<std::uint32_t>()
                                                    : input.ConsumeIntegralInRange(0u, 100u);
}

class World {
public:
    explicit World(FuzzedDataProvider& input) : input_(input) {}
    ~World() {
        for (CClip*& clip : clips_) Destroy(clip);
        for (CMasterClip*& master : masters_) Destroy(master);
        for (char*& extra : extras_) (keeper_.*HostDerivedClip::kSetString)(&extra, nullptr);
    }

    void Step() {
        allocationsBefore_ = TestHostAllocationCount();
        switch (input_.ConsumeIntegralInRange(0, 15)) {
            case 0:
                ConstructClip();
                break;
            case 1:
                ConstructMaster();
                break;
            case 2:
                DestroyOne();
                break;
            case 3:
                SetText();
                break;
            case 4:
                GetText();
                break;
            case 5:
                CopyByReference();
                break;
            case 6:
                CopyByPointer();
                break;
            case 7:
                CopyFromRecord();
                break;
            case 8:
                AssignClip();
                break;
            case 9:
                CopyMaster();
                break;
            case 10:
                SetChannelName();
                break;
            case 11:
                UseChannelSlot();
                break;
            case 12:
                Clear();
                break;
            case 13:
                LendTexts();
                break;
            case 14:
                RefuseAllocation();
                break;
            default:
                UseOwnField();
                break;
        }
        CheckHeldBlocks();
    }

private:
    // --- objects ---------------------------------------------------------

    CClip* ObjectAt(std::size_t index) {
        return index < kClipSlots ? clips_[index] : masters_[index - kClipSlots];
    }
    CClip* PickObject() {
        return ObjectAt(input_.ConsumeIntegralInRange<std::size_t>(0, kObjects - 1));
    }
    CMasterClip* PickMaster() {
        return masters_[input_.ConsumeIntegralInRange<std::size_t>(0, kMasterSlots - 1)];
    }

    static void Destroy(CClip*& clip) {
        delete clip;
        clip = nullptr;
    }
    static void Destroy(CMasterClip*& master) {
        delete master;
        master = nullptr;
    }

    // Whether the refusal asked for fell on an allocation of this step.
    bool Refused() const {
        return refuseAt_ > allocationsBefore_ && refuseAt_ <= TestHostAllocationCount();
    }

    TextArg PickText() {
        TextArg arg;
        switch (input_.ConsumeIntegralInRange(0, 3)) {
            case 0:
                return arg;
            case 1: {
                arg.own = std::make_unique<ExactBuffer>(
                    ExactBuffer::Text(input_.ConsumeRandomLengthString(kLongestText)));
                arg.pointer = arg.own->chars();
                break;
            }
            case 2: {
                arg.own = std::make_unique<ExactBuffer>(ExactBuffer::Text(""));
                arg.pointer = arg.own->chars();
                break;
            }
            default:
                arg.pointer = PickHeldText();
                break;
        }
        arg.before = TextAt(arg.pointer);
        return arg;
    }

    // A pointer into a block that some object holds, possibly past its
    // start; null when the chosen place holds none.
    const char* PickHeldText() {
        const char* block = nullptr;
        const std::size_t place = input_.ConsumeIntegralInRange<std::size_t>(0, kObjects + 1);
        if (place >= kObjects) {
            block = extras_[place - kObjects];
        } else if (CClip* object = ObjectAt(place); object != nullptr) {
            const std::size_t field = input_.ConsumeIntegralInRange<std::size_t>(0, kFieldCount);
            auto* master = place >= kClipSlots ? masters_[place - kClipSlots] : nullptr;
            if (field < kFieldCount) {
                block = FieldOf(*object, field);
            } else if (master != nullptr) {
                block = master->ChanName(input_.ConsumeIntegralInRange(0u, MAX_CHANS - 1));
            }
        }
        if (block == nullptr) return nullptr;
        return block + input_.ConsumeIntegralInRange<std::size_t>(0, std::strlen(block));
    }

    // A record of the input's numbers and texts, or the one GetClip fills
    // from a live object (its texts lent by that object), its text fields
    // then perhaps shuffled. Either may point into the blocks of the clip
    // the record is handed to, in any field: the clip copies such a text
    // before its first setter runs when the block's field is set first.
    struct RecordArg {
        DCLIP record{};
        TextArg texts[kFieldCount];
    };
    void FillRecord(RecordArg& arg) {
        CClip* lender = input_.ConsumeBool() ? PickObject() : nullptr;
        if (lender != nullptr) {
            lender->GetClip(&arg.record);
            std::array<char*, kFieldCount> lent{arg.record.pszClipName, arg.record.pszName,
                                                arg.record.pszReel, arg.record.pszComment};
            for (int turns = input_.ConsumeIntegralInRange(0, 23); turns > 0; --turns) {
                std::next_permutation(lent.begin(), lent.end());
            }
            arg.record.pszClipName = lent[kClipNameField];
            arg.record.pszName = lent[kNameField];
            arg.record.pszReel = lent[kReelField];
            arg.record.pszComment = lent[kCommentField];
            return;
        }
        arg.record.dwClipIn = input_.ConsumeIntegral<std::uint32_t>();
        arg.record.dwClipOut = input_.ConsumeIntegral<std::uint32_t>();
        arg.record.dwReserved = input_.ConsumeIntegral<std::uint32_t>();
        for (auto& text : arg.texts) text = PickText();
        arg.record.pszClipName = const_cast<char*>(arg.texts[kClipNameField].pointer);
        arg.record.pszName = const_cast<char*>(arg.texts[kNameField].pointer);
        arg.record.pszReel = const_cast<char*>(arg.texts[kReelField].pointer);
        arg.record.pszComment = const_cast<char*>(arg.texts[kCommentField].pointer);
    }

    // --- construction and destruction -------------------------------------

    void ConstructClip() {
        const std::size_t slot = input_.ConsumeIntegralInRange<std::size_t>(0, kClipSlots - 1);
        CClip* made = nullptr;
        ClipTexts given;
        switch (input_.ConsumeIntegralInRange(0, 5)) {
            case 0:
                made = new CClip();
                break;
            case 1: {
                TextArg name = PickText();
                made = new CClip(name.pointer);
                given.fields[kClipNameField] = name.before;
                break;
            }
            case 2: {
                TextArg texts[kFieldCount];
                for (auto& text : texts) text = PickText();
                made = new CClip(input_.ConsumeIntegral<std::uint32_t>(),
                                 input_.ConsumeIntegral<std::uint32_t>(), 0, 0, 0,
                                 texts[kClipNameField].pointer, texts[kNameField].pointer,
                                 UserDataOf(input_), 0, texts[kReelField].pointer,
                                 texts[kCommentField].pointer);
                for (std::size_t f = 0; f < kFieldCount; ++f) given.fields[f] = texts[f].before;
                break;
            }
            case 3:
            case 4: {
                CClip* source = PickObject();
                if (source == nullptr) return;
                given = TextsOf(*source);
                made = input_.ConsumeBool() ? new CClip(*source) : new CClip(source);
                break;
            }
            default: {
                RecordArg arg;
                FillRecord(arg);
                given = TextsOf(arg.record);
                const std::uint32_t in = input_.ConsumeIntegral<std::uint32_t>();
                made = input_.ConsumeBool() ? new CClip(&arg.record, in)
                                            : new CClip(&arg.record, in, 0, UserDataOf(input_));
                break;
            }
        }
        CheckTextsCopied(*made, given, ClipTexts(), Refused());
        Destroy(clips_[slot]);
        clips_[slot] = made;
    }

    void ConstructMaster() {
        const std::size_t slot = input_.ConsumeIntegralInRange<std::size_t>(0, kMasterSlots - 1);
        CMasterClip* made = nullptr;
        ClipTexts given;
        Channels channels{};
        switch (input_.ConsumeIntegralInRange(0, 3)) {
            case 0:
                made = new CMasterClip();
                break;
            case 1: {
                TextArg name = PickText();
                made = new CMasterClip(name.pointer);
                given.fields[kClipNameField] = name.before;
                break;
            }
            case 2: {
                CClip* source = PickObject();
                if (source == nullptr) return;
                given = TextsOf(*source);
                made = new CMasterClip(static_cast<const CClip*>(source));
                break;
            }
            default: {
                CMasterClip* source = PickMaster();
                if (source == nullptr) return;
                given = TextsOf(*source);
                channels = ChannelsOf(*source);
                made = input_.ConsumeBool()
                           ? new CMasterClip(static_cast<const CMasterClip*>(source))
                           : new CMasterClip(*source);
                break;
            }
        }
        CheckTextsCopied(*made, given, ClipTexts(), Refused());
        CheckChannelsCopied(*made, channels, Refused());
        FUZZ_CHECK(made->ChanName(MAX_CHANS) == nullptr &&
                   made->ChanUserData(MAX_CHANS) == nullptr);
        Destroy(masters_[slot]);
        masters_[slot] = made;
    }

    // Through each base a host may hold the object by.
    void DestroyOne() {
        const std::size_t index = input_.ConsumeIntegralInRange<std::size_t>(0, kObjects - 1);
        CClip* object = ObjectAt(index);
        if (object == nullptr) return;
        const std::size_t liveBefore = TestHostLiveBlockCount();
        const int way = input_.ConsumeIntegralInRange(0, 2);
        if (index < kClipSlots) {
            if (way == 0)
                delete static_cast<CTCRange*>(object);
            else
                delete object;
            clips_[index] = nullptr;
        } else {
            CMasterClip*& master = masters_[index - kClipSlots];
            if (way == 0)
                delete static_cast<CTCRange*>(master);
            else if (way == 1)
                delete static_cast<CClip*>(master);
            else
                delete master;
            master = nullptr;
        }
        FUZZ_CHECK(TestHostLiveBlockCount() <= liveBefore);
        FUZZ_CHECK(TestHostAllocationCount() == allocationsBefore_);
    }

    // --- texts -------------------------------------------------------------

    void SetText() {
        CClip* clip = PickObject();
        if (clip == nullptr) return;
        const std::size_t field = input_.ConsumeIntegralInRange<std::size_t>(0, kFieldCount - 1);
        TextArg text = PickText();
        const Text old = TextAt(FieldOf(*clip, field));
        char* const oldClipName = clip->pClipName();
        std::uint32_t status = 0;
        switch (field) {
            case kClipNameField:
                status = clip->SetClipName(text.pointer);
                break;
            case kNameField:
                status = clip->SetName(text.pointer);
                break;
            case kReelField:
                status = clip->SetReel(text.pointer);
                break;
            default:
                status = clip->SetComment(text.pointer);
                break;
        }
        const Text now = TextAt(FieldOf(*clip, field));
        FUZZ_CHECK(status == 0 || status == kNoBlock);
        FUZZ_CHECK((status == kNoBlock) == Refused());
        if (status == kNoBlock) {
            FUZZ_CHECK(!now);
        } else {
            FUZZ_CHECK(now == ExpectedField(field, text.before, old));
        }
        // The clip-name block, once taken, is rewritten in place.
        if (field == kClipNameField && oldClipName != nullptr) {
            FUZZ_CHECK(clip->pClipName() == oldClipName);
        }
    }

    void GetText() {
        CClip* clip = PickObject();
        if (clip == nullptr) return;
        const std::size_t field = input_.ConsumeIntegralInRange<std::size_t>(0, kFieldCount - 1);
        Read(TextAt(FieldOf(*clip, field)), [&](char* out, std::uint64_t length) {
            switch (field) {
                case kClipNameField:
                    return clip->ClipName(out, length);
                case kNameField:
                    return clip->Name(out, length);
                case kReelField:
                    return clip->Reel(out, length);
                default:
                    return clip->Comment(out, length);
            }
        });
    }

    // Reads `text` through `get` into an output chosen about its length and
    // checks what came back.
    template <typename Getter>
    void Read(const Text& text, Getter get) {
        std::uint64_t length = 0;
        std::size_t outSize = 0;
        ChooseOutput(text, length, outSize);
        std::unique_ptr<ExactBuffer> out;
        if (outSize != 0) out = std::make_unique<ExactBuffer>(FilledBuffer(outSize));
        const std::uint32_t status = get(out ? out->chars() : nullptr, length);
        CheckGot(status, text, out.get(), length);
    }

    // An output of exactly length + 1 bytes; the length mostly on either
    // side of the text's, and huge only with a one-byte output when there is
    // no text, the one case where the getter touches no more than byte 0.
    void ChooseOutput(const Text& text, std::uint64_t& length, std::size_t& outSize) {
        const std::size_t textLength = text ? text->size() : 0;
        switch (input_.ConsumeIntegralInRange(0, 5)) {
            case 0:
                outSize = 0;
                length = input_.ConsumeIntegral<std::uint64_t>();
                return;
            case 1:
                length = textLength == 0 ? 0 : textLength - 1;
                break;
            case 2:
                length = textLength;
                break;
            case 3:
                length = textLength + 1;
                break;
            case 4:
                if (!text || text->empty()) {
                    length = input_.ConsumeIntegral<std::uint64_t>();
                    outSize = 1;
                    return;
                }
                length = textLength;
                break;
            default:
                length = input_.ConsumeIntegralInRange<std::uint64_t>(0, kLongestText);
                break;
        }
        outSize = static_cast<std::size_t>(length) + 1;
    }

    ExactBuffer FilledBuffer(std::size_t size) {
        ExactBuffer buffer(size);
        std::memset(buffer.bytes(), input_.ConsumeIntegral<unsigned char>() | 1, size);
        return buffer;
    }

    // The getters' rules: -2 for no output; an empty string for no text
    // (0) or one too long (-4); else the text, its NUL, and zeros to fill the
    // first `length` bytes.
    static void CheckGot(std::uint32_t status, const Text& text, const ExactBuffer* out,
                         std::uint64_t length) {
        if (out == nullptr) {
            FUZZ_CHECK(status == kNullOutput);
            return;
        }
        const ExactBuffer& got = *out;
        const unsigned char fill = got.bytes()[got.size() - 1];
        const bool fits = text && text->size() <= length;
        FUZZ_CHECK(status == (text && !text->empty() && !fits ? kOutputTooShort : 0));
        if (!text || text->empty() || !fits) {
            FUZZ_CHECK(got.bytes()[0] == 0);
            for (std::size_t i = 1; i < got.size(); ++i) FUZZ_CHECK(got.bytes()[i] == fill);
            return;
        }
        FUZZ_CHECK(std::memcmp(got.bytes(), text->c_str(), text->size() + 1) == 0);
        for (std::size_t i = text->size() + 1; i < length; ++i) FUZZ_CHECK(got.bytes()[i] == 0);
    }

    // --- copies --------------------------------------------------------------

    void CopyByReference() {
        CClip* clip = PickObject();
        CClip* source = PickObject();
        if (clip == nullptr || source == nullptr) return;
        const ClipTexts given = TextsOf(*source), old = TextsOf(*clip);
        clip->SetClip(*source);
        CheckTextsCopied(*clip, given, old, Refused());
    }

    void CopyByPointer() {
        CClip* clip = PickObject();
        CClip* source = PickObject();
        if (clip == nullptr || source == nullptr) return;
        const ClipTexts given = TextsOf(*source), old = TextsOf(*clip);
        clip->SetClip(static_cast<const CClip*>(source));
        CheckTextsCopied(*clip, given, old, Refused());
    }

    void CopyFromRecord() {
        CClip* clip = PickObject();
        if (clip == nullptr) return;
        RecordArg arg;
        FillRecord(arg);
        const ClipTexts given = TextsOf(arg.record), old = TextsOf(*clip);
        clip->SetClip(static_cast<const DCLIP*>(&arg.record));
        CheckTextsCopied(*clip, given, old, Refused());
    }

    void AssignClip() {
        CClip* clip = PickObject();
        CClip* source = PickObject();
        if (clip == nullptr || source == nullptr) return;
        const ClipTexts given = TextsOf(*source), old = TextsOf(*clip);
        CClip& result = (*clip = *source);
        FUZZ_CHECK(&result == clip);
        if (clip == source) {
            FUZZ_CHECK(TestHostAllocationCount() == allocationsBefore_);
        }
        CheckTextsCopied(*clip, given, old, Refused());
    }

    void CopyMaster() {
        CMasterClip* master = PickMaster();
        CMasterClip* source = PickMaster();
        if (master == nullptr || source == nullptr) return;
        const ClipTexts given = TextsOf(*source), old = TextsOf(*master);
        const Channels channels = ChannelsOf(*source);
        // SetClip goes through a temporary copy of the source's clip part: a
        // refused block there costs the temporary's clip name, which leaves
        // the master's own.
        const bool throughTemporary = input_.ConsumeBool();
        if (throughTemporary) {
            master->SetClip(*source);
        } else {
            FUZZ_CHECK(&(*master = *source) == master);
        }
        if (master == source) {
            // Copying from itself changes nothing and takes no block.
            FUZZ_CHECK(TestHostAllocationCount() == allocationsBefore_);
            FUZZ_CHECK(SameChannels(ChannelsOf(*master), channels));
        } else {
            CheckChannelsCopied(*master, channels, Refused());
        }
        CheckTextsCopied(*master, given, old, Refused(), throughTemporary);
    }

    // --- channels ----------------------------------------------------------

    void SetChannelName() {
        CMasterClip* master = PickMaster();
        if (master == nullptr) return;
        const std::uint32_t index = ChannelIndexOf(input_);
        TextArg text = PickText();
        const Channels before = ChannelsOf(*master);
        char* const oldBlock = index < MAX_CHANS ? master->ChanName(index) : nullptr;
        master->SetChanName(index, const_cast<char*>(text.pointer));
        Channels expected = before;
        if (index < MAX_CHANS && text.pointer != nullptr && !Refused()) {
            expected.names[index] = text.before;
        }
        FUZZ_CHECK(SameChannels(ChannelsOf(*master), expected));
        // A slot left alone keeps its block.
        if (index >= MAX_CHANS || text.pointer == nullptr || Refused()) {
            FUZZ_CHECK(master->ChanName(index) == oldBlock);
        }
    }

    void UseChannelSlot() {
        CMasterClip* master = PickMaster();
        if (master == nullptr) return;
        const std::uint32_t index = ChannelIndexOf(input_);
        if (input_.ConsumeBool()) {
            void* data = UserDataOf(input_);
            const void* before = master->ChanUserData(index);
            master->ChanUserData(index, data);
            FUZZ_CHECK(master->ChanUserData(index) == (index < MAX_CHANS ? data : before));
        }
        char* name = master->ChanName(index);
        if (index >= MAX_CHANS) {
            FUZZ_CHECK(name == nullptr && master->ChanUserData(index) == nullptr);
        } else if (name != nullptr) {
            FUZZ_CHECK(TestHostLiveBlockSize(name) == std::strlen(name) + kTextSlack);
        }
    }

    // --- clearing, lending, refusing ----------------------------------------

    void Clear() {
        CClip* clip = PickObject();
        if (clip == nullptr) return;
        (clip->*HostDerivedClip::kClearClip)();
        for (std::size_t f = 0; f < kFieldCount; ++f) FUZZ_CHECK(FieldOf(*clip, f) == nullptr);
        FUZZ_CHECK(TestHostAllocationCount() == allocationsBefore_);
    }

    // GetClip lends the clip's own blocks: the same pointers, readable.
    void LendTexts() {
        CClip* clip = PickObject();
        if (clip == nullptr) return;
        DCLIP record{};
        clip->GetClip(&record);
        FUZZ_CHECK(record.pszClipName == clip->pClipName());
        FUZZ_CHECK(record.pszName == clip->pName());
        FUZZ_CHECK(record.pszReel == clip->pReel());
        FUZZ_CHECK(record.pszComment == clip->pComment());
        for (const char* lent :
             {record.pszClipName, record.pszName, record.pszReel, record.pszComment}) {
            if (lent != nullptr) FUZZ_CHECK(std::strlen(lent) + 1 <= TestHostLiveBlockSize(lent));
        }
        FUZZ_CHECK(TestHostAllocationCount() == allocationsBefore_);
    }

    void RefuseAllocation() {
        const std::size_t n = input_.ConsumeIntegralInRange<std::size_t>(1, 8);
        TestHostRefuseAllocation(n);
        refuseAt_ = TestHostAllocationCount() + n;
    }

    // SetString and GetString on a field of the host's own (aligned), or on
    // the clip's packed record field passed by address, as a host may.
    void UseOwnField() {
        CClip* clip = PickObject();
        const bool ownField = clip == nullptr || input_.ConsumeBool();
        CClip& on = clip != nullptr ? *clip : keeper_;
        char* aligned = nullptr;
        char** field = &aligned;
        const std::size_t which = input_.ConsumeIntegralInRange<std::size_t>(0, kExtraFields - 1);
        if (ownField) {
            field = &extras_[which];
        } else {
            // The record is packed: the field's address is not aligned for a
            // char*, so it goes to the library as raw bytes.
            static constexpr std::size_t kOffsets[] = {
                offsetof(DCLIP, pszName), offsetof(DCLIP, pszReel), offsetof(DCLIP, pszComment)};
            auto* record = reinterpret_cast<unsigned char*>(static_cast<DCLIP*>(clip));
            field = reinterpret_cast<char**>(record + kOffsets[which]);
        }
        char* held = nullptr;
        std::memcpy(&held, field, sizeof held);
        if (input_.ConsumeBool()) {
            TextArg text = PickText();
            const std::uint32_t status = (on.*HostDerivedClip::kSetString)(field, text.pointer);
            char* now = nullptr;
            std::memcpy(&now, field, sizeof now);
            FUZZ_CHECK((status == kNoBlock) == Refused());
            FUZZ_CHECK(
                TextAt(now) ==
                (status == kNoBlock ? Text() : ExpectedField(kNameField, text.before, Text())));
            return;
        }
        // GetString serves any text, not only a field's own.
        TextArg text;
        if (input_.ConsumeBool()) {
            text.pointer = held;
            text.before = TextAt(held);
        } else {
            text = PickText();
        }
        Read(text.before, [&](char* out, std::uint64_t length) {
            return (on.*HostDerivedClip::kGetString)(out, text.pointer, length);
        });
    }

    // --- the census --------------------------------------------------------

    void CheckHeldBlocks() {
        BlockCensus& census = census_;
        census.Start();
        for (std::size_t i = 0; i < kObjects; ++i) {
            CClip* object = ObjectAt(i);
            if (object == nullptr) continue;
            census.ClipName(object->pClipName());
            census.OwnedText(object->pName(), false);
            census.OwnedText(object->pReel(), false);
            census.OwnedText(object->pComment(), false);
        }
        for (CMasterClip* master : masters_) {
            if (master == nullptr) continue;
            for (std::uint32_t i = 0; i < MAX_CHANS; ++i)
                census.OwnedText(master->pChanName[i], true);
            FUZZ_CHECK(master->pChanName[MAX_CHANS] == nullptr);
            FUZZ_CHECK(master->pChanUserData[MAX_CHANS] == nullptr);
        }
        for (const char* extra : extras_) census.OwnedText(extra, false);
        FUZZ_CHECK(TestHostFaultCount() == 0);
        FUZZ_CHECK(census.Finish() == TestHostLiveBlockCount());  // nothing leaked
    }

    FuzzedDataProvider& input_;
    std::array<CClip*, kClipSlots> clips_{};
    std::array<CMasterClip*, kMasterSlots> masters_{};
    std::array<char*, kExtraFields> extras_{};
    CClip keeper_;  // the object SetString runs on when no slot is live
    std::size_t allocationsBefore_ = 0;
    std::size_t refuseAt_ = 0;
    BlockCensus census_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzzsupport::RunWorld<World>(data, size);
}

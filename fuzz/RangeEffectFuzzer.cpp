// SPDX-License-Identifier: Apache-2.0
// The range and effect operations against a plain model of their rules: the
// range store rule, the frame queries, SetEffect with its default names and
// its cut of long names, GetEffect into a buffer of exactly size + 1 bytes,
// and the clip copies that carry a range and an effect. Three objects take
// the operations: a CTCRange, a CClip and a CMasterClip, each seen through
// its range part; after every step each must equal its model.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

#include "ExpectedEffectNames.h"
#include "FuzzSupport.h"
#include "Vantorel.h"

namespace {

using expected::kDefaultNames;
using fuzzsupport::ExactBuffer;

// Two to the 32nd. It is added before a subtraction in 64 bits, so the difference can't go below
// zero before it is brought back to 32 bits.
constexpr std::uint64_t kWrap = std::uint64_t{1} << 32;
// As a length given to SetEffect it means keep the length already held; as a kind it makes
// SetEffect pass over the given name.
constexpr std::uint32_t kAll = 0xFFFFFFFF;
// 99 * 3600 * 30 = 10692000. The store rule counts this frame itself as allowed.
constexpr std::uint32_t kCeiling = 10692000;  // 99 hours at 30 frames a second
constexpr std::size_t kNameBuffer = 260;
// 259 characters, which leaves the buffer's last byte for the NUL.
constexpr std::size_t kLongestName = kNameBuffer - 1;
constexpr std::size_t kObjects = 3;  // a range, a clip, a master clip

std::uint32_t Wrapped(std::uint64_t value) { return static_cast<std::uint32_t>(value % kWrap); }

// What one object should hold.
struct Model {
    // The model starts at zero with no name, so a newly made object must hold the same before any
    // operation reaches it.
    std::uint32_t in = 0, dur = 0;
    std::uint32_t kind = 0, len = 0;
    std::string name;
    std::uint32_t clipIn = 0, clipOut = 0, clipStart = 0;

    // The store rule. A start above the ceiling is pulled down to it, and a count that runs past
    // the ceiling is cut so that the last frame is the ceiling. In 10691990 with count 20 ends at
    // 10692010, so dur becomes 10692001 - 10691990 = 11.
    void Store(std::uint32_t first, std::uint32_t count) {
        in = first > kCeiling ? kCeiling : first;
        // The end wraps as 32-bit arithmetic does, so a huge count can slip under the ceiling: 100
        // + 0xFFFFFFFF gives 99, and the count is kept as it is.
        const std::uint64_t end = (std::uint64_t{in} + count) % kWrap;
        // A count of exactly kCeiling is kept whatever the start is.
        dur = (end <= kCeiling || count == kCeiling) ? count : kCeiling + 1 - in;
    }
    // Leaves the three clip numbers alone, as an assignment through the range part of a clip does.
    void TakeRangeAndEffect(const Model& source) {
        in = source.in;
        dur = source.dur;
        kind = source.kind;
        len = source.len;
        name = source.name;
    }
    void TakeRecord(std::uint32_t newClipIn, std::uint32_t newClipOut, std::uint32_t newClipStart) {
        clipIn = newClipIn;
        clipOut = newClipOut;
        clipStart = newClipStart;
    }
    void NoEffect() {
        kind = len = 0;
        name.clear();
    }
    // `given` is the name's text when a name pointer was passed.
    void SetEffect(std::uint32_t newKind, const std::string* given, std::uint32_t newLen) {
        kind = newKind;
        // The length is settled before the name, because the default name depends on it. Given
        // kAll, a held length of 0 or kAll turns into 20, and another held length stays.
        if (newLen != kAll) {
            len = newLen;
        } else if (len == 0 || len == kAll) {
            len = 20;
        }
        // A given name counts only when it isn't empty and the kind isn't kAll. It is cut to 259
        // characters.
        if (given != nullptr && !given->empty() && newKind != kAll) {
            name = given->substr(0, kLongestName);
        } else {
            // With length 0 the name ends up empty, not the kind's default. A length passed as
            // kAll never gets here as 0, since it has become 20 or the held value.
            name = len == 0 ? std::string() : std::string(expected::DefaultName(newKind));
        }
    }
    // An empty range gives the frame before its start: in 0 and dur 0 give 0xFFFFFFFF.
    std::uint32_t Last() const { return Wrapped(std::uint64_t{in} + dur + kWrap - 1); }
    // One unsigned comparison tests both ends. With in 100 and dur 50, frame 149 is at index 49
    // and is held; frame 99 wraps to 4294967295 and isn't. It also works for a range that runs
    // over the 32-bit wrap, and an empty range holds nothing.
    bool Holds(std::uint32_t frame) const {
        return Wrapped(std::uint64_t{frame} + kWrap - in) < dur;
    }
    // Both directions are needed: 0..99 has neither end in 10..19, yet the two meet because 0..99
    // holds 10. An empty range can still meet another, as its start is tested like any other
    // frame.
    bool Meets(const Model& r) const {
        return Holds(r.in) || Holds(r.Last()) || r.Holds(in) || r.Holds(Last());
    }
    // Only the two ends are tested. For an empty range the end is the frame before its start, so
    // an empty range at 10 is inside 5..14 but not inside 10..19, which lacks frame 9.
    bool Encompasses(const Model& r) const { return Holds(r.in) && Holds(r.Last()); }
    // A frame outside the range gives 0x80000001. Otherwise the result is the frame's index plus
    // the distance between clipIn and clipStart, whichever is larger: in 100, clipIn 30, clipStart
    // 50 and frame 105 give 5 + 20 = 25.
    std::uint32_t Translate(std::uint32_t frame) const {
        if (!Holds(frame)) return 0x80000001;
        const std::uint32_t gap = clipIn < clipStart ? clipStart - clipIn : clipIn - clipStart;
        return Wrapped(std::uint64_t{frame} + kWrap - in + gap);
    }
};

// The length is bounded because WriteFields can leave the buffer without a NUL; such a name reads
// as 260 characters.
std::string NameIn(const CTCRange& range) {
    return std::string(range.szEffectName, strnlen(range.szEffectName, kNameBuffer));
}

// Keeps three live objects beside three models under the same index. A step picks an operation
// from the input, applies it to both sides and then compares them, so a new operation must change
// the model exactly as it changes the object.
class World {
public:
    explicit World(FuzzedDataProvider& input)
        : input_(input),
          range_(std::make_unique<CTCRange>()),
          clip_(std::make_unique<CClip>()),
          master_(std::make_unique<CMasterClip>()) {}

    void Step() {
        // 13 and 14 have no case of their own and fall to Translate with the default.
        switch (input_.ConsumeIntegralInRange(0, 14)) {
            case 0:
                SetRange();
                break;
            case 1:
                ConstructRange();
                break;
            case 2:
                SetEffect();
                break;
            case 3:
                GetEffect();
                break;
            case 4:
                Query();
                break;
            case 5:
                CopyRange();
                break;
            case 6:
                CopyClip();
                break;
            case 7:
                ConstructClip();
                break;
            case 8:
                FromRecord();
                break;
            case 9:
                SetRecordNumbers();
                break;
            case 10:
                WriteFields();
                break;
            case 11:
                ResetIn();
                break;
            case 12:
                GetEffectIntoAnother();
                break;
            default:
                Translate();
                break;
        }
        // All three objects are compared, not just the one picked: an operation may change a
        // second object through its name buffer, and one that should have stayed untouched is
        // caught here too.
        for (std::size_t i = 0; i < kObjects; ++i) CheckAgainstModel(i);
    }

private:
    // Index 0 is the range, 1 the clip, 2 the master clip; models_ uses the same order.
    CTCRange& RangeAt(std::size_t i) {
        if (i == 0) return *range_;
        return i == 1 ? static_cast<CTCRange&>(*clip_) : static_cast<CTCRange&>(*master_);
    }
    // Valid for 1 and 2 only, which is why callers pick with PickClip: index 0 would give the
    // master clip while the model used was the range's.
    CClip& ClipAt(std::size_t i) { return i == 1 ? *clip_ : static_cast<CClip&>(*master_); }
    std::size_t PickObject() { return input_.ConsumeIntegralInRange<std::size_t>(0, kObjects - 1); }
    std::size_t PickClip() { return input_.ConsumeIntegralInRange<std::size_t>(1, kObjects - 1); }

    // Leans towards the values where the rules change: small frames, four either side of the
    // ceiling, the last 101 values before the wrap, and one to three times the ceiling. The exact
    // ceiling matters as a count, since Store treats it apart.
    std::uint32_t Frame() {
        switch (input_.ConsumeIntegralInRange(0, 4)) {
            case 0:
                return input_.ConsumeIntegralInRange(0u, 100u);
            case 1:
                return kCeiling - 4 + input_.ConsumeIntegralInRange(0u, 8u);
            case 2:
                return kAll - input_.ConsumeIntegralInRange(0u, 100u);
            case 3:
                return kCeiling * input_.ConsumeIntegralInRange(1u, 3u);
            default:
                return input_.ConsumeIntegral<std::uint32_t>();
        }
    }
    // The first case takes kinds from the default name table, which evenly spread 32-bit values
    // would seldom hit.
    std::uint32_t Kind() {
        switch (input_.ConsumeIntegralInRange(0, 3)) {
            case 0:
                return kDefaultNames[input_.ConsumeIntegralInRange<std::size_t>(
                                         0, std::size(kDefaultNames) - 1)]
                    .kind;
            case 1:
                return input_.ConsumeIntegralInRange(0u, 600u);
            case 2:
                return kAll;
            default:
                return input_.ConsumeIntegral<std::uint32_t>();
        }
    }
    // 0 and kAll get cases of their own because SetEffect treats both specially.
    std::uint32_t Length() {
        switch (input_.ConsumeIntegralInRange(0, 3)) {
            case 0:
                return 0;
            case 1:
                return kAll;
            case 2:
                return input_.ConsumeIntegralInRange(1u, 100u);
            default:
                return input_.ConsumeIntegral<std::uint32_t>();
        }
    }
    // A name of any length, often one about the 260-byte buffer's size.
    std::string NameText() {
        // 255 to 265 straddles the limit: 259 characters fit whole, 260 are cut. The characters
        // run from 33 to 126, so none is a NUL.
        if (input_.ConsumeBool()) {
            const std::size_t length = input_.ConsumeIntegralInRange<std::size_t>(255, 265);
            return std::string(length, static_cast<char>(input_.ConsumeIntegralInRange(33, 126)));
        }
        std::string text = input_.ConsumeRandomLengthString(600);
        // Cuts the string at its first NUL, so that its size is the length a reader of the char
        // pointer sees.
        text.resize(std::strlen(text.c_str()));
        return text;
    }

    // --- ranges ----------------------------------------------------------

    void SetRange() {
        const std::size_t i = PickObject();
        CTCRange& range = RangeAt(i);
        Model& model = models_[i];
        const std::uint32_t a = Frame(), b = Frame();
        switch (input_.ConsumeIntegralInRange(0, 3)) {
            case 0:
                range.InDur(a, b);
                model.Store(a, b);
                break;
            case 1:
                range.InOut(a, b);
                // InOut takes its two frames in either order: 50 and 20 store in 20 with dur 30.
                // Equal frames store an empty range.
                if (a < b)
                    model.Store(a, b - a);
                else
                    model.Store(b, a - b);
                break;
            case 2:
                range.OutDur(a, b);
                model.dur = b;
                // OutDur doesn't go through the store rule. Only the out frame is held to the
                // ceiling, the duration is kept as given, and the start may wrap: out 10 with dur
                // 30 gives 4294967276.
                model.in = (a > kCeiling ? kCeiling : a) - b;
                break;
            default:
                range.SetIn(a);
                // The duration stays as it was, even where the range now runs past the ceiling.
                model.in = a > kCeiling ? kCeiling : a;
                break;
        }
    }

    // A new range replaces the old through assignment, which copies all.
    void ConstructRange() {
        models_[0] = Model();
        if (input_.ConsumeBool()) {
            *range_ = CTCRange();
            return;
        }
        const std::uint32_t in = Frame(), dur = Frame();
        *range_ = CTCRange(in, dur);
        models_[0].Store(in, dur);
    }

    void ResetIn() {
        const std::uint32_t in = Frame();
        // The held duration goes through the store rule again and may shrink: dur 100 moved to in
        // 10691950 becomes 51.
        master_->ResetIn(in);
        models_[2].Store(in, models_[2].dur);
    }

    void CopyRange() {
        const std::size_t to = PickObject(), from = PickObject();
        if (input_.ConsumeBool()) {
            // Plain copies skip the store rule, so numbers above the ceiling that WriteFields put
            // there travel unchanged. Both picks may be the same object.
            RangeAt(to) = RangeAt(from);
        } else {
            const CTCRange copy(RangeAt(from));
            RangeAt(to) = copy;
        }
        models_[to].TakeRangeAndEffect(models_[from]);
    }

    // --- effects -----------------------------------------------------------

    // The name is the input's own (in a buffer of exactly its size), null,
    // or in the name buffer of one of the three objects, this one included.
    void SetEffect() {
        const std::size_t i = PickObject();
        const std::uint32_t kind = Kind(), len = Length();
        // 0 to 2 name an object whose buffer lends the name, 3 passes null and 4 passes a text of
        // the input's own.
        const std::size_t source = input_.ConsumeIntegralInRange<std::size_t>(0, kObjects + 1);
        if (source < kObjects) {
            // Possibly a tail of the name, as a host trimming a prefix would.
            CTCRange& owner = RangeAt(source);
            // Copied before the call, which may overwrite the very buffer the name pointer points
            // into.
            const std::string whole = NameIn(owner);
            // A buffer filled to its end has no NUL, so only its start is a text.
            const std::size_t from =
                whole.size() < kNameBuffer
                    ? input_.ConsumeIntegralInRange<std::size_t>(0, whole.size())
                    : 0;
            const std::string given = whole.substr(from);
            RangeAt(i).SetEffect(kind, owner.szEffectName + from, len);
            // This needs a full buffer of 260 characters passed from its start. The operation then
            // ends that text at 259 characters in the lender's own buffer, so the lender's model
            // changes even when another object takes the effect.
            if (given.size() >= kNameBuffer && kind != kAll) {
                models_[source].name = whole.substr(0, from + kLongestName);  // cut in place
            }
            models_[i].SetEffect(kind, &given, len);
            return;
        }
        if (source == kObjects) {
            RangeAt(i).SetEffect(kind, nullptr, len);
            models_[i].SetEffect(kind, nullptr, len);
            return;
        }
        const std::string given = NameText();
        ExactBuffer buffer = ExactBuffer::Text(given);
        RangeAt(i).SetEffect(kind, buffer.chars(), len);
        models_[i].SetEffect(kind, &given, len);
        // A name too long for the buffer is cut in the caller's string too.
        std::string expected = given;
        // Only byte 259 may change. Of a 262-character name, bytes 260 and 261 must stay as they
        // were, and the comparison covers them and the closing NUL.
        if (!given.empty() && kind != kAll && given.size() >= kNameBuffer)
            expected[kLongestName] = '\0';
        FUZZ_CHECK(std::memcmp(buffer.bytes(), expected.c_str(), given.size() + 1) == 0);
    }

    // Into a buffer of exactly size + 1 bytes; a negative size gets one the
    // operation may not touch at all.
    void GetEffect() {
        const std::size_t i = PickObject();
        const Model& model = models_[i];
        std::int32_t size = 0;
        switch (input_.ConsumeIntegralInRange(0, 3)) {
            case 0:
                size = input_.ConsumeIntegralInRange<std::int32_t>(INT32_MIN, -1);
                break;
            case 1:
                // One less than the name's length, the length itself, or one more. For an empty
                // name the first is -1, which falls under the negative sizes.
                size = static_cast<std::int32_t>(model.name.size()) - 1 +
                       input_.ConsumeIntegralInRange(0, 2);
                break;
            default:
                size = input_.ConsumeIntegralInRange(0, 300);
                break;
        }
        const bool wantKind = input_.ConsumeBool(), wantLen = input_.ConsumeBool();
        const bool wantName = input_.ConsumeIntegralInRange(0, 7) != 0;
        ExactBuffer out(size < 0 ? 0 : static_cast<std::size_t>(size) + 1);
        // The fill is never 0, so a NUL written where none belongs shows up against it.
        const auto fill = static_cast<unsigned char>(input_.ConsumeIntegralInRange(1, 255));
        std::memset(out.bytes(), fill, out.size());
        // The complement differs from the model's value in every bit, so an output that was asked
        // for but not written can't pass by chance.
        std::uint32_t kind = ~model.kind, len = ~model.len;
        RangeAt(i).GetEffect(wantKind ? &kind : nullptr, wantLen ? &len : nullptr,
                             wantName ? out.chars() : nullptr, size);
        FUZZ_CHECK(kind == (wantKind ? model.kind : ~model.kind));
        FUZZ_CHECK(len == (wantLen ? model.len : ~model.len));

        // A name longer than `size` comes cut to `size` characters without
        // a NUL; otherwise whole, with its NUL.
        std::size_t written = 0;
        if (wantName && size >= 0) {
            const auto room = static_cast<std::size_t>(size);
            // With a name of 5 characters, size 4 gives 4 bytes and no NUL, while size 5 gives 6
            // bytes with the NUL.
            written = model.name.size() > room ? room : model.name.size() + 1;
        }
        FUZZ_CHECK(std::memcmp(out.bytes(), model.name.c_str(), written) == 0);
        // Bytes past the expected ones must still hold the fill, which also covers a null name
        // pointer.
        for (std::size_t b = written; b < out.size(); ++b) FUZZ_CHECK(out.bytes()[b] == fill);
        // The kind plays no part: an effect needs a name and a length other than 0.
        FUZZ_CHECK(RangeAt(i).HasEffect() == (!model.name.empty() && model.len != 0));
    }

    // GetEffect straight into another object's name buffer, with room for
    // the whole name: that object then holds the same name.
    void GetEffectIntoAnother() {
        const std::size_t from = PickObject(), to = PickObject();
        const std::size_t length = models_[from].name.size();
        // A name filling all 260 bytes has no room for its NUL in the other buffer.
        if (length >= kNameBuffer) return;
        // The size runs from the name's length to 259, so the name and its NUL take at most 260
        // bytes. The target's kind and length aren't touched.
        const auto size = static_cast<std::int32_t>(
            length + input_.ConsumeIntegralInRange<std::size_t>(0, kLongestName - length));
        RangeAt(from).GetEffect(nullptr, nullptr, RangeAt(to).szEffectName, size);
        models_[to].name = models_[from].name;
    }

    // --- clips -------------------------------------------------------------

    // By reference: the range by the store rule, the effect kept. By
    // pointer: the effect as SetEffect makes it of the source's three.
    void CopyClip() {
        const std::size_t to = PickClip(), from = PickClip();
        // A copy, not a reference: when both picks are the same clip, the changes to model below
        // would otherwise alter the source while it is still being read.
        const Model source = models_[from];
        Model& model = models_[to];
        switch (input_.ConsumeIntegralInRange(0, 2)) {
            case 0:
                ClipAt(to).SetClip(ClipAt(from));
                break;
            case 1:
                ClipAt(to) = ClipAt(from);
                // Assigning a clip to itself changes nothing, so the store rule isn't applied.
                // SetClip of a clip to itself does apply it, and may cut a range that runs past
                // the ceiling.
                if (to == from) return;
                break;
            default:
                ClipAt(to).SetClip(static_cast<const CClip*>(&ClipAt(from)));
                // SetEffect's rules apply here, so this isn't a plain copy: an empty source name
                // becomes the default for its kind unless the length is 0, and a source length of
                // kAll keeps the target's own.
                model.SetEffect(source.kind, &source.name, source.len);
                break;
        }
        model.Store(source.in, source.dur);
        model.TakeRecord(source.clipIn, source.clipOut, source.clipStart);
    }

    // Every constructor from another clip: by reference without the effect,
    // by pointer with it.
    void ConstructClip() {
        const std::size_t from = PickClip();
        const Model source = models_[from];
        Model made;
        made.Store(source.in, source.dur);
        made.TakeRecord(source.clipIn, source.clipOut, source.clipStart);
        const bool byPointer = input_.ConsumeBool();
        // The new model starts with length 0, so a source length of kAll becomes 20 here.
        if (byPointer) made.SetEffect(source.kind, &source.name, source.len);
        CClip& sourceClip = ClipAt(from);
        if (input_.ConsumeBool()) {
            // The new clip is built before the assignment frees the old one, so the old clip can
            // be its own source.
            clip_ = byPointer ? std::make_unique<CClip>(&sourceClip)
                              : std::make_unique<CClip>(sourceClip);
            models_[1] = made;
        } else if (from == 2) {
            master_ =
                byPointer
                    ? std::make_unique<CMasterClip>(static_cast<const CMasterClip*>(master_.get()))
                    : std::make_unique<CMasterClip>(*master_);
            models_[2] = made;
        } else {
            master_ = std::make_unique<CMasterClip>(static_cast<const CClip*>(&sourceClip));
            // A master clip made from a plain clip's pointer takes no effect, so whatever the
            // byPointer branch put in the model is cleared.
            made.NoEffect();
            models_[2] = made;
        }
    }

    // SetClip from a record sets the range (0, out - in); constructing from
    // one, (in, out - in); both by the store rule, and neither takes an effect.
    void FromRecord() {
        DCLIP record{};
        record.dwClipIn = Frame();
        record.dwClipOut = Frame();
        record.dwClipStart = Frame();
        // Unsigned, so an out before the in wraps: in 10 and out 4 give 4294967290, which the
        // store rule at start 0 cuts to 10692001.
        const std::uint32_t count = record.dwClipOut - record.dwClipIn;
        std::size_t i = PickClip();
        if (input_.ConsumeBool()) {
            ClipAt(i).SetClip(static_cast<const DCLIP*>(&record));
            models_[i].Store(0, count);
        } else {
            const std::uint32_t in = Frame();
            clip_ = input_.ConsumeBool() ? std::make_unique<CClip>(&record, in)
                                         : std::make_unique<CClip>(&record, in, 1, nullptr);
            // The constructors always replace the clip, so the model to update is 1, whichever
            // object was picked above.
            i = 1;
            models_[i] = Model();
            models_[i].Store(in, count);
        }
        models_[i].TakeRecord(record.dwClipIn, record.dwClipOut, record.dwClipStart);
    }

    void SetRecordNumbers() {
        const std::size_t i = PickClip();
        const std::uint32_t a = Frame(), b = Frame();
        Model& model = models_[i];
        switch (input_.ConsumeIntegralInRange(0, 2)) {
            case 0:
                // The clip numbers are plain 32-bit values: no ceiling applies, sums and
                // differences wrap, and the range part stays as it is.
                ClipAt(i).ClipInDur(a, b);
                model.clipIn = a;
                model.clipOut = a + b;
                break;
            case 1:
                ClipAt(i).ClipOutDur(a, b);
                model.clipOut = a;
                model.clipIn = a - b;
                break;
            default:
                ClipAt(i).ClipStart(a);
                model.clipStart = a;
                break;
        }
    }

    // A host may write the public fields directly, the name buffer full to
    // its last byte without a NUL included: every operation takes them as
    // they are.
    void WriteFields() {
        const std::size_t i = PickObject();
        CTCRange& range = RangeAt(i);
        Model& model = models_[i];
        switch (input_.ConsumeIntegralInRange(0, 3)) {
            case 0:
                // Written past the store rule, so later operations meet starts and durations that
                // no setter would have stored together.
                range.dwIn = model.in = Frame();
                range.dwDur = model.dur = Frame();
                break;
            case 1:
                range.dwEffectType = model.kind = Kind();
                range.dwEffectLen = model.len = Length();
                break;
            case 2: {
                // Cut to 259 characters, so the copy with its NUL never exceeds the 260-byte
                // buffer.
                const std::string text = NameText().substr(0, kLongestName);
                std::memcpy(range.szEffectName, text.c_str(), text.size() + 1);
                model.name = text;
                break;
            }
            default:
                // The one case that leaves no NUL in the buffer. The model then holds 260
                // characters, one more than SetEffect ever stores.
                std::memset(range.szEffectName, 'N', kNameBuffer);
                model.name.assign(kNameBuffer, 'N');
                break;
        }
    }

    void Query() {
        const std::size_t i = PickObject(), j = PickObject();
        const CTCRange& a = RangeAt(i);
        const CTCRange& b = RangeAt(j);
        const Model& ma = models_[i];
        const Model& mb = models_[j];
        const std::uint32_t f = Frame();
        FUZZ_CHECK(a.Out() == Wrapped(std::uint64_t{ma.in} + ma.dur));
        FUZZ_CHECK(a.Last() == ma.Last());
        FUZZ_CHECK(a.Index(f) == Wrapped(std::uint64_t{f} + kWrap - ma.in));
        FUZZ_CHECK(a.Intersect(f) == ma.Holds(f));
        FUZZ_CHECK(a.Intersect(b) == ma.Meets(mb));
        // Meeting is mutual, so swapping the two ranges must give the same answer.
        FUZZ_CHECK(a.Intersect(b) == b.Intersect(a));
        FUZZ_CHECK(a.Encompass(b) == ma.Encompasses(mb));
    }

    void Translate() {
        const std::size_t i = PickClip();
        // Half of the time the frame is one of the eight from the clip's start, so that frames
        // inside the range come up often; a free pick would mostly miss it.
        const std::uint32_t f = input_.ConsumeBool() ? Frame() : models_[i].in + Frame() % 8;
        FUZZ_CHECK(ClipAt(i).Translate(f) == models_[i].Translate(f));
    }

    void CheckAgainstModel(std::size_t i) {
        const CTCRange& range = RangeAt(i);
        const Model& model = models_[i];
        FUZZ_CHECK(range.dwIn == model.in && range.dwDur == model.dur);
        FUZZ_CHECK(range.dwEffectType == model.kind && range.dwEffectLen == model.len);
        FUZZ_CHECK(NameIn(range) == model.name);
        // A plain range has no clip numbers to compare.
        if (i == 0) return;
        CClip& clip = ClipAt(i);
        FUZZ_CHECK(clip.ClipIn() == model.clipIn && clip.ClipOut() == model.clipOut);
        FUZZ_CHECK(clip.ClipStart() == model.clipStart);
    }

    FuzzedDataProvider& input_;
    std::unique_ptr<CTCRange> range_;
    std::unique_ptr<CClip> clip_;
    std::unique_ptr<CMasterClip> master_;
    // Indexed as in RangeAt. The clip numbers of model 0 are never compared.
    std::array<Model, kObjects> models_{};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzzsupport::RunWorld<World>(data, size);
}

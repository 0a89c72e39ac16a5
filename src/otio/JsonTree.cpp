// SPDX-License-Identifier: Apache-2.0
#include "JsonTree.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <type_traits>

#include "JsonConfig.h"
#include "KnownNames.h"
#include "OrvUtil.h"
#include "VantorelOtio.h"

namespace vantorel::otio {

double JsonNode::Number() const {
    switch (kind) {
        case JsonKind::Int:
            return static_cast<double>(number.i);
        case JsonKind::Uint:
            return static_cast<double>(number.u);
        default:
            return number.d;
    }
}

namespace {

constexpr unsigned kParseFlags =
    rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag |
    rapidjson::kParseFullPrecisionFlag | rapidjson::kParseNanAndInfFlag;

// The most bytes of one string or number a parse reads without a walk of
// the text first (see ParseJson): the parser stacks one value's bytes at a
// time, and a stack for this many shares an arena block.
constexpr std::uint64_t kQuickValueBytes = 16 * 1024;

// The text where it lies, to its length: its end reads as the NUL that ends
// RapidJSON's parse, so nothing past it is read and no copy of it needs
// one. Read only.
class TextStream {
public:
    typedef char Ch;
    // With `again`, a quick parse: each string or number is read to at most
    // kQuickValueBytes, and a number RapidJSON cannot be given as written is
    // not read; either stops the parse with *again set.
    TextStream(const char* text, std::uint64_t length, bool* again)
        : src_(text), begin_(text), end_(text + length), limit_(end_), again_(again) {}
    // RapidJSON reads each string and number through a copy of the stream
    // (copyOptimization below) and assigns the copy back after it: the copy
    // sets the value's limit, and only its place is assigned back. Inline,
    // as it runs for every string and key: 1.05 G to 1.01 G instructions a
    // read of the bench's timeline.
    TextStream(const TextStream& other)
        : src_(other.src_),
          begin_(other.begin_),
          end_(other.end_),
          limit_(other.end_),
          again_(other.again_) {
        if (again_ == nullptr || src_ == end_) return;
        if (end_ - src_ > static_cast<std::ptrdiff_t>(kQuickValueBytes)) {
            limit_ = src_ + kQuickValueBytes;
        }
        if (*src_ != '"') StopAtNumberToMend();
    }
    TextStream& operator=(const TextStream& other) {
        src_ = other.src_;
        return *this;
    }
    char Peek() const { return src_ == limit_ ? AtLimit() : *src_; }
    char Take() { return src_ == limit_ ? AtLimit() : *src_++; }
    std::size_t Tell() const { return static_cast<std::size_t>(src_ - begin_); }
    // Past the blanks at src_, eight spaces at a time where an indent runs
    // on: as RapidJSON's own loop would, to the same byte.
    void SkipBlanks();
    char* PutBegin() {
        RAPIDJSON_ASSERT(false);
        return nullptr;
    }
    void Put(char) { RAPIDJSON_ASSERT(false); }
    void Flush() { RAPIDJSON_ASSERT(false); }
    std::size_t PutEnd(char*) {
        RAPIDJSON_ASSERT(false);
        return 0;
    }

private:
    // Out of line, as numbers are fewer than strings.
    void StopAtNumberToMend();
    // The NUL that ends the parse; short of the text's end, a quick parse
    // is to be made again.
    char AtLimit() const {
        if (src_ != end_) *again_ = true;
        return '\0';
    }

    const char* src_;
    const char* begin_;
    const char* end_;
    const char* limit_;
    bool* again_;
};

}  // namespace
}  // namespace vantorel::otio

// As for RapidJSON's own string streams: the parser works on a copy of the
// stream while it reads a value, so that the handler sees where the value
// began (the tree's offsets).
namespace rapidjson {
template <>
struct StreamTraits<vantorel::otio::TextStream> {
    enum { copyOptimization = 1 };
};
// The indents of a written file are most of its bytes: skipped eight at a
// time, a read of the bench's timeline takes 1.15 G instructions, not 1.33 G.
template <>
inline void SkipWhitespace(vantorel::otio::TextStream& is) {
    is.SkipBlanks();
}
}  // namespace rapidjson

namespace vantorel::otio {
namespace {

// Builds the tree from the reader's events. A value's node waits on a
// stack until its parent closes; then the parent's children are copied,
// in order, into one array of the arena, so that a child's next sibling
// is the node after it and no node holds a link (32 bytes a node, not 40).
class TreeHandler {
public:
    // `stream` is the one given to the parser, where it is as each value
    // starts: the tree's offsets come from it. `open` holds OTIO_MAX_DEPTH
    // places on the stack.
    TreeHandler(Arena* arena, const TextStream* stream, std::uint32_t* open)
        : arena_(arena), stream_(stream), open_(open) {}
    TreeHandler(const TreeHandler&) = delete;
    TreeHandler& operator=(const TreeHandler&) = delete;
    ~TreeHandler() {
        if (waiting_ != nullptr) OrvFree(waiting_);
    }

    bool Null() { return Add(JsonKind::Null) != nullptr; }
    bool Bool(bool b) { return Add(b ? JsonKind::True : JsonKind::False) != nullptr; }
    bool Int(int i) { return Int64(i); }
    bool Uint(unsigned u) { return Uint64(u); }
    bool Int64(std::int64_t i) {
        JsonNode* node = Add(JsonKind::Int);
        if (node != nullptr) node->number.i = i;
        return node != nullptr;
    }
    bool Uint64(std::uint64_t u) {
        JsonNode* node = Add(JsonKind::Uint);
        if (node != nullptr) node->number.u = u;
        return node != nullptr;
    }
    bool Double(double d) {
        JsonNode* node = Add(JsonKind::Double);
        if (node != nullptr) node->number.d = d;
        return node != nullptr;
    }
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return false; }  // not asked for
    // The parser lends a string or key for the call only: a known name is
    // the library's own copy of it, any other is copied into the arena.
    bool String(const char* text, rapidjson::SizeType length, bool) {
        const char* kept = Keep(text, length);
        if (kept == nullptr) return false;
        JsonNode* node = Add(JsonKind::String);
        if (node == nullptr) return false;
        node->text = kept;
        node->length = length;
        return true;
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        key_ = Keep(text, length);
        keyLength_ = length;
        return key_ != nullptr;
    }
    bool StartObject() { return Open(JsonKind::Object); }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool StartArray() { return Open(JsonKind::Array); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

    // The root, moved into the arena; null when the arena refuses it.
    JsonNode* TakeRoot() {
        auto* root = static_cast<JsonNode*>(arena_->Take(sizeof(JsonNode), alignof(JsonNode)));
        if (root != nullptr) *root = waiting_[0];
        return root;
    }
    bool NoMemory() const { return noMemory_; }
    bool TooDeep() const { return tooDeep_; }
    std::uint64_t DeepAt() const { return deepAt_; }

private:
    static constexpr std::uint64_t kFirstWaiting = 64;

    const char* Keep(const char* text, std::uint32_t length) {
        if (const char* known = KnownName(text, length)) return known;
        auto* kept = static_cast<char*>(arena_->Take(std::uint64_t{length} + 1, 1));
        if (kept == nullptr) return nullptr;
        std::memcpy(kept, text, length);
        kept[length] = '\0';
        return kept;
    }
    // The stack twice as large, in a block of its own from OrvAlloc (given
    // back as it grows, and after the parse).
    bool Grow() {
        const std::uint64_t capacity = capacity_ == 0 ? kFirstWaiting : 2 * capacity_;
        const std::uint64_t bytes = capacity * sizeof(JsonNode);
        auto* grown = bytes <= UINT32_MAX
                          ? static_cast<JsonNode*>(OrvAlloc(static_cast<std::uint32_t>(bytes)))
                          : nullptr;
        if (grown == nullptr) {
            noMemory_ = true;
            return false;
        }
        if (waiting_ != nullptr) {
            std::memcpy(grown, waiting_, count_ * sizeof(JsonNode));
            OrvFree(waiting_);
        }
        waiting_ = grown;
        capacity_ = capacity;
        return true;
    }
    JsonNode* Add(JsonKind kind) {
        if (count_ == capacity_ && !Grow()) return nullptr;
        JsonNode* node = &waiting_[count_++];
        std::memset(node, 0, sizeof *node);
        node->kind = kind;
        node->offset = static_cast<std::uint32_t>(stream_->Tell());
        if (depth_ == 0) {
            node->last = true;
            return node;
        }
        JsonNode& parent = waiting_[open_[depth_ - 1]];
        if (parent.kind == JsonKind::Object) {
            node->key = key_;
            node->keyLength = keyLength_;
        }
        ++parent.length;
        return node;
    }
    bool Open(JsonKind kind) {
        if (depth_ == OTIO_MAX_DEPTH) {
            tooDeep_ = true;
            deepAt_ = stream_->Tell();
            return false;
        }
        if (Add(kind) == nullptr) return false;
        open_[depth_++] = static_cast<std::uint32_t>(count_ - 1);
        return true;
    }
    bool Close() {
        const std::uint64_t at = open_[--depth_];
        JsonNode& parent = waiting_[at];
        if (parent.length == 0) return true;
        auto* children = static_cast<JsonNode*>(
            arena_->Take(std::uint64_t{parent.length} * sizeof(JsonNode), alignof(JsonNode)));
        if (children == nullptr) return false;
        std::memcpy(children, &waiting_[at + 1], parent.length * sizeof(JsonNode));
        children[parent.length - 1].last = true;
        parent.children = children;
        count_ = at + 1;
        return true;
    }

    Arena* arena_;
    const TextStream* stream_;
    std::uint32_t* open_;  // each open array or object's place on the stack
    JsonNode* waiting_ = nullptr;
    std::uint64_t count_ = 0;
    std::uint64_t capacity_ = 0;
    const char* key_ = nullptr;
    std::uint32_t keyLength_ = 0;
    std::uint32_t depth_ = 0;
    bool noMemory_ = false;
    bool tooDeep_ = false;
    std::uint64_t deepAt_ = 0;
};

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr bool IsNumberByte(char c) {
    return IsDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// The number at the start of a run of number bytes, as JSON writes one and
// RapidJSON reads it. The bytes after it are not its: RapidJSON refuses the
// first of them where it stands ("0.0.0", "00", "1e-1+").
struct NumberShape {
    std::uint64_t length;                  // 0 when the run starts no number
    std::uint64_t digitsAt;                // past its sign
    std::uint64_t exponentAt;              // its 'e' or 'E', or length
    bool integer;                          // no fraction and no exponent
    bool zeroDigits;                       // every digit before the exponent is 0
    std::uint64_t negativeExponentDigits;  // past their leading zeros
};

std::uint64_t SkipDigits(const char* run, std::uint64_t i, std::uint64_t length) {
    while (i < length && IsDigit(run[i])) ++i;
    return i;
}

// `length` is 1 or more.
NumberShape ShapeOf(const char* run, std::uint64_t length) {
    NumberShape shape{0, 0, 0, true, true, 0};
    std::uint64_t i = run[0] == '-' ? 1 : 0;
    shape.digitsAt = i;
    if (i == length || !IsDigit(run[i])) return shape;
    if (run[i] == '0') {
        ++i;  // a leading 0 is the whole integer part
    } else {
        shape.zeroDigits = false;
        i = SkipDigits(run, i, length);
    }
    if (i + 1 < length && run[i] == '.' && IsDigit(run[i + 1])) {
        shape.integer = false;
        for (++i; i < length && IsDigit(run[i]); ++i) shape.zeroDigits &= run[i] == '0';
    }
    shape.exponentAt = i;
    if (i < length && (run[i] == 'e' || run[i] == 'E')) {
        std::uint64_t j = i + 1;
        const bool negative = j < length && run[j] == '-';
        if (j < length && (run[j] == '-' || run[j] == '+')) ++j;
        if (j < length && IsDigit(run[j])) {
            shape.integer = false;
            while (j < length && run[j] == '0') ++j;
            const std::uint64_t digitsEnd = SkipDigits(run, j, length);
            if (negative) shape.negativeExponentDigits = digitsEnd - j;
            i = digitsEnd;
        }
    }
    shape.length = i;
    return shape;
}

// RapidJSON 1.1's full-precision path counts the leading zero bits of the
// digits, which is undefined when every digit is 0 ("0e400",
// "0.000000000000000000000000"). And it adds a negative exponent of nine
// digits or more to the fraction's digit count in an int, which overflows
// (undefined; a wrong exponent in practice); below 10^-100000000 every
// number a text shorter than a hundred million bytes can write is zero.
// Such numbers are given to it as "0.0" (their sign kept), blanks after it
// to the number's end; a longer one with such an exponent is refused where
// the exponent starts (kNotAfterValue).
constexpr std::uint64_t kHugeExponentDigits = 9;
constexpr std::uint64_t kLongestZeroedNumber = 100000000 - 400;

constexpr char kZero[] = "0.0";
constexpr char kNotAfterValue = '#';

enum class NumberMend { None, Zero, Refuse };

// How the number `shape` describes must be changed before RapidJSON is
// given it, and where the change goes in it.
NumberMend MendOf(const char* run, const NumberShape& shape, std::uint64_t* at) {
    *at = shape.digitsAt;
    if (shape.integer) return NumberMend::None;
    if (shape.zeroDigits) {
        const bool asWritten =
            shape.length == shape.digitsAt + 3 && std::memcmp(run + shape.digitsAt, kZero, 3) == 0;
        return asWritten ? NumberMend::None : NumberMend::Zero;
    }
    if (shape.negativeExponentDigits < kHugeExponentDigits) return NumberMend::None;
    if (shape.length < kLongestZeroedNumber) return NumberMend::Zero;
    *at = shape.exponentAt;
    return NumberMend::Refuse;
}

// `left` bytes from `run` are the text's rest. A zero as short as "0.0"
// ("0e9") leaves no blank after it, and RapidJSON would read a number byte
// there as its own ("0.0e91"): that byte is marked, where it is refused.
void MendNumber(char* run, std::uint64_t left, const NumberShape& shape) {
    std::uint64_t at = 0;
    switch (MendOf(run, shape, &at)) {
        case NumberMend::None:
            return;
        case NumberMend::Zero:
            std::memcpy(run + at, kZero, 3);
            for (std::uint64_t j = at + 3; j < shape.length; ++j) run[j] = ' ';
            if (shape.length < left && IsNumberByte(run[shape.length])) {
                run[shape.length] = kNotAfterValue;
            }
            return;
        case NumberMend::Refuse:
            run[at] = kNotAfterValue;
            return;
    }
}

// The length of the NaN, Inf or Infinity at p, or 0. RapidJSON 1.1 goes on
// to read digits or an exponent written right after one as its own, and
// asserts on the number that gives. That text is no JSON: a byte no JSON
// has after a value (kNotAfterValue) in place of the first such byte makes
// RapidJSON say so at that place. (A blank there would not: after a single
// digit the text would read as JSON, the digit gone unsaid.)
std::uint64_t InfinityOrNaNLength(const char* p, std::uint64_t left) {
    if (left == 0 || (p[0] != 'N' && p[0] != 'I')) return 0;
    for (const char* word : {"Infinity", "Inf", "NaN"}) {
        const std::uint64_t length = std::strlen(word);
        if (left >= length && std::memcmp(p, word, length) == 0) return length;
    }
    return 0;
}

// Where, in a misspelt NaN at p, RapidJSON 1.1 would take an 'I' for the
// start of Infinity ("NInf", "NaInfinity" read as infinity): that byte's
// offset, else 0. Marked (kNotAfterValue), the text is refused there.
std::uint64_t InfinityInNaNAt(const char* p, std::uint64_t left) {
    if (left < 2 || p[0] != 'N') return 0;
    if (p[1] == 'I') return 1;
    return left > 2 && p[1] == 'a' && p[2] == 'I' ? 2 : 0;
}

// The offset of the byte RapidJSON 1.1 would wrongly read as part of the
// NaN or infinity at p (a number byte after the word, or the 'I' of a
// misspelt NaN), else 0.
std::uint64_t WordTakesAt(const char* p, std::uint64_t left) {
    const std::uint64_t word = InfinityOrNaNLength(p, left);
    if (word == 0) return InfinityInNaNAt(p, left);
    return word < left && IsNumberByte(p[word]) ? word : 0;
}

// Whether the number RapidJSON is to read at p must first be mended.
bool NumberToMend(const char* p, std::uint64_t left) {
    const std::uint64_t sign = p[0] == '-' ? 1 : 0;
    if (WordTakesAt(p + sign, left - sign) != 0) return true;
    std::uint64_t at = 0;
    return MendOf(p, ShapeOf(p, left), &at) != NumberMend::None;
}

void TextStream::StopAtNumberToMend() {
    if (NumberToMend(src_, static_cast<std::uint64_t>(end_ - src_))) limit_ = src_;
}

// The bytes the walk below stops at: outside strings a quote, a number's
// bytes, the first of NaN and Inf and a line's end (for the indent after
// it); inside one a quote and
// a backslash. Every other byte is passed over in a loop of one table
// look-up.
struct ScanTables {
    bool outside[256];
    bool inside[256];
};

constexpr ScanTables MakeScanTables() {
    ScanTables tables{};
    for (int c = 0; c < 256; ++c) {
        tables.outside[c] =
            c == '"' || c == '\n' || c == 'N' || c == 'I' || IsNumberByte(static_cast<char>(c));
        tables.inside[c] = c == '"' || c == '\\';
    }
    return tables;
}

constexpr ScanTables kScan = MakeScanTables();

constexpr std::uint64_t kEightBlanks = 0x2020202020202020u;

// Past the spaces at p, eight at a time, where eight or more run on.
template <class Byte>
Byte* PastEightBlanks(Byte* p, const char* end) {
    while (end - p >= 8) {
        std::uint64_t eight;
        std::memcpy(&eight, p, 8);
        if (eight != kEightBlanks) break;
        p += 8;
    }
    return p;
}

void TextStream::SkipBlanks() {
    for (;;) {
        src_ = PastEightBlanks(src_, limit_);
        if (src_ == limit_ || (*src_ != ' ' && *src_ != '\n' && *src_ != '\r' && *src_ != '\t')) {
            return;
        }
        ++src_;
    }
}

// The closing quote of the string whose bytes start at p, or `end` when it
// does not close; a backslash escapes the byte after it, whatever it is.
template <class Byte>
Byte* StringEnd(Byte* p, Byte* end) {
    for (;;) {
        while (p != end && !kScan.inside[static_cast<unsigned char>(*p)]) ++p;
        if (p == end || *p == '"') return p;
        if (end - p <= 1) return end;  // a backslash last
        p += 2;
    }
}

// What the walk of a text finds: the longest number and the longest
// string (the parser stacks the bytes of one value at a time), and whether
// a number must be mended before RapidJSON is given it.
struct TextScan {
    std::uint64_t longestNumber;
    std::uint64_t longestString;
    bool mend;
};

// Walks the `length` bytes at `begin`. Over the text itself (const) it
// only reads, and stops at the first number to mend; over a copy it mends
// each as MendNumber says, and marks a NaN or infinity with number bytes
// after it (InfinityOrNaNLength) and a misspelt NaN (InfinityInNaNAt).
template <class Byte>
TextScan WalkText(Byte* const begin, std::uint64_t length) {
    constexpr bool kMending = !std::is_const<Byte>::value;
    Byte* const end = begin + length;
    Byte* p = begin;
    TextScan scan{0, 0, false};
    for (;;) {
        while (p != end && !kScan.outside[static_cast<unsigned char>(*p)]) ++p;
        if (p == end) return scan;
        if (*p == '"') {
            Byte* const start = p + 1;
            p = StringEnd(start, end);
            const auto stringLength = static_cast<std::uint64_t>(p - start);
            if (stringLength > scan.longestString) scan.longestString = stringLength;
            if (p != end) ++p;
            continue;
        }
        if (*p == '\n') {
            // An indent, eight blanks at a time: a tenth fewer instructions a
            // read of the bench's timeline (1.22 G to 1.09 G).
            p = PastEightBlanks(p + 1, end);
            continue;
        }
        if (*p == 'N' || *p == 'I') {
            const auto left = static_cast<std::uint64_t>(end - p);
            const std::uint64_t taken = WordTakesAt(p, left);
            if (taken != 0) {
                if constexpr (kMending) {
                    p[taken] = kNotAfterValue;
                } else {
                    scan.mend = true;
                    return scan;
                }
            }
            const std::uint64_t word = InfinityOrNaNLength(p, left);
            p += word == 0 ? 1 : word;
            continue;
        }
        const NumberShape shape = ShapeOf(p, static_cast<std::uint64_t>(end - p));
        if (shape.length == 0) {
            ++p;  // a sign, point or exponent that starts no number: not one to mend
            continue;
        }
        if (shape.length > scan.longestNumber) scan.longestNumber = shape.length;
        if constexpr (kMending) {
            MendNumber(p, static_cast<std::uint64_t>(end - p), shape);
        } else {
            std::uint64_t at = 0;
            if (MendOf(p, shape, &at) != NumberMend::None) {
                scan.mend = true;
                return scan;
            }
        }
        p += shape.length;
    }
}

// Texts of this length or more are refused: the tree's offsets are 32 bits,
// and a mended copy of the text must fit one of the arena's blocks.
constexpr std::uint64_t kLongestText = UINT32_MAX - 64;

// One parse of `source` (the text, or its mended copy) into *root, with a
// stack for values of `longestValue` bytes: quick, when `again` is given,
// and failed with *again set when it must be made again.
ParseOutcome ParseOnce(const char* text, const char* source, std::uint64_t length,
                       std::uint64_t longestValue, bool* again, Arena* arena, JsonNode** root,
                       ParseFailure* failure) {
    *root = nullptr;
    failure->offset = 0;
    failure->tooDeep = false;
    failure->message[0] = '\0';
    // Two SizeType per open level, the longest value's bytes and a NUL, and
    // room.
    const std::uint64_t stackBytes = 8 * (OTIO_MAX_DEPTH + 2) + longestValue + 64;
    void* stack = arena->Take(stackBytes);
    auto* open = static_cast<std::uint32_t*>(
        arena->Take(sizeof(std::uint32_t) * OTIO_MAX_DEPTH, alignof(std::uint32_t)));
    if (stack == nullptr || open == nullptr) return ParseOutcome::NoMemory;
    ReservedAllocator stackAllocator(stack, static_cast<std::size_t>(stackBytes));
    rapidjson::GenericReader<rapidjson::UTF8<>, rapidjson::UTF8<>, ReservedAllocator> reader(
        &stackAllocator, static_cast<std::size_t>(stackBytes));

    TextStream stream(source, length, again);
    TreeHandler handler(arena, &stream, open);
    const rapidjson::ParseResult parsed = reader.Parse<kParseFlags>(stream, handler);
    if (arena->Failed() || handler.NoMemory()) return ParseOutcome::NoMemory;
    if (again != nullptr && *again) return ParseOutcome::Failed;
    if (handler.TooDeep()) {
        failure->offset = handler.DeepAt();
        failure->tooDeep = true;
        std::snprintf(failure->message, sizeof failure->message,
                      "arrays and objects nested more than %u deep", OTIO_MAX_DEPTH);
        return ParseOutcome::Failed;
    }
    std::uint64_t stop = parsed.IsError() ? parsed.Offset() : stream.Tell();
    if (!parsed.IsError() && stop == length) {
        *root = handler.TakeRoot();
        return *root != nullptr ? ParseOutcome::Ok : ParseOutcome::NoMemory;
    }
    // The parse ends at a NUL byte of the text as at its end: one before
    // the end is named as what it is.
    if (stop > length) stop = length;
    failure->offset = stop;
    if (stop < length && text[stop] == '\0') {
        std::snprintf(failure->message, sizeof failure->message,
                      "a NUL byte, which JSON allows only as \\u0000 inside a string");
    } else {
        std::snprintf(failure->message, sizeof failure->message, "not JSON: %s",
                      rapidjson::GetParseError_En(parsed.Code()));
    }
    return ParseOutcome::Failed;
}

}  // namespace

ParseOutcome ParseJson(const char* text, std::uint64_t length, Arena* arena, JsonNode** root,
                       ParseFailure* failure) {
    if (length >= kLongestText) {
        *root = nullptr;
        return ParseOutcome::NoMemory;
    }
    // Most texts read in one quick parse. One with a longer value, or a
    // number to mend, is read again: walked first for its longest value,
    // and mended where it must be in a copy.
    const Arena::Mark mark = arena->Marked();
    bool again = false;
    const ParseOutcome quick =
        ParseOnce(text, text, length, kQuickValueBytes, &again, arena, root, failure);
    if (!again || quick == ParseOutcome::NoMemory) return quick;
    arena->Rewind(mark);
    const char* source = text;
    TextScan scan = WalkText(text, length);
    if (scan.mend) {
        char* copy = static_cast<char*>(arena->Take(length));
        if (copy == nullptr) return ParseOutcome::NoMemory;
        std::memcpy(copy, text, static_cast<std::size_t>(length));
        scan = WalkText(copy, length);
        source = copy;
    }
    const std::uint64_t longestValue =
        scan.longestNumber > scan.longestString ? scan.longestNumber : scan.longestString;
    return ParseOnce(text, source, length, longestValue, nullptr, arena, root, failure);
}

}  // namespace vantorel::otio

// SPDX-License-Identifier: Apache-2.0
#include "JsonTree.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "JsonConfig.h"
#include "JsonNumber.h"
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

// Numbers as text, converted by ReadNumber: RapidJSON 1.1's own
// conversion is not sound for every exponent.
constexpr unsigned kParseFlags =
    rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag |
    rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseNanAndInfFlag;

// The most bytes of one string a parse reads without a walk of the text
// first (see ParseJson): the parser stacks one value's bytes at a time, and
// a stack for this many shares an arena block.
constexpr std::uint64_t kQuickValueBytes = 16 * 1024;

// Where a parse was stopped by its stream.
struct StreamStop {
    bool longString;  // a quick parse met a string past kQuickValueBytes
    bool longNumber;  // a number past kLongestNumber bytes
    std::uint64_t numberAt;
};

// The text where it lies, to its length: its end reads as the NUL that ends
// RapidJSON's parse, so nothing past it is read and no copy of it needs
// one. Read only.
class TextStream {
public:
    typedef char Ch;
    // `quick`: each string is read to at most kQuickValueBytes. Every
    // number is read to one byte past kLongestNumber. Either limit met
    // stops the parse, said in *stop.
    TextStream(const char* text, std::uint64_t length, bool quick, StreamStop* stop)
        : src_(text), begin_(text), end_(text + length), limit_(end_), stop_(stop), quick_(quick) {}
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
          stop_(other.stop_),
          quick_(other.quick_) {
        if (src_ == end_) return;
        number_ = *src_ != '"';
        const std::uint64_t most = number_ ? kLongestNumber + 1 : quick_ ? kQuickValueBytes : 0;
        if (most != 0 && static_cast<std::uint64_t>(end_ - src_) > most) limit_ = src_ + most;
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
    // The NUL that ends the parse; short of the text's end, a limit met.
    char AtLimit() const {
        if (src_ == end_) return '\0';
        if (number_) {
            stop_->longNumber = true;
            stop_->numberAt = Tell() - (kLongestNumber + 1);
        } else {
            stop_->longString = true;
        }
        return '\0';
    }

    const char* src_;
    const char* begin_;
    const char* end_;
    const char* limit_;
    StreamStop* stop_;
    bool quick_;
    bool number_ = false;  // a copy reading a number
};

}  // namespace

// As for RapidJSON's own string streams: the parser works on a copy of the
// stream while it reads a value, so that the handler sees where the value
// began (the tree's offsets).
namespace rapidjson {
template <>
struct StreamTraits<TextStream> {
    enum { copyOptimization = 1 };
};
// The indents of a written file are most of its bytes: skipped eight at a
// time, a read of the bench's timeline takes 1.15 G instructions, not 1.33 G.
template <>
inline void SkipWhitespace(TextStream& is) {
    is.SkipBlanks();
}
}  // namespace rapidjson

namespace {

// The notes of a parse, in the order found, in the arena.
class NoteList {
public:
    // Null when the arena refuses the note.
    bool Add(std::uint64_t offset, OtioProblem problem, const char* message, Arena* arena) {
        auto* note = static_cast<JsonNote*>(arena->Take(sizeof(JsonNote), alignof(JsonNote)));
        if (note == nullptr) return false;
        *note = JsonNote{nullptr, offset, problem, message};
        *(last_ == nullptr ? &first_ : &last_->next) = note;
        last_ = note;
        return true;
    }
    JsonNote* First() const { return first_; }

private:
    JsonNote* first_ = nullptr;
    JsonNote* last_ = nullptr;
};

// Whether RapidJSON gave a lone surrogate escape in these bytes: as the
// text's own bytes are checked as UTF-8, nothing else gives ED A0 to ED BF,
// a surrogate's encoding.
bool HoldsSurrogate(const char* text, std::uint32_t length) {
    const char* const end = text + length;
    for (const char* p = text; end - p >= 2; ++p) {
        p = static_cast<const char*>(std::memchr(p, 0xED, static_cast<std::size_t>(end - p - 1)));
        if (p == nullptr) return false;
        if (static_cast<unsigned char>(p[1]) >= 0xA0) return true;
    }
    return false;
}

constexpr char kUnderflow[] = "a number too small for a double, read as 0";
constexpr char kTooLarge[] = "a number too large for a double";

// Builds the tree from the reader's events. A value's node waits on a
// stack until its parent closes; then the parent's children are copied,
// in order, into one array of the arena, so that a child's next sibling
// is the node after it and no node holds a link (32 bytes a node, not 40).
class TreeHandler {
public:
    // `stream` is the one given to the parser, where it is as each value
    // starts: the tree's offsets come from it; `stop` what stopped it.
    // `open` holds OTIO_MAX_DEPTH places on the stack.
    TreeHandler(Arena* arena, const TextStream* stream, const StreamStop* stop, std::uint32_t* open)
        : arena_(arena), stream_(stream), stop_(stop), open_(open) {}
    TreeHandler(const TreeHandler&) = delete;
    TreeHandler& operator=(const TreeHandler&) = delete;
    ~TreeHandler() {
        if (waiting_ != nullptr) OrvFree(waiting_);
    }

    bool Null() { return Add(JsonKind::Null) != nullptr; }
    bool Bool(bool b) { return Add(b ? JsonKind::True : JsonKind::False) != nullptr; }
    // Numbers come as text (RawNumber) alone.
    bool Int(int) { return false; }
    bool Uint(unsigned) { return false; }
    bool Int64(std::int64_t) { return false; }
    bool Uint64(std::uint64_t) { return false; }
    bool Double(double) { return false; }
    // The parser lends the number's text, with a NUL after it, for the call.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        if (stop_->longNumber) return false;  // cut at the limit: not read
        JsonNumber number{};
        std::size_t badAt = 0;
        const NumberOutcome outcome = ReadNumber(text, length, &number, &badAt);
        if (outcome == NumberOutcome::TooLarge || outcome == NumberOutcome::Misspelt) {
            refusedAt_ = stream_->Tell() + (outcome == NumberOutcome::Misspelt ? badAt : 0);
            refused_ = outcome == NumberOutcome::TooLarge
                           ? kTooLarge
                           : rapidjson::GetParseError_En(rapidjson::kParseErrorValueInvalid);
            return false;
        }
        JsonNode* node = Add(number.kind);
        if (node == nullptr) return false;
        node->number = number.value;
        return outcome == NumberOutcome::Read ||
               notes_.Add(node->Offset(), OtioProblem::NumberUnderflow, kUnderflow, arena_);
    }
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
    bool Surrogate() const { return surrogate_; }
    // A number refused (a message), and where; null when none was.
    const char* Refused() const { return refused_; }
    std::uint64_t RefusedAt() const { return refusedAt_; }
    JsonNote* Notes() const { return notes_.First(); }

private:
    static constexpr std::uint64_t kFirstWaiting = 64;

    const char* Keep(const char* text, std::uint32_t length) {
        if (const char* known = KnownName(text, length)) return known;
        if (HoldsSurrogate(text, length)) {
            surrogate_ = true;
            return nullptr;
        }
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
        node->SetOffset(stream_->Tell());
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
    const StreamStop* stop_;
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
    bool surrogate_ = false;
    const char* refused_ = nullptr;
    std::uint64_t refusedAt_ = 0;
    NoteList notes_;
};

constexpr std::uint64_t kEightBlanks = 0x2020202020202020u;

// Past the spaces at p, eight at a time, where eight or more run on.
const char* PastEightBlanks(const char* p, const char* end) {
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

// Calls visit(start, end) with the bytes of each string of the `length`
// bytes at `text`, keys too, from its first byte to its closing quote (or
// the text's end); a backslash escapes the byte after it, whatever it is.
template <class Visit>
void ForEachString(const char* text, std::uint64_t length, Visit visit) {
    const char* const end = text + length;
    const char* p = text;
    for (;;) {
        p = static_cast<const char*>(std::memchr(p, '"', static_cast<std::size_t>(end - p)));
        if (p == nullptr) return;
        const char* const start = ++p;
        while (p != end && *p != '"') p += *p == '\\' && end - p > 1 ? 2 : 1;
        visit(start, p);
        if (p == end) return;
        ++p;
    }
}

std::uint64_t LongestString(const char* text, std::uint64_t length) {
    std::uint64_t longest = 0;
    ForEachString(text, length, [&longest](const char* start, const char* end) {
        const auto bytes = static_cast<std::uint64_t>(end - start);
        if (bytes > longest) longest = bytes;
    });
    return longest;
}

// The code unit of the four hex digits at p (`left` bytes to the string's
// end), or -1.
long HexUnit(const char* p, std::ptrdiff_t left) {
    if (left < 4) return -1;
    long unit = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = p[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

// Calls found(at) with the backslash of each lone surrogate escape in the
// strings of the `length` bytes at `text`: a low half (DC00 to DFFF) not
// after a high one, a high half (D800 to DBFF) not before a low one.
template <class Found>
void ForEachLoneSurrogate(const char* text, std::uint64_t length, Found found) {
    ForEachString(text, length, [&found](const char* p, const char* end) {
        while (p != end) {
            if (*p != '\\') {
                ++p;
                continue;
            }
            const long unit = end - p > 1 && p[1] == 'u' ? HexUnit(p + 2, end - p - 2) : -1;
            if (unit < 0xD800 || unit > 0xDFFF) {
                p += end - p > 1 ? 2 : 1;
                continue;
            }
            const char* const after = p + 6;
            const long low =
                unit <= 0xDBFF && end - after > 1 && after[0] == '\\' && after[1] == 'u'
                    ? HexUnit(after + 2, end - after - 2)
                    : -1;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                p = after + 6;  // a pair
                continue;
            }
            found(p);
            p = after;
        }
    });
}

constexpr char kReplacement[] = "\\uFFFD";
constexpr char kReplaced[] = "a lone UTF-16 surrogate escape, read as U+FFFD";

// Each lone surrogate escape of `copy` made U+FFFD's (as long), a note for
// each; false when the arena refuses a note.
bool ReplaceLoneSurrogates(char* copy, std::uint64_t length, Arena* arena, NoteList* notes) {
    bool kept = true;
    ForEachLoneSurrogate(copy, length, [&](const char* at) {
        std::memcpy(copy + (at - copy), kReplacement, 6);
        kept = kept && notes->Add(static_cast<std::uint64_t>(at - copy), OtioProblem::LoneSurrogate,
                                  kReplaced, arena);
    });
    return kept;
}

// Where the first lone surrogate escape of the text is (0 when there is
// none, which a parse stopped by one does not give).
std::uint64_t FirstLoneSurrogate(const char* text, std::uint64_t length) {
    const char* first = nullptr;
    ForEachLoneSurrogate(text, length, [&first](const char* at) {
        if (first == nullptr) first = at;
    });
    return first != nullptr ? static_cast<std::uint64_t>(first - text) : 0;
}

// The two lists of notes as one, in the order of the text.
const JsonNote* Merged(JsonNote* a, JsonNote* b) {
    JsonNote* first = nullptr;
    JsonNote** tail = &first;
    while (a != nullptr || b != nullptr) {
        JsonNote** from = b == nullptr || (a != nullptr && a->offset <= b->offset) ? &a : &b;
        *tail = *from;
        tail = &(*from)->next;
        *from = (*from)->next;
    }
    return first;
}

// Texts of this length or more are refused: the tree's offsets are 48 bits.
constexpr std::uint64_t kLongestText = std::uint64_t{1} << 48;

// What one parse gave beyond its outcome: whether it must be made again,
// and why.
enum class Again { No, LongString, Surrogate };

// One parse of `source` (the text, or its copy) into *root, with a stack
// for values of `longestValue` bytes, quick or not (TextStream).
ParseOutcome ParseOnce(const char* text, const char* source, std::uint64_t length,
                       std::uint64_t longestValue, bool quick, Arena* arena, JsonNode** root,
                       JsonNote** notes, Again* again, ParseFailure* failure) {
    *root = nullptr;
    *again = Again::No;
    failure->offset = 0;
    failure->problem = OtioProblem::Json;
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

    StreamStop cut{false, false, 0};
    TextStream stream(source, length, quick, &cut);
    TreeHandler handler(arena, &stream, &cut, open);
    const rapidjson::ParseResult parsed = reader.Parse<kParseFlags>(stream, handler);
    if (arena->Failed() || handler.NoMemory()) return ParseOutcome::NoMemory;
    if (cut.longNumber) {
        failure->offset = cut.numberAt;
        std::snprintf(failure->message, sizeof failure->message,
                      "a number longer than %u bytes, the most this reader takes",
                      static_cast<unsigned>(kLongestNumber));
        return ParseOutcome::Failed;
    }
    if (cut.longString) {
        *again = Again::LongString;
        return ParseOutcome::Failed;
    }
    if (handler.Surrogate() ||
        parsed.Code() == rapidjson::kParseErrorStringUnicodeSurrogateInvalid) {
        *again = Again::Surrogate;
        return ParseOutcome::Failed;
    }
    if (handler.TooDeep()) {
        failure->offset = handler.DeepAt();
        failure->problem = OtioProblem::Depth;
        std::snprintf(failure->message, sizeof failure->message,
                      "arrays and objects nested more than %u deep", OTIO_MAX_DEPTH);
        return ParseOutcome::Failed;
    }
    if (handler.Refused() != nullptr) {
        failure->offset = handler.RefusedAt();
        std::snprintf(failure->message, sizeof failure->message, "%s%s",
                      handler.Refused() == kTooLarge ? "" : "not JSON: ", handler.Refused());
        return ParseOutcome::Failed;
    }
    std::uint64_t stop = parsed.IsError() ? parsed.Offset() : stream.Tell();
    if (!parsed.IsError() && stop == length) {
        *root = handler.TakeRoot();
        *notes = handler.Notes();
        return *root != nullptr ? ParseOutcome::Ok : ParseOutcome::NoMemory;
    }
    // The parse ends at a NUL byte of the text as at its end: one before
    // the end is named as what it is.
    if (stop > length) stop = length;
    failure->offset = stop;
    if (stop < length && text[stop] == '\0') {
        std::snprintf(failure->message, sizeof failure->message,
                      "a NUL byte, which JSON allows only as \\u0000 inside a string");
    } else if (parsed.Code() == rapidjson::kParseErrorNumberTooBig) {
        // RapidJSON's own scan refuses a number whose exponent passes 308
        // by more than its decimals, or an integer of 309 digits.
        std::snprintf(failure->message, sizeof failure->message, "%s", kTooLarge);
    } else {
        std::snprintf(failure->message, sizeof failure->message, "not JSON: %s",
                      rapidjson::GetParseError_En(parsed.Code()));
    }
    return ParseOutcome::Failed;
}

}  // namespace

ParseOutcome ParseJson(const char* text, std::uint64_t length, Arena* arena, JsonNode** root,
                       ParseFailure* failure, bool lenient, const JsonNote** notes) {
    *root = nullptr;
    if (notes != nullptr) *notes = nullptr;
    if (length >= kLongestText) return ParseOutcome::NoMemory;
    // Most texts read in one quick parse. One with a longer string is read
    // again, walked first for its longest string; one with a lone surrogate
    // is refused there, or, lenient, read again from a copy with U+FFFD in
    // its place.
    Arena::Mark mark = arena->Marked();
    const char* source = text;
    NoteList replaced;
    bool quick = true;
    std::uint64_t longestValue = kQuickValueBytes;
    for (;;) {
        JsonNote* parsedNotes = nullptr;
        Again again = Again::No;
        const ParseOutcome outcome = ParseOnce(text, source, length, longestValue, quick, arena,
                                               root, &parsedNotes, &again, failure);
        if (outcome == ParseOutcome::Ok && notes != nullptr) {
            *notes = Merged(replaced.First(), parsedNotes);
        }
        if (again == Again::No) return outcome;
        arena->Rewind(mark);
        if (again == Again::LongString) {
            const std::uint64_t longest = LongestString(source, length);
            longestValue = longest > kLongestNumber + 1 ? longest : kLongestNumber + 1;
            quick = false;
            continue;
        }
        if (!lenient || source != text) {
            failure->offset = FirstLoneSurrogate(source, length);
            failure->problem = OtioProblem::Text;
            const std::uint64_t left = length - failure->offset;
            std::snprintf(failure->message, sizeof failure->message,
                          "a lone UTF-16 surrogate escape \"%.*s\", which no UTF-8 text holds",
                          static_cast<int>(left < 6 ? left : 6), source + failure->offset);
            return ParseOutcome::Failed;
        }
        char* copy = static_cast<char*>(arena->Take(length));
        if (copy == nullptr) return ParseOutcome::NoMemory;
        std::memcpy(copy, text, static_cast<std::size_t>(length));
        if (!ReplaceLoneSurrogates(copy, length, arena, &replaced)) return ParseOutcome::NoMemory;
        mark = arena->Marked();
        source = copy;
        quick = true;
        longestValue = kQuickValueBytes;
    }
}

}  // namespace vantorel::otio

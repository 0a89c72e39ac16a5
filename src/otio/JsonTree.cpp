// SPDX-License-Identifier: Apache-2.0
#include "JsonTree.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "JsonConfig.h"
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

constexpr unsigned kParseFlags = rapidjson::kParseInsituFlag | rapidjson::kParseIterativeFlag |
                                 rapidjson::kParseValidateEncodingFlag |
                                 rapidjson::kParseFullPrecisionFlag |
                                 rapidjson::kParseNanAndInfFlag;

using Stream = rapidjson::InsituStringStream;

// Builds the tree from the reader's events, children linked in order.
class TreeHandler {
public:
    TreeHandler(Arena* arena, const Stream* stream, const char* start, JsonNode** open,
                JsonNode** last)
        : arena_(arena), stream_(stream), start_(start), open_(open), last_(last) {}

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
    bool String(const char* text, rapidjson::SizeType length, bool) {
        JsonNode* node = Add(JsonKind::String);
        if (node == nullptr) return false;
        node->text = text;
        node->length = length;
        node->textId = KnownName(text, length);
        // In place, a string's bytes start where it did, past its quote.
        node->offset = static_cast<std::uint32_t>(text - start_) - 1;
        return true;
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        key_ = text;
        keyLength_ = length;
        keyId_ = KnownName(text, length);
        return true;
    }
    bool StartObject() { return Open(JsonKind::Object); }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool StartArray() { return Open(JsonKind::Array); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

    JsonNode* Root() const { return root_; }
    bool TooDeep() const { return tooDeep_; }
    std::uint64_t DeepAt() const { return deepAt_; }

private:
    JsonNode* Add(JsonKind kind) {
        auto* node = static_cast<JsonNode*>(arena_->Take(sizeof(JsonNode)));
        if (node == nullptr) return nullptr;
        std::memset(node, 0, sizeof *node);
        node->kind = kind;
        node->offset = static_cast<std::uint32_t>(stream_->src_ - start_);
        if (depth_ == 0) {
            root_ = node;
            return node;
        }
        JsonNode* parent = open_[depth_ - 1];
        if (parent->kind == JsonKind::Object) {
            node->key = key_;
            node->keyLength = keyLength_;
            node->keyId = keyId_;
        }
        if (last_[depth_ - 1] == nullptr) {
            parent->first = node;
        } else {
            last_[depth_ - 1]->next = node;
        }
        last_[depth_ - 1] = node;
        ++parent->length;
        return node;
    }
    bool Open(JsonKind kind) {
        if (depth_ == OTIO_MAX_DEPTH) {
            tooDeep_ = true;
            deepAt_ = static_cast<std::uint64_t>(stream_->src_ - start_);
            return false;
        }
        JsonNode* node = Add(kind);
        if (node == nullptr) return false;
        open_[depth_] = node;
        last_[depth_] = nullptr;
        ++depth_;
        return true;
    }
    bool Close() {
        --depth_;
        return true;
    }

    Arena* arena_;
    const Stream* stream_;
    const char* start_;
    JsonNode** open_;
    JsonNode** last_;
    JsonNode* root_ = nullptr;
    const char* key_ = nullptr;
    std::uint32_t keyLength_ = 0;
    NameId keyId_ = 0;
    std::uint32_t depth_ = 0;
    bool tooDeep_ = false;
    std::uint64_t deepAt_ = 0;
};

constexpr bool IsNumberByte(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// RapidJSON 1.1's full-precision path counts the leading zero bits of the
// digits, which is undefined when every digit is 0 ("0e400",
// "0.000000000000000000000000"). Such a number is zero: it is given to the
// parser as "0.0" (its sign kept), blanks after it, at the same place.
void ZeroNumber(char* token, std::uint64_t length) {
    std::uint64_t i = token[0] == '-' ? 1 : 0;
    bool fraction = false;
    for (std::uint64_t j = i; j < length; ++j) {
        const char c = token[j];
        if (c == 'e' || c == 'E') {
            fraction = true;
            break;
        }
        if (c == '.') {
            fraction = true;
        } else if (c != '0') {
            return;
        }
    }
    if (!fraction || length < i + 3 || token[i] != '0') return;
    token[i] = '0';
    token[i + 1] = '.';
    token[i + 2] = '0';
    for (std::uint64_t j = i + 3; j < length; ++j) token[j] = ' ';
}

// Whether the copy before `at` ends in NaN, Inf or Infinity. RapidJSON 1.1
// goes on to read digits or an exponent written right after them as theirs,
// and asserts on the number that gives; that text is no JSON, and a blank
// in place of the first such byte makes RapidJSON say so at that place.
bool EndsInfinityOrNaN(const char* copy, std::uint64_t at) {
    for (const char* word : {"NaN", "Inf", "Infinity"}) {
        const std::uint64_t length = std::strlen(word);
        if (at >= length && std::memcmp(copy + at - length, word, length) == 0) return true;
    }
    return false;
}

// The bytes the scan below stops at: outside strings a quote, a number's
// bytes, NUL and a line's end (for the indent after it); inside one a
// quote, a backslash and NUL. Every other byte is passed over in a loop of
// one table look-up.
struct ScanTables {
    bool outside[256];
    bool inside[256];
};

constexpr ScanTables MakeScanTables() {
    ScanTables tables{};
    for (int c = 0; c < 256; ++c) {
        tables.outside[c] =
            c == '"' || c == '\0' || c == '\n' || IsNumberByte(static_cast<char>(c));
        tables.inside[c] = c == '"' || c == '\\' || c == '\0';
    }
    return tables;
}

constexpr ScanTables kScan = MakeScanTables();

constexpr std::uint64_t kEightBlanks = 0x2020202020202020u;

// Just past the string whose bytes start at p, or `end` when it does not
// close; a backslash escapes the byte after it, whatever it is.
char* SkipString(char* p, char* end) {
    for (;;) {
        while (!kScan.inside[static_cast<unsigned char>(*p)]) ++p;
        if (*p == '"') return p + 1;
        if (*p == '\\') {
            if (end - p <= 1) return end;
            p += 2;
        } else {
            if (p == end) return end;
            ++p;  // a NUL inside the string
        }
    }
}

// Copies the text (and a NUL), zeroes the numbers ZeroNumber says, blanks
// what EndsInfinityOrNaN says, and gives the longest run of number bytes
// outside strings, which bounds what the parser stacks for one number.
std::uint64_t CopyText(const char* text, std::uint64_t length, char* copy) {
    if (length > 0) std::memcpy(copy, text, static_cast<std::size_t>(length));
    copy[length] = '\0';
    char* const end = copy + length;
    char* p = copy;
    std::uint64_t longestRun = 0;
    for (;;) {
        while (!kScan.outside[static_cast<unsigned char>(*p)]) ++p;
        if (*p == '"') {
            p = SkipString(p + 1, end);
            continue;
        }
        if (*p == '\n') {
            // An indent, eight blanks at a time: a tenth fewer instructions a
            // read of the bench's timeline (1.22 G to 1.09 G).
            ++p;
            while (end - p >= 8) {
                std::uint64_t eight;
                std::memcpy(&eight, p, 8);
                if (eight != kEightBlanks) break;
                p += 8;
            }
            continue;
        }
        if (*p == '\0') {
            if (p == end) return longestRun;
            ++p;
            continue;
        }
        if (p > copy && (p[-1] == 'N' || p[-1] == 'f' || p[-1] == 'y') &&
            EndsInfinityOrNaN(copy, static_cast<std::uint64_t>(p - copy))) {
            *p++ = ' ';  // RapidJSON would read it as their exponent
            continue;
        }
        char* const run = p;
        while (IsNumberByte(*p)) ++p;
        const std::uint64_t runLength = static_cast<std::uint64_t>(p - run);
        if (runLength > longestRun) longestRun = runLength;
        ZeroNumber(run, runLength);
    }
}

}  // namespace

ParseOutcome ParseJson(const char* text, std::uint64_t length, Arena* arena, JsonNode** root,
                       ParseFailure* failure) {
    *root = nullptr;
    failure->offset = 0;
    failure->tooDeep = false;
    failure->message[0] = '\0';
    // The parser writes decoded strings into its copy, NUL-ended.
    char* copy = length + 1 != 0 ? static_cast<char*>(arena->Take(length + 1)) : nullptr;
    if (copy == nullptr) return ParseOutcome::NoMemory;
    const std::uint64_t longestRun = CopyText(text, length, copy);

    // Two SizeType per open level, the number's bytes and a NUL, and room.
    const std::uint64_t stackBytes = 8 * (OTIO_MAX_DEPTH + 2) + longestRun + 64;
    void* stack = arena->Take(stackBytes);
    auto** open = static_cast<JsonNode**>(arena->Take(sizeof(JsonNode*) * OTIO_MAX_DEPTH));
    auto** last = static_cast<JsonNode**>(arena->Take(sizeof(JsonNode*) * OTIO_MAX_DEPTH));
    if (stack == nullptr || open == nullptr || last == nullptr) return ParseOutcome::NoMemory;
    ReservedAllocator stackAllocator(stack, static_cast<std::size_t>(stackBytes));
    rapidjson::GenericReader<rapidjson::UTF8<>, rapidjson::UTF8<>, ReservedAllocator> reader(
        &stackAllocator, static_cast<std::size_t>(stackBytes));

    Stream stream(copy);
    TreeHandler handler(arena, &stream, copy, open, last);
    const rapidjson::ParseResult parsed = reader.Parse<kParseFlags>(stream, handler);
    if (arena->Failed()) return ParseOutcome::NoMemory;
    if (handler.TooDeep()) {
        failure->offset = handler.DeepAt();
        failure->tooDeep = true;
        std::snprintf(failure->message, sizeof failure->message,
                      "arrays and objects nested more than %u deep", OTIO_MAX_DEPTH);
        return ParseOutcome::Failed;
    }
    std::uint64_t stop = parsed.IsError() ? parsed.Offset() : stream.Tell();
    if (!parsed.IsError() && stop == length) {
        *root = handler.Root();
        return ParseOutcome::Ok;
    }
    // The copy ends at a NUL byte of the text as at its end: one before the
    // end is named as what it is.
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

}  // namespace vantorel::otio

// SPDX-License-Identifier: Apache-2.0
// Writing JSON with RapidJSON's writers: an output stream that fills a
// caller's buffer as far as it goes and counts every byte (so one pass both
// writes and measures), taking a list's Windows-1252 bytes to UTF-8 where
// told, and a tree given back to a writer as it was read.
#ifndef VANTOREL_OTIO_JSONOUT_H
#define VANTOREL_OTIO_JSONOUT_H

#include <cstdint>

#include "JsonConfig.h"
#include "JsonTree.h"
#include "Windows1252.h"

namespace vantorel::otio {

class BufferStream {
public:
    typedef char Ch;
    BufferStream(char* buffer, std::uint64_t size) : buffer_(buffer), size_(size) {}
    void Put(char c) {
        if (windows1252_ && static_cast<unsigned char>(c) >= 0x80) {
            PutCharacter(Windows1252Character(static_cast<unsigned char>(c)));
            return;
        }
        Byte(c);
    }
    void Flush() {}
    std::uint64_t Length() const { return length_; }
    // From now on, bytes of 128 and up are Windows-1252's, put as UTF-8
    // (false: put as they are).
    void TakeAsWindows1252(bool on) { windows1252_ = on; }
    bool TakesAsWindows1252() const { return windows1252_; }

private:
    void Byte(char c) {
        if (length_ < size_) buffer_[length_] = c;
        ++length_;
    }
    void PutCharacter(std::uint32_t character) {
        if (character < 0x800) {
            Byte(static_cast<char>(0xC0 | character >> 6));
        } else {
            Byte(static_cast<char>(0xE0 | character >> 12));
            Byte(static_cast<char>(0x80 | (character >> 6 & 0x3F)));
        }
        Byte(static_cast<char>(0x80 | (character & 0x3F)));
    }

    char* buffer_;
    std::uint64_t size_;
    std::uint64_t length_ = 0;
    bool windows1252_ = false;
};

// Bytes a writer's stack needs for `levels` open arrays and objects: above
// the size of its level record on every build.
constexpr std::uint64_t kWriterLevelBytes = 32;

// The node's value (not its key), as read: numbers of the kind read, so
// that what is written reads back the same.
template <class Writer>
void EmitValue(const JsonNode& node, Writer* writer) {
    switch (node.kind) {
        case JsonKind::Null:
            writer->Null();
            break;
        case JsonKind::False:
            writer->Bool(false);
            break;
        case JsonKind::True:
            writer->Bool(true);
            break;
        case JsonKind::Int:
            writer->Int64(node.number.i);
            break;
        case JsonKind::Uint:
            writer->Uint64(node.number.u);
            break;
        case JsonKind::Double:
            writer->Double(node.number.d);
            break;
        case JsonKind::String:
            writer->String(node.text, node.length);
            break;
        case JsonKind::Array:
            writer->StartArray();
            for (const JsonNode* child = node.First(); child != nullptr; child = child->Next()) {
                EmitValue(*child, writer);
            }
            writer->EndArray();
            break;
        case JsonKind::Object:
            writer->StartObject();
            for (const JsonNode* child = node.First(); child != nullptr; child = child->Next()) {
                writer->Key(child->key, child->keyLength);
                EmitValue(*child, writer);
            }
            writer->EndObject();
            break;
    }
}

// A member: its key, then its value.
template <class Writer>
void EmitMember(const JsonNode& node, Writer* writer) {
    writer->Key(node.key, node.keyLength);
    EmitValue(node, writer);
}

}  // namespace vantorel::otio

#endif

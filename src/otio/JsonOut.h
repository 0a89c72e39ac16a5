// SPDX-License-Identifier: Apache-2.0
// Writing JSON with RapidJSON's writers: an output stream that fills a
// caller's buffer as far as it goes and counts every byte (so one pass both
// writes and measures), or hands each full block to a sink, taking a list's
// Windows-1252 bytes to UTF-8 where told, and a tree given back to a writer
// as it was read.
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
    // What a sink is given: the bytes of a block, in order; a value other
    // than 0 stops it.
    typedef std::int32_t (*Sink)(void* context, const char* bytes, std::uint64_t length);
    BufferStream(char* buffer, std::uint64_t size) : buffer_(buffer), size_(size) {}
    // Each time the block of `size` bytes at `buffer` is full, and at
    // Finish, it goes to `sink`, and is filled again.
    BufferStream(char* buffer, std::uint64_t size, Sink sink, void* context)
        : buffer_(buffer), size_(size), sink_(sink), context_(context) {}
    void Put(char c) {
        if (windows1252_ && static_cast<unsigned char>(c) >= 0x80) {
            PutCharacter(Windows1252Character(static_cast<unsigned char>(c)));
            return;
        }
        Byte(c);
    }
    void Flush() {}
    // Every byte put, whether the buffer held it or not.
    std::uint64_t Length() const { return length_; }
    // A sink's stream: hands over what the block holds.
    void Finish() { Spill(); }
    // What the sink returned when it stopped the text (0: it has not); the
    // bytes put since are dropped.
    std::int32_t Stopped() const { return stopped_; }
    // Bytes the sink took.
    std::uint64_t Given() const { return given_; }
    // From now on, bytes of 128 and up are Windows-1252's, put as UTF-8
    // (false: put as they are).
    void TakeAsWindows1252(bool on) { windows1252_ = on; }
    bool TakesAsWindows1252() const { return windows1252_; }

private:
    void Byte(char c) {
        if (used_ == size_ && sink_ != nullptr) Spill();
        if (used_ < size_) buffer_[used_++] = c;
        ++length_;
    }
    void Spill() {
        if (stopped_ == 0 && used_ > 0) {
            stopped_ = sink_(context_, buffer_, used_);
            if (stopped_ == 0) given_ += used_;
        }
        used_ = 0;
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
    Sink sink_ = nullptr;
    void* context_ = nullptr;
    std::uint64_t used_ = 0;  // bytes of the buffer (or block) filled
    std::uint64_t length_ = 0;
    std::uint64_t given_ = 0;
    std::int32_t stopped_ = 0;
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

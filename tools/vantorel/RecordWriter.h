// SPDX-License-Identifier: Apache-2.0
// Records for programs, CSV or JSON, written field by field as they are
// made: nothing is held but the bytes not yet handed to the stream.
#ifndef VANTOREL_TOOL_RECORDWRITER_H
#define VANTOREL_TOOL_RECORDWRITER_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "CommandLine.h"

/// JSON is one object: the document's fields, then an array of records,
/// one to a line. CSV is a heading line (the first record's keys), then a
/// line a record; it gives none of the document's fields.
///
/// JSON strings are UTF-8: a text of the list that is not is given as
/// ShownText gives it (its bytes as \xNN), and notUtf8() tells so. The C0
/// and C1 controls (U+0000 to U+001F, U+0080 to U+009F) are \u escapes, or
/// \n, \t and the like, so that the JSON is safe on a terminal. CSV fields
/// are ShownText's, quoted (RFC 4180) when they hold a comma, a quote or a
/// line end.
class RecordWriter {
public:
    RecordWriter(ListFormat format, std::FILE* out)
        : json_(format == ListFormat::Json), out_(out) {}
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    /// JSON: opens the document; the fields given next are its own, up to
    /// OpenRecords(key), which opens the array of records under `key`.
    void OpenDocument();
    void OpenRecords(std::string_view key);
    void OpenRecord();
    void CloseRecord();
    /// Ends a record that is not printed: CSV takes its keys as the
    /// headings where no record gave them (a list without events).
    void DropRecord();
    /// Ends the document and hands every byte to the stream. A JSON
    /// document without OpenRecords is one object of its fields.
    void CloseDocument();

    /// @name The fields of a record (or of the JSON document)
    /// @{
    /// A text of the list, as it is.
    void Text(std::string_view key, std::string_view text);
    /// A text the tool makes (a timecode, a rate's name): ASCII with no
    /// quote, backslash, comma or control byte, written as it is.
    void Label(std::string_view key, std::string_view label);
    void Number(std::string_view key, std::uint64_t value);
    /// A number given as its decimal text; null when empty.
    void Decimal(std::string_view key, std::string_view digits);
    void Bool(std::string_view key, bool value);
    void Null(std::string_view key);
    /// An array: JSON's brackets; in CSV one field, numbers parted by
    /// spaces, texts by line ends.
    void OpenArray(std::string_view key);
    void ArrayText(std::string_view text);
    void ArrayNumber(std::uint64_t value);
    void CloseArray();
    /// JSON: an object of the fields given next, to CloseObject (one in
    /// another too). CSV has none: a document of them is JSON's alone.
    void OpenObject(std::string_view key);
    void CloseObject();
    /// @}

    /// Some text was not UTF-8, and is given with its bytes as \xNN.
    bool notUtf8() const { return notUtf8_; }

private:
    /// CSV keeps no field outside a record.
    bool Skipped() const;
    void Key(std::string_view key);
    void TextValue(std::string_view text);
    void NumberValue(std::uint64_t value);
    void Escaped(std::string_view text);
    void UnicodeEscape(unsigned char c);
    void QuoteCsvField(std::size_t start);
    void Flush();

    /// The bytes are handed to the stream in blocks of about this size.
    static constexpr std::size_t kBlock = 64 * 1024;

    // Many short pieces a record: copied into room kept from block to block.
    void Put(std::string_view bytes) {
        if (bytes.empty()) return;  // its data may be null
        if (buffer_.size() - used_ < bytes.size()) Grow(bytes.size());
        std::memcpy(&buffer_[used_], bytes.data(), bytes.size());
        used_ += bytes.size();
    }
    void Put(char c) {
        if (used_ == buffer_.size()) Grow(1);
        buffer_[used_++] = c;
    }
    void Grow(std::size_t more);
    std::string_view View(std::size_t start) const {
        return std::string_view(buffer_.data() + start, used_ - start);
    }

    bool json_;
    std::FILE* out_;
    std::string buffer_;
    std::size_t used_ = 0;  ///< the bytes of buffer_ written, not yet handed to the stream
    std::string headings_;
    std::size_t recordStart_ = 0;  ///< where the open record starts in bytes_
    bool inRecord_ = false;
    bool fieldWritten_ = false;  ///< in the current object or record
    bool recordWritten_ = false;
    bool headingsWritten_ = false;
    bool inArray_ = false;
    bool arrayValueWritten_ = false;
    std::size_t fieldStart_ = 0;  ///< CSV: where the array's field starts
    bool notUtf8_ = false;
    bool recordsOpen_ = false;
    std::vector<bool> outerFieldWritten_;  ///< fieldWritten_ of each object OpenObject left
};

#endif

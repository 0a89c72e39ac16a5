// SPDX-License-Identifier: Apache-2.0
#include "RecordWriter.h"

#include <algorithm>
#include <charconv>

#include "TerminalText.h"

namespace {

// The letter after the backslash of JSON's short escape of `c`; 0 for none.
char ShortEscapeLetter(unsigned char c) {
    // Each row pairs the raw character with the letter written after the backslash, so a newline
    // gives n while a quote and a backslash give themselves.
    static const char kEscapes[][2] = {{'"', '"'},  {'\\', '\\'}, {'\b', 'b'}, {'\f', 'f'},
                                       {'\n', 'n'}, {'\r', 'r'},  {'\t', 't'}};
    for (const auto& escape : kEscapes) {
        if (static_cast<unsigned char>(escape[0]) == c) return escape[1];
    }
    return 0;
}

// Printable ASCII with nothing CSV quotes: the most of a list's texts.
bool IsPlainCsv(std::string_view text) {
    for (const char c : text) {
        // Bytes of 0x80 and above fail whichever way char is signed: as negative values they are
        // below 0x20, as positive ones above 0x7E.
        if (c < 0x20 || c > 0x7E || c == ',' || c == '"') return false;
    }
    return true;
}

}  // namespace

void RecordWriter::OpenDocument() {
    if (json_) Put('{');
    fieldWritten_ = false;
}

void RecordWriter::OpenRecords(std::string_view key) {
    if (!json_) return;
    Key(key);
    Put('[');
    recordsOpen_ = true;
}

void RecordWriter::OpenRecord() {
    // Taken before the separator goes out, so that DropRecord takes back the comma and brace along
    // with the fields.
    recordStart_ = used_;
    if (json_) Put(recordWritten_ ? std::string_view(",\n{") : std::string_view("\n{"));
    inRecord_ = true;
    fieldWritten_ = false;
}

void RecordWriter::CloseRecord() {
    inRecord_ = false;
    recordWritten_ = true;
    if (json_) {
        Put('}');
    } else {
        Put('\n');
        if (!headingsWritten_) {
            // A copy, not a view: the headings are about to be written over these same bytes, and
            // Put may move the buffer. The keys are complete only now that the first record has
            // ended, hence the reordering.
            const std::string record(View(recordStart_));
            used_ = recordStart_;
            Put(headings_);
            Put('\n');
            Put(record);
        }
        headingsWritten_ = true;
    }
    // Blocks leave only between records. recordStart_ and fieldStart_ are offsets into the buffer,
    // and a flush inside a record would make them stale and put its bytes beyond DropRecord's
    // reach.
    if (used_ >= kBlock) Flush();
}

void RecordWriter::DropRecord() {
    inRecord_ = false;
    // recordWritten_ stays as it was, so in JSON the next record still gets the right separator,
    // with no comma if none was kept before it.
    used_ = recordStart_;
    if (!json_ && !headingsWritten_) {
        Put(headings_);
        Put('\n');
    }
    headingsWritten_ = true;
}

void RecordWriter::CloseDocument() {
    if (json_ && !recordsOpen_) {
        Put(std::string_view("}\n"));
    } else if (json_) {
        // With no record kept, the array closes right after its bracket and reads [].
        Put(recordWritten_ ? std::string_view("\n]}\n") : std::string_view("]}\n"));
    }
    Flush();
}

void RecordWriter::OpenObject(std::string_view key) {
    if (!json_) return;
    Key(key);
    Put('{');
    // Key has just set fieldWritten_, so the value saved is true: after CloseObject the next field
    // of the outer object starts with a comma. The stack lets objects nest to any depth.
    outerFieldWritten_.push_back(fieldWritten_);
    fieldWritten_ = false;
}

void RecordWriter::CloseObject() {
    if (!json_) return;
    Put('}');
    fieldWritten_ = outerFieldWritten_.back();
    outerFieldWritten_.pop_back();
}

void RecordWriter::Key(std::string_view key) {
    const bool first = !fieldWritten_;
    fieldWritten_ = true;
    if (json_) {
        Put(first ? std::string_view("\"") : std::string_view(",\""));
        Put(key);
        Put(std::string_view("\":"));
        return;
    }
    // In CSV a key writes only the comma before its value. Its name is gathered for the heading
    // line until that line is out, so later records must give the same fields in the same order to
    // match it.
    if (!first) Put(',');
    if (!headingsWritten_) {
        if (!headings_.empty()) headings_ += ',';
        headings_ += key;
    }
}

// In CSV the array calls test this too, so an array opened outside a record is skipped from its
// opening to its close.
bool RecordWriter::Skipped() const { return !json_ && !inRecord_; }

void RecordWriter::Text(std::string_view key, std::string_view text) {
    if (Skipped()) return;
    Key(key);
    TextValue(text);
}

void RecordWriter::TextValue(std::string_view text) {
    if (json_) {
        Put('"');
        if (IsUtf8(text)) {
            Escaped(text);
        } else {
            notUtf8_ = true;
            // ShownText turns a byte FF into \xff, and Escaped then doubles the backslash: the
            // JSON holds \\xff, which a parser reads back as the text \xff.
            Escaped(ShownText(text));
        }
        Put('"');
    } else if (inArray_) {
        // No quoting here: CloseArray quotes the whole field at once. ShownText has turned any
        // line end inside a text into \x0a, so the raw ones left are the separators ArrayText
        // puts.
        if (IsPlainCsv(text)) {
            Put(text);
        } else {
            Put(ShownText(text));
        }
    } else {
        const std::size_t start = used_;
        if (IsPlainCsv(text)) {
            Put(text);
        } else {
            Put(ShownText(text));
            QuoteCsvField(start);
        }
    }
}

void RecordWriter::Label(std::string_view key, std::string_view label) {
    if (Skipped()) return;
    Key(key);
    if (json_) Put('"');
    Put(label);
    if (json_) Put('"');
}

void RecordWriter::Number(std::string_view key, std::uint64_t value) {
    if (Skipped()) return;
    Key(key);
    NumberValue(value);
}

void RecordWriter::NumberValue(std::uint64_t value) {
    // The largest 64-bit value has 20 digits, and to_chars adds no terminator, so the length comes
    // from its end pointer.
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    Put(std::string_view(digits, static_cast<std::size_t>(end.ptr - digits)));
}

void RecordWriter::Decimal(std::string_view key, std::string_view digits) {
    if (Skipped()) return;
    Key(key);
    Put(digits.empty() && json_ ? std::string_view("null") : digits);
}

void RecordWriter::Bool(std::string_view key, bool value) {
    if (Skipped()) return;
    Key(key);
    Put(value ? std::string_view("true") : std::string_view("false"));
}

void RecordWriter::Null(std::string_view key) {
    if (Skipped()) return;
    Key(key);
    if (json_) Put(std::string_view("null"));
}

void RecordWriter::OpenArray(std::string_view key) {
    if (Skipped()) return;
    Key(key);
    if (json_) Put('[');
    inArray_ = true;
    arrayValueWritten_ = false;
    // Marks the field after the comma Key wrote, so that the comma stays outside the quotes.
    fieldStart_ = used_;
}

void RecordWriter::ArrayText(std::string_view text) {
    if (Skipped()) return;
    if (arrayValueWritten_) Put(json_ ? ',' : '\n');
    arrayValueWritten_ = true;
    TextValue(text);
}

void RecordWriter::ArrayNumber(std::uint64_t value) {
    if (Skipped()) return;
    if (arrayValueWritten_) Put(json_ ? ',' : ' ');
    arrayValueWritten_ = true;
    NumberValue(value);
}

void RecordWriter::CloseArray() {
    if (Skipped()) return;
    inArray_ = false;
    if (json_) {
        Put(']');
    } else {
        QuoteCsvField(fieldStart_);
    }
}

// As a JSON string: quote, backslash and control characters (C0 and C1)
// escaped, the rest as it is.
void RecordWriter::Escaped(std::string_view text) {
    std::size_t plain = 0;  // the start of the bytes not yet appended
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        // Most bytes stop here and go out later in one run. C2 is let through because it may lead
        // a C1 control; the next test sends it back when it leads another character, such as C2
        // A9.
        if (c >= 0x20 && c != '"' && c != '\\' && c != 0xC2) continue;
        // U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F.
        const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0u;
        if (c == 0xC2 && (next < 0x80 || next > 0x9F)) continue;
        Put(text.substr(plain, at - plain));
        plain = at + 1;
        const char letter = ShortEscapeLetter(c);
        if (letter != 0) {
            const char escape[] = {'\\', letter};
            Put(std::string_view(escape, sizeof escape));
        } else if (c == 0xC2) {
            UnicodeEscape(static_cast<unsigned char>(next));
            plain = ++at + 1;
        } else {
            UnicodeEscape(c);
        }
    }
    Put(text.substr(plain));
}

// RFC 4180: a field with a comma, quote or line end goes in quotes, its
// quotes doubled.
void RecordWriter::QuoteCsvField(std::size_t start) {
    const std::string_view field = View(start);
    if (field.find_first_of(",\"\n") == std::string_view::npos) return;
    // Built apart from the buffer, since field is a view of the bytes that the quoted form
    // replaces. The field a"b,c becomes "a""b,c".
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    used_ = start;
    Put(quoted);
}

void RecordWriter::UnicodeEscape(unsigned char c) {
    static const char kHex[] = "0123456789abcdef";
    const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0x0Fu]};
    Put(std::string_view(escape, sizeof escape));
}

void RecordWriter::Grow(std::size_t more) {
    // The second term covers a piece longer than a doubled buffer; the third makes the first
    // growth 128 KiB.
    buffer_.resize(std::max({buffer_.size() * 2, used_ + more, 2 * kBlock}));
}

void RecordWriter::Flush() {
    std::fwrite(buffer_.data(), 1, used_, out_);
    // The buffer keeps its size, so later blocks reuse the room without growing again.
    used_ = 0;
}

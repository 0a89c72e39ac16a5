// SPDX-License-Identifier: Apache-2.0
// list --format csv|json: one record per event line, every field, for
// programs. Each record is put together as a JSON value; CSV is the same
// record flattened.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Commands.h"
#include "ListEvents.h"
#include "TerminalText.h"

namespace {

using Record = nlohmann::ordered_json;

// How a text of the list goes into a record: JSON strings must be UTF-8,
// CSV fields may reach a terminal.
class TextForm {
public:
    explicit TextForm(ListFormat format) : format_(format) {}

    std::string operator()(const char* text) { return (*this)(OrEmpty(text)); }

    std::string operator()(const std::string& raw) {
        if (format_ == ListFormat::Csv) return ShownText(raw);
        if (IsUtf8(raw)) return raw;
        notUtf8_ = true;
        return ShownText(raw);
    }

    /// Some text was not UTF-8, and is given with its bytes as \xNN.
    bool notUtf8() const { return notUtf8_; }

private:
    ListFormat format_;
    bool notUtf8_ = false;
};

Record AudioTracks(const CClip& clip) {
    Record tracks = Record::array();
    for (std::uint32_t track = 1; track <= 32; ++track) {
        if ((clip.dwAudChan >> (track - 1)) & 1u) tracks.push_back(track);
    }
    return tracks;
}

Record Notes(const CClip& clip, TextForm& form) {
    Record notes = Record::array();
    for (const std::string& line : KeptLines(clip)) notes.push_back(form(line));
    return notes;
}

// The speed in frames a second (SpeedOf), null without one.
Record Speed(const CClip& clip, EdlRate rate) {
    std::int32_t milliFps = 0;
    if (!SpeedOf(clip, rate, &milliFps)) return Record();
    return Record(milliFps / 1000.0);
}

// A time as its timecode and its frame number.
void AddTime(Record* record, const char* key, const char* frameKey, std::uint32_t frame,
             EdlRate rate) {
    (*record)[key] = Timecode(frame, rate);
    (*record)[frameKey] = frame;
}

// `line` the file line of its event line, 0 where none is known; `part` 1,
// or 2 for the incoming line of a two-line transition.
Record RecordOf(const ListEvent& event, const CClip& clip, std::uint32_t line, std::uint32_t part,
                TextForm& form) {
    Record record;
    record["event"] = event.Number();
    record["line"] = line != 0 ? Record(line) : Record();
    record["part"] = part;
    record["reel"] = form(clip.pszReel);
    record["channels"] = ChannelText(clip);
    record["video"] = clip.dwVidChan != 0;
    record["audio"] = AudioTracks(clip);
    record["transition"] = TransitionText(clip);
    record["transitionLength"] = clip.dwEffectLen;
    AddTime(&record, "sourceIn", "sourceInFrame", clip.dwClipIn, event.rate);
    AddTime(&record, "sourceOut", "sourceOutFrame", clip.dwClipOut, event.rate);
    AddTime(&record, "recordIn", "recordInFrame", clip.In(), event.rate);
    AddTime(&record, "recordOut", "recordOutFrame", clip.Out(), event.rate);
    AddTime(&record, "duration", "durationFrames", clip.Dur(), event.rate);
    record["speed"] = Speed(clip, event.rate);
    record["rate"] = EdlRateName(event.rate);
    record["clipName"] = form(clip.pszClipName);
    record["name"] = form(clip.pszName);
    record["notes"] = Notes(clip, form);
    return record;
}

// JSON of a record, with the C1 controls (U+0080 to U+009F) that the JSON
// library leaves raw given as \u escapes, so that the text is safe on a
// terminal and still reads as the same string.
std::string JsonText(const Record& record) {
    const std::string raw = record.dump();
    std::string safe;
    safe.reserve(raw.size());
    for (std::size_t at = 0; at < raw.size(); ++at) {
        const auto byte = static_cast<unsigned char>(raw[at]);
        const auto next = at + 1 < raw.size() ? static_cast<unsigned char>(raw[at + 1]) : 0u;
        if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
            static const char kHex[] = "0123456789abcdef";
            safe += "\\u00";
            safe += kHex[next >> 4];
            safe += kHex[next & 0x0Fu];
            ++at;
        } else {
            safe += raw[at];
        }
    }
    return safe;
}

// RFC 4180: a field with a comma, quote or line end goes in quotes.
std::string CsvField(const Record& value) {
    std::string text;
    if (value.is_string()) {
        text = value.get<std::string>();
    } else if (value.is_array()) {
        const char* separator = value.empty() || value[0].is_string() ? "\n" : " ";
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i != 0) text += separator;
            text += value[i].is_string() ? value[i].get<std::string>() : value[i].dump();
        }
    } else if (!value.is_null()) {
        text = value.dump();
    }
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

void PrintCsv(const Record& record, bool headings, std::FILE* out) {
    std::string line;
    for (auto item = record.begin(); item != record.end(); ++item) {
        if (item != record.begin()) line += ',';
        line += headings ? item.key() : CsvField(item.value());
    }
    line += '\n';
    std::fputs(line.c_str(), out);
}

}  // namespace

void PrintEventRecords(const InputList& list, const CommandLine& line,
                       const std::vector<std::uint32_t>& lines, std::FILE* out) {
    const bool json = line.format == ListFormat::Json;
    TextForm form(line.format);
    if (json) {
        // The records are printed as they are made, so that the whole
        // document is never held: the envelope is written around them.
        const Record head = {
            {"title", form(list.title)},
            {"rate", EdlRateName(list.rate)},
            {"rateAssumed", list.rateAssumed},
            {"rateInferredFrom",
             list.rateInferredFrom.empty() ? Record() : Record(list.rateInferredFrom)}};
        std::string opening = JsonText(head);
        opening.pop_back();
        std::fprintf(out, "%s,\"events\":[", opening.c_str());
    }
    EventWalk walk(list.first(), list.rate);
    ListEvent event;
    bool first = true;
    std::size_t clipIndex = 0;
    while (walk.Next(&event)) {
        std::uint32_t part = 1;
        for (const CClip* clip = event.first;; clip = clip->pNext, ++part) {
            const std::uint32_t fileLine = clipIndex < lines.size() ? lines[clipIndex] : 0;
            ++clipIndex;
            const Record record = RecordOf(event, *clip, fileLine, part, form);
            if (json) {
                std::fprintf(out, "%s\n%s", first ? "" : ",", JsonText(record).c_str());
            } else {
                if (first) PrintCsv(record, true, out);
                PrintCsv(record, false, out);
            }
            first = false;
            if (clip == event.last) break;
        }
    }
    if (json) {
        std::fputs(first ? "]}\n" : "\n]}\n", out);
    } else if (first) {
        // The headings of a list without events: those of any record.
        const CClip blank;
        ListEvent none;
        none.first = none.last = &blank;
        none.rate = list.rate;
        PrintCsv(RecordOf(none, blank, 0, 1, form), true, out);
    }
    if (form.notUtf8()) {
        std::fputs(
            "vantorel: some texts of the list are not UTF-8: the JSON gives their "
            "bytes as \\xNN\n",
            stderr);
    }
}

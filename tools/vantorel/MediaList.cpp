// SPDX-License-Identifier: Apache-2.0
// media: each clip's media as its notes name it (a .otio clip's media
// reference comes as those notes), as a table, CSV or JSON; with --verify,
// looked for under the roots given.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "ClipNotes.h"
#include "Commands.h"
#include "ImageSequence.h"
#include "ListEvents.h"
#include "ListHead.h"
#include "MediaRoots.h"
#include "RecordWriter.h"
#include "TerminalText.h"
#include "TextTable.h"

namespace {

// Prints a row or record for each clip that names its media and, with roots given, looks that
// media up in folders on disk. PrintMedia drives it: one pass over the clips hands their media to
// MediaRoots, Walk then searches the folders, and the output pass asks Find about each clip.
// ForEachMediaClip feeds the passes, so they meet the same clips in the same order. MediaCheck
// carries the roots and the counts by kind through either output form, and its Finish turns the
// counts into the exit status.
constexpr int kDone = 0;
constexpr int kMediaMissing = 1;

// A clip of the list that names its media.
struct MediaClip {
    const ListEvent* event;
    const CClip* clip;
    std::string_view media;
    std::uint32_t fileLine;   ///< 0 where none is known
    std::uint32_t eventLine;  ///< 1, or 2 for the incoming line of a two-line event

    // An out at or before the in gives 0, where the unsigned difference would wrap: in 100 and out
    // 96 would make 4294967292.
    std::uint32_t SourceLength() const {
        return clip->dwClipOut > clip->dwClipIn ? clip->dwClipOut - clip->dwClipIn : 0;
    }
};

// Calls each(clip) for every clip with media, in list order; the count of
// clips.
template <typename EachClip>
std::uint64_t ForEachMediaClip(const InputList& list, const std::vector<std::uint32_t>& lines,
                               EachClip each) {
    // Clips without media are passed over but stay in the count returned, which is why PrintTable
    // counts those with media itself.
    return ForEachClipLine(list.first(), list.rate, lines,
                           [&](const ListEvent& event, const CClip& clip, std::uint32_t fileLine,
                               std::uint32_t eventLine) {
                               std::string_view media;
                               std::string kept;
                               // `media` may look into `kept`, which ends with this call, so
                               // `each` has to use the clip at once and keep no view of it.
                               if (MediaOf(clip, &media, &kept)) {
                                   each(MediaClip{&event, &clip, media, fileLine, eventLine});
                               }
                           });
}

// The frames of an image sequence the clip plays: "1001-1096"; else "".
std::string SequenceFrames(const MediaClip& clip) {
    // The frames are the name's last part, which a URL's form leaves as it is.
    ImageSequence sequence;
    if (!ReadImageSequence(clip.media, &sequence)) return "";
    const std::uint32_t length = clip.SourceLength();
    // The end is counted from the sequence's first frame, not from source in: first 1001 and 96
    // frames give 1001 + 96 - 1 = 1096. With length 0 the sum would end before it starts, so the
    // name's own last frame is taken. MediaRoots::Find works out its range the same way.
    const std::uint64_t last = length == 0 ? sequence.last : sequence.first + length - 1;
    return std::to_string(sequence.first) + "-" + std::to_string(last);
}

const char* StatusWord(MediaMatch::Kind kind) {
    switch (kind) {
        case MediaMatch::Kind::Found:
            return "found";
        case MediaMatch::Kind::Missing:
            return "missing";
        case MediaMatch::Kind::Ambiguous:
            return "ambiguous";
        case MediaMatch::Kind::Incomplete:
            return "incomplete";
        case MediaMatch::Kind::NotAFile:
            break;
    }
    return "not a file";
}

// What --verify found, counted by kind, with a diagnostic for each clip
// whose media is missing, incomplete or ambiguous.
class MediaCheck {
public:
    /// `line`'s -q leaves the warnings out, and its --werror makes them fail.
    MediaCheck(const MediaRoots* roots, const std::string& shownFile, const CommandLine& line)
        : roots_(roots), shownFile_(shownFile), quiet_(line.quiet), werror_(line.werror) {}

    // Find follows roots_ without a test, so callers ask this first.
    bool on() const { return roots_ != nullptr; }

    MediaMatch Find(const MediaClip& clip) const {
        return roots_->Find(clip.media, clip.SourceLength());
    }

    void Report(const MediaClip& clip, const MediaMatch& match) {
        // Counted before the tests below, so that kinds which print nothing, ambiguous media under
        // -q among them, still reach Finish. The kind is the index, so the kinds have to number
        // from 0 to 4.
        ++counts_[static_cast<int>(match.kind)];
        const std::string where =
            shownFile_ + (clip.fileLine != 0 ? ":" + std::to_string(clip.fileLine) : "") + ": ";
        const std::string event = "event " + clip.event->Number() + ": ";
        const std::string media = ShownText(clip.media);
        std::string text;
        if (match.kind == MediaMatch::Kind::Missing) {
            text = "error: " + event + "media not found under the roots: " + media;
        } else if (match.kind == MediaMatch::Kind::Incomplete) {
            text = "error: " + event + std::to_string(match.missingFrames) + " of " +
                   std::to_string(match.frames) + " frames missing of " + ShownText(match.path) +
                   ": " + match.missingRanges;
        } else if (match.kind == MediaMatch::Kind::Ambiguous && !quiet_) {
            text = "warning: " + event + "media " + media +
                   " is not under the roots by its path, " + "and " +
                   std::to_string(match.candidateCount) + " files have its name: ";
            for (std::size_t i = 0; i < match.candidates.size(); ++i) {
                text += (i != 0 ? ", " : "") + ShownText(match.candidates[i]);
            }
            // Find hands over at most three candidates but the full count: of 5 files, 3 are named
            // and the mark stands for the rest.
            if (match.candidateCount > match.candidates.size()) text += ", …";
        } else {
            return;
        }
        std::fprintf(stderr, "%s%s\n", where.c_str(), text.c_str());
    }

    /// The counts by kind, on one line to stderr; kMediaMissing when any
    /// media is missing or incomplete, or under --werror ambiguous.
    int Finish() const {
        std::uint64_t clips = 0;
        for (const std::uint64_t count : counts_) clips += count;
        std::string line = shownFile_ + ": " + Counted(clips, "clip", "clips") + " with media";
        // The colon comes before the first kind that has clips and a comma before the others, as
        // in ": 10 found, 2 missing".
        const char* separator = ": ";
        for (const MediaMatch::Kind kind :
             {MediaMatch::Kind::Found, MediaMatch::Kind::Missing, MediaMatch::Kind::Incomplete,
              MediaMatch::Kind::Ambiguous, MediaMatch::Kind::NotAFile}) {
            const std::uint64_t count = counts_[static_cast<int>(kind)];
            if (count == 0) continue;
            line += separator + std::to_string(count) + " " + StatusWord(kind);
            separator = ", ";
        }
        std::fprintf(stderr, "%s\n", line.c_str());
        // Ambiguous media fails under --werror even when -q hid its warning. The test is made here
        // because Report writes to stderr itself, past the DiagnosticReport whose warnings Run
        // checks.
        return counts_[static_cast<int>(MediaMatch::Kind::Missing)] != 0 ||
                       counts_[static_cast<int>(MediaMatch::Kind::Incomplete)] != 0 ||
                       (werror_ && counts_[static_cast<int>(MediaMatch::Kind::Ambiguous)] != 0)
                   ? kMediaMissing
                   : kDone;
    }

private:
    // Borrowed, as shownFile_ is: both must outlive the check.
    const MediaRoots* roots_;
    const std::string& shownFile_;
    bool quiet_;
    bool werror_;
    std::uint64_t counts_[5] = {};
};

// As wide as any timecode label.
const char kLabelWidth[] = "00:00:00:00";

// The cells of a clip's row into *row, whose room is kept from row to row:
// a media path is longer than a short string holds. The media, in the last
// column, takes no width: it is left out of a row to be measured.
void CellsOf(const MediaClip& clip, const MediaMatch* match, bool measured, TextTable::Row* row) {
    const EdlRate rate = clip.event->rate;
    TextTable::Row& cells = *row;
    // The cells stand in the order of PrintTable's headings, so a column added there needs its
    // cell here. Each must be set or cleared on every call, as the row still holds the clip
    // before.
    cells.resize(9);
    cells[0] = clip.event->Number();
    cells[1] = CutToWidth(ShownText(ViewOf(clip.clip->pszReel)), kReelColumnWidth);
    cells[2].clear();
    AppendShownText(ViewOf(clip.clip->pszName), &cells[2]);
    // A label's width is the same at every frame: a row to be measured
    // needs none made.
    cells[3] = measured ? kLabelWidth : Timecode(clip.clip->dwClipIn, rate);
    cells[4] = measured ? kLabelWidth : Timecode(clip.clip->dwClipOut, rate);
    cells[5] = std::to_string(clip.SourceLength());
    cells[6] = SequenceFrames(clip);
    cells[7] = match != nullptr ? StatusWord(match->kind) : "";
    cells[8].clear();
    if (!measured) AppendShownText(clip.media, &cells[8]);
}

// Walks the clips twice, because the count line and the column widths are needed before the first
// row: one pass measures and counts, the next prints. No match is kept between them, so with
// --verify each clip is looked up twice.
void PrintTable(const InputList& list, const std::vector<std::uint32_t>& lines, MediaCheck* check,
                std::FILE* out) {
    PrintTitleAndRate(list, out);
    TextTable table({{"EVENT", false, true},
                     {"REEL", false, true},
                     {"NAME", false, true},
                     {"SRC IN", false, true},
                     {"SRC OUT", false, true},
                     {"LEN", true, true},
                     {"FRAMES", false, true},
                     {"STATUS", false, check->on()},
                     {"MEDIA", false, true}});
    std::uint64_t withMedia = 0;
    TextTable::Row row;
    const std::uint64_t clips = ForEachMediaClip(list, lines, [&](const MediaClip& clip) {
        ++withMedia;
        const MediaMatch match = check->on() ? check->Find(clip) : MediaMatch();
        CellsOf(clip, check->on() ? &match : nullptr, true, &row);
        table.Measure(row);
    });
    std::fprintf(out, "%s, %s with media\n\n", Counted(clips, "clip", "clips").c_str(),
                 std::to_string(withMedia).c_str());
    table.PrintHeadings(out);
    ForEachMediaClip(list, lines, [&](const MediaClip& clip) {
        const MediaMatch match = check->on() ? check->Find(clip) : MediaMatch();
        // Reported in this pass alone: a call in the measuring pass too would double the messages
        // and the counts.
        if (check->on()) check->Report(clip, match);
        CellsOf(clip, check->on() ? &match : nullptr, false, &row);
        table.Print(row, out);
    });
}

// Leaves the record open; the loop in PrintRecords closes it. The status fields depend on `match`,
// so a document has the same fields throughout if its callers pass a match for every record or for
// none.
void WriteRecord(const MediaClip& clip, const MediaMatch* match, RecordWriter* writer) {
    const EdlRate rate = clip.event->rate;
    char label[EDL_TIMECODE_SIZE];
    writer->OpenRecord();
    writer->Label("event", clip.event->Number());
    WriteFileLine(writer, "fileLine", clip.fileLine);
    writer->Number("eventLine", clip.eventLine);
    writer->Text("reel", ViewOf(clip.clip->pszReel));
    writer->Text("name", ViewOf(clip.clip->pszName));
    writer->Text("media", clip.media);
    // One buffer serves both timecodes, so source in goes to the writer before source out is made
    // over it.
    writer->Label("sourceIn", TimecodeIn(clip.clip->dwClipIn, rate, label));
    writer->Number("sourceInFrame", clip.clip->dwClipIn);
    writer->Label("sourceOut", TimecodeIn(clip.clip->dwClipOut, rate, label));
    writer->Number("sourceOutFrame", clip.clip->dwClipOut);
    writer->Number("sourceFrames", clip.SourceLength());
    writer->Label("rate", EdlRateName(rate));
    const std::string frames = SequenceFrames(clip);
    if (frames.empty()) {
        writer->Null("sequenceFrames");
    } else {
        writer->Label("sequenceFrames", frames);
    }
    if (match != nullptr) {
        writer->Label("status", StatusWord(match->kind));
        // A missing sequence can still have a path: Find sets it once a frame folder is chosen,
        // before it sees that the folder has none of the frames wanted.
        if (match->path.empty()) {
            writer->Null("found");
        } else {
            writer->Text("found", match->path);
        }
        writer->Number("missingFrames", match->missingFrames);
        if (match->missingRanges.empty()) {
            writer->Null("missingRanges");
        } else {
            writer->Text("missingRanges", match->missingRanges);
        }
        writer->OpenArray("candidates");
        for (const std::string& candidate : match->candidates) writer->ArrayText(candidate);
        writer->CloseArray();
    }
}

void PrintRecords(const InputList& list, const CommandLine& line,
                  const std::vector<std::uint32_t>& lines, MediaCheck* check, std::FILE* out) {
    PrintRecordDocument(
        list, line.format, "media", out,
        [&](RecordWriter* writer) {
            bool any = false;
            ForEachMediaClip(list, lines, [&](const MediaClip& clip) {
                any = true;
                if (!check->on()) {
                    WriteRecord(clip, nullptr, writer);
                } else {
                    const MediaMatch match = check->Find(clip);
                    check->Report(clip, match);
                    WriteRecord(clip, &match, writer);
                }
                writer->CloseRecord();
            });
            return any;
        },
        [&](const ListEvent& none, const CClip& blank, RecordWriter* writer) {
            // With the check on, the blank clip gets a blank match, so its record has the same
            // fields as the real ones. It is not reported and so stays out of the counts.
            const MediaMatch nothing;
            WriteRecord(MediaClip{&none, &blank, "", 0, 1}, check->on() ? &nothing : nullptr,
                        writer);
        });
}

}  // namespace

int PrintMedia(const InputList& list, const CommandLine& line,
               const std::vector<std::uint32_t>& lines, const std::string& shownFile) {
    const bool verify = !line.verifyRoots.empty();
    MediaRoots roots(line.verifyRoots);
    if (verify) {
        // Every name has to be handed in before Walk, which indexes just the files whose names are
        // wanted.
        ForEachMediaClip(list, lines, [&](const MediaClip& clip) { roots.Want(clip.media); });
        std::string error;
        if (!roots.Walk(&error)) {
            std::fprintf(stderr, "vantorel: %s\n", ShownText(error).c_str());
            // The same status as Main.cpp's kUsageOrInput, apart from kMediaMissing: the search
            // itself failed, and no output has been started.
            return 2;
        }
    }
    MediaCheck check(verify ? &roots : nullptr, shownFile, line);
    if (line.format == ListFormat::Table) {
        PrintTable(list, lines, &check, stdout);
    } else {
        PrintRecords(list, line, lines, &check, stdout);
    }
    // Finish has to follow the output pass, where Report fills the counts.
    return verify ? check.Finish() : kDone;
}

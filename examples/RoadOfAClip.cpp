// SPDX-License-Identifier: Apache-2.0
// A small host program: one clip's road from a filled-in source record to its
// destruction, then a master clip and a few names and paths classified.
// Timecodes are HH:MM:SS:FF at 30 frames per second, non-drop.
#include <cstdint>
#include <cstdio>
#include <string>

#include "Vantorel.h"

namespace {

// Walks through the library's clip calls in eight printed steps, from a filled-in DCLIP to clips,
// links, translation, master clips and name tests. The helpers above main only format and print;
// main owns the records, texts and clips, all on its stack. The steps build on each other: the
// first clip feeds the linking, the translation, the lent record and the master clip, so their
// order matters.
constexpr std::uint32_t kFps = 30;

// Frames(1, 0, 14, 15) is 3614 seconds times 30, plus 15: 108435.
constexpr std::uint32_t Frames(std::uint32_t h, std::uint32_t m, std::uint32_t s, std::uint32_t f) {
    return ((h * 60 + m) * 60 + s) * kFps + f;
}

// "01:00:10:00 (108300)": the timecode beside the frame number.
std::string Timecode(std::uint32_t frame) {
    char text[40];
    // Each unit is divided out and then reduced by the next larger one: 108435 / 30 is 3614
    // seconds, and 3614 % 60 leaves 14, with 108435 % 30 = 15 frames over, so it reads
    // 01:00:14:15.
    std::snprintf(text, sizeof text, "%02u:%02u:%02u:%02u (%u)", frame / (kFps * 3600),
                  frame / (kFps * 60) % 60, frame / kFps % 60, frame % kFps, frame);
    return text;
}

// Giving printf a null for %s is undefined, and a record's text may be null.
const char* OrNone(const char* text) { return text != nullptr ? text : "(none)"; }

// Another part of the host: it sees only the record, and the texts it points
// to are lent by the clip, so it copies what it keeps and releases nothing.
void ShowInBin(const DCLIP& record) {
    // The record is packed: its pointers are read by value.
    const char* clipName = record.pszClipName;
    const char* name = record.pszName;
    const char* reel = record.pszReel;
    // The strings Timecode returns live until the end of this whole statement, so their c_str()
    // pointers are good for the call.
    std::printf("   bin: \"%s\" %s, reel %s, source in %s, out %s\n", OrNone(clipName),
                OrNone(name), OrNone(reel), Timecode(record.dwClipIn).c_str(),
                Timecode(record.dwClipOut).c_str());
}

void ShowRange(const char* label, CClip& clip) {
    std::printf("   %s \"%s\": record %s to %s, %u frames\n", label, OrNone(clip.pClipName()),
                Timecode(clip.In()).c_str(), Timecode(clip.Last()).c_str(), clip.Dur());
}

void ShowChannels(const char* label, CMasterClip& master) {
    std::printf("   %-9s", label);
    for (std::uint32_t i = 0; i < MAX_CHANS; ++i) {
        // Unnamed channels are skipped, and the index is printed so that a gap can be seen.
        if (master.ChanName(i) != nullptr) std::printf(" [%u] %s", i, master.ChanName(i));
    }
    std::printf("\n");
}

}  // namespace

int main() {
    std::printf("1. The host fills a source record\n");
    // Twelve characters, more than the eight a clip name holds, so that step 2 has something to
    // fit.
    char clipName[] = "Harbour-dawn";
    char name[] = "Harbour at dawn";
    char reel[] = "REEL07";
    char comment[] = "gulls cross at 01:00:12";
    // Zeroed first, so the fields not filled in below are 0 or null.
    DCLIP record{};
    record.dwClipStart = Frames(1, 0, 0, 0);
    record.dwClipEnd = Frames(1, 2, 0, 0);
    record.dwClipIn = Frames(1, 0, 10, 0);
    // Out minus in is 4 seconds and 15 frames: 4 * 30 + 15 = 135 frames of source.
    record.dwClipOut = Frames(1, 0, 14, 15);
    record.dwVidChan = 1;
    record.dwAudChan = 0x3;
    record.pszClipName = clipName;
    record.pszName = name;
    record.pszReel = reel;
    record.pszComment = comment;
    ShowInBin(record);

    // 40 seconds at 30 frames: record frame 1200.
    const std::uint32_t recordIn = Frames(0, 0, 40, 0);
    std::printf("2. A clip from the record at record frame %s\n", Timecode(recordIn).c_str());
    CClip clip(&record, recordIn);
    ShowRange("clip", clip);
    std::printf("   the clip name is fitted to %u characters; the record's texts stay the host's\n",
                CLIP_NAME_LEN);

    // The null name asks for the default transition; the line after prints the name and length as
    // the clip now holds them.
    clip.SetEffect(0, nullptr, 0xFFFFFFFF);
    std::printf("3. Default transition of kind 0: \"%s\", %u frames\n", clip.szEffectName,
                clip.dwEffectLen);

    std::printf("4. A second clip right after it, linked with Next and Prev\n");
    // Starting at the first clip's Out() puts the two end to end, with no gap; 90 frames are 3
    // seconds.
    CClip gulls(clip.Out(), 90, Frames(1, 3, 0, 0), Frames(1, 3, 0, 0), 900, "Gulls",
                "Gulls over the pier", nullptr, 1, "REEL08", nullptr);
    // The first loop follows Next and the second Prev, so the link is set in both directions.
    clip.Next(&gulls);
    gulls.Prev(&clip);
    for (CClip* c = &clip; c != nullptr; c = c->Next()) ShowRange("next", *c);
    for (CClip* c = &gulls; c != nullptr; c = c->Prev()) ShowRange("prev", *c);

    std::printf("5. Record frames translated to positions in the stored media\n");
    // The first frame, one inside, the last, and the one just past the end, which shows the answer
    // for a frame outside.
    const std::uint32_t asked[] = {clip.In(), clip.In() + 45, clip.Last(), clip.Out()};
    for (const std::uint32_t frame : asked) {
        const std::uint32_t position = clip.Translate(frame);
        if (position == TC_NOT_IN_RANGE) {
            std::printf("   %s -> outside the clip\n", Timecode(frame).c_str());
        } else {
            // The position counts from the start of the stored media, so ClipStart() is added to
            // get a timecode: 300 frames after 01:00:00:00 is 01:00:10:00.
            std::printf("   %s -> media %s\n", Timecode(frame).c_str(),
                        Timecode(clip.ClipStart() + position).c_str());
        }
    }

    std::printf("6. GetClip hands the clip's record to the bin\n");
    // The texts it will point to remain the clip's, so it must not be used after the clip is gone.
    DCLIP lent{};
    clip.GetClip(&lent);
    ShowInBin(lent);

    std::printf("7. A master clip with named channels, copied and assigned\n");
    CMasterClip master(&clip);
    char dialogue[] = "Dialogue";
    char music[] = "Music";
    char effects[] = "Effects";
    master.SetChanName(0, dialogue);
    master.SetChanName(1, music);
    master.SetChanName(2, effects);
    // Copied while channel 1 is still "Music", which is the name the copy should go on showing.
    CMasterClip copy(master);
    // Built with a name of its own first, so that the next line runs the assignment operator on an
    // existing master clip and not the copy constructor.
    CMasterClip assigned("OTHER");
    assigned = master;
    char mix[] = "Music mix";
    // Renamed only after the copy and the assignment: were the names shared, the change would show
    // in all three lines below.
    master.SetChanName(1, mix);
    ShowChannels("master", master);
    ShowChannels("copy", copy);
    ShowChannels("assigned", assigned);
    std::printf("   each copy holds names of its own: renaming the master's [1] left them\n");

    std::printf("8. Names and paths classified\n");
    // Two names that begin with "::" and one that does not.
    const char* const names[] = {"::Bars", "::test pattern", "Harbour-"};
    for (const char* text : names) {
        std::printf("   %-22s %s\n", text, IsSpecialClip(text) ? "special clip" : "ordinary clip");
    }
    // Three different extensions, with both backslash and slash paths among them.
    const char* const paths[] = {"D:\\media\\take1.hdr", "/media/take1.rtindex",
                                 "/media/take1.avi"};
    for (const char* text : paths) {
        std::printf("   %-22s %s\n", text,
                    IsWritableClip(text) ? "writable clip file" : "not a clip file");
    }
    // The clips go out of scope here and give their texts back to OrvFree.
    return 0;
}

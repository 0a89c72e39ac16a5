// SPDX-License-Identifier: Apache-2.0
#include "SampleList.h"

#include <cstdio>

namespace bench {
namespace {

constexpr std::uint32_t kFps = 30;

// Counts every frame number, dropping none, and doesn't wrap hours at 24: frame 216035 is
// 02:00:01:05.
std::string Timecode(std::uint32_t frame) {
    char text[16];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u:%02u", frame / (kFps * 3600),
                  frame / (kFps * 60) % 60, frame / kFps % 60, frame % kFps);
    return text;
}

// Out points are exclusive, in plus length, so one event's record out equals the next one's record
// in.
void AddLine(std::string* text, std::uint32_t event, const char* reel, const char* channels,
             const std::string& transition, std::uint32_t sourceIn, std::uint32_t recordIn,
             std::uint32_t length) {
    char line[160];
    std::snprintf(line, sizeof line, "%03u  %-8s %-5s %-8s %s %s %s %s\n", event, reel, channels,
                  transition.c_str(), Timecode(sourceIn).c_str(),
                  Timecode(sourceIn + length).c_str(), Timecode(recordIn).c_str(),
                  Timecode(recordIn + length).c_str());
    *text += line;
}

// Both kinds used are four characters, so the result, as "W012 015", exactly fills AddLine's
// eight-character column.
std::string Transition(const char* kind, std::uint32_t frames) {
    char text[16];
    std::snprintf(text, sizeof text, "%s %03u", kind, frames);
    return text;
}

}  // namespace

std::string SampleList(const ListShape& shape) {
    std::string text = "TITLE: HARBOUR FEATURE REEL 1\nFCM: NON-DROP FRAME\n\n";
    const std::string dissolve = Transition("D   ", shape.dissolveFrames);
    const std::string wipe = Transition("W012", shape.wipeFrames);
    // videoAlone overrides tracksComeAndGo in all four choices below.
    const char* both = shape.videoAlone ? "V" : "AA/V";
    const char* video = shape.tracksComeAndGo || shape.videoAlone ? "V" : "AA/V";
    const char* audio = shape.videoAlone ? "V" : shape.tracksComeAndGo ? "AA" : "AA/V";
    const std::string addedTracks = shape.tracksComeAndGo && !shape.videoAlone ? "AUD 3 4\n" : "";
    std::uint32_t record = 108000;  // 01:00:00:00
    for (std::uint32_t event = 1; event <= shape.events; ++event) {
        // lengthSpread must not be 0. With 30 and 90, event 13 lasts 30 + 91 % 90 = 31 frames.
        const std::uint32_t length = shape.firstLength + event * 7 % shape.lengthSpread;
        // Sources start at 02:00:00:00 and stay within 100000 frames of it, whatever the number of
        // events.
        const std::uint32_t source = 216000 + event * 211 % 100000;
        char reel[16];
        // Eight characters, the width of the reel column: event 100 gives A003C009.
        std::snprintf(reel, sizeof reel, "A%03uC%03u", event % 97, event % 13);
        const std::string media = shape.conformNotes ? "* FROM CLIP: /Volumes/RAID/harbour/" +
                                                           std::string(reel) + ".mov\n"
                                                     : "";
        // The event's last digit picks its form, so six in ten are plain cuts.
        switch (event % 10) {
            case 6:
                // A dissolve takes two lines under one event number: a cut of no length, then the
                // dissolve from the same record in.
                AddLine(&text, event, "A001C002", both, "C", source, record, 0);
                AddLine(&text, event, reel, both, dissolve, source, record, length);
                text +=
                    "* FROM CLIP NAME: HARBOUR AT DAWN\n* TO CLIP NAME: GULLS OVER WATER\n" + media;
                break;
            case 7:
                AddLine(&text, event, reel, video, wipe, source, record, length);
                if (shape.conformNotes) {
                    char sequence[96];
                    // The range holds as many images as the event has frames: length 8 gives
                    // [1001-1008].
                    std::snprintf(sequence, sizeof sequence,
                                  "* FROM CLIP: /shots/sh%03u/sh%03u.[1001-%u].exr\n", event % 997,
                                  event % 997, 1000 + length);
                    text += sequence;
                }
                break;
            case 8:
                AddLine(&text, event, "BL", video, "C", 0, record, length);
                break;
            case 9:
                AddLine(&text, event, reel, audio, "C", source, record, length);
                text += addedTracks + "M2   " + std::string(reel) + "       048.0    " +
                        Timecode(source) + "\n* COMMENT: ROOM TONE UNDER\n" + media;
                break;
            default:
                AddLine(&text, event, reel, both, "C", source, record, length);
                text += "* FROM CLIP NAME: " + std::string(reel) + ".MOV\n" + media;
                break;
        }
        // Multiples of five end in 0 or 5, so these notes fall on plain cuts. Written before
        // record advances, they mark the event's first frame.
        if (shape.conformNotes && event % 5 == 0) {
            text += "* LOC: " + Timecode(record) + " RED     CHECK " + std::to_string(event) + "\n";
        }
        if (!shape.allAtOnce) record += length;
    }
    return text;
}

}  // namespace bench

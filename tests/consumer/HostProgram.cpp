// SPDX-License-Identifier: Apache-2.0
// A host program built against the installed package, the way a host
// application uses it: every class across the library boundary (virtual
// bases, the packed record, a delete through the base), the free functions
// the version the package says it is, and the installed host contract, as a
// host that calls OrvUtil itself. Exit status 0 when all holds.
#include <cstdio>
#include <cstring>

#include "OrvUtil.h"
#include "Vantorel.h"

namespace {

int failures = 0;

void Check(bool ok, const char* what) {
    if (!ok) {
        std::printf("FAILED: %s\n", what);
        ++failures;
    }
}

void Ranges() {
    CTCRange range(5, 10);
    Check(range.In() == 5 && range.Out() == 15, "CTCRange(5, 10) covers 5 to 14");
    Check(range.Intersect(14) && !range.Intersect(15), "the out point lies outside");
    range.SetEffect(1, nullptr, 0xFFFFFFFF);
    Check(range.dwEffectLen == EFFECT_DEFAULT_LEN, "an unset length becomes the default");
    Check(std::strcmp(range.szEffectName, "Horizontal") == 0, "kind 1 takes its default name");
}

void ClipsFromARecord() {
    char clipName[] = "TAKE1";
    char name[] = "Harbour at dawn";
    char reel[] = "REEL07";
    DCLIP record{};
    record.dwClipIn = 1000;
    record.dwClipOut = 1090;
    record.dwClipStart = 900;
    record.pszClipName = clipName;
    record.pszName = name;
    record.pszReel = reel;

    CClip clip(&record, 0);
    Check(clip.Dur() == 90, "the range takes the source length");
    Check(clip.Translate(10) == 110, "a record frame maps into the stored media");
    Check(clip.Translate(90) == TC_NOT_IN_RANGE, "a frame past the clip is not in range");
    Check(std::strcmp(clip.pClipName(), "TAKE1   ") == 0, "the clip name is padded to 8");
    Check(strcmpClip(clip.pClipName(), "TAKE1") == 0, "padding compares equal");
    Check(clip.pName() != name, "the clip holds its own copy of the name");

    char text[32];
    Check(clip.Name(text, sizeof text - 1) == 0 && std::strcmp(text, name) == 0,
          "the name reads back");
    DCLIP lent{};
    clip.GetClip(&lent);
    char* lentReel = lent.pszReel;
    Check(lentReel == clip.pReel(), "GetClip lends the clip's own reel");

    const DCLIP& asRecord = clip;
    Check(asRecord.dwClipStart == 900, "the record base is reached through the clip");
}

void MasterClips() {
    CClip clip("MASTER");
    CMasterClip master(&clip);
    char channel[] = "A1";
    master.SetChanName(3, channel);
    master.SetChanName(MAX_CHANS, channel);
    Check(master.ChanName(3) != nullptr && std::strcmp(master.ChanName(3), "A1") == 0,
          "a channel name is stored");
    Check(master.ChanName(MAX_CHANS) == nullptr, "slot 96 stays null");

    CMasterClip copy(master);
    Check(copy.ChanName(3) != master.ChanName(3) && std::strcmp(copy.ChanName(3), "A1") == 0,
          "a copy holds its own channel names");
    Check(std::strcmp(copy.pClipName(), "MASTER  ") == 0, "a copy keeps the clip name");

    CTCRange* asRange = new CMasterClip(&master);
    delete asRange;  // releases every text through the virtual destructor
}

void FreeFunctions() {
    unsigned char field[CLIP_NAME_LEN + 1];
    Check(strcpyClip(field, "AB\tC") == 0 && std::memcmp(field, "AB C    ", 9) == 0,
          "strcpyClip pads and blanks control bytes");
    Check(IsSpecialClip("::Bars 75%") == 1 && IsSpecialClip("Bars") == 0,
          "special clip names are told apart");
    Check(IsWritableClip("C:\\media\\take1.hdr") == 1 && IsWritableClip("take1.mov") == 0,
          "writable clip files are told apart by the host's path splitter");
}

// The host's own use of OrvUtil through the installed declarations: a block
// of its own, handed to a clip as user data that the clip never releases,
// and the path splitter IsWritableClip relies on.
void HostUtility() {
    void* block = OrvAlloc(16);
    Check(block != nullptr, "OrvAlloc gives the host a block");
    {
        CClip clip("HOSTDATA");
        clip.UserData(block);
        Check(clip.UserData() == block, "the clip keeps the host's pointer");
    }
    OrvFree(block);

    char ext[256];
    orvOSSplitPath("C:\\media\\take1.hdr", nullptr, nullptr, nullptr, ext);
    Check(std::strcmp(ext, ".hdr") == 0, "orvOSSplitPath gives the extension with its dot");
}

}  // namespace

int main() {
    Check(std::strcmp(VANTOREL_VERSION, VANTOREL_EXPECTED_VERSION) == 0,
          "the header's version is the package's");
    Ranges();
    ClipsFromARecord();
    MasterClips();
    FreeFunctions();
    HostUtility();
    if (failures != 0) return 1;
    std::printf("Vantorel %s: the installed package serves a host\n", VANTOREL_VERSION);
    return 0;
}

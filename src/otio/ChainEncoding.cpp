// SPDX-License-Identifier: Apache-2.0
#include "ChainEncoding.h"

#include <cstddef>
#include <cstring>

#include "ChainLength.h"
#include "VantorelOtio.h"
#include "Windows1252.h"

namespace vantorel::otio {
namespace {

// The texts of a clip the writer gives out.
struct ClipTexts {
    const char* text[4];
};
ClipTexts TextsOf(const CClip& clip) {
    return {{clip.pszName, clip.pszReel, clip.pszClipName, clip.pszComment}};
}

// The cast matters where char is signed: byte 0xE9 would read as -23 and never reach 0x80.
std::uint64_t HighBytes(const char* text, std::size_t length) {
    std::uint64_t count = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) ++count;
    }
    return count;
}

}  // namespace

// One verdict covers the title and the whole chain: a single text that fails IsUtf8 makes it true.
// Both walks end only at a null pNext, so a looping chain must be ruled out beforehand.
bool ChainIsWindows1252(const CClip* first, const char* name, std::uint64_t nameLength,
                        std::uint64_t* highBytes) {
    const char* title = name != nullptr ? name : "";
    const auto titleLength = static_cast<std::size_t>(name != nullptr ? nameLength : 0);
    bool windows1252 = !IsUtf8(title, titleLength);
    for (const CClip* clip = first; clip != nullptr && !windows1252; clip = clip->pNext) {
        for (const char* text : TextsOf(*clip).text) {
            if (text != nullptr && !IsUtf8(text, std::strlen(text))) windows1252 = true;
        }
    }
    if (highBytes == nullptr) return windows1252;
    *highBytes = 0;
    // A UTF-8 chain reports 0, even when its texts hold multi-byte characters.
    if (!windows1252) return false;
    *highBytes = HighBytes(title, titleLength);
    // Starts over because the first walk stops early. Texts that pass IsUtf8 alone count too:
    // bytes C3 A9 add 2.
    for (const CClip* clip = first; clip != nullptr; clip = clip->pNext) {
        for (const char* text : TextsOf(*clip).text) {
            if (text != nullptr) *highBytes += HighBytes(text, std::strlen(text));
        }
    }
    return true;
}

}  // namespace vantorel::otio

std::int32_t OtioWindows1252Bytes(const CClip* first, const char* name, std::uint64_t nameLength,
                                  std::uint64_t* bytes) {
    if (bytes == nullptr || (name == nullptr && nameLength > 0)) return EDL_NULL;
    *bytes = 0;
    // A pNext that loops: the walk below would not end.
    std::uint64_t count = 0;
    const CClip* repeated = nullptr;
    if (!vantorel::otio::ChainLength(first, &count, &repeated)) return EDL_UNWRITABLE;
    // The result can be dropped: text that is not UTF-8 has at least one byte from 0x80 up, so a
    // nonzero count says the same.
    vantorel::otio::ChainIsWindows1252(first, name, nameLength, bytes);
    return EDL_OK;
}

// SPDX-License-Identifier: Apache-2.0
#include "ReelCollisions.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "TerminalText.h"

// Walks the clip chain once, passing over clips without a reel name, and remembers each distinct
// reel and the first reel that gave each cut-down column text. A new reel whose column text is
// already taken is reported against that first one.
void WarnOfReelCollisions(const CClip* first, std::uint64_t width, DiagnosticReport* report) {
    std::unordered_set<std::string> seen;
    std::unordered_map<std::string, std::string> firstOfColumn;
    for (const CClip* clip = first; clip != nullptr; clip = clip->pNext) {
        if (clip->pszReel == nullptr || clip->pszReel[0] == '\0') continue;
        const std::string reel = clip->pszReel;
        if (!seen.insert(reel).second) continue;
        const std::string column = reel.substr(0, static_cast<std::size_t>(width));
        // At width 4, TAPE01 takes the column text TAPE; for TAPE02 emplace inserts nothing and
        // hands back the entry of TAPE01, which the warning names.
        const auto placed = firstOfColumn.emplace(column, reel);
        if (placed.second) continue;
        report->Print(kReelCollisionKind, DiagnosticLevel::Warning,
                      "reels '" + ShownText(placed.first->second) + "' and '" + ShownText(reel) +
                          "' are both written '" + ShownText(column) + "' in the " +
                          std::to_string(width) +
                          "-byte reel column: the list tells them apart only by their "
                          "* FULL REEL NAME: notes");
    }
}

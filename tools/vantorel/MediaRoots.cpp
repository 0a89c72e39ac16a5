// SPDX-License-Identifier: Apache-2.0
#include "MediaRoots.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "ImageSequence.h"

namespace fs = std::filesystem;

namespace {

// Of the places a name has, those shown for an ambiguous one.
constexpr std::size_t kCandidatesShown = 3;
// Of the runs of missing frames, those given.
constexpr std::size_t kRunsShown = 8;

// Splits at '/' alone, so the path has to come through LocalPath, which turns backslashes into
// slashes.
std::string_view BaseName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Whether `relative` is `wanted` or ends it after a '/': the file the path
// names, under a root that holds a part of that path.
bool EndsPath(std::string_view wanted, std::string_view relative) {
    // The size test comes first because the subtraction after it would wrap for a `relative`
    // longer than `wanted`.
    if (wanted.size() < relative.size() ||
        wanted.substr(wanted.size() - relative.size()) != relative) {
        return false;
    }
    // The match must start at a path part: "shot.mov" ends "a/shot.mov" but not "a/longshot.mov".
    // Equal sizes are tested first, as there is then no character before the match to look at.
    return wanted.size() == relative.size() || wanted[wanted.size() - relative.size() - 1] == '/';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The line break marks where the prefix ends: without it "a" with "bc" and "ab" with "c" would
// share a key. Want, Index and Find must all build their keys here.
std::string SequenceKey(std::string_view prefix, std::string_view suffix) {
    std::string key(prefix);
    key += '\n';
    key += suffix;
    return key;
}

// The place of `places` that `wanted` names: the longest that ends its
// path, the first root first; else the one place there is. SIZE_MAX for
// none, with *ambiguous set when there are several.
template <typename PlaceOf, typename Item>
std::size_t Choose(const std::vector<Item>& items, PlaceOf placeOf, std::string_view wanted,
                   bool* ambiguous) {
    *ambiguous = false;
    std::size_t best = SIZE_MAX;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& place = placeOf(items[i]);
        if (!EndsPath(wanted, place.relative)) continue;
        const auto& chosen = placeOf(items[best == SIZE_MAX ? i : best]);
        // For "/show/sh010/plate.mov", "sh010/plate.mov" beats "plate.mov", since it agrees on
        // more of the path. Places of equal length that both end the path are the same relative
        // path, so the root decides.
        if (best == SIZE_MAX || place.relative.size() > chosen.relative.size() ||
            (place.relative.size() == chosen.relative.size() && place.root < chosen.root)) {
            best = i;
        }
    }
    // A single place is taken even if its folders differ from the wanted path, so media that was
    // moved is still found by its name.
    if (best != SIZE_MAX || items.size() == 1) return best != SIZE_MAX ? best : 0;
    *ambiguous = items.size() > 1;
    // An empty list would also get here, with *ambiguous false, and Find would then index with
    // SIZE_MAX. The lists in files_ and sequences_ get an item as they are made, so Find never
    // passes one.
    return SIZE_MAX;
}

// The frames of [first, last] that `frames` (sorted) lacks: their count,
// and the first runs as "1001-1010, 1050".
std::uint64_t MissingFrames(const std::vector<std::uint64_t>& frames, std::uint64_t first,
                            std::uint64_t last, std::string* runs) {
    std::uint64_t missing = 0;
    std::size_t runCount = 0;
    auto next = std::lower_bound(frames.begin(), frames.end(), first);
    std::uint64_t frame = first;
    // Each frame there is, and each run that is not, taken once.
    const auto addRun = [&](std::uint64_t from, std::uint64_t to) {
        missing += to - from + 1;
        // Runs past the limit are still counted, so the total is complete though the text stops
        // after eight.
        if (runCount++ >= kRunsShown) return;
        if (!runs->empty()) *runs += ", ";
        *runs += std::to_string(from);
        if (to != from) *runs += "-" + std::to_string(to);
    };
    // With frames 1001, 1002 and 1005 wanted from 1001 to 1006, 1003 meets 1005 as the next one
    // there and gives the run 1003-1004; 1006 has none after it and runs to `last`. The result is
    // 3, with "1003-1004, 1006".
    while (frame <= last) {
        while (next != frames.end() && *next < frame) ++next;
        if (next != frames.end() && *next == frame) {
            // Leaving at `last` before the step keeps `frame` from wrapping to 0, and the loop
            // from starting over, where `last` is the largest 64-bit value.
            if (frame == last) break;
            ++frame;
            continue;
        }
        const std::uint64_t to = next != frames.end() && *next <= last ? *next - 1 : last;
        addRun(frame, to);
        if (to == last) break;
        frame = to + 1;
    }
    if (runCount > kRunsShown) *runs += ", …";
    return missing;
}

}  // namespace

bool LocalPath(std::string_view media, std::string* path) {
    constexpr std::string_view kFile = "file://";
    std::string_view rest = media;
    const bool url = rest.substr(0, kFile.size()) == kFile;
    if (url) {
        rest.remove_prefix(kFile.size());
        // Nine of the ten characters go, so the slash stays: "localhost/a.mov" becomes "/a.mov".
        if (rest.substr(0, 10) == "localhost/") rest.remove_prefix(9);
    } else {
        // Another scheme ("https://"): letters, then "://".
        const std::size_t scheme = rest.find("://");
        if (scheme != std::string_view::npos && scheme > 1 &&
            std::all_of(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(scheme),
                        [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); })) {
            return false;
        }
    }
    path->clear();
    for (std::size_t at = 0; at < rest.size(); ++at) {
        const char c = rest[at];
        // Escapes are decoded in URLs alone, as a plain path may have a real '%' in its name.
        // "%41" gives 4 * 16 + 1 = 65, 'A'; a '%' without two hex digits after it is kept as it
        // stands.
        if (url && c == '%' && at + 2 < rest.size() && HexValue(rest[at + 1]) >= 0 &&
            HexValue(rest[at + 2]) >= 0) {
            *path += static_cast<char>(HexValue(rest[at + 1]) * 16 + HexValue(rest[at + 2]));
            at += 2;
        } else {
            *path += c == '\\' ? '/' : c;
        }
    }
    return true;
}

void MediaRoots::Want(std::string_view media) {
    std::string path;
    // Media of another scheme is not searched for; Find answers NotAFile for it by the same test.
    if (!LocalPath(media, &path)) return;
    ImageSequence sequence;
    if (ReadImageSequence(path, &sequence)) {
        wantedSequences_.emplace(SequenceKey(sequence.prefix, sequence.suffix), sequence.digits);
    } else {
        wantedNames_.emplace(BaseName(path));
    }
}

// Runs once all Want calls are made and before any Find. On false the index may be half filled and
// unsorted, so Find must not be used then.
bool MediaRoots::Walk(std::string* error) {
    for (std::uint32_t root = 0; root < roots_.size(); ++root) {
        const fs::path top = fs::u8path(roots_[root]);
        std::error_code failure;
        if (!fs::is_directory(top, failure)) {
            *error = "--verify: " + roots_[root] + " is not a folder";
            return false;
        }
        // Folders that refuse access are skipped instead of ending the walk; other failures end it
        // and are told after the loop.
        fs::recursive_directory_iterator walk(top, fs::directory_options::skip_permission_denied,
                                              failure);
        for (; !failure && walk != fs::recursive_directory_iterator(); walk.increment(failure)) {
            std::error_code kind;
            // `kind` is apart from `failure`, so a file whose type cannot be read is passed over
            // and the walk goes on.
            if (!walk->is_regular_file(kind)) continue;
            Index(root, walk->path().lexically_relative(top).generic_u8string(),
                  walk->path().filename().u8string());
        }
        if (failure) {
            *error = "--verify: cannot read " + roots_[root] + ": " + failure.message();
            return false;
        }
    }
    // Places in root order, then by path, whatever order a folder lists.
    const auto byPlace = [](const Place& a, const Place& b) {
        return a.root != b.root ? a.root < b.root : a.relative < b.relative;
    };
    // It holds positions in the folder lists, which the sorts below change.
    folderIndex_.clear();
    for (auto& name : files_) std::sort(name.second.begin(), name.second.end(), byPlace);
    for (auto& key : sequences_) {
        std::sort(
            key.second.begin(), key.second.end(),
            [&](const FrameFolder& a, const FrameFolder& b) { return byPlace(a.first, b.first); });
        // MissingFrames searches the frames by halves and steps through them in rising order, so
        // they must be sorted.
        for (FrameFolder& folder : key.second) {
            std::sort(folder.frames.begin(), folder.frames.end());
        }
    }
    return true;
}

void MediaRoots::Index(std::uint32_t root, const std::string& relative, const std::string& name) {
    if (wantedNames_.count(name) != 0) files_[name].push_back(Place{root, relative});
    std::string_view prefix;
    std::string_view digits;
    std::string_view suffix;
    if (wantedSequences_.empty() || !SplitFrameName(name, &prefix, &digits, &suffix)) return;
    std::string key = SequenceKey(prefix, suffix);
    const auto wanted = wantedSequences_.find(key);
    // A frame's digits are padded to the sequence's count, or more
    // without a leading zero.
    if (wanted == wantedSequences_.end() || digits.size() < wanted->second ||
        (digits.size() > wanted->second && digits[0] == '0')) {
        // For a sequence of 4 digits, 0999 and 10000 go on, while 999 and 01000 stop here.
        return;
    }
    std::uint64_t frame = 0;
    for (const char c : digits) frame = frame * 10 + static_cast<std::uint64_t>(c - '0');
    // The frame's place, its digits and suffix left out: "sh010/sh010.".
    const std::string first = relative.substr(0, relative.size() - digits.size() - suffix.size());
    std::vector<FrameFolder>& folders = sequences_[key];
    // Finds the frame's folder without a search of the list. The size passed is the position a new
    // folder is about to get; for a folder already known, emplace changes nothing and gives the
    // position stored before.
    const auto found =
        folderIndex_.emplace(key + '\n' + std::to_string(root) + '\n' + first, folders.size());
    if (found.second) folders.push_back(FrameFolder{Place{root, first}, {}});
    folders[found.first->second].frames.push_back(frame);
}

std::string MediaRoots::Shown(const Place& place) const {
    const std::string& root = roots_[place.root];
    return root.empty() || root.back() == '/' ? root + place.relative : root + "/" + place.relative;
}

MediaMatch MediaRoots::Find(std::string_view media, std::uint64_t frameCount) const {
    MediaMatch match;
    std::string path;
    if (!LocalPath(media, &path)) {
        match.kind = MediaMatch::Kind::NotAFile;
        return match;
    }
    const auto ambiguity = [&](const auto& items, auto placeOf) {
        match.kind = MediaMatch::Kind::Ambiguous;
        // The full count goes along with the few candidates kept, so that the caller can tell
        // there are more.
        match.candidateCount = items.size();
        for (std::size_t i = 0; i < items.size() && i < kCandidatesShown; ++i) {
            match.candidates.push_back(Shown(placeOf(items[i])));
        }
    };
    ImageSequence sequence;
    if (!ReadImageSequence(path, &sequence)) {
        const auto files = files_.find(std::string(BaseName(path)));
        if (files == files_.end()) return match;
        const auto placeOf = [](const Place& place) -> const Place& { return place; };
        bool ambiguous = false;
        const std::size_t chosen = Choose(files->second, placeOf, path, &ambiguous);
        if (ambiguous) {
            ambiguity(files->second, placeOf);
        } else {
            match.kind = MediaMatch::Kind::Found;
            match.path = Shown(files->second[chosen]);
        }
        return match;
    }
    const std::uint64_t last = frameCount == 0 ? sequence.last : sequence.first + frameCount - 1;
    match.frames = last - sequence.first + 1;
    const auto folders = sequences_.find(SequenceKey(sequence.prefix, sequence.suffix));
    // No folder has such frames, so the whole range is missing and the path stays empty.
    if (folders == sequences_.end()) {
        match.missingFrames = match.frames;
        return match;
    }
    const auto placeOf = [](const FrameFolder& folder) -> const Place& { return folder.first; };
    // Built in the form Index gives a frame's place, folder and prefix without digits, such as
    // "/show/sh010/sh010.", so that Choose can compare the two.
    std::string wanted(sequence.folder);
    if (!wanted.empty()) wanted += '/';
    wanted += sequence.prefix;
    bool ambiguous = false;
    const std::size_t chosen = Choose(folders->second, placeOf, wanted, &ambiguous);
    if (ambiguous) {
        ambiguity(folders->second, placeOf);
        return match;
    }
    const FrameFolder& folder = folders->second[chosen];
    match.path = Shown(folder.first) + "[" + std::to_string(sequence.first) + "-" +
                 std::to_string(last) + "]" + std::string(sequence.suffix);
    match.missingFrames = MissingFrames(folder.frames, sequence.first, last, &match.missingRanges);
    // A chosen folder does not mean found: with 96 frames wanted, 0 missing is Found, 96 is
    // Missing and anything between is Incomplete.
    match.kind = match.missingFrames == 0              ? MediaMatch::Kind::Found
                 : match.missingFrames == match.frames ? MediaMatch::Kind::Missing
                                                       : MediaMatch::Kind::Incomplete;
    return match;
}

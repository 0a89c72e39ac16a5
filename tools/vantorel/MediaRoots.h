// SPDX-License-Identifier: Apache-2.0
// The files under the folders media is looked for in (--verify DIR): each
// folder walked once, whatever the number of clips, keeping only the files
// whose names some clip's media has, and the frames of the image
// sequences some clip names.
#ifndef VANTOREL_TOOL_MEDIAROOTS_H
#define VANTOREL_TOOL_MEDIAROOTS_H

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

/// What the roots hold of one clip's media.
struct MediaMatch {
    enum class Kind {
        Found,       ///< one file, by its path under a root, else by its name alone
        Missing,     ///< no file of its name (of a sequence: no frame)
        Ambiguous,   ///< files of its name in several places, none by its path
        Incomplete,  ///< a sequence with frames missing
        NotAFile,    ///< a URL of another scheme than file://: not looked for
    };
    Kind kind = Kind::Missing;
    std::string path;                     ///< Found, Incomplete: the file (the folder of frames)
    std::vector<std::string> candidates;  ///< Ambiguous: the first few places
    std::uint64_t candidateCount = 0;     ///< Ambiguous: all the places
    std::uint64_t frames = 0;             ///< a sequence: the frames looked for
    std::uint64_t missingFrames = 0;
    std::string missingRanges;  ///< "1001-1010, 1050", the first runs of missing frames
};

class MediaRoots {
public:
    explicit MediaRoots(std::vector<std::string> roots) : roots_(std::move(roots)) {}

    /// Notes a clip's media (a path, a file:// URL or an image sequence),
    /// before Walk.
    void Want(std::string_view media);
    /// Walks every root; false with *error set to one line when one cannot
    /// be read.
    bool Walk(std::string* error);
    /// The media, of a clip that plays `frameCount` frames of it from the
    /// sequence's first (all of it for 0), under the roots.
    MediaMatch Find(std::string_view media, std::uint64_t frameCount) const;

private:
    struct Place {
        std::uint32_t root;
        std::string relative;  ///< '/'-parted, from the root
    };
    struct FrameFolder {
        Place first;  ///< the folder and the sequence's prefix, as a file's place
        std::vector<std::uint64_t> frames;
    };

    void Index(std::uint32_t root, const std::string& relative, const std::string& name);
    std::string Shown(const Place& place) const;

    std::vector<std::string> roots_;
    std::unordered_set<std::string> wantedNames_;
    /// A sequence's prefix and suffix, "sh010.\n.exr", and its padding.
    std::unordered_map<std::string, std::size_t> wantedSequences_;
    std::unordered_map<std::string, std::vector<Place>> files_;  ///< by name
    std::unordered_map<std::string, std::vector<FrameFolder>> sequences_;
    /// Where each folder's frames are in sequences_: by key, root and folder.
    std::unordered_map<std::string, std::size_t> folderIndex_;
};

/// The local path of media ('\' as '/', a file:// URL's path decoded);
/// false for a URL of another scheme.
bool LocalPath(std::string_view media, std::string* path);

#endif

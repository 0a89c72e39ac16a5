// SPDX-License-Identifier: Apache-2.0
// The JSON a clip keeps in its comment, what neither the clip's fields nor
// its note lines hold, as one note line of its own (CmxNotes.h):
// * OTIO: {"otio":{"clip":{...},"transition":{...}}}, each part there only
// when it holds something. "clip" has the clip object's members as
// read (less those the clip holds); "transition" the members of the
// transition before it, and "in_offset" when it is not 0.
#ifndef VANTOREL_OTIO_KEPTJSON_H
#define VANTOREL_OTIO_KEPTJSON_H

#include <cstddef>

#include "Arena.h"
#include "JsonTree.h"

namespace vantorel::otio {

// How every comment of kept JSON begins.
constexpr char kKeptPrefix[] = "{\"otio\":{";

// The JSON of the comment's kept line (its first "* OTIO: " line), or
// false without one.
bool FindKeptJson(const char* comment, const char** json, std::size_t* length);

// The two parts of kept JSON, null where absent.
struct KeptParts {
    const JsonNode* clip;
    const JsonNode* transition;
};

// Parses kept JSON; Failed when it is not an object of that form.
ParseOutcome ParseKept(const char* json, std::size_t length, Arena* arena, KeptParts* parts);

// The first member of `object` named `key`, or null (null object too).
const JsonNode* Member(const JsonNode* object, const char* key);

}  // namespace vantorel::otio

#endif

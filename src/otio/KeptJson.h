// SPDX-License-Identifier: Apache-2.0
// The JSON a clip keeps in its comment, what the clip's fields cannot hold,
// as one line: {"otio":{"clip":{...},"transition":{...}}}, each part there
// only when it holds something. "clip" has the clip object's members as
// read (less those the clip holds); "transition" the members of the
// transition before it, and "in_offset" when it is not 0.
#ifndef VANTOREL_OTIO_KEPTJSON_H
#define VANTOREL_OTIO_KEPTJSON_H

#include "Arena.h"
#include "JsonTree.h"

namespace vantorel::otio {

// How every comment of kept JSON begins.
constexpr char kKeptPrefix[] = "{\"otio\":{";

bool IsKeptJson(const char* comment);

// The two parts of kept JSON, null where absent.
struct KeptParts {
    const JsonNode* clip;
    const JsonNode* transition;
};

// Parses a comment that IsKeptJson; Failed when it is not an object of
// that form.
ParseOutcome ParseKept(const char* comment, Arena* arena, KeptParts* parts);

// The first member of `object` named `key`, or null (null object too).
const JsonNode* Member(const JsonNode* object, const char* key);

}  // namespace vantorel::otio

#endif

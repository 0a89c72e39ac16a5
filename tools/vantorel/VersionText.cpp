// SPDX-License-Identifier: Apache-2.0
#include "VersionText.h"

#include "VantorelVersion.h"

std::string VersionText() {
    // The tool is built with the libraries of its own project: one number.
    return std::string("vantorel ") + VANTOREL_VERSION + "\n" +
           "libraries: Vantorel, VantorelEdl, VantorelOtio " + VANTOREL_VERSION + "\n" +
           "JSON: RapidJSON " + VANTOREL_TOOL_RAPIDJSON_VERSION + " (the .otio library)\n";
}

// SPDX-License-Identifier: Apache-2.0
// What --version prints: the tool's version and those of what it is built on.
#ifndef VANTOREL_TOOL_VERSIONTEXT_H
#define VANTOREL_TOOL_VERSIONTEXT_H

#include <string>

/// "vantorel 0.1.0" and a line each for the libraries and the JSON
/// libraries, each line ended.
std::string VersionText();

#endif

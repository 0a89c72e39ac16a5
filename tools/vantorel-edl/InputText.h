// SPDX-License-Identifier: Apache-2.0
// The whole of the tool's input, a file or standard input, as bytes.
#ifndef VANTOREL_EDL_TOOL_INPUTTEXT_H
#define VANTOREL_EDL_TOOL_INPUTTEXT_H

#include <string>

/// Reads all of `file` ("-": standard input) into *text, byte for byte.
/// false with *error set to one line for a person when it cannot be read.
bool ReadInputText(const std::string& file, std::string* text, std::string* error);

#endif

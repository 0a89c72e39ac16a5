// SPDX-License-Identifier: Apache-2.0
// RapidJSON as this library builds it, included through here alone: no
// std::string (the MSVC-ABI build has no C++ standard library), no member
// iterator classes or rvalue and type-trait paths from <iterator> and
// <type_traits>, NaN and infinities written as they are read, and its
// assertions on this library's own check. Its classes and functions live
// in this library's namespace (vantorel::otio::rapidjson, written
// rapidjson:: inside it), so that a static build gives a host's link no
// RapidJSON symbol to clash with one of its own.
#ifndef VANTOREL_OTIO_JSONCONFIG_H
#define VANTOREL_OTIO_JSONCONFIG_H

#include <cstdlib>

#define RAPIDJSON_NAMESPACE vantorel::otio::rapidjson
#define RAPIDJSON_NAMESPACE_BEGIN \
    namespace vantorel {          \
    namespace otio {              \
    namespace rapidjson {
#define RAPIDJSON_NAMESPACE_END \
    }                           \
    }                           \
    }
#define RAPIDJSON_HAS_STDSTRING 0
#define RAPIDJSON_NOMEMBERITERATORCLASS
#define RAPIDJSON_HAS_CXX11_RVALUE_REFS 0
#define RAPIDJSON_HAS_CXX11_TYPETRAITS 0
// The pretty writer of this RapidJSON ignores its flags argument: the
// default flags are what it writes with.
#define RAPIDJSON_WRITE_DEFAULT_FLAGS kWriteNanAndInfFlag
// A broken assertion is a fault of this library's use of RapidJSON; it
// ends the program rather than go on with a corrupt tree.
#define RAPIDJSON_ASSERT(x) ((x) ? static_cast<void>(0) : std::abort())

#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/writer.h>

#endif

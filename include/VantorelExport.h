// SPDX-License-Identifier: Apache-2.0
/**
 * @file
 * VANTOREL_API, the mark on every class and free function the library
 * exports. The rest of the interface only names the macro.
 */
#ifndef VANTOREL_EXPORT_H
#define VANTOREL_EXPORT_H

/// dllexport while building the DLL (VANTOREL_BUILDING), dllimport for its
/// users on Windows, default visibility elsewhere (the library hides the
/// rest); empty for a static build (VANTOREL_STATIC).
#if defined(VANTOREL_STATIC)
#define VANTOREL_API
#elif defined(_WIN32)
#if defined(VANTOREL_BUILDING)
#define VANTOREL_API __declspec(dllexport)
#else
#define VANTOREL_API __declspec(dllimport)
#endif
#else
#define VANTOREL_API __attribute__((visibility("default")))
#endif

#endif

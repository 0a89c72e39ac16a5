// SPDX-License-Identifier: Apache-2.0
// _fltused: the symbol an MSVC-ABI object that uses floating point names,
// so that the linker takes the C run-time's floating-point support. Visual
// C++ has it from its static run-time library; the value is the one that
// library gives it. Wine's ucrtbase does not export it.
extern "C" {
extern const int _fltused;
const int _fltused = 0x9875;
}

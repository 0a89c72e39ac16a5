// SPDX-License-Identifier: Apache-2.0
// __chkstk, which the compiler calls on entry to a function whose frame
// passes a page (4 KiB), with the frame's size in RAX. Windows commits a
// thread's stack one guard page at a time, so the frame's pages must be
// touched in order, from the top down, before the function moves RSP past
// them. Visual C++ links it from its static run-time; no Windows DLL
// exports it but ntdll (Wine's kernel32 does, Windows' does not), so without
// this a program with such a frame would not load on Windows. It keeps
// every register but R10 and R11, as callers expect, and leaves RSP as it
// was: the caller subtracts the size itself.
asm(R"(
    .text
    .globl __chkstk
    .p2align 4
__chkstk:
    movq    %rcx, %r10
    movq    %rax, %r11
    leaq    8(%rsp), %rcx        # the caller's RSP: above the return address
1:
    cmpq    $0x1000, %r11
    jb      2f
    subq    $0x1000, %rcx
    testq   %rcx, (%rcx)         # touch the next page down
    subq    $0x1000, %r11
    jmp     1b
2:
    subq    %r11, %rcx
    testq   %rcx, (%rcx)         # and the frame's last, partial page
    movq    %r10, %rcx
    ret
)");

// SPDX-License-Identifier: Apache-2.0
// The vtable of type_info. Every class with a vtable has a run-time type
// record that points at it, so every DLL and program with such a class
// needs it; vcruntime defines it, and no Wine DLL exports it. Defined here
// under its decorated name: declaring a class type_info of our own would
// clash with the compiler's. Its one slot, the deleting destructor, is never
// called: the type records are static data.
namespace {
void* __cdecl DestroyTypeInfo(void* record, unsigned int /*flags*/) { return record; }
}  // namespace

using TypeInfoSlot = void*(__cdecl*)(void*, unsigned int);
extern const TypeInfoSlot kTypeInfoVtable[] __asm__("??_7type_info@@6B@");
const TypeInfoSlot kTypeInfoVtable[] = {&DestroyTypeInfo};

#pragma once

#include <zorui/toolkit/module.h>

namespace zorui {

/// A function that not every version of user32.dll has; null when this one lacks it.
template <class Function>
Function* FindUserExport(const char* name) {
    return FindExport<Function>(::GetModuleHandleW(L"user32.dll"), name);
}

} // namespace zorui

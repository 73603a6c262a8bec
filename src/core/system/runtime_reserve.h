#pragma once

#include <version>

#if defined(__GLIBCXX__)
namespace __gnu_cxx {
void __freeres() noexcept;
}
#endif

namespace zorui {

/// GCC's C++ runtime sets memory aside in every module that links it statically, and never frees it.
/// A module that may be loaded again and again calls this last.
inline void FreeRuntimeReserve() {
#if defined(__GLIBCXX__)
    __gnu_cxx::__freeres();
#endif
}

} // namespace zorui

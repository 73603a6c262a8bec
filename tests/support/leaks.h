#pragma once

#include <cstddef>

namespace testing {

int CountGdiObjects();

/// This thread's top-level windows.
int CountWindows();

/// The bytes that are allocated in all heaps of the process.
std::size_t CountHeapBytes();

/// Excuses the running case from the check for GDI leaks. For cases that switch skins: the old skin's
/// objects stay alive for the windows that may still hold them.
void ExpectGdiGrowth();

/// Whether that was called since this was.
bool TakeGdiGrowthExcuse();

} // namespace testing

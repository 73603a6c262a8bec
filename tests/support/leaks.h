#pragma once

#include <cstddef>
#include <functional>

namespace testing {

int CountGdiObjects();

/// This thread's top-level windows.
int CountWindows();

/// The bytes that are allocated in all heaps of the process.
std::size_t CountHeapBytes();

struct Usage {
    int gdiObjects = 0;
    int windows = 0;
    int heapBytes = 0;
};

/// What `rounds` runs of the work leave behind, after a first one has filled the caches. The system's
/// own tables grow in rare steps, so growth counts only if it recurs in further series of runs.
Usage LastingGrowth(int rounds, const std::function<void()>& work);

/// Excuses the running case from the check for GDI leaks. For cases that switch skins: the old skin's
/// objects stay alive for the windows that may still hold them.
void ExpectGdiGrowth();

/// Whether that was called since this was.
bool TakeGdiGrowthExcuse();

} // namespace testing

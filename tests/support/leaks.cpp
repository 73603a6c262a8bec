#include "support/leaks.h"

#include <zorui/toolkit/message.h>

#include <algorithm>
#include <climits>
#include <span>
#include <utility>

using namespace zorui;

namespace testing {
namespace {

bool g_growthExpected = false;

BOOL CALLBACK CountOne(HWND, LPARAM count) {
    ++*FromParam<int*>(count);
    return TRUE;
}

} // namespace

// Wine answers 0 to GetGuiResources, but accepts the bare index of a live object as its handle.
int CountGdiObjects() {
    if (const DWORD count = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS)) {
        return static_cast<int>(count);
    }
    constexpr LPARAM kLastIndex = 0xFFFF;
    int count = 0;
    for (LPARAM index = 1; index <= kLastIndex; ++index) {
        count += ::GetObjectType(FromParam<HGDIOBJ>(index)) != 0;
    }
    return count;
}

int CountWindows() {
    int count = 0;
    ::EnumThreadWindows(::GetCurrentThreadId(), CountOne, ToParam(&count));
    return count;
}

std::size_t CountHeapBytes() {
    HANDLE heaps[64];
    const DWORD heapCount = std::min<DWORD>(::GetProcessHeaps(std::size(heaps), heaps), std::size(heaps));
    std::size_t bytes = 0;
    for (const HANDLE heap : std::span{heaps, heapCount}) {
        PROCESS_HEAP_ENTRY entry{};
        ::HeapLock(heap);
        while (::HeapWalk(heap, &entry)) {
            bytes += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData : 0;
        }
        ::HeapUnlock(heap);
    }
    return bytes;
}

Usage LastingGrowth(int rounds, const std::function<void()>& work) {
    constexpr int kSeries = 4;
    const auto measure = [] { return Usage{CountGdiObjects(), CountWindows(), static_cast<int>(CountHeapBytes())}; };
    work();
    Usage least{INT_MAX, INT_MAX, INT_MAX};
    for (int series = 0; series < kSeries && (least.gdiObjects || least.windows || least.heapBytes); ++series) {
        const Usage before = measure();
        for (int round = 0; round < rounds; ++round) {
            work();
        }
        const Usage after = measure();
        least = {std::clamp(after.gdiObjects - before.gdiObjects, 0, least.gdiObjects),
                 std::clamp(after.windows - before.windows, 0, least.windows),
                 std::clamp(after.heapBytes - before.heapBytes, 0, least.heapBytes)};
    }
    return least;
}

void ExpectGdiGrowth() {
    g_growthExpected = true;
}

bool TakeGdiGrowthExcuse() {
    return std::exchange(g_growthExpected, false);
}

} // namespace testing

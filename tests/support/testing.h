// What every test file includes: doctest, readable failures, and the shared helpers.
//
// Every case is also checked for leaks. One that leaves more GDI objects or windows than it found is
// run again, since the first run may have filled caches, and fails if it keeps doing so.
#pragma once

#include <zorui/toolkit/geometry.h>

// Declared beside RECT, POINT and SIZE themselves, so that doctest's templates find it.
using zorui::operator==;

#include "support/canvas.h"
#include "support/host_window.h"
#include "support/input.h"
#include "support/leaks.h"

#include <doctest/doctest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace zorui;
using namespace testing;

namespace testing {

/// Whether Wine checks the whole heap at each allocation, as the checked build's runs ask. A case that
/// makes tens of thousands of allocations then takes many minutes, and is left to the other build.
inline bool WineChecksTheHeap() {
    wchar_t channels[256]{};
    ::GetEnvironmentVariableW(L"WINEDEBUG", channels, static_cast<DWORD>(std::size(channels)));
    return std::wstring_view{channels}.find(L"+heap") != std::wstring_view::npos;
}

doctest::String Describe(std::wstring_view text);
doctest::String Describe(const RECT& rect);
doctest::String Describe(POINT point);
doctest::String Describe(SIZE size);
doctest::String Describe(Color color);

template <class T>
struct Described {
    static doctest::String convert(const T& value) { return Describe(value); }
};

} // namespace testing

namespace doctest {

// clang-format off
template <> struct StringMaker<std::wstring> : Described<std::wstring> {};
template <> struct StringMaker<std::wstring_view> : Described<std::wstring_view> {};
template <> struct StringMaker<RECT> : Described<RECT> {};
template <> struct StringMaker<POINT> : Described<POINT> {};
template <> struct StringMaker<SIZE> : Described<SIZE> {};
template <> struct StringMaker<testing::Color> : Described<testing::Color> {};
// clang-format on

template <class T>
struct StringMaker<std::vector<T>> {
    static String convert(const std::vector<T>& values) {
        String text;
        for (const T& value : values) {
            text += (text.size() == 0 ? "" : ", ") + toString(value);
        }
        return "{" + text + "}";
    }
};

} // namespace doctest

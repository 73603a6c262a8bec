#include "support/testing.h"

#include <cstdio>

namespace testing {
namespace {

doctest::String Printed(const char* format, auto... values) {
    char text[80];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

} // namespace

doctest::String Describe(std::wstring_view text) {
    doctest::String described = "\"";
    for (const wchar_t character : text) {
        described += Printed(character >= L' ' && character <= L'~' ? "%c" : "\\u%04X", character);
    }
    return described + "\"";
}

doctest::String Describe(const RECT& rect) {
    return Printed("{%ld, %ld, %ld, %ld}", rect.left, rect.top, rect.right, rect.bottom);
}

doctest::String Describe(POINT point) {
    return Printed("(%ld, %ld)", point.x, point.y);
}

doctest::String Describe(SIZE size) {
    return Printed("%ld x %ld", size.cx, size.cy);
}

doctest::String Describe(Color color) {
    return Printed("RGB(%d, %d, %d)", GetRValue(color.value), GetGValue(color.value), GetBValue(color.value));
}

} // namespace testing

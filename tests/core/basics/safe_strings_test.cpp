/*
 * Checks copying, joining and formatting into buffers of a given size, and what is left of the
 * text when it does not fit.
 */
#include "support/testing.h"

#include <zorui/core/safe_strings.h>

TEST_CASE("the string functions cut, terminate, and report 0 for a cut") {
    // Six characters and the terminator need a count of 7; with 3, "ab" and the terminator remain.
    const struct {
        size_t count;
        std::wstring text;
        bool fits;
    } cases[] = {{7, L"abcdef", true}, {6, L"abcde", false}, {3, L"ab", false}, {1, L"", false}};

    for (const auto& [count, text, fits] : cases) {
        wchar_t copied[] = L"########";
        wchar_t joined[] = L"ab\0#####";
        wchar_t formatted[] = L"########";
        CHECK(SafeStrCopy(copied, count, L"abcdef") == (fits ? 6 : 0));
        // The result counts the characters added, 4, and not the joined length of 6.
        CHECK(SafeStrCat(joined, count, L"cdef") == (fits ? 4 : 0));
        CHECK(FormatString(formatted, count, L"%s%x", L"abcd", 0xEF) == (fits ? 6 : 0));
        for (const wchar_t* result : {copied, joined, formatted}) {
            CHECK(result == text);
        }
        // The character just past the permitted count must stay untouched.
        CHECK(copied[count] == L'#');
        CHECK(formatted[count] == L'#');
    }
}

TEST_CASE("the string functions survive bad arguments") {
    wchar_t text[] = L"kept";
    CHECK(SafeStrCopy(nullptr, 5, L"a") == 0);
    CHECK(SafeStrCopy(text, 0, L"a") == 0);
    CHECK(SafeStrCat(text, 5, nullptr) == 0);
    CHECK(FormatString(text, static_cast<size_t>(-1), L"a") == 0);
    CHECK(FormatString(text, 5, nullptr) == 0);
    CHECK(std::wstring{text} == L"kept");

    // Copying from null empties the target, whereas joining null above left it alone.
    CHECK(SafeStrCopy(text, 5, nullptr) == 0);
    CHECK(std::wstring{text}.empty());
}

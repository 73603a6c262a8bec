/*
 * Checks text replacement and fixed-buffer copying at their edges, such as overlapping matches, an
 * empty search text and an empty buffer.
 */
#include "support/testing.h"

#include <zorui/toolkit/strings.h>

TEST_CASE("replacing is one pass from left to right") {
    CHECK(ReplaceAll(L"aaa", L"aa", L"a") == L"aa");
    CHECK(ReplaceAll(L"a&b&", L"&", L"&&") == L"a&&b&&");
    CHECK(ReplaceAll(L"abc", L"", L"x") == L"abc");
}

TEST_CASE("fixed buffers are never overrun, in either direction") {
    wchar_t buffer[4];
    CHECK(CopyTruncated(buffer, L"abcdef") == 3);
    CHECK(TextIn(buffer) == L"abc");
    // Overwrites the terminator, so only the array's size can end the text.
    buffer[3] = L'd';
    CHECK(TextIn(buffer) == L"abcd");
    CHECK(CopyTruncated({}, L"abc") == 0);
}

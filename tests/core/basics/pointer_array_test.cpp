/*
 * Checks the pointer array's order, limits and copying. The elements point at letters, so that an
 * array can be compared as a word.
 */
#include "support/testing.h"

#include <zorui/core/pointer_array.h>

namespace {

using Array = CZORUIArrayBase<void*, 16>;

char letters[] = "abcd";
char* const a = &letters[0];
char* const b = &letters[1];
char* const c = &letters[2];
char* const d = &letters[3];

std::string Spell(const Array& array) {
    std::string text;
    for (void* element : array) {
        text += *static_cast<char*>(element);
    }
    return text;
}

} // namespace

TEST_CASE("the pointer array keeps its order and refuses bad indices and duplicates") {
    Array array;
    CHECK(array.Add(a));
    CHECK(array.InsertAt(1, c));
    // The array goes from "a" to "ac" to "abc", and the next Add, which permits duplicates, makes
    // it "abca".
    CHECK(array.InsertAt(1, b, true));
    CHECK(array.Add(a, false));
    CHECK_FALSE(array.Add(b, true));
    CHECK_FALSE(array.InsertAt(5, d));
    CHECK_FALSE(array.SetAt(4, d));
    CHECK_FALSE(array.RemoveAt(4));
    CHECK_FALSE(array.Remove(d));
    CHECK_FALSE(array.GetAt(65535));
    CHECK(Spell(array) == "abca");

    // Removes the first match only: "abca" becomes "bca", and SetAt then makes it "dca".
    CHECK(array.Remove(a));
    CHECK(array.SetAt(0, d));
    CHECK(Spell(array) == "dca");
    CHECK(array.Find(a) == 2);
}

TEST_CASE("a copy of a pointer array is independent, and a copy of itself loses nothing") {
    Array array;
    array.Add(a);
    array.Copy(array);
    Array copy = array;
    copy.Add(b);
    CHECK(Spell(array) == "a");
    CHECK(Spell(copy) == "ab");
}

TEST_CASE("the pointer array is full at 65,520 elements, also after a copy left it an odd capacity") {
    Array three;
    for (char* element : {a, b, c}) {
        three.Add(element);
    }
    Array array = three;
    for (int attempt = 0; attempt < 70000; ++attempt) {
        array.Add(d);
    }
    // 65,520 is the largest multiple of 16 that fits in 16 bits. The remaining attempts must leave
    // the array as it is.
    CHECK(array.GetCount() == 65520);
    CHECK_FALSE(array.InsertAt(0, d));
    CHECK(Spell(array).starts_with("abcd"));
}

TEST_CASE("int indices are checked before they are narrowed") {
    CZORUIPtrArray<char> array;
    array.Add(nullptr);
    array.Add(a);
    // Cut to 16 bits, 65537 and -65535 would both become 1, a valid index here.
    for (const int index : {-1, 2, 65537, -65535}) {
        CHECK_FALSE(array.GetAt(index));
        CHECK_FALSE(array.SetAt(index, b));
        CHECK_FALSE(array.RemoveAt(index));
    }
    // Element 0 is null, yet a search for null finds nothing.
    CHECK(array.Find(nullptr) == -1);
    CHECK(array.Find(a) == 1);
}

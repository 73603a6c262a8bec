/*
 * Turns the digits at the front of markup text into integers, handles and pixel lengths. The
 * readers share one digit loop, which stops at the first character outside the radix and saturates
 * instead of wrapping. A sign is stripped before the loop, and counts are clamped to an int after
 * it. Lengths take their unit from the end of the text, so whatever lies between digits and unit
 * is ignored.
 */
#include "richtext/markup/numbers.h"

#include <array>
#include <climits>

namespace zorui::markup {
namespace {

constexpr std::array kHtmlFontSizes{8, 10, 12, 14, 18, 24, 36};

unsigned DigitValue(wchar_t c) {
    if (c >= L'0' && c <= L'9') {
        return c - L'0';
    }
    if (c >= L'a' && c <= L'f') {
        return c - L'a' + 10;
    }
    if (c >= L'A' && c <= L'F') {
        return c - L'A' + 10;
    }
    // At least as large as any radix, so it ends the loop in ReadDigits.
    return UINT_MAX;
}

int ToInt(std::uint64_t value) {
    return static_cast<int>(std::min<std::uint64_t>(value, INT_MAX));
}

/// Removes leading blanks and a sign; true when that was a minus.
bool TakeSign(std::wstring_view& text) {
    // Text of blanks alone gives npos, which min turns into the full length, so everything is
    // removed.
    text.remove_prefix(std::min(text.find_first_not_of(L' '), text.size()));
    const bool negative = text.starts_with(L'-');
    if (negative || text.starts_with(L'+')) {
        text.remove_prefix(1);
    }
    return negative;
}

} // namespace

std::uint64_t ReadDigits(std::wstring_view text, unsigned radix) {
    std::uint64_t value = 0;
    for (const wchar_t c : text) {
        const unsigned digit = DigitValue(c);
        if (digit >= radix) {
            break;
        }
        // Tested before multiplying, since unsigned overflow would wrap unnoticed to a smaller
        // number.
        if (value > (UINT64_MAX - digit) / radix) {
            return UINT64_MAX;
        }
        value = value * radix + digit;
    }
    return value;
}

std::uint64_t ReadNumber(std::wstring_view text) {
    if (text.starts_with(L"0x") || text.starts_with(L"0X")) {
        return ReadDigits(text.substr(2), 16);
    }
    // "010" is 8, and "08" is 0 because 8 is no octal digit.
    return ReadDigits(text, text.starts_with(L'0') ? 8 : 10);
}

int ReadDecimal(std::wstring_view text) {
    const bool negative = TakeSign(text);
    const int magnitude = ToInt(ReadDigits(text, 10));
    return negative ? -magnitude : magnitude;
}

void* ReadHandle(std::wstring_view text) {
    const bool negative = TakeSign(text);
    // Unsigned negation wraps, so "-1" sets all the bits; "0xFFFFFFFF" ends as the same handle
    // through the sign extension below.
    const std::uint64_t bits = negative ? 0 - ReadNumber(text) : ReadNumber(text);
    // A 64-bit system sign-extends its 32-bit handles.
    const auto value = bits <= UINT32_MAX ? static_cast<std::int32_t>(bits) : static_cast<std::intptr_t>(bits);
    return reinterpret_cast<void*>(value);
}

int GetLengthValue(std::wstring_view value, int base, LengthUnits& units, bool allowHtmlSizes) {
    if (value.empty()) {
        return base;
    }
    TakeSign(value);
    const int count = ToInt(ReadDigits(value, 10));
    // Multiplies in 64 bits, then truncates: "10pt" at 96 pixels per inch is 10 * 96 / 72 = 13.
    const auto times = [count](std::int64_t numerator, int denominator = 1) {
        return ToInt(static_cast<std::uint64_t>(count * numerator / denominator));
    };

    if (IsPercentage(value)) {
        return PercentOf(base, count);
    }
    if (value.ends_with(L"px")) {
        return count;
    }
    if (value.ends_with(L"ex")) {
        return times(units.ExHeight());
    }
    if (value.ends_with(L"em")) {
        return times(units.EmHeight());
    }

    static constexpr struct {
        std::wstring_view name;
        int inches;
        int per;
    } kPhysicalUnits[] = {{L"pt", 1, 72}, {L"pc", 1, 6}, {L"in", 1, 1}, {L"cm", 100, 254}, {L"mm", 10, 254}};
    for (const auto& unit : kPhysicalUnits) {
        if (value.ends_with(unit.name)) {
            return times(units.PixelsPerInch() * unit.inches, unit.per);
        }
    }

    // Read again for its prefix: "0x10" has a decimal count of 0 but is 16 here. With HTML sizes
    // allowed, "3" picks the third entry, 12.
    const int number = ToInt(ReadNumber(value));
    const bool isHtmlSize = allowHtmlSizes && number >= 1 && number <= std::ssize(kHtmlFontSizes);
    return isHtmlSize ? kHtmlFontSizes[number - 1] : number;
}

} // namespace zorui::markup

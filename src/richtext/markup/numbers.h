// Reading numbers from markup, and arithmetic on them that cannot overflow.
#pragma once

#include <zorui/export.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace zorui::markup {

/// GDI's own limit. It leaves room to add a handful of coordinates in an int.
constexpr int kMaxCoordinate = 1 << 27;

constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, -kMaxCoordinate, kMaxCoordinate));
}

constexpr RECT Saturate(const RECT& rect) {
    return {Saturate(rect.left), Saturate(rect.top), Saturate(rect.right), Saturate(rect.bottom)};
}

/// Rounded as MulDiv does.
constexpr int PercentOf(int base, int percent) {
    const std::int64_t product = std::int64_t{base} * percent;
    return Saturate((product + (product < 0 ? -50 : 50)) / 100);
}

// Each reader takes the digits at the start of the text, and gives 0 when there are none.

std::uint64_t ReadDigits(std::wstring_view text, unsigned radix);

/// Decimal, hexadecimal after "0x" or octal after "0".
std::uint64_t ReadNumber(std::wstring_view text);

/// With an optional sign.
int ReadDecimal(std::wstring_view text);

/// A handle that a host printed, as signed or unsigned, at 32 bits or pointer-wide.
void* ReadHandle(std::wstring_view text);

/// What the units of a length refer to.
class LengthUnits {
public:
    virtual int PixelsPerInch() = 0;
    virtual int EmHeight() = 0;
    virtual int ExHeight() = 0;

protected:
    ~LengthUnits() = default;
};

/// In pixels. A sign is dropped: "+2" and "-2" are both 2. `allowHtmlSizes` reads a bare 1 to 7 as a font size.
int GetLengthValue(std::wstring_view value, int base, LengthUnits& units, bool allowHtmlSizes = false);

inline bool IsPercentage(std::wstring_view value) {
    return value.ends_with(L'%');
}

} // namespace zorui::markup

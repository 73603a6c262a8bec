/*
 * Works out the size of a message box and the places of its text and buttons, without touching a
 * window. MeasureBox measures the text line by line, adds margins, frame and button area, and
 * clamps the sum. TextRect and ButtonRect then divide the resulting client area by the same
 * margins, so a changed constant affects both steps. ButtonsOf turns the style into a row of
 * slots, on which EscapeButtonOf rests too.
 */
#include "frames/dialogs/message_box_layout.h"

#include <zorui/core/resource_ids.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/geometry.h>

#include <algorithm>

namespace zorui::message_box {
namespace {

constexpr SIZE kSmallestWindow{240, 90};
constexpr SIZE kLargestWindow{640, 480};
constexpr int kSymbolBoxSide = 74;
constexpr int kSideMargin = 10;
constexpr int kTopMargin = 16;
constexpr int kTextSlack = 5;
constexpr int kButtonAreaHeight = 61;
constexpr int kButtonTopFromBottom = 35;

int TextLeft(bool hasSymbol) {
    return hasSymbol ? kSymbolBoxSide : kSideMargin;
}

/// The text after its first line break; CR LF and LF CR are one break each.
std::wstring_view AfterBreak(std::wstring_view text, std::size_t at) {
    // At the end of the text the pair is one character long and counts as a single break. Two
    // equal characters, as in LF LF, are two breaks.
    const std::wstring_view pair = text.substr(at, 2);
    return text.substr(at + (pair == L"\r\n" || pair == L"\n\r" ? 2 : 1));
}

SIZE MeasureText(HDC dc, std::wstring_view text, int wrapWidth) {
    const SIZE letter = TextExtent(dc, L"A");
    SIZE total{};
    const auto addLine = [&](SIZE line) {
        total.cx = std::max(total.cx, line.cx);
        total.cy += line.cy;
        // With a wrap width of 556, a first line of 1200 x 16 counts 16 plus 1200 / 556 = 2
        // further lines, 48 in all.
        if (line.cx > wrapWidth) {
            // By the widest line so far, not by this one: the sizes of hosts' boxes rest on it.
            total.cy += total.cx / wrapWidth * line.cy;
        }
    };
    while (!text.empty()) {
        const std::size_t end = text.find_first_of(L"\r\n");
        // An empty line has no extent of its own, so it takes the size of one letter. A break at
        // the very end adds no further line.
        addLine(end == 0 ? letter : TextExtent(dc, text.substr(0, end)));
        text = end == text.npos ? std::wstring_view{} : AfterBreak(text, end);
    }
    return {total.cx + kTextSlack, total.cy + letter.cy * 3 / 2 + kTextSlack};
}

} // namespace

BoxSize MeasureBox(HDC dc, std::wstring_view text, bool hasSymbol, const RECT& frame) {
    const int margins = TextLeft(hasSymbol) + kSideMargin;
    const SIZE extent = MeasureText(dc, text, kLargestWindow.cx - margins);
    // With a symbol the body is at least as high as the symbol's box, however short the text.
    const LONG bodyHeight = std::max<LONG>(hasSymbol ? kSymbolBoxSide : 0, kTopMargin + extent.cy);
    const LONG width = frame.left + frame.right + margins + extent.cx;
    const LONG height = frame.top + frame.bottom + bodyHeight + kButtonAreaHeight;
    // The flag uses the width before clamping: 640 still fits, 641 is cut to 640 and wraps.
    return {{std::clamp(width, kSmallestWindow.cx, kLargestWindow.cx),
             std::clamp(height, kSmallestWindow.cy, kLargestWindow.cy)},
            width > kLargestWindow.cx};
}

RECT TextRect(const RECT& client, bool hasSymbol) {
    return Deflated(client, {TextLeft(hasSymbol), kTopMargin, kSideMargin, kButtonAreaHeight});
}

// Offsets run from the middle of the client area to a button's left edge, 76 apart within a row.
// The arrays are static, so the returned span stays valid.
std::span<const ButtonSlot> ButtonsOf(UINT style) {
    static constexpr ButtonSlot kYesNoCancel[] = {
        {ZOR_IDC_MESSAGE_YES, -108}, {ZOR_IDC_MESSAGE_NO, -32}, {ZOR_IDC_MESSAGE_CANCEL, 44}};
    static constexpr ButtonSlot kYesNo[] = {{ZOR_IDC_MESSAGE_YES, -71}, {ZOR_IDC_MESSAGE_NO, 5}};
    static constexpr ButtonSlot kOkCancel[] = {{ZOR_IDC_MESSAGE_OK, -71}, {ZOR_IDC_MESSAGE_CANCEL, 5}};
    static constexpr ButtonSlot kOk[] = {{ZOR_IDC_MESSAGE_OK, -34}};

    // MB_YESNOCANCEL is 3 and shares a bit with MB_OKCANCEL, which is 1. Hence the test for both
    // bits, and before the one for MB_OKCANCEL.
    if ((style & MB_YESNOCANCEL) == MB_YESNOCANCEL) {
        return kYesNoCancel;
    }
    if (style & MB_YESNO) {
        return kYesNo;
    }
    if (style & MB_OKCANCEL) {
        return kOkCancel;
    }
    return kOk;
}

// In a client area 300 wide with its bottom at 150, the Yes of a Yes/No box starts at (150 - 71,
// 150 - 35) = (79, 115).
RECT ButtonRect(const RECT& client, const ButtonSlot& slot) {
    return RectAt({Width(client) / 2 + slot.offsetFromMiddle, client.bottom - kButtonTopFromBottom}, kButtonSize);
}

int EscapeButtonOf(UINT style) {
    const auto slots = ButtonsOf(style);
    if (std::ranges::find(slots, ZOR_IDC_MESSAGE_CANCEL, &ButtonSlot::item) != slots.end()) {
        return ZOR_IDC_MESSAGE_CANCEL;
    }
    // A lone OK can also be meant by ESC. Yes/No leaves no neutral choice, so the result is 0.
    const bool onlyOk = slots.size() == 1 && slots.front().item == ZOR_IDC_MESSAGE_OK;
    return onlyOk ? ZOR_IDC_MESSAGE_OK : 0;
}

} // namespace zorui::message_box

/*
 * Keeps the sorted list of pages and gives every page its common look and message handling.
 * Headings, captions and the report are no windows: they are stored and drawn at each paint,
 * whereas labels are child windows. The controls must exist before ListTabStops runs, since it
 * walks the children present at that moment.
 */
#include "gallery.h"

#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/gdi.h>

#include <algorithm>
#include <tuple>

using namespace zorui;

namespace gallery {
namespace {

constexpr COLORREF kHeadingColor = RGB(32, 40, 52);
constexpr COLORREF kCaptionColor = RGB(104, 112, 124);
constexpr COLORREF kRuleColor = RGB(208, 213, 220);
constexpr int kHeadingHeight = 20;
constexpr int kCaptionHeight = 16;
constexpr UINT kOneLine = DT_SINGLELINE | DT_NOPREFIX;
constexpr RECT kReportBounds{kMargin, kPageSize.cy - 22, kPageSize.cx - kMargin, kPageSize.cy - 4};

// A static inside a function is built at the first call, so Listing objects in other files can add
// pages during static initialisation, whose order across files is not fixed.
std::vector<PageInfo>& PageList() {
    static std::vector<PageInfo> pages;
    return pages;
}

UniqueFont MakeBold(HFONT font) {
    LOGFONTW description{};
    ::GetObjectW(font, sizeof description, &description);
    description.lfWeight = FW_BOLD;
    return UniqueFont{::CreateFontIndirectW(&description)};
}

} // namespace

const std::vector<PageInfo>& Pages() {
    return PageList();
}

void AddPage(PageInfo page) {
    PageList().push_back(std::move(page));
    // Sorts by section, then title, after each addition. This moves entries, so an index or
    // reference taken earlier may then mean another page.
    std::ranges::sort(PageList(), {}, [](const PageInfo& info) { return std::tie(info.section, info.title); });
}

BOOL Page::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result, DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain(m_tabStops)
        .On(WM_ERASEBKGND, &Page::OnEraseBackground)
        .On({WM_PAINT, WM_PRINTCLIENT}, &Page::OnPaint)
        .On({WM_CTLCOLORSTATIC, WM_CTLCOLORBTN}, &Page::OnControlColor)
        .On(WM_GETFONT, &Page::Font)
        .ReflectNotifications()
        .Handled();
}

void Page::ListTabStops() {
    // Goes through direct children only, from the top of the Z order down, so a raised window
    // comes early; MoveTabStopAfter can put it elsewhere.
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        m_tabStops.AddItem(child);
    }
}

void Page::MoveTabStopAfter(HWND stop, HWND after) {
    // Removed before the lookup, because removal shifts what follows. To move A behind C in A, B,
    // C: B, C remain, C is at 1, and A goes in at 2.
    m_tabStops.RemoveItem(stop);
    m_tabStops.InsertItem(m_tabStops.FindItem(after) + 1, stop);
}

void Page::AddHeading(POINT at, std::wstring text, int width) {
    // A width of 0 means up to the right margin: from x = 24 that is 800 - 24 - 24 = 752 pixels.
    const SIZE size{width ? width : kPageSize.cx - kMargin - at.x, kHeadingHeight};
    m_texts.push_back({RectAt(at, size), std::move(text), true});
}

void Page::AddCaption(POINT at, std::wstring text) {
    m_texts.push_back({RectAt(at, {kPageSize.cx - at.x, kCaptionHeight}), std::move(text), false});
}

void Page::AddLabel(POINT at, const wchar_t* text) {
    CStatic label;
    label.Create(m_hWnd, RectAt(at, {kPageSize.cx - kMargin - at.x, kCaptionHeight}), text,
                 WS_CHILD | WS_VISIBLE | SS_NOPREFIX);
    label.SetFont(Font());
}

void Page::Report(std::wstring text) {
    m_report = std::move(text);
    InvalidateRect(kReportBounds);
}

HFONT Page::Font() {
    const HFONT font = CZorSkinMgrUILib::GetUIFont();
    return font ? font : DefaultGuiFont();
}

COLORREF Page::BackgroundColor() {
    return CZorSkinMgrUILib::GetBkColor();
}

LRESULT Page::OnEraseBackground(Message& message) {
    FillSolid(message.DC(), ClientRect(), BackgroundColor());
    return TRUE;
}

void Page::OnPaint(Message& message) {
    // WM_PRINTCLIENT brings the DC to draw into, which is why the message's DC is handed on.
    const PaintDC dc{m_hWnd, message.DC()};
    // Lives outside the loop so that it outlasts each style that selects it.
    const UniqueFont bold = MakeBold(Font());
    for (const auto& [bounds, text, isHeading] : m_texts) {
        const ScopedTextStyle style{dc, isHeading ? bold.get() : Font(), isHeading ? kHeadingColor : kCaptionColor};
        DrawString(dc, text, bounds, kOneLine);
        if (isHeading) {
            FillSolid(dc, {bounds.left, bounds.bottom - 1, bounds.right, bounds.bottom}, kRuleColor);
        }
    }
    const ScopedTextStyle style{dc, Font(), kCaptionColor};
    DrawString(dc, m_report, kReportBounds, kOneLine | DT_END_ELLIPSIS);
    // Comes last, so a page draws over the texts, with the caption's font and colour still
    // selected.
    Paint(dc);
}

LRESULT Page::OnControlColor(Message& message) {
    ::SetBkColor(message.DC(), BackgroundColor());
    // Check boxes, radio buttons and read-only edits send WM_CTLCOLORSTATIC too, hence the test of
    // the class.
    if (CWindow{message.Control()}.ClassName() == WC_STATICW) {
        ::SetTextColor(message.DC(), kCaptionColor); // The labels look like the captions.
    }
    return ToParam(CZorSkinMgrUILib::GetBkBrush());
}

} // namespace gallery

#include <zorui/controls/static_text.h>

#include "controls/statics/static_alignment.h"
#include "core/startup/locale_settings.h"

#include <zorui/c_api.h>
#include <zorui/core/drawing/bitmaps.h>
#include <zorui/toolkit/gdi.h>

using namespace zorui;

namespace {

constexpr LANGID kKorean = 1042;
constexpr LANGID kKoreanJohab = 2066;

UINT LineFormatOf(DWORD style) {
    constexpr UINT kOneLine = DT_SINGLELINE | DT_END_ELLIPSIS;
    if (style & SS_CENTERIMAGE) {
        return kOneLine | DT_VCENTER;
    }
    const DWORD type = style & SS_TYPEMASK;
    return type >= SS_SIMPLE && type <= SS_ENHMETAFILE ? kOneLine : DT_WORDBREAK;
}

UINT TextFormatOf(DWORD style) {
    // SS_NOPREFIX counts only together with SS_REALSIZECONTROL; hosts' dialogs are made for that.
    const bool noPrefix = (style & SS_REALSIZECONTROL) && (style & SS_NOPREFIX);
    return LineFormatOf(style) | AlignmentOfStatic(style) | (noPrefix ? DT_NOPREFIX : 0);
}

} // namespace

WindowClass CZorStatic::GetWindowClass() const {
    return {.name = L"ZorStatic"};
}

BOOL CZorStatic::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                      DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Observe(WM_UPDATEUISTATE, [this] { Invalidate(); })
        .On(WM_PAINT, &CZorStatic::OnPaint)
        .On(WM_ENABLE, &CZorStatic::OnEnable)
        .DefaultReflection()
        .Handled();
}

void CZorStatic::SetTextColor(COLORREF color) {
    m_textColor = color;
    UpdateParentArea();
}

void CZorStatic::SetBkColor(COLORREF color) {
    m_backColor = color;
    UpdateParentArea();
}

// The STATIC procedure answers the next three by painting at once, and asks the parent for its colours.

void CZorStatic::SetTextFont(HFONT font) {
    if (!font) {
        return;
    }
    m_font = font;
    const auto alive = Watch();
    SetFont(font);
    if (alive) {
        UpdateParentArea();
    }
}

BOOL CZorStatic::SetWindowText(const wchar_t* text) {
    const auto alive = Watch();
    const BOOL done = CStatic::SetWindowText(text);
    if (alive) {
        UpdateParentArea();
    }
    return done;
}

void CZorStatic::SetBitmap(HBITMAP bitmap, COLORREF key) {
    if (!bitmap) {
        return;
    }
    m_keyColor = key;
    ModifyStyle(SS_CENTERIMAGE | SS_TYPEMASK, SS_BITMAP);
    const auto alive = Watch();
    CStatic::SetBitmap(bitmap);
    if (alive) {
        UpdateParentArea();
    }
}

BOOL CZorStatic::EnableRealSize() {
    ModifyStyle(0, SS_REALSIZECONTROL);
    return IsWindow();
}

void CZorStatic::UpdateParentArea() const {
    const CWindow parent = GetParent();
    if (!IsWindow() || !parent) {
        return;
    }
    const LANGID language = CurrentLanguage();
    const bool erase = (language == kKorean || language == kKoreanJohab) && !GetBitmap();
    parent.InvalidateRect(parent.ToClient(WindowRect()), erase);
    Invalidate(FALSE); // A parent that clips its children does not pass that on.
}

LRESULT CZorStatic::OnEnable(const Message& message) const {
    const CWindow window = m_hWnd;
    const LRESULT result = message.Default();
    window.RedrawWindow();
    return result;
}

void CZorStatic::OnPaint(const Message& message) const {
    const auto alive = Watch();
    const PaintDC dc{m_hWnd, message.DC()};
    if (!alive) {
        return;
    }
    const RECT client = ClientRect();
    PaintBackground(dc, client);
    const ScopedTextStyle style{dc, m_font ? m_font : GetFont(), m_textColor};
    DrawString(dc, Text(), client, TextFormatOf(GetStyle()));
}

void CZorStatic::PaintBackground(HDC dc, const RECT& client) const {
    const HBITMAP bitmap = GetBitmap();
    if (bitmap && m_transparent) {
        ZorUI_DrawTransparentBitmap(dc, 0, 0, Width(client), Height(client), bitmap, 0, 0, m_keyColor);
    } else if (bitmap) {
        DrawBitmapAt(dc, bitmap, 0, 0, Width(client), Height(client));
    } else if (!m_transparent) {
        FillSolid(dc, client, m_backColor);
    }
}

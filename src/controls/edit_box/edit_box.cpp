#include <zorui/controls/edit_box.h>

#include "controls/default_then_repaint.h"
#include "toolkit/mouse_tracking.h"

#include <zorui/c_api.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>

using namespace zorui;

namespace {

constexpr COLORREF kRingColor = RGB(255, 255, 255);
constexpr COLORREF kFallbackLitColor = RGB(42, 125, 186);
constexpr DWORD kHoverTimeMs = 1;
constexpr WPARAM kWholeFrame = 1;

bool MovesCaretOrDeletes(UINT key) {
    return (key >= VK_END && key <= VK_DOWN) || key == VK_BACK || key == VK_DELETE;
}

/// An EDIT turns WS_BORDER into a line that it paints inside its client area, clear of the text.
bool PaintsOwnBorder(CEdit edit) {
    if (edit.HasExStyle(WS_EX_CLIENTEDGE)) {
        return false;
    }
    RECT text{};
    edit.Send(EM_GETRECT, 0, &text);
    return text.left > LOWORD(edit.Send(EM_GETMARGINS));
}

} // namespace

CZorEditBox::CZorEditBox()
    : m_disabledBackColor(CZorSkinMgrUILib::GetBkColor()), m_topLeftColor(CZorSkinMgrUILib::GetNormalBorderColor()),
      m_bottomRightColor(m_topLeftColor) {}

WindowClass CZorEditBox::GetWindowClass() const {
    return {.name = L"ZorEditBox"};
}

BOOL CZorEditBox::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                       DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_NCPAINT, &CZorEditBox::OnPaintFrame)
        .On(WM_PAINT, &CZorEditBox::OnPaint)
        .On(WM_MOUSEHOVER, &CZorEditBox::OnMouseHover)
        .On(WM_MOUSELEAVE, &CZorEditBox::OnMouseLeave)
        .Observe(WM_MOUSEMOVE, &CZorEditBox::OnMouseMove)
        .On({WM_VSCROLL, WM_MOUSEWHEEL, WM_LBUTTONDOWN}, &DefaultThenRepaint)
        .Observe(WM_KEYDOWN, &CZorEditBox::OnKeyDown)
        .Observe({WM_SETFOCUS, WM_KILLFOCUS, WM_ENABLE}, &CZorEditBox::RepaintFrame)
        .Observe(WM_DESTROY, &CZorEditBox::ForgetMouse)
        .Handled();
}

// The frame

void CZorEditBox::ChangeFrameColor(COLORREF& slot, COLORREF color) {
    if (std::exchange(slot, color) != color) {
        RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    }
}

void CZorEditBox::KeepFrameLit() {
    m_topLeftColor = m_bottomRightColor = LitFrameColor();
    m_hovering = true;
}

COLORREF CZorEditBox::LitFrameColor() const {
    const COLORREF color = m_borderColor != CLR_INVALID ? m_borderColor : CZorSkinMgrUILib::GetHotBorderColor();
    return color != CLR_INVALID ? color : kFallbackLitColor;
}

void CZorEditBox::RepaintFrame() const {
    Send(WM_NCPAINT, kWholeFrame);
}

LRESULT CZorEditBox::OnPaintFrame(const Message& message) const {
    const auto alive = Watch();
    const LRESULT result = message.Default();
    if (alive) {
        DrawFrame();
    }
    return result;
}

LRESULT CZorEditBox::OnPaint(const Message& message) const {
    const auto alive = Watch();
    const LRESULT result = message.Default();
    if (alive && PaintsOwnBorder(m_hWnd)) {
        DrawFrame();
    }
    return result;
}

void CZorEditBox::DrawFrame() const {
    if (HasStyle(ES_READONLY)) {
        return;
    }
    const WindowDC dc{m_hWnd};
    const RECT frame = RectOf(SizeOf(WindowRect()));
    FrameSolid(dc, Deflated(frame, 1, 1), IsWindowEnabled() ? kRingColor : m_disabledBackColor);
    if (m_hovering || HasFocus()) {
        FrameSolid(dc, frame, LitFrameColor());
    } else {
        const RECT inclusive = Deflated(frame, {0, 0, 1, 1});
        ZorUI_Draw3DRect(dc, &inclusive, m_topLeftColor, m_bottomRightColor);
    }
}

// Input

void CZorEditBox::OnMouseMove() {
    if (!m_tracking) {
        m_tracking = TrackHoverAndLeave(m_hWnd, kHoverTimeMs);
    }
}

void CZorEditBox::OnMouseHover() {
    m_hovering = true;
    RepaintFrame();
}

void CZorEditBox::OnMouseLeave() {
    ForgetMouse();
    RepaintFrame();
}

void CZorEditBox::ForgetMouse() {
    m_hovering = false;
    m_tracking = false;
}

void CZorEditBox::OnKeyDown(const Message& message) const {
    const CEdit edit = m_hWnd;
    const UINT key = message.Key();
    if (MovesCaretOrDeletes(key)) {
        edit.Invalidate();
    } else if ((key == 'A' || key == VK_NUMPAD1) && IsKeyDown(VK_CONTROL)) { // The keypad's 1 has the code of 'a'.
        edit.SetSelAll();
        edit.Send(EM_SCROLLCARET);
    }
}

// A link's life, settings and input.
#include <zorui/controls/hyperlink_base.h>

#include "controls/control_defaults.h"
#include "controls/default_then_repaint.h"

#include <zorui/core/resource_module.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/notify.h>
#include <zorui/toolkit/shell.h>
#include <zorui/toolkit/strings.h>

namespace zorui {
namespace {

constexpr wchar_t kBrowserSettings[] = L"Software\\Microsoft\\Internet Explorer\\Settings";
constexpr UINT_PTR kToolId = 1;

struct KeyCloser {
    void operator()(HKEY key) const { ::RegCloseKey(key); }
};

COLORREF BrowserColor(const wchar_t* name, COLORREF fallback) {
    HKEY opened = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, kBrowserSettings, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) {
        return fallback;
    }
    const UniqueHandle<HKEY, KeyCloser> key{opened};
    wchar_t text[32]{};
    DWORD type = REG_NONE;
    DWORD size = sizeof text - sizeof(wchar_t); // A stored string need not be terminated.
    const LSTATUS status = ::RegQueryValueExW(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(text), &size);
    const bool isNumbers = TextIn(text).find_first_not_of(L"0123456789, ") == std::wstring_view::npos;
    return status == ERROR_SUCCESS && type == REG_SZ && isNumbers ? ParseColorString(text, fallback) : fallback;
}

/// In a dialog, Enter would otherwise press the default button.
LRESULT WantActivationKeys(const Message& message) {
    return DLGC_WANTCHARS | (KeyInQuestion(message) == VK_RETURN ? DLGC_WANTMESSAGE : 0);
}

} // namespace

CHyperLinkBase::~CHyperLinkBase() {
    LeaveWindow();
    DestroyToolTip();
}

BOOL CHyperLinkBase::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                          DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Observe(WM_CREATE, &CHyperLinkBase::Init)
        .Observe(WM_DESTROY, &CHyperLinkBase::DestroyToolTip)
        .OnRange(WM_MOUSEFIRST, WM_MOUSELAST, &CHyperLinkBase::RelayToToolTip)
        .On({WM_PAINT, WM_PRINTCLIENT}, &CHyperLinkBase::OnPaint)
        .On({WM_SETFOCUS, WM_KILLFOCUS, WM_ENABLE}, [this] { Invalidate(); })
        .On(WM_UPDATEUISTATE, &DefaultThenRepaint)
        .On(WM_SIZE, &CHyperLinkBase::Refresh)
        .On(WM_GETFONT, [this] { return m_normalFont; })
        .On(WM_SETFONT, &CHyperLinkBase::OnSetFont)
        .On(WM_SETCURSOR, &CHyperLinkBase::OnSetCursor)
        .On(WM_MOUSEMOVE, &CHyperLinkBase::OnMouseMove)
        .Observe(WM_MOUSELEAVE, [this] { SetHovering(false); })
        .On({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}, &CHyperLinkBase::OnButtonDown)
        .On(WM_LBUTTONUP, &CHyperLinkBase::OnButtonUp)
        .On(WM_GETDLGCODE, &WantActivationKeys)
        .On(WM_CHAR, &CHyperLinkBase::OnChar)
        .Handled();
}

void CHyperLinkBase::Init() {
    const auto alive = Watch();
    const HFONT ownFont = FromParam<HFONT>(DefWindowProc(WM_GETFONT, 0, 0));
    const HFONT font = ownFont ? ownFont : GetParent().GetFont();
    if (!alive) {
        return;
    }
    m_normalFont = font ? font : DefaultGuiFont();
    m_derivedFont = DerivedFont{};
    m_hovering = false;
    m_linkColor = BrowserColor(L"Anchor Color", m_linkColor);
    m_visitedColor = BrowserColor(L"Anchor Color Visited", m_visitedColor);
    if (m_label.empty()) {
        m_label = Text();
    }
    if (IsOfClass(WC_STATICW)) {
        ModifyStyle(0, SS_NOTIFY); // Else the mouse goes through it.
    }
    DestroyToolTip();
    Refresh();
}

void CHyperLinkBase::Refresh() {
    CalcLabelRect();
    UpdateToolTip();
    Invalidate();
}

bool CHyperLinkBase::Navigate() {
    const auto alive = Watch();
    const bool opensTarget = !HasExtendedStyle(HLINK_COMMANDBUTTON);
    bool done = true;
    if (opensTarget) {
        done = OpenLink(ToWebAddress(m_target).c_str());
    } else if (HasExtendedStyle(HLINK_NOTIFYBUTTON)) {
        SendNotify(m_hWnd, GetParent(), NM_CLICK);
    } else {
        SendCommand(m_hWnd, GetParent(), BN_CLICKED);
    }
    if (alive) {
        m_visited = m_visited || (opensTarget && done);
        Invalidate();
    }
    return done;
}

// Settings

void CHyperLinkBase::SetLabel(const wchar_t* label) {
    m_label = ViewOf(label);
    const auto alive = Watch();
    SetWindowText(std::wstring{m_label}.c_str()); // For screen readers.
    if (alive) {
        Refresh();
    }
}

void CHyperLinkBase::SetHyperLink(const wchar_t* target) {
    m_target = ViewOf(target);
    Refresh();
}

void CHyperLinkBase::SetToolTipText(const wchar_t* text) {
    m_toolTipText = ViewOf(text);
    UpdateToolTip();
}

DWORD CHyperLinkBase::SetHyperLinkExtendedStyle(DWORD style, DWORD mask) {
    const DWORD previous = m_extendedStyle;
    m_extendedStyle = mask == 0 ? style : (previous & ~mask) | (style & mask);
    Refresh();
    return previous;
}

void CHyperLinkBase::SetLinkFont(HFONT font) {
    m_hostLinkFont = font;
    Refresh();
}

HFONT CHyperLinkBase::GetLinkFont() const {
    if (m_hostLinkFont) {
        return m_hostLinkFont;
    }
    const bool upToDate = m_derivedFont.normalFont == m_normalFont && m_derivedFont.extendedStyle == m_extendedStyle;
    if (LOGFONTW font{}; !upToDate && ::GetObjectW(m_normalFont, sizeof font, &font)) {
        font.lfWeight = HasExtendedStyle(HLINK_USETAGSBOLD) ? FW_BOLD : font.lfWeight;
        font.lfUnderline = !HasExtendedStyle(HLINK_NOTUNDERLINED);
        m_derivedFont = DerivedFont{UniqueFont{::CreateFontIndirectW(&font)}, m_normalFont, m_extendedStyle};
    }
    return m_derivedFont.font.get();
}

void CHyperLinkBase::OnSetFont(const Message& message) {
    m_normalFont = message.wParam ? message.WParamAs<HFONT>() : DefaultGuiFont();
    m_derivedFont = DerivedFont{};
    Refresh();
}

void CHyperLinkBase::SetLinkColor(COLORREF color) {
    m_linkColor = color;
    Invalidate();
}

void CHyperLinkBase::SetVisitedColor(COLORREF color) {
    m_visitedColor = color;
    Invalidate();
}

// The tooltip. Most links have nothing to show in one, so its window is made on demand.

void CHyperLinkBase::UpdateToolTip() {
    const std::wstring& text = GetToolTipText();
    if (text.empty() || !IsWindow()) {
        DestroyToolTip();
        return;
    }
    const ToolInfo tool = ToolInfo::ForArea(m_hWnd, m_layout.whole, text.c_str(), kToolId);
    if (m_toolTip.IsWindow()) {
        m_toolTip.SetToolRect(tool);
        m_toolTip.UpdateTipText(tool);
    } else if (m_toolTip.Create(m_hWnd, {}, nullptr, WS_POPUP | TTS_NOPREFIX)) {
        m_toolTip.AddTool(tool);
    }
}

void CHyperLinkBase::DestroyToolTip() {
    CWindow{std::exchange(m_toolTip.m_hWnd, nullptr)}.DestroyWindow();
}

void CHyperLinkBase::RelayToToolTip(Message& message) const {
    message.PassOn();
    if (m_toolTip.m_hWnd) {
        m_toolTip.RelayEvent({message.window, message.id, message.wParam, message.lParam, 0, {}});
    }
}

// Input

LRESULT CHyperLinkBase::OnSetCursor(Message& message) const {
    if (!Contains(m_layout.whole, ToClient(CursorPosition()))) {
        return message.PassOn();
    }
    ::SetCursor(CZorSkinMgrUILib::GetHandCursor());
    return TRUE;
}

void CHyperLinkBase::OnMouseMove(const Message& message) {
    SetHovering(Contains(m_layout.whole, message.Point()));
}

void CHyperLinkBase::SetHovering(bool hovering) {
    if (hovering == m_hovering) {
        return;
    }
    m_hovering = hovering;
    if (hovering) {
        TrackMouseLeave();
    }
    if (HasExtendedStyle(HLINK_UNDERLINEHOVER)) {
        InvalidateRect(m_layout.whole);
    }
}

void CHyperLinkBase::OnButtonDown(const Message& message) {
    if (Contains(m_layout.whole, message.Point())) {
        const auto alive = Watch();
        SetFocus();
        if (alive) {
            SetCapture();
        }
    }
}

void CHyperLinkBase::OnButtonUp(const Message& message) {
    if (!HasCapture()) {
        return;
    }
    const auto alive = Watch();
    ::ReleaseCapture();
    if (alive && Contains(m_layout.whole, message.Point())) {
        Navigate();
    }
}

void CHyperLinkBase::OnChar(const Message& message) {
    if (message.Key() == VK_RETURN || message.Key() == VK_SPACE) {
        Navigate();
    }
}

} // namespace zorui

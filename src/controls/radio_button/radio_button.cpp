// Life, message map and settings of radio buttons, check boxes and group boxes.
#include <zorui/controls/radio_button.h>

#include "controls/control_defaults.h"
#include "controls/default_then_repaint.h"
#include "core/drawing/parent_color.h"

#include <zorui/core/settings.h>

using namespace zorui;

namespace {

constexpr std::size_t kLongestMeasuredCaption = 511;

int KindOfStyle(DWORD style) {
    const auto has = [style](DWORD bits) { return (style & bits) == bits; };
    if (has(BS_OWNERDRAW)) {
        return ZOR_BUTTONKIND_NONE;
    }
    if (has(BS_GROUPBOX)) {
        return ZOR_BUTTONKIND_GROUP;
    }
    if (has(BS_CHECKBOX) || has(BS_3STATE)) {
        return ZOR_BUTTONKIND_CHECK;
    }
    return has(BS_AUTORADIOBUTTON) || has(BS_RADIOBUTTON) ? ZOR_BUTTONKIND_RADIO : ZOR_BUTTONKIND_PUSH;
}

} // namespace

WindowClass CZorRadioButton::GetWindowClass() const {
    return {.name = L"ZorRadioButton"};
}

WindowClass CZorCheckBoxButton::GetWindowClass() const {
    return {.name = L"ZorCheckBoxButton"};
}

WindowClass CZorGroupBoxButton::GetWindowClass() const {
    return {.name = L"ZorGroupBoxButton"};
}

// The system's button would answer focus, enabling and new text by painting itself at once.
BOOL CZorRadioButton::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                           DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_CREATE, &CZorRadioButton::OnCreate)
        .On(WM_PAINT, &CZorRadioButton::OnPaint)
        .On(WM_LBUTTONDOWN, &CZorRadioButton::OnButtonDown)
        .Observe(WM_LBUTTONUP, &CZorRadioButton::OnButtonUp)
        .Observe(WM_MOUSEMOVE, &CZorRadioButton::OnMouseMove)
        .Observe(WM_MOUSELEAVE, &CZorRadioButton::OnMouseLeave)
        .On({WM_KILLFOCUS, WM_SETFOCUS, WM_ENABLE}, [this] { RepaintUnlessGroup(TRUE); })
        .Observe({BM_SETCHECK, BM_SETSTATE}, [this] { RepaintUnlessGroup(FALSE); })
        .On(WM_UPDATEUISTATE, &CZorRadioButton::OnUpdateUIState)
        .On(WM_SETTEXT, &DefaultThenRepaint)
        .Handled();
}

LRESULT CZorRadioButton::OnCreate(const Message& message) {
    const auto alive = Watch();
    const LRESULT result = message.Default();
    if (alive) {
        _Init();
    }
    return result;
}

void CZorRadioButton::_Init() {
    const auto alive = Watch();
    const CWindow window = m_hWnd;
    const UINT uiState = IsUISystemStyleAlways() ? window.Send<UINT>(WM_QUERYUISTATE) : 0;
    const std::optional<COLORREF> background = AskParentForBackground(window);
    if (!alive) {
        return;
    }
    m_look = {};
    m_look.background = background.value_or(m_look.background);
    m_uiState = uiState;
    m_pressed = false;
    m_tracking = false;
    Invalidate();
}

int CZorRadioButton::GetButtonKind() const {
    return KindOfStyle(GetStyle());
}

void CZorRadioButton::RepaintUnlessGroup(BOOL erase) const {
    if (const int kind = GetButtonKind(); kind != ZOR_BUTTONKIND_NONE && kind != ZOR_BUTTONKIND_GROUP) {
        Invalidate(erase);
    }
}

// Input

LRESULT CZorRadioButton::OnButtonDown(const Message& message) {
    const auto alive = Watch();
    const LRESULT result = message.Default();
    if (alive && IsWindowEnabled()) {
        m_pressed = true;
        RepaintUnlessGroup(FALSE);
    }
    return result;
}

void CZorRadioButton::OnButtonUp() {
    if (m_pressed) {
        m_pressed = false;
        RepaintUnlessGroup(FALSE);
    }
}

void CZorRadioButton::OnMouseMove() {
    if (!m_tracking) {
        m_pressed = false;
        m_tracking = TrackMouseLeave() != FALSE;
        Invalidate(FALSE);
    }
}

void CZorRadioButton::OnMouseLeave() {
    m_tracking = false;
    Invalidate(FALSE);
}

void CZorRadioButton::OnUpdateUIState(const Message& message) {
    if (IsUISystemStyleAlways()) {
        m_uiState = UpdatedUIState(m_uiState, LOWORD(message.wParam), HIWORD(message.wParam));
    }
    RepaintUnlessGroup(TRUE);
}

// Settings

/// The markup engine, with the host's images.
CZorUIHtmlDrawer& CZorRadioButton::Drawer() {
    if (m_markupImages && m_markupImages != m_drawer.GetImageList()) {
        m_drawer.SetImageList(m_markupImages);
    }
    return m_drawer;
}

int CZorRadioButton::SetImageIndex(int objectId, int index, BOOL remeasure) {
    if (remeasure) {
        const ClientDC dc{m_hWnd};
        if (!IsWindow() || !dc) {
            return -1;
        }
        SIZE size{};
        Drawer().PreMeasure(dc, Text().substr(0, kLongestMeasuredCaption).c_str(), &size);
    }
    return m_drawer.SetImageIndex(objectId, index);
}

void CZorRadioButton::SetImageList(HIMAGELIST images) {
    if (images) {
        m_look.boxImages = images;
    }
}

BOOL CZorRadioButton::SetGroupCorner(int width, int height) {
    Restyle(m_look.corner, {width, height});
    return TRUE;
}

BOOL CZorRadioButton::GetGroupCorner(int* width, int* height) const {
    StoreIfAsked(width, m_look.corner.cx);
    StoreIfAsked(height, m_look.corner.cy);
    return TRUE;
}

BOOL CZorRadioButton::SetGroupBkBitmap(HBITMAP bitmap) {
    m_groupBitmap = bitmap;
    if (bitmap && GetButtonKind() == ZOR_BUTTONKIND_GROUP) {
        Invalidate();
    }
    return TRUE;
}

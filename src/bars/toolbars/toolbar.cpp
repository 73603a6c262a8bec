#include <zorui/bars/toolbar.h>

#include <zorui/core/drawing/shapes.h>

#include <algorithm>
#include <vector>

using namespace zorui;

namespace {

constexpr DWORD kSharedStyle = TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NODIVIDER | CCS_NORESIZE;
constexpr DWORD kCreationStyle = kChildWindowStyle | kSharedStyle | CCS_NOPARENTALIGN;
constexpr DWORD kWorkingStyle = WS_CHILD | WS_VISIBLE | kSharedStyle | TBSTYLE_TRANSPARENT;
constexpr COLORREF kBackgroundColor = RGB(247, 247, 247);

TBBUTTONINFOW ButtonInfo(DWORD mask) {
    TBBUTTONINFOW info{};
    info.cbSize = sizeof info;
    info.dwMask = mask;
    return info;
}

std::vector<TBBUTTON> NumberedButtons(int count, UINT firstId) {
    std::vector<TBBUTTON> buttons(std::max(count, 0));
    for (int index = 0; index < count; ++index) {
        buttons[index].iBitmap = index;
        buttons[index].idCommand = static_cast<int>(firstId + index);
        buttons[index].fsState = TBSTATE_ENABLED;
    }
    return buttons;
}

bool IsAnotherProcessActive() {
    DWORD process = 0;
    return ::GetWindowThreadProcessId(::GetForegroundWindow(), &process) != 0 && process != ::GetCurrentProcessId();
}

} // namespace

BOOL CZorToolBar::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                       DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Observe(WM_CREATE, &CZorToolBar::Init)
        .Observe(WM_DESTROY, [this] { m_parent.UnsubclassWindow(); })
        .Chain<CCustomDraw>()
        .DefaultReflection()
        .AlternateMap(kParentMap)
        .OnNotify(TBN_HOTITEMCHANGE, &CZorToolBar::OnParentHotItemChange)
        .OnNotify(TBN_DROPDOWN, &CZorToolBar::OnParentDropDown)
        .Handled();
}

void CZorToolBar::Init() {
    m_dropped = false;
    m_parent.SubclassWindow(GetParent());
    ModifyStyle(~kWorkingStyle, kWorkingStyle);
}

HWND CZorToolBar::UnsubclassWindow(BOOL force) {
    m_parent.UnsubclassWindow();
    return CWindowImpl::UnsubclassWindow(force);
}

HWND CZorToolBar::Create(HWND parent, UINT id, RECT bounds, HIMAGELIST normal, HIMAGELIST hot, HIMAGELIST disabled,
                         HIMAGELIST checked, int imageWidth, int imageHeight, int count, UINT firstId) {
    const CToolBarCtrl bar = Create(parent, bounds, nullptr, kCreationStyle, 0, id);
    if (!bar) {
        return nullptr;
    }
    m_images = {normal, hot, disabled, checked, m_images.dropDown};
    bar.SetButtonStructSize();
    bar.SetPadding(0, 0);
    bar.SetBitmapSize(imageWidth, imageHeight);
    bar.SetImageList(normal);
    bar.SetHotImageList(hot);
    bar.SetDisabledImageList(disabled);
    if (const std::vector<TBBUTTON> buttons = NumberedButtons(count, firstId); !buttons.empty()) {
        bar.AddButtons(count, buttons.data());
    }
    return bar;
}

// Images

void CZorToolBar::SetNormalImageList(HIMAGELIST images) {
    m_images.normal = images;
    SetImageList(images);
}

void CZorToolBar::SetHotImageList(HIMAGELIST images) {
    m_images.hot = images;
    CToolBarCtrl::SetHotImageList(images);
}

void CZorToolBar::SetDisabledImageList(HIMAGELIST images) {
    m_images.disabled = images;
    CToolBarCtrl::SetDisabledImageList(images);
}

void CZorToolBar::SetCustomDraw(BOOL on) {
    m_customDraw = on != FALSE;
    Invalidate();
}

// Buttons

BOOL CZorToolBar::SetButtonWidth(UINT id, int width) const {
    TBBUTTONINFOW info = ButtonInfo(TBIF_SIZE);
    info.cx = static_cast<WORD>(width);
    return SetButtonInfo(static_cast<int>(id), &info);
}

BOOL CZorToolBar::AddButtonStyle(UINT id, BYTE style) const {
    TBBUTTONINFOW info = ButtonInfo(TBIF_STYLE);
    if (!m_hWnd || GetButtonInfo(static_cast<int>(id), &info) < 0) {
        return FALSE;
    }
    info.fsStyle |= style;
    return SetButtonInfo(static_cast<int>(id), &info);
}

BOOL CZorToolBar::SetDropDownButton(UINT id) const {
    if (CommandToIndex(static_cast<int>(id)) < 0) {
        return FALSE;
    }
    const auto alive = Watch();
    SetExtendedStyle(GetExtendedStyle() | TBSTYLE_EX_DRAWDDARROWS);
    return alive && AddButtonStyle(id, BTNS_DROPDOWN);
}

BOOL CZorToolBar::InsertSeparator(int index, int width) const {
    TBBUTTON separator{};
    separator.iBitmap = std::max(width, 0);
    separator.fsState = TBSTATE_ENABLED;
    separator.fsStyle = BTNS_SEP;
    return InsertButton(index, &separator);
}

BOOL CZorToolBar::InsertWindow(HWND child, int index, int width) const {
    const CToolBarCtrl bar = m_hWnd;
    const int count = bar.GetButtonCount();
    const int position = index < 0 || index > count ? count : index;
    if (!::IsWindow(child) || !InsertSeparator(position, width)) {
        return FALSE;
    }
    ::SetParent(child, bar);
    return CWindow{child}.MoveWindow(bar.ItemRect(position));
}

// The parent's notifications

LRESULT CZorToolBar::OnParentHotItemChange(Message& message) const {
    const bool ours = message.As<NMHDR>()->hwndFrom == m_hWnd;
    return ours && (!m_parent.IsWindowEnabled() || IsAnotherProcessActive()) ? TRUE : message.PassOn();
}

void CZorToolBar::OnParentDropDown(Message& message) {
    if (message.As<NMHDR>()->hwndFrom == m_hWnd) {
        m_dropped = true;
    }
    message.PassOn();
}

// Painting

LRESULT CZorToolBar::OnEraseBkgnd(Message& message) const {
    const RECT client = ClientRect();
    FillBackgroundRect(message.DC(), client.left, client.top, client.right, client.bottom, kBackgroundColor);
    return TRUE;
}

DWORD CZorToolBar::OnPrePaint(int, NMCUSTOMDRAW* draw) {
    if (!m_customDraw) {
        return CDRF_DODEFAULT;
    }
    ::SetBkMode(draw->hdc, TRANSPARENT);
    return CDRF_NOTIFYITEMDRAW;
}

DWORD CZorToolBar::OnItemPrePaint(int, NMCUSTOMDRAW* draw) {
    TBBUTTONINFOW button = ButtonInfo(TBIF_IMAGE | TBIF_STATE);
    if (!m_customDraw || GetButtonInfo(static_cast<int>(draw->dwItemSpec), &button) < 0) {
        return CDRF_DODEFAULT;
    }
    const HIMAGELIST images = ImagesFor(button.fsState, (draw->uItemState & CDIS_HOT) != 0);
    m_dropped = false;
    ::ImageList_Draw(images ? images : m_images.normal, button.iImage, draw->hdc, draw->rc.left, draw->rc.top,
                     ILD_TRANSPARENT);
    return CDRF_SKIPDEFAULT;
}

HIMAGELIST CZorToolBar::ImagesFor(BYTE state, bool hot) const {
    if (m_dropped) {
        return m_images.dropDown;
    }
    if (state & (TBSTATE_CHECKED | TBSTATE_PRESSED)) {
        return m_images.checked;
    }
    if (!(state & TBSTATE_ENABLED)) {
        return m_images.disabled;
    }
    return hot ? m_images.hot : m_images.normal;
}

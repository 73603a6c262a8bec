#include <zorui/controls/combo_box.h>

#include "controls/combo_box/drop_arrow.h"
#include "core/drawing/surface.h"

#include <zorui/core/layered_window.h>

using namespace zorui;

namespace {

constexpr int kArrowHalfSize = 3;

bool IsInsideMagicWindow(CWindow window) {
    for (CWindow ancestor = window.GetParent(); ancestor; ancestor = ancestor.GetParent()) {
        if (ZorUI_IsMagicWindow(ancestor)) {
            return true;
        }
    }
    return false;
}

/// Only a window without WS_CHILD can be layered.
void SetListMagic(CWindow list, bool magic) {
    if (!list.IsWindow() || magic == (ZorUI_IsMagicWindow(list) != FALSE)) {
        return;
    }
    if (magic) {
        list.ModifyStyle(WS_CHILD, 0);
        SetOpaqueMagic(list, true);
    } else {
        SetOpaqueMagic(list, false);
        list.ModifyStyle(0, WS_CHILD);
    }
}

void SetComboAnimation(BOOL on) {
    ::SystemParametersInfoW(SPI_SETCOMBOBOXANIMATION, 0, FromParam<void*>(ToParam(on)), 0);
}

/// Returns whether it was on.
bool SwitchComboAnimationOff() {
    BOOL on = FALSE;
    ::SystemParametersInfoW(SPI_GETCOMBOBOXANIMATION, 0, &on, 0);
    if (on) {
        SetComboAnimation(FALSE);
    }
    return on != FALSE;
}

} // namespace

BOOL DropDownMagicMap::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                            DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Observe(WM_CTLCOLORLISTBOX, &DropDownMagicMap::OnListAboutToPaint)
        .Observe(WM_DESTROY, &DropDownMagicMap::OnDestroy)
        .Handled();
}

void DropDownMagicMap::OnListAboutToPaint(const Message& message) {
    const CWindow list = message.Control();
    m_dropDownList = list.m_hWnd;
    SetListMagic(list, IsInsideMagicWindow(message.window));
    if (ZorUI_GetOSVersion() == ZOR_OS_XP) {
        list.SetWindowPos(HWND_TOPMOST, {}, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    }
}

void DropDownMagicMap::OnDestroy() {
    const HWND list = m_dropDownList;
    m_dropDownList = nullptr;
    SetListMagic(list, false);
}

CZorComboBox::CZorComboBox() : CZorMouseHover(this), m_edit(this, kEditMap) {}

WindowClass CZorComboBox::GetWindowClass() const {
    return {.name = L"Zor_ComboBox"};
}

BOOL CZorComboBox::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                        DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain<CZorComboSetDropDownMagicMapT<CZorComboBox>>()
        .On(WM_CREATE, &CZorComboBox::OnCreate)
        .On(WM_PAINT, &CZorComboBox::OnPaint)
        .OnRange(WM_LBUTTONDOWN, WM_MOUSEWHEEL, &CZorComboBox::OnMouseButton)
        .On({WM_CTLCOLOREDIT, WM_CTLCOLORLISTBOX}, [] { return StockBrush(WHITE_BRUSH); })
        .Chain<CZorMouseHover>()
        .DefaultReflection()
        .Handled();
}

LRESULT CZorComboBox::OnCreate(const Message& message) {
    const auto alive = Watch();
    const LRESULT result = message.Default();
    if (alive) {
        Init();
    }
    return result;
}

void CZorComboBox::Init() {
    if (const HWND child = ::GetWindow(m_hWnd, GW_CHILD)) {
        m_edit.SubclassWindow(child);
    }
    m_colors = {};
    Invalidate();
}

HWND CZorComboBox::UnsubclassWindow(BOOL force) {
    m_edit.UnsubclassWindow(force);
    return CWindowImpl::UnsubclassWindow(force);
}

int CZorComboBox::ChangeColor(COLORREF& slot, COLORREF color) {
    slot = color;
    Invalidate();
    return 0;
}

bool CZorComboBox::IsDropForbidden() const {
    return ZorUI_GetOSVersion() == ZOR_OS_XP && GetCount() == 0;
}

void CZorComboBox::OnMouseButton(Message& message) const {
    // After a press the animation stays off for the whole session; hosts count on lists that drop at once.
    if (message.id == WM_LBUTTONDOWN) {
        SwitchComboAnimationOff();
    } else if (message.id == WM_LBUTTONUP && SwitchComboAnimationOff()) {
        SetComboAnimation(TRUE);
    }
    if (!IsDropForbidden()) {
        message.PassOn();
    }
}

// Painting

LRESULT CZorComboBox::OnPaint(const Message& message) {
    const auto alive = Watch();
    const PaintDC dc{m_hWnd, message.DC()};
    const LRESULT result = alive ? DefWindowProc(WM_PRINTCLIENT, ToParam<HDC>(dc), PRF_CLIENT) : 0;
    if (alive) {
        const RECT client = ClientRect();
        FlattenEdge(dc, client);
        FrameSolid(dc, client, kFrameColor);
        PaintButton(dc, client);
    }
    return result;
}

void CZorComboBox::FlattenEdge(HDC dc, const RECT& client) {
    const auto [left, top, right, bottom] = client;
    FillSolid(dc, {left + 1, top + 1, right, top + 2}, kWhiteColor);
    FillSolid(dc, {left + 1, top + 1, left + 2, bottom}, kWhiteColor);
    FillSolid(dc, {left + 1, bottom - 2, right, bottom}, kWhiteColor);
}

void CZorComboBox::PaintButton(HDC dc, const RECT& client) const {
    RECT button = ArrowBoxIn(client);
    button.left -= 2; // The system's button lies inside the sunken edge.
    const RECT face = Deflated(button, 1, 1);

    DrawOutlinedBox(dc, button, kFrameColor, IsHovering() ? m_colors.hotButton : m_colors.button);
    if (IsHovering()) {
        FrameSolid(dc, face, kWhiteColor);
    }
    ZorUI_DrawArrow(dc, face.left, face.top + 2, face.right, face.bottom, m_colors.arrow, kArrowHalfSize,
                    IsWindowEnabled());
}

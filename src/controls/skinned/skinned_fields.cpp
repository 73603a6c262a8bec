#include <zorui/controls/skinned_fields.h>

#include "controls/combo_box/drop_arrow.h"
#include "core/drawing/regions.h"
#include "core/drawing/surface.h"

#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>

using namespace zorui;

namespace {

/// The width of the sunken edge that the system draws around a combo box.
constexpr int kComboEdge = 2;
constexpr COLORREF kEditBorderColor = RGB(102, 102, 102);

RECT DropRectIn(const RECT& client) {
    return {client.right - ::GetSystemMetrics(SM_CXHTHUMB), client.top, client.right, client.bottom};
}

void PaintEditBorder(const Message& message) {
    const CWindow edit = message.window;
    const RECT onScreen = edit.WindowRect();
    const RECT window = RectOf(SizeOf(onScreen));
    RECT inside = Offset(edit.ToScreen(edit.ClientRect()), -onScreen.left, -onScreen.top);
    if (edit.GetStyle() & (WS_VSCROLL | WS_HSCROLL)) {
        message.Default(); // The scroll bars are the system's to paint.
        inside = Deflated(window, inside.top, inside.top);
    }
    const WindowDC dc{edit};
    const ScopedSaveDC unclipped{dc};
    ExcludeFromClip(dc, inside);
    DrawOutlinedBox(dc, window, kEditBorderColor, kWhiteColor);
}

} // namespace

// List box

WindowClass CZorUIControlListBox::GetWindowClass() const {
    return {.name = L"ZorUIControlListBox"};
}

BOOL CZorUIControlListBox::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                                DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain<CZorCheckListBox>()
        .Observe(WM_CREATE, [this] { SetCheckStyle(ZOR_CHECKLIST_NO_BOXES); })
        .Handled();
}

// Combo box

CZorUIControlComboBox::~CZorUIControlComboBox() {
    UnsubclassWindow();
}

WindowClass CZorUIControlComboBox::GetWindowClass() const {
    return {.name = L"ZorUIControlComboBox"};
}

BOOL CZorUIControlComboBox::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                                 DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Observe(WM_CREATE, &CZorUIControlComboBox::CreateDropButton)
        .On(WM_PAINT, &CZorUIControlComboBox::OnPaint)
        .Observe(WM_DESTROY, [this] { m_dropButton.DestroyWindow(); })
        .Observe(WM_SIZE, &CZorUIControlComboBox::LayOutDropButton)
        .Observe(WM_COMMAND, &CZorUIControlComboBox::OnCommand)
        .On({WM_MOUSEMOVE, WM_MOUSELEAVE}, [] {}) // Only the drop button lights up.
        .Chain<CZorComboBox>()
        .Handled();
}

void CZorUIControlComboBox::OnSubclassed() {
    const auto alive = Watch();
    CZorComboBox::OnSubclassed();
    if (alive) {
        CreateDropButton();
    }
}

HWND CZorUIControlComboBox::UnsubclassWindow(BOOL force) {
    const CWindow button = m_dropButton.m_hWnd;
    const HWND window = CZorComboBox::UnsubclassWindow(force);
    button.DestroyWindow();
    return window;
}

void CZorUIControlComboBox::CreateDropButton() {
    const auto alive = Watch();
    if (m_dropButton.Create(m_hWnd, DropRectIn(ClientRect()), nullptr, WS_CHILD | WS_VISIBLE) && alive) {
        DressDropButton();
    }
}

void CZorUIControlComboBox::DressDropButton() {
    const auto alive = Watch();
    m_dropButton.SetImageList(GetArrowImageList());
    if (alive) {
        LayOutDropButton();
    }
}

void CZorUIControlComboBox::LayOutDropButton() const {
    const RECT drop = DropRectIn(ClientRect());
    const SIZE arrow = ImageSize(GetArrowImageList());
    m_dropButton.MoveWindow(
        RectAt({drop.right - arrow.cx - kComboEdge, drop.top + Height(drop) / 2 - arrow.cy / 2}, arrow));
}

HIMAGELIST CZorUIControlComboBox::SetArrowImageList(HIMAGELIST faces) {
    const HIMAGELIST previous = std::exchange(m_arrowFaces, faces);
    if (m_dropButton.IsWindow()) {
        DressDropButton();
    }
    return previous;
}

HIMAGELIST CZorUIControlComboBox::GetArrowImageList() const {
    return m_arrowFaces ? m_arrowFaces : CZorSkinMgrUILib::GetComboArrowImageList();
}

BOOL CZorUIControlComboBox::GetArrowSize(int* width, int* height) const {
    const HIMAGELIST faces = GetArrowImageList();
    if (faces) {
        StoreIfAsked(width, ImageSize(faces).cx);
        StoreIfAsked(height, ImageSize(faces).cy);
    }
    return faces != nullptr;
}

BOOL CZorUIControlComboBox::GetDropRect(RECT* rect) const {
    return IsWindow() && StoreIfAsked(rect, DropRectIn(ClientRect()));
}

void CZorUIControlComboBox::OnCommand(const Message& message) const {
    if (!m_dropButton.m_hWnd || message.Control() != m_dropButton.m_hWnd) {
        return;
    }
    const auto alive = Watch();
    SetFocus();
    if (alive && !IsDropForbidden()) {
        ShowDropDown(!GetDroppedState());
    }
}

LRESULT CZorUIControlComboBox::OnPaint(Message& message) {
    if (!GetArrowImageList()) {
        return message.PassOn();
    }
    const auto alive = Watch();
    const bool ownerDrawn = (GetStyle() & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
    const PaintDC dc{m_hWnd, message.DC()};
    const LRESULT result = alive && !ownerDrawn ? DefWindowProc(WM_PRINTCLIENT, ToParam<HDC>(dc), PRF_CLIENT) : 0;
    if (alive) {
        const RECT client = ClientRect();
        RECT systemArrow = DropRectIn(client);
        systemArrow.left -= kComboEdge;
        FlattenEdge(dc, client);
        FillSolid(dc, Text().empty() ? client : systemArrow, kWhiteColor);
        FrameSolid(dc, client, kFrameColor);
    }
    return result;
}

// Edit box

WindowClass CZorUIControlEditbox::GetWindowClass() const {
    return {.name = L"ZorUIControlEditbox"};
}

BOOL CZorUIControlEditbox::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                                DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId).On(WM_NCPAINT, &PaintEditBorder).Handled();
}

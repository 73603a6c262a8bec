// The toolbar's window, its message map and its settings.
#include "bars/toolbar_ex/toolbar_ex_internals.h"

#include <zorui/access/navigation_messages.h>
#include <zorui/toolkit/gdi.h>

using namespace zorui;

CZorToolBarEx::CZorToolBarEx() : CZorUIAccControl(&m_hWnd) {}

CZorToolBarEx::CZorToolBarEx(const CZorToolBarEx& other) : CZorToolBarEx() {
    *this = other;
}

CZorToolBarEx& CZorToolBarEx::operator=(const CZorToolBarEx&) = default;

CZorToolBarEx::~CZorToolBarEx() {
    ReleaseToolTip(LeaveWindow());
    RemoveAllButtons();
}

WindowClass CZorToolBarEx::GetWindowClass() const {
    return {.name = L"ZorToolBarEx"};
}

BOOL CZorToolBarEx::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                         DWORD mapId) {
    const Message message{window, id, wParam, lParam};
    return MessageWalk(*this, message, result, mapId)
        .Observe(WM_CREATE, &CZorToolBarEx::Init)
        .Observe(WM_DESTROY, &CZorToolBarEx::OnDestroy)
        .On({WM_PAINT, WM_PRINTCLIENT}, &CZorToolBarEx::OnPaint)
        .On(WM_ERASEBKGND, [this] { return HasStyle(ZOR_TBS_TRANSPARENT); })
        .Observe(WM_SIZE, [this] { LayoutChildren(); })
        .On(WM_MOUSEMOVE, &CZorToolBarEx::OnMouseMove)
        .On(WM_MOUSELEAVE, &CZorToolBarEx::OnMouseLeave)
        .Observe(WM_LBUTTONDOWN, &CZorToolBarEx::OnButtonDown)
        .On(WM_LBUTTONUP, &CZorToolBarEx::OnButtonUp)
        .Observe({WM_CANCELMODE, WM_CAPTURECHANGED}, &CZorToolBarEx::OnCancelMode)
        .Observe(WM_KEYDOWN, &CZorToolBarEx::OnKeyDown)
        .Observe(WM_SETFOCUS, &CZorToolBarEx::OnSetFocus)
        .Observe(WM_KILLFOCUS, &CZorToolBarEx::OnKillFocus)
        .On(ZOR_UM_KBNAV_NEXT, &CZorToolBarEx::OnNavigateNext)
        .On(ZOR_UM_KBNAV_FIRST, &CZorToolBarEx::OnNavigateFirst)
        .On(ZOR_UM_KBNAV_TABOUT, &CZorToolBarEx::OnTabOut)
        .OnIf(id == WM_NOTIFY && CToolTipCtrl{GetToolTipWindow()}.Sent(message, TTN_GETDISPINFOW),
              &CZorToolBarEx::OnToolTipText)
        .On(WM_COMMAND, &CZorToolBarEx::OnCommand)
        .Observe({WM_GETOBJECT, ZOR_UM_ACC_FOCUSEVENT}, &CZorToolBarEx::RefreshStaleItems)
        .Chain<CZorUIAccControl>()
        .ForwardNotifications()
        .Handled();
}

void CZorToolBarEx::Init() {
    const auto alive = Watch();
    const CWindow self = m_hWnd;
    self.SetTabStop(true);
    self.ModifyStyleEx(0, WS_EX_CONTROLPARENT); // Else navigation would not let TAB step through the buttons.
    if (alive && HasStyle(ZOR_TBS_TOOLTIPS) && m_ownToolTip.CreatePopup() && alive) {
        AddTool();
    }
}

void CZorToolBarEx::OnSubclassed() {
    const auto alive = Watch();
    Init();
    if (alive) {
        InitAccessibility();
    }
}

void CZorToolBarEx::OnDestroy() {
    const auto alive = Watch();
    RemoveAllButtons();
    if (alive) {
        m_mouse = MouseState{};
        m_notifyWindow = nullptr;
        ReleaseToolTip(m_hWnd);
    }
}

// The receiver

void CZorToolBarEx::SetNotifyWindow(HWND window) {
    if (::IsWindow(window)) {
        m_notifyWindow = window;
    }
}

CWindow CZorToolBarEx::Receiver() const {
    return ::IsWindow(m_notifyWindow) ? CWindow{m_notifyWindow} : GetParent();
}

void CZorToolBarEx::Notify(NMHDR& header, int id, UINT code) const {
    header = {m_hWnd, static_cast<UINT_PTR>(id), code};
    Receiver().Send(WM_NOTIFY, id, &header);
}

void CZorToolBarEx::NotifyButton(int id, UINT code) const {
    NMHDR header{};
    Notify(header, id, code);
}

void CZorToolBarEx::OnCommand(const Message& message) const {
    message.SendTo(Receiver());
}

LRESULT CZorToolBarEx::OnReflectDrawItem(Message& message) const {
    const auto* item = message.As<DRAWITEMSTRUCT>();
    return item && SlotHolding(item->hwndItem) != kNone ? ReflectToChild(message) : message.PassOn();
}

// The look

int CZorToolBarEx::ChangeImages(HIMAGELIST& slot, HIMAGELIST images) {
    if (!images) {
        return -1;
    }
    slot = images;
    Repaint(ClientRect());
    return 0;
}

int CZorToolBarEx::SetImageList(HIMAGELIST images) {
    if (images) {
        m_metrics.image = ImageSize(images);
    }
    return ChangeImages(m_images.normal, images);
}

int CZorToolBarEx::SetFaceImageList(HIMAGELIST images) {
    m_images.faces = images;
    Repaint(ClientRect());
    return 0;
}

void CZorToolBarEx::SetBkColor(COLORREF color) {
    m_background = color;
    Repaint(ClientRect());
}

void CZorToolBarEx::SetFlat(BOOL flat) {
    m_flat = flat != FALSE;
    Repaint(ClientRect());
}

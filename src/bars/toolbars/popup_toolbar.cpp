#include <zorui/bars/popup_toolbar.h>

#include "core/drawing/regions.h"

#include <zorui/access/navigation_messages.h>
#include <zorui/c_api.h>
#include <zorui/controls/bitmap_button.h>
#include <zorui/core/drawing/gdi_holders.h>
#include <zorui/toolkit/gdi.h>

#include <algorithm>

using namespace zorui;

namespace {

constexpr SIZE kGripSize{15, 28};
constexpr int kButtonGap = 2;
constexpr int kButtonClearance = 2; ///< Keeps a tall button off the frame's two lines.
constexpr int kAttachedMargin = 2;
constexpr COLORREF kFrameColor = RGB(38, 71, 107);
constexpr COLORREF kBackgroundColor = RGB(247, 247, 247);

} // namespace

struct CZorTBPopWindow::Button : Pinned {
    ~Button() { control.DestroyWindow(); }

    UniqueBitmap image;
    CZorBmpButton control;
};

CZorTBPopWindow::CZorTBPopWindow() = default;
CZorTBPopWindow::CZorTBPopWindow(const CZorTBPopWindow&) = default;
CZorTBPopWindow& CZorTBPopWindow::operator=(const CZorTBPopWindow&) = default;

CZorTBPopWindow::~CZorTBPopWindow() {
    LeaveWindow();
    RemoveAllButtons();
    m_grip.DestroyWindow();
}

WindowClass CZorTBPopWindow::GetWindowClass() const {
    return {.name = L"ZorTBPopWindow", .style = WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN};
}

BOOL CZorTBPopWindow::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                           DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_CREATE, &CZorTBPopWindow::OnCreate)
        .On(WM_DESTROY, &CZorTBPopWindow::OnDestroy)
        .On(WM_SIZE, [] {})
        .On(WM_ERASEBKGND, [this](Message& message) { PaintBackground(message.DC()); })
        .On(WM_LBUTTONDOWN, &CZorTBPopWindow::OnButtonDown)
        .Observe(WM_LBUTTONUP, &CZorTBPopWindow::HighlightGrip)
        .Observe(WM_MOUSEMOVE, &CZorTBPopWindow::OnMouseMove)
        .Observe(WM_MOUSELEAVE, &CZorTBPopWindow::OnMouseLeave)
        .On(WM_COMMAND, &CZorTBPopWindow::OnCommand)
        .On(WM_NOTIFY, &CZorTBPopWindow::SendToTarget)
        .On(WM_CANCELMODE, [this] { m_grip.SetMoveBarState(ZOR_MOVEBAR_NORMAL); })
        .On(ZOR_UM_TBPOP_HIDE, &CZorTBPopWindow::Hide)
        .Observe(WM_NCACTIVATE, &CZorTBPopWindow::OnNcActivate)
        .Observe(WM_SHOWWINDOW, &CZorTBPopWindow::OnShowWindow)
        .Observe({WM_ACTIVATE, ZOR_UM_KBNAV_FIRST}, [this] { SetFocus(); })
        .Observe(WM_SETFOCUS, &CZorTBPopWindow::OnSetFocus)
        .On(ZOR_UM_KBNAV_ESCAPE, &CZorTBPopWindow::OnEscape)
        .Chain<CZorUIChainAccGetTooltipMsgT>()
        .ReflectNotifications()
        .Handled();
}

void CZorTBPopWindow::OnCreate() {
    const auto alive = Watch();
    // Without SS_NOTIFY the mouse falls through the grip to the popup.
    CWindow{m_grip.Create(m_hWnd, RectOf(kGripSize))}.ModifyStyle(SS_NOTIFY, 0);
    if (alive) {
        RecalcLayout();
    }
    if (alive) {
        ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    }
}

void CZorTBPopWindow::OnDestroy() {
    m_attached = nullptr;
    m_pinned = false;
    m_trackingMouse = false;
    m_grip.DestroyWindow();
}

// Content

BOOL CZorTBPopWindow::AddButton(UINT id, HIMAGELIST images) {
    if (!m_hWnd || !images || HasButton(id)) {
        return FALSE;
    }
    const SIZE image = ImageSize(images);
    const SIZE size{std::min<int>(image.cx, m_barHeight), std::min<int>(image.cy, m_barHeight - kButtonClearance)};

    const auto alive = Watch();
    auto button = std::make_unique<Button>();
    button->image.reset(ZorUI_GetBmpFromImgList(images, 0, ZOR_COLOR_KEY));
    if (!button->control.Create(m_hWnd, RectOf(size), nullptr, 0, 0, id)) {
        return FALSE;
    }
    button->control.SetStyle(ZOR_BMPBUTTON_STATE_BITMAP);
    button->control.SetBmpNormal(button->image.get());
    button->control.MoveWindow(RectOf(size)); // Creation gave it a height of its own.
    button->control.Invalidate();
    if (!alive) {
        return FALSE;
    }
    m_buttonTop = (m_barHeight - size.cy) / 2;
    m_buttons.push_back(std::move(button));
    RecalcLayout();
    return TRUE;
}

// A button leaves the list before its window goes, since that may call the host.

BOOL CZorTBPopWindow::RemoveButtonAt(int index) {
    if (index < 0 || index >= std::ssize(m_buttons)) {
        return FALSE;
    }
    const std::unique_ptr<Button> removed = std::move(m_buttons[index]);
    m_buttons.erase(m_buttons.begin() + index);
    return TRUE;
}

BOOL CZorTBPopWindow::RemoveAllButtons() {
    std::vector<std::unique_ptr<Button>> removed;
    removed.swap(m_buttons);
    return TRUE;
}

int CZorTBPopWindow::FindButton(UINT id) const {
    const auto found = std::ranges::find_if(m_buttons, [id](const auto& button) {
        return button->control.m_hWnd && static_cast<UINT>(button->control.GetDlgCtrlID()) == id;
    });
    return found == m_buttons.end() ? -1 : static_cast<int>(found - m_buttons.begin());
}

BOOL CZorTBPopWindow::AttachWindow(HWND window) {
    if (!m_hWnd || !::IsWindow(window) || HasAttachedWindow()) {
        return FALSE;
    }
    const auto alive = Watch();
    if (!::SetParent(window, m_hWnd) || !alive) {
        return FALSE;
    }
    m_attached = window;
    m_barHeight = Height(CWindow{window}.WindowRect()) + 2 * kAttachedMargin;
    RemoveAllButtons();
    if (alive) {
        RecalcLayout();
    }
    return TRUE;
}

HWND CZorTBPopWindow::DetachWindow(BOOL destroy) {
    const CWindow window{m_attached};
    m_attached = nullptr;
    if (destroy && window.IsWindow()) {
        window.DestroyWindow();
        return nullptr;
    }
    return window;
}

// The grip

void CZorTBPopWindow::SetMoveBarImageList(HIMAGELIST images) {
    if (!images || !m_grip.IsWindow()) {
        return;
    }
    // The grip takes the size and the shape of the first image, and reshapes itself when it is stretched.
    const auto alive = Watch();
    m_grip.SetMoveBarImageList(images);
    if (alive) {
        RecalcLayout();
    }
}

void CZorTBPopWindow::ShowGrip(BOOL show) {
    if (!m_pinned) {
        m_gripShown = show != FALSE;
        RecalcLayout();
    }
}

void CZorTBPopWindow::HighlightGrip(const Message& mouse) {
    m_grip.SetMoveBarState(Contains(GripRect(), mouse.Point()) ? ZOR_MOVEBAR_HOVER : ZOR_MOVEBAR_NORMAL);
}

void CZorTBPopWindow::OnMouseMove(const Message& message) {
    HighlightGrip(message);
    if (!m_trackingMouse) {
        m_trackingMouse = TrackMouseLeave() != FALSE;
    }
}

void CZorTBPopWindow::OnMouseLeave() {
    m_trackingMouse = false;
    m_grip.SetMoveBarState(ZOR_MOVEBAR_NORMAL);
}

void CZorTBPopWindow::OnButtonDown(const Message& message) {
    if (Contains(CloseBoxRect(), message.Point())) {
        Hide();
    } else if (Contains(GripRect(), message.Point())) {
        const auto alive = Watch();
        const int left = WindowRect().left;
        m_grip.SetMoveBarState(ZOR_MOVEBAR_PRESSED);
        Send(WM_NCLBUTTONDOWN, HTCAPTION, message.lParam);
        // A purely vertical drag does not pin.
        if (alive && WindowRect().left != left) {
            m_pinned = true;
        }
    }
}

// Layout

int CZorTBPopWindow::GetContentWidth() const {
    if (HasAttachedWindow()) {
        return Width(CWindow{m_attached}.WindowRect()) + 2 * kAttachedMargin;
    }
    int width = 0;
    for (const auto& button : m_buttons) {
        if (button->control.m_hWnd) {
            width += Width(button->control.ClientRect()) + kButtonGap;
        }
    }
    return width == 0 ? 0 : kButtonGap + width;
}

int CZorTBPopWindow::GetContentRect(RECT* bounds) const {
    const RECT content = ContentRect();
    StoreIfAsked(bounds, content);
    return content.right;
}

RECT CZorTBPopWindow::ContentRect() const {
    return {0, 0, GetContentWidth(), ClientRect().bottom};
}

RECT CZorTBPopWindow::GripRect() const {
    RECT grip = ClientRect();
    grip.left = grip.right - Width(m_grip.WindowRect());
    return grip;
}

RECT CZorTBPopWindow::CloseBoxRect() const {
    const RECT grip = GripRect();
    return Offset(m_closeBox, grip.left, grip.top);
}

void CZorTBPopWindow::RecalcLayout() {
    if (!m_hWnd) {
        return;
    }
    const auto alive = Watch();
    const CWindow self = m_hWnd;
    const int contentWidth = GetContentWidth();
    MoveWindow(RectAt(TopLeft(RectInParent()), {contentWidth + Width(m_grip.ClientRect()), m_barHeight}));
    if (alive) {
        PlaceContent(contentWidth);
    }
    if (alive) {
        m_grip.MoveWindow(GripRect());
    }
    if (alive) {
        self.SetWindowRgn(Shape(), FALSE);
        self.RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

void CZorTBPopWindow::PlaceContent(int width) {
    if (HasAttachedWindow()) {
        CWindow{m_attached}.MoveWindow(Deflated(RectOf({width, m_barHeight}), kAttachedMargin, kAttachedMargin));
    } else {
        LayoutButtons();
    }
}

void CZorTBPopWindow::LayoutButtons() {
    const auto alive = Watch();
    int x = kButtonGap;
    for (std::size_t index = 0; alive && index < m_buttons.size(); ++index) {
        if (const CWindow button = m_buttons[index]->control.m_hWnd) {
            const RECT place = RectAt({x, m_buttonTop}, SizeOf(button.ClientRect()));
            button.MoveWindow(place);
            x = place.right + kButtonGap;
        }
    }
}

UniqueRegion CZorTBPopWindow::Shape() const {
    const RECT grip = GripRect();
    UniqueRegion shape = RectRegion(grip.left > 0 ? RECT{0, 0, grip.left, grip.bottom} : RECT{});
    if (m_gripShown) {
        const UniqueRegion end = WindowRegion(m_grip, TopLeft(grip));
        ::CombineRgn(shape.get(), shape.get(), end ? end.get() : RectRegion(grip).get(), RGN_OR);
    }
    return shape;
}

// Painting

void CZorTBPopWindow::PaintBackground(HDC dc) const {
    for (const RECT& area : {ContentRect(), GripRect()}) {
        if (!IsEmpty(area)) {
            FillSolid(dc, area, kBackgroundColor);
            FrameSolid(dc, area, kFrameColor);
        }
    }
}

LRESULT CZorTBPopWindow::OnPaint(Message& message) const {
    const auto alive = Watch();
    const PaintDC dc{m_hWnd, message.DC()};
    if (alive) {
        const RECT client = ClientRect();
        PaintBackground(CZorUIMemDC{dc, &client});
    }
    return 0;
}

// The notify target

void CZorTBPopWindow::SetNotifyWindow(HWND window) {
    if (::IsWindow(window)) {
        m_notifyWindow = window;
    }
}

HWND CZorTBPopWindow::GetNotifyTarget() const {
    return ::IsWindow(m_notifyWindow) ? m_notifyWindow : GetParent().m_hWnd;
}

void CZorTBPopWindow::OnCommand(const Message& message) const {
    const auto alive = Watch();
    SendToTarget(message);
    if (alive) {
        OnAutoHide();
    }
}

// Showing, hiding and the focus

LRESULT CZorTBPopWindow::OnAutoHide() const {
    if (!m_pinned) {
        Hide();
    }
    return 0;
}

BOOL CZorTBPopWindow::OnEscape() const {
    Hide();
    return TRUE;
}

// Posted, because hiding in the middle of a change of activation would start another.
void CZorTBPopWindow::OnNcActivate(const Message& message) const {
    if (!message.wParam && !m_pinned) {
        Post(ZOR_UM_TBPOP_HIDE);
    }
}

void CZorTBPopWindow::OnShowWindow(const Message& message) {
    if (message.wParam) {
        m_pinned = false;
    }
}

void CZorTBPopWindow::OnSetFocus() const {
    if (HasAttachedWindow()) {
        zorui::Send(m_attached, ZOR_UM_KBNAV_FIRST);
    }
}

// The extended list's life, message map and settings.
#include <zorui/lists/extended_list.h>

#include "lists/cell_windows.h"
#include "lists/extended/child_window.h"
#include "lists/extended/model.h"
#include "lists/report_geometry.h"

#include <zorui/core/resource_module.h>
#include <zorui/core/settings.h>

using namespace zorui;
using namespace zorui::extended_list;

namespace {

constexpr int kToolTipDelay = 370;
constexpr int kFontLeading = 6;
constexpr int kTenthsOfPointPerInch = 720;

COLORREF GridColorOfStyle() {
    return IsUISystemStyleAlways() ? RGB(242, 242, 242) : RGB(218, 218, 218);
}

} // namespace

CZorListViewCtrlEx::CZorListViewCtrlEx()
    : m_gridColor(GridColorOfStyle()), m_model(std::make_unique<Model>()),
      m_child(std::make_unique<ChildWindow>(*this)), m_header(*this) {}

// The child window and the header are let go first, so that neither calls back into a
// half-destroyed control. The host hears of the deleted values last, when the model is empty and
// m_list is cleared; the local rows keep the cells alive until then.
CZorListViewCtrlEx::~CZorListViewCtrlEx() {
    LeaveWindow();
    m_child.reset();
    m_header.UnsubclassWindow();
    const Rows rows = m_model->Clear(); // Before the editor closes, which then has nothing to commit.
    CloseCellWindows();
    DestroyCellToolTip(m_toolTip, std::exchange(m_list, {}));
    ReportDeleted(rows);
}

WindowClass CZorListViewCtrlEx::GetWindowClass() const {
    return {.name = L"ZorListViewCtrlEx"};
}

BOOL CZorListViewCtrlEx::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                              DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_SIZE, &CZorListViewCtrlEx::FitChild)
        .On(WM_DRAWITEM, &CZorListViewCtrlEx::OnDrawItem)
        .On(WM_MEASUREITEM, &CZorListViewCtrlEx::OnMeasureItem)
        .OnIf(id == WM_NOTIFY && lParam != 0, &CZorListViewCtrlEx::OnNotify)
        .Observe(WM_DESTROY, &CZorListViewCtrlEx::OnDestroy)
        .On(ZOR_UM_LISTEX_DEFERREDPAINT, &CZorListViewCtrlEx::OnDeferredPaint)
        .Handled();
}

// The control reacts first and then passes the notification on to the notify window, whose answer
// becomes the result. A click may lead the host to destroy the control, and nothing is passed on
// then. If the control is its own notify window the result is 0, as sending it on would come
// straight back here.
LRESULT CZorListViewCtrlEx::OnNotify(Message& message) {
    const auto alive = Watch();
    const NMHDR& header = *message.As<NMHDR>();
    const bool fromList = header.hwndFrom == m_list;
    if (fromList && header.code == NM_CLICK) {
        OnClick(message.As<NMITEMACTIVATE>()->ptAction);
    } else if (fromList && header.code == NM_DBLCLK) {
        OnDoubleClick(message.As<NMITEMACTIVATE>()->ptAction);
    } else if (fromList && header.code == LVN_ITEMCHANGED) {
        // Some list views leave the first pixels of a row out when they repaint its selection.
        InvalidateItem(m_list, message.As<NMLISTVIEW>()->iItem);
    } else if (header.code == HDN_ITEMCLICKW) {
        // Sent by the header control and passed on by the list view, so hwndFrom is the header,
        // not m_list.
        OnHeaderClick(message.As<NMHEADERW>()->iItem);
    } else if (header.code == HDN_ITEMCHANGEDW) {
        OnColumnChanged();
    }
    return alive && GetNotifyWindow() != m_hWnd ? message.SendTo(GetNotifyWindow()) : 0;
}

// Set-up

HWND CZorListViewCtrlEx::Create(HWND parent, UINT id, DWORD style) {
    if (m_list.IsWindow()) {
        return m_hWnd;
    }
    if (!CreateBasic(parent, id, style)) {
        return nullptr;
    }
    // Lets dialog keyboard navigation reach the list view, the child with WS_TABSTOP.
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    // The style is added after creation, so the list view must ask for the row height again;
    // OnMeasureItem answers.
    m_list.ModifyStyle(0, LVS_OWNERDRAWFIXED);
    m_list.RemeasureRows();
    SubclassListCtrl();
    AttachHeader();
    CreateCellToolTip(m_toolTip, m_list, kToolTipDelay);
    return m_hWnd;
}

// Creates the container and a bare list view, without the owner drawing, subclassing and tool tip
// that Create adds. An existing container is kept. The parent becomes the notify window, replacing
// one set earlier, so SetNotifyWindow belongs after this call.
HWND CZorListViewCtrlEx::CreateBasic(HWND parent, UINT id, DWORD style) {
    if (m_list.IsWindow()) {
        return m_hWnd;
    }
    if (!::IsWindow(parent)) {
        return nullptr;
    }
    if (!m_hWnd && !CWindowImpl::Create(parent, RECT{}, nullptr, style | WS_CHILD | WS_VISIBLE, 0, id)) {
        return nullptr;
    }
    m_settings.notifyWindow = parent;
    return CreateListCtrl() ? m_hWnd : nullptr;
}

HWND CZorListViewCtrlEx::CreateListCtrl() {
    const auto alive = Watch();
    DestroyChild();
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT;
    if (!alive || !m_hWnd || !m_list.Create(m_hWnd, RECT{}, nullptr, kStyle, 0, GetDlgCtrlID())) {
        return nullptr;
    }
    if (m_settings.handler) {
        BOOL handled = FALSE;
        m_settings.handler->OnCreateList(m_list, 0, 0, &handled, 0);
    }
    // The list view was created with an empty rectangle and gets its size here, unless the handler
    // has destroyed the control.
    if (alive) {
        FitChild();
    }
    return alive ? m_list.m_hWnd : nullptr;
}

BOOL CZorListViewCtrlEx::SubclassListCtrl() {
    return m_list.IsWindow() && (m_child->IsWindow() || m_child->SubclassWindow(m_list));
}

void CZorListViewCtrlEx::FitChild() const {
    if (!m_list.IsWindow()) {
        return;
    }
    if (!m_list.HasStyle(WS_CLIPCHILDREN)) {
        m_list.ModifyStyle(0, WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
    }
    m_list.MoveWindow(ClientRect());
}

void CZorListViewCtrlEx::AttachHeader() {
    const CHeaderCtrl header = m_list.GetHeader();
    if (!m_settings.customHeader) {
        m_header.UnsubclassWindow();
    } else if (header && !m_header.IsWindow()) {
        m_header.SubclassWindow(header);
    }
    header.Invalidate();
}

// Tear-down

/// The editor goes before the rows, whose values the host may free as they go.
void CZorListViewCtrlEx::OnChildDestroy() {
    const auto alive = Watch();
    CloseCellWindows();
    if (alive) {
        DeleteAllItems();
    }
    if (alive) {
        m_toolTip.DelTool(ToolInfo::ForWindow(m_list, m_list));
        m_header.UnsubclassWindow();
        // Emptied this late because DeleteAllItems needs the list view and does nothing without
        // it.
        m_list = {};
        m_pointer = {};
    }
}

void CZorListViewCtrlEx::DestroyChild() {
    // A copy of the handle, because OnChildDestroy empties m_list before the window is destroyed.
    if (const CWindow child = m_list) {
        OnChildDestroy(); // Its own WM_DESTROY would come too late, or not at all without the subclass.
        child.DestroyWindow();
    }
}

void CZorListViewCtrlEx::OnDestroy() {
    const auto alive = Watch();
    DestroyCellToolTip(m_toolTip, m_list);
    DestroyChild();
    if (alive.ObjectExists()) {
        m_font.reset();
        // What the host set goes back to its default with the window, so a control that is created
        // again needs its handler, images and comparator set anew.
        m_settings = {};
        m_gridColor = GridColorOfStyle();
        m_deferredPaintPosted = false;
    }
}

// Settings

void CZorListViewCtrlEx::SetNotifyWindow(HWND window) {
    if (::IsWindow(window)) {
        m_settings.notifyWindow = window;
    }
}

// Null is ignored. Rows keep the handler that was set when they were inserted and report their
// deletion to it, so a new handler serves just later rows and the old one must outlive its own.
void CZorListViewCtrlEx::SetHandler(IZorListViewCtrlExMsgHandle* handler) {
    if (handler) {
        m_settings.handler = handler;
    }
}

BOOL CZorListViewCtrlEx::SetCustomHeader(BOOL on) {
    const BOOL previous = std::exchange(m_settings.customHeader, on);
    AttachHeader();
    return previous;
}

void CZorListViewCtrlEx::SetHostPaintsHeader(BOOL backgrounds, BOOL items) {
    m_settings.hostPaintsHeaderBackgrounds = backgrounds;
    m_settings.hostPaintsHeaderItems = items;
    m_header.Invalidate();
}

BOOL CZorListViewCtrlEx::EnableMouseInput(BOOL enable) {
    const BOOL previous = std::exchange(m_settings.mouseInput, enable);
    m_list.RedrawWindow();
    return previous;
}

void CZorListViewCtrlEx::SetExactColumnValues(BOOL on) {
    m_settings.exactColumnValues = on;
    m_list.Invalidate();
}

// Heights below 1 are stored as given, but RowPitch treats them as 1. The list view learns the new
// height when it measures its rows again.
void CZorListViewCtrlEx::SetRowHeight(int height) {
    m_settings.rowHeight = height;
    m_list.Invalidate();
    m_list.RemeasureRows();
}

// Answers -1 without columns or when the font cannot be made, and the old font then stays in use.
int CZorListViewCtrlEx::SetListFont(int pixels) {
    if (GetColumnCount() <= 0) {
        return -1;
    }
    const ClientDC screen{nullptr};
    // A size of 22 pixels at 96 dots per inch gives (22 - 6) * 720 / 96 = 120 tenths, a 12-point
    // font.
    const int tenthsOfPoint = (pixels - kFontLeading) * kTenthsOfPointPerInch / ::GetDeviceCaps(screen, LOGPIXELSY);
    UniqueFont font{CreateHeavyPointFont(tenthsOfPoint, L"MS Serif", screen)};
    if (!font) {
        return -1;
    }
    std::swap(font, m_font); // The old one lives until the list view has let go of it.
    m_list.SetFont(m_font.get());
    return 1;
}

void CZorListViewCtrlEx::ShowCheckBoxes(BOOL show) {
    m_settings.checkBoxes = show;
    m_list.Invalidate();
}

void CZorListViewCtrlEx::SetCheckImages(HIMAGELIST images) {
    m_settings.checkImages = images;
    m_list.Invalidate();
}

void CZorListViewCtrlEx::SetExpandButtonImages(HIMAGELIST images) {
    m_settings.buttonImages = images;
    m_list.Invalidate();
}

void CZorListViewCtrlEx::SetExpandButtonLayout(const ZorListExButtonLayout& layout) {
    m_settings.button = layout;
    m_list.Invalidate();
}

void CZorListViewCtrlEx::SetGridLines(BOOL horizontal, BOOL vertical) {
    if (horizontal != m_settings.horizontalGridLines || vertical != m_settings.verticalGridLines) {
        m_settings.horizontalGridLines = horizontal;
        m_settings.verticalGridLines = vertical;
        m_list.Invalidate();
    }
}

void CZorListViewCtrlEx::SetSelfPaint(BOOL on) {
    m_settings.selfPaint = on;
    m_list.Invalidate();
}

void CZorListViewCtrlEx::SuspendRepaint(BOOL suspend) {
    m_settings.repaintSuspended = suspend;
    // While suspended, the deferred painting skips the page in self-paint mode, so ending the
    // suspension redraws at once.
    if (!suspend) {
        m_list.RedrawWindow();
    }
}

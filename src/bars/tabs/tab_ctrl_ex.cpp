// Tabs, pages, selection and input of CZorTabCtrlEx.
#include <zorui/bars/tab_ctrl_ex.h>

#include "controls/control_defaults.h"

#include <zorui/access/navigation_messages.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/notify.h>

using namespace zorui;

namespace {

constexpr int kNoTab = -1;
constexpr int kPageMargin = 5;

/// Set for the two chords that switch tabs: whether it is the one that goes forward.
std::optional<bool> DirectionOf(const Message& navigation) {
    const auto chord = navigation.LParamAs<DWORD>();
    if (chord != ZOR_CHORD_CTRLTAB && chord != (ZOR_CHORD_SHIFT | ZOR_CHORD_CTRLTAB)) {
        return std::nullopt;
    }
    return !IsBackwards(chord);
}

bool IsSideArrow(UINT key) {
    return key == VK_LEFT || key == VK_RIGHT;
}

} // namespace

CZorTabCtrlEx::CZorTabCtrlEx() : CZorBmpWndMap(this, ZOR_BMPWND_SKINNED), CZorUIDirectDrawTooltip(this) {}

CZorTabCtrlEx::~CZorTabCtrlEx() {
    LeaveWindow();
}

WindowClass CZorTabCtrlEx::GetWindowClass() const {
    return {.name = L"CZorTabCtrlEx"};
}

BOOL CZorTabCtrlEx::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                         DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain<CZorBmpWndMap>()
        .Chain<CZorUIDirectDrawTooltip>()
        .On(WM_CREATE, &CZorTabCtrlEx::OnCreate)
        .On(WM_LBUTTONDOWN, &CZorTabCtrlEx::OnButtonDown)
        .On(ZOR_UM_BMPWND_PAINTCONTENT, [this](const Message& message) { DrawTabs(message.DC()); })
        .Observe(WM_SIZE, &CZorTabCtrlEx::PlacePages)
        .On(WM_KEYDOWN, &CZorTabCtrlEx::OnKeyDown)
        .On(WM_GETDLGCODE, &CZorTabCtrlEx::OnGetDialogCode)
        .Observe(ZOR_UM_TAB_ITEMCHANGED, &CZorTabCtrlEx::Relayout)
        .Observe(WM_NOTIFY, &CZorTabCtrlEx::OnToolTipTextRequest)
        .On({WM_SETFOCUS, WM_KILLFOCUS}, [this] { InvalidateTab(m_curSel); })
        .Handled();
}

void CZorTabCtrlEx::OnCreate() {
    const CWindow control = m_hWnd;
    control.Send(ZOR_UM_TAB_ITEMCHANGED);
    control.ModifyStyleEx(WS_EX_CONTROLPARENT, 0);
}

void CZorTabCtrlEx::OnSubclassed() {
    _CreateToolTip();
    Send(ZOR_UM_TAB_ITEMCHANGED);
}

// Tabs

int CZorTabCtrlEx::AddTab(UINT id, const wchar_t* title, HWND page, BOOL leftAligned, HIMAGELIST icons) {
    CZorTabCtrlExItem tab;
    tab.SetID(id);
    tab.SetTitle(title);
    tab.SetViewWnd(page);
    tab.SetIconList(icons);
    tab.ModifyStyle(leftAligned ? 0 : ZOR_TABEX_RIGHT, 0);
    if (IsWindow()) {
        SIZE extent{};
        GetItemExtent(tab.GetTitle(), &extent);
        tab.SetItemSize(extent);
        if (tab.GetViewWnd() && !AdoptPage(page)) {
            return kNoTab;
        }
    }

    const int index = AddItem(tab);
    InvalidateRect(RowRect());
    SetActivateTab(GetItemCount() - 1);
    return index;
}

BOOL CZorTabCtrlEx::RemoveTab(int index) {
    if (RemoveAt(index) == kNoTab) {
        return FALSE;
    }
    InvalidateRect(RowRect());
    if (index == m_curSel) {
        m_curSel = kNoTab;
    } else if (index < m_curSel) {
        --m_curSel;
    }
    SetActivateTab(index - 1);
    return TRUE;
}

BOOL CZorTabCtrlEx::EnableTab(int index, BOOL enable) {
    CZorTabCtrlExItem* const tab = GetItemAt(index);
    if (tab && !tab->IsItemEnabled() != !enable) {
        tab->ModifyStyle(ZOR_TABEX_DISABLED, enable ? ZOR_TABEX_DISABLED : 0);
        InvalidateTab(index);
    }
    return tab != nullptr;
}

BOOL CZorTabCtrlEx::IsTabEnabled(int index) const {
    const CZorTabCtrlExItem* const tab = GetItemAt(index);
    return tab && tab->IsItemEnabled();
}

BOOL CZorTabCtrlEx::SetTabTipText(int index, const wchar_t* text) {
    CZorTabCtrlExItem* const tab = GetItemAt(index);
    if (!tab || !text) {
        return FALSE;
    }
    tab->SetToolTip(text);
    return TRUE;
}

int CZorTabCtrlEx::GetTabID(int index) const {
    const CZorTabCtrlExItem* const tab = GetItemAt(index);
    return tab ? static_cast<int>(tab->GetID()) : kNoTab;
}

HIMAGELIST CZorTabCtrlEx::SetTabBkImageList(HIMAGELIST faces) {
    if (faces) {
        m_tabImageList = faces;
        m_tabHeight = ImageSize(faces).cy;
    }
    return m_tabImageList;
}

HBITMAP CZorTabCtrlEx::SetTabBkBitmap(HBITMAP background) {
    if (std::exchange(m_bkBitmap, background) != background && background && IsWindow()) {
        Send(ZOR_UM_BMPWND_SETBITMAP, background, 1);
    }
    return background;
}

// Pages

CWindow CZorTabCtrlEx::PageOf(int index) const {
    const CZorTabCtrlExItem* const tab = GetItemAt(index);
    return tab ? tab->GetViewWnd() : nullptr;
}

void CZorTabCtrlEx::GetViewRect(RECT* rect) const {
    if (const CWindow parent = GetParent()) {
        const RECT area = Deflated(ClientRect(), {kPageMargin, m_tabHeight + kPageMargin, kPageMargin, kPageMargin});
        StoreIfAsked(rect, parent.ToClient(ToScreen(area)));
    }
}

void CZorTabCtrlEx::PlacePage(CWindow page) const {
    if (page.IsWindow() && GetParent()) {
        RECT area{};
        GetViewRect(&area);
        page.MoveWindow(area);
    }
}

/// Hidden pages too: a host that sizes the control after adding its tabs selects them later.
void CZorTabCtrlEx::PlacePages() const {
    const auto alive = Watch();
    for (int index = 0; alive && index < GetItemCount(); ++index) {
        PlacePage(PageOf(index));
    }
}

/// False when there is no parent for it, or the control is gone afterwards.
bool CZorTabCtrlEx::AdoptPage(CWindow page) const {
    if (!GetParent()) {
        return false;
    }
    const auto alive = Watch();
    ::SetParent(page, GetParent());
    page.ShowWindow(SW_HIDE);
    if (alive) {
        PlacePage(page);
    }
    return static_cast<bool>(alive);
}

void CZorTabCtrlEx::Relayout() {
    const auto alive = Watch();
    ModifyStyle(0, WS_CLIPCHILDREN);
    SetTabStop(true);
    if (alive && m_bkBitmap) {
        Send(ZOR_UM_BMPWND_SETBITMAP, m_bkBitmap, 1);
    }
    for (int index = 0; alive && GetParent() && index < GetItemCount(); ++index) {
        CZorTabCtrlExItem& tab = *GetItemAt(index);
        if (*tab.GetTitle()) {
            SIZE extent{};
            GetItemExtent(tab.GetTitle(), &extent);
            tab.SetItemSize(extent);
        }
        if (const CWindow page = tab.GetViewWnd(); page.IsWindow()) {
            ::SetParent(page, GetParent());
        }
    }
    if (alive) {
        InvalidateRect(RowRect());
        PlacePages();
    }
}

// Selection

BOOL CZorTabCtrlEx::SetActivateTab(int index) {
    if (index == m_curSel || !IsTabEnabled(index)) {
        return index == m_curSel && GetItemAt(index);
    }
    const int previous = std::exchange(m_curSel, index);
    InvalidateTab(previous);
    InvalidateTab(index);

    const auto alive = Watch();
    if (const CWindow page = PageOf(previous)) {
        page.ShowWindow(SW_HIDE);
    }
    if (const CWindow page = alive ? PageOf(m_curSel) : nullptr) {
        page.ShowWindow(SW_SHOW);
    }
    if (alive) {
        SendNotify(m_hWnd, GetParent(), TCN_SELCHANGE);
    }
    return TRUE;
}

int CZorTabCtrlEx::GetNextTab(BOOL forward) const {
    const int count = GetItemCount();
    const int beforeFirstStep = forward ? -1 : count;
    const int start = GetItemAt(m_curSel) ? m_curSel : beforeFirstStep;
    for (int step = 1; step <= count; ++step) {
        const int index = (start + (forward ? step : count - step)) % count;
        if (index != m_curSel && IsTabEnabled(index)) {
            return index;
        }
    }
    return kNoTab;
}

// Input

void CZorTabCtrlEx::OnButtonDown(const Message& message) {
    const auto alive = Watch();
    if (!HasFocus()) {
        SetFocus();
    }
    if (alive) {
        const int index = HitTest(message.Point());
        InvalidateTab(index);
        SetActivateTab(index);
    }
}

void CZorTabCtrlEx::OnKeyDown(Message& message) {
    if (m_curSel == kNoTab || !IsSideArrow(message.Key())) {
        message.PassOn();
        return;
    }
    const int step = message.Key() == VK_LEFT ? -1 : 1;
    for (int index = m_curSel + step; GetItemAt(index); index += step) {
        if (SetActivateTab(index)) {
            return;
        }
    }
}

LRESULT CZorTabCtrlEx::OnGetDialogCode(const Message& message) const {
    const LRESULT wanted = IsSideArrow(KeyInQuestion(message)) && HasFocus() ? DLGC_WANTARROWS : 0;
    return message.Default() | wanted;
}

LRESULT CZorTabCtrlEx::OnUINavigateNext(const Message& message) {
    const auto forward = DirectionOf(message);
    if (!forward) {
        return FALSE;
    }
    const int next = GetNextTab(*forward);
    if (next == kNoTab) {
        return TRUE;
    }
    // The focus first, as a click takes it: the page that it leaves is still shown, so that a control there
    // can take what was typed into it.
    const auto alive = Watch();
    SetFocus();
    if (alive) {
        SetActivateTab(next);
    }
    return TRUE;
}

LRESULT CZorTabCtrlEx::OnUINavigateToFirst(const Message& message) {
    const auto forward = DirectionOf(message);
    const int index = forward && m_curSel == kNoTab ? GetNextTab(*forward) : m_curSel;
    if (!forward || index == kNoTab) {
        return FALSE;
    }
    const auto alive = Watch();
    SetFocus();
    if (alive) {
        SetActivateTab(index);
    }
    return TRUE;
}

LRESULT CZorTabCtrlEx::OnRestoreFocus() {
    InvalidateTab(m_curSel);
    SetFocus();
    return TRUE;
}

int CZorTabCtrlEx::DetectCurItem() {
    return HitTest(ToClient(CursorPosition()));
}

void CZorTabCtrlEx::OnToolTipTextRequest(const Message& message) const {
    const CZorTabCtrlExItem* const tab = GetItemAt(GetCurItem());
    if (tab && GetToolTip().Sent(message, TTN_GETDISPINFOW)) {
        message.As<NMTTDISPINFOW>()->lpszText = const_cast<wchar_t*>(tab->GetToolTip());
    }
}

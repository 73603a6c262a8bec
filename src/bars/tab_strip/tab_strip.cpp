// Life, message map and settings of CZorTabCtrlRX, and how it reaches its owner and screen readers.
#include <zorui/bars/tab_strip.h>

#include "bars/tab_strip/tab_strip_layout.h"
#include "core/drawing/surface.h"

#include <zorui/access/navigation_messages.h>
#include <zorui/controls/in_place_edit.h>
#include <zorui/core/drawing/image_list.h>
#include <zorui/core/resource_module.h>
#include <zorui/core/settings.h>
#include <zorui/menus/popup_menu.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/module.h>
#include <zorui/toolkit/strings.h>

#include <algorithm>
#include <cstring>

using namespace zorui;

namespace {

constexpr DWORD kTipMap = 2;
constexpr DWORD kEditorMap = 3;
constexpr int kSystemStyleBarHeight = 34;

} // namespace

CZorTabCtrlRX::CZorTabCtrlRX()
    : CZorUIAccControl(this), m_moreItem(nullptr, 0, ZOR_TABRX_KIND_MORE, 0, TRUE),
      m_defaultTabFont(GetUILibFontById(ZOR_IDS_FONT_DEFAULT_TAB)),
      m_editorFont(GetUILibFontById(ZOR_IDS_FONT_DEFAULT_TAB, TRUE)),
      m_normalTabFont(GetUILibFontById(ZOR_IDS_FONT_NORMAL_TAB)),
      m_selectedTabFont(GetUILibFontById(ZOR_IDS_FONT_NORMAL_TAB, TRUE)),
      m_tipHook(static_cast<WindowObject*>(this), kTipMap), m_toolInstance(Module::ResourceInstance()),
      m_renameEdit(static_cast<WindowObject*>(this), kEditorMap) {
    // The item's constructor was given width 0 and so chose the usual width of its kind. The
    // button needs this constant instead, because Relayout reserves the same amount and
    // TabStripLayout builds the button's rectangle from it.
    m_moreItem.width = kMoreButtonWidth;
    if (IsUISystemStyleAlways()) {
        m_metrics.barHeight = kSystemStyleBarHeight;
        m_moreItem.height = m_metrics.defaultTabHeight;
        m_barColor = kWhiteColor;
    }
    SetAccRole(ROLE_SYSTEM_PAGETAB);
}

// The order matters. The window is left first, the editor goes while the fonts are still members,
// and the tip is unhooked before it is destroyed, so that its last messages don't come back
// through the tip map into an object that is being torn down.
CZorTabCtrlRX::~CZorTabCtrlRX() {
    LeaveWindow();
    CWindow{m_renameEdit.UnsubclassWindow()}.DestroyWindow(); // It uses one of the fonts.
    m_tipHook.UnsubclassWindow();
    m_tip.DestroyWindow();
}

WindowClass CZorTabCtrlRX::GetWindowClass() const {
    return {.name = L"ZorTabCtrlRX"};
}

// Serves the control's own window and the hooked windows, which mapId tells apart: the tip was
// hooked with kTipMap, so a press on it reaches HideTip and not OnButtonDown. WM_ERASEBKGND
// answers TRUE so that Windows doesn't clear the background before OnPaint covers it. The hit test
// message carries a screen point, unlike HitTest, which takes client coordinates. The select
// message turns SelectTab's 0 into TRUE for the sender.
BOOL CZorTabCtrlRX::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                         DWORD mapId) {
    const Message received{window, id, wParam, lParam};
    return MessageWalk(*this, received, result, mapId)
        .Observe(WM_CREATE, &CZorTabCtrlRX::Initialize)
        .On({WM_PAINT, WM_PRINTCLIENT}, &CZorTabCtrlRX::OnPaint)
        .On(WM_ERASEBKGND, [] { return TRUE; })
        .Observe(WM_SIZE, &CZorTabCtrlRX::OnSize)
        .On(WM_KEYDOWN, &CZorTabCtrlRX::OnKeyDown)
        .Observe(WM_LBUTTONDOWN, &CZorTabCtrlRX::OnButtonDown)
        .On(WM_MOUSEMOVE, &CZorTabCtrlRX::OnMouseMove)
        .On(WM_LBUTTONUP, &CZorTabCtrlRX::OnButtonUp)
        .Observe(WM_MOUSELEAVE, &CZorTabCtrlRX::OnMouseLeave)
        .Observe(WM_CAPTURECHANGED, &CZorTabCtrlRX::OnCaptureChanged)
        .Observe(WM_RBUTTONUP, [&] { ReportPoint(ZOR_UM_TABRX_CONTEXTMENU, received.Point()); })
        .Observe(WM_LBUTTONDBLCLK, [&] { ReportPoint(ZOR_UM_TABRX_DBLCLK, received.Point()); })
        .Observe(WM_CONTEXTMENU, &CZorTabCtrlRX::OnContextMenu)
        .Observe(WM_DESTROY, &CZorTabCtrlRX::OnDestroy)
        .On(WM_MENURBUTTONUP, &CZorTabCtrlRX::OnMenuRightClick)
        .OnTimer(kShowTipTimer, &CZorTabCtrlRX::OnShowTipTimer)
        .OnTimer(kHideTipTimer, &CZorTabCtrlRX::OnHideTipTimer)
        .Observe(WM_SETFOCUS, &CZorTabCtrlRX::OnSetFocus)
        .Observe(WM_KILLFOCUS, &CZorTabCtrlRX::OnKillFocus)
        .Observe(WM_NOTIFY, &CZorTabCtrlRX::OnTipNotification)
        .OnNotify(ZOR_NM_INPLACEEDIT_ENDEDIT, &CZorTabCtrlRX::OnRenameEnded)
        .On(ZOR_UM_TABRX_BEGINRENAME, &CZorTabCtrlRX::BeginRename)
        .On(ZOR_UM_TABRX_ENDRENAME, &CZorTabCtrlRX::EndRename)
        .On(ZOR_UM_TABRX_HITTEST, [&] { return Layout().HitTest(ToClient(received.Point())); })
        .On(ZOR_UM_TABRX_GETCURSEL, &CZorTabCtrlRX::GetCurSel)
        .On(ZOR_UM_TABRX_SELECT, [&] { return SelectTab(received.WParamAs<int>()) == 0; })
        .On(ZOR_UM_TABRX_GETCOUNT, &CZorTabCtrlRX::GetTabCount)
        .On(ZOR_UM_TABRX_GETITEM, &CZorTabCtrlRX::OnGetItem)
        .On(ZOR_UM_TABRX_CLOSETAB, [&] { return CloseIfUsable(received.WParamAs<int>()); })
        .On(ZOR_UM_KBNAV_NEXT, &CZorTabCtrlRX::OnNavigateNext)
        .On(ZOR_UM_KBNAV_FIRST, &CZorTabCtrlRX::OnNavigateFirst)
        .On(ZOR_UM_KBNAV_TABOUT, &CZorTabCtrlRX::OnTabOut)
        .Chain<CZorUIAccControl>()
        .On({WM_DRAWITEM, WM_MEASUREITEM}, &CZorPopupMenu::OnOwnerDraw)
        .AlternateMap(kTipMap)
        .Observe(WM_LBUTTONDOWN, &CZorTabCtrlRX::HideTip)
        .Handled();
}

// Runs from WM_CREATE or from OnSubclassed. The parent becomes the first receiver of
// notifications, until SetNotifyWnd names another window. WS_EX_CONTROLPARENT lets dialog
// navigation look inside the control for child windows.
void CZorTabCtrlRX::Initialize() {
    const CWindow control = m_hWnd;
    m_notifyWnd = GetParent();
    CreateTip();
    control.SetTabStop(true);
    control.ModifyStyleEx(0, WS_EX_CONTROLPARENT);
}

// A window that existed before it was subclassed sends no further WM_CREATE, so its setup is done
// here, followed by the first layout. Relayout notifies the owner, whose handler may destroy the
// control, hence the check before each later step.
void CZorTabCtrlRX::OnSubclassed() {
    const auto alive = Watch();
    Initialize();
    if (alive) {
        Relayout();
    }
    if (alive) {
        InitAccessibility();
    }
}

void CZorTabCtrlRX::OnSize() {
    const auto alive = Watch();
    // This must come first: it settles how many normal tabs fit, and EnsureVisible then works with
    // the new count. It also calls the owner, so the object may be gone afterwards.
    Relayout();
    if (alive) {
        EnsureVisible(GetTab(GetCurSel()));
    }
    if (alive) {
        AnnounceChange();
    }
}

void CZorTabCtrlRX::OnDestroy() {
    KillTimer(kHideTipTimer);
    KillTimer(kShowTipTimer);
    m_mouseTracking = false;
    m_drag = {};
    // When CancelRename returns false, no member is touched after it. If the object still exists
    // in that case, its destructor destroys the tip.
    if (CancelRename()) {
        m_tip.DestroyWindow();
    }
}

// The caller sets size in its request before sending. The answer is built in a local record and
// cut to the smaller of the two sizes, so a caller with a shorter structure gets just the leading
// part and nothing is written past its end. With a longer structure the tail stays as it was.
BOOL CZorTabCtrlRX::OnGetItem(const Message& message) const {
    const CZorTabCtrlRXItem* const tab = GetTab(message.WParamAs<int>());
    auto* const request = message.As<ZorTabRXItemInfo>();
    if (!tab || !request) {
        return FALSE;
    }
    ZorTabRXItemInfo info{.flags = tab->flags, .id = tab->id};
    CopyTruncated(info.title, ViewOf(tab->GetText()));
    std::memcpy(request, &info, std::min(request->size, info.size));
    return TRUE;
}

// Settings

void CZorTabCtrlRX::SetDefaultImageList(HIMAGELIST cells) {
    // A list whose cells have no height is refused here, because the height becomes that of the
    // default tabs and, in the system style, of the whole bar.
    const int height = ImageSize(cells).cy;
    if (cells == m_defaultImages.list || height == 0) {
        return;
    }
    m_defaultImages.list = cells;
    m_metrics.defaultTabHeight = height;
    if (IsUISystemStyleAlways()) {
        m_metrics.barHeight = height;
    }
}

void CZorTabCtrlRX::SetNormalImageList(HIMAGELIST cells) {
    // Unlike the default list, this one is stored even if its height is 0; the heights of the
    // normal tabs and the more button then keep their last values.
    m_normalImages.list = cells;
    if (const int height = ImageSize(cells).cy) {
        m_metrics.normalTabHeight = m_moreItem.height = height;
    }
}

void CZorTabCtrlRX::SetDefaultBitmap(HBITMAP strip, int count) {
    SetCellsFromStrip(m_defaultImages, &CZorTabCtrlRX::SetDefaultImageList, strip, count);
}

void CZorTabCtrlRX::SetNormalBitmap(HBITMAP strip, int count) {
    SetCellsFromStrip(m_normalImages, &CZorTabCtrlRX::SetNormalImageList, strip, count);
}

void CZorTabCtrlRX::SetMoreBitmap(HBITMAP strip, int count) {
    SetCellsFromStrip(m_moreImages, &CZorTabCtrlRX::SetMoreImageList, strip, count);
}

// Builds an image list from a bitmap strip and passes it to the setter of the matching kind, so
// that heights are updated as for a list from the caller. If the list can't be made, the images in
// use stay.
void CZorTabCtrlRX::SetCellsFromStrip(Cells& cells, void (CZorTabCtrlRX::*install)(HIMAGELIST), HBITMAP strip,
                                      int count) {
    UniqueImageList list{CreateImageListFromBitmap(strip, count, ILC_COLOR24)};
    if (!list) {
        return;
    }
    if (ImageCount(list.get()) > count) { // The columns left over at the end of the strip made further cells.
        ::ImageList_SetImageCount(list.get(), count);
    }
    (this->*install)(list.get());
    // Ownership moves last. Assigning here frees the list made from the previous strip, which the
    // setter has by now replaced as the current one; freeing it earlier would leave a dead handle
    // in use for a moment.
    cells.owned = std::move(list);
}

void CZorTabCtrlRX::SetDefaultTabWidth(int width) {
    SetWidthOfKind(ZOR_TABRX_KIND_DEFAULT, m_metrics.defaultTabWidth, width);
}

void CZorTabCtrlRX::SetNormalTabWidth(int width) {
    SetWidthOfKind(ZOR_TABRX_KIND_NORMAL, m_metrics.normalTabWidth, width);
}

// Changes the setting for a kind and overwrites the width of the existing tabs of that kind,
// including widths given to single tabs. A width equal to the setting returns early and leaves
// such single widths alone. The number of tabs that fit is not worked out here but in the next
// Relayout.
void CZorTabCtrlRX::SetWidthOfKind(UINT kind, int& setting, int width) {
    if (width < 1 || width == setting) {
        return;
    }
    setting = width;
    for (const StripTab& tab : m_tabs) {
        if (tab->kind == kind) {
            tab->width = width;
        }
    }
}

void CZorTabCtrlRX::SetMaxNormalTabs(int count) {
    m_metrics.maxNormalTabs = count;
    RelayoutAndRepaint();
}

void CZorTabCtrlRX::SetNotifyWnd(HWND window) {
    if (::IsWindow(window)) {
        m_notifyWnd = window;
    }
}

void CZorTabCtrlRX::SetToolTipTextLength(int length) {
    if (length > 1) {
        m_textLimit = length;
    }
}

// The owner

LRESULT CZorTabCtrlRX::SendToOwner(UINT id, WPARAM wParam, LPARAM lParam) const {
    // The owner may have been destroyed before the control. The result is then 0, the same as from
    // an owner that doesn't handle the message.
    return ::IsWindow(m_notifyWnd) ? zorui::Send(m_notifyWnd, id, wParam, lParam) : 0;
}

// The meaning of idFrom depends on the code: it is a tab's id for a menu selection or a move, but
// the total width of the tabs for ZOR_NM_TABRX_LAYOUTCHANGED.
void CZorTabCtrlRX::Notify(UINT code, UINT idFrom) const {
    NMHDR header{m_hWnd, idFrom, code};
    SendToOwner(WM_NOTIFY, ToParam(m_hWnd), ToParam(&header));
}

// The answer is read from the query and not from the message's result. An owner that ignores the
// question, or no longer exists, thus leaves the initial value of allow in force.
bool CZorTabCtrlRX::OwnerAllows(UINT code, UINT tabId) const {
    ZorTabRXQuery query{.header = {m_hWnd, tabId, code}};
    SendToOwner(WM_NOTIFY, ToParam(&query.allow), ToParam(&query));
    return query.allow != FALSE;
}

// Screen readers

void CZorTabCtrlRX::AnnounceChange() const {
    Send(ZOR_UM_ACC_FOCUSEVENT, 0, ZOR_ACC_REFRESH_NAMES);
}

// Rebuilds the list of accessible children. Child ids are index + 1, since 0 means the object
// itself in MSAA: three tabs get 1, 2 and 3. Hidden tabs are added too, with an empty rectangle,
// which keeps ids and indexes in step.
int CZorTabCtrlRX::UpdateAccName() {
    RemoveAllChildren();
    SetAccRole(ROLE_SYSTEM_CLIENT);
    const TabStripLayout layout = Layout();
    for (int index = 0; index < GetTabCount(); ++index) {
        const RECT bounds = layout.TabRect(index);
        AddChild(index + 1, m_tabs[index]->GetText(), &bounds, ROLE_SYSTEM_PAGETAB, TRUE, TRUE);
    }
    AddChild(ZOR_TABRX_ACC_MORE, m_moreItem.GetText(), &layout.MoreButton(), ROLE_SYSTEM_BUTTONDROPDOWN, TRUE, TRUE);
    return -1;
}

// Must use the numbering of UpdateAccName: with the tab at index 2 selected the answer is 3. The
// more button is asked first, as a tab stays selected while the button has the focus mark.
int CZorTabCtrlRX::GetCurrentFocusID() {
    if (m_moreItem.IsFocused()) {
        return ZOR_TABRX_ACC_MORE;
    }
    const int selected = GetCurSel();
    return selected == kNoTab ? ZOR_ACC_FOCUS_ON_WINDOW : selected + 1;
}

#include "main_window.h"

#include <zorui/toolkit/gdi.h>

using namespace zorui;

namespace gallery {
namespace {

constexpr POINT kWindowOrigin{40, 40};
constexpr WORD kIndexId = 100;
constexpr int kIndexWidth = 180;
constexpr int kEntryHeight = 22;
constexpr int kEntryIndent = 14;
constexpr COLORREF kEntryColor = RGB(51, 51, 51);
constexpr COLORREF kChosenEntryBackground = RGB(214, 228, 246);
/// The low bits of WM_SYSCOMMAND's wParam are the system's own.
constexpr WPARAM kSystemCommandMask = 0xFFF0;

} // namespace

WindowClass MainWindow::GetWindowClass() const {
    return {.name = L"ZorGallery", .style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN};
}

BOOL MainWindow::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                      DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_SYSCOMMAND, &MainWindow::OnSystemCommand)
        .Chain<CZorNCDrawBase>()
        .Chain(m_tabStops)
        .On(WM_ACTIVATE, &MainWindow::OnActivate)
        .Observe(WM_CREATE, &MainWindow::CreateIndex)
        .Observe(WM_SIZE, &MainWindow::OnSize)
        .Observe(WM_DESTROY, [] { ::PostQuitMessage(0); })
        .OnCommand(kIndexId, &MainWindow::OnIndexCommand)
        .OnIf(id == WM_DRAWITEM && wParam == kIndexId, &MainWindow::OnDrawIndexEntry)
        .Handled();
}

void MainWindow::Open(std::size_t pageIndex) {
    const SIZE wanted{kIndexWidth + kPageSize.cx, kPageSize.cy};
    Create(nullptr, RectAt(kWindowOrigin, wanted), L"ZorUI Gallery");
    const SIZE got = SizeOf(ClientRect());
    MoveWindow(RectAt(kWindowOrigin, {2 * wanted.cx - got.cx, 2 * wanted.cy - got.cy}));
    if (pageIndex < Pages().size()) {
        ShowPage(pageIndex);
    }
    ShowWindow(SW_SHOW);
    // A page may have moved the focus while the window was still hidden, and left it nowhere.
    if (!::IsChild(m_hWnd, ::GetFocus())) {
        m_tabStops.FocusFirstItem();
    }
}

void MainWindow::CreateIndex() {
    constexpr DWORD kStyle = kChildWindowStyle | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED |
                             LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;
    // A list box shows no window text; screen readers take it for the list's name, and its strings for the entries'.
    m_index = CreateWindowOfClass(
        WC_LISTBOXW, {.parent = m_hWnd, .placement = RECT{}, .text = L"Pages", .style = kStyle, .id = kIndexId});
    m_index.Send(LB_SETITEMHEIGHT, 0, kEntryHeight);
    for (const PageInfo& page : Pages()) {
        m_index.Send(LB_ADDSTRING, 0, page.title.c_str());
    }
}

void MainWindow::ShowPage(std::size_t pageIndex) {
    if (m_page) {
        m_page->DestroyWindow();
    }
    m_index.Send(LB_SETCURSEL, pageIndex);
    m_page = Pages()[pageIndex].make();
    m_page->Create(m_hWnd, RectAt({kIndexWidth, 0}, kPageSize), nullptr, WS_CHILD | WS_VISIBLE, WS_EX_CONTROLPARENT);
    m_page->Populate();
    m_page->ListTabStops();
    ListPanes();
    OnSize();
}

// TAB runs from the index into the page and, past the page's last control, back to the index. F6 goes from
// pane to pane. CTRL+TAB is left to the pages' tabs: a manager for it would take it before they could.
void MainWindow::ListPanes() {
    m_tabStops.SetFlags(ZOR_KBNAV_CYCLE);
    m_tabStops.RemoveAllItems();
    m_tabStops.AddItem(m_index);
    m_tabStops.AddItem(*m_page);
    m_panes.RemoveAllObj(FALSE);
    m_panes.AddObj(m_index);
    for (const HWND pane : m_page->Panes()) {
        m_panes.AddObj(pane);
    }
    m_panes.EnableNavigate(TRUE);
}

void MainWindow::OnSize() {
    const RECT client = ClientRect();
    m_index.MoveWindow({0, 0, kIndexWidth, client.bottom});
    if (m_page) {
        m_page->MoveWindow({kIndexWidth, 0, client.right, client.bottom});
    }
}

// The container has given the focus back to where it was when the window was left, for instance to the
// button that opened a message box, if it knew. The default would move it to this window.
LRESULT MainWindow::OnActivate(Message& message) {
    if (LOWORD(message.wParam) == WA_INACTIVE) {
        return message.PassOn();
    }
    if (!::IsChild(m_hWnd, ::GetFocus())) {
        m_tabStops.FocusFirstItem();
    }
    return 0;
}

// ALT and F10 open the menu bar of the page, if it has one, rather than this window's system menu.
LRESULT MainWindow::OnSystemCommand(Message& message) {
    const HWND frame = m_page ? m_page->MenuFrame() : nullptr;
    const bool isMenuKey = (message.wParam & kSystemCommandMask) == SC_KEYMENU && message.lParam != L' ';
    if (!isMenuKey || !frame) {
        return message.PassOn();
    }
    return zorui::Send(frame, WM_SYSCOMMAND, message.wParam, message.lParam);
}

void MainWindow::OnIndexCommand(Message& message) {
    const int chosen = m_index.Send<int>(LB_GETCURSEL);
    if (message.CommandCode() == LBN_SELCHANGE && chosen != LB_ERR) {
        ShowPage(chosen);
        m_index.SetFocus(); // The page may have taken it, and the arrow keys should go on turning pages.
    }
}

void MainWindow::OnDrawIndexEntry(Message& message) {
    const auto& entry = *message.As<DRAWITEMSTRUCT>();
    if (entry.itemID >= Pages().size()) {
        return;
    }
    const bool chosen = entry.itemState & ODS_SELECTED;
    FillSolid(entry.hDC, entry.rcItem, chosen ? kChosenEntryBackground : ::GetSysColor(COLOR_WINDOW));
    const ScopedTextStyle style{entry.hDC, Page::Font(), kEntryColor};
    DrawString(entry.hDC, Pages()[entry.itemID].title, Deflated(entry.rcItem, kEntryIndent, 0),
               DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (entry.itemState & ODS_FOCUS) {
        const RECT mark = Deflated(entry.rcItem, 2, 1);
        ::DrawFocusRect(entry.hDC, &mark);
    }
}

} // namespace gallery

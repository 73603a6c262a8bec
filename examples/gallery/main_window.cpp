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

} // namespace

WindowClass MainWindow::GetWindowClass() const {
    return {.name = L"ZorGallery", .style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN};
}

BOOL MainWindow::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                      DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain<CZorNCDrawBase>()
        .Observe(WM_CREATE, &MainWindow::CreateIndex)
        .Observe(WM_SIZE, &MainWindow::OnSize)
        .Observe(WM_DESTROY, [] { ::PostQuitMessage(0); })
        .On(WM_SETFOCUS, [this] { m_index.SetFocus(); })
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
}

void MainWindow::CreateIndex() {
    constexpr DWORD kStyle =
        kChildWindowStyle | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT;
    m_index =
        CreateWindowOfClass(WC_LISTBOXW, {.parent = m_hWnd, .placement = RECT{}, .style = kStyle, .id = kIndexId});
    m_index.Send(LB_SETITEMHEIGHT, 0, kEntryHeight);
    for (const PageInfo& page : Pages()) {
        m_index.Send(LB_ADDSTRING, 0, &page);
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

void MainWindow::ListPanes() {
    for (auto* stops : std::initializer_list<CZorUIKeyboardNavigateObjMgr*>{&m_f6Stops, &m_ctrlTabStops}) {
        stops->RemoveAllObj(FALSE);
        stops->AddObj(m_index);
        stops->AddObj(m_page->m_hWnd);
        stops->EnableNavigate(TRUE);
    }
}

void MainWindow::OnSize() {
    const RECT client = ClientRect();
    m_index.MoveWindow({0, 0, kIndexWidth, client.bottom});
    if (m_page) {
        m_page->MoveWindow({kIndexWidth, 0, client.right, client.bottom});
    }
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
}

} // namespace gallery

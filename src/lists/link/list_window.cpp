// The link list's life, message map and settings.
#include <zorui/lists/link_list.h>

#include "lists/cell_windows.h"
#include "lists/report_geometry.h"

#include <zorui/toolkit/gdi.h>

using namespace zorui;

namespace {

/// Some list views leave the first pixels of a row out when they repaint its selection.
LRESULT RepaintChangedItem(Message& message) {
    InvalidateItem(message.window, message.As<NMLISTVIEW>()->iItem);
    return message.PassOn();
}

} // namespace

CZorListViewCtrlLink::~CZorListViewCtrlLink() {
    const HWND list = LeaveWindow();
    CloseLink();
    DestroyCellToolTip(m_toolTip, list);
}

BOOL CZorListViewCtrlLink::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                                DWORD mapId) {
    const Message message{window, id, wParam, lParam};
    const bool isTextRequest = m_toolTip.Sent(message, TTN_GETDISPINFOW);
    const bool isTipShowing = m_toolTip.Sent(message, TTN_SHOW);
    const auto answerTrue = [] { return TRUE; };
    return MessageWalk(*this, message, result, mapId)
        .On(WM_CREATE, &CZorListViewCtrlLink::OnCreate)
        .Observe(WM_DESTROY, &CZorListViewCtrlLink::TearDown)
        .On(WM_SETFONT, &CZorListViewCtrlLink::OnSetFont)
        .On(Reflected(WM_DRAWITEM), &CZorListViewCtrlLink::OnDrawItem)
        .On(Reflected(WM_MEASUREITEM), answerTrue)
        .OnReflectedNotify(LVN_ITEMCHANGED, &RepaintChangedItem)
        .OnRange(WM_MOUSEFIRST, WM_MOUSELAST, [this](Message& mouse) { RelayToCellToolTip(m_toolTip, mouse); })
        .Observe(WM_MOUSEMOVE, &CZorListViewCtrlLink::OnMouseMove)
        .Observe(WM_MOUSELEAVE, &CZorListViewCtrlLink::OnMouseLeave)
        .Observe(WM_LBUTTONDOWN, &CZorListViewCtrlLink::OnButtonDown)
        .Observe({WM_HSCROLL, WM_VSCROLL, WM_MOUSEWHEEL}, &CZorListViewCtrlLink::CloseLink)
        .Observe(WM_PAINT, &CZorListViewCtrlLink::CloseStaleLink)
        .OnCommandCode(BN_CLICKED, &CZorListViewCtrlLink::OnLinkClick)
        .OnIf(isTextRequest, &CZorListViewCtrlLink::OnToolTipText)
        .OnIf(isTipShowing, &CZorListViewCtrlLink::OnToolTipShow)
        .OnNotify(HDN_ITEMCHANGINGA, &CZorListViewCtrlLink::OnColumnChanging)
        .OnNotify(HDN_ITEMCHANGINGW, &CZorListViewCtrlLink::OnColumnChanging)
        .OnNotify(HDN_DIVIDERDBLCLICKA, answerTrue) // Refused: it would fit the column to the markup.
        .OnNotify(HDN_DIVIDERDBLCLICKW, answerTrue)
        .Handled();
}

// Life

LRESULT CZorListViewCtrlLink::OnCreate(Message& message) {
    const auto alive = Watch();
    const LRESULT result = message.Default();
    if (alive) {
        SetUp();
    }
    return result;
}

void CZorListViewCtrlLink::OnSubclassed() {
    SetUp();
}

void CZorListViewCtrlLink::SetUp() {
    m_hotItem = -1;
    m_hotColumn = -1;
    m_suffixGap = kDefaultSuffixGap;
    m_iconOffset = kDefaultIconOffset;
    if (const HWND header = GetHeader(); header && header != m_header) {
        m_header.UnsubclassWindow();
        m_header.SubclassWindow(header);
    }
    ModifyStyle(0, WS_CLIPSIBLINGS | WS_CLIPCHILDREN | LVS_OWNERDRAWFIXED);
    if (!m_linkFont) {
        MakeLinkFont();
    }
    CreateCellToolTip(m_toolTip, m_hWnd, m_toolTipDelay);
}

void CZorListViewCtrlLink::TearDown() {
    DestroyCellToolTip(m_toolTip, m_hWnd);
    const UniqueFont font = std::move(m_linkFont); // The link window uses it to the last.
    CloseLink();
}

// Fonts

HFONT CZorListViewCtrlLink::GetListFont() const {
    const HFONT font = m_listFont ? m_listFont : GetFont();
    return font ? font : DefaultGuiFont();
}

void CZorListViewCtrlLink::SetListFont(HFONT font) {
    m_listFont = font;
    if (m_hWnd) {
        Invalidate();
        MakeLinkFont();
    }
}

LRESULT CZorListViewCtrlLink::OnSetFont(Message& message) {
    const auto alive = Watch();
    const LRESULT result = message.Default();
    if (alive) {
        MakeLinkFont();
    }
    return result;
}

void CZorListViewCtrlLink::MakeLinkFont() {
    LOGFONTW description{};
    ::GetObjectW(GetListFont(), sizeof description, &description);
    description.lfUnderline = TRUE;
    const UniqueFont replaced = std::exchange(m_linkFont, UniqueFont{::CreateFontIndirectW(&description)});
    CloseLink();
}

// Settings

void CZorListViewCtrlLink::ShowSortMark(BOOL show) {
    m_header.ShowSortMark(show);
    m_header.Invalidate();
}

void CZorListViewCtrlLink::SetCellTextColor(COLORREF color) {
    m_textColor = color;
    Invalidate();
}

void CZorListViewCtrlLink::SetLinkColor(COLORREF color) {
    m_linkColor = color;
    Invalidate();
}

void CZorListViewCtrlLink::SetSuffixGap(int gap) {
    m_suffixGap = gap;
    Invalidate();
}

void CZorListViewCtrlLink::SetIconOffset(int offset) {
    m_iconOffset = offset;
    Invalidate();
}

int CZorListViewCtrlLink::SetToolTipDelay(int milliseconds) {
    if (milliseconds != m_toolTipDelay) {
        m_toolTip.SetDelayTime(TTDT_AUTOMATIC, milliseconds);
    }
    return std::exchange(m_toolTipDelay, milliseconds);
}

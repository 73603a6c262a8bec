// The tip of CZorTabCtrlRX, which lies over a tab whose title is cut and shows all of it.
#include "bars/tab_strip/tab_strip_layout.h"
#include "core/drawing/surface.h"

#include <zorui/core/monitor.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

#include <algorithm>

using namespace zorui;

namespace {

constexpr int kTipIndent = 2;
/// How long the tip stays, in multiples of the time that it takes to appear.
constexpr int kTipDuration = 5;

int WidthOfTip(CToolTipCtrl tip, std::wstring_view text) {
    const ClientDC dc{tip};
    const ScopedSelect font{dc, tip.GetFont()};
    RECT bounds = RectOf(TextExtent(dc, text));
    tip.AdjustRect(bounds, TRUE);
    return Width(bounds);
}

} // namespace

void CZorTabCtrlRX::CreateTip() {
    if (!m_tip.CreatePopup()) {
        return;
    }
    m_tip.SetTipBkColor(kWhiteColor);
    m_tip.SetTipTextColor(kBlackColor);
    m_tool = ToolInfo::ForWindow(m_hWnd, m_hWnd, m_toolInstance, TTF_TRACK | TTF_ABSOLUTE);
    m_tip.AddTool(m_tool);
    m_tipHook.SubclassWindow(m_tip);
    HideTip();
}

std::wstring CZorTabCtrlRX::TipTextOf(const CZorTabCtrlRXItem& tab) const {
    return std::wstring{ViewOf(tab.GetText()).substr(0, m_textLimit - 1)};
}

void CZorTabCtrlRX::ShowTip(int index) {
    RECT tab{};
    GetTabScreenRect(index, &tab);
    if (IsEmpty(tab)) {
        return;
    }
    RECT screen{};
    CZorUIMonitor::GetVirtualScreenRect(&screen);
    const CToolTipCtrl tip = m_tip.m_hWnd; // The tip asks for its text, and so reaches the owner.
    const ToolInfo tool = m_tool;
    const LONG rightmost = screen.right - WidthOfTip(tip, TipTextOf(*m_tabs[index]));
    tip.TrackPosition({std::max(screen.left, std::min(tab.left + kTipIndent, rightmost)), tab.top});
    tip.TrackActivate(tool, TRUE);
}

void CZorTabCtrlRX::HideTip() const {
    if (m_tip.m_hWnd) {
        m_tip.TrackActivate(ToolInfo{m_tool}, FALSE);
    }
}

void CZorTabCtrlRX::FollowCursorWithTip() {
    if (!m_tip.IsWindow()) {
        return;
    }
    KillTimer(kShowTipTimer);
    const int hit = HitTestAtCursor();
    const int shownFor = m_tipShownIndex;
    if (shownFor != hit) {
        m_tipShownIndex = kNoTab;
    }

    if (hit == ZOR_TABRX_HIT_OUTSIDE || hit != m_hoverIndex) {
        HideTip();
    } else if (shownFor == kNoTab && IsTab(hit) && m_tip.HasCurrentTool()) {
        ShowTip(hit);
    } else if (shownFor == kNoTab) {
        SetTimer(kShowTipTimer, m_tip.GetDelayTime(TTDT_INITIAL));
    }
}

/// Runs on until the mouse moves, and so takes the tip away once the cursor has left it.
void CZorTabCtrlRX::OnShowTipTimer() {
    if (IsTab(HitTestAtCursor())) {
        if (m_tipShownIndex != m_hoverIndex) {
            ShowTip(m_hoverIndex);
        }
    } else if (!Contains(m_tip.WindowRect(), CursorPosition())) {
        HideTip();
    }
}

void CZorTabCtrlRX::OnHideTipTimer() const {
    KillTimer(kHideTipTimer);
    HideTip();
}

void CZorTabCtrlRX::OnTipNotification(const Message& message) {
    if (m_tip.Sent(message, TTN_GETDISPINFOW)) {
        OfferTipText(*message.As<NMTTDISPINFOW>());
    } else if (m_tip.Sent(message, TTN_SHOW)) {
        m_tipShownIndex = HitTestAtCursor();
        SetTimer(kHideTipTimer, kTipDuration * m_tip.GetDelayTime(TTDT_INITIAL));
    } else if (m_tip.Sent(message, TTN_POP)) {
        const auto alive = Watch();
        const int hit = Send<int>(ZOR_UM_TABRX_HITTEST, 0, PackPoint(CursorPosition()));
        if (alive && !IsTab(hit)) {
            InvalidateTab(m_hoverIndex);
        }
    }
}

void CZorTabCtrlRX::OfferTipText(NMTTDISPINFOW& request) {
    const StripTab tab = TabAt(m_hoverIndex);
    if (!tab || !tab->text) {
        return;
    }
    const auto [left, top, right, bottom] = Layout().TabRect(m_hoverIndex);
    const auto alive = Watch();
    if (!DrawItem(ClientDC{m_hWnd}, left, top, right, bottom, tab.get(), TRUE) && alive) {
        m_tipText = TipTextOf(*tab);
        request.lpszText = m_tipText.data();
    }
}

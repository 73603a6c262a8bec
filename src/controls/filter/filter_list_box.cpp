#include <zorui/controls/filter_popup.h>

#include <zorui/toolkit/notify.h>
#include <zorui/toolkit/strings.h>

#include <algorithm>

using namespace zorui;

namespace {

constexpr int kNoEntry = CZorUIFilterListBox::kNoItem;

/// Where a key moves the selection in a list that has entries.
int IndexAfterKey(UINT key, int selection, int count, int entriesPerPage) {
    const int last = count - 1;
    switch (key) {
    case VK_DOWN:
        return selection == last ? 0 : selection + 1;
    case VK_UP:
        return selection == 0 ? last : std::max(selection - 1, kNoEntry);
    case VK_HOME:
        return 0;
    case VK_END:
        return last;
    case VK_NEXT:
        return std::clamp(selection + entriesPerPage, 0, last);
    case VK_PRIOR:
        return std::clamp(selection - entriesPerPage, 0, last);
    default:
        return kNoEntry;
    }
}

/// `answer` is a temporary, so a text in its own buffer has to move to that of the request.
void TakeOverAnswer(NMTTDISPINFOW& request, const NMTTDISPINFOW& answer) {
    request.hinst = answer.hinst;
    if (answer.lpszText && answer.lpszText != answer.szText) {
        request.lpszText = answer.lpszText;
    } else {
        CopyTruncated(request.szText, TextIn(answer.szText));
        request.lpszText = request.szText;
    }
}

} // namespace

CZorUIFilterListBox::~CZorUIFilterListBox() {
    LeaveWindow();
}

WindowClass CZorUIFilterListBox::GetWindowClass() const {
    return {.style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS |
                     LBS_OWNERDRAWVARIABLE | LBS_NOTIFY};
}

BOOL CZorUIFilterListBox::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                               DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain<CZorUIDirectDrawTooltip>()
        .OnNotify(TTN_GETDISPINFOW, &CZorUIFilterListBox::OnTipTextRequest)
        .Observe(WM_MOUSEMOVE, &CZorUIFilterListBox::OnMouseMove)
        .On(ZOR_UM_FILTER_LISTKEY, &CZorUIFilterListBox::OnListKey)
        .Observe(WM_KEYDOWN, [this](const Message& message) { message.SendTo(GetParent()); })
        .Observe(WM_VSCROLL, [this] { Reset(); })
        .Handled();
}

int CZorUIFilterListBox::DetectCurItem() {
    const POINT cursor = ToClient(CursorPosition());
    if (!Contains(ClientRect(), cursor) || GetCount() < 1) {
        return kNoItem;
    }
    const LRESULT hit = Send(LB_ITEMFROMPOINT, 0, PackPoint(cursor));
    return HIWORD(hit) == 0 ? LOWORD(hit) : kNoItem;
}

void CZorUIFilterListBox::InvalidateItem(int index) const {
    if (RECT bounds{}; index >= 0 && GetItemRect(index, &bounds) != LB_ERR) {
        InvalidateRect(bounds);
    }
}

LRESULT CZorUIFilterListBox::NotifyItem(int index) const {
    ZorFilterItemNotify record{{}, index, GetItemData(index)};
    return SendNotify(m_hWnd, GetParent(), ZOR_NM_FILTER_ITEMNOTIFY, record);
}

// The entry's tooltip

void CZorUIFilterListBox::OnMouseMove() {
    if (GetCurItem() == kNoItem) {
        GetToolTip().Activate(FALSE);
    }
}

void CZorUIFilterListBox::OnTipTextRequest(Message& message) {
    if (!GetToolTip().Sent(message, TTN_GETDISPINFOW)) {
        message.PassOn();
        return;
    }
    NMTTDISPINFOW& request = *message.As<NMTTDISPINFOW>();
    ZorFilterTipText record{request, DetectCurItem()};
    if (record.index == kNoItem) {
        return;
    }
    const HWND tip = GetToolTip();
    record.info.lpszText = record.info.szText;
    SendNotify(m_hWnd, GetParent(), ZOR_NM_FILTER_GETTIPTEXT, record);
    TakeOverAnswer(request, record.info);
    FollowMagicWindowFlag(tip);
}

// Keys

int CZorUIFilterListBox::EntriesPerPage() const {
    return Height(ClientRect()) / std::max(GetItemHeight(0), 1);
}

void CZorUIFilterListBox::OnListKey(const Message& message) {
    const auto alive = Watch();
    if (const int count = GetCount(); count > 0) {
        InvalidateItem(m_currentIndex);
        m_previousIndex = GetCurSel();
        m_currentIndex = IndexAfterKey(message.Key(), m_previousIndex, count, EntriesPerPage());
        if (m_currentIndex != m_previousIndex) {
            InvalidateItem(m_previousIndex);
            InvalidateItem(m_currentIndex);
            SetCurSel(m_currentIndex);
        }
    }
    if (alive) {
        Reset();
    }
}

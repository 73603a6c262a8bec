// CZorUIFilterPopupWndMap: the host's messages, and opening and closing the drop-down.
#include <zorui/controls/filter_popup_map.h>

#include "controls/filter/entries.h"

#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/notify.h>
#include <zorui/toolkit/strings.h>

using namespace zorui;

namespace {

using Map = CZorUIFilterPopupWndMap;

constexpr int kFailed = -1;
constexpr std::size_t kMostMeasuredCharacters = 128;
constexpr COLORREF kStandardSelectionColor = RGB(4, 146, 217);

bool IsOption(int index) {
    return index >= 0 && index < ZOR_FILTER_OPTION_COUNT;
}

} // namespace

Map::~CZorUIFilterPopupWndMap() {
    StopWatchingClicks();
}

BOOL Map::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result, DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Observe(WM_CREATE, &Map::OnHostCreate)
        .Observe(WM_DESTROY, &Map::OnHostDestroy)
        .Observe(WM_KILLFOCUS, &Map::OnHostKillFocus)
        .On(WM_KEYDOWN, &Map::OnHostKeyDown)
        .Observe(WM_CHAR, &Map::OnHostChar)
        .Observe(WM_COMMAND, &Map::OnHostCommand)
        .On(ZOR_UM_FILTER_GETOPTION, [this](const Message& message) { return GetOption(message.LParamAs<int>()); })
        .On(ZOR_UM_FILTER_GETEDITTEXT, [] { return 0; })
        .On(ZOR_UM_FILTER_DRAWITEM, &Map::ForwardToReceiver)
        .On(ZOR_UM_FILTER_MEASUREITEM, &Map::OnMeasureEntry)
        .Observe(ZOR_UM_FILTER_CLOSE, [this] { ClosePopup(TRUE); })
        .On(ZOR_UM_FILTER_GETLINEHEIGHT, &Map::MeasureLineHeight)
        .On(ZOR_UM_FILTER_GETPOPUP, [this] { return m_popup ? m_popup->m_hWnd : nullptr; })
        .On(WM_NOTIFY, &Map::OnHostNotify)
        .On(WM_MOUSEWHEEL, [this](const Message& message) { ScrollByWheel(List(), message); })
        .Handled();
}

// Settings

BOOL Map::SetOption(int index, DWORD value) {
    if (IsOption(index)) {
        m_options[static_cast<std::size_t>(index)] = value;
    }
    return IsOption(index);
}

DWORD Map::GetOption(int index) const {
    return IsOption(index) ? m_options[static_cast<std::size_t>(index)] : 0;
}

void Map::UseStandardColors() {
    SetOption(ZOR_FILTER_OPTION_TEXTCOLOR, RGB(0, 0, 0));
    SetOption(ZOR_FILTER_OPTION_MATCHCOLOR, RGB(0, 0, 0));
    SetOption(ZOR_FILTER_OPTION_SELECTIONCOLOR, kStandardSelectionColor);
}

int Map::SetDefaultItemHeight(int height) {
    return height < 1 ? m_defaultItemHeight : std::exchange(m_defaultItemHeight, height);
}

int Map::SetPopupWidth(int width) {
    return width < 1 ? m_popupWidth : std::exchange(m_popupWidth, width);
}

BOOL Map::SetAlignToHost(BOOL align) {
    if (Popup()) {
        m_popup->SetAlignToHost(align);
    }
    return Popup() != nullptr;
}

BOOL Map::IsAlignToHost() const {
    return Popup() && m_popup->IsAlignToHost();
}

HFONT Map::SetPopupFont(HFONT font) {
    return Popup() ? m_popup->SetEntryFont(font) : nullptr;
}

HFONT Map::GetPopupFont() const {
    return Popup() ? m_popup->GetEntryFont() : nullptr;
}

// The window

CZorUIFilterPopupWnd* Map::Popup() const {
    return m_host && m_popup && m_popup->m_hWnd ? m_popup.get() : nullptr;
}

CListBox Map::List() const {
    return Popup() ? m_popup->GetList().m_hWnd : nullptr;
}

HWND Map::FilterReceiver() const {
    return NotifyTarget(m_host, m_notifyWindow);
}

BOOL Map::CreatePopup() {
    if (!m_host.Window().IsWindow()) {
        return FALSE;
    }
    if (!m_popup) {
        m_popup = std::make_unique<CZorUIFilterPopupWnd>();
    }
    m_popup->SetHost(m_host);
    return m_popup->IsWindow() || m_popup->Create(nullptr, RectOf({m_popupWidth, 0}));
}

BOOL Map::DestroyPopup() {
    return m_popup && m_popup->DestroyWindow();
}

BOOL Map::IsPopupVisible() const {
    return Popup() && m_popup->IsWindowVisible();
}

void Map::WatchClicks() {
    if (m_hookedHost != m_host) {
        StopWatchingClicks();
    }
    m_hookedHost = m_host;
    InstallFilterHook(m_host);
}

void Map::StopWatchingClicks() {
    if (m_hookedHost) {
        RemoveFilterHook(m_hookedHost);
        m_hookedHost = nullptr;
    }
}

// Opening and closing

/// Lets the notify window choose the position, and makes sure of the drop-down. Nothing if it cannot open.
std::optional<Map::Position> Map::PrepareShow(const POINT* point, int placement) {
    if (!m_host.Window().IsWindow() || (!point && placement == ZOR_FILTER_PLACE_EXACT)) {
        return std::nullopt;
    }
    const auto alive = m_host.Watch();
    Position position{point ? *point : POINT{}, placement};
    if (ZorFilterPosition wish{}; SendNotify(m_host, FilterReceiver(), ZOR_NM_FILTER_GETPOSITION, wish)) {
        position = {wish.position, ZOR_FILTER_PLACE_EXACT};
    }
    return alive && CreatePopup() ? std::optional{position} : std::nullopt;
}

int Map::ShowFilterPopup(const POINT* point, int placement) {
    const auto alive = m_host.Watch();
    const auto position = PrepareShow(point, placement);
    if (!position) {
        return kFailed;
    }
    if (!::IsWindow(FilterReceiver())) {
        return 0;
    }
    ZorFilterQuery query{};
    DWORD showIfEmpty = 0;
    const bool worthAsking = GetEditText(query.text, ZOR_FILTER_MAX_TEXT, &showIfEmpty) > 0 || showIfEmpty;
    const int answer = alive && worthAsking ? QueryEntries(query) : 0;
    if (!alive || answer == ZOR_FILTER_UNCHANGED) {
        return answer;
    }
    if (worthAsking && (query.showOnPositive ? answer > 0 : answer == 0)) {
        Show(*position);
    } else {
        ClosePopup(TRUE);
    }
    return answer;
}

/// The list is not redrawn while it is refilled: that would flicker, and cost more than the filling.
int Map::QueryEntries(ZorFilterQuery& query) {
    const auto alive = m_host.Watch();
    const std::wstring hostText = query.text;
    const CListBox list = List();
    list.SetRedraw(FALSE);
    const auto answer = static_cast<int>(SendNotify(m_host, FilterReceiver(), ZOR_NM_FILTER_QUERY, query));
    if (alive) {
        m_popup->SetFilterText(query.useThisText ? TextIn(query.text) : hostText);
    }
    list.SetRedraw(TRUE);
    list.Invalidate();
    return answer;
}

int Map::ShowPopupAt(const POINT* point, int placement) {
    const auto position = PrepareShow(point, placement);
    return position ? Show(*position) : kFailed;
}

bool Map::Show(const Position& position) {
    if (!Popup()) {
        return false;
    }
    const auto alive = m_host.Watch();
    WatchClicks();
    if (!m_popup->ShowAt(position.point, position.placement, m_popupWidth) || !alive) {
        return false;
    }
    SendNotify(m_host, FilterReceiver(), ZOR_NM_FILTER_SHOWN);
    return true;
}

void Map::ClosePopup(BOOL restore) {
    const auto alive = m_host.Watch();
    StopWatchingClicks();
    // A click has activated the drop-down, and the system would hand the focus to just any window.
    if (IsPopupVisible() && ::GetActiveWindow() == m_popup->m_hWnd) {
        m_host.Window().SetFocus();
    }
    if (alive && Popup()) {
        m_popup->Hide();
    }
    if (alive && restore && m_keepSelection) {
        SetCurSel(GetSavedSel());
    }
}

BOOL Map::HidePopup(BOOL restore) {
    if (!Popup()) {
        return FALSE;
    }
    ClosePopup(restore);
    return TRUE;
}

void Map::ChooseSelection() {
    const auto alive = m_host.Watch();
    ClosePopup(FALSE);
    if (!alive) {
        return;
    }
    if (m_keepSelection && Popup()) {
        m_popup->SetSavedSel(GetCurSel());
    }
    ZorFilterChosen chosen{{}, GetCurSel(), GetSavedSel()};
    SendNotify(m_host, FilterReceiver(), ZOR_NM_FILTER_CHOSEN, chosen);
}

// The host's messages

void Map::OnHostCreate() {
    if (CreatePopup()) {
        WatchClicks();
    }
}

void Map::OnHostDestroy() {
    StopWatchingClicks();
    DestroyPopup();
}

void Map::OnHostKillFocus(const Message& message) {
    CloseUnlessFocusedPopup(message.WParamAs<HWND>());
}

void Map::CloseUnlessFocusedPopup(HWND newFocus) {
    if (Popup() && newFocus != m_popup->m_hWnd) {
        ClosePopup(TRUE);
    }
}

void Map::OnHostKeyDown(Message& message) {
    const UINT key = message.Key();
    const bool isArrow = key == VK_UP || key == VK_DOWN;
    const bool isJump = key == VK_HOME || key == VK_END || key == VK_PRIOR || key == VK_NEXT;
    const bool steersList = (isArrow || isJump) && IsPopupVisible();
    if (steersList) {
        List().Send(ZOR_UM_FILTER_LISTKEY, key);
    } else if (key == VK_RETURN) {
        ChooseSelection();
    }
    if (!steersList || isJump) {
        message.PassOn();
    }
}

void Map::OnHostChar(const Message& message) {
    if (message.Key() == VK_ESCAPE) {
        ClosePopup(TRUE);
    }
}

/// An accelerator's command has the same code, hence the look at the sender.
void Map::OnHostCommand(const Message& message) const {
    if (message.CommandCode() == LBN_SELCHANGE && Popup() && message.Control() == List()) {
        Send(m_host, WM_KEYDOWN, VK_RETURN, kEntryClickKeyData);
    }
}

LRESULT Map::OnHostNotify(const Message& message) const {
    NMHDR* header = message.As<NMHDR>();
    if (!header || !Popup() || header->hwndFrom != m_popup->m_hWnd) {
        return 0;
    }
    if (header->code == ZOR_NM_FILTER_ITEMNOTIFY) {
        return SendNotify(m_host, FilterReceiver(), header->code, *header);
    }
    if (header->code == ZOR_NM_FILTER_GETTIPTEXT) {
        header->hwndFrom = m_host;
        ForwardToReceiver(message);
    }
    return 0;
}

LRESULT Map::ForwardToReceiver(const Message& message) const {
    const HWND receiver = FilterReceiver();
    return receiver ? message.SendTo(receiver) : 0;
}

LRESULT Map::OnMeasureEntry(const Message& message) const {
    const auto height = static_cast<UINT>(m_defaultItemHeight);
    const LRESULT sized = ForwardToReceiver(message);
    if (auto* item = message.As<MEASUREITEMSTRUCT>(); item && !sized) {
        item->itemHeight = height;
    }
    return sized;
}

/// In the system's font, whatever the host's is.
int Map::MeasureLineHeight() const {
    const CWindow host = m_host.Window();
    if (!host.IsWindow()) {
        return 0;
    }
    const std::wstring text = host.Text().substr(0, kMostMeasuredCharacters);
    return TextExtent(ClientDC{host}, text.empty() ? std::wstring_view{L"   "} : text).cy;
}

int Map::GetEditText(wchar_t* buffer, int size, DWORD* showIfEmpty) const {
    if (!buffer || size < 1) {
        return 0;
    }
    buffer[0] = L'\0';
    ZorFilterEditText request{buffer, size, 0};
    Send(m_host, ZOR_UM_FILTER_GETEDITTEXT, 0, &request);
    buffer[size - 1] = L'\0';
    StoreIfAsked(showIfEmpty, request.showIfEmpty);
    return ::lstrlenW(buffer);
}

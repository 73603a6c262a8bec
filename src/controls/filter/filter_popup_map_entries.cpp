// CZorUIFilterPopupWndMap: the entries of the list.
#include <zorui/controls/filter_popup_map.h>

#include <zorui/core/safe_strings.h>
#include <zorui/toolkit/notify.h>
#include <zorui/toolkit/strings.h>

using namespace zorui;

namespace {

using Map = CZorUIFilterPopupWndMap;

constexpr UINT kFlashDelayMs = 100;

} // namespace

int Map::AddString(const wchar_t* text) {
    return text && Popup() ? List().AddString(text) : LB_ERR;
}

int Map::InsertString(int index, const wchar_t* text) {
    return text && index >= 0 && index < GetCount() ? List().InsertString(index, text) : LB_ERR;
}

int Map::AddSeparator(COLORREF color, int size) {
    return AddString(BuildSeparatorMarkup(color, size).c_str());
}

int Map::InsertSeparator(int index, COLORREF color, int size) {
    return InsertString(index, BuildSeparatorMarkup(color, size).c_str());
}

std::wstring Map::BuildSeparatorMarkup(COLORREF color, int size) {
    wchar_t markup[64]{};
    FormatString(markup, std::size(markup), L"<hr color=\"#%02X%02X%02X\" size=%d></hr>", GetRValue(color),
                 GetGValue(color), GetBValue(color), size);
    return markup;
}

BOOL Map::ResetContent() {
    if (!Popup()) {
        return FALSE;
    }
    m_popup->GetList().ResetIndices();
    List().ResetContent();
    return TRUE;
}

int Map::GetCount() const {
    return List().GetCount();
}

int Map::GetItemText(int index, wchar_t* buffer, int size) const {
    if (!buffer || size < 1) {
        return 0;
    }
    return static_cast<int>(CopyTruncated({buffer, static_cast<std::size_t>(size)}, List().ItemText(index)));
}

int Map::SetItemData(int index, DWORD_PTR data) {
    return Popup() ? List().SetItemData(index, data) : LB_ERR;
}

DWORD_PTR Map::GetItemData(int index) const {
    return List().GetItemData(index);
}

int Map::GetCurSel() const {
    return Popup() ? List().GetCurSel() : LB_ERR;
}

int Map::SetCurSel(int index, BOOL save) {
    if (!Popup()) {
        return LB_ERR;
    }
    if (save && index >= LB_ERR && index < GetCount()) {
        m_popup->SetSavedSel(index);
    }
    return List().SetCurSel(index);
}

int Map::GetSavedSel() const {
    return Popup() ? m_popup->GetSavedSel() : LB_ERR;
}

LRESULT Map::SendListMessage(UINT id, WPARAM wParam, LPARAM lParam) {
    return List().Send(id, wParam, lParam);
}

BOOL Map::FlashItem(int index) {
    return index >= 0 && index < GetCount() && m_popup->Start(kFlashDelayMs, 1, &index);
}

BOOL Map::FlashItemByData(DWORD_PTR data) {
    const int count = GetCount();
    for (int index = 0; index < count; ++index) {
        if (GetItemData(index) == data) {
            return FlashItem(index);
        }
    }
    return FALSE;
}

BOOL Map::StopFlash() {
    return Popup() && m_popup->Stop();
}

LRESULT Map::NotifyItem(int index) {
    ZorFilterItemNotify record{{}, index, GetItemData(index)};
    return Popup() ? SendNotify(m_host, FilterReceiver(), ZOR_NM_FILTER_ITEMNOTIFY, record) : 0;
}

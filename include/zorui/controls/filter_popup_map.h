// A drop-down of suggestions for any edit-like window.
//
// The host chains this mixin, answers ZOR_UM_FILTER_GETEDITTEXT ahead of it, and calls `ShowFilterPopup`
// whenever its text changes. The notify window then fills the list:
//
//     LRESULT Owner::OnFilterQuery(Message& message) {          // ZOR_NM_FILTER_QUERY
//         m_edit.ResetContent();
//         for (const auto& name : NamesContaining(message.As<ZorFilterQuery>()->text)) {
//             m_edit.AddString(name.c_str());
//         }
//         return 0;
//     }
//
// Up, Down, Home, End, Page Up and Page Down in the host move the selection; Enter or a click chooses; ESC, or
// a click anywhere else in the thread, closes. filter_protocol.h has the messages and notifications.
// The mixin consumes every WM_NOTIFY and WM_MOUSEWHEEL that reaches it.
#pragma once

#include <zorui/controls/filter_popup.h>

#include <array>
#include <memory>
#include <optional>

/// Has ZOR_UM_FILTER_CLOSE posted to `host` for every click outside it and its drop-down. One hook serves all
/// hosts, on the thread of the first. S_OK, or E_UNEXPECTED when the hook cannot be set.
ZORUI_API HRESULT InstallFilterHook(HWND host);
/// The hook goes with the last host.
ZORUI_API void RemoveFilterHook(HWND host);

/// A copy takes the settings and makes a drop-down of its own.
class ZORUI_API CZorUIFilterPopupWndMap : public zorui::CMessageMap {
public:
    explicit CZorUIFilterPopupWndMap(zorui::HostRef host) : m_host(host) {}
    CZorUIFilterPopupWndMap(const CZorUIFilterPopupWndMap&) = default;
    CZorUIFilterPopupWndMap& operator=(const CZorUIFilterPopupWndMap&) = default;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
    virtual ~CZorUIFilterPopupWndMap();

    // Settings. A setter returns the previous value, unless it says otherwise.

    /// Null means the host's parent.
    HWND SetNotifyWindow(HWND window) { return std::exchange(m_notifyWindow, window); }
    HWND GetNotifyWindow() const { return m_notifyWindow; }

    /// FALSE, and 0 from the getter, for an index that is no ZOR_FILTER_OPTION_.
    BOOL SetOption(int index, DWORD value);
    DWORD GetOption(int index) const;

    /// Whether Enter saves the selection and closing without a choice goes back to the saved one. On at first.
    BOOL SetKeepSelection(BOOL keep) { return std::exchange(m_keepSelection, keep); }
    BOOL IsKeepSelection() const { return m_keepSelection; }

    /// What the mixin proposes in ZOR_UM_FILTER_MEASUREITEM; the library's own popup keeps to 20 pixels.
    /// Values below 1 are ignored, here and for the width.
    int SetDefaultItemHeight(int height);
    int GetDefaultItemHeight() const { return m_defaultItemHeight; }
    int SetPopupWidth(int width);
    int GetPopupWidth() const { return m_popupWidth; }

    // What follows needs the host's window and the drop-down, and answers -1, 0 or FALSE without them.

    /// Whether the drop-down opens under the host rather than under the anchor. Returns TRUE.
    BOOL SetAlignToHost(BOOL align);
    BOOL IsAlignToHost() const;
    /// The font stays the caller's.
    HFONT SetPopupFont(HFONT font);
    HFONT GetPopupFont() const;

    // The window

    /// Done on WM_CREATE and by every show. Returns whether the drop-down exists.
    BOOL CreatePopup();
    BOOL DestroyPopup();

    /// Sends ZOR_NM_FILTER_QUERY, acts on the answer and returns it; without a text it closes and returns 0.
    /// `point`, on the screen, is needed for ZOR_FILTER_PLACE_EXACT alone.
    int ShowFilterPopup(const POINT* point, int placement);
    /// Shows the list as it is. Returns whether it shows, or -1.
    int ShowPopupAt(const POINT* point, int placement);

    /// With `restore`, a kept selection goes back to the saved one.
    void ClosePopup(BOOL restore);
    /// `ClosePopup` that says whether there was a drop-down.
    BOOL HidePopup(BOOL restore);
    BOOL IsPopupVisible() const;

    // Entries

    /// These four return the new entry's index. Inserting needs the index of an existing entry.
    int AddString(const wchar_t* text);
    int InsertString(int index, const wchar_t* text);
    int AddSeparator(COLORREF color, int size);
    int InsertSeparator(int index, COLORREF color, int size);
    /// The text that makes an entry a separator: a rule of that colour and thickness.
    static std::wstring BuildSeparatorMarkup(COLORREF color, int size);

    BOOL ResetContent();
    int GetCount() const;
    /// `size` includes the terminator. Returns the length copied.
    int GetItemText(int index, wchar_t* buffer, int size) const;
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;

    int GetCurSel() const;
    int SetCurSel(int index, BOOL save = FALSE);
    int GetSavedSel() const;

    LRESULT SendListMessage(UINT id, WPARAM wParam = 0, LPARAM lParam = 0);

    /// Repaint an entry once, 100 ms from now.
    BOOL FlashItem(int index);
    BOOL FlashItemByData(DWORD_PTR data);
    BOOL StopFlash();

    /// Sends ZOR_NM_FILTER_ITEMNOTIFY and returns the answer.
    LRESULT NotifyItem(int index);

    /// Asks the host with ZOR_UM_FILTER_GETEDITTEXT and returns the text's length.
    int GetEditText(wchar_t* buffer, int size, DWORD* showIfEmpty = nullptr) const;

protected:
    /// The notify window, else the host's parent.
    HWND FilterReceiver() const;
    int MeasureLineHeight() const;
    /// Black text, and the library's blue behind the selection.
    void UseStandardColors();
    /// What the host's WM_KILLFOCUS does: closes the drop-down unless the focus went to it.
    void CloseUnlessFocusedPopup(HWND newFocus);

private:
    struct Position {
        POINT point;
        int placement;
    };

    /// Null unless both the host and the drop-down have their windows.
    CZorUIFilterPopupWnd* Popup() const;
    /// The same for the list; without a window, messages to it answer 0.
    zorui::CListBox List() const;

    std::optional<Position> PrepareShow(const POINT* point, int placement);
    int QueryEntries(ZorFilterQuery& query);
    bool Show(const Position& position);
    void WatchClicks();
    void StopWatchingClicks();
    void ChooseSelection();

    void OnHostCreate();
    void OnHostDestroy();
    void OnHostKillFocus(const zorui::Message& message);
    void OnHostKeyDown(zorui::Message& message);
    void OnHostChar(const zorui::Message& message);
    void OnHostCommand(const zorui::Message& message) const;
    LRESULT OnHostNotify(const zorui::Message& message) const;
    LRESULT OnMeasureEntry(const zorui::Message& message) const;
    LRESULT ForwardToReceiver(const zorui::Message& message) const;

    zorui::HostRef m_host;
    zorui::Uncopied<std::unique_ptr<CZorUIFilterPopupWnd>> m_popup;
    zorui::Uncopied<HWND> m_hookedHost; ///< The host may have left its window by the time this is destroyed.
    HWND m_notifyWindow = nullptr;
    std::array<DWORD, ZOR_FILTER_OPTION_COUNT> m_options{};
    BOOL m_keepSelection = TRUE;
    int m_defaultItemHeight = 19;
    int m_popupWidth = 200;
};

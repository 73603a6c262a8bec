// The two windows of a filter drop-down. CZorUIFilterPopupWndMap makes and drives them; hosts use that.
#pragma once

#include <zorui/controls/filter_protocol.h>
#include <zorui/core/mixins/flash_window_map.h>
#include <zorui/core/tooltips/direct_draw_tooltip.h>
#include <zorui/toolkit/list_box_ctrl.h>
#include <zorui/toolkit/window_impl.h>

#include <string>
#include <string_view>

/// The list of entries. Its parent draws them, and hears its keys and its requests for tooltip texts.
class ZORUI_API CZorUIFilterListBox : public zorui::CWindowImpl<zorui::CListBox>, public CZorUIDirectDrawTooltip {
public:
    CZorUIFilterListBox() : CZorUIDirectDrawTooltip(this) {}
    CZorUIFilterListBox(const CZorUIFilterListBox& other) : CZorUIFilterListBox() { *this = other; }
    CZorUIFilterListBox& operator=(const CZorUIFilterListBox&) = default;
    ~CZorUIFilterListBox() override;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    int DetectCurItem() override;

    /// The entry that the keys last moved to, and the one that they came from; -1 for none.
    int GetCurIndex() const { return m_currentIndex; }
    int GetPrevIndex() const { return m_previousIndex; }
    void ResetIndices() { m_currentIndex = m_previousIndex = kNoItem; }

    void InvalidateItem(int index) const;

    /// Sends ZOR_NM_FILTER_ITEMNOTIFY to the parent and returns its answer.
    LRESULT NotifyItem(int index) const;

private:
    void OnTipTextRequest(zorui::Message& message);
    void OnMouseMove();
    void OnListKey(const zorui::Message& message);
    int EntriesPerPage() const;

    int m_currentIndex = kNoItem;
    int m_previousIndex = kNoItem;
};

/// The topmost window around the list. It destroys its window with itself.
class ZORUI_API CZorUIFilterPopupWnd : public zorui::CWindowImpl<>, public CZorFlashWndMap {
public:
    CZorUIFilterPopupWnd() : CZorFlashWndMap(this) {}
    CZorUIFilterPopupWnd(const CZorUIFilterPopupWnd& other) : CZorUIFilterPopupWnd() { *this = other; }
    CZorUIFilterPopupWnd& operator=(const CZorUIFilterPopupWnd&) = default;
    ~CZorUIFilterPopupWnd() override;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    CZorUIFilterListBox& GetList() { return m_list; }

    void SetHost(HWND host) { m_hostWindow = host; }
    HWND GetHost() const { return m_hostWindow; }

    /// The font stays the caller's; null means a plain one of 12 pixels. Returns the previous font.
    HFONT SetEntryFont(HFONT font);
    HFONT GetEntryFont() const { return m_font; }

    void SetAlignToHost(BOOL align) { m_alignToHost = align; }
    BOOL IsAlignToHost() const { return m_alignToHost; }

    void SetSavedSel(int index) { m_savedSelection = index; }
    int GetSavedSel() const { return m_savedSelection; }

    /// What is highlighted in the entries. While it is empty the host is asked for its text.
    void SetFilterText(std::wstring_view text) { m_filterText = text.substr(0, ZOR_FILTER_MAX_FILTER - 1); }

    /// Whether a key has reached the popup since it was last placed.
    BOOL IsKeyboardUsed() const { return m_keyboardUsed; }

    /// Sizes the window to its entries and shows it as the ZOR_FILTER_PLACE_ value says, without activating
    /// it; `point` counts for ZOR_FILTER_PLACE_EXACT alone. Without entries it hides. Returns whether it shows.
    bool ShowAt(POINT point, int placement, int width);
    void Hide() const;

private:
    void OnCreate();
    void OnSize() const;
    void OnDrawItem(const zorui::Message& message);
    LRESULT OnMeasureItem(const zorui::Message& message) const;
    void OnActivate(const zorui::Message& message) const;
    void OnActivateApp(const zorui::Message& message) const;
    void OnKillFocus(const zorui::Message& message) const;
    void OnShowWindow(const zorui::Message& message);
    void OnKeyDown(const zorui::Message& message);
    void OnEntryClicked(const zorui::Message& message);
    LRESULT RelayListNotification(const zorui::Message& message) const;
    void OnMouseWheel(const zorui::Message& message);

    int HeightForEntries() const;
    void FollowMagicMode() const;

    CZorUIFilterListBox m_list;
    zorui::CWindow m_hostWindow;
    BOOL m_keyboardUsed = FALSE;
    HFONT m_font = nullptr;
    BOOL m_alignToHost = FALSE;
    int m_savedSelection = 0;
    std::wstring m_filterText;
};

// A push button that opens a list of choices.
//
// The list is a filter drop-down: fill it beforehand, or in answer to ZOR_NM_FILTER_QUERY, and hear the choice
// with ZOR_NM_FILTER_CHOSEN. The owner draws the chosen entry on the button's face.
// The parent must reflect WM_COMMAND: that is how a click, or a dialog key, opens and closes the list.
#pragma once

#include <zorui/controls/button_ex.h>
#include <zorui/controls/filter_popup_map.h>

class CZorUIComboButton;

/// With a ZorComboButtonDrawContent, in every paint. A nonzero answer allows the resize notice.
inline constexpr UINT ZOR_NM_COMBOBTN_DRAWCONTENT = 521;
/// With a ZorComboButtonKeySearch, for a letter key. The answer is the entry to select, or negative for none.
inline constexpr UINT ZOR_NM_COMBOBTN_KEYSEARCH = 523;

struct ZorComboButtonDrawContent {
    NMHDR header;
    DWORD_PTR itemData; ///< Of the saved selection.
    /// Unless the owner sets these, the button draws the part again, over what the owner drew.
    BOOL skipLeftImage;
    BOOL skipRightImage;
    BOOL skipText;
    HDC dc;
    RECT rect; ///< The client area. The owner may set it to what it drew over, which becomes the content size.
    int selection;
    CZorUIComboButton* button;
    int savedSelection; ///< -1 until something is chosen.
};
static_assert(sizeof(void*) != 4 ||
              (offsetof(ZorComboButtonDrawContent, rect) == 32 && sizeof(ZorComboButtonDrawContent) == 60));

struct ZorComboButtonKeySearch {
    NMHDR header;
    WORD key;
    int startIndex; ///< The entry after the selection, wrapping round.
};
static_assert(sizeof(void*) != 4 || sizeof(ZorComboButtonKeySearch) == 20);

/// When the content's width changes, `message` is posted to `window` with the button object in lParam.
struct ZorComboButtonResizeNotify {
    HWND window;
    UINT message;
    DWORD_PTR values[2]; ///< Only kept.
};

class ZORUI_API CZorUIComboButton : public CZorButtonEx, public CZorUIFilterPopupWndMap {
public:
    CZorUIComboButton() : CZorUIFilterPopupWndMap(this) {}
    CZorUIComboButton(const CZorUIComboButton& other) : CZorUIComboButton() { *this = other; }
    CZorUIComboButton& operator=(const CZorUIComboButton&) = default;
    ~CZorUIComboButton() override;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// Who hears about the list and draws the content. Clicks go to `CZorButtonEx::GetNotifyWindow`.
    using CZorUIFilterPopupWndMap::GetNotifyWindow;
    using CZorUIFilterPopupWndMap::SetNotifyWindow;

    /// What the last paint covered, the right image included. Returns `size`.
    SIZE* GetContentSize(SIZE* size) const;
    void SetResizeNotify(const ZorComboButtonResizeNotify* notify);

    /// Sends no click: the keys reach the list through WM_GETDLGCODE. Answers whether the window exists.
    LRESULT DoDefaultAction(UINT key, BOOL* handled) override;

    /// What follows creation and subclassing.
    void _Init();

protected:
    void OnSubclassed() override;

private:
    void OnKeyDown(zorui::Message& message);
    void OnEnter(zorui::Message& message);
    LRESULT OnGetDialogCode(zorui::Message& message);
    void OnPaintContent(zorui::Message& message);
    LRESULT OfferToButton(const zorui::Message& message);

    void ToggleList();
    void SearchByKey(UINT key);
    void DrawOverContent(HDC dc, const ZorComboButtonDrawContent& content);

    int m_lastSelection = -1;
    SIZE m_contentSize{};
    ZorComboButtonResizeNotify m_resizeNotify{};
};

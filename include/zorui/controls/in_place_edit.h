// The short-lived editor for renaming something where it stands.
//
//     auto* edit = new CZorInPlaceEdit{itemId, name, owner};
//     edit->Create(parent, bounds, name, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
//     edit->SetFocus();
//
// Enter, Tab or the loss of the focus commits, Escape cancels. Either way the edit then closes, and the
// object deletes itself with its window. If `Create` fails, the object is still the caller's.
#pragma once

#include <zorui/controls/edit_box.h>

#include <cstddef>
#include <string>

/// To the notify window, with a ZorInPlaceEditNotify, while an edit that was not cancelled is destroyed.
inline constexpr UINT ZOR_NM_INPLACEEDIT_ENDEDIT = WM_USER + 1401;

struct ZorInPlaceEditNotify {
    NMHDR header;
    int itemId;
    WCHAR text[256]; ///< Cut to 254 characters.
};
static_assert(sizeof(void*) != 4 ||
              (offsetof(ZorInPlaceEditNotify, text) == 16 && sizeof(ZorInPlaceEditNotify) == 528));

class ZORUI_API CZorInPlaceEdit : public CZorEditBox {
public:
    /// `initialText` is only remembered: the creator gives the window its text.
    CZorInPlaceEdit(int itemId, const wchar_t* initialText, HWND notifyWindow);

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
    void OnFinalMessage(HWND window) override;

    const std::wstring& GetInitialText() const { return m_initialText; }

protected:
    void OnSubclassed() override { KeepFrameLit(); }

private:
    void OnEditingKey(zorui::Message& message);
    void ReportText() const;

    int m_itemId;
    std::wstring m_initialText;
    bool m_cancelled = false;
    HWND m_notifyWindow;
};

// The skinned message box.
//
//     if (CZorMessageBox::MessageBox(owner, L"Save the changes?", L"Notes", MB_YESNO | MB_ICONQUESTION) == IDYES)
//
// Its buttons are OK, OK and Cancel, Yes and No, or Yes, No and Cancel. They are chosen by the style's bits,
// so MB_RETRYCANCEL shows Yes and No, and MB_ABORTRETRYIGNORE only OK. Closing the box gives IDCANCEL
// whatever its buttons. ESC presses Cancel, or OK where that is the only button; in a Yes/No box it does nothing.
#pragma once

#include <zorui/controls/bitmap_button.h>
#include <zorui/core/resource_ids.h>
#include <zorui/frames/dialog.h>

#include <array>
#include <string>

// Styles of the message box, beside the system's MB_ ones.
inline constexpr UINT ZOR_MB_UNLISTED = 0x10000000;   ///< `GetCount` and `CloseAll` leave the box out.
inline constexpr UINT ZOR_MB_TOPMOST = 0x20000000;    ///< The box stays above all other windows.
inline constexpr UINT ZOR_MB_ICONHANDLE = 0x40000000; ///< The caption icon is given as an HICON, not an id.
inline constexpr UINT ZOR_MB_NOPREFIX = 0x80000000;   ///< Ampersands in the message are shown as they are.

class ZORUI_API CZorMessageBox : public zorui::SkinnedDialog {
public:
    /// For `plain`: the box is a magic window when ZorUI_GetMagicWindowFlag says so.
    static constexpr int kFollowMagicFlag = -1;

    /// An icon's resource id or, with ZOR_MB_ICONHANDLE, a handle that stays the caller's.
    struct IconOrId {
        IconOrId(UINT_PTR id = 0) : value(id) {}
        IconOrId(std::same_as<HICON> auto icon) : value(static_cast<UINT_PTR>(zorui::ToParam(icon))) {}

        UINT_PTR value;
    };

    /// Returns IDOK, IDCANCEL, IDYES or IDNO; 0 after `CloseAll`; -1 when the box cannot be shown.
    /// `module` holds the caption icon. `defaultButton` is one of the ZOR_IDC_MESSAGE_ buttons; one that
    /// is not shown gives way to Yes or OK. A box that is not `plain` becomes a magic window.
    static int MessageBox(HWND parent, const WCHAR* text, const WCHAR* caption = nullptr, UINT style = MB_OK,
                          HINSTANCE module = nullptr, IconOrId captionIcon = {}, int defaultButton = ZOR_IDC_MESSAGE_OK,
                          int plain = kFollowMagicFlag);

    /// How many boxes that `MessageBox` opened are on show, and a way to end them all.
    static int GetCount();
    static void CloseAll();

    CZorMessageBox() = default;
    CZorMessageBox(const CZorMessageBox&) = default;
    CZorMessageBox& operator=(const CZorMessageBox&) = default;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
    ~CZorMessageBox() override;

    /// As `MessageBox`; also -1 while this object already runs modally.
    INT_PTR DoModal(HWND parent = ::GetActiveWindow(), LPARAM initParam = 0);

    /// A modeless box starts hidden and hides again when it is answered; see `GetResult`.
    HWND Create(HWND parent, LPARAM initParam = 0);
    HWND Create(HWND parent, const RECT&, LPARAM initParam = 0) { return Create(parent, initParam); }

    int GetResult() const { return m_result; }

    // Settings for the next time that the box is created.

    /// Cut to 255 and 1,023 characters.
    void SetCaption(const WCHAR* caption);
    void SetMessage(const WCHAR* text);
    void SetStyle(UINT style) { m_style = style; }
    void SetDefaultButton(int item) { m_defaultButton = item; }
    void EnableNoPrefix(BOOL enable) { m_noPrefix = enable != FALSE; }

    /// The caption's icons, which stay the host's. Returns the previous one.
    HICON SetIcon(HICON icon) { return std::exchange(m_captionIcon, icon); }
    void SetInactiveIcon(HICON icon) { m_inactiveCaptionIcon = icon; }

    /// Shown beside the message instead of the style's icon. The box destroys it; a copy starts without.
    void SetSymbolIcon(HICON icon);

private:
    void OnInitDialog();
    void OnActivate(const zorui::Message& message);
    void OnDestroy();
    void OnCommand(zorui::Message& message);
    void Answer(int command);
    void AttachButtons();
    void ShowSymbol(HICON symbol);
    void ShowButtons();
    void LayOut();

    int m_result = IDCANCEL;
    std::wstring m_caption = L"Zorvane Infomation";
    std::wstring m_text = L"Zorvane Message Information";
    UINT m_style = MB_OK;
    HICON m_captionIcon = nullptr;
    HICON m_inactiveCaptionIcon = nullptr;
    zorui::Uncopied<zorui::UniqueIcon> m_symbolIcon;
    std::array<CZorBmpButton, 4> m_buttons;
    int m_defaultButton = ZOR_IDC_MESSAGE_OK;
    bool m_listed = false;
    bool m_plain = true;
    bool m_noPrefix = false;
    zorui::Uncopied<bool> m_hasItems; ///< The frame sizes the window before its items exist.
};

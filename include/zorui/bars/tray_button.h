// The button of a tray: an image-list button with an id, a text that can be hidden, and a flash.
//
// It also works on its own. Its parent gets ZOR_UM_TRAY_ITEMEVENT for state, flash and hover; a nonzero
// answer to a hover event is an HFONT for the text. A flash changes no picture by itself: whoever hears of
// its frames does that. A CZorTrayWindow ignores these events unless a derived class handles them.
#pragma once

#include <zorui/controls/button_ex.h>
#include <zorui/controls/tray_event.h>
#include <zorui/core/mixins/flash_window_map.h>

#include <memory>

inline constexpr UINT ZOR_TRAYBTN_HIDDEN = 0x1; ///< The tray's layout skips the button.
inline constexpr UINT ZOR_TRAYBTN_TEXTHIDDEN = 0x2;
inline constexpr UINT ZOR_TRAYBTN_FLASHING = 0x4;

class ZORUI_API CZorTrayBtn : public CZorButtonEx, public CZorFlashWndMap {
public:
    CZorTrayBtn() : CZorTrayBtn(0) {}
    explicit CZorTrayBtn(UINT id);
    CZorTrayBtn(const CZorTrayBtn& other) : CZorTrayBtn() { *this = other; }
    CZorTrayBtn& operator=(const CZorTrayBtn&) = default;
    ~CZorTrayBtn() override;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
    /// Deletes a button that its tray has removed. An override must end by calling this one.
    void OnFinalMessage(HWND window) override;

    // Plain values

    /// ZOR_TRAYBTN_ flags. Setting them has no other effect.
    UINT GetFlags() const { return m_flags; }
    void SetFlags(UINT flags) { m_flags = flags; }
    BOOL IsHidden() const { return HasFlag(ZOR_TRAYBTN_HIDDEN); }
    void SetHidden(BOOL hidden) { SetFlag(ZOR_TRAYBTN_HIDDEN, hidden); }

    UINT GetID() const { return m_id; }
    UINT SetID(UINT id) { return m_id = id; }
    /// What the tray reports with a click.
    UINT GetData() const { return m_data; }
    UINT SetData(UINT data) { return m_data = data; }
    /// The length in a row.
    int GetWidth() const { return m_width; }
    int SetWidth(int width) { return m_width = width; }

    // These two return the previous value, and report a change with ZOR_TRAYEVENT_STATE.

    HIMAGELIST SetImageList(HIMAGELIST faces);
    UINT SetAuxValue(UINT value);

    // Text

    /// TRUE also for a button without a text.
    BOOL IsTextHidden() const;
    /// Without its text the button shows the left image in the middle.
    void HideText(BOOL hide);
    /// Stacking shows the text.
    void SetBtnLayout(int layout);
    /// The paddings for while the text is shown. Returns 0.
    int SetPadding(int leftImage, int textLeft, int textRight, int rightImage);
    /// Applies those paddings, or the ones that centre the image.
    void UpdateMargins();

    /// Whether the text, or its first `maxChars` characters and "...", would fit a button of that width.
    BOOL CanShowText(int width, int maxChars);
    void MeasureText(HDC dc, const wchar_t* text, SIZE* extent) const;

    /// As the base's, except that a lone image is centred while the text is hidden.
    BOOL GetLeftImageRect(RECT* rect) const;
    BOOL GetRightImageRect(RECT* rect) const;
    BOOL GetLeftImageRect(RECT& rect) const { return GetLeftImageRect(&rect); }
    BOOL GetRightImageRect(RECT& rect) const { return GetRightImageRect(&rect); }
    /// Does nothing while the text is hidden.
    void DrawButtonText(HDC dc, RECT* rect = nullptr, BOOL measure = FALSE);

    // Flash

    /// With `animate`, frames 0 and 1 are announced four times over; otherwise only the new state is.
    void SetFlash(BOOL on, BOOL animate);
    /// Stays TRUE after the frames have run out, until the flash is switched off.
    BOOL IsFlashing() const { return HasFlag(ZOR_TRAYBTN_FLASHING); }

    // Accessibility

    /// Who is asked for the name with ZOR_UM_ACC_GETTOOLTIPTEXT; null means the parent.
    HWND GetAccNotifyWnd() const { return m_accNotifyWnd; }
    void SetAccNotifyWnd(HWND window) { m_accNotifyWnd = window; }
    int UpdateAccName() override;

protected:
    void OnSubclassed() override;

private:
    friend class CZorTrayWindow;

    struct Paddings {
        int leftImage = 7;
        int textLeft = 2;
        int textRight = 2;
        int rightImage = 2;
    };

    /// Destroys the window at once, and deletes the button once none of its handlers is running.
    struct Discarder {
        ZORUI_API void operator()(CZorTrayBtn* button) const;
    };

    bool HasFlag(UINT flag) const { return (m_flags & flag) != 0; }
    void SetFlag(UINT flag, bool on) { m_flags = on ? m_flags | flag : m_flags & ~flag; }

    void OnCreate();
    void ReportHover(bool hovering);
    void ReportState() const;
    LRESULT ReportEvent(UINT event, UINT_PTR value) const;

    void ApplyPaddings();
    int WidthBesideText();
    std::optional<SIZE> LoneImageSize(int slot) const;

    UINT m_flags = 0;
    HWND m_accNotifyWnd = nullptr;
    UINT m_data = 0;
    UINT m_id;
    int m_width = 30;
    HIMAGELIST m_faceImageList = nullptr;
    UINT m_auxValue = 0;
    Paddings m_paddings;
    zorui::Uncopied<bool> m_discarded;
};

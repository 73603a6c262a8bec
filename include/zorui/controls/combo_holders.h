// Two child windows that hold a CZorComboBoxEx and reflect its notifications, so that the host need not.
#pragma once

#include <zorui/controls/bitmap_button.h>
#include <zorui/controls/combo_box_ex.h>

#include <string>
#include <vector>

namespace zorui {

/// What the two holders offer alike. Without a window the operations do nothing and answer -1 or null.
class ZORUI_API ComboHolder : public CWindowImpl<> {
public:
    int AddString(const wchar_t* text);
    int SetDroppedWidth(int width);
    HWND GetComboWnd() const { return m_combo.IsWindow() ? m_combo.m_hWnd : nullptr; }
    void SetComboFrameColor(COLORREF color) { m_combo.SetFrameColor(color); }

protected:
    ComboHolder() = default;

    CZorComboBoxEx m_combo;
};

} // namespace zorui

// The lParam, in place of a window, of the WM_COMMAND that a container's buttons cause.
inline constexpr LPARAM ZOR_COMBOCONTAINER_PREVIOUS = 1235;
inline constexpr LPARAM ZOR_COMBOCONTAINER_NEXT = 1236;
/// A command sent to the container with this lParam reaches the parent twice.
inline constexpr LPARAM ZOR_COMBOCONTAINER_ECHO = 12349;

/// The combo between two buttons that step through its entries. All commands go on to the parent.
/// The buttons are laid out 0 and 1 pixel wide.
class ZORUI_API CZorComboContainer : public zorui::ComboHolder {
public:
    CZorComboContainer() = default;
    CZorComboContainer(const CZorComboContainer&) = default;
    CZorComboContainer& operator=(const CZorComboContainer&) = default;
    ~CZorComboContainer() override;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// Normal, disabled, hovered and pressed: four images for the previous button, then four for the next.
    /// The list stays the host's; null is ignored.
    void SetImageList(HIMAGELIST images);
    /// Creates the buttons, with copies of the images that the list has now.
    void CreateButtons();

    // Both stop at the ends, and do nothing without a selection.
    void SelectPrevious();
    void SelectNext();

protected:
    void OnSubclassed() override { CreateCombo(); }

private:
    /// A button and the bitmaps that it shows.
    struct StepButton {
        void Create(HWND parent, HIMAGELIST images, int firstImage);
        void Destroy();

        std::vector<zorui::UniqueBitmap> bitmaps;
        CZorBmpButton window;
    };

    void CreateCombo();
    void LayOut();
    void OnDestroy();
    void OnCommand(const zorui::Message& message);

    zorui::Uncopied<StepButton> m_previous;
    zorui::Uncopied<StepButton> m_next;
    HIMAGELIST m_images = nullptr;
};

/// The combo over a background bitmap. A selected text that does not fit is shortened with "...", and the
/// list is as wide as its widest entry. The combo has this window's control id; its commands and
/// ZOR_NM_COMBOEX_ENTER go on to the parent.
class ZORUI_API CZorComboBoxDV : public zorui::ComboHolder {
public:
    CZorComboBoxDV() = default;
    CZorComboBoxDV(const CZorComboBoxDV&) = default;
    CZorComboBoxDV& operator=(const CZorComboBoxDV&) = default;
    ~CZorComboBoxDV() override;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// Stretched over the window; it stays the host's. Null is ignored.
    void SetBkBitmap(HBITMAP bitmap);
    /// Runs by itself at every resize and before the list drops.
    void AdjustDroppedWidth();

protected:
    void OnSubclassed() override { CreateCombo(); }

private:
    void CreateCombo();
    void LayOut();
    void UpdateDisplayText();
    void ShowDisplayText();
    void OnCommand(const zorui::Message& message);
    void OnPaint(const zorui::Message& message) const;
    LRESULT OnEnter(zorui::Message& message) const;
    LRESULT OnTabOut(const zorui::Message& message) const;

    HBITMAP m_background = nullptr;
    std::wstring m_displayText;
};

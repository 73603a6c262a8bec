// The system's toolbar with one image list for each button state. Layout, tooltips and keyboard stay the
// system's. The buttons are drawn here only if the parent reflects notifications, and then without text.
//
// No button turns hot while the parent is disabled or another process is active. Image lists stay the host's.
#pragma once

#include <zorui/toolkit/bar_controls.h>
#include <zorui/toolkit/owner_draw.h>
#include <zorui/toolkit/window_impl.h>

class ZORUI_API CZorToolBar : public zorui::CWindowImpl<zorui::CToolBarCtrl>, public zorui::CCustomDraw {
public:
    CZorToolBar() = default;
    CZorToolBar(const CZorToolBar& other) : CZorToolBar() { *this = other; }
    CZorToolBar& operator=(const CZorToolBar&) = default;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
    HWND UnsubclassWindow(BOOL force = FALSE);

    /// Whatever style is given, the window ends up flat, transparent and with tooltips.
    using CWindowImpl::Create;
    /// A row of `count` buttons: button i shows image i and has the command id `firstId` + i.
    HWND Create(HWND parent, UINT id, RECT bounds, HIMAGELIST normal, HIMAGELIST hot, HIMAGELIST disabled,
                HIMAGELIST checked, int imageWidth, int imageHeight, int count, UINT firstId);

    // Images. The normal list stands in for any that is missing.

    void SetNormalImageList(HIMAGELIST images);
    HIMAGELIST GetNormalImageList() const { return m_images.normal; }
    void SetHotImageList(HIMAGELIST images);
    HIMAGELIST GetHotImageList() const { return m_images.hot; }
    void SetDisabledImageList(HIMAGELIST images);
    HIMAGELIST GetDisabledImageList() const { return m_images.disabled; }
    /// Used once after each TBN_DROPDOWN, for whichever button is drawn next.
    void SetDropDownImageList(HIMAGELIST images) { m_images.dropDown = images; }
    HIMAGELIST GetDropDownImageList() const { return m_images.dropDown; }
    /// For pressed buttons too.
    HIMAGELIST GetCheckedImageList() const { return m_images.checked; }

    /// While off, the system draws the buttons.
    void SetCustomDraw(BOOL on);

    // Buttons

    BOOL SetButtonWidth(UINT id, int width) const;
    BOOL SetDropDownButton(UINT id) const;
    BOOL SetCheckButton(UINT id) const { return AddButtonStyle(id, BTNS_CHECK); }
    /// A width below 1 is the system's.
    BOOL InsertSeparator(int index, int width) const;
    /// Makes the window a child of the toolbar and puts it on a new separator.
    BOOL InsertWindow(HWND child, int index, int width) const;

    /// For a derived map that wants an opaque, light grey bar.
    LRESULT OnEraseBkgnd(zorui::Message& message) const;

    DWORD OnPrePaint(int controlId, NMCUSTOMDRAW* draw) override;
    DWORD OnItemPrePaint(int controlId, NMCUSTOMDRAW* draw) override;

protected:
    /// The map id under which the parent's messages arrive.
    static constexpr DWORD kParentMap = 1;

    void OnSubclassed() override { Init(); }
    LRESULT OnParentHotItemChange(zorui::Message& message) const;

private:
    struct ImageLists {
        HIMAGELIST normal = nullptr;
        HIMAGELIST hot = nullptr;
        HIMAGELIST disabled = nullptr;
        HIMAGELIST checked = nullptr;
        HIMAGELIST dropDown = nullptr;
    };

    void Init();
    void OnParentDropDown(zorui::Message& message);
    BOOL AddButtonStyle(UINT id, BYTE style) const;
    HIMAGELIST ImagesFor(BYTE state, bool hot) const;

    zorui::CContainedWindow<> m_parent{this, kParentMap};
    ImageLists m_images;
    bool m_customDraw = true;
    zorui::Uncopied<bool> m_dropped;
};

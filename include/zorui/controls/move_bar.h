// The drag grip of a floating bar: one image for each state, stretched to the bar's height. The window
// takes the shape of the first image. Like any STATIC it needs SS_NOTIFY to get the mouse.
#pragma once

#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/window_impl.h>

// States, and indexes of their images. Any other value shows the normal image.
inline constexpr int ZOR_MOVEBAR_NORMAL = 0;
inline constexpr int ZOR_MOVEBAR_HOVER = 1;
inline constexpr int ZOR_MOVEBAR_PRESSED = 2;
inline constexpr int ZOR_MOVEBAR_EXTRA = 3; ///< Its meaning is the host's.

/// To the parent after every paint, with a ZorPaintBkgndNotify: it may paint over the bar.
inline constexpr UINT ZOR_NM_PAINTBKGND = WM_USER + 2306;

struct ZorPaintBkgndNotify {
    NMHDR header;
    HDC dc;
    RECT bounds; ///< The sender's client rectangle.
};
static_assert(sizeof(void*) != 4 || sizeof(ZorPaintBkgndNotify) == 32);

/// To a parent of class "ZorFloatBar" when the bar is pressed: nonzero lets the press move the parent.
inline constexpr UINT ZOR_UM_FLOATBAR_ISDRAGGABLE = WM_USER + 2305;

class ZORUI_API CZorMoveBar : public zorui::CWindowImpl<zorui::CStatic> {
public:
    CZorMoveBar() = default;
    CZorMoveBar(const CZorMoveBar& other) : CZorMoveBar() { *this = other; }
    CZorMoveBar& operator=(const CZorMoveBar& other);

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// Gives the window the size of the images. The list stays the host's; FALSE for null.
    BOOL SetMoveBarImageList(HIMAGELIST images);
    /// The same from a row of `count` images keyed on magenta, which are copied. FALSE changes nothing.
    BOOL SetMoveBarBitmap(HBITMAP strip, int count);

    /// The bar does not follow the mouse by itself; only WM_CANCELMODE sets it back to normal.
    void SetMoveBarState(int state);
    int GetMoveBarState() const { return m_state; }

protected:
    void OnSubclassed() override { UpdateShape(); }

private:
    void OnPaint(const zorui::Message& message) const;
    void OnButtonDown(const zorui::Message& message) const;
    void UpdateShape() const;
    zorui::UniqueBitmap StretchedImage(int index) const;

    HIMAGELIST m_images = nullptr;
    zorui::UniqueImageList m_ownedImages;
    int m_state = ZOR_MOVEBAR_NORMAL;
};

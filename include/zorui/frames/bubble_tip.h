// A speech balloon around one child window, with its pointer on a place of the screen.
//
//     balloon.SetBackground(body);
//     balloon.SetPointerImages(pointers);
//     balloon.SetChild(label);
//     balloon.Show(&anchor, owner, 0, 0);
#pragma once

#include <zorui/core/effects/fader_map.h>
#include <zorui/frames/float_window.h>

// The side of the balloon that carries the pointer. Any other value is the bottom.
inline constexpr int ZOR_BUBBLE_BOTTOM = 0; ///< The balloon is above the anchor.
inline constexpr int ZOR_BUBBLE_TOP = 1;
inline constexpr int ZOR_BUBBLE_LEFT = 2;
inline constexpr int ZOR_BUBBLE_RIGHT = 3;

namespace zorui {

/// What the host has set of a balloon's looks and measures.
struct BubbleStyle {
    RECT frameMargins{};
    RECT childMargins{};
    HBITMAP background = nullptr;
    HIMAGELIST pointerImages = nullptr;
    POINT pointerPosition{};
    int maxWidth = 0;
    int minWidth = 306;
};

struct BubbleRequest;
struct BubblePlacement;

} // namespace zorui

/// The settings take effect when the balloon is next shown. Background and pointer images stay the host's.
class ZORUI_API CZorBubbleTipWnd : public CZorFloatWnd, public CZorUIFaderWndMap {
public:
    CZorBubbleTipWnd() : CZorUIFaderWndMap(this) {}
    CZorBubbleTipWnd(const CZorBubbleTipWnd& other) : CZorBubbleTipWnd() { *this = other; }
    /// The child is not copied.
    CZorBubbleTipWnd& operator=(const CZorBubbleTipWnd& other);

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// The window that the balloon is sized around, and destroys with itself. Returns the previous one.
    HWND SetChild(HWND child);
    HWND GetChild() const { return m_child; }
    /// Moves the child to the content area, less the child margins.
    void PlaceChild();

    /// Between the body's edge and the content area. The top one is the caption strip.
    void SetFrameMargins(const RECT* margins);
    /// Between the content area and the child.
    void SetChildMargins(const RECT* margins);

    /// The pointer's left and top in the window; 0 leaves that coordinate to the anchor.
    void SetPointerPos(int x, int y) { m_style.pointerPosition = {x, y}; }
    void GetPointerPos(POINT* position) const { zorui::StoreIfAsked(position, m_style.pointerPosition); }

    /// 0 is no limit; the minimum wins. They return the previous value.
    int SetMaxWidth(int width) { return std::exchange(m_style.maxWidth, width); }
    int SetMinWidth(int width) { return std::exchange(m_style.minWidth, width); }
    int GetMaxWidth() const { return m_style.maxWidth; }
    int GetMinWidth() const { return m_style.minWidth; }

    /// The pointers for the left, right, bottom and top side. Returns the previous list; null is ignored.
    HIMAGELIST SetPointerImages(HIMAGELIST images);
    HIMAGELIST GetPointerImages() const { return m_style.pointerImages; }
    /// Stretched over the body; magenta is outside. Returns the previous one; null is ignored.
    HBITMAP SetBackground(HBITMAP background);
    HBITMAP GetBackground() const { return m_style.background; }

    /// Shows the balloon at once, on the side of `anchor` that has room; the first call creates its window.
    /// When both are positive, `fixedWidth` is the child's width and `fixedHeight` the body's height.
    /// FALSE without background, pointer images or anchor.
    BOOL Show(const POINT* anchor, HWND owner, int fixedWidth = 0, int fixedHeight = 0);
    /// The same with a ZOR_BUBBLE_ side; it fades in and does not take the activation.
    BOOL ShowAtSide(const POINT* anchor, BOOL hideFirst, HWND owner, int fixedWidth, int fixedHeight, int side);
    /// Fades out if the fader is enabled. `destroy` does not wait for that.
    void Hide(BOOL destroy = FALSE);

protected:
    void OnSubclassed() override;

private:
    bool MakeReady(HWND owner, DWORD extraStyle);
    bool Place(const zorui::BubbleRequest& request, bool hideFirst);
    void ComposePicture(const zorui::BubblePlacement& placement);
    void AdoptChild() const;
    void DestroyChild();

    zorui::BubbleStyle m_style;
    HWND m_child = nullptr;
    zorui::UniqueBitmap m_picture;
};

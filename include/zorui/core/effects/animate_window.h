// The zoom effect of a window that goes to, or comes from, a place on the screen.
#pragma once

#include <zorui/toolkit/window_impl.h>

// Style flags.
inline constexpr DWORD ZOR_ANIMATE_NOIMAGE = 0x00000001;     ///< A layered popup stays a blank rectangle.
inline constexpr DWORD ZOR_ANIMATE_NOLAYERED = 0x10000000;   ///< A window region instead of layering.
inline constexpr DWORD ZOR_ANIMATE_TRANSLUCENT = 0x80000000; ///< Half opaque instead of keyed on magenta.

/// Posted to the notify window on arrival. wParam: the target window. lParam: 1.
inline constexpr UINT ZOR_UM_ANIMATE_DONE = WM_USER + 3463;

/// A popup that shows an image moving and growing from one rectangle of the screen to another.
/// Set the style first, then create it with WS_POPUP; it adds the extended styles that it needs.
class ZORUI_API CZorUIAnimateWindow : public zorui::CWindowImpl<> {
public:
    /// The image stays the caller's. Returns the previous one.
    HBITMAP SetAnimateBitmap(HBITMAP image) { return std::exchange(m_image, image); }

    /// Returns the previous style.
    DWORD SetAnimateStyle(DWORD style) { return std::exchange(m_style, style); }
    /// Returns the new style; a flag that is in both ends up clear.
    DWORD ModifyAnimateStyle(DWORD add, DWORD remove) { return m_style = (m_style | add) & ~remove; }
    BOOL IsUseNoLayered() const { return static_cast<BOOL>(m_style & ZOR_ANIMATE_NOLAYERED); }

    /// FALSE for null.
    BOOL SetStartRect(const RECT* rect);
    BOOL SetTargetRect(const RECT* rect);

    // These setters return the value that holds afterwards.

    int SetAnimateSteps(int frames) { return m_frames = frames; }
    /// The time of one frame; ignored unless it is positive.
    int SetAnimateInterval(int milliseconds);
    HWND SetNotifyWnd(HWND window) { return m_notifyWindow = window; }
    HWND SetAnimateDest(HWND target) { return m_targetWindow = target; }

    /// `target` stands in for a start rectangle and a target window that were not set. FALSE without a window.
    BOOL Start(HWND target);
    /// Hides the popup and clears the style and both rectangles, as the end of an animation does.
    void Stop();
    BOOL IsAnimating() const { return m_run.running; }

    /// Where the current frame belongs. FALSE for null or when there are no frames.
    BOOL GetVisibleRect(RECT* rect) const;
    /// A new bitmap of the image stretched to the client area, which the caller deletes; null without an image.
    HBITMAP GetLayerBitmap() const;
    /// Cuts the popup to the shape of that bitmap.
    BOOL ApplyRegion();
    /// Shows the current frame.
    void Redraw();

    static zorui::WindowClass GetWndClassInfo() { return {.name = L"ZorUIAnimateWindow"}; }
    zorui::WindowClass GetWindowClass() const override { return GetWndClassInfo(); }
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

protected:
    void OnCreate();
    void OnDestroy();
    void OnTimer();
    LRESULT OnPaint(zorui::Message& message) const;
    LRESULT OnSize(zorui::Message& message) const { return message.PassOn(); }

private:
    struct Run {
        int frame = 0;
        DWORD lastTick = 0;
        bool running = false;
    };

    zorui::UniqueBitmap RenderFrame(SIZE size, bool withImage) const;
    void ShowLayeredFrame(const RECT& bounds) const;
    void ShowShapedFrame(const RECT& bounds);

    HBITMAP m_image = nullptr;
    DWORD m_style = 0;
    RECT m_start{};
    RECT m_target{};
    int m_frames = 20;
    int m_frameTime = 100;
    HWND m_notifyWindow = nullptr;
    HWND m_targetWindow = nullptr;
    zorui::Uncopied<Run> m_run;
};

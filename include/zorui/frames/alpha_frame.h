// The skinned frame for bitmaps with per-pixel alpha (32 bits, premultiplied).
//
// The host, which must be a popup, shows only its client area. A second, layered window lies over it and
// shows the frame around a hole. Each follows the other's moves and sizes, and closing the frame closes
// the host. The frame has no title, and minimizing or maximizing it only moves the host along.
#pragma once

#include <zorui/frames/skinned_frame.h>
#include <zorui/toolkit/window_impl.h>

class ZORUI_API CZorNCDrawAlpha : public CZorNCDrawBase {
public:
    /// The layered window that shows the frame.
    class ZORUI_API CZorNCDrawAlphaFacker : public zorui::CWindowImpl<>, public CZorNCDrawBase {
    public:
        CZorNCDrawAlphaFacker();
        CZorNCDrawAlphaFacker(const CZorNCDrawAlphaFacker& other) : CZorNCDrawAlphaFacker() { *this = other; }
        CZorNCDrawAlphaFacker& operator=(const CZorNCDrawAlphaFacker&) = default;

        BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                  DWORD mapId) override;

        /// The window that it frames.
        void SetHostWindow(HWND host) { m_hostWindow = host; }

    private:
        zorui::Uncopied<HWND> m_hostWindow;
    };

    /// The colours are ignored: both frames have kDefaultFrameColor.
    explicit CZorNCDrawAlpha(zorui::HostRef host, COLORREF captionColor = kDefaultFrameColor,
                             COLORREF borderColor = kDefaultFrameColor);
    CZorNCDrawAlpha(const CZorNCDrawAlpha&) = default;
    CZorNCDrawAlpha& operator=(const CZorNCDrawAlpha&) = default;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
    ~CZorNCDrawAlpha() override;

    /// It has a window from the host's creation to its WM_DESTROY.
    CZorNCDrawAlphaFacker& GetFrameWindow() { return m_frameWindow; }

private:
    void CreateFrameWindow();
    void PassStyleToFrameWindow(const zorui::Message& message);
    void PassVisibilityToFrameWindow(const zorui::Message& message);

    CZorNCDrawAlphaFacker m_frameWindow;
};

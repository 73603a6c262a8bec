// The window in which a component is mounted.
#pragma once

#include <zorui/toolkit/window_impl.h>

/// A child that keeps itself the size of another window's client area, which it looks at ten times a second.
class ZORUI_API CZorUIComponentWnd : public zorui::CWindowImpl<> {
public:
    /// Creates the window as a child that covers `target`. FALSE if that fails or it has a window already.
    BOOL MountIn(HWND target);

    static zorui::WindowClass GetWndClassInfo() { return {}; }
    zorui::WindowClass GetWindowClass() const override { return GetWndClassInfo(); }
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

private:
    struct Mount {
        zorui::CWindow target;
        RECT lastClient{};
        UINT_PTR timer = 0;
    };

    void OnCreate(const zorui::Message& message);
    void OnDestroy(const zorui::Message& message);
    void OnTimer();

    zorui::Uncopied<Mount> m_mount;
};

// Shadows along the right and bottom edges of a popup whose window class has none from the system.
#pragma once

#include <zorui/menus/dib.h>
#include <zorui/toolkit/window_impl.h>

/// One strip of shadow: a popup that shows a darkened copy of the screen behind it.
class ZORUI_API CShadowWindow : public zorui::CWindowImpl<> {
public:
    static constexpr int kThickness = 5;

    /// Copies and darkens `strip`, in screen coordinates. The screen is read directly; the DC is not used.
    void CreateShadowBitmap(HDC dc, const RECT* strip, BOOL right);
    const CDib& GetShadowBitmap() const { return m_picture; }

    /// Creates the window at `strip`, owned by `popup` and just behind it.
    void ShowBehind(HWND popup, const RECT& strip, BOOL layered);

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

private:
    void OnPaint(zorui::Message& message);

    CDib m_picture;
};

/// A mixin of the window class `Popup`. The two strips appear with its first WM_PAINT and go with its window.
template <class Popup, class Shadow = CShadowWindow>
class CDialogShadows {
public:
    void SetShadow(BOOL enabled) { m_enabled = enabled; }
    void SetLayered(BOOL layered) { m_layered = layered; }

    /// The right or the bottom strip, in screen coordinates.
    void _GetShadowRect(RECT* strip, BOOL right) const {
        if (!strip) {
            return;
        }
        constexpr int kSize = Shadow::kThickness;
        const RECT popup = Window().WindowRect();
        *strip = right ? RECT{popup.right, popup.top + kSize, popup.right + kSize, popup.bottom}
                       : RECT{popup.left + kSize, popup.bottom, popup.right + kSize, popup.bottom + kSize};
    }

    void _ShowShadows() {
        const bool systemDrawsThem = (::GetClassLongW(Window(), GCL_STYLE) & CS_DROPSHADOW) != 0;
        if (m_enabled && !systemDrawsThem && !m_right.IsWindow() && !m_bottom.IsWindow()) {
            ShowStrip(m_right, TRUE);
            ShowStrip(m_bottom, FALSE);
        }
    }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result, DWORD mapId) {
        return zorui::MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .Observe(WM_PAINT, &CDialogShadows::OnPaint)
            .Handled();
    }

private:
    zorui::CWindow Window() const { return static_cast<const Popup*>(this)->m_hWnd; }

    void OnPaint() { _ShowShadows(); }

    void ShowStrip(Shadow& shadow, BOOL right) {
        RECT strip{};
        _GetShadowRect(&strip, right);
        shadow.CreateShadowBitmap(nullptr, &strip, right);
        shadow.ShowBehind(Window(), strip, m_layered);
    }

    Shadow m_right;
    Shadow m_bottom;
    BOOL m_enabled = TRUE;
    BOOL m_layered = FALSE;
};

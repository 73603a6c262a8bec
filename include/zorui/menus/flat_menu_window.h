// Gives a system menu window a flat one-pixel border, and shadows.
//
// The object never creates a window. Allocate it with `new` and subclass the menu window; it deletes
// itself when that window is gone.
#pragma once

#include <zorui/menus/menu_shadows.h>

class ZORUI_API CFlatMenuWindow : public zorui::CWindowImpl<>, public CDialogShadows<CFlatMenuWindow, CShadowWindow> {
public:
    /// The top border is open for `gapWidth` pixels, where the menu hangs under a bar's button. `exclusion`
    /// is that button on the screen; only its left and top edges count.
    CFlatMenuWindow(int gapWidth, COLORREF border, COLORREF background, COLORREF gapColor, const RECT& exclusion);

    COLORREF GetBackgroundColor() const { return m_background; }

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
    void OnFinalMessage(HWND window) override;

private:
    LRESULT OnNcPaint(zorui::Message& message);
    LRESULT OnEraseBkgnd(zorui::Message& message);
    LRESULT OnPaint(zorui::Message& message);

    void PaintFrame(HRGN screenRegion = nullptr) const;
    bool ShowsGap() const;

    COLORREF m_border;
    COLORREF m_background; ///< Only kept: the items paint their own.
    COLORREF m_gapColor;
    int m_gapWidth;
    RECT m_exclusion;
};

// An EDIT with a flat frame that lights up under the mouse and with the focus.
//
// The frame replaces the system's, so give the window WS_EX_CLIENTEDGE or WS_BORDER. A read-only edit keeps
// the system's border. Ctrl+A selects all.
#pragma once

#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/window_impl.h>

class ZORUI_API CZorEditBox : public zorui::CWindowImpl<zorui::CEdit> {
public:
    /// Takes its colours from the current skin.
    CZorEditBox();

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// Of the lit frame; CLR_INVALID, the default, follows the skin. Does not repaint.
    void SetBorderColor(COLORREF color) { m_borderColor = color; }
    /// Of the ring inside the frame of a disabled edit. Does not repaint.
    void SetDisableBkColor(COLORREF color) { m_disabledBackColor = color; }

    // The frame at rest.
    void SetTopLeftColor(COLORREF color) { ChangeFrameColor(m_topLeftColor, color); }
    void SetBottomRightColor(COLORREF color) { ChangeFrameColor(m_bottomRightColor, color); }

protected:
    /// Gives the frame at rest the colour of the lit one.
    void KeepFrameLit();

private:
    void ChangeFrameColor(COLORREF& slot, COLORREF color);
    COLORREF LitFrameColor() const;
    void RepaintFrame() const;
    void DrawFrame() const;

    LRESULT OnPaintFrame(const zorui::Message& message) const;
    LRESULT OnPaint(const zorui::Message& message) const;
    void OnMouseMove();
    void OnMouseHover();
    void OnMouseLeave();
    void ForgetMouse();
    void OnKeyDown(const zorui::Message& message) const;

    COLORREF m_borderColor = CLR_INVALID;
    COLORREF m_disabledBackColor;
    COLORREF m_topLeftColor;
    COLORREF m_bottomRightColor;
    zorui::Uncopied<bool> m_hovering;
    zorui::Uncopied<bool> m_tracking;
};

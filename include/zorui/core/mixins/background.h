// Mixins that give a window, and the system controls on it, one background colour.
#pragma once

#include <zorui/toolkit/lifetime.h>
#include <zorui/toolkit/message_map.h>

/// Answers WM_ERASEBKGND with a solid colour.
class ZORUI_API CZorPaintBkgnd : public zorui::CMessageMap {
public:
    /// With the skin's background colour.
    explicit CZorPaintBkgnd(zorui::HostRef host);
    CZorPaintBkgnd(zorui::HostRef host, COLORREF color) : m_host(host), m_color(color) {}
    CZorPaintBkgnd(const CZorPaintBkgnd&) = default;
    CZorPaintBkgnd& operator=(const CZorPaintBkgnd&) = default;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
    virtual ~CZorPaintBkgnd() = default;

    /// Does not repaint.
    void SetBkColor(COLORREF color) { m_color = color; }
    COLORREF GetBkColor() const { return m_color; }

private:
    BOOL OnEraseBkgnd(const zorui::Message& message) const;

    zorui::HostRef m_host;
    COLORREF m_color;
};

/// Answers WM_CTLCOLORBTN and WM_CTLCOLORSTATIC so that the host's buttons and labels blend in with it.
class ZORUI_API CZorTransparentButtonBk : public zorui::CMessageMap {
public:
    /// Without a host it handles nothing.
    CZorTransparentButtonBk() = default;
    /// With the skin's background colour and brush.
    explicit CZorTransparentButtonBk(zorui::HostRef host);
    CZorTransparentButtonBk(zorui::HostRef host, COLORREF color);
    CZorTransparentButtonBk(const CZorTransparentButtonBk& other);
    CZorTransparentButtonBk& operator=(const CZorTransparentButtonBk& other);

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
    virtual ~CZorTransparentButtonBk() = default;

    /// Another colour gets a brush of the mixin's own. Does not repaint.
    void SetTextBkColor(COLORREF color);

    /// A narrower handler for a host's own map: only automatic check boxes and radio buttons, group boxes
    /// and owner-drawn buttons turn transparent, and they get the own brush, which may be null.
    LRESULT OnCtlColorBtn(const zorui::Message& message) const;

private:
    LRESULT OnCtlColorStatic(const zorui::Message& message) const;
    LRESULT SystemAnswer(const zorui::Message& message) const;

    zorui::HostRef m_host;
    COLORREF m_color = 0;
    zorui::UniqueBrush m_brush;
};

/// Draws the focus rectangle if `window` has the focus: on `bounds`, or for null two pixels inside the
/// client area. FALSE only for a bad window or a null DC.
ZORUI_API BOOL DrawFocusRectIfFocused(HWND window, HDC dc, const RECT* bounds = nullptr);

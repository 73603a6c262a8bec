// A drop shadow for a top-level window.
#pragma once

#include <zorui/core/effects/shadow_window.h>

/// Keeps a shadow window around its host as the host moves, sizes, shows and hides. It passes every message on.
/// Set the strip before the host is created, or call `CreateShadow` afterwards.
class ZORUI_API CZorUIShadowWndMap : public zorui::CMessageMap {
public:
    explicit CZorUIShadowWndMap(zorui::HostRef host) : m_host(host) {}
    CZorUIShadowWndMap(const CZorUIShadowWndMap&) = default;
    CZorUIShadowWndMap& operator=(const CZorUIShadowWndMap&) = default;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
    virtual ~CZorUIShadowWndMap();

    // The picture: see CZorUIShadowWnd.

    BOOL SetShadowStrip(const CZorAlphaStrip* strip) { return m_shadow.SetStrip(strip); }
    void GetShadowStrip(CZorAlphaStrip* strip) const;
    void SetStretchMode(int mode, int left, int top, int right, int bottom);
    void GetStretchMode(int* mode, RECT* edges) const;
    int SetShadowIndex(int index) { return m_shadow.SetImageIndex(index); }
    int GetShadowIndex() const { return m_shadow.GetImageIndex(); }
    void SetHandlerWnd(HWND window, UINT message) { m_shadow.SetHandlerWnd(window, message); }

    /// How far the shadow reaches beyond each edge of the host.
    void SetShadowMargin(int left, int top, int right, int bottom) { m_margin = {left, top, right, bottom}; }
    void GetShadowMargin(RECT* margin) const;
    /// How far each edge is then pulled back in, for a host whose shape is smaller than its rectangle.
    void SetWindowInset(int left, int top, int right, int bottom) { m_inset = {left, top, right, bottom}; }

    /// Switching it off hides the shadow. On at first. Returns the previous value.
    BOOL EnableShadow(BOOL enable);
    BOOL IsUseShadow() const { return m_enabled; }

    /// Returns the shadow window, new or not. Null without a host window or a strip, and while switched off.
    HWND CreateShadow();
    void DestroyShadow();
    HWND GetShadowWnd() const { return m_shadow.m_hWnd; }

    void ShowShadow(BOOL show);
    /// Shows, places and renders the shadow.
    void UpdateShadow();
    void UpdateShadowPos(BOOL render);

    /// Whether a move calls for rendering again: only with several monitors and the host wholly on them.
    BOOL NeedRedraw() const;

private:
    void OnShowWindow(const zorui::Message& message);
    bool IsShadowInUse() const;

    CZorUIShadowWnd m_shadow;
    zorui::HostRef m_host;
    RECT m_margin{};
    RECT m_inset{};
    BOOL m_enabled = TRUE;
};

/// A base that gives a host's helper classes a virtual destructor.
class ZORUI_API CZorUIUtil {
public:
    virtual ~CZorUIUtil();
};

// The layered popup that shows a drop shadow.
#pragma once

#include <zorui/core/drawing/alpha_strip.h>
#include <zorui/toolkit/window_impl.h>

// How the shadow's picture is fitted to its window.

/// The whole strip at its own size. Any value that is not listed here means the same.
inline constexpr int ZOR_SHADOW_NOSTRETCH = 0;
/// The current cell as a nine-grid; the edge rectangle holds the thickness of its four edges.
inline constexpr int ZOR_SHADOW_NINEGRID = 1;
/// The current cell at its own height, widened at the two columns `left` and `top` of the edge rectangle.
inline constexpr int ZOR_SHADOW_TWOPOSITIONS = 2;
/// The whole strip, stretched about its middle.
inline constexpr int ZOR_SHADOW_MIDDLE = 3;
/// The handler window makes the picture: it gets its message with a `RECT*` in wParam and the strip's bitmap
/// in lParam, and answers with a new bitmap, which the shadow deletes.
inline constexpr int ZOR_SHADOW_HANDLER = 4;

/// Shows a premultiplied 32-bit picture with per-pixel alpha. Usually held by a CZorUIShadowWndMap.
class ZORUI_API CZorUIShadowWnd : public zorui::CWindowImpl<> {
public:
    /// The strip's bitmap stays the caller's. FALSE, with nothing changed, for a strip without images.
    BOOL SetStrip(const CZorAlphaStrip* strip);
    const CZorAlphaStrip& GetStrip() const { return m_strip; }

    void SetStretchMode(int mode, const RECT& edges);
    int GetStretchMode() const { return m_mode; }
    const RECT& GetEdges() const { return m_edges; }

    /// Redraws, and returns the previous cell.
    int SetImageIndex(int index);
    int GetImageIndex() const { return m_index; }

    /// For ZOR_SHADOW_HANDLER.
    void SetHandlerWnd(HWND window, UINT message);

    /// A new bitmap for these screen bounds, which the caller deletes, or null. The mode may change the bounds.
    HBITMAP GetShadowBitmap(RECT* bounds) const;

    /// `RenderLayered` if there is a window.
    void Redraw(BYTE alpha = 255) const;
    /// Puts the picture on the screen, with `alpha` on top of its own.
    void RenderLayered(BYTE alpha) const;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

private:
    void OnCreate() const;
    void OnDestroy() const;
    zorui::UniqueBitmap CurrentCell() const;

    CZorAlphaStrip m_strip;
    RECT m_edges{};
    int m_mode = ZOR_SHADOW_NOSTRETCH;
    int m_index = 0;
    zorui::CWindow m_handler;
    UINT m_handlerMessage = 0;
};

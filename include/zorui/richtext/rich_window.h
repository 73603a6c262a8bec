// Any window as a surface for markup, plain or shaped as a callout: a body with a pointer on one side.
//
// The host sets the text and the look, then calls `Show` or `Refresh`. A setter with `apply` does that itself.
#pragma once

#include <zorui/richtext/html_drawer.h>
#include <zorui/toolkit/pixel_buffer.h>
#include <zorui/toolkit/window_impl.h>

#include <array>
#include <string>

// Style flags.
inline constexpr UINT ZOR_RICH_AUTOLAYOUT = 0x1;   ///< A child wraps its text and lays itself out when it paints.
inline constexpr UINT ZOR_RICH_POPUP = 0x2;        ///< The text decides the window's size, shape and position.
inline constexpr UINT ZOR_RICH_EXTRAMARGINS = 0x4; ///< The extra margins lie around the body.
inline constexpr UINT ZOR_RICH_FILLBKGND = 0x8;    ///< The background colour stands in for what is under the window.

// Options, all in pixels.
inline constexpr int ZOR_RICH_OPT_CORNER_WIDTH = 0; ///< Corners are round when width and height are both set.
inline constexpr int ZOR_RICH_OPT_CORNER_HEIGHT = 1;
inline constexpr int ZOR_RICH_OPT_MARGIN_LEFT = 2;
inline constexpr int ZOR_RICH_OPT_MARGIN_TOP = 3;
inline constexpr int ZOR_RICH_OPT_POINTER_WIDTH = 4;
inline constexpr int ZOR_RICH_OPT_POINTER_HEIGHT = 5;
inline constexpr int ZOR_RICH_OPT_POINTER_INDENT = 6; ///< From the body's corner.
inline constexpr int ZOR_RICH_OPT_SPARE_X = 7;        ///< The two spare options are only stored.
inline constexpr int ZOR_RICH_OPT_SPARE_Y = 8;
inline constexpr int ZOR_RICH_OPT_MARGIN_RIGHT = 9;
inline constexpr int ZOR_RICH_OPT_MARGIN_BOTTOM = 10;
inline constexpr int ZOR_RICH_OPT_COUNT = 11;

// Position codes: the edge that bears the pointer, then its place on that edge.
inline constexpr int ZOR_POINTER_TOP_LEFT = 0;
inline constexpr int ZOR_POINTER_TOP_RIGHT = 1;
inline constexpr int ZOR_POINTER_TOP_CENTER = 2;
inline constexpr int ZOR_POINTER_BOTTOM_LEFT = 16;
inline constexpr int ZOR_POINTER_BOTTOM_RIGHT = 17;
inline constexpr int ZOR_POINTER_BOTTOM_CENTER = 18;
inline constexpr int ZOR_POINTER_LEFT_TOP = 32;
inline constexpr int ZOR_POINTER_LEFT_BOTTOM = 33;
inline constexpr int ZOR_POINTER_LEFT_CENTER = 34;
inline constexpr int ZOR_POINTER_RIGHT_TOP = 48;
inline constexpr int ZOR_POINTER_RIGHT_BOTTOM = 49;
inline constexpr int ZOR_POINTER_RIGHT_CENTER = 50;
// The sides. As position codes they keep the tip that the host has set.
inline constexpr int ZOR_POINTER_LEFT = 51;
inline constexpr int ZOR_POINTER_RIGHT = 67;
inline constexpr int ZOR_POINTER_TOP = 68;
inline constexpr int ZOR_POINTER_BOTTOM = 84;
inline constexpr int ZOR_POINTER_NONE = 255;

// Messages to the window that the mixin serves.

/// A layout begins. lParam points to the markup, a std::wstring, which the receiver may replace.
inline constexpr UINT ZOR_UM_RICH_GETTEXT = WM_USER + 3901;
/// The shadow is due. wParam: a memory DC. lParam: the `RECT*` of the callout. Nonzero: the receiver drew it.
inline constexpr UINT ZOR_UM_RICH_PAINTBKGND = WM_USER + 3903;
/// The markup engine asks for a repaint.
inline constexpr UINT ZOR_UM_RICH_REDRAW = WM_APP + 101;

inline constexpr UINT_PTR ZOR_RICH_ANIMATION_TIMER = 1234;

namespace zorui {

/// The settings that decide a callout's rectangles and outline.
struct CalloutShape {
    using Options = std::array<int, ZOR_RICH_OPT_COUNT>;
    static constexpr Options kSmallPreset{0, 0, 3, 1, 16, 16, 16, 0, 0, 16, 16};
    static constexpr Options kLargePreset{16, 16, 12, 12, 16, 16, 16, 0, 0, 16, 16};

    Options options = kSmallPreset;
    UINT style = ZOR_RICH_AUTOLAYOUT;
    int code = ZOR_POINTER_TOP_LEFT;
    POINT tip{};
    RECT extraMargins{};
    SIZE shadowOffset{};

    bool Has(UINT flag) const { return (style & flag) != 0; }
    bool operator==(const CalloutShape&) const = default;
};

struct CalloutFill {
    std::array<COLORREF, 3> gradient{CLR_INVALID, CLR_INVALID, CLR_INVALID};
    int gradientMode = 0;
    BYTE gradientExtra = 0;
    COLORREF background = RGB(255, 255, 255);

    bool operator==(const CalloutFill&) const = default;
};

/// In client coordinates.
struct CalloutRects {
    RECT text{};
    RECT body{};
    RECT window{};

    bool operator==(const CalloutRects&) const = default;
};

} // namespace zorui

/// The mixin. It consumes every WM_TIMER, so a host handles its own timers before chaining it.
/// It asks for WM_MOUSELEAVE while the mouse is over the window, and a link stops looking hot on it.
class ZORUI_API CZorUIRichWndMap : public zorui::CMessageMap {
public:
    explicit CZorUIRichWndMap(zorui::HostRef host) : m_host(host) {}
    CZorUIRichWndMap(const CZorUIRichWndMap& other) : m_host(other.m_host) { *this = other; }
    CZorUIRichWndMap& operator=(const CZorUIRichWndMap& other);

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
    virtual ~CZorUIRichWndMap();

    // Content

    /// Null and an empty text are ignored.
    void SetHtmlText(const wchar_t* markup);
    const std::wstring& GetHtmlText() const { return m_settings.markup; }
    CZorUIHtmlDrawer& GetDrawer() { return m_drawer; }
    const CZorUIHtmlDrawer& GetDrawer() const { return m_drawer; }

    /// The window also gets the notifications of the rich static text and the rich tooltip.
    void SetLinkNotify(HWND window, UINT message, LPARAM lParam = 0);
    HWND GetLinkNotifyWindow() const { return m_settings.linkNotifyWindow; }
    LPARAM SetPositionNotify(HWND window, UINT message, LPARAM lParam = 0);
    void SetImageList(HIMAGELIST images) { m_drawer.SetImageList(images); }
    void SetImageList(HBITMAP strip, int cx, int cy, int initial, COLORREF mask);
    void SetImageList(UINT bitmapId, int cx, int cy, int initial, COLORREF mask);
    int SetImageIndex(int objectId, int index) { return m_drawer.SetImageIndex(objectId, index); }
    int GetImageIndex(int objectId) const { return m_drawer.GetImageIndex(objectId); }

    /// The clock of the images that have a `speed`.
    void StartAnimation(UINT milliseconds);
    void StopAnimation();

    // Shape

    /// ZOR_RICH_ flags. Returns the previous ones.
    UINT SetStyle(UINT style, BOOL apply = FALSE);
    UINT GetStyle() const { return m_settings.shape.style; }

    /// A ZOR_RICH_OPT_ value. Any other index is ignored, and reads as 0.
    void SetOption(int index, int value);
    int GetOption(int index) const;
    /// Sets all options: small is square and tight, large is round and roomy.
    void SetDefaultMargins(BOOL large, BOOL apply = FALSE);
    /// A compact rounded callout, with or without a soft shadow. TRUE, or -1 without a window.
    int SetCalloutStyle(BOOL large, BOOL shadow, int code, const POINT* tip = nullptr, BOOL apply = FALSE);

    /// `tip`, in window coordinates, counts for the four side codes.
    void SetPointer(int code, const POINT* tip = nullptr, BOOL apply = FALSE);
    /// Returns the code.
    int GetPointer(POINT* tip) const;
    void SetPointerCode(int code);
    int GetPointerCode() const { return m_settings.shape.code; }
    /// ZOR_POINTER_LEFT, _RIGHT, _TOP or _BOTTOM; a code without a side is returned as it is.
    static int GetPointerSide(int code);
    /// Where the code puts the tip in the client area; (0, 0) for one that names no place.
    POINT GetPointerTipByCode(int code) const;

    /// The body takes the outline of the stretched bitmap, without its magenta. The bitmap stays the host's.
    void SetSkinBitmap(HBITMAP bitmap) { m_settings.skinBitmap = bitmap; }
    HBITMAP GetSkinBitmap() const { return m_settings.skinBitmap; }
    void SetExtraMargins(int left, int top, int right, int bottom);
    void GetExtraMargins(RECT* margins) const;
    void SetFocusRectInsets(int left, int top, int right, int bottom);
    void GetFocusRectInsets(RECT* insets) const;

    // Colours

    /// Unless all three are set, the body has the background colour.
    void SetGradientColors(COLORREF first, COLORREF middle, COLORREF last);
    void SetGradientColor(COLORREF color) { SetGradientColors(color, color, color); }
    void SetGradientColor(COLORREF first, COLORREF last) { SetGradientColors(first, first, last); }
    /// A zorui::GradientMode. `extra` is only stored.
    void SetGradientMode(int mode, BYTE extra = 0, BOOL apply = FALSE);
    /// Returns the previous colour.
    COLORREF SetBkColor(COLORREF color, BOOL repaint = FALSE);
    COLORREF GetBkColor() const { return m_settings.fill.background; }

    /// The mixin takes the brush over, and deletes it at the latest with the window. A null brush or a
    /// size of 0 removes the frame; the brush then stays the caller's.
    void SetFrame(HBRUSH brush, int width = 1, int height = 1);
    void SetFrameColor(COLORREF color, int width = 1, int height = 1);

    /// In percent, from a popup's next layout on. More than 100 is ignored.
    void SetTransparency(BYTE percent);
    BYTE GetTransparency() const { return m_settings.transparency; }

    // Shadow. There is one while the offset is not (0, 0).

    void SetShadowType(BOOL soft, BOOL apply = FALSE);
    BOOL GetShadowType() const { return m_settings.softShadow; }
    /// The darkness, from 0 to 100.
    void SetShadowAlpha(int percent, BOOL apply = FALSE);
    int GetShadowAlpha() const { return m_settings.shadowDarkness; }
    void SetShadowOffset(int dx, int dy, BOOL apply = FALSE);
    void GetShadowOffset(int* dx, int* dy) const;
    /// The blur. Always applies.
    void SetShadowSize(int width, int height);
    void GetShadowSize(int* width, int* height) const;

    // Layout and painting

    /// The text's size as (0, 0, cx, cy), on `dc` or else the host's. FALSE without a window or a text.
    BOOL UpdateTextRect(RECT* rect, HDC dc = nullptr);
    /// What a layout would give, without touching the window. FALSE without one.
    BOOL MeasureRects(RECT* text, RECT* window, RECT* body);
    /// What the last layout gave.
    void GetLayoutRects(RECT* body, RECT* window) const;

    /// A popup also goes, with these SetWindowPos flags, where its tip touches `anchor` (null: the cursor).
    /// Its pointer changes sides if it would leave the monitor.
    void Layout(const POINT* anchor, BOOL topmost, UINT positionFlags);
    void Show(const POINT* anchor, BOOL topmost) { Layout(anchor, topmost, SWP_NOACTIVATE | SWP_SHOWWINDOW); }
    /// Paints at once. With `relayout` it calls `Show` first, which brings a popup to the cursor, hidden or not.
    void Refresh(BOOL relayout);

    /// What WM_PAINT does.
    void PaintInto(HDC dc);
    /// Paints the last layout on `dc`, or for null on the window.
    void OnPaint(HDC dc, int transparency);

protected:
    /// An empty text then shows the bare body, where otherwise nothing is painted.
    void AllowEmptyText() { m_emptyTextAllowed = true; }
    void ReplaceHtmlText(std::wstring markup) { m_settings.markup = std::move(markup); }
    void UseCalloutPreset(BOOL large, BOOL shadow, int code, const POINT* tip);
    void WrapTextToClient();
    void RouteRedrawsToHost();
    /// What WM_DESTROY does.
    void ReleaseResources();

    int GetCurrentTransparency() const { return m_currentTransparency; }
    void SetCurrentTransparency(int percent) { m_currentTransparency = percent; }

private:
    struct Settings {
        std::wstring markup;
        zorui::CalloutShape shape;
        zorui::CalloutFill fill;
        POINT anchorTip{};
        HBITMAP skinBitmap = nullptr;
        SIZE frameSize{1, 1};
        RECT focusInsets{};
        BYTE transparency = 0;
        BOOL softShadow = TRUE;
        SIZE shadowBlur{12, 12};
        int shadowDarkness = 30;
        HWND linkNotifyWindow = nullptr;
    };

    /// What a layout builds, and what from.
    struct Surfaces {
        zorui::CalloutShape shape;
        zorui::CalloutFill fill;
        bool skinned = false;
        zorui::UniqueRegion outline;
        zorui::PixelBuffer background;
        zorui::PixelBuffer underWindow;
    };

    template <class T>
    void Change(T& setting, const T& value, BOOL apply);

    bool HasContent() const { return m_emptyTextAllowed || !m_settings.markup.empty(); }
    bool LaysOutWhenPainted() const;
    SIZE MeasureText(HDC dc);
    zorui::CalloutRects ComputeRects(HDC dc);
    bool MoveIntoMonitor(POINT anchor, const RECT& window);
    void Adopt(const zorui::CalloutRects& rects, HDC dc);
    void PlacePopup(POINT anchor, BOOL topmost, UINT positionFlags);

    HBITMAP Background();
    void CaptureScreenAt(POINT origin);
    RECT CalloutBounds() const;
    void PaintUnderWindow(HDC composition, HDC target);
    void PaintShadow(HDC composition, int transparency) const;
    void PaintContent(HDC composition, int transparency);
    void PaintFocus(HDC composition) const;

    BOOL OnSetCursor(const zorui::Message& message);
    void OnSize();
    void OnPaintRequest(const zorui::Message& message);
    void OnButtonUp(const zorui::Message& message);
    void OnTimer(const zorui::Message& message);

    zorui::HostRef m_host;
    CZorUIHtmlDrawer m_drawer;
    Settings m_settings;
    zorui::UniqueBrush m_frameBrush;
    zorui::CalloutRects m_rects;
    Surfaces m_surfaces;
    int m_currentTransparency = 0;
    bool m_emptyTextAllowed = false;
};

/// A plain window with the mixin. A derived class supplies the message map and chains CZorUIRichWndMap in it.
class ZORUI_API CZorUIRichWnd : public zorui::CWindowImpl<>, public CZorUIRichWndMap {
public:
    CZorUIRichWnd() : CZorUIRichWndMap(this) {}
    CZorUIRichWnd(const CZorUIRichWnd& other) : CZorUIRichWnd() { *this = other; }
    CZorUIRichWnd& operator=(const CZorUIRichWnd&) = default;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override = 0;

    /// The window's style; the mixin's is CZorUIRichWndMap::GetStyle.
    using CWindow::GetStyle;
};

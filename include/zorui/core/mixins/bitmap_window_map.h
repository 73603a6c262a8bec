// A picture as a window's background and, if wanted, as its size and shape.
#pragma once

#include <zorui/toolkit/lifetime.h>
#include <zorui/toolkit/message_map.h>
#include <zorui/toolkit/pixel_buffer.h>

// Style flags.
inline constexpr UINT ZOR_BMPWND_AUTOSIZE = 0x01; ///< The window takes the picture's size.
inline constexpr UINT ZOR_BMPWND_REGION = 0x02;   ///< The window takes the picture's shape: magenta is outside.
inline constexpr UINT ZOR_BMPWND_STRETCH = 0x04;  ///< The picture fills the client area, and then gives the shape.
inline constexpr UINT ZOR_BMPWND_NOREGION = 0x10; ///< No shape, whatever the other flags say.
/// What the library's stretched controls start with. The mixin stores bit 0x08 and gives it no meaning.
inline constexpr UINT ZOR_BMPWND_SKINNED = ZOR_BMPWND_STRETCH | 0x08;

/// In the high word of lParam: set the picture without applying it.
inline constexpr WORD ZOR_BMPWND_NOREDRAW = 0x0001;

// Messages that the mixin answers. One whose arguments it rejects goes on to the host.

/// wParam: the strip. lParam: MAKELPARAM(cells, 0 or ZOR_BMPWND_NOREDRAW). Returns the previous strip.
inline constexpr UINT ZOR_UM_BMPWND_SETBITMAP = WM_USER + 3401;
/// wParam: the index.
inline constexpr UINT ZOR_UM_BMPWND_SETCURIMAGE = WM_USER + 3402;
/// wParam: the style flags.
inline constexpr UINT ZOR_UM_BMPWND_SETSTYLE = WM_USER + 3405;
/// wParam: the image list. lParam: MAKELPARAM(0, 0 or ZOR_BMPWND_NOREDRAW). Always goes on to the host.
inline constexpr UINT ZOR_UM_BMPWND_SETIMAGELIST = WM_USER + 3406;
/// wParam: one of the four messages above. Returns the value that it sets.
inline constexpr UINT ZOR_UM_BMPWND_GETPROPERTY = WM_USER + 3407;
/// lParam: the edge rectangle, a `const RECT*`.
inline constexpr UINT ZOR_UM_BMPWND_SETEDGERECT = WM_USER + 3413;
/// lParam: a `const RECT*` or null, for `ApplyBitmap`.
inline constexpr UINT ZOR_UM_BMPWND_REDRAW = WM_USER + 3414;
/// Returns the index.
inline constexpr UINT ZOR_UM_BMPWND_GETCURIMAGE = WM_USER + 3416;

// Messages that the mixin sends its host while it paints. wParam is a memory DC over the client area;
// what stays magenta in it does not reach the screen.

/// Before the picture is drawn.
inline constexpr UINT ZOR_UM_BMPWND_PREPAINT = WM_USER + 3403;
/// After it: the host draws its content.
inline constexpr UINT ZOR_UM_BMPWND_PAINTCONTENT = WM_USER + 3404;

/// Paints its host with one cell of a bitmap strip or, while there is no strip, one image of an image list.
/// Both stay the caller's and must live while they are set. It handles WM_PAINT; without a picture the host
/// gets WM_PRINTCLIENT for its background.
class ZORUI_API CZorBmpWndMap : public zorui::CMessageMap {
public:
    CZorBmpWndMap(zorui::HostRef host, UINT style) : m_host(host), m_style(style) {}
    CZorBmpWndMap(const CZorBmpWndMap&) = default;
    CZorBmpWndMap& operator=(const CZorBmpWndMap&) = default;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
    virtual ~CZorBmpWndMap() = default;

    /// A strip of `count` cells side by side. Returns the previous one; null, with nothing changed, for what
    /// is no bitmap or a negative count.
    HBITMAP SetBitmap(HBITMAP strip, int count, BOOL redraw = TRUE);
    HBITMAP GetBitmap() const { return m_strip; }
    int GetBitmapCount() const { return m_cellCount; }

    /// Null is ignored.
    void SetImageList(HIMAGELIST images, BOOL redraw = TRUE);
    HIMAGELIST GetImageList() const { return m_images; }

    /// An index past the last picture wraps around; a negative one is ignored.
    void SetCurImage(int index);
    int GetCurImage() const { return m_index; }

    /// ZOR_BMPWND_ flags.
    void SetBmpStyle(UINT style);
    UINT GetBmpStyle() const { return m_style; }

    /// Stretching repeats the column at `left` and the row at `top`. A rectangle without width and height,
    /// and a position outside the picture, mean its middle.
    void SetEdgeRect(int left, int top, int right, int bottom) { m_edges = {left, top, right, bottom}; }
    void GetEdgeRect(RECT* edges) const;

    /// A new bitmap of the current picture, which the caller deletes; null when there is none.
    HBITMAP GetActiveBitmap() const;
    /// The same, stretched to `target` (null: the client area) if the style says so.
    HBITMAP GetActiveStretchBitmap(const RECT* target = nullptr) const;

    /// Gives the host the size and shape that the style asks for, and invalidates it.
    void ApplyBitmap(const RECT* target = nullptr);

private:
    LRESULT OnSetBitmap(zorui::Message& message);
    void OnSetImageList(const zorui::Message& message);
    LRESULT OnGetProperty(zorui::Message& message) const;
    void OnSetEdgeRect(const zorui::Message& message);
    LRESULT OnEraseBackground(zorui::Message& message) const;
    void OnPaint(const zorui::Message& message) const;

    int PictureCount() const;
    RECT PictureBounds() const;
    zorui::PixelBuffer ReadPicture() const;
    zorui::PixelBuffer StretchedPicture(SIZE size) const;
    void UsePictures(int count, BOOL redraw);
    void ShapeHost(const RECT* target) const;

    zorui::HostRef m_host;
    UINT m_style;
    HBITMAP m_strip = nullptr;
    int m_cellCount = 0;
    HIMAGELIST m_images = nullptr;
    int m_index = 0;
    RECT m_edges{};
};

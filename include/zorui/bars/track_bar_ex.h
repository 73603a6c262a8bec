// A track bar made of pictures: a channel, a fill up to the position, a second fill and a thumb.
//
//     volume.Create(parent, bounds, nullptr, 0, 0, IDC_VOLUME);
//     volume.SetChannelImageList(channel);
//     volume.SetFillImageList(fill);
//     volume.SetThumbImageList(thumb);
//
// It keeps a range and a position of its own. TBM_SETPOS is SetPos, and TBM_GETPOS, TBM_GETRANGEMIN and
// TBM_GETRANGEMAX answer from them; other TBM_ messages do not reach them. With TBS_VERT it runs from top to
// bottom and turns its pictures. Image lists stay the host's, and magenta is transparent in channel and
// thumb. Screen readers need the track-bar proxy, which the host attaches.
//
// Keys: the arrows step by the range over the step count, Page Up and Page Down by a fifth of the range, and
// Home and End go to the ends. Up, Right and Page Up add, on a vertical bar too.
//
// The notify window, or else the parent, gets the ZOR_NM_TRACKBAR_ codes. The parent also gets NM_KEYDOWN
// after each of those keys and NM_RELEASEDCAPTURE after a click, both as a bare NMHDR, and WM_CTLCOLORSTATIC.
// It hears WM_HSCROLL or WM_VSCROLL only with TB_ENDTRACK, when a key is let go or a drag ends.
#pragma once

#include <zorui/core/mixins/focus_update_map.h>
#include <zorui/core/mixins/mouse_hover.h>
#include <zorui/toolkit/window_impl.h>

inline constexpr UINT ZOR_NM_TRACKBAR_POSCHANGED = 441;
inline constexpr UINT ZOR_NM_TRACKBAR_MOUSELEAVE = 442;
/// The mouse has moved, without dragging, over a value other than the position.
inline constexpr UINT ZOR_NM_TRACKBAR_HOVERVALUE = 443;
inline constexpr UINT ZOR_NM_TRACKBAR_BUTTONDOWN = 444;
/// With a ZorTrackBarDrawPart, before each part. A nonzero answer means that the owner has drawn it.
inline constexpr UINT ZOR_NM_TRACKBAR_DRAWPART = 445;

// The parts, in the order in which they are drawn. One without an image list is left out.
inline constexpr UINT ZOR_TRACKBAR_PART_BACKGROUND = 1;
inline constexpr UINT ZOR_TRACKBAR_PART_CHANNEL = 2;
inline constexpr UINT ZOR_TRACKBAR_PART_FILL = 3;
inline constexpr UINT ZOR_TRACKBAR_PART_SECONDFILL = 4;
inline constexpr UINT ZOR_TRACKBAR_PART_THUMB = 5;

struct ZorTrackBarDrawPart {
    NMHDR header;
    HBITMAP picture; ///< Already turned; lasts for the call. Null for the background.
    BOOL vertical;   ///< Always TRUE for the background.
    RECT rect;
    UINT part;
    HDC dc;
};
static_assert(sizeof(void*) != 4 || sizeof(ZorTrackBarDrawPart) == 44);

namespace zorui {

/// The settings that decide where the parts of a track bar go.
struct TrackArrangement {
    RECT fillOffset{2, 2, 0, 0};
    RECT channelMargins{4, 0, 0, 0};
    RECT channelInsets{2, 2, 2, 2};
    BOOL useChannelMargins = FALSE;
    BOOL tileChannelMiddle = FALSE;
};

class TrackLayout;

} // namespace zorui

class ZORUI_API CZorTrackBarEx : public zorui::CWindowImpl<>,
                                 public CZorUIFocusChangedUpdateMapT<CZorTrackBarEx>,
                                 public CZorMouseHover {
public:
    CZorTrackBarEx() : CZorMouseHover(this) {}
    CZorTrackBarEx(const CZorTrackBarEx& other) : CZorTrackBarEx() { *this = other; }
    CZorTrackBarEx& operator=(const CZorTrackBarEx&) = default;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    // Pictures: the first image of each list. The setters return TRUE and do not repaint.

    BOOL SetThumbImageList(HIMAGELIST images);
    HIMAGELIST GetThumbImageList() const { return m_thumbImages; }
    BOOL SetChannelImageList(HIMAGELIST images);
    HIMAGELIST GetChannelImageList() const { return m_channelImages; }
    BOOL SetFillImageList(HIMAGELIST images);
    HIMAGELIST GetFillImageList() const { return m_fillImages; }
    BOOL SetSecondFillImageList(HIMAGELIST images);
    HIMAGELIST GetSecondFillImageList() const { return m_secondFillImages; }
    /// Chooses another image for the second fill. Returns the previous index.
    int SetSecondFillIndex(int index);

    // Values

    /// In either order. Neither repaints nor moves the position into the new range.
    void SetRange(int first, int second);
    void GetRange(int* minimum, int* maximum) const;
    void GetRange(int& minimum, int& maximum) const { GetRange(&minimum, &maximum); }
    int GetRangeMin() const { return m_rangeMin; }
    int GetRangeMax() const { return m_rangeMax; }
    /// At most INT_MAX.
    int GetRangeSize() const;

    /// Returns the value, limited to the range; it is stored only if there is a window. Pulls the second
    /// value down with it.
    int SetPos(int value);
    int GetPos() const { return m_pos; }
    /// Returns the value, which has the minimum as its only limit.
    int SetSecondPos(int value);
    int GetSecondPos() const { return m_secondPos; }

    /// How many presses of an arrow key cross the range; only a positive count is taken. Returns the count.
    int SetStepCount(int count);
    int GetStepCount() const { return m_stepCount; }

    // Arrangement. The two flags' setters return the previous value.

    /// The fills start `left` pixels into a horizontal channel, `top` pixels into a vertical one.
    void SetFillOffset(int left, int top, int right, int bottom, BOOL redraw = TRUE);
    void GetFillOffset(RECT* offset) const { zorui::StoreIfAsked(offset, m_arrangement.fillOffset); }

    /// While in use, they replace the margin that leaves room for the thumb.
    void SetChannelMargins(int left, int top, int right, int bottom, BOOL redraw = TRUE);
    void GetChannelMargins(RECT* margins) const { zorui::StoreIfAsked(margins, m_arrangement.channelMargins); }
    BOOL SetUseChannelMargins(BOOL use, BOOL redraw = TRUE);
    BOOL GetUseChannelMargins() const { return m_arrangement.useChannelMargins; }

    /// The border of the channel's picture. What lies within it can be tiled rather than stretched.
    void SetChannelInsets(int left, int top, int right, int bottom, BOOL redraw = TRUE);
    void GetChannelInsets(RECT* insets) const { zorui::StoreIfAsked(insets, m_arrangement.channelInsets); }
    BOOL SetTileChannelMiddle(BOOL tile) { return std::exchange(m_arrangement.tileChannelMiddle, tile); }
    BOOL GetTileChannelMiddle() const { return m_arrangement.tileChannelMiddle; }

    // Geometry, in client coordinates

    BOOL IsVertical() const { return HasStyle(TBS_VERT); }
    /// Empty without its image list.
    void GetChannelRect(RECT* rect) const;
    void GetChannelInnerRect(RECT* rect) const;
    /// Empty without its image list, and for a range of one value.
    void GetThumbRect(RECT* rect) const;
    void GetFillRect(RECT* rect) const;
    void GetSecondFillRect(RECT* rect) const;
    int ValueFromPoint(POINT point) const;
    /// The distance from the start of the channel.
    int ValueToPixels(int value) const;

    /// Returns the previous one; null means the parent.
    HWND SetNotifyWnd(HWND window) { return std::exchange(m_notifyWnd, window); }
    HWND GetNotifyWnd() const { return m_notifyWnd; }

    void Draw(HDC dc);

protected:
    void OnSubclassed() override;

private:
    zorui::TrackLayout Layout() const;
    void RedrawIf(BOOL redraw) const;
    HWND Receiver() const;
    void Notify(UINT code) const;

    void OnButtonDown(zorui::Message& message);
    void OnMouseMove(zorui::Message& message);
    void OnButtonUp();
    void OnKeyDown(zorui::Message& message);
    void OnPaint(zorui::Message& message);

    bool OfferPart(HDC dc, UINT part, const RECT& bounds, HBITMAP picture) const;
    zorui::UniqueBitmap Picture(HIMAGELIST images, int index, int angleIfVertical) const;
    void DrawBackground(HDC dc) const;
    void DrawChannel(HDC dc) const;
    void DrawFill(HDC dc) const;
    void DrawSecondFill(HDC dc) const;
    void DrawTiledPart(HDC dc, UINT part, const RECT& bounds, HIMAGELIST images, int index) const;
    void DrawThumb(HDC dc) const;
    void DrawFocus(HDC dc) const;

    HIMAGELIST m_thumbImages = nullptr;
    HIMAGELIST m_channelImages = nullptr;
    HIMAGELIST m_fillImages = nullptr;
    HIMAGELIST m_secondFillImages = nullptr;
    int m_secondFillIndex = 0;
    int m_pos = 0;
    int m_secondPos = 0;
    int m_rangeMin = 0;
    int m_rangeMax = 100;
    int m_stepCount = 10;
    zorui::TrackArrangement m_arrangement;
    HWND m_notifyWnd = nullptr;
};

// The system's track bar with the host's thumb and colours.
//
// The parent must reflect WM_NOTIFY and WM_CTLCOLORSTATIC. It hears of movement as from any track bar.
#pragma once

#include <zorui/toolkit/owner_draw.h>
#include <zorui/toolkit/track_bar_ctrl.h>
#include <zorui/toolkit/window_impl.h>

class ZORUI_API CZorTrackBar : public zorui::CWindowImpl<zorui::CTrackBarCtrl>, public zorui::CCustomDraw {
public:
    CZorTrackBar();
    CZorTrackBar(const CZorTrackBar&) = delete;
    CZorTrackBar& operator=(const CZorTrackBar&) = delete;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// Nine images each: normal, pressed and disabled for TBS_TOP (TBS_LEFT), then for TBS_BOTH, then for the
    /// default thumb. Magenta is transparent. The lists stay the host's; null keeps a list as it is.
    /// Without one for its orientation the bar has the system's thumb.
    void SetThumbImageList(HIMAGELIST horizontal, HIMAGELIST vertical);

    /// At first the skin's background colour.
    void SetBkColor(COLORREF color);

    /// Whether the channel is a grey bar that is green up to the position.
    void SetDrawChannel(BOOL draw) { m_drawChannel = draw; }

    void SetPos(int position);

    DWORD OnPrePaint(int controlId, NMCUSTOMDRAW* draw) override;
    DWORD OnItemPrePaint(int controlId, NMCUSTOMDRAW* draw) override;

private:
    void OnMouseMove();
    void InvalidateThumb() const;
    int ThumbImageIndex(UINT itemState) const;
    DWORD DrawThumb(const NMCUSTOMDRAW& draw) const;
    DWORD DrawChannel(const NMCUSTOMDRAW& draw) const;

    HIMAGELIST m_thumbImagesH = nullptr;
    HIMAGELIST m_thumbImagesV = nullptr;
    zorui::UniqueBrush m_bkBrush;
    COLORREF m_bkColor = 0;
    BOOL m_drawChannel = FALSE;
    int m_lastSeenPos = 0;
};

// A progress bar drawn from two images keyed on magenta: the first is stretched as the track, the second
// tiled over the filled part. It has no border and takes the height of its images. Without images it is
// painted by the system.
#pragma once

#include <zorui/toolkit/progress_bar_ctrl.h>
#include <zorui/toolkit/window_impl.h>

#include <memory>

namespace zorui {
class ProgressPictures;
}

class ZORUI_API CZorProgressBar : public zorui::CWindowImpl<zorui::CProgressBarCtrl> {
public:
    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// The list stays the host's; null goes back to the skin's. Returns the previous one.
    HIMAGELIST SetImageList(HIMAGELIST images);
    /// The host's list, else the skin's; null if that has fewer than two images.
    HIMAGELIST GetImageList() const;

    /// The pixels left free at each end of the filled part; 1 at first. Does not repaint.
    void SetInset(int inset) { m_inset = inset; }

protected:
    void OnSubclassed() override { Init(); }

private:
    void Init() const;
    void FitHeight() const;
    RECT FilledPartOf(const RECT& inner) const;
    void OnPaint(zorui::Message& message);

    HIMAGELIST m_images = nullptr;
    int m_inset = 1;
    zorui::Uncopied<std::shared_ptr<zorui::ProgressPictures>> m_pictures;
};

// A panel that hides itself by sliding out over an edge.
#pragma once

#include <zorui/toolkit/lifetime.h>
#include <zorui/toolkit/message_map.h>

// The edge of the range that the panel slides out over.
inline constexpr int ZOR_ANIMATE_TOP = 1;
inline constexpr int ZOR_ANIMATE_LEFT = 2;
inline constexpr int ZOR_ANIMATE_RIGHT = 3;
inline constexpr int ZOR_ANIMATE_BOTTOM = 4;

/// A flag that freezes a running slide.
inline constexpr DWORD ZOR_ANIMATE_PAUSED = 0x1;

// WM_NOTIFY codes at the end of a slide. wParam is the host's handle, not its id.
inline constexpr UINT ZOR_NM_ANIMATE_HIDDEN = 101;
inline constexpr UINT ZOR_NM_ANIMATE_SHOWN = 102;

/// Slides a top-level host out of its range until only a margin is left inside, and back. If the host gave
/// its shape to `UpdateRegion`, the part outside the range is cut off.
///
/// It uses the host's timers 100 and 101 but consumes every WM_TIMER: chain it after the host's own.
class ZORUI_API CZorAnimateWndMapEx : public zorui::CMessageMap {
public:
    static constexpr UINT_PTR kDelayTimer = 100;
    static constexpr UINT_PTR kSlideTimer = 101;

    explicit CZorAnimateWndMapEx(zorui::HostRef host) : m_host(host) {}
    CZorAnimateWndMapEx(const CZorAnimateWndMapEx&) = default;
    CZorAnimateWndMapEx& operator=(const CZorAnimateWndMapEx&) = default;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
    virtual ~CZorAnimateWndMapEx() = default;

    // These setters return the value given.

    /// ZOR_ANIMATE_TOP and so on.
    int SetAnimateType(int type) { return m_type = type; }
    /// The margin: how many pixels of the hidden host stay inside the range.
    int SetScrollStep(int margin) { return m_margin = margin; }
    int GetScrollStep() const { return m_margin; }
    /// How long `BeginDelayed` waits.
    DWORD SetDelayTime(DWORD milliseconds) { return m_delay = milliseconds; }
    DWORD GetDelayTime() const { return m_delay; }
    /// Who hears of the end of a slide; at first nobody.
    HWND SetNotifyWnd(HWND window) { return m_notifyWindow = window; }

    /// Pixels for each frame of 20 ms. Returns the previous factor.
    int SetAnimateFactor(int factor) { return std::exchange(m_factor, factor); }

    /// Returns the new flags; one that is in both ends up set.
    DWORD ModifyFlags(DWORD add, DWORD remove) { return m_flags = (m_flags & ~remove) | add; }
    DWORD GetFlags() const { return m_flags; }

    /// The host's place on the screen while it is shown.
    void SetRangeRect(const RECT* range);
    void GetRangeRect(RECT* range) const;

    /// Keeps a copy of the host's own shape; null for none.
    void UpdateRegion(HRGN region);
    /// Switching it off gives the host its whole shape back. On at first.
    void EnableRegionClip(BOOL enable);
    /// Cuts the host's shape to the range where the host stands now.
    void UpdateWindowRgn();

    /// Slides out after the delay. FALSE while hidden or already on the way out.
    BOOL BeginDelayed();
    /// Cancels a delay that has not run out, and says whether there was one.
    BOOL EndDelay();
    /// Slides back in. FALSE unless hidden.
    BOOL BeginNow();

    /// Slides at once: out when shown, in when hidden. Returns SetTimer's result.
    UINT_PTR Start();
    /// Leaves the host where it stands and counts it as shown.
    void Stop();
    /// One step of the slide.
    void NextFrame();

    void SendNotify(UINT code) const;

private:
    /// A region that is duplicated when it is copied.
    class ZORUI_API SavedRegion {
    public:
        SavedRegion() = default;
        SavedRegion(const SavedRegion& other) : m_region(other.Duplicate()) {}
        SavedRegion& operator=(const SavedRegion& other);
        explicit operator bool() const { return m_region != nullptr; }

        void Save(HRGN region);
        zorui::UniqueRegion Duplicate() const;
        zorui::UniqueRegion Within(const RECT& bounds) const;

    private:
        zorui::UniqueRegion m_region;
    };

    struct Slide {
        bool hidden = false;
        bool delayPending = false;
        DWORD delayStart = 0;
        DWORD lastFrame = 0; ///< 0 while no slide runs.
        DWORD frames = 1;    ///< How many frames the next step makes up for.
    };

    void OnTimer(const zorui::Message& message);
    void OnDelayTick();
    void OnSlideTick();
    bool IsClipping() const { return m_clipToRange && m_region; }

    zorui::HostRef m_host;
    int m_type = ZOR_ANIMATE_TOP;
    int m_margin = 20;
    int m_factor = 1;
    DWORD m_delay = 5000;
    DWORD m_flags = 0;
    RECT m_range{};
    HWND m_notifyWindow = nullptr;
    SavedRegion m_region;
    bool m_clipToRange = true;
    zorui::Uncopied<Slide> m_slide;
};

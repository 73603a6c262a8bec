// Stepping a window through a sequence of frames on a timer.
#pragma once

#include <zorui/toolkit/lifetime.h>
#include <zorui/toolkit/message_map.h>

#include <climits>
#include <vector>

/// Sent to the host. wParam: the frame. lParam: the timer id.
inline constexpr UINT ZOR_UM_FLASH_FRAME = WM_USER + 3410;
/// Then posted to the host's parent. wParam: the frame. lParam: the host.
inline constexpr UINT ZOR_UM_FLASH_FRAMEPARENT = WM_USER + 3411;
/// Sent to the host when a flash ends. wParam: the final frame or ZOR_FLASH_NOFRAME. lParam: the timer id.
inline constexpr UINT ZOR_UM_FLASH_STOPPED = WM_USER + 3412;

inline constexpr int ZOR_FLASH_NOFRAME = -1;
inline constexpr UINT ZOR_FLASH_ENDLESS = UINT_MAX;
inline constexpr UINT ZOR_FLASH_DEFAULTTIMER = 1099;

/// Announces frame numbers, which the host typically turns into pictures. It passes every message on.
/// A copy is not flashing.
class ZORUI_API CZorFlashWndMap : public zorui::CMessageMap {
public:
    explicit CZorFlashWndMap(zorui::HostRef host) : m_host(host) {}
    CZorFlashWndMap(const CZorFlashWndMap&) = default;
    CZorFlashWndMap& operator=(const CZorFlashWndMap&) = default;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
    virtual ~CZorFlashWndMap();

    /// Stops a running flash, then announces one of `count` frames (null: 0, 1, 2, ...) every `periodMs`, for
    /// `repeat` passes; 0 passes never end either. Timer id 0 means ZOR_FLASH_DEFAULTTIMER.
    /// FALSE without a window or without frames.
    BOOL Start(UINT periodMs, int count, const int* frames = nullptr, UINT repeat = 1, UINT timerId = 0);

    /// Sends ZOR_UM_FLASH_STOPPED and then announces `finalFrame`, both with `timerId` as given.
    /// FALSE when not flashing.
    BOOL Stop(int finalFrame = ZOR_FLASH_NOFRAME, UINT timerId = 0);

    BOOL IsFlashing() const { return m_flash.count > 0; }

    /// Announces one frame to the host and its parent.
    void UpdateFrame(int frame, UINT timerId) const;

private:
    struct Flash {
        std::vector<int> frames; ///< Empty when each position is its own frame.
        int count = 0;           ///< 0 while not flashing.
        int position = 0;
        UINT passesLeft = 1;
        UINT timerId = ZOR_FLASH_DEFAULTTIMER;
        UINT serial = 0; ///< Changes whenever a sequence ends.
    };

    void OnTick(const zorui::Message& message);
    void AdvanceFlash();
    void DropSequence();

    zorui::Uncopied<Flash> m_flash;
    zorui::HostRef m_host;
};

// Fading a top-level window in and out.
#pragma once

#include <zorui/toolkit/lifetime.h>
#include <zorui/toolkit/message_map.h>

/// Makes its host a layered window for the length of a fade. It uses the host's timers 102 and 103 and
/// passes every message on.
class ZORUI_API CZorUIFaderWndMap : public zorui::CMessageMap {
public:
    static constexpr UINT_PTR kFadeOutTimer = 102;
    static constexpr UINT_PTR kFadeInTimer = 103;

    explicit CZorUIFaderWndMap(zorui::HostRef host) : m_host(host) {}
    CZorUIFaderWndMap(const CZorUIFaderWndMap&) = default;
    CZorUIFaderWndMap& operator=(const CZorUIFaderWndMap&) = default;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
    virtual ~CZorUIFaderWndMap() = default;

    /// While it is off, no fade starts. On at first. Returns the value given.
    BOOL EnableFader(BOOL enable) { return m_enabled = enable; }
    BOOL IsUseFader() const { return m_enabled; }

    /// Shows the host without activating it and raises its opacity from 0 to `maxAlpha` within `timeMs`.
    /// A host that was not layered before ends up plain, and so opaque, whatever `maxAlpha` is.
    void StartFadeIn(UINT timeMs = 200, BYTE maxAlpha = 255, BYTE step = 15);

    /// Lowers a visible host's opacity from `startAlpha` (at least 10) and then hides it. The pace is always
    /// 5 every 30 ms, whatever `timeMs` is. The host stays opaque while the cursor is over it.
    void StartFadeOut(UINT timeMs = 200, BYTE startAlpha = 255);

    /// Makes the host opaque; a running fade goes on from 250.
    void RestoreAlpha();

    /// Ends a running fade and leaves the host opaque.
    void StopFade();

    /// Ends any fade where it stands. Not part of the map: a host calls it if it wants to.
    void OnDestroy();

private:
    struct Fade {
        HWND window = nullptr; ///< Null while no fade runs.
        UINT_PTR timer = 0;
        int alpha = 0;
        int maxAlpha = 0;
        int step = 0;
        bool wasLayered = false;
    };

    void OnFadeTick(const zorui::Message& message);
    void StepFadeIn();
    void StepFadeOut();
    void BeginFade(UINT_PTR timer, int alpha, int step);
    void EndFade();
    void SetOpacity(int alpha) const;

    zorui::HostRef m_host;
    zorui::Uncopied<Fade> m_fade;
    BOOL m_enabled = TRUE;
};

#include <zorui/core/effects/fader_map.h>

#include "core/drawing/regions.h"
#include "core/effects/show_in_place.h"

#include <zorui/core/layered_window.h>

#include <algorithm>

using namespace zorui;

namespace {

constexpr int kOpaque = 255;
constexpr int kAlphaAfterRestore = 250;
constexpr int kLowestFadeOutStart = 10;
constexpr int kFadeOutStep = 5;
constexpr UINT kFadeOutPeriodMs = 30;

bool IsCursorOver(CWindow window) {
    const POINT cursor = CursorPosition();
    const UniqueRegion shape = WindowRegion(window);
    if (!shape) {
        return Contains(window.WindowRect(), cursor);
    }
    const POINT inClient = window.ToClient(cursor);
    return ::PtInRegion(shape.get(), inClient.x, inClient.y);
}

} // namespace

BOOL CZorUIFaderWndMap::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                             DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Observe(WM_TIMER, &CZorUIFaderWndMap::OnFadeTick)
        .Handled();
}

void CZorUIFaderWndMap::StartFadeIn(UINT timeMs, BYTE maxAlpha, BYTE step) {
    const CWindow host = m_host.Window();
    if (!m_enabled || !host.IsWindow()) {
        return;
    }
    const auto alive = m_host.Watch();
    BeginFade(kFadeInTimer, 0, step);
    if (!alive) {
        return;
    }
    m_fade.maxAlpha = maxAlpha;
    SetOpacity(0);
    host.ShowWindow(SW_SHOWNOACTIVATE);
    host.RedrawWindow(RDW_UPDATENOW);
    if (!alive || m_fade.timer != kFadeInTimer) {
        return;
    }

    if (maxAlpha == 0 || step == 0) {
        SetOpacity(maxAlpha);
        EndFade();
        return;
    }
    const ULONGLONG period = ULONGLONG{timeMs} * step / maxAlpha;
    host.SetTimer(kFadeInTimer, static_cast<UINT>(std::min<ULONGLONG>(period, USER_TIMER_MAXIMUM)));
}

void CZorUIFaderWndMap::StartFadeOut(UINT, BYTE startAlpha) {
    const CWindow host = m_host.Window();
    if (!m_enabled || !host.IsWindowVisible() || startAlpha < kLowestFadeOutStart) {
        return;
    }
    const bool hasOpacity = CZorUIHelper::IsLayeredWindow(host);
    const auto alive = m_host.Watch();
    BeginFade(kFadeOutTimer, startAlpha, kFadeOutStep);
    if (!alive) {
        return;
    }
    // A window that has just become layered is invisible until it gets an opacity.
    if (!hasOpacity) {
        SetOpacity(startAlpha);
    }
    host.SetTimer(kFadeOutTimer, kFadeOutPeriodMs);
}

void CZorUIFaderWndMap::RestoreAlpha() {
    if (m_host.Window().IsWindow()) {
        SetOpacity(kOpaque);
        m_fade.alpha = kAlphaAfterRestore;
    }
}

void CZorUIFaderWndMap::StopFade() {
    if (m_fade.window && m_fade.window == m_host) {
        SetOpacity(kOpaque);
        EndFade();
    }
}

void CZorUIFaderWndMap::OnDestroy() {
    m_host.Window().KillTimer(kFadeInTimer);
    m_host.Window().KillTimer(kFadeOutTimer);
    m_fade.timer = 0;
}

void CZorUIFaderWndMap::OnFadeTick(const Message& message) {
    if (m_fade.window != m_host || message.TimerId() != m_fade.timer) {
        return;
    }
    if (m_fade.timer == kFadeInTimer) {
        StepFadeIn();
    } else if (m_fade.timer == kFadeOutTimer) {
        StepFadeOut();
    }
}

void CZorUIFaderWndMap::StepFadeIn() {
    const bool arrived = m_fade.alpha >= m_fade.maxAlpha;
    m_fade.alpha = std::min(m_fade.alpha + m_fade.step, m_fade.maxAlpha);
    SetOpacity(m_fade.alpha);
    if (arrived) {
        EndFade();
    }
}

void CZorUIFaderWndMap::StepFadeOut() {
    const CWindow host = m_host.Window();
    if (m_fade.alpha > m_fade.step) {
        m_fade.alpha -= m_fade.step;
        if (IsCursorOver(host)) {
            RestoreAlpha();
        } else {
            SetOpacity(m_fade.alpha);
        }
        return;
    }

    const auto alive = m_host.Watch();
    ShowInPlace(host, false);
    if (alive && m_fade.timer == kFadeOutTimer) {
        EndFade();
    }
}

void CZorUIFaderWndMap::BeginFade(UINT_PTR timer, int alpha, int step) {
    const CWindow host = m_host.Window();
    if (m_fade.window == host.m_hWnd) {
        host.KillTimer(m_fade.timer); // The layered style is then that of the interrupted fade, not the host's.
    } else {
        m_fade.wasLayered = CZorUIHelper::IsLayeredWindow(host);
    }
    m_fade.window = host;
    m_fade.timer = timer;
    m_fade.alpha = alpha;
    m_fade.step = step;
    CZorUIHelper::AddLayeredStyle(host, TRUE);
}

void CZorUIFaderWndMap::EndFade() {
    m_host.Window().KillTimer(std::exchange(m_fade.timer, 0));
    m_fade.window = nullptr;
    if (!m_fade.wasLayered) {
        CZorUIHelper::AddLayeredStyle(m_host, FALSE);
    }
}

void CZorUIFaderWndMap::SetOpacity(int alpha) const {
    CZorUIHelper::SetLayeredWindowAttributes(m_host, 0, static_cast<BYTE>(alpha), LWA_ALPHA);
}

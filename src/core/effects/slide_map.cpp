#include <zorui/core/effects/slide_map.h>

#include "core/drawing/regions.h"
#include "core/effects/slide_track.h"

#include <zorui/c_api.h>

#include <algorithm>

using namespace zorui;

namespace {

constexpr UINT kDelayCheckMs = 100;
constexpr UINT kFrameMs = 20;

/// More than any screen, and little enough to add to a coordinate.
constexpr LONGLONG kLongestStep = 1 << 24;

UniqueRegion CopyOf(HRGN region) {
    UniqueRegion copy = region ? RectRegion({}) : nullptr;
    if (copy && ::CombineRgn(copy.get(), region, nullptr, RGN_COPY) == ERROR) {
        copy.reset();
    }
    return copy;
}

/// Before Windows XP a layered window does not paint what a larger region uncovers.
void RepaintUncovered(HWND window, const RECT& band) {
    if (!IsEmpty(band) && ZorUI_GetOSVersion() < ZOR_OS_XP && ZorUI_IsMagicWindow(window)) {
        ::RedrawWindow(window, &band, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

} // namespace

CZorAnimateWndMapEx::SavedRegion& CZorAnimateWndMapEx::SavedRegion::operator=(const SavedRegion& other) {
    m_region = other.Duplicate();
    return *this;
}

void CZorAnimateWndMapEx::SavedRegion::Save(HRGN region) {
    m_region = CopyOf(region);
}

UniqueRegion CZorAnimateWndMapEx::SavedRegion::Duplicate() const {
    return CopyOf(m_region.get());
}

UniqueRegion CZorAnimateWndMapEx::SavedRegion::Within(const RECT& bounds) const {
    UniqueRegion part = Duplicate();
    CombineWithRect(part.get(), bounds, RGN_AND);
    return part;
}

BOOL CZorAnimateWndMapEx::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                               DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_TIMER, &CZorAnimateWndMapEx::OnTimer)
        .Handled();
}

void CZorAnimateWndMapEx::SetRangeRect(const RECT* range) {
    if (range) {
        m_range = *range;
        UpdateWindowRgn();
    }
}

void CZorAnimateWndMapEx::GetRangeRect(RECT* range) const {
    StoreIfAsked(range, m_range);
}

void CZorAnimateWndMapEx::UpdateRegion(HRGN region) {
    m_region.Save(region);
    UpdateWindowRgn();
}

void CZorAnimateWndMapEx::EnableRegionClip(BOOL enable) {
    m_clipToRange = enable != FALSE;
    if (enable) {
        UpdateWindowRgn();
    } else if (m_region && m_host.Window().IsWindow()) {
        m_host.Window().SetWindowRgn(m_region.Duplicate(), TRUE);
    }
}

void CZorAnimateWndMapEx::UpdateWindowRgn() {
    const CWindow host = m_host.Window();
    if (!IsClipping() || !host.IsWindow()) {
        return;
    }
    const SlideTrack track{m_type, m_range, m_margin};
    const RECT bounds = host.WindowRect();
    const RECT inside = track.InsidePart(TopLeft(bounds), SizeOf(bounds));
    host.SetWindowRgn(track.Cuts(bounds) ? m_region.Within(inside) : m_region.Duplicate(), TRUE);
}

BOOL CZorAnimateWndMapEx::BeginDelayed() {
    if (m_slide.delayPending || m_slide.hidden || !m_host.Window().IsWindow()) {
        return FALSE;
    }
    m_host.Window().SetTimer(kDelayTimer, kDelayCheckMs);
    m_slide.delayStart = ::GetTickCount();
    m_slide.delayPending = true;
    return TRUE;
}

BOOL CZorAnimateWndMapEx::EndDelay() {
    m_slide.delayPending = false;
    return m_host.Window().KillTimer(kDelayTimer);
}

BOOL CZorAnimateWndMapEx::BeginNow() {
    if (!m_slide.hidden || !m_host.Window()) {
        return FALSE;
    }
    Start();
    return TRUE;
}

UINT_PTR CZorAnimateWndMapEx::Start() {
    if (m_slide.lastFrame == 0) {
        m_slide.lastFrame = ::GetTickCount();
    }
    return m_host.Window().SetTimer(kSlideTimer, kFrameMs);
}

void CZorAnimateWndMapEx::Stop() {
    m_host.Window().KillTimer(kSlideTimer);
    EndDelay();
    m_slide.hidden = false;
    m_slide.lastFrame = 0;
}

void CZorAnimateWndMapEx::OnTimer(const Message& message) {
    if (message.TimerId() == kDelayTimer) {
        OnDelayTick();
    } else if (message.TimerId() == kSlideTimer) {
        OnSlideTick();
    }
}

void CZorAnimateWndMapEx::OnDelayTick() {
    if (m_slide.delayPending && ::GetTickCount() - m_slide.delayStart >= m_delay) {
        m_host.Window().KillTimer(kDelayTimer);
        Start();
    }
}

void CZorAnimateWndMapEx::OnSlideTick() {
    if (m_slide.lastFrame == 0) {
        return; // A tick that was queued before the slide stopped.
    }
    const DWORD now = ::GetTickCount();
    const DWORD elapsed = now - std::exchange(m_slide.lastFrame, std::max<DWORD>(now, 1));
    if ((m_flags & ZOR_ANIMATE_PAUSED) == 0) {
        m_slide.frames = elapsed / kFrameMs + 1;
        NextFrame();
    }
}

void CZorAnimateWndMapEx::NextFrame() {
    const CWindow host = m_host.Window();
    const SlideTrack track{m_type, m_range, m_margin};
    if (!track.HasEdge() || !host.IsWindow()) {
        return;
    }
    const bool slidingIn = m_slide.hidden;
    const auto distance =
        static_cast<int>(std::clamp(LONGLONG{m_factor} * m_slide.frames, -kLongestStep, kLongestStep));
    const RECT from = host.WindowRect();
    const auto [to, arrived] = slidingIn ? track.StepIn(from, distance) : track.StepOut(from, distance);
    UniqueRegion shape = IsClipping() ? m_region.Within(track.InsidePart(TopLeft(to), SizeOf(from))) : nullptr;

    // In this order nothing shows outside the range, not even for a moment.
    const auto alive = m_host.Watch();
    if (slidingIn) {
        host.MoveWindow(to);
    }
    if (shape) {
        host.SetWindowRgn(std::move(shape), TRUE);
    }
    if (slidingIn) {
        RepaintUncovered(host, track.UncoveredPart(from, to));
    } else {
        host.MoveWindow(to);
    }

    if (alive && arrived) {
        Stop();
        m_slide.hidden = !slidingIn;
        SendNotify(slidingIn ? ZOR_NM_ANIMATE_SHOWN : ZOR_NM_ANIMATE_HIDDEN);
    }
}

void CZorAnimateWndMapEx::SendNotify(UINT code) const {
    if (m_notifyWindow) {
        const HWND host = m_host;
        NMHDR header{host, static_cast<UINT_PTR>(::GetWindowLongPtrW(host, GWLP_ID)), code};
        Send(m_notifyWindow, WM_NOTIFY, host, &header);
    }
}

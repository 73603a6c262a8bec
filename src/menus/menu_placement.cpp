#include "menus/menu_placement.h"

#include <zorui/core/monitor.h>
#include <zorui/toolkit/geometry.h>
#include <zorui/toolkit/window_impl.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <tuple>

namespace zorui {
namespace {

/// Whether the menu starts at its point, is centred on it or ends at it.
enum class Alignment { kStart, kCenter, kEnd };

/// From `start` up to, not including, `end`.
struct Span {
    int start;
    int end;

    bool Holds(int point) const { return start <= point && point <= end; }
    bool Overlaps(int otherStart, int length) const { return otherStart < end && start < otherStart + length; }
};

/// One axis of a placement: the menu's point on it, its alignment there, and the area.
struct Axis {
    int point;
    Alignment alignment;
    Span area;

    int Requested(int length) const {
        switch (alignment) {
        case Alignment::kStart:
            return point;
        case Alignment::kCenter:
            return point - length / 2;
        case Alignment::kEnd:
            return point - length;
        }
        return point;
    }

    bool Fits(int start, int length) const { return area.start <= start && start + length <= area.end; }

    int FirstThatFits(int length, std::initializer_list<std::optional<int>> candidates) const {
        for (const std::optional<int>& start : candidates) {
            if (start && Fits(*start, length)) {
                return *start;
            }
        }
        return std::max(std::min(Requested(length), area.end - length), area.start);
    }

    /// Beside its point, or overlapping `anchor`, a span that holds the point: the menu that does not fit
    /// from its start ends with its end, and the other way round.
    int Along(int length, Span anchor) const {
        std::optional<int> otherWay;
        if (alignment == Alignment::kStart) {
            otherWay = anchor.end - length;
        } else if (alignment == Alignment::kEnd) {
            otherWay = anchor.start;
        }
        return FirstThatFits(length, {Requested(length), otherWay});
    }

    /// Clear of `excluded`: after it, or before it, whichever side was asked for first.
    int Beside(int length, Span excluded) const {
        const int requested = Requested(length);
        const std::optional<int> asked = excluded.Overlaps(requested, length) ? std::nullopt : std::optional{requested};
        const int after = excluded.end;
        const int before = excluded.start - length;
        return alignment == Alignment::kEnd ? FirstThatFits(length, {asked, before, after})
                                            : FirstThatFits(length, {asked, after, before});
    }
};

Alignment HorizontalAlignment(UINT flags) {
    Alignment alignment = (flags & TPM_RIGHTALIGN)    ? Alignment::kEnd
                          : (flags & TPM_CENTERALIGN) ? Alignment::kCenter
                                                      : Alignment::kStart;
    // A right-to-left menu opens leftwards from its point.
    if (flags & TPM_LAYOUTRTL) {
        alignment = alignment == Alignment::kStart ? Alignment::kEnd
                    : alignment == Alignment::kEnd ? Alignment::kStart
                                                   : alignment;
    }
    return alignment;
}

Alignment VerticalAlignment(UINT flags) {
    return (flags & TPM_BOTTOMALIGN)    ? Alignment::kEnd
           : (flags & TPM_VCENTERALIGN) ? Alignment::kCenter
                                        : Alignment::kStart;
}

/// Subclasses the menu window until it is gone.
class MenuPlacer : public CWindowImpl<> {
public:
    explicit MenuPlacer(const MenuAnchor& anchor) : m_anchor(anchor) {}

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .On(WM_WINDOWPOSCHANGING, &MenuPlacer::OnPositionChanging)
            .Handled();
    }

    void OnFinalMessage(HWND) override { delete this; }

private:
    LRESULT OnPositionChanging(Message& message) {
        if (auto* position = message.As<WINDOWPOS>(); position && !(position->flags & SWP_NOMOVE)) {
            const SIZE size = (position->flags & SWP_NOSIZE) ? SizeOf(WindowRect()) : SIZE{position->cx, position->cy};
            const CZorUIMonitor monitor{CZorUIMonitor::GetNearestMonitor(m_anchor.point)};
            const POINT corner = PlaceMenu(m_anchor, size, monitor.GetWorkAreaRect());
            position->x = corner.x;
            position->y = corner.y;
        }
        return message.PassOn();
    }

    MenuAnchor m_anchor;
};

} // namespace

MenuAnchor AnchorOf(UINT flags, int x, int y, const TPMPARAMS* params) {
    MenuAnchor anchor{{x, y}, flags, std::nullopt};
    if (params && !IsEmpty(params->rcExclude)) {
        anchor.exclusion = params->rcExclude;
    }
    return anchor;
}

POINT PlaceMenu(const MenuAnchor& anchor, SIZE size, const RECT& area) {
    const Axis horizontal{anchor.point.x, HorizontalAlignment(anchor.flags), {area.left, area.right}};
    const Axis vertical{anchor.point.y, VerticalAlignment(anchor.flags), {area.top, area.bottom}};
    const bool vertically = (anchor.flags & TPM_VERTICAL) != 0;

    // The menu runs along the excluded rectangle on one axis and keeps clear of it on the other.
    const Axis& along = vertically ? horizontal : vertical;
    const Axis& across = vertically ? vertical : horizontal;
    const int lengthAlong = vertically ? size.cx : size.cy;
    const int lengthAcross = vertically ? size.cy : size.cx;
    const Span pointAlong{along.point, along.point};
    const Span pointAcross{across.point, across.point};
    if (!anchor.exclusion) {
        const int start = along.Along(lengthAlong, pointAlong);
        const int side = across.Along(lengthAcross, pointAcross);
        return vertically ? POINT{start, side} : POINT{side, start};
    }

    const RECT& excluded = *anchor.exclusion;
    const Span excludedAlong = vertically ? Span{excluded.left, excluded.right} : Span{excluded.top, excluded.bottom};
    const Span excludedAcross = vertically ? Span{excluded.top, excluded.bottom} : Span{excluded.left, excluded.right};
    const int start = along.Along(lengthAlong, excludedAlong.Holds(along.point) ? excludedAlong : pointAlong);
    const int side = excludedAlong.Overlaps(start, lengthAlong) ? across.Beside(lengthAcross, excludedAcross)
                                                                : across.Along(lengthAcross, pointAcross);
    return vertically ? POINT{start, side} : POINT{side, start};
}

void KeepMenuPlaced(HWND menuWindow, const MenuAnchor& anchor) {
    auto placer = std::make_unique<MenuPlacer>(anchor);
    if (placer->SubclassWindow(menuWindow)) {
        std::ignore = placer.release(); // It deletes itself with its window.
    }
}

} // namespace zorui

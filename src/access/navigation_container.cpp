#include <zorui/access/navigation_container.h>

#include "access/focus_inside.h"

#include <zorui/access/keyboard_hook.h>

#include <algorithm>

using namespace zorui;

namespace {

using Container = CZorUIKeyboardNavigateContainerMap;

bool FocusIfNavigable(HWND window) {
    if (!Container::CanNavigate(window)) {
        return false;
    }
    ::SetFocus(window);
    return true;
}

BOOL CALLBACK OfferFocusToDescendant(HWND descendant, LPARAM chord) {
    const CWindow window = descendant;
    if (!window.IsWindowEnabled() || !window.IsWindowVisible()) {
        return TRUE;
    }
    if (window.HasExStyle(WS_EX_CONTROLPARENT)) {
        return !OfferFocusInside(window, chord);
    }
    return !Container::AcceptFocus(window);
}

/// Returns whether the item, or a window inside it, took the focus.
bool OfferFocusToItem(CWindow item, DWORD chord) {
    if (!item.HasExStyle(WS_EX_CONTROLPARENT)) {
        return Container::AcceptFocus(item);
    }
    if (OfferFocusInside(item, chord)) {
        return true;
    }
    const HWND before = ::GetFocus();
    Container::SetFocusFirstChild(item, chord);
    return ::GetFocus() != before;
}

} // namespace

bool zorui::OfferFocusInside(HWND window, DWORD chord) {
    const HWND before = ::GetFocus();
    if (CWindow{window}.Send(ZOR_UM_KBNAV_FIRST, 0, chord) != 0) {
        return true;
    }
    const HWND after = ::GetFocus();
    return after != before && (after == window || ::IsChild(window, after));
}

Container::CZorUIKeyboardNavigateContainerMap(HostRef host, DWORD chord) : CZorMessageMap(host), m_chord(chord) {}

BOOL Container::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result, DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Observe(WM_SHOWWINDOW, &Container::TrackVisibility)
        .Observe(WM_ACTIVATE, &Container::TrackActivation)
        .Observe({WM_CREATE, WM_INITDIALOG}, &Container::InitNavigation)
        .Observe(WM_DESTROY, [this] { m_lastFocus = m_restoreTarget = nullptr; })
        .On(ZOR_UM_KBNAV_NEXT, &Container::MoveFocusOn)
        .On(ZOR_UM_KBNAV_OWNSCHORD, &Container::KeepsChord)
        .On(ZOR_UM_KBNAV_INSERTWINDOW, &Container::InsertWindow)
        .On(ZOR_UM_KBNAV_REMOVEWINDOW, [this](Message& message) { return RemoveItem(message.LParamAs<HWND>()); })
        .On(ZOR_UM_KBNAV_CLEAR, [this] { RemoveAllItems(); })
        .On(ZOR_UM_KBNAV_FIRST, &Container::PlaceFocusInside)
        .On(ZOR_UM_KBNAV_SETRESTOREFOCUS, &Container::StoreRestoreTarget)
        .Observe(WM_SETFOCUS, &Container::HandFocusToFirstItem)
        .On(ZOR_UM_KBNAV_ESCAPE, [] { return FALSE; })
        .Handled();
}

void Container::InitNavigation() {
    if (const CWindow owner = m_host.Window(); owner.IsWindow()) {
        owner.SetTabStop(false);
        owner.ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    }
}

// The list

BOOL Container::AddItem(HWND item) {
    m_items.push_back(item);
    return TRUE;
}

BOOL Container::InsertItem(int index, HWND item) {
    if (index < 0 || index > std::ssize(m_items) || FindItem(item) >= 0) {
        return FALSE;
    }
    m_items.insert(m_items.begin() + index, item);
    return TRUE;
}

BOOL Container::InsertWindow(Message& message) {
    const auto index = message.WParamAs<int>();
    const auto item = message.LParamAs<HWND>();
    return ::IsWindow(item) && (index < 0 ? AddItem(item) : InsertItem(index, item));
}

BOOL Container::RemoveItem(HWND item) {
    const int index = FindItem(item);
    if (index < 0) {
        return FALSE;
    }
    m_items.erase(m_items.begin() + index);
    return TRUE;
}

BOOL Container::RemoveAllItems() {
    m_items.clear();
    return TRUE;
}

int Container::FindItem(HWND item) const {
    const auto found = std::ranges::find(m_items, item);
    return found != m_items.end() ? static_cast<int>(found - m_items.begin()) : -1;
}

HWND Container::GetNext(HWND from, BOOL forward) const {
    return NextExcept(from, forward != FALSE, {});
}

HWND Container::NextExcept(HWND from, bool forward, std::span<const HWND> excluded) const {
    const auto isEligible = [excluded](HWND item) {
        return std::ranges::count(excluded, item) == 0 && CanNavigate(item);
    };
    const auto firstEligible = [&](auto begin, auto end) {
        const auto found = std::find_if(begin, end, isEligible);
        return found != end ? *found : nullptr;
    };
    const auto search = [&](auto begin, auto end) {
        if (!from) {
            return firstEligible(begin, end);
        }
        const auto position = std::find(begin, end, from);
        const HWND following = position != end ? firstEligible(position + 1, end) : nullptr;
        return following || !IsCycling() ? following : firstEligible(begin, position);
    };
    return forward ? search(m_items.begin(), m_items.end()) : search(m_items.rbegin(), m_items.rend());
}

// Moving the focus

/// Offers the focus to `first` and the items after it, to each at most once, and not from `stop` on.
template <class Offer>
bool Container::OfferFocusInTurn(HWND first, bool forward, HWND stop, Offer offer) {
    const auto alive = m_host.Watch();
    std::vector<HWND> refused;
    for (HWND item = first; item && item != stop; item = NextExcept(item, forward, refused)) {
        if (offer(item)) {
            return true;
        }
        if (!alive) {
            return false;
        }
        refused.push_back(item);
    }
    return false;
}

LRESULT Container::MoveFocusOn(Message& message) {
    const auto chord = message.LParamAs<DWORD>();
    if (!AnswersChord(chord) || m_items.empty()) {
        return message.PassOn();
    }
    const HWND owner = m_host;
    const auto sender = message.WParamAs<HWND>();
    const bool ownerStandsIn = FindItem(owner) >= 0 && FindItem(sender) < 0 && ::IsChild(owner, sender);
    const HWND from = ownerStandsIn ? owner : sender;

    const bool forward = !IsBackwards(chord);
    if (!IsCycling() && from == (forward ? m_items.back() : m_items.front())) {
        return FALSE;
    }
    return OfferFocusInTurn(GetNext(from, forward), forward, sender, [owner, chord](HWND item) {
        return (item == owner && AcceptFocus(owner)) || OfferFocusToItem(item, chord);
    });
}

BOOL Container::PlaceFocusInside(Message& message) {
    if (RestoreLastFocus()) {
        return TRUE;
    }
    const auto chord = message.LParamAs<DWORD>();
    const bool forward = !AnswersChord(chord) || !IsBackwards(chord);
    // TAB always enters at an end; other chords come back to where the focus was.
    const bool restores = WithoutShift(chord) != ZOR_CHORD_TAB && CanNavigate(m_restoreTarget);
    const HWND first = restores ? m_restoreTarget : GetNext(nullptr, forward);

    return OfferFocusInTurn(first, forward, nullptr, [owner = m_host.Window(), chord](HWND item) {
        if (item != owner) {
            return OfferFocusToItem(item, chord);
        }
        if (owner.HasFocus()) {
            return false;
        }
        owner.SetFocus();
        return true;
    });
}

BOOL Container::KeepsChord(Message& message) const {
    return IsCycling() && AnswersChord(message.LParamAs<DWORD>());
}

void Container::HandFocusToFirstItem() {
    if (const CWindow owner = m_host.Window(); IsCycling() && owner.IsWindow()) {
        owner.Send(ZOR_UM_KBNAV_NEXT, nullptr, m_chord);
    }
}

BOOL Container::FocusNext(HWND from) {
    return NavigateFromWindow(from, m_chord);
}

void Container::ValidateFocus() {
    const CWindow focus = ::GetFocus();
    if (!m_host.Window().IsWindow() || !::IsChild(m_host, focus) || IsWindowReallyVisible(focus)) {
        return;
    }
    // A copy, as the windows that the navigation asks may delete this map.
    const DWORD chord = m_chord;
    if (NavigateFromWindow(focus, chord) || ::GetFocus() != focus || chord == ZOR_CHORD_TAB) {
        return;
    }
    // Past the end of a container that does not cycle, any chord starts over at the first item, as TAB has
    // done already: the focus must not stay on a window that cannot be seen.
    OfferFocusInside(focus.GetParent(), chord);
}

BOOL Container::FocusFirstItem() {
    const CWindow owner = m_host.Window();
    return owner.IsWindow() && owner.Send(ZOR_UM_KBNAV_FIRST) != 0;
}

// Restoring the focus

void Container::TrackVisibility(Message& message) {
    if (message.WParamAs<BOOL>()) {
        FocusRestoreTarget();
    } else {
        m_lastFocus = nullptr;
    }
}

void Container::TrackActivation(Message& message) {
    if (LOWORD(message.wParam) == WA_INACTIVE) {
        m_lastFocus = ::GetFocus();
    } else if (!::IsChild(m_host, ::GetFocus())) {
        RestoreLastFocus();
    }
}

BOOL Container::SetRestoreFocusWindow(HWND target) {
    CWindow receiver = m_host.Window();
    if (!receiver.IsWindow() || !::IsWindow(target)) {
        return FALSE;
    }
    while (receiver && receiver.Send(ZOR_UM_KBNAV_SETRESTOREFOCUS, target) == 0) {
        receiver = receiver.GetParent();
    }
    return TRUE;
}

BOOL Container::StoreRestoreTarget(Message& message) {
    const auto target = message.WParamAs<HWND>();
    if (!::IsWindow(target)) {
        return FALSE;
    }
    m_restoreTarget = target;
    return TRUE;
}

BOOL Container::RestoreLastFocus() {
    return IsCycling() && (FocusIfNavigable(m_lastFocus) || FocusIfNavigable(m_restoreTarget));
}

BOOL Container::FocusRestoreTarget() {
    return IsCycling() && m_host.Window().IsWindow() && FocusIfNavigable(m_restoreTarget);
}

// Questions about any window

BOOL Container::CanNavigate(HWND window) {
    return IsWindowReallyVisible(window) && ::IsWindowEnabled(window);
}

BOOL Container::IsNavigable(HWND window) {
    const CWindow candidate = window;
    return candidate.IsWindow() && candidate.IsWindowEnabled() && candidate.HasStyle(WS_VISIBLE) &&
           (candidate.HasStyle(WS_TABSTOP) || candidate.HasExStyle(WS_EX_CONTROLPARENT));
}

BOOL Container::AcceptFocus(HWND window) {
    if (!CWindow{window}.HasStyle(WS_TABSTOP) || !IsWindowReallyVisible(window)) {
        return FALSE;
    }
    ::SetFocus(window);
    return TRUE;
}

BOOL Container::SetFocusFirstChild(HWND parent, DWORD chord) {
    if (!::IsWindow(parent)) {
        return FALSE;
    }
    ::EnumChildWindows(parent, OfferFocusToDescendant, ToParam(chord));
    return TRUE;
}

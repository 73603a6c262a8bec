#include <zorui/access/navigation_objects.h>

#include "access/chord_map.h"
#include "access/focus_inside.h"

#include <zorui/access/navigation_container.h>

#include <algorithm>
#include <map>

using namespace zorui;

namespace {

using Node = CZorUIKeyboardNavigateObj;
using Manager = CZorUIKeyboardNavigateObjMgr;

std::map<DWORD, Manager*> g_managerOfChord;

/// Focuses a stop. One with WS_EX_CONTROLPARENT places the focus itself if it can; otherwise it gets the
/// focus only if it had it, or if something inside it would take it. Returns whether `stop` itself got it.
bool FocusStop(CWindow stop, DWORD chord) {
    if (stop.HasExStyle(WS_EX_CONTROLPARENT)) {
        const bool hadFocus = stop.HasFocus();
        if (OfferFocusInside(stop, chord)) {
            return false;
        }
        CZorUIKeyboardNavigateContainerMap::SetFocusFirstChild(stop, chord);
        if (!hadFocus && !::IsChild(stop, ::GetFocus())) {
            return false;
        }
    }
    stop.SetFocus();
    return true;
}

void RepaintFocus() {
    CWindow{::GetFocus()}.Invalidate(FALSE);
}

/// FALSE only without a stop: the key counts as used even when nothing in the stop takes the focus.
BOOL GoToStop(HWND stop, DWORD chord) {
    if (!stop) {
        return FALSE;
    }
    FocusStop(stop, chord);
    RepaintFocus();
    return TRUE;
}

} // namespace

bool zorui::DispatchKeyChord(HWND window, DWORD chord) {
    const auto found = g_managerOfChord.find(WithoutShift(chord));
    return ::IsWindow(window) && found != g_managerOfChord.end() && found->second->SetNextFocus(window, chord, FALSE);
}

Manager::CZorUIKeyboardNavigateObjMgr(DWORD chord) : m_chord(WithoutShift(chord)) {
    g_managerOfChord.try_emplace(m_chord, this);
}

Manager::~CZorUIKeyboardNavigateObjMgr() {
    std::erase_if(g_managerOfChord, [this](const auto& entry) { return entry.second == this; });
}

BOOL Manager::ProcessWindowMessage(HWND, UINT, WPARAM, LPARAM, LRESULT&, DWORD) {
    return FALSE;
}

// As a node

BOOL Manager::CanNavigate() {
    return std::ranges::any_of(Children(), &Node::CanNavigate);
}

BOOL Manager::IsFocused(HWND window) {
    const HWND focus = window ? window : ::GetFocus();
    return CanNavigate() && std::ranges::any_of(Children(), [focus](Node* child) { return child->IsFocused(focus); });
}

void Manager::ResetFocus() {
    SetCurrent(nullptr);
    for (Node* const child : Children()) {
        if (child->IsFocused(::GetFocus())) {
            SetCurrent(child);
        }
        child->ResetFocus();
    }
}

HWND Manager::GetNext(BOOL forward) {
    Node* const previous = GetCurrent();

    // The others in the order of travel: those after the current child, then those before it.
    std::vector<Node*> others = Children();
    if (!forward) {
        std::ranges::reverse(others);
    }
    if (const auto position = std::ranges::find(others, previous); position != others.end()) {
        std::rotate(others.begin(), position + 1, others.end());
        others.pop_back();
    }

    for (Node* const child : others) {
        if (const HWND stop = child->CanNavigate() ? child->GetCurrentNext(forward) : nullptr) {
            SetCurrent(child);
            return stop;
        }
    }
    SetCurrent(nullptr);
    return previous ? previous->GetCurrentNext(forward) : nullptr;
}

HWND Manager::GetCurrentNext(BOOL forward) {
    if (!CanNavigate()) {
        return nullptr;
    }
    const HWND stop = GetCurrent() ? GetCurrent()->GetCurrentNext(forward) : nullptr;
    return stop ? stop : GetNext(forward);
}

// Moving the focus

HWND Manager::ChooseNextStop(HWND from, DWORD chord, bool force) {
    if (!m_enabled) {
        return nullptr;
    }
    ResetFocus();
    if ((!force && !IsFocused(from)) || WithoutShift(chord) != m_chord) {
        return nullptr;
    }
    return GetNext(!IsBackwards(chord));
}

BOOL Manager::SetNextFocus(HWND from, DWORD chord, BOOL force) {
    return GoToStop(ChooseNextStop(from, chord, force != FALSE), chord);
}

Node* Manager::NavigableCurrent() const {
    return GetCurrent() && GetCurrent()->CanNavigate() ? GetCurrent() : nullptr;
}

BOOL Manager::FocusNext(HWND from) {
    if (!m_enabled) {
        return FALSE;
    }
    ResetFocus();
    Node* const current = NavigableCurrent();
    return (current && GoToStop(current->GetCurrentNext(TRUE), 0)) || SetNextFocus(from, m_chord, TRUE);
}

BOOL Manager::FocusCurrent(HWND from) {
    Node* const current = NavigableCurrent();
    return current ? GoToStop(current->GetCurrentNext(TRUE), 0) : FocusNext(from);
}

BOOL Manager::ValidateFocus() {
    return FALSE;
}

BOOL CZorUIKeyboardNavigateObjMgrF6::SetNextFocus(HWND from, DWORD chord, BOOL) {
    const HWND stop = ChooseNextStop(from, chord, true);
    if (!stop) {
        return FALSE;
    }
    if (stop == ::GetDesktopWindow()) {
        ::SetForegroundWindow(stop);
        ::BringWindowToTop(stop);
        ::SetFocus(stop);
    } else if (FocusStop(stop, chord)) {
        RepaintFocus();
    }
    return TRUE;
}

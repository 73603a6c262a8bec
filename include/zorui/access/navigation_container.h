// Mixins that make a window a navigation container: a list of windows among which one chord moves the focus.
//
// The keyboard hook reaches the container through the ZOR_UM_KBNAV_* messages. Listed windows that are
// disabled, hidden, clipped away or destroyed are skipped. A window takes the focus if it has WS_TABSTOP;
// one with WS_EX_CONTROLPARENT is asked to place it inside.
#pragma once

#include <zorui/access/keyboard_maps.h>
#include <zorui/access/navigation_messages.h>

#include <span>
#include <vector>

/// The focus wraps round at the ends instead of leaving the container. Such a container also passes its
/// own focus on to its first item, and restores the focus when it is shown or activated.
inline constexpr DWORD ZOR_KBNAV_CYCLE = 0x1;

class ZORUI_API CZorUIKeyboardNavigateContainerMap : public CZorMessageMap {
public:
    explicit CZorUIKeyboardNavigateContainerMap(zorui::HostRef host, DWORD chord = ZOR_CHORD_TAB);

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// Takes WS_TABSTOP from a child window (a main window keeps its maximise box, the same bit) and gives
    /// the window WS_EX_CONTROLPARENT, as the map does on WM_CREATE and WM_INITDIALOG. A class calls it after
    /// `SubclassWindow`.
    void InitNavigation();

    void SetFlags(DWORD flags) { m_flags = flags; }
    BOOL IsCycling() const { return (m_flags & ZOR_KBNAV_CYCLE) != 0; }
    void SetNavigateKey(DWORD chord) { m_chord = chord; }
    DWORD GetNavigateKey() const { return m_chord; }

    // The list

    /// Appends, even a window that is listed already.
    BOOL AddItem(HWND item);
    /// Refuses an index outside 0..count, and a window that is listed already.
    BOOL InsertItem(int index, HWND item);
    BOOL RemoveItem(HWND item);
    BOOL RemoveAllItems();
    /// The index, or -1.
    int FindItem(HWND item) const;
    /// The next item that can be navigated to, or null. From null it is the first, or backwards the last.
    HWND GetNext(HWND from, BOOL forward) const;

    // The focus

    /// Acts as if the container's chord had been pressed in `from`.
    BOOL FocusNext(HWND from);
    /// Moves the focus on if it rests on a window inside that can no longer be seen: to the next item, or
    /// past the last to the first, whatever the chord.
    void ValidateFocus();
    BOOL FocusFirstItem();
    /// Makes `target` the restore target of the nearest container at or above the window.
    BOOL SetRestoreFocusWindow(HWND target);
    /// While cycling, focuses what had the focus at the last deactivation, else the restore target.
    BOOL RestoreLastFocus();
    /// While cycling, focuses the restore target.
    BOOL FocusRestoreTarget();

    /// Whether the window is enabled and really visible.
    static BOOL CanNavigate(HWND window);
    /// Whether the window is enabled, has WS_VISIBLE, and has WS_TABSTOP or WS_EX_CONTROLPARENT.
    static BOOL IsNavigable(HWND window);
    /// Focuses the window if it has WS_TABSTOP and is really visible.
    static BOOL AcceptFocus(HWND window);
    /// Offers the focus to the descendants of `parent` until one takes it. FALSE only if that is no window.
    static BOOL SetFocusFirstChild(HWND parent, DWORD chord);

private:
    LRESULT MoveFocusOn(zorui::Message& message);
    BOOL PlaceFocusInside(zorui::Message& message);
    BOOL KeepsChord(zorui::Message& message) const;
    BOOL InsertWindow(zorui::Message& message);
    BOOL StoreRestoreTarget(zorui::Message& message);
    void TrackVisibility(zorui::Message& message);
    void TrackActivation(zorui::Message& message);
    void HandFocusToFirstItem();

    bool AnswersChord(DWORD chord) const { return zorui::WithoutShift(chord) == m_chord; }
    HWND NextExcept(HWND from, bool forward, std::span<const HWND> excluded) const;
    template <class Offer>
    bool OfferFocusInTurn(HWND first, bool forward, HWND stop, Offer offer);

    std::vector<HWND> m_items;
    DWORD m_flags = 0;
    HWND m_lastFocus = nullptr;
    HWND m_restoreTarget = nullptr;
    DWORD m_chord;
};

class ZORUI_API CZorUIKeyboardNavigateContainerTABMap : public CZorUIKeyboardNavigateContainerMap {
public:
    explicit CZorUIKeyboardNavigateContainerTABMap(zorui::HostRef host)
        : CZorUIKeyboardNavigateContainerMap(host, ZOR_CHORD_TAB) {}
};

class ZORUI_API CZorUIKeyboardNavigateContainerCTRLTABMap : public CZorUIKeyboardNavigateContainerMap {
public:
    explicit CZorUIKeyboardNavigateContainerCTRLTABMap(zorui::HostRef host)
        : CZorUIKeyboardNavigateContainerMap(host, ZOR_CHORD_CTRLTAB) {}
};

class ZORUI_API CZorUIKeyboardNavigateContainerF6Map : public CZorUIKeyboardNavigateContainerMap {
public:
    explicit CZorUIKeyboardNavigateContainerF6Map(zorui::HostRef host)
        : CZorUIKeyboardNavigateContainerMap(host, ZOR_CHORD_F6) {}
};

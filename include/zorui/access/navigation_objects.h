// Navigation among windows that share no parent: a manager holds them, and the keyboard hook hands it
// its chord.
//
//     CZorUIKeyboardNavigateObjMgrF6 panes;
//     panes.AddObj(folders);
//     panes.AddObj(preview);
//     panes.EnableNavigate(TRUE);
#pragma once

#include <zorui/access/navigation_messages.h>
#include <zorui/toolkit/lifetime.h>
#include <zorui/toolkit/message_map.h>

#include <memory>
#include <vector>

/// A node of a navigation tree. It leaves its parents when it is destroyed; a copy has no children.
class ZORUI_API CZorUIKeyboardNavigateObj {
public:
    /// An inactive node.
    CZorUIKeyboardNavigateObj() = default;
    explicit CZorUIKeyboardNavigateObj(HWND window) : m_window(window), m_active(true) {}
    CZorUIKeyboardNavigateObj(const CZorUIKeyboardNavigateObj&) = default;
    CZorUIKeyboardNavigateObj& operator=(const CZorUIKeyboardNavigateObj&) = default;
    virtual ~CZorUIKeyboardNavigateObj();

    /// Whether the node has a window that can take the focus.
    virtual BOOL CanNavigate();
    /// Whether `window`, or for null the focus, is at or inside such a window.
    virtual BOOL IsFocused(HWND window);
    virtual BOOL IsHoldingFocus(HWND window);
    /// Steps on and returns the window to focus, or null.
    virtual HWND GetNext(BOOL forward);
    /// The window at which the node stands; one that stands nowhere steps on first.
    virtual HWND GetCurrentNext(BOOL forward);
    /// Makes current whatever holds the focus now.
    virtual void ResetFocus();

    HWND GetHwnd() const { return m_window; }
    BOOL IsActive() const { return m_active; }
    /// The child that holds the focus; for a window node, the node itself. Null for none.
    CZorUIKeyboardNavigateObj* GetCurrent() const { return m_current; }

    /// Appends a window node that this node owns. FALSE for what is no window, or is listed already.
    BOOL AddObj(HWND window);
    /// Appends a node that stays the caller's. FALSE for null, a child, and a node that is or holds this one.
    BOOL AddObj(CZorUIKeyboardNavigateObj* node);
    CZorUIKeyboardNavigateObj* FindObj(HWND window) const;
    BOOL RemoveObj(HWND window);
    /// With `recursive`, the children are emptied too.
    void RemoveAllObj(BOOL recursive);

protected:
    const std::vector<CZorUIKeyboardNavigateObj*>& Children() const { return m_children; }
    void SetCurrent(CZorUIKeyboardNavigateObj* current) { m_current = current; }

private:
    bool Holds(const CZorUIKeyboardNavigateObj* node) const;
    void Link(CZorUIKeyboardNavigateObj& child);
    void Unlink(CZorUIKeyboardNavigateObj& child);

    HWND m_window = nullptr;
    bool m_active = false;
    zorui::Uncopied<std::vector<CZorUIKeyboardNavigateObj*>> m_children;
    zorui::Uncopied<std::vector<std::unique_ptr<CZorUIKeyboardNavigateObj>>> m_ownedChildren;
    zorui::Uncopied<std::vector<CZorUIKeyboardNavigateObj*>> m_parents;
    zorui::Uncopied<CZorUIKeyboardNavigateObj*> m_current;
};

/// One window, with all that is inside it. `GetNext` yields it once in each pass.
class ZORUI_API CZorUIKeyboardNavigateObjWnd : public CZorUIKeyboardNavigateObj {
public:
    using CZorUIKeyboardNavigateObj::CZorUIKeyboardNavigateObj;

    BOOL CanNavigate() override;
    BOOL IsFocused(HWND window) override;
    HWND GetNext(BOOL forward) override;
    HWND GetCurrentNext(BOOL forward) override;
    void ResetFocus() override;
};

/// Moves the focus round its children, wrapping at the ends. A manager among them is one stop.
/// The first manager constructed for a chord gets it from the hook, for as long as it lives; a copy does not.
class ZORUI_API CZorUIKeyboardNavigateObjMgr : public zorui::CMessageMap, public CZorUIKeyboardNavigateObj {
public:
    explicit CZorUIKeyboardNavigateObjMgr(DWORD chord);
    CZorUIKeyboardNavigateObjMgr(const CZorUIKeyboardNavigateObjMgr&) = default;
    CZorUIKeyboardNavigateObjMgr& operator=(const CZorUIKeyboardNavigateObjMgr&) = default;

    /// Handles nothing.
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// Moves the focus one stop on, backwards with SHIFT, if the chord is the manager's. Unless forced,
    /// `from` (for null, the focus) must be in one of the manager's windows. Returns whether a stop was found.
    virtual BOOL SetNextFocus(HWND from, DWORD chord, BOOL force);

    ~CZorUIKeyboardNavigateObjMgr() override;
    BOOL CanNavigate() override;
    BOOL IsFocused(HWND window) override;
    HWND GetNext(BOOL forward) override;
    HWND GetCurrentNext(BOOL forward) override;
    void ResetFocus() override;

    /// A manager starts disabled.
    void EnableNavigate(BOOL enable) { m_enabled = enable != FALSE; }

    /// Focuses the stop that holds the focus afresh; if none does, the first one.
    BOOL FocusNext(HWND from);
    /// Goes back to the stop that was current last, even while disabled; without one it is `FocusNext`.
    BOOL FocusCurrent(HWND from);
    /// Does nothing and answers FALSE.
    BOOL ValidateFocus();

protected:
    /// The window that `SetNextFocus` is to focus, or null.
    HWND ChooseNextStop(HWND from, DWORD chord, bool force);

private:
    CZorUIKeyboardNavigateObj* NavigableCurrent() const;

    bool m_enabled = false;
    DWORD m_chord;
};

class ZORUI_API CZorUIKeyboardNavigateObjMgrCTRLTAB : public CZorUIKeyboardNavigateObjMgr {
public:
    CZorUIKeyboardNavigateObjMgrCTRLTAB() : CZorUIKeyboardNavigateObjMgr(ZOR_CHORD_CTRLTAB) {}
};

/// F6 works wherever the focus is, and the desktop window may be one of its stops.
class ZORUI_API CZorUIKeyboardNavigateObjMgrF6 : public CZorUIKeyboardNavigateObjMgr {
public:
    CZorUIKeyboardNavigateObjMgrF6() : CZorUIKeyboardNavigateObjMgr(ZOR_CHORD_F6) {}

    BOOL SetNextFocus(HWND from, DWORD chord, BOOL force) override;
};

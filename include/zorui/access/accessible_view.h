// The tree of things that a screen reader sees in a window: the window itself, and the items drawn in it.
#pragma once

#include <zorui/toolkit/lifetime.h>

#include <oleacc.h>

#include <array>
#include <string>
#include <vector>

class CZorUIAccControl;
class CZorUIAccessibility;

/// What a view says about itself.
class ZORUI_API CZorUIAccViewState {
public:
    CZorUIAccViewState() = default;
    CZorUIAccViewState(const CZorUIAccViewState&) = default;
    CZorUIAccViewState& operator=(const CZorUIAccViewState&) = default;
    virtual ~CZorUIAccViewState();

    int role = ROLE_SYSTEM_CLIENT;
    DWORD state = 0; ///< STATE_SYSTEM_* bits. STATE_SYSTEM_FOCUSED is the view's focus mark.
    std::wstring name;
    std::wstring value;
    std::wstring defaultAction;
    std::wstring keyboardShortcut;
    std::wstring description;
    std::array<int, 4> extras{-1, -1, -1, -1}; ///< The host's own; no screen reader sees them.
};

/// A node of the tree. Its root is a `CZorUIAccControl`, through which every view finds its window.
/// A copy has the properties of the original, but no parent, no children and no accessible object.
class ZORUI_API CZorUIAccView {
public:
    CZorUIAccView();
    CZorUIAccView(const CZorUIAccView& other);
    CZorUIAccView& operator=(const CZorUIAccView& other);
    /// Leaves its parent and deletes the children that it owns. Clients that still hold its accessible
    /// object get E_FAIL from then on.
    virtual ~CZorUIAccView();

    virtual void GetAccViewState(CZorUIAccViewState* out) const;
    /// Run for a client that asks for the default action; a positive answer means success.
    virtual int DoDefaultAction();
    /// The deepest visible view under the point, later children first; else this view.
    virtual CZorUIAccView* GetElementFromPoint(const POINT* screenPoint);
    /// Whether the point is in the window's client area and, for an item, in the item's rectangle.
    virtual BOOL HitTest(const POINT* screenPoint) const;
    virtual BOOL IsAccControl() const;
    /// The nearest control at or above this view, or null.
    virtual CZorUIAccControl* GetAccControl();
    virtual const CZorUIAccControl* GetAccControl() const;
    /// Called on `parent` and each view above it when `child` comes or goes.
    virtual void OnChildChanged(BOOL added, CZorUIAccView* parent, CZorUIAccView* child);
    /// This view or the first one below it that has the id; null if there is none.
    virtual CZorUIAccView* GetView(int id);
    virtual CZorUIAccView* GetViewByID(int id);

    // Properties. A null text is an empty one.

    void SetAccRole(int role) { m_properties.role = role; }
    int GetAccRole() const { return m_properties.role; }
    void SetAccState(DWORD state) { m_properties.state = state; }
    DWORD GetAccState() const { return m_properties.state; }
    void SetAccStateBits(DWORD bits, BOOL on);
    void SetAccName(const wchar_t* name);
    const std::wstring& GetAccName() const { return m_properties.name; }
    void SetAccValue(const wchar_t* value);
    const std::wstring& GetAccValue() const { return m_properties.value; }
    void SetAccDefaultAction(const wchar_t* action);
    const std::wstring& GetAccDefaultAction() const { return m_properties.defaultAction; }
    void SetAccKeyboardShortcut(const wchar_t* shortcut);
    const std::wstring& GetAccKeyboardShortcut() const { return m_properties.keyboardShortcut; }
    void SetAccDescription(const wchar_t* description);
    const std::wstring& GetAccDescription() const { return m_properties.description; }

    void SetAccExtra1And2(int first, int second);
    void SetAccExtra3(int value) { m_properties.extras[2] = value; }
    void SetAccExtra4(int value) { m_properties.extras[3] = value; }
    int GetAccExtra1() const { return m_properties.extras[0]; }
    int GetAccExtra2() const { return m_properties.extras[1]; }
    int GetAccExtra3() const { return m_properties.extras[2]; }
    int GetAccExtra4() const { return m_properties.extras[3]; }

    /// The child id by which clients know the view. A control keeps CHILDID_SELF.
    void SetID(int id) { m_id = id; }
    int GetID() const { return m_id; }

    // State. Each question is also put to the window, and is FALSE without one.

    void SetAccVisible(BOOL visible) { m_visible = visible != FALSE; }
    /// A view with an empty rectangle is not visible.
    BOOL IsAccVisible() const;
    void SetAccEnabled(BOOL enabled) { m_enabled = enabled != FALSE; }
    BOOL IsAccEnabled() const;
    void SetAccFocused(BOOL on) { SetAccStateBits(STATE_SYSTEM_FOCUSED, on); }
    BOOL IsAccFocused() const;

    // Position, in client coordinates of the window

    /// Null changes nothing.
    void SetAccRect(const RECT* rect);
    /// A negative size counts as 0.
    void SetAccRect(int x, int y, int width, int height);
    RECT GetAccRect() const { return m_rect; }
    /// Converts `rect` in place. FALSE without a rectangle or a window.
    BOOL ClientToScreen(RECT* rect) const;
    static BOOL ClientToScreen(HWND window, RECT* rect);

    // The tree

    /// For the parent to call; `AddChild` does.
    void SetAccParent(CZorUIAccView* parent) { m_parent = parent; }
    CZorUIAccView* GetAccParent() const { return m_parent; }
    /// Whether the parent deletes this view, which it does unless told otherwise.
    void SetParentOwned(BOOL owned) { m_parentOwned = owned != FALSE; }
    BOOL IsParentOwned() const { return m_parentOwned; }

    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    BOOL HasChildren() const { return !m_children.empty(); }
    /// Null for an index out of range.
    CZorUIAccView* GetChild(int index) const;
    CZorUIAccView* GetFocusedChild() const;
    /// -1 for a view that is no child of this one.
    int GetIndexOfChild(const CZorUIAccView* child) const;

    /// The child leaves the parent that it had. Null, this view and the views above it are ignored.
    void AddChild(CZorUIAccView* child);
    void AddChild(CZorUIAccView* child, int index);
    /// Hands the child back to the caller.
    void RemoveChild(CZorUIAccView* child);
    /// Removes the child, and deletes it if that is asked for and it is parent owned.
    void DeleteChild(CZorUIAccView* child, BOOL deleteIt);
    void RemoveAllChildren(BOOL deleteThem);

    /// The view's one accessible object, without a reference for the caller; null if it cannot be made.
    CZorUIAccessibility* GetAccessibleObject();

private:
    zorui::CWindow AccWindow() const;
    bool IsAtOrBelow(const CZorUIAccView* view) const;
    void AnnounceChildChange(BOOL added, CZorUIAccView* child);

    CZorUIAccViewState m_properties;
    int m_id = CHILDID_SELF;
    RECT m_rect{};
    bool m_visible = true;
    bool m_enabled = true;
    bool m_parentOwned = true;
    zorui::Uncopied<CZorUIAccView*> m_parent;
    zorui::Uncopied<std::vector<CZorUIAccView*>> m_children;
    zorui::Uncopied<zorui::UniqueInterface<CZorUIAccessibility>> m_object;
};

/// Holds nothing and does nothing; exported for the hosts that name it.
class ZORUI_API CZorUIAccUtil {};

// The items that a window draws, listed for a `CZorUIAccProxy` to show to screen readers.
#pragma once

#include <zorui/toolkit/lifetime.h>

#include <memory>
#include <string>
#include <vector>

class CZorUIAccProxy;

class ZORUI_API CZorCustomAccItem {
public:
    CZorCustomAccItem() = default;
    CZorCustomAccItem(const CZorCustomAccItem&) = default;
    CZorCustomAccItem& operator=(const CZorCustomAccItem&) = default;
    virtual ~CZorCustomAccItem();

    // A null text changes nothing.

    void SetAccName(const wchar_t* name);
    const std::wstring& GetAccName() const { return m_name; }
    void SetAccValue(const wchar_t* value);
    const std::wstring& GetAccValue() const { return m_value; }
    void SetAccDescription(const wchar_t* description);
    const std::wstring& GetAccDescription() const { return m_description; }

    /// ROLE_SYSTEM_*; clients see 0 as ROLE_SYSTEM_WINDOW.
    void SetAccRole(int role) { m_role = role; }
    int GetAccRole() const { return m_role; }
    void SetAccState(DWORD state) { m_state = state; }
    DWORD GetAccState() const { return m_state; }

    /// The host's own id. Clients know an item by its position instead.
    void SetID(int id) { m_id = id; }
    int GetID() const { return m_id; }

    /// In client coordinates of the window.
    void SetRect(int left, int top, int right, int bottom) { m_rect = {left, top, right, bottom}; }
    RECT GetRect() const { return m_rect; }

private:
    std::wstring m_description;
    std::wstring m_name;
    std::wstring m_value;
    RECT m_rect{};
    DWORD m_state = 0;
    int m_id = 0;
    int m_role = 0;
};

/// Owns the items of a window; the one at index i has child id i + 1. Every change raises its WinEvent
/// for the window's OBJID_CLIENT. A copy describes the same window, and has no items and no proxy.
class ZORUI_API CZorCustomAccControl {
public:
    explicit CZorCustomAccControl(HWND window);
    CZorCustomAccControl(const CZorCustomAccControl& other);
    CZorCustomAccControl& operator=(const CZorCustomAccControl&) = default;
    /// Deletes the items and disconnects the proxy.
    virtual ~CZorCustomAccControl();

    /// Appends an empty item for the caller to fill in; null if it cannot be allocated.
    CZorCustomAccItem* AddAccItem();
    void DeleteAccItem(int index);
    void DeleteAccItem(const CZorCustomAccItem* item);
    void DeleteAllAccItems();

    int GetAccItemCount() const { return static_cast<int>(m_items.size()); }
    /// Null for an index out of range.
    CZorCustomAccItem* GetAccItem(int index) const;
    /// The last item with the host's id, or null.
    CZorCustomAccItem* GetAccItemByID(int id) const;

    /// The index of the first item that holds the client point, or -1.
    int HitTestItem(int x, int y) const;
    BOOL GetItemScreenRect(int index, RECT* rect) const;

    /// Whether the window has the keyboard focus. The host keeps this up to date.
    void SetFocused(BOOL focused);
    BOOL IsFocused() const { return m_focused; }

    /// Makes the item the one that is selected and focused; an index out of range leaves none.
    void SetAccFocus(int index);
    /// -1 for none.
    int GetFocusIndex() const { return IndexOf(m_focusItem); }
    CZorCustomAccItem* GetFocusAccItem() const { return m_focusItem; }

    /// The proxy to disconnect when this object dies. No reference is taken; either may die first.
    void SetProxy(CZorUIAccProxy* proxy);

protected:
    RECT m_rect{}; ///< Free for a derived class to use.

private:
    friend CZorUIAccProxy;

    int IndexOf(const CZorCustomAccItem* item) const;

    HWND m_window;
    bool m_focused = false;
    zorui::Uncopied<std::vector<std::unique_ptr<CZorCustomAccItem>>> m_items;
    zorui::Uncopied<CZorCustomAccItem*> m_focusItem;
    zorui::Uncopied<std::weak_ptr<CZorUIAccProxy>> m_proxy;
    zorui::Uncopied<std::shared_ptr<CZorCustomAccControl>> m_anchor; ///< Owns nothing: proxies watch it.
};

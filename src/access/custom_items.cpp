#include <zorui/access/custom_items.h>

#include <zorui/access/accessible_proxy.h>

#include <algorithm>

using namespace zorui;

namespace {

constexpr DWORD kFocusedItemState = STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED;

void AssignUnlessNull(std::wstring& target, const wchar_t* text) {
    if (text) {
        target = text;
    }
}

void RaiseItemEvent(HWND window, DWORD event, int index) {
    ::NotifyWinEvent(event, window, OBJID_CLIENT, index + 1);
}

} // namespace

CZorCustomAccItem::~CZorCustomAccItem() = default;

void CZorCustomAccItem::SetAccName(const wchar_t* name) {
    AssignUnlessNull(m_name, name);
}

void CZorCustomAccItem::SetAccValue(const wchar_t* value) {
    AssignUnlessNull(m_value, value);
}

void CZorCustomAccItem::SetAccDescription(const wchar_t* description) {
    AssignUnlessNull(m_description, description);
}

CZorCustomAccControl::CZorCustomAccControl(HWND window) : m_window(window), m_anchor(this, [](auto*) {}) {}

CZorCustomAccControl::CZorCustomAccControl(const CZorCustomAccControl& other) : CZorCustomAccControl(other.m_window) {
    *this = other;
}

CZorCustomAccControl::~CZorCustomAccControl() {
    DeleteAllAccItems();
    if (const auto proxy = m_proxy.lock()) {
        proxy->SetConnected(FALSE);
    }
}

void CZorCustomAccControl::SetProxy(CZorUIAccProxy* proxy) {
    m_proxy = std::weak_ptr<CZorUIAccProxy>{proxy ? proxy->m_anchor : nullptr};
}

CZorCustomAccItem* CZorCustomAccControl::AddAccItem() {
    CZorCustomAccItem* const item = new (std::nothrow) CZorCustomAccItem;
    if (item) {
        m_items.emplace_back(item);
        RaiseItemEvent(m_window, EVENT_OBJECT_CREATE, GetAccItemCount() - 1);
    }
    return item;
}

// The item goes before the event does: a client in this process reads the list from inside the event.
void CZorCustomAccControl::DeleteAccItem(int index) {
    const CZorCustomAccItem* const item = GetAccItem(index);
    if (!item) {
        return;
    }
    if (item == m_focusItem) {
        m_focusItem = nullptr;
    }
    m_items.erase(m_items.begin() + index);
    RaiseItemEvent(m_window, EVENT_OBJECT_DESTROY, index);
}

void CZorCustomAccControl::DeleteAccItem(const CZorCustomAccItem* item) {
    DeleteAccItem(IndexOf(item));
}

void CZorCustomAccControl::DeleteAllAccItems() {
    while (!m_items.empty()) {
        DeleteAccItem(GetAccItemCount() - 1);
    }
}

CZorCustomAccItem* CZorCustomAccControl::GetAccItem(int index) const {
    return index >= 0 && index < GetAccItemCount() ? m_items[index].get() : nullptr;
}

CZorCustomAccItem* CZorCustomAccControl::GetAccItemByID(int id) const {
    const auto found = std::ranges::find(m_items.rbegin(), m_items.rend(), id, &CZorCustomAccItem::GetID);
    return found != m_items.rend() ? found->get() : nullptr;
}

int CZorCustomAccControl::IndexOf(const CZorCustomAccItem* item) const {
    const auto found = std::ranges::find_if(m_items, [item](const auto& listed) { return listed.get() == item; });
    return found != m_items.end() ? static_cast<int>(found - m_items.begin()) : -1;
}

int CZorCustomAccControl::HitTestItem(int x, int y) const {
    for (int index = 0; index < GetAccItemCount(); ++index) {
        if (Contains(m_items[index]->GetRect(), {x, y})) {
            return index;
        }
    }
    return -1;
}

BOOL CZorCustomAccControl::GetItemScreenRect(int index, RECT* rect) const {
    const CZorCustomAccItem* const item = GetAccItem(index);
    if (!rect || !item) {
        return FALSE;
    }
    *rect = CWindow{m_window}.ToScreen(item->GetRect());
    return TRUE;
}

void CZorCustomAccControl::SetFocused(BOOL focused) {
    m_focused = focused != FALSE;
    if (focused) {
        ::NotifyWinEvent(EVENT_OBJECT_FOCUS, m_window, OBJID_CLIENT, CHILDID_SELF);
    }
}

void CZorCustomAccControl::SetAccFocus(int index) {
    if (m_focusItem) {
        m_focusItem->SetAccState(m_focusItem->GetAccState() & ~kFocusedItemState);
    }
    m_focusItem = GetAccItem(index);

    const CWindow window = m_window;
    const bool windowFocused = m_focused;
    if (m_focusItem) {
        m_focusItem->SetAccState(kFocusedItemState);
        RaiseItemEvent(window, EVENT_OBJECT_SELECTION, index);
        if (windowFocused) {
            RaiseItemEvent(window, EVENT_OBJECT_FOCUS, index);
        }
    }
    window.Invalidate();
}

#include <zorui/access/accessible_view.h>

#include <zorui/access/accessible_control.h>
#include <zorui/access/accessible_object.h>
#include <zorui/toolkit/strings.h>

#include <algorithm>

using namespace zorui;

CZorUIAccViewState::~CZorUIAccViewState() = default;

CZorUIAccView::CZorUIAccView() = default;
CZorUIAccView::CZorUIAccView(const CZorUIAccView& other) = default;
CZorUIAccView& CZorUIAccView::operator=(const CZorUIAccView& other) = default;

CZorUIAccView::~CZorUIAccView() {
    if (m_parent) {
        m_parent->RemoveChild(this);
    }
    while (!m_children.empty()) {
        CZorUIAccView* const child = m_children.back();
        m_children.pop_back();
        child->SetAccParent(nullptr);
        if (child->IsParentOwned()) {
            delete child;
        }
    }
    if (m_object) {
        m_object->SetView(nullptr);
    }
}

CZorUIAccessibility* CZorUIAccView::GetAccessibleObject() {
    if (!m_object) {
        m_object = CZorUIAccessibility::Create();
        if (m_object) {
            m_object->SetView(this);
        }
    }
    return m_object.get();
}

int CZorUIAccView::DoDefaultAction() {
    return 1;
}

// Properties

void CZorUIAccView::GetAccViewState(CZorUIAccViewState* out) const {
    StoreIfAsked(out, m_properties);
}

void CZorUIAccView::SetAccStateBits(DWORD bits, BOOL on) {
    m_properties.state = on ? m_properties.state | bits : m_properties.state & ~bits;
}

void CZorUIAccView::SetAccName(const wchar_t* name) {
    m_properties.name = ViewOf(name);
}

void CZorUIAccView::SetAccValue(const wchar_t* value) {
    m_properties.value = ViewOf(value);
}

void CZorUIAccView::SetAccDefaultAction(const wchar_t* action) {
    m_properties.defaultAction = ViewOf(action);
}

void CZorUIAccView::SetAccKeyboardShortcut(const wchar_t* shortcut) {
    m_properties.keyboardShortcut = ViewOf(shortcut);
}

void CZorUIAccView::SetAccDescription(const wchar_t* description) {
    m_properties.description = ViewOf(description);
}

void CZorUIAccView::SetAccExtra1And2(int first, int second) {
    m_properties.extras[0] = first;
    m_properties.extras[1] = second;
}

// The window

BOOL CZorUIAccView::IsAccControl() const {
    return FALSE;
}

CZorUIAccControl* CZorUIAccView::GetAccControl() {
    return const_cast<CZorUIAccControl*>(std::as_const(*this).GetAccControl());
}

const CZorUIAccControl* CZorUIAccView::GetAccControl() const {
    return m_parent ? m_parent->GetAccControl() : nullptr;
}

CWindow CZorUIAccView::AccWindow() const {
    const CZorUIAccControl* const control = GetAccControl();
    return control ? control->GetOwnerWindow() : nullptr;
}

BOOL CZorUIAccView::IsAccVisible() const {
    return m_visible && !IsEmpty(m_rect) && AccWindow().IsWindowVisible();
}

BOOL CZorUIAccView::IsAccEnabled() const {
    const CWindow window = AccWindow();
    return m_enabled && window && window.IsWindowEnabled();
}

BOOL CZorUIAccView::IsAccFocused() const {
    return (m_properties.state & STATE_SYSTEM_FOCUSED) != 0 && AccWindow().HasFocus();
}

// Position

void CZorUIAccView::SetAccRect(const RECT* rect) {
    if (rect) {
        m_rect = *rect;
    }
}

void CZorUIAccView::SetAccRect(int x, int y, int width, int height) {
    m_rect = RectAt({x, y}, {std::max(width, 0), std::max(height, 0)});
}

BOOL CZorUIAccView::ClientToScreen(RECT* rect) const {
    return ClientToScreen(AccWindow(), rect);
}

BOOL CZorUIAccView::ClientToScreen(HWND window, RECT* rect) {
    if (!rect || !::IsWindow(window)) {
        return FALSE;
    }
    *rect = CWindow{window}.ToScreen(*rect);
    return TRUE;
}

BOOL CZorUIAccView::HitTest(const POINT* screenPoint) const {
    const CWindow window = AccWindow();
    if (!screenPoint || !window) {
        return FALSE;
    }
    const RECT client = window.ClientRect();
    return Contains(window.ToScreen(IsAccControl() ? client : Intersection(client, m_rect)), *screenPoint);
}

CZorUIAccView* CZorUIAccView::GetElementFromPoint(const POINT* screenPoint) {
    const auto topmost = std::find_if(m_children.rbegin(), m_children.rend(), [screenPoint](CZorUIAccView* child) {
        return child->IsAccVisible() && child->HitTest(screenPoint);
    });
    return topmost != m_children.rend() ? (*topmost)->GetElementFromPoint(screenPoint) : this;
}

// The tree

CZorUIAccView* CZorUIAccView::GetView(int id) {
    return GetViewByID(id);
}

CZorUIAccView* CZorUIAccView::GetViewByID(int id) {
    if (id == m_id) {
        return this;
    }
    for (CZorUIAccView* const child : m_children) {
        if (CZorUIAccView* const found = child->GetViewByID(id)) {
            return found;
        }
    }
    return nullptr;
}

CZorUIAccView* CZorUIAccView::GetChild(int index) const {
    return index >= 0 && index < GetChildCount() ? m_children[index] : nullptr;
}

CZorUIAccView* CZorUIAccView::GetFocusedChild() const {
    const auto found = std::ranges::find_if(m_children, &CZorUIAccView::IsAccFocused);
    return found != m_children.end() ? *found : nullptr;
}

int CZorUIAccView::GetIndexOfChild(const CZorUIAccView* child) const {
    const auto found = std::ranges::find(m_children, child);
    return found != m_children.end() ? static_cast<int>(found - m_children.begin()) : -1;
}

bool CZorUIAccView::IsAtOrBelow(const CZorUIAccView* view) const {
    return this == view || (m_parent && m_parent->IsAtOrBelow(view));
}

void CZorUIAccView::AddChild(CZorUIAccView* child) {
    AddChild(child, GetChildCount());
}

void CZorUIAccView::AddChild(CZorUIAccView* child, int index) {
    if (!child || IsAtOrBelow(child)) {
        return;
    }
    if (CZorUIAccView* const previousParent = child->GetAccParent()) {
        previousParent->RemoveChild(child);
    }
    m_children.insert(m_children.begin() + std::clamp(index, 0, GetChildCount()), child);
    child->SetAccParent(this);
    AnnounceChildChange(TRUE, child);
}

void CZorUIAccView::RemoveChild(CZorUIAccView* child) {
    DeleteChild(child, FALSE);
}

void CZorUIAccView::DeleteChild(CZorUIAccView* child, BOOL deleteIt) {
    if (GetIndexOfChild(child) < 0) {
        return;
    }
    child->SetAccParent(nullptr);
    AnnounceChildChange(FALSE, child);

    // An override may have changed the list meanwhile.
    const int index = GetIndexOfChild(child);
    if (index < 0) {
        return;
    }
    m_children.erase(m_children.begin() + index);
    if (deleteIt && child->IsParentOwned()) {
        delete child;
    }
}

void CZorUIAccView::RemoveAllChildren(BOOL deleteThem) {
    while (HasChildren()) {
        DeleteChild(m_children.front(), deleteThem);
    }
}

void CZorUIAccView::OnChildChanged(BOOL, CZorUIAccView*, CZorUIAccView*) {}

void CZorUIAccView::AnnounceChildChange(BOOL added, CZorUIAccView* child) {
    for (CZorUIAccView* view = this; view; view = view->GetAccParent()) {
        view->OnChildChanged(added, this, child);
    }
}

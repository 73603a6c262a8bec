#include <zorui/access/navigation_objects.h>

#include <zorui/access/navigation_container.h>

#include <algorithm>

using namespace zorui;

namespace {

using Node = CZorUIKeyboardNavigateObj;
using WindowNode = CZorUIKeyboardNavigateObjWnd;

} // namespace

Node::~CZorUIKeyboardNavigateObj() {
    RemoveAllObj(FALSE);
    while (!m_parents.empty()) {
        m_parents.back()->Unlink(*this);
    }
}

BOOL Node::CanNavigate() {
    return FALSE;
}

BOOL Node::IsFocused(HWND) {
    return FALSE;
}

BOOL Node::IsHoldingFocus(HWND window) {
    return IsFocused(window);
}

HWND Node::GetNext(BOOL) {
    return nullptr;
}

HWND Node::GetCurrentNext(BOOL) {
    return nullptr;
}

void Node::ResetFocus() {}

// The tree

BOOL Node::AddObj(HWND window) {
    if (!::IsWindow(window) || FindObj(window)) {
        return FALSE;
    }
    std::unique_ptr<Node> node{new (std::nothrow) WindowNode(window)};
    if (!node) {
        return FALSE;
    }
    Link(*m_ownedChildren.emplace_back(std::move(node)));
    return TRUE;
}

BOOL Node::AddObj(Node* node) {
    if (!node || node->Holds(this) || std::ranges::count(m_children, node) != 0) {
        return FALSE;
    }
    Link(*node);
    return TRUE;
}

Node* Node::FindObj(HWND window) const {
    const auto found = std::ranges::find(m_children, window, &Node::GetHwnd);
    return found != m_children.end() ? *found : nullptr;
}

BOOL Node::RemoveObj(HWND window) {
    Node* const child = FindObj(window);
    if (!child) {
        return FALSE;
    }
    Unlink(*child);
    std::erase_if(m_ownedChildren, [child](const auto& owned) { return owned.get() == child; });
    return TRUE;
}

void Node::RemoveAllObj(BOOL recursive) {
    while (!m_children.empty()) {
        Node& child = *m_children.front();
        Unlink(child);
        if (recursive) {
            child.RemoveAllObj(TRUE);
        }
    }
    m_ownedChildren.clear();
    m_current = nullptr;
}

bool Node::Holds(const Node* node) const {
    return this == node || std::ranges::any_of(m_children, [node](const Node* child) { return child->Holds(node); });
}

void Node::Link(Node& child) {
    m_children.push_back(&child);
    child.m_parents.push_back(this);
}

void Node::Unlink(Node& child) {
    std::erase(m_children, &child);
    std::erase(child.m_parents, this);
    if (m_current == &child) {
        m_current = nullptr;
    }
}

// Window nodes

BOOL WindowNode::CanNavigate() {
    return IsActive() && CZorUIKeyboardNavigateContainerMap::CanNavigate(GetHwnd());
}

BOOL WindowNode::IsFocused(HWND window) {
    const HWND focus = window ? window : ::GetFocus();
    return CanNavigate() && (focus == GetHwnd() || ::IsChild(GetHwnd(), focus));
}

HWND WindowNode::GetNext(BOOL) {
    if (!CanNavigate()) {
        return nullptr;
    }
    const bool entering = GetCurrent() != this;
    SetCurrent(entering ? this : nullptr);
    return entering ? GetHwnd() : nullptr;
}

HWND WindowNode::GetCurrentNext(BOOL forward) {
    if (!CanNavigate()) {
        return nullptr;
    }
    return GetCurrent() == this ? GetHwnd() : GetNext(forward);
}

void WindowNode::ResetFocus() {
    SetCurrent(IsFocused(::GetFocus()) ? this : nullptr);
}

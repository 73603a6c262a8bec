#include <zorui/access/accessible_proxy.h>

#include "access/com_results.h"

#include <algorithm>

using namespace zorui;

CZorUIAccProxy::CZorUIAccProxy() : CZorUIAccProxy(nullptr, nullptr) {}

CZorUIAccProxy::CZorUIAccProxy(HWND window, CZorCustomAccControl* control) : m_anchor(this, [](auto*) {}) {
    if (control) {
        m_control = control->m_anchor;
    }
    m_runtime.Init();
    Serve(window);
}

CZorUIAccProxy::CZorUIAccProxy(const CZorUIAccProxy& other) : CZorUIAccProxy() {
    *this = other;
}

CZorUIAccProxy& CZorUIAccProxy::operator=(const CZorUIAccProxy& other) {
    if (this != &other) {
        m_connected = other.m_connected;
        m_control = other.m_control;
        Serve(other.m_window);
    }
    return *this;
}

CZorUIAccProxy::~CZorUIAccProxy() = default;

void CZorUIAccProxy::Serve(HWND window) {
    m_window = window;
    m_standard = ReceiveAccessible([&](void** object) {
        return window ? m_runtime.CreateStdAccessibleObject(window, OBJID_CLIENT, IID_IAccessible, object) : E_FAIL;
    });
}

BOOL CZorUIAccProxy::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                          DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .On(WM_GETOBJECT, &CZorUIAccProxy::OnGetObject)
        .Handled();
}

LRESULT CZorUIAccProxy::OnGetObject(Message& message) {
    if (message.LParamAs<LONG>() != OBJID_CLIENT) {
        return message.PassOn();
    }
    return m_runtime.LresultFromObject(IID_IAccessible, message.wParam, this);
}

CZorCustomAccItem* CZorUIAccProxy::ItemOf(LONG childId) const {
    const CZorCustomAccControl* const control = Control();
    return control && childId > 0 ? control->GetAccItem(childId - 1) : nullptr;
}

// Without a control there is no range to test against.
bool CZorUIAccProxy::IsValidChild(const VARIANT& child) const {
    return child.vt == VT_I4 && (!Control() || child.lVal == CHILDID_SELF || ItemOf(child.lVal));
}

HRESULT CZorUIAccProxy::CheckCall(bool argumentsValid) const {
    if (!m_connected) {
        return RPC_E_DISCONNECTED;
    }
    return argumentsValid ? S_OK : E_INVALIDARG;
}

HRESULT CZorUIAccProxy::CheckQuestion(const VARIANT& child, bool otherArgumentsValid) const {
    return CheckCall(otherArgumentsValid && IsValidChild(child));
}

// IUnknown

HRESULT CZorUIAccProxy::QueryInterface(REFIID iid, void** object) {
    return QueryAccessible(*this, iid, object);
}

ULONG CZorUIAccProxy::AddRef() {
    return ++m_references;
}

ULONG CZorUIAccProxy::Release() {
    const ULONG left = --m_references;
    if (left == 0) {
        delete this;
    }
    return left;
}

// The tree

HRESULT CZorUIAccProxy::get_accParent(IDispatch** parent) {
    if (const HRESULT status = CheckCall(ClearOutputs(parent)); FAILED(status)) {
        return status;
    }
    const HWND parentWindow = ::GetParent(m_window);
    if (!parentWindow) {
        return CO_E_OBJNOTCONNECTED;
    }
    UniqueInterface<IAccessible> found = ReceiveAccessible([&](void** object) {
        return m_runtime.AccessibleObjectFromWindow(parentWindow, OBJID_CLIENT, IID_IAccessible, object);
    });
    *parent = found.release();
    return *parent ? S_OK : S_FALSE;
}

HRESULT CZorUIAccProxy::get_accChildCount(LONG* count) {
    if (const HRESULT status = CheckCall(ClearOutputs(count)); FAILED(status)) {
        return status;
    }
    *count = Control() ? Control()->GetAccItemCount() : 0;
    return S_OK;
}

HRESULT CZorUIAccProxy::get_accChild(VARIANT child, IDispatch** object) {
    const HRESULT status = CheckQuestion(child, ClearOutputs(object));
    return FAILED(status) ? status : S_FALSE;
}

HRESULT CZorUIAccProxy::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
    if (!ClearOutputs(end) || !IsValidChild(start)) {
        return E_INVALIDARG;
    }
    if (!m_connected) {
        return RPC_E_DISCONNECTED;
    }
    if (start.lVal == CHILDID_SELF && direction >= NAVDIR_UP && direction <= NAVDIR_PREVIOUS) {
        return m_standard ? m_standard->accNavigate(direction, start, end) : E_FAIL;
    }
    return NavigateAmongItems(direction, start.lVal, *end);
}

HRESULT CZorUIAccProxy::NavigateAmongItems(LONG direction, LONG start, VARIANT& end) const {
    const CZorCustomAccControl* const control = Control();
    const LONG count = control ? control->GetAccItemCount() : 0;
    const bool canDescend = start == CHILDID_SELF && count > 0;
    switch (direction) {
    case NAVDIR_UP:
    case NAVDIR_PREVIOUS:
        return start > 1 ? ReturnNumber(start - 1, end) : S_FALSE;
    case NAVDIR_DOWN:
    case NAVDIR_NEXT:
        return start < (control ? count : MAXLONG) ? ReturnNumber(start + 1, end) : S_FALSE;
    case NAVDIR_LEFT:
    case NAVDIR_RIGHT:
        return S_FALSE;
    case NAVDIR_FIRSTCHILD:
        return canDescend ? ReturnNumber(1, end) : S_FALSE;
    case NAVDIR_LASTCHILD:
        return canDescend ? ReturnNumber(count, end) : S_FALSE;
    default:
        return S_OK;
    }
}

// Position

HRESULT CZorUIAccProxy::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) {
    if (!ClearOutputs(left, top, width, height) || !IsValidChild(child)) {
        return E_INVALIDARG;
    }
    if (!m_connected) {
        return RPC_E_DISCONNECTED;
    }
    if (child.lVal == CHILDID_SELF) {
        return m_standard ? m_standard->accLocation(left, top, width, height, child) : E_FAIL;
    }
    if (!Control()) {
        return E_FAIL;
    }
    RECT bounds{};
    Control()->GetItemScreenRect(child.lVal - 1, &bounds);
    return ReturnBounds(bounds, *left, *top, *width, *height);
}

HRESULT CZorUIAccProxy::accHitTest(LONG x, LONG y, VARIANT* child) {
    if (const HRESULT status = CheckCall(ClearOutputs(child)); FAILED(status)) {
        return status;
    }
    const CWindow window = m_window;
    const RECT bounds = window.WindowRect();
    // The right and bottom edges count as inside.
    if (!Control() || x < bounds.left || x > bounds.right || y < bounds.top || y > bounds.bottom) {
        return S_FALSE;
    }
    const POINT point = window.ToClient(POINT{x, y});
    return ReturnNumber(Control()->HitTestItem(point.x, point.y) + 1, *child);
}

// Properties

HRESULT CZorUIAccProxy::GetText(const VARIANT& child, BSTR* text, StandardText ofWindow, ItemText ofItem) const {
    if (const HRESULT status = CheckQuestion(child, ClearOutputs(text)); FAILED(status)) {
        return status;
    }
    if (child.lVal == CHILDID_SELF) {
        return m_standard ? (*m_standard.*ofWindow)(child, text) : E_FAIL;
    }
    const CZorCustomAccItem* const item = ItemOf(child.lVal);
    return item ? ReturnText((item->*ofItem)(), *text) : S_OK;
}

HRESULT CZorUIAccProxy::get_accName(VARIANT child, BSTR* name) {
    return GetText(child, name, &IAccessible::get_accName, &CZorCustomAccItem::GetAccName);
}

HRESULT CZorUIAccProxy::get_accValue(VARIANT child, BSTR* value) {
    return GetText(child, value, &IAccessible::get_accValue, &CZorCustomAccItem::GetAccValue);
}

HRESULT CZorUIAccProxy::get_accDescription(VARIANT child, BSTR* description) {
    return GetText(child, description, &IAccessible::get_accDescription, &CZorCustomAccItem::GetAccDescription);
}

HRESULT CZorUIAccProxy::PutText(const VARIANT& child, BSTR text, ItemTextSetter setter, DWORD event) const {
    if (const HRESULT status = CheckQuestion(child, text != nullptr); FAILED(status)) {
        return status;
    }
    CZorCustomAccItem* const item = ItemOf(child.lVal);
    if (!item) {
        return E_INVALIDARG;
    }
    (item->*setter)(text);
    ::NotifyWinEvent(event, m_window, OBJID_CLIENT, child.lVal);
    return S_OK;
}

HRESULT CZorUIAccProxy::put_accName(VARIANT child, BSTR name) {
    return PutText(child, name, &CZorCustomAccItem::SetAccName, EVENT_OBJECT_NAMECHANGE);
}

HRESULT CZorUIAccProxy::put_accValue(VARIANT child, BSTR value) {
    return PutText(child, value, &CZorCustomAccItem::SetAccValue, EVENT_OBJECT_VALUECHANGE);
}

HRESULT CZorUIAccProxy::get_accRole(VARIANT child, VARIANT* role) {
    if (const HRESULT status = CheckQuestion(child, ClearOutputs(role)); FAILED(status)) {
        return status;
    }
    const CZorCustomAccItem* const item = ItemOf(child.lVal);
    return ReturnNumber(item && item->GetAccRole() != 0 ? item->GetAccRole() : ROLE_SYSTEM_WINDOW, *role);
}

HRESULT CZorUIAccProxy::get_accState(VARIANT child, VARIANT* state) {
    if (const HRESULT status = CheckQuestion(child, ClearOutputs(state)); FAILED(status)) {
        return status;
    }
    if (child.lVal == CHILDID_SELF) {
        return m_standard ? m_standard->get_accState(child, state) : E_FAIL;
    }
    const CZorCustomAccItem* const item = ItemOf(child.lVal);
    return item ? ReturnNumber(static_cast<LONG>(item->GetAccState()), *state) : S_OK;
}

HRESULT CZorUIAccProxy::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    if (const HRESULT status = CheckCall(ClearOutputs(shortcut)); FAILED(status)) {
        return status;
    }
    return m_standard ? m_standard->get_accKeyboardShortcut(child, shortcut) : E_FAIL;
}

// Focus, selection and action

HRESULT CZorUIAccProxy::get_accFocus(VARIANT* child) {
    if (const HRESULT status = CheckCall(ClearOutputs(child)); FAILED(status)) {
        return status;
    }
    const HRESULT status = m_standard ? m_standard->get_accFocus(child) : E_FAIL;
    if (FAILED(status) || child->vt != VT_I4) {
        return status;
    }
    return Control() ? ReturnNumber(Control()->GetFocusIndex() + 1, *child) : S_OK;
}

HRESULT CZorUIAccProxy::get_accSelection(VARIANT* children) {
    if (const HRESULT status = CheckCall(ClearOutputs(children) && Control()); FAILED(status)) {
        return status;
    }
    const int index = Control()->GetFocusIndex();
    return index >= 0 ? ReturnNumber(index + 1, *children) : S_OK;
}

HRESULT CZorUIAccProxy::accSelect(LONG flags, VARIANT child) {
    if ((flags & ~(SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION)) != 0 || !IsValidChild(child)) {
        return E_INVALIDARG;
    }
    if (!m_connected) {
        return RPC_E_DISCONNECTED;
    }
    const std::weak_ptr<CZorCustomAccControl> control = m_control;
    CWindow{m_window}.SetFocus();
    if (flags != SELFLAG_NONE && child.lVal > 0 && !control.expired()) {
        control.lock()->SetAccFocus(child.lVal - 1);
    }
    return S_OK;
}

HRESULT CZorUIAccProxy::accDoDefaultAction(VARIANT child) {
    if (const HRESULT status = CheckQuestion(child, child.lVal > 0); FAILED(status)) {
        return status;
    }
    CWindow{m_window}.GetParent().Send(WM_COMMAND, LOWORD(child.lVal), m_window);
    return S_OK;
}

// Not provided

HRESULT CZorUIAccProxy::GetTypeInfoCount(UINT* count) {
    ClearOutputs(count);
    return Unsupported();
}

HRESULT CZorUIAccProxy::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    ClearOutputs(info);
    return Unsupported();
}

HRESULT CZorUIAccProxy::GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) {
    if (ids) {
        std::fill_n(ids, count, 0);
    }
    return Unsupported();
}

HRESULT CZorUIAccProxy::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO* exception,
                               UINT* badArgument) {
    ClearOutputs(result, exception, badArgument);
    return Unsupported();
}

HRESULT CZorUIAccProxy::get_accHelp(VARIANT, BSTR* help) {
    ClearOutputs(help);
    return Unsupported();
}

HRESULT CZorUIAccProxy::get_accHelpTopic(BSTR* helpFile, VARIANT, LONG* topic) {
    ClearOutputs(helpFile, topic);
    return Unsupported();
}

HRESULT CZorUIAccProxy::get_accDefaultAction(VARIANT, BSTR* action) {
    ClearOutputs(action);
    return E_NOTIMPL;
}

#include <zorui/access/accessible_object.h>

#include "access/com_results.h"

#include <zorui/access/accessible_control.h>
#include <zorui/core/accessible_lib.h>

using namespace zorui;

namespace {

constexpr WORD kTypeLibraryMajor = 1;
constexpr WORD kTypeLibraryMinor = 0;
constexpr LONG kNoHelpTopic = -1;

/// Some clients say CHILDID_SELF with a VARIANT that they have only zeroed.
bool IsChildId(const VARIANT& child) {
    return child.vt == VT_I4 || child.lVal == CHILDID_SELF;
}

HRESULT ReturnTextIfAny(const std::wstring& text, BSTR& out) {
    return text.empty() ? S_FALSE : ReturnText(text, out);
}

HRESULT ReturnObject(CZorUIAccView* view, VARIANT& out) {
    UniqueInterface<IAccessible> object = CZorUIAccessibility::GetAccViewObject(view);
    if (!object) {
        return E_FAIL;
    }
    out.vt = VT_DISPATCH;
    out.pdispVal = object.release();
    return S_OK;
}

/// S_FALSE for a position beyond either end.
HRESULT ReturnChildAt(const CZorUIAccView& parent, int position, VARIANT& out) {
    CZorUIAccView* const child = parent.GetChild(position);
    return child ? ReturnObject(child, out) : S_FALSE;
}

int PositionOfChildId(const CZorUIAccView& parent, LONG childId) {
    for (int position = 0; position < parent.GetChildCount(); ++position) {
        if (parent.GetChild(position)->GetID() == childId) {
            return position;
        }
    }
    return -1;
}

int StepOf(LONG direction) {
    return direction == NAVDIR_DOWN || direction == NAVDIR_RIGHT || direction == NAVDIR_NEXT ? 1 : -1;
}

DWORD StateOf(const CZorUIAccView& view) {
    return STATE_SYSTEM_FOCUSABLE | (view.IsAccEnabled() ? 0 : STATE_SYSTEM_UNAVAILABLE) |
           (view.IsAccVisible() ? 0 : STATE_SYSTEM_INVISIBLE) | (view.IsAccFocused() ? STATE_SYSTEM_FOCUSED : 0) |
           view.GetAccState();
}

UniqueInterface<IAccessible> FrameObjectOf(const CZorUIAccControl* control) {
    const HWND window = control ? control->GetOwnerWindow() : nullptr;
    if (!window) {
        return nullptr;
    }
    return ReceiveAccessible([window](void** object) {
        return CZorUIAccessibleLibAuto::AccessibleObjectFromWindow(window, OBJID_WINDOW, IID_IAccessible, object);
    });
}

UniqueInterface<IAccessible> OwnObjectOf(CZorUIAccView& view) {
    IAccessible* const object = view.GetAccessibleObject();
    if (object) {
        object->AddRef();
    }
    return UniqueInterface<IAccessible>{object};
}

UniqueInterface<IAccessible> AskWindowForObject(HWND window) {
    const LRESULT answer = Send(window, WM_GETOBJECT, 0, OBJID_CLIENT);
    if (answer <= 0) {
        return nullptr;
    }
    return ReceiveAccessible([answer](void** object) {
        return CZorUIAccessibleLibAuto::ObjectFromLresult(answer, IID_IAccessible, 0, object);
    });
}

} // namespace

UniqueInterface<CZorUIAccessibility> CZorUIAccessibility::Create() {
    return UniqueInterface<CZorUIAccessibility>{new (std::nothrow) CZorUIAccessibility};
}

UniqueInterface<IAccessible> CZorUIAccessibility::GetAccViewObject(CZorUIAccView* view) {
    if (!view) {
        return nullptr;
    }
    if (!view->IsAccControl()) {
        return OwnObjectOf(*view);
    }
    const HWND window = view->GetAccControl()->GetOwnerWindow();
    if (!window) {
        return nullptr;
    }
    // Taken first: the view may not survive the question to its window.
    UniqueInterface<IAccessible> own = OwnObjectOf(*view);
    UniqueInterface<IAccessible> answered = AskWindowForObject(window);
    return answered ? std::move(answered) : std::move(own);
}

HRESULT CZorUIAccessibility::CheckQuestion(const VARIANT& child, bool hasOutput) const {
    if (!hasOutput || !IsChildId(child)) {
        return E_INVALIDARG;
    }
    return m_view ? S_OK : E_FAIL;
}

CZorUIAccView* CZorUIAccessibility::FindViewInTree(LONG childId) const {
    return childId == CHILDID_SELF ? m_view : m_view->GetView(childId);
}

CZorUIAccView* CZorUIAccessibility::FindView(LONG childId) const {
    if (childId >= 0) {
        return FindViewInTree(childId);
    }
    const CZorUIAccControl* const control = m_view->GetAccControl();
    return control ? control->GetAccView(childId) : nullptr;
}

// IUnknown

HRESULT CZorUIAccessibility::QueryInterface(REFIID iid, void** object) {
    return QueryAccessible(*this, iid, object);
}

ULONG CZorUIAccessibility::AddRef() {
    return ++m_references;
}

ULONG CZorUIAccessibility::Release() {
    const ULONG left = --m_references;
    if (left == 0) {
        delete this;
    }
    return left;
}

// IDispatch

HRESULT CZorUIAccessibility::LoadTypeInformation() {
    if (m_typeInfo) {
        return S_OK;
    }
    ITypeLib* loaded = nullptr;
    HRESULT status =
        ::LoadRegTypeLib(LIBID_Accessibility, kTypeLibraryMajor, kTypeLibraryMinor, LOCALE_NEUTRAL, &loaded);
    if (SUCCEEDED(status)) {
        const UniqueInterface<ITypeLib> library{loaded};
        ITypeInfo* info = nullptr;
        status = library->GetTypeInfoOfGuid(IID_IAccessible, &info);
        m_typeInfo.reset(info);
    }
    return status;
}

HRESULT CZorUIAccessibility::GetTypeInfoCount(UINT* count) {
    if (!count) {
        return E_INVALIDARG;
    }
    *count = 1;
    return S_OK;
}

HRESULT CZorUIAccessibility::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
    if (!ClearOutputs(info)) {
        return E_INVALIDARG;
    }
    const HRESULT status = index == 0 ? LoadTypeInformation() : DISP_E_BADINDEX;
    if (SUCCEEDED(status)) {
        m_typeInfo->AddRef();
        *info = m_typeInfo.get();
    }
    return status;
}

HRESULT CZorUIAccessibility::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    const HRESULT status = names && ids ? LoadTypeInformation() : E_INVALIDARG;
    return FAILED(status) ? status : m_typeInfo->GetIDsOfNames(names, count, ids);
}

HRESULT CZorUIAccessibility::Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                                    EXCEPINFO* exception, UINT* badArgument) {
    if (const HRESULT status = LoadTypeInformation(); FAILED(status)) {
        return status;
    }
    IAccessible* const self = this;
    return m_typeInfo->Invoke(self, member, flags, arguments, result, exception, badArgument);
}

// The tree

HRESULT CZorUIAccessibility::get_accParent(IDispatch** parent) {
    if (!ClearOutputs(parent)) {
        return E_INVALIDARG;
    }
    if (!m_view) {
        return E_FAIL;
    }
    CZorUIAccView* const parentView = m_view->GetAccParent();
    *parent = (parentView ? GetAccViewObject(parentView) : FrameObjectOf(m_view->GetAccControl())).release();
    return *parent ? S_OK : S_FALSE;
}

HRESULT CZorUIAccessibility::get_accChildCount(LONG* count) {
    ClearOutputs(count);
    if (!m_view) {
        return E_FAIL;
    }
    if (!count) {
        return E_INVALIDARG;
    }
    *count = m_view->GetChildCount();
    return S_OK;
}

HRESULT CZorUIAccessibility::get_accChild(VARIANT child, IDispatch** object) {
    ClearOutputs(object);
    if (!m_view) {
        return E_FAIL;
    }
    if (child.vt != VT_I4 || !object) {
        return E_INVALIDARG;
    }
    if (child.lVal == CHILDID_SELF) {
        AddRef();
        *object = this;
        return S_OK;
    }
    CZorUIAccView* const view = FindView(child.lVal);
    if (!view) {
        return E_FAIL;
    }
    *object = GetAccViewObject(view).release();
    return *object ? S_OK : S_FALSE;
}

HRESULT CZorUIAccessibility::get_accFocus(VARIANT* child) {
    ClearOutputs(child);
    if (!m_view) {
        return E_FAIL;
    }
    if (!child) {
        return E_INVALIDARG;
    }
    const CZorUIAccControl* const control = m_view->GetAccControl();
    if (!control) {
        return E_FAIL;
    }
    if (!CWindow{control->GetOwnerWindow()}.HasFocus()) {
        return S_FALSE;
    }
    if (!m_view->HasChildren()) {
        return m_view->IsAccFocused() ? ReturnNumber(CHILDID_SELF, *child) : S_FALSE;
    }
    CZorUIAccView* const focused = m_view->GetFocusedChild();
    if (!focused) {
        return S_FALSE;
    }
    return focused->HasChildren() ? ReturnObject(focused, *child) : ReturnNumber(focused->GetID(), *child);
}

HRESULT CZorUIAccessibility::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
    ClearOutputs(end);
    if (!m_view) {
        return E_FAIL;
    }
    if (start.vt != VT_I4 || !end || direction <= NAVDIR_MIN || direction >= NAVDIR_MAX) {
        return E_INVALIDARG;
    }
    if (direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD) {
        const int position = direction == NAVDIR_FIRSTCHILD ? 0 : m_view->GetChildCount() - 1;
        return start.lVal == CHILDID_SELF ? ReturnChildAt(*m_view, position, *end) : E_INVALIDARG;
    }
    if (start.lVal != CHILDID_SELF) {
        const int position = PositionOfChildId(*m_view, start.lVal);
        return position >= 0 ? ReturnChildAt(*m_view, position + StepOf(direction), *end) : E_INVALIDARG;
    }
    const CZorUIAccView* const parent = m_view->GetAccParent();
    return parent ? ReturnChildAt(*parent, parent->GetIndexOfChild(m_view) + StepOf(direction), *end) : E_FAIL;
}

HRESULT CZorUIAccessibility::accHitTest(LONG x, LONG y, VARIANT* child) {
    if (!ClearOutputs(child)) {
        return E_INVALIDARG;
    }
    if (!m_view) {
        return E_FAIL;
    }
    const POINT point{x, y};
    if (!m_view->HitTest(&point)) {
        return S_FALSE;
    }
    CZorUIAccView* const element = m_view->GetElementFromPoint(&point);
    return element == m_view ? ReturnNumber(CHILDID_SELF, *child) : ReturnObject(element, *child);
}

// Of the view or a child

HRESULT CZorUIAccessibility::get_accName(VARIANT child, BSTR* name) {
    if (const HRESULT status = CheckQuestion(child, ClearOutputs(name)); FAILED(status)) {
        return status;
    }
    const CZorUIAccView* const view = FindView(child.lVal);
    return view ? ReturnTextIfAny(view->GetAccName(), *name) : S_FALSE;
}

HRESULT CZorUIAccessibility::get_accValue(VARIANT child, BSTR* value) {
    if (const HRESULT status = CheckQuestion(child, ClearOutputs(value)); FAILED(status)) {
        return status;
    }
    const CZorUIAccView* const view = FindView(child.lVal);
    if (!view) {
        return E_FAIL;
    }
    // Readers take E_NOTIMPL to mean that this kind of element has no value.
    return view->GetAccValue().empty() ? E_NOTIMPL : ReturnText(view->GetAccValue(), *value);
}

HRESULT CZorUIAccessibility::get_accDefaultAction(VARIANT child, BSTR* action) {
    if (const HRESULT status = CheckQuestion(child, ClearOutputs(action)); FAILED(status)) {
        return m_view ? status : E_FAIL;
    }
    const CZorUIAccView* const view = FindViewInTree(child.lVal);
    return view ? ReturnTextIfAny(view->GetAccDefaultAction(), *action) : S_FALSE;
}

HRESULT CZorUIAccessibility::get_accRole(VARIANT child, VARIANT* role) {
    if (const HRESULT status = CheckQuestion(child, ClearOutputs(role)); FAILED(status)) {
        return status;
    }
    const CZorUIAccView* const view = FindView(child.lVal);
    return view ? ReturnNumber(view->GetAccRole(), *role) : S_FALSE;
}

HRESULT CZorUIAccessibility::get_accState(VARIANT child, VARIANT* state) {
    if (const HRESULT status = CheckQuestion(child, ClearOutputs(state)); FAILED(status)) {
        return status;
    }
    const CZorUIAccView* const view = FindView(child.lVal);
    return view ? ReturnNumber(static_cast<LONG>(StateOf(*view)), *state) : S_FALSE;
}

HRESULT CZorUIAccessibility::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) {
    if (const HRESULT status = CheckQuestion(child, ClearOutputs(left, top, width, height)); FAILED(status)) {
        return status;
    }
    const CZorUIAccView* const view = FindViewInTree(child.lVal);
    if (!view) {
        return S_FALSE;
    }
    RECT bounds = view->GetAccRect();
    if (IsEmpty(bounds) || !view->ClientToScreen(&bounds)) {
        return E_FAIL;
    }
    return ReturnBounds(bounds, *left, *top, *width, *height);
}

// Of the view itself

HRESULT CZorUIAccessibility::get_accDescription(VARIANT child, BSTR* description) {
    if (const HRESULT status = CheckQuestion(child, ClearOutputs(description)); FAILED(status)) {
        return m_view ? status : E_FAIL;
    }
    return ReturnTextIfAny(m_view->GetAccDescription(), *description);
}

HRESULT CZorUIAccessibility::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    if (const HRESULT status = CheckQuestion(child, ClearOutputs(shortcut)); FAILED(status)) {
        return m_view ? status : E_FAIL;
    }
    return ReturnTextIfAny(m_view->GetAccKeyboardShortcut(), *shortcut);
}

HRESULT CZorUIAccessibility::accDoDefaultAction(VARIANT child) {
    if (const HRESULT status = CheckQuestion(child, true); FAILED(status)) {
        return status;
    }
    return m_view->DoDefaultAction() > 0 ? S_OK : DISP_E_MEMBERNOTFOUND;
}

// Not provided

HRESULT CZorUIAccessibility::get_accHelp(VARIANT, BSTR* help) {
    ClearOutputs(help);
    return E_NOTIMPL;
}

HRESULT CZorUIAccessibility::get_accHelpTopic(BSTR* helpFile, VARIANT, LONG* topic) {
    ClearOutputs(helpFile);
    StoreIfAsked(topic, kNoHelpTopic);
    return E_NOTIMPL;
}

HRESULT CZorUIAccessibility::get_accSelection(VARIANT* children) {
    ClearOutputs(children);
    return E_NOTIMPL;
}

HRESULT CZorUIAccessibility::accSelect(LONG, VARIANT) {
    return E_NOTIMPL;
}

HRESULT CZorUIAccessibility::put_accName(VARIANT, BSTR) {
    return E_NOTIMPL;
}

HRESULT CZorUIAccessibility::put_accValue(VARIANT, BSTR) {
    return E_NOTIMPL;
}

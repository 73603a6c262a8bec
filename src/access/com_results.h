// How the two IAccessible implementations fill their output arguments.
#pragma once

#include <zorui/toolkit/geometry.h>
#include <zorui/toolkit/handles.h>

#include <oleacc.h>

#include <string>

namespace zorui {

static_assert(VT_EMPTY == 0, "A zeroed VARIANT is an empty one.");

/// Empties the outputs that are there, so that no caller frees or reads garbage after a failure.
/// Returns whether all of them are.
template <class... Output>
bool ClearOutputs(Output*... outputs) {
    ((outputs ? void(*outputs = Output{}) : void()), ...);
    return (... && (outputs != nullptr));
}

inline HRESULT ReturnNumber(LONG number, VARIANT& out) {
    out.vt = VT_I4;
    out.lVal = number;
    return S_OK;
}

inline HRESULT ReturnText(const std::wstring& text, BSTR& out) {
    out = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return out ? S_OK : E_OUTOFMEMORY;
}

inline HRESULT ReturnBounds(const RECT& bounds, LONG& left, LONG& top, LONG& width, LONG& height) {
    left = bounds.left;
    top = bounds.top;
    width = Width(bounds);
    height = Height(bounds);
    return S_OK;
}

/// QueryInterface for an object that is an IAccessible and nothing else.
inline HRESULT QueryAccessible(IAccessible& self, REFIID iid, void** object) {
    if (!ClearOutputs(object)) {
        return E_INVALIDARG;
    }
    if (iid != IID_IUnknown && iid != IID_IDispatch && iid != IID_IAccessible) {
        return E_NOINTERFACE;
    }
    self.AddRef();
    *object = &self;
    return S_OK;
}

/// Runs `get` with the address that it is to write an IAccessible to, and takes that reference over.
UniqueInterface<IAccessible> ReceiveAccessible(auto get) {
    void* object = nullptr;
    return UniqueInterface<IAccessible>{SUCCEEDED(get(&object)) ? static_cast<IAccessible*>(object) : nullptr};
}

} // namespace zorui

/*
 * Reaches the functions of oleacc.dll at run time: each call looks up its export by name in the
 * module that a loader object holds, and gives E_FAIL if the export is not found. A
 * CZorUIAccessibleLib holds a module reference of its own, while the static functions of
 * CZorUIAccessibleLibAuto go through one shared instance. That instance is created on first use
 * and dropped by Destroy, so a static call after Destroy loads the library again.
 */
#include <zorui/core/accessible_lib.h>

#include <zorui/toolkit/module.h>

#include <new>

using namespace zorui;

namespace {

constinit std::unique_ptr<CZorUIAccessibleLibAuto> g_runtime;

// The conditional gives both results their common type: for LresultFromObject, E_FAIL is converted
// to LRESULT and stays negative, so callers can test the sign.
template <class Function, class... Arguments>
auto CallExport(const UniqueLibrary& module, const char* name, const Arguments&... arguments) {
    Function* const function = FindExport<Function>(module.get(), name);
    return function ? function(arguments...) : E_FAIL;
}

/// The library's loader, or for want of memory one that has nothing loaded.
const CZorUIAccessibleLib& SharedRuntime() {
    static constinit const CZorUIAccessibleLib unloaded;
    const CZorUIAccessibleLib* const runtime = CZorUIAccessibleLibAuto::Instance();
    return runtime ? *runtime : unloaded;
}

} // namespace

CZorUIAccessibleLib::CZorUIAccessibleLib(const CZorUIAccessibleLib& other) {
    *this = other;
}

// Copies the state of being loaded, not the handle: each object takes its own reference, so
// freeing one leaves the other usable. If loading fails here, the target stays empty although the
// source is loaded. Assigning an object to itself changes nothing.
CZorUIAccessibleLib& CZorUIAccessibleLib::operator=(const CZorUIAccessibleLib& other) {
    if (other.m_module) {
        Init();
    } else {
        Free();
    }
    return *this;
}

// Repeated calls keep the module already held, so a single Free undoes any number of them.
BOOL CZorUIAccessibleLib::Init() {
    if (!m_module) {
        m_module = LoadSystemLibrary(L"oleacc.dll");
    }
    return m_module != nullptr;
}

BOOL CZorUIAccessibleLib::Free() {
    m_module.reset();
    return TRUE;
}

HRESULT CZorUIAccessibleLib::AccessibleObjectFromWindow(HWND window, DWORD objectId, REFIID iid, void** object) const {
    return CallExport<decltype(::AccessibleObjectFromWindow)>(m_module, "AccessibleObjectFromWindow", window, objectId,
                                                              iid, object);
}

HRESULT CZorUIAccessibleLib::CreateStdAccessibleObject(HWND window, LONG objectId, REFIID iid, void** object) const {
    return CallExport<decltype(::CreateStdAccessibleObject)>(m_module, "CreateStdAccessibleObject", window, objectId,
                                                             iid, object);
}

HRESULT CZorUIAccessibleLib::CreateStdAccessibleProxy(HWND window, const WCHAR* className, LONG objectId, REFIID iid,
                                                      void** object) const {
    // This export carries the W suffix, as the system library has separate ANSI and wide versions
    // of it.
    return CallExport<decltype(::CreateStdAccessibleProxyW)>(m_module, "CreateStdAccessibleProxyW", window, className,
                                                             objectId, iid, object);
}

LRESULT CZorUIAccessibleLib::LresultFromObject(REFIID iid, WPARAM wParam, IUnknown* object) const {
    return CallExport<decltype(::LresultFromObject)>(m_module, "LresultFromObject", iid, wParam, object);
}

HRESULT CZorUIAccessibleLib::ObjectFromLresult(LRESULT result, REFIID iid, WPARAM wParam, void** object) const {
    return CallExport<decltype(::ObjectFromLresult)>(m_module, "ObjectFromLresult", result, iid, wParam, object);
}

CZorUIAccessibleLibAuto::CZorUIAccessibleLibAuto() {
    Init();
}

CZorUIAccessibleLibAuto* CZorUIAccessibleLibAuto::Instance() {
    // Without memory the pointer stays null and the next call tries again. An instance whose Init
    // failed is kept, however, so a missing library is not looked for again until Destroy.
    if (!g_runtime) {
        g_runtime.reset(new (std::nothrow) CZorUIAccessibleLibAuto);
    }
    return g_runtime.get();
}

// Pointers obtained from Instance are invalid after this.
void CZorUIAccessibleLibAuto::Destroy() {
    g_runtime.reset();
}

HRESULT CZorUIAccessibleLibAuto::AccessibleObjectFromWindow(HWND window, DWORD objectId, REFIID iid, void** object) {
    return SharedRuntime().AccessibleObjectFromWindow(window, objectId, iid, object);
}

HRESULT CZorUIAccessibleLibAuto::CreateStdAccessibleObject(HWND window, LONG objectId, REFIID iid, void** object) {
    return SharedRuntime().CreateStdAccessibleObject(window, objectId, iid, object);
}

HRESULT CZorUIAccessibleLibAuto::CreateStdAccessibleProxy(HWND window, const WCHAR* className, LONG objectId,
                                                          REFIID iid, void** object) {
    return SharedRuntime().CreateStdAccessibleProxy(window, className, objectId, iid, object);
}

LRESULT CZorUIAccessibleLibAuto::LresultFromObject(REFIID iid, WPARAM wParam, IUnknown* object) {
    return SharedRuntime().LresultFromObject(iid, wParam, object);
}

HRESULT CZorUIAccessibleLibAuto::ObjectFromLresult(LRESULT result, REFIID iid, WPARAM wParam, void** object) {
    return SharedRuntime().ObjectFromLresult(result, iid, wParam, object);
}

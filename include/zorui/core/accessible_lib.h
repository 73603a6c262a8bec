// The accessibility runtime, oleacc.dll, which is loaded at run time and never linked.
#pragma once

#include <zorui/core/libraries.h>

// <oleacc.h> makes a macro of CreateStdAccessibleProxy: it has to be seen before the classes are.
#include <oleacc.h>

/// The five calls are the system's functions of the same names; each gives E_FAIL while nothing is loaded.
/// A copy holds its own reference to the module.
class ZORUI_API CZorUIAccessibleLib {
public:
    CZorUIAccessibleLib() = default;
    CZorUIAccessibleLib(const CZorUIAccessibleLib& other);
    CZorUIAccessibleLib& operator=(const CZorUIAccessibleLib& other);

    /// TRUE when the module is loaded afterwards.
    BOOL Init();
    /// Always TRUE.
    BOOL Free();

    HRESULT AccessibleObjectFromWindow(HWND window, DWORD objectId, REFIID iid, void** object) const;
    HRESULT CreateStdAccessibleObject(HWND window, LONG objectId, REFIID iid, void** object) const;
    HRESULT CreateStdAccessibleProxy(HWND window, const WCHAR* className, LONG objectId, REFIID iid,
                                     void** object) const;
    LRESULT LresultFromObject(REFIID iid, WPARAM wParam, IUnknown* object) const;
    HRESULT ObjectFromLresult(LRESULT result, REFIID iid, WPARAM wParam, void** object) const;

private:
    zorui::UniqueLibrary m_module;
};

/// A loader that loads as it is constructed. The static calls go through the library's own.
class ZORUI_API CZorUIAccessibleLibAuto : public CZorUIAccessibleLib {
public:
    CZorUIAccessibleLibAuto();

    /// Created on first use; null only when memory runs out.
    static CZorUIAccessibleLibAuto* Instance();
    static void Destroy();

    static HRESULT AccessibleObjectFromWindow(HWND window, DWORD objectId, REFIID iid, void** object);
    static HRESULT CreateStdAccessibleObject(HWND window, LONG objectId, REFIID iid, void** object);
    static HRESULT CreateStdAccessibleProxy(HWND window, const WCHAR* className, LONG objectId, REFIID iid,
                                            void** object);
    static LRESULT LresultFromObject(REFIID iid, WPARAM wParam, IUnknown* object);
    static HRESULT ObjectFromLresult(LRESULT result, REFIID iid, WPARAM wParam, void** object);
};

#include "toolkit/window_classes.h"

#include <zorui/toolkit/module.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace zorui {
namespace {

struct RegisteredClass {
    std::wstring name;
    ATOM atom;
    WNDPROC baseProcedure;
};

std::vector<RegisteredClass> g_classes;

/// Unnamed classes that are alike in everything share one name.
std::wstring NameOf(const WindowClass& windowClass) {
    if (windowClass.name) {
        return windowClass.name;
    }
    if (windowClass.base) {
        return std::wstring{L"Zor:"} + windowClass.base;
    }
    return L"Zor:" + std::to_wstring(windowClass.classStyle) + L':' + std::to_wstring(windowClass.background);
}

WNDCLASSEXW PlainClass(const WindowClass& windowClass) {
    WNDCLASSEXW description{};
    description.cbSize = sizeof description;
    description.style = windowClass.classStyle;
    description.lpfnWndProc = ::DefWindowProcW;
    description.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    description.hbrBackground = FromParam<HBRUSH>(ToParam(windowClass.background + 1));
    return description;
}

} // namespace

ATOM RegisterOnce(const WindowClass& windowClass, WNDPROC procedure) {
    std::wstring name = NameOf(windowClass);
    const std::lock_guard lock{Module::Lock()};
    if (const auto known = std::ranges::find(g_classes, name, &RegisteredClass::name); known != g_classes.end()) {
        return known->atom;
    }

    WNDCLASSEXW description = PlainClass(windowClass);
    if (windowClass.base && !::GetClassInfoExW(nullptr, windowClass.base, &description) &&
        !::GetClassInfoExW(::GetModuleHandleW(nullptr), windowClass.base, &description)) {
        return 0;
    }
    const WNDPROC baseProcedure = std::exchange(description.lpfnWndProc, procedure);
    description.style &= ~CS_GLOBALCLASS;
    description.hInstance = Module::Instance();
    description.lpszClassName = name.c_str();

    const ATOM atom = ::RegisterClassExW(&description);
    if (atom) {
        g_classes.push_back({std::move(name), atom, baseProcedure});
    }
    return atom;
}

WNDPROC BaseProcedureOf(HWND window) {
    const auto atom = static_cast<ATOM>(::GetClassLongPtrW(window, GCW_ATOM));
    const std::lock_guard lock{Module::Lock()};
    if (const auto ours = std::ranges::find(g_classes, atom, &RegisteredClass::atom); ours != g_classes.end()) {
        return ours->baseProcedure;
    }
    return FromParam<WNDPROC>(::GetClassLongPtrW(window, GCLP_WNDPROC));
}

void UnregisterWindowClasses() {
    const std::lock_guard lock{Module::Lock()};
    for (const RegisteredClass& registered : g_classes) {
        ::UnregisterClassW(registered.name.c_str(), Module::Instance());
    }
    g_classes.clear();
}

} // namespace zorui

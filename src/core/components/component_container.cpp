#include <zorui/core/components/component_container.h>

#include <zorui/toolkit/module.h>

using namespace zorui;

namespace {

using Factory = void* WINAPI(void* argument, int zero);
using OneArgumentFactory = void* WINAPI(void* argument);

} // namespace

CZorUIComponentContainer::~CZorUIComponentContainer() {
    ReleaseUIComponent();
}

BOOL CZorUIComponentContainer::LoadUIComponent(void* argument, const wchar_t* path) {
    if (!path) {
        return FALSE;
    }
    ReleaseUIComponent();

    UniqueModule module{::LoadLibraryW(path)};
    const bool lmt = m_usesLmtEntries;
    auto* const factory = FindExport<Factory>(module.get(), lmt ? "LMTNewInstance" : "RXNewInstance");
    auto* const fallback = lmt ? nullptr : FindExport<OneArgumentFactory>(module.get(), "KVNewInstance");
    auto* const deleteInstance = FindExport<DeleteEntry>(module.get(), lmt ? "LMTDeleteInstance" : "KVDeleteInstance");
    if ((!factory && !fallback) || !deleteInstance) {
        return FALSE;
    }

    m_component.module = std::move(module);
    m_component.deleteInstance = deleteInstance;
    m_component.instance = factory ? factory(argument, 0) : fallback(argument);
    return TRUE;
}

BOOL CZorUIComponentContainer::ReleaseUIComponent() {
    // Emptied first, so that a component that calls back while it is deleted finds nothing to release.
    Component component = std::exchange<Component>(m_component, {});
    if (!component.module) {
        return FALSE;
    }
    component.deleteInstance(component.instance);
    return ::FreeLibrary(component.module.release());
}

// Loading a separately built component module and holding its one instance.
#pragma once

#include <zorui/toolkit/lifetime.h>

/// A component is a DLL that exports, as WINAPI functions with undecorated names,
///
///     void* RXNewInstance(void* argument, int zero)  or  void* KVNewInstance(void* argument)
///     void KVDeleteInstance(void* instance)
///
/// or, after `SetFactoryKind`,
///
///     void* LMTNewInstance(void* argument, int zero)
///     void LMTDeleteInstance(void* instance)
///
/// What argument and instance mean is between the host and the component. A copy takes the factory kind only.
class ZORUI_API CZorUIComponentContainer {
public:
    CZorUIComponentContainer() = default;
    CZorUIComponentContainer(const CZorUIComponentContainer&) = default;
    CZorUIComponentContainer& operator=(const CZorUIComponentContainer&) = default;
    virtual ~CZorUIComponentContainer();

    /// Later loads use the LMT pair of entries. There is no way back.
    void SetFactoryKind() { m_usesLmtEntries = true; }

    /// Releases the component held, loads the module and creates an instance; a null instance counts too.
    /// The path goes to LoadLibrary as it is. FALSE if the module or one of its entries is missing.
    BOOL LoadUIComponent(void* argument, const wchar_t* path);

    /// Deletes the instance and unloads the module. Returns FreeLibrary's result; FALSE when nothing is loaded.
    BOOL ReleaseUIComponent();

    HMODULE GetModule() const { return m_component.module.get(); }
    void* GetInstance() const { return m_component.instance; }

private:
    using DeleteEntry = void WINAPI(void* instance);

    struct Component {
        zorui::UniqueModule module;
        void* instance = nullptr;
        DeleteEntry* deleteInstance = nullptr;
    };

    zorui::Uncopied<Component> m_component;
    bool m_usesLmtEntries = false;
};

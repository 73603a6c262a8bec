#pragma once

#include <zorui/core/resource_module.h>

namespace zorui {

/// A font or a colour as a string resource holds it. Longer strings are cut.
struct SettingText {
    static constexpr int kCapacity = 64;

    static SettingText FromResourceModule(UINT id) {
        SettingText setting;
        LoadUILibString(setting.text, kCapacity, id);
        return setting;
    }

    wchar_t text[kCapacity]{};
};

} // namespace zorui

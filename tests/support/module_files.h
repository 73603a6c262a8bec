// Modules made from a copy of another, holding resources of any bytes, sound or not. Unlike skins.h, this
// needs no test runner, so that the benchmark can make them too.
#pragma once

#include <string>
#include <vector>

namespace testing {

struct ModuleResource {
    const wchar_t* type;
    UINT id;
    LANGID language;
    /// Exactly as stored; no bytes remove the resource.
    std::string bytes;
};

/// A copy of `base` with those resources replaced or added; false when the system refuses one.
bool WriteModuleWith(const std::wstring& path, const std::wstring& base, const std::vector<ModuleResource>& resources);

/// Points the directory entries of the resources `first` + 1 to `last` of a type at the bytes of `first`, as a
/// module's directory may. False when the module lacks one of them.
bool AliasResources(const std::wstring& path, const wchar_t* type, UINT first, UINT last);

} // namespace testing

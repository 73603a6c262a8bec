#include "support/module_files.h"

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_map>

namespace testing {
namespace {

std::string ReadWholeFile(const std::wstring& path) {
    std::ifstream file{std::filesystem::path{path}, std::ios::binary};
    return {std::istreambuf_iterator<char>{file}, {}};
}

bool WriteWholeFile(const std::wstring& path, const std::string& contents) {
    std::ofstream file{std::filesystem::path{path}, std::ios::binary | std::ios::trunc};
    return static_cast<bool>(file.write(contents.data(), static_cast<std::streamsize>(contents.size())));
}

WORD IdOf(const wchar_t* type) {
    return static_cast<WORD>(reinterpret_cast<std::uintptr_t>(type));
}

/// The resource directory of a module file, patched in place. Its offsets count from the directory's start,
/// except those of the data, which are addresses in the loaded module. A read outside the file fails the tree.
class ResourceTree {
public:
    explicit ResourceTree(std::string& module) : m_module(module) {
        const auto dos = Read<IMAGE_DOS_HEADER>(0);
        const auto headers = static_cast<std::size_t>(dos.e_lfanew);
        const auto file = Read<IMAGE_FILE_HEADER>(headers + sizeof(DWORD));
        const std::size_t optional = headers + sizeof(DWORD) + sizeof(IMAGE_FILE_HEADER);
        const bool wide = Read<WORD>(optional) == IMAGE_NT_OPTIONAL_HDR64_MAGIC;
        const std::size_t directories = optional + (wide ? offsetof(IMAGE_OPTIONAL_HEADER64, DataDirectory)
                                                         : offsetof(IMAGE_OPTIONAL_HEADER32, DataDirectory));
        const DWORD address =
            Read<IMAGE_DATA_DIRECTORY>(directories + IMAGE_DIRECTORY_ENTRY_RESOURCE * sizeof(IMAGE_DATA_DIRECTORY))
                .VirtualAddress;
        const std::size_t sections = optional + file.SizeOfOptionalHeader;
        for (WORD index = 0; index < file.NumberOfSections; ++index) {
            const auto section = Read<IMAGE_SECTION_HEADER>(sections + index * sizeof(IMAGE_SECTION_HEADER));
            if (address >= section.VirtualAddress && address < section.VirtualAddress + section.SizeOfRawData) {
                m_root = section.PointerToRawData + (address - section.VirtualAddress);
            }
        }
        m_failed = m_failed || m_root == 0;
    }

    bool Failed() const { return m_failed; }

    /// Where the data record of each resource of a type lies (that of its first language), by id.
    std::unordered_map<WORD, std::size_t> DataRecordsOf(const wchar_t* type) {
        std::unordered_map<WORD, std::size_t> records;
        const auto types = Below(m_root);
        const auto ids = types.find(IdOf(type));
        if (ids == types.end()) {
            m_failed = true;
            return records;
        }
        for (const auto& [id, languages] : Below(ids->second)) {
            const auto first = Read<IMAGE_RESOURCE_DIRECTORY_ENTRY>(languages + sizeof(IMAGE_RESOURCE_DIRECTORY));
            records[id] = m_root + first.OffsetToData;
        }
        return records;
    }

    template <class Record>
    Record Read(std::size_t at) {
        Record record{};
        if (at > m_module.size() || sizeof record > m_module.size() - at) {
            m_failed = true;
            return record;
        }
        std::memcpy(&record, m_module.data() + at, sizeof record);
        return record;
    }

    template <class Record>
    void Write(std::size_t at, const Record& record) {
        if (at > m_module.size() || sizeof record > m_module.size() - at) {
            m_failed = true;
            return;
        }
        std::memcpy(m_module.data() + at, &record, sizeof record);
    }

private:
    /// The directories that the entries with ids of the directory at `directory` lead to.
    std::unordered_map<WORD, std::size_t> Below(std::size_t directory) {
        const auto header = Read<IMAGE_RESOURCE_DIRECTORY>(directory);
        const std::size_t entries = directory + sizeof header;
        std::unordered_map<WORD, std::size_t> below;
        for (int index = 0; index < header.NumberOfNamedEntries + header.NumberOfIdEntries; ++index) {
            const auto entry =
                Read<IMAGE_RESOURCE_DIRECTORY_ENTRY>(entries + index * sizeof(IMAGE_RESOURCE_DIRECTORY_ENTRY));
            if (!entry.NameIsString) {
                below[entry.Id] = m_root + entry.OffsetToDirectory;
            }
        }
        return below;
    }

    std::string& m_module;
    std::size_t m_root = 0;
    bool m_failed = false;
};

} // namespace

bool WriteModuleWith(const std::wstring& path, const std::wstring& base, const std::vector<ModuleResource>& resources) {
    if (!::CopyFileW(base.c_str(), path.c_str(), FALSE)) {
        return false;
    }
    const HANDLE update = ::BeginUpdateResourceW(path.c_str(), TRUE);
    if (!update) {
        return false;
    }
    bool written = true;
    for (const auto& [type, id, language, bytes] : resources) {
        void* data = bytes.empty() ? nullptr : const_cast<char*>(bytes.data());
        written = written && ::UpdateResourceW(update, type, MAKEINTRESOURCEW(id), language, data,
                                               static_cast<DWORD>(bytes.size()));
    }
    return ::EndUpdateResourceW(update, !written) && written;
}

bool AliasResources(const std::wstring& path, const wchar_t* type, UINT first, UINT last) {
    std::string module = ReadWholeFile(path);
    ResourceTree tree{module};
    const std::unordered_map<WORD, std::size_t> records = tree.DataRecordsOf(type);
    for (UINT id = first; id <= last && !tree.Failed(); ++id) {
        if (!records.contains(static_cast<WORD>(id))) {
            return false;
        }
    }
    if (tree.Failed()) {
        return false;
    }
    const auto shared = tree.Read<IMAGE_RESOURCE_DATA_ENTRY>(records.at(static_cast<WORD>(first)));
    for (UINT id = first + 1; id <= last; ++id) {
        tree.Write(records.at(static_cast<WORD>(id)), shared);
    }
    return !tree.Failed() && WriteWholeFile(path, module);
}

} // namespace testing

#include "support/skins.h"
#include "support/testing.h"

#include "core/startup/locale_settings.h"

#include <zorui/c_api.h>
#include <zorui/core/resource_module.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/module.h>

#include <filesystem>

namespace {

/// A second copy of the library in a folder of its own, so that a test can watch it load and unload.
class LibraryCopy {
public:
    LibraryCopy() = default;
    /// In a folder below the temporary one, given by its path from there.
    explicit LibraryCopy(std::wstring subfolder) : m_subfolder(std::move(subfolder)) {
        std::filesystem::create_directories(Folder());
    }
    ~LibraryCopy() {
        Unload();
        // The temporary folder cannot remove paths that are too long; these calls can.
        for (std::wstring folder = Folder(); folder.size() > m_folder.Path().size();
             folder.resize(folder.rfind(L'\\'))) {
            for (const wchar_t* file : {L"copy.dll", L"UILibRes.DLL"}) {
                ::DeleteFileW((folder + L'\\' + file).c_str());
            }
            ::RemoveDirectoryW(folder.c_str());
        }
    }
    LibraryCopy(const LibraryCopy&) = delete;
    LibraryCopy& operator=(const LibraryCopy&) = delete;

    void Load() {
        wchar_t original[MAX_PATH]{};
        ::GetModuleFileNameW(Module::Instance(), original, MAX_PATH);
        REQUIRE(::CopyFileW(original, Path().c_str(), FALSE));
        m_module.reset(::LoadLibraryW(Path().c_str()));
        REQUIRE(m_module.get());
    }
    void Unload() { m_module.reset(); }

    std::wstring Folder() const { return m_subfolder.empty() ? m_folder.Path() : m_folder / m_subfolder; }
    std::wstring Path() const { return Folder() + L"\\copy.dll"; }
    std::wstring ResourcePath() const { return Folder() + L"\\UILibRes.DLL"; }
    const TempFolder& Root() const { return m_folder; }

    BOOL UsesSystemStyle() const { return Call<BOOL>("ZorUI_IsUseSystemStyle"); }
    int CharSet() const { return Call<BYTE>("ZorUI_GetCharSet"); }
    UniqueFont DefaultFont() const { return UniqueFont{Call<HFONT>("ZorUI_GetUILibDefaultFont")}; }
    HMODULE ResourceModule() const { return Call<HMODULE>("_Z17GetUILibResModulev"); }

private:
    template <class Result>
    Result Call(const char* name) const {
        return FindExport<Result()>(m_module.get(), name)();
    }

    TempFolder m_folder;
    std::wstring m_subfolder;
    UniqueModule m_module;
};

BOOL FullWindowDrag() {
    BOOL on = FALSE;
    ::SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &on, 0);
    return on;
}

void SetFullWindowDrag(BOOL on) {
    ::SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, on, nullptr, 0);
}

/// A module that is read as data has no place in the loader's list; only its memory shows it.
bool IsMapped(HMODULE module) {
    MEMORY_BASIC_INFORMATION memory{};
    const auto address = reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(module) & ~std::uintptr_t{3});
    return ::VirtualQuery(address, &memory, sizeof memory) == sizeof memory && memory.State != MEM_FREE;
}

std::wstring LocaleText(LCTYPE type) {
    wchar_t text[32]{};
    ::GetLocaleInfoW(GetUILibLCID(), type, text, 32);
    return text;
}

} // namespace

TEST_CASE("start-up takes the UI style and the last language from the resource module") {
    constexpr LANGID kJapanese = 1041;
    constexpr LANGID kChinese = 2052;
    const struct {
        const wchar_t* style;
        BOOL usesSystemStyle;
    } cases[] = {{L"2", TRUE}, {L"1", ZorUI_GetOSVersion() >= ZOR_OS_VISTA}, {L"abc", FALSE}};

    for (const auto& [style, usesSystemStyle] : cases) {
        LibraryCopy library;
        MadeUpSkin resources;
        resources.AddString(ZOR_IDS_UI_STYLE, style).AddVersionLanguage(kJapanese).AddVersionLanguage(kChinese);
        resources.WriteModule(library.ResourcePath());
        library.Load();
        CHECK(library.UsesSystemStyle() == usesSystemStyle);
        CHECK(library.CharSet() == GB2312_CHARSET);
    }
}

TEST_CASE("the library loads without its resource module and picks it up later") {
    LibraryCopy library;
    library.Load();
    CHECK_FALSE(library.UsesSystemStyle());
    CHECK(library.DefaultFont().get() == DefaultGuiFont());

    MadeUpSkin{}.AddString(ZOR_IDS_FONT_UI, L"Arial,-21").WriteModule(library.ResourcePath());
    LOGFONTW font{};
    ::GetObjectW(library.DefaultFont().get(), sizeof(font), &font);
    CHECK(font.lfHeight == -21);
}

TEST_CASE("a library whose file name is too long for its buffer takes no resource module from a folder above") {
    const std::wstring folderName(100, L'f');
    LibraryCopy library{folderName + L'\\' + folderName + L'\\' + folderName};
    REQUIRE(library.Path().size() > MAX_PATH);
    MadeUpSkin resources;
    resources.AddString(ZOR_IDS_UI_STYLE, L"2");
    // Every folder above the library's own offers a resource module.
    for (std::wstring folder = library.Folder(); folder != library.Root().Path();) {
        folder.resize(folder.rfind(L'\\'));
        resources.WriteModule(folder + L"\\UILibRes.DLL");
    }
    library.Load();
    CHECK_FALSE(library.UsesSystemStyle());
}

TEST_CASE("unloading restores full-window dragging and frees the resource module, which was read as data") {
    const BOOL usersSetting = FullWindowDrag();
    LibraryCopy library;
    REQUIRE(::CopyFileW(GetUILibResPath().c_str(), library.ResourcePath().c_str(), FALSE));

    SetFullWindowDrag(TRUE);
    library.Load();
    const HMODULE resources = library.ResourceModule();
    CHECK(IsMapped(resources));
    CHECK_FALSE(::GetModuleHandleW(library.ResourcePath().c_str()));
    SetFullWindowDrag(FALSE);
    library.Unload();

    CHECK(FullWindowDrag());
    CHECK_FALSE(::GetModuleHandleW(library.Path().c_str()));
    CHECK_FALSE(IsMapped(resources));
    SetFullWindowDrag(usersSetting);
}

TEST_CASE("start-up makes the rich edit and common control classes available") {
    for (const wchar_t* name : {L"RichEdit20W", WC_COMBOBOXEXW, DATETIMEPICK_CLASSW, REBARCLASSNAMEW}) {
        WNDCLASSW windowClass{};
        CHECK(::GetClassInfoW(nullptr, name, &windowClass));
    }
}

TEST_CASE("day and month names are those of the system language") {
    wchar_t name[32]{};
    for (int day = 0; day < 7; ++day) {
        GetDayName(day, name, 32);
        CHECK(name == LocaleText(LOCALE_SABBREVDAYNAME1 + (day + 6) % 7));
    }
    for (int month = 0; month < 12; ++month) {
        GetMonthName(month, name, 32);
        CHECK(name == LocaleText(LOCALE_SABBREVMONTHNAME1 + month));
    }
    CHECK(DateLocaleOf(2052) == 0x20804);
    CHECK(DateLocaleOf(1033) == 1033);
}

TEST_CASE("a bad index or size leaves the name's buffer alone") {
    wchar_t name[32] = L"kept";
    GetDayName(7, name, 32);
    GetDayName(-1, name, 32);
    GetDayName(0, name, -1);
    GetMonthName(12, name, 32);
    GetMonthName(-1, name, 32);
    GetMonthName(0, name, 0);
    GetMonthName(0, nullptr, 32);
    CHECK(std::wstring{name} == L"kept");
}

TEST_CASE("the language chooses the character set") {
    const struct {
        LANGID language;
        int charSet;
    } cases[] = {{1041, 128}, {1028, 136}, {3076, 136}, {4100, 136}, {2052, 134}, {1042, 130}, {2066, 130}, {1033, 0}};

    // English comes last, which leaves the language as the other tests expect it.
    for (const auto& [language, charSet] : cases) {
        CHECK(ZorUI_SetCurLangID(language) == language);
        CHECK(int{ZorUI_GetCharSet()} == charSet);
    }
}

#include "support/picture_files.h"
#include "support/skins.h"
#include "support/testing.h"

#include <zorui/core/resource_module.h>
#include <zorui/core/skin_source.h>

namespace {

class ScopedCurrentDirectory {
public:
    explicit ScopedCurrentDirectory(const TempFolder& folder) {
        ::GetCurrentDirectoryW(MAX_PATH, m_previous);
        ::SetCurrentDirectoryW(folder.Path().c_str());
    }
    ~ScopedCurrentDirectory() { ::SetCurrentDirectoryW(m_previous); }

private:
    wchar_t m_previous[MAX_PATH]{};
};

void WriteModuleSaying(const wchar_t* text, const std::wstring& path) {
    MadeUpSkin{}.AddString(1, text).WriteModule(path);
}

std::wstring FirstString(IZorSkinLoad& source) {
    wchar_t text[16]{};
    source.LoadString(MAKEINTRESOURCEW(1), text, 16);
    return text;
}

} // namespace

TEST_CASE("a module source opens the very file that it is given, and frees the one before") {
    const TempFolder folder;
    WriteModuleSaying(L"local", folder / L"UILibRes.DLL");
    WriteModuleSaying(L"bare", folder / L"skin");
    WriteModuleSaying(L"other", folder / L"skin.dll");
    const ScopedCurrentDirectory current{folder};

    // The loader's search would find the library's own resource module under this name.
    CZorSkinLoadResDll source;
    REQUIRE(source.Open(L"UILibRes.DLL"));
    CHECK(FirstString(source) == L"local");

    REQUIRE(source.Open(L"skin"));
    CHECK(FirstString(source) == L"bare");
    CHECK_FALSE(::GetModuleHandleW((folder / L"UILibRes.DLL").c_str()));

    CHECK_FALSE(source.Open(L"version.dll"));
    CHECK_FALSE(source.GetModule());
    CHECK(FirstString(source).empty());
}

TEST_CASE("a directory source reads its ini file and its bitmaps") {
    const TempFolder folder;
    folder.Write(L"ZorUI.ini", "[UILibString]\r\ngreeting=hello\r\n");
    MadeUpSkin{}.AddBitmap(ZOR_IDB_CAPTION_BUTTONS, {3, 2}, kRed).WriteDirectory(folder);

    CZorSkinLoadDirFile source;
    wchar_t text[16]{};
    CHECK(source.LoadString(L"greeting", text, 16) == 0);
    REQUIRE(source.Open(folder.Path().c_str()));

    CHECK(source.LoadString(L"greeting", text, 16) == 1);
    CHECK(std::wstring{text} == L"hello");
    CHECK(source.LoadString(L"missing", text, 16) == 1);
    CHECK(std::wstring{text}.empty());
    CHECK(source.LoadString(nullptr, text, 16) == 0);

    const UniqueBitmap bitmap{source.LoadBitmap(L"capbuttons.bmp", TRUE)};
    CHECK(Canvas{bitmap.get()}.Count(kRed) == 6);
    CHECK_FALSE(source.LoadIcon(L"missing.ico"));
}

TEST_CASE("a directory source refuses other paths and keeps the one it has") {
    const TempFolder folder;
    MadeUpSkin{}.AddBitmap(ZOR_IDB_CAPTION_BUTTONS, {1, 1}, kRed).WriteDirectory(folder);
    CZorSkinLoadDirFile source;
    REQUIRE(source.Open(folder.Path().c_str()));

    const std::wstring separators(MAX_PATH, L'\\');
    CHECK_FALSE(source.Open(GetUILibResPath().c_str()));
    CHECK_FALSE(source.Open((folder / L"missing").c_str()));
    CHECK_FALSE(source.Open((folder / separators).c_str()));
    CHECK_FALSE(source.Open(nullptr));

    CHECK(UniqueBitmap{source.LoadBitmap(L"capbuttons.bmp", FALSE)}.get());
    CHECK_FALSE(source.LoadBitmap((separators + L"capbuttons.bmp").c_str(), FALSE));
}

TEST_CASE("a directory source reads a corrupt picture as a missing one, and the sound ones beside it") {
    const TempFolder folder;
    folder.Write(L"border_top.bmp", RleBitmapFileOf({8, 2}, kRed, kBlue));
    folder.Write(L"green.ico", IconFileOf(16, kGreen));
    CZorSkinLoadDirFile source;
    REQUIRE(source.Open(folder.Path().c_str()));

    for (const BOOL asDIB : {TRUE, FALSE}) {
        const UniqueBitmap border{source.LoadBitmap(L"border_top.bmp", asDIB)};
        DIBSECTION section{};
        CHECK((::GetObjectW(border.get(), sizeof section, &section) == sizeof section) == (asDIB != FALSE));
        const Canvas canvas{border.get()};
        CHECK(canvas.BoundsOf(kRed) == RECT{0, 0, 4, 2});
        CHECK(canvas.BoundsOf(kBlue) == RECT{4, 0, 8, 2});
    }
    const UniqueIcon icon{source.LoadIcon(L"green.ico")};
    const Canvas drawn{{16, 16}};
    ::DrawIconEx(drawn, 0, 0, icon.get(), 0, 0, 0, nullptr, DI_NORMAL);
    CHECK(drawn.Count(kGreen) == 16 * 16);
    folder.Write(L"shared.ico", ManyEntriesSharingOnePng(kGreen));
    const UniqueIcon shared{source.LoadIcon(L"shared.ico")};
    ::DrawIconEx(drawn, 0, 0, shared.get(), 16, 16, 0, nullptr, DI_NORMAL);
    CHECK(drawn.Count(kGreen) == 16 * 16);

    for (const auto& [what, bytes] : CorruptPictureFiles()) {
        INFO(what);
        folder.Write(L"capbuttons.bmp", bytes);
        CHECK_FALSE(source.LoadBitmap(L"capbuttons.bmp", TRUE));
        CHECK_FALSE(source.LoadBitmap(L"capbuttons.bmp", FALSE));
        CHECK_FALSE(source.LoadIcon(L"capbuttons.bmp"));
    }
}

// The gallery as a user and a screen reader meet it: another process, driven by real input.
#include "support/screen_reader.h"
#include "support/testing.h"

#include <zorui/core/resource_module.h>

namespace {

constexpr int kIndexId = 100;
/// The toolbars page's system toolbar puts its folder button here, from the gallery window's top left corner.
constexpr POINT kFolderButtonInFrame{247, 410};
/// The toolbar popup's first button lies this far from the popup's left edge.
constexpr int kFirstPopupButtonX = 15;

class Gallery {
public:
    explicit Gallery(const std::wstring& options) {
        const std::wstring path = GetUILibResPath();
        std::wstring command = L'"' + path.substr(0, path.rfind(L'\\')) + L"\\gallery.exe\" " + options;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        REQUIRE(::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                 &started));
        m_process.reset(started.hProcess);
        m_thread.reset(started.hThread);
        m_threadId = started.dwThreadId;
        REQUIRE(WaitUntil([&] { return Window().IsWindowVisible() && Focus(); }));
    }

    ~Gallery() { ::TerminateProcess(m_process.get(), EXIT_FAILURE); }

    static CWindow Window() { return ::FindWindowW(L"ZorGallery", nullptr); }
    static CWindow Index() { return Window().GetDlgItem(kIndexId); }

    HWND Focus() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return ::GetGUIThreadInfo(m_threadId, &info) ? info.hwndFocus : nullptr;
    }

    /// Returns the window that the key has moved the focus to.
    CWindow FocusAfter(WORD key, std::initializer_list<WORD> modifiers = {}) const {
        const HWND before = Focus();
        PressKey(key, modifiers);
        CHECK(WaitUntil([&] { return Focus() && Focus() != before; }));
        return Focus();
    }

    DWORD ExitCode() const {
        DWORD exitCode = STILL_ACTIVE;
        CHECK(WaitUntil([&] { return ::GetExitCodeProcess(m_process.get(), &exitCode) && exitCode != STILL_ACTIVE; }));
        return exitCode;
    }

private:
    UniqueKernelHandle m_process;
    UniqueKernelHandle m_thread;
    DWORD m_threadId = 0;
};

} // namespace

TEST_CASE("F6, CTRL+TAB and TAB walk the gallery, and a screen reader follows") {
    const Gallery gallery{L"--page push-buttons"};
    if (gallery.Focus() != gallery.Index()) {
        CHECK(gallery.FocusAfter(VK_F6) == gallery.Index());
    }

    const CWindow first = gallery.FocusAfter(VK_F6);
    CHECK(ScreenReader{first}.Name() == L"Normal");
    CHECK(ScreenReader{first}.Role() == ROLE_SYSTEM_PUSHBUTTON);
    CHECK(ScreenReader{gallery.FocusAfter(VK_TAB)}.Name() == L"Pressed");
    CHECK(gallery.FocusAfter(VK_TAB, {VK_SHIFT}) == first);
    CHECK(gallery.FocusAfter(VK_TAB, {VK_CONTROL}) == gallery.Index());

    const RECT frame = gallery.Window().WindowRect();
    Click(nullptr, {frame.right - 18, frame.top + 15}); // The skinned frame's close button.
    CHECK(gallery.ExitCode() == EXIT_SUCCESS);
}

TEST_CASE("every page opens and closes in each UI style and with a skin directory") {
    for (const wchar_t* options : {L"--style 0", L"--style 1", L"--style 2 --skin \"" SKIN_DIRECTORY "\""}) {
        const Gallery gallery{options};
        const CWindow index = gallery.Index();
        const int pageCount = index.Send<int>(LB_GETCOUNT);
        for (int page = 1; page < pageCount; ++page) {
            PressKey(VK_DOWN);
            CAPTURE(page);
            REQUIRE(WaitUntil([&] { return index.Send(LB_GETCURSEL) == page && gallery.Focus() == index; }));
        }
        gallery.Window().Post(WM_CLOSE);
        CHECK(gallery.ExitCode() == EXIT_SUCCESS);
    }
}

TEST_CASE("ESC closes the toolbar popup that has the focus") {
    const Gallery gallery{L"--page toolbars"};
    const CWindow popup = ::FindWindowW(L"ZorTBPopWindow", nullptr);
    REQUIRE(popup);
    const RECT frame = gallery.Window().WindowRect();
    Click(nullptr, {frame.left + kFolderButtonInFrame.x, frame.top + kFolderButtonInFrame.y}); // It shows the popup.
    REQUIRE(WaitUntil([&] { return popup.IsWindowVisible() != FALSE; }));

    const RECT bounds = popup.WindowRect();
    Click(nullptr, {bounds.left + kFirstPopupButtonX, (bounds.top + bounds.bottom) / 2});
    REQUIRE(WaitUntil([&] { return gallery.Focus() == popup || ::IsChild(popup, gallery.Focus()); }));
    PressKey(VK_ESCAPE);
    CHECK(WaitUntil([&] { return !popup.IsWindowVisible(); }));
}

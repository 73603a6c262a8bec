// The gallery: an ordinary host that shows every control.
//
//     gallery [--page NAME] [--style 0|1|2] [--skin DIRECTORY] [--screenshot FILE.png]
//     gallery --list
#include "main_window.h"
#include "screenshot.h"

#include <zorui/access/keyboard_hook.h>
#include <zorui/core/resource_module.h>
#include <zorui/core/settings.h>
#include <zorui/core/skin_manager.h>

#include <ole2.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace gallery;

namespace {

/// Time for the window system to activate the window, which would raise it over popups opened sooner.
constexpr UINT kActivationMilliseconds = 200;

/// Time for animations to end and for the window system to show what was painted.
constexpr UINT kSettleMilliseconds = 900;

std::vector<std::wstring> g_arguments;
MainWindow g_window;

bool HasOption(std::wstring_view name) {
    return std::ranges::find(g_arguments, name) != g_arguments.end();
}

/// What follows the option on the command line, or nothing.
std::wstring Option(std::wstring_view name) {
    const auto option = std::ranges::find(g_arguments, name);
    return g_arguments.end() - option >= 2 ? *std::next(option) : std::wstring{};
}

// A posed page may be inside a menu's or a dialog's loop, which only ending the process is sure to leave.
void CALLBACK TakeScreenshot(HWND, UINT, UINT_PTR, DWORD) {
    std::exit(SaveScreenshot(g_window.WindowRect(), Option(L"--screenshot")) ? EXIT_SUCCESS : EXIT_FAILURE);
}

void CALLBACK PoseForScreenshot(HWND, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(nullptr, timer);
    ::SetTimer(nullptr, 0, kSettleMilliseconds, TakeScreenshot);
    g_window.CurrentPage()->Pose();
}

std::wstring SkinForStyle() {
    const std::wstring standard = GetUILibResPath();
    return IsUISystemStyleAlways() ? standard : standard.substr(0, standard.rfind(L'\\')) + L"\\ClassicSkin.DLL";
}

/// The style decides how some of the skin's pictures are cut, so it comes first.
bool ChooseLook() {
    if (HasOption(L"--style")) {
        zorui::SetUIStyle(static_cast<zorui::UIStyle>(_wtoi(Option(L"--style").c_str())));
    }
    return GetSkinMgr()->LoadSkin((HasOption(L"--skin") ? Option(L"--skin") : SkinForStyle()).c_str());
}

/// The arrow keys move between the radio buttons of a group, and check the one they come to, as the dialog
/// manager would. Returns whether the key did that.
bool MoveInRadioGroup(const MSG& message) {
    const bool forward = message.wParam == VK_DOWN || message.wParam == VK_RIGHT;
    const bool backwards = message.wParam == VK_UP || message.wParam == VK_LEFT;
    if (message.message != WM_KEYDOWN || (!forward && !backwards) ||
        !(zorui::Send<UINT>(message.hwnd, WM_GETDLGCODE) & DLGC_RADIOBUTTON)) {
        return false;
    }
    const HWND next = ::GetNextDlgGroupItem(::GetParent(message.hwnd), message.hwnd, backwards);
    if (!next || next == message.hwnd) {
        return false;
    }
    ::SetFocus(next);
    zorui::Send(next, BM_CLICK);
    return true;
}

void RunMessageLoop() {
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (MoveInRadioGroup(message)) {
            continue;
        }
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
    g_arguments.assign(__wargv + 1, __wargv + __argc);
    if (HasOption(L"--list")) {
        for (const PageInfo& page : Pages()) {
            std::printf("%ls\n", page.name.c_str());
        }
        return EXIT_SUCCESS;
    }

    const auto page =
        HasOption(L"--page") ? std::ranges::find(Pages(), Option(L"--page"), &PageInfo::name) : Pages().begin();
    if (page == Pages().end()) {
        std::fputs("There is no such page; --list names them.\n", stderr);
        return EXIT_FAILURE;
    }

    if (!ChooseLook()) {
        std::fputs("The skin cannot be loaded.\n", stderr);
        return EXIT_FAILURE;
    }

    ::OleInitialize(nullptr);
    g_window.Open(page - Pages().begin());
    ::SetForegroundWindow(g_window);
    if (HasOption(L"--screenshot")) {
        ::SetCursorPos(0, 0);
        ::SetTimer(nullptr, 0, kActivationMilliseconds, PoseForScreenshot);
    }
    InstallKeyboardHook();
    RunMessageLoop();
    UninstallKeyboardHook();
    ::OleUninitialize();
    return EXIT_SUCCESS;
}

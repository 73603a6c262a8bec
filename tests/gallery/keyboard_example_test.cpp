// The program that docs/keyboard.md explains, driven by the keys that the guide promises.
#include "gallery/program.h"

namespace {

// Runs keyboard.exe and compares the places that the focus reaches with plain strings. Example
// turns a focused window into such a string: the id for a direct child of the main window, a text
// for a control on a page of the tabs. A whole TAB round can so be written as a list and checked
// in both directions. The tests build on the focus that each key leaves behind, so their steps
// cannot be reordered.
constexpr int kFoldersId = 100;
constexpr int kTabsId = 101;
constexpr int kAboutId = 102;
// The id alone does not say which page the button is on, so PageControl adds the text of that
// page's check box.
constexpr int kApplyId = 103;

class Example : public Program {
public:
    Example() : Program(L"keyboard.exe", L"", L"ZorKeyboardExample") {}

    CWindow Child(int id) const { return Window().GetDlgItem(id); }

    /// The id of the focus, or for a control on a page of the tabs its window text.
    std::wstring FocusAfter(WORD key, std::initializer_list<WORD> modifiers = {}) const {
        // The qualified name calls the base's method, which this one hides; without it the call
        // would find this method again.
        const CWindow focus = Program::FocusAfter(key, modifiers);
        // The tabs give "101", while a check box on their page, whose parent is the page, gives
        // its own text.
        return focus.GetParent() == Window() ? std::to_wstring(focus.GetDlgCtrlID()) : PageControl(focus);
    }

    /// The page that the tabs show: the text of its check box.
    std::wstring ShownPage() const {
        // A page is told from the other children by WS_EX_CONTROLPARENT, and the shown page by its
        // visibility. Its check box has to be its first child. If no page is visible, the result
        // is empty.
        for (HWND page = ::GetWindow(Window(), GW_CHILD); page; page = ::GetWindow(page, GW_HWNDNEXT)) {
            if (CWindow{page}.HasExStyle(WS_EX_CONTROLPARENT) && ::IsWindowVisible(page)) {
                return CWindow{::GetWindow(page, GW_CHILD)}.Text();
            }
        }
        return {};
    }

private:
    static std::wstring PageControl(CWindow control) {
        // The button on the general page so becomes "Apply on Start with the inbox".
        return control.GetDlgCtrlID() == kApplyId
                   ? L"Apply on " + CWindow{::GetWindow(control.GetParent(), GW_CHILD)}.Text()
                   : control.Text();
    }
};

const std::wstring kFolders = std::to_wstring(kFoldersId);
const std::wstring kTabs = std::to_wstring(kTabsId);
const std::wstring kAbout = std::to_wstring(kAboutId);
constexpr const wchar_t* kGeneralOption = L"Start with the inbox";
constexpr const wchar_t* kSharingOption = L"Send a summary every week";

} // namespace

TEST_CASE("TAB and SHIFT+TAB run round the window, through the page that the tabs show") {
    const Example example;
    CHECK(example.Focus() == example.Child(kFoldersId));
    CHECK(ScreenReader{example.Child(kFoldersId)}.Name() == L"Folders");

    // The round starts on the folders, so they stand last, as the stop that closes it.
    const std::wstring ring[] = {kTabs, kGeneralOption, std::wstring{L"Apply on "} + kGeneralOption, kAbout, kFolders};
    for (const std::wstring& stop : ring) {
        CHECK(example.FocusAfter(VK_TAB) == stop);
    }
    // The focus is already on the last entry, so the way back starts one before it: About, Apply,
    // the check box, the tabs. The check after the loop takes the fifth step, to the folders.
    for (auto stop = std::rbegin(ring) + 1; stop != std::rend(ring); ++stop) {
        CHECK(example.FocusAfter(VK_TAB, {VK_SHIFT}) == *stop);
    }
    CHECK(example.FocusAfter(VK_TAB, {VK_SHIFT}) == kFolders);
}

TEST_CASE("CTRL+TAB turns the tabs, from the tabs and from their page") {
    const Example example;
    CHECK(example.FocusAfter(VK_TAB) == kTabs);
    CHECK(example.ShownPage() == kGeneralOption);
    // The focus stays on the tabs here, so the test waits for the page to change instead.
    PressKey(VK_TAB, {VK_CONTROL});
    CHECK(WaitUntil([&] { return example.ShownPage() == kSharingOption; }));
    CHECK(example.FocusAfter(VK_TAB) == kSharingOption);

    // The tabs take the focus before they turn the page, as a click does.
    CHECK(example.FocusAfter(VK_TAB, {VK_CONTROL}) == kTabs);
    CHECK(WaitUntil([&] { return example.ShownPage() == kGeneralOption; }));
    // The general page is shown now, and going backwards from it leads round to the sharing page.
    PressKey(VK_TAB, {VK_CONTROL, VK_SHIFT});
    CHECK(WaitUntil([&] { return example.ShownPage() == kSharingOption; }));
}

TEST_CASE("F6 goes between the panes, and after the box the focus is back on the button that opened it") {
    const Example example;
    // Two presses come back to the folders, so the window has two panes. About is none of them and
    // is reached with SHIFT+TAB from the folders.
    CHECK(example.FocusAfter(VK_F6) == kTabs);
    CHECK(example.FocusAfter(VK_F6) == kFolders);

    CHECK(example.FocusAfter(VK_TAB, {VK_SHIFT}) == kAbout);
    PressKey(VK_SPACE);
    REQUIRE(WaitUntil([&] { return ::GetForegroundWindow() != example.Window(); }));
    const CWindow box = ::GetForegroundWindow();
    PressKey(VK_RETURN);
    CHECK(WaitUntil([&] { return !box.IsWindow(); }));
    CHECK(WaitUntil([&] { return example.Focus() == example.Child(kAboutId); }));
}

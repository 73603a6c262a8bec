/*
 * Checks the frame, keys and end of life of an edit box and of an in-place edit derived from the
 * same behaviour. Colours are read from the window as shown, because the frame has to be right
 * without a forced repaint. An in-place edit is created with new and deletes itself once its
 * window is destroyed, so the tests never delete one and do not touch it after it has ended.
 */
#include "support/testing.h"

#include <zorui/controls/in_place_edit.h>
#include <zorui/core/skin_manager.h>

namespace {

constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
constexpr RECT kBounds{10, 10, 110, 34};

/// A pixel of the window as it is shown, without asking for a repaint.
Color ShownAt(HWND window, int x, int y) {
    // Pending paint messages are handled first. The coordinates count from the corner of the whole
    // window, so the frame is included.
    PumpMessages();
    return ::GetPixel(WindowDC{window}, x, y);
}

std::pair<int, int> SelectionOf(CEdit edit) {
    std::pair<int, int> range;
    edit.GetSel(range.first, range.second);
    return range;
}

// Makes the self-deletion visible from outside: the destructor sets a flag of the test, which has
// to outlive the object.
class WatchedEdit : public CZorInPlaceEdit {
public:
    WatchedEdit(HWND notifyWindow, bool& deleted) : CZorInPlaceEdit(7, L"old", notifyWindow), m_deleted(deleted) {}
    ~WatchedEdit() override { m_deleted = true; }

private:
    bool& m_deleted;
};

} // namespace

TEST_CASE("edit box: the frame lights up with the mouse and the focus") {
    HostWindow host;
    CZorEditBox edit;
    edit.Create(host, kBounds, L"text", kStyle, WS_EX_CLIENTEDGE);
    CHECK(ShownAt(edit, 50, 0) == CZorSkinMgrUILib::GetNormalBorderColor());

    edit.SetTopLeftColor(kRed);
    edit.SetBottomRightColor(kBlue);
    // The window is 100 by 24, so x = 0 and 99 and y = 0 and 23 are its outermost pixels. White at
    // y = 1 shows that the frame is a single pixel thick.
    CHECK(ShownAt(edit, 0, 12) == kRed);
    CHECK(ShownAt(edit, 99, 12) == kBlue);
    CHECK(ShownAt(edit, 50, 23) == kBlue);
    CHECK(ShownAt(edit, 50, 1) == kWhite);

    MoveMouse(edit, {20, 8});
    // Entering and leaving are noticed through mouse messages that arrive later, so both colours
    // are waited for.
    CHECK(WaitUntil([&] { return ShownAt(edit, 0, 12) == CZorSkinMgrUILib::GetHotBorderColor(); }));
    ParkCursor();
    CHECK(WaitUntil([&] { return ShownAt(edit, 0, 12) == kRed; }));

    edit.SetBorderColor(kGreen);
    edit.SetFocus();
    // The border colour applies while the box has the focus; afterwards the two edge colours
    // return.
    CHECK(ShownAt(edit, 99, 12) == kGreen);
    host.SetFocus();
    CHECK(ShownAt(edit, 99, 12) == kBlue);

    edit.SetDisableBkColor(kYellow);
    edit.EnableWindow(FALSE);
    CHECK(ShownAt(edit, 50, 1) == kYellow);

    edit.SetReadOnly();
    CHECK(Canvas::OfWindow(edit).Count(kRed) == 0);
}

TEST_CASE("edit box: the frame also replaces the line of WS_BORDER, as the text changes") {
    HostWindow host;
    // Without a window to notify, it serves here as a plain edit that still owns itself, and
    // DestroyWindow is what frees it.
    auto* edit = new CZorInPlaceEdit{0, nullptr, nullptr};
    edit->SetBorderColor(kRed);
    edit->Create(host, kBounds, L"text", kStyle | WS_BORDER);
    edit->SetFocus();
    CHECK(ShownAt(*edit, 0, 12) == kRed);
    // Typing, moving the caret and deleting each make the edit control draw again, which must not
    // bring the system's line back.
    for (const WORD key : {WORD{'A'}, WORD{VK_END}, WORD{VK_BACK}}) {
        PressKey(key);
        CHECK(ShownAt(*edit, 50, 0) == kRed);
    }
    edit->DestroyWindow();

    CZorEditBox borderless;
    borderless.Create(host, kBounds, L"text", kStyle);
    CHECK(ShownAt(borderless, 50, 0) == kWhite);
}

TEST_CASE("edit box: Ctrl+A selects all") {
    HostWindow host;
    CZorEditBox edit;
    edit.Create(host, kBounds, L"text", kStyle | ES_MULTILINE);
    edit.SetFocus();
    // VK_NUMPAD1 has the value 0x61, the same as the character 'a', and is expected to select all
    // too.
    for (const WORD key : {WORD{'A'}, WORD{VK_NUMPAD1}}) {
        edit.SetSel(0, 0);
        PressKey(key, {VK_CONTROL});
        CAPTURE(key);
        CHECK(SelectionOf(edit) == std::pair{0, 4});
    }
}

TEST_CASE("in-place edit: it reports once unless cancelled, and deletes itself") {
    // Longer than the notification can carry: 300 characters go in and the first 254 are reported.
    const std::wstring tooLong(300, L'x');
    const struct {
        WORD key; ///< 0 moves the focus instead.
        std::wstring text;
        // Comparing the whole list also catches a second report, for instance when the edit loses
        // the focus while it is closing after Enter.
        std::vector<std::wstring> reported;
    } cases[] = {{VK_RETURN, L"new", {L"new"}},
                 {VK_TAB, L"", {L""}},
                 {0, tooLong, {tooLong.substr(0, 254)}},
                 {VK_ESCAPE, L"new", {}}};
    HostWindow host;
    for (const auto& [key, text, expected] : cases) {
        std::vector<std::wstring> reported;
        host.OnNotify(ZOR_NM_INPLACEEDIT_ENDEDIT, [&](Message& message) {
            const auto& notice = *message.As<ZorInPlaceEditNotify>();
            CHECK(message.wParam == 42);
            CHECK(notice.itemId == 7);
            // Copied into a string, since the edit and its notification are gone by the time of
            // the comparison.
            reported.emplace_back(notice.text);
            return 0;
        });
        bool deleted = false;
        auto* edit = new WatchedEdit{host, deleted};
        edit->Create(host, kBounds, text.c_str(), kStyle, WS_EX_CLIENTEDGE, 42);
        // The hot colour is there from the start, before the edit has the focus.
        CHECK(ShownAt(*edit, 0, 12) == CZorSkinMgrUILib::GetHotBorderColor());
        edit->SetFocus();
        if (key != 0) {
            PressKey(key);
        } else {
            host.SetFocus();
        }
        CHECK(WaitUntil([&] { return deleted; }));
        CHECK(reported == expected);
    }
}

TEST_CASE("in-place edit: it keeps every key, and arrows with nowhere to go do nothing") {
    HostWindow host;
    auto* edit = new CZorInPlaceEdit{0, nullptr, nullptr};
    edit->Create(host, kBounds, L"text", kStyle);
    edit->SetFocus();
    CHECK((edit->Send(WM_GETDLGCODE) & DLGC_WANTALLKEYS) != 0);

    // In a single line Up has no target, so the caret stays at 2. Left with the first character
    // selected just collapses the selection to its start.
    edit->SetSel(2, 2);
    PressKey(VK_UP);
    CHECK(SelectionOf(*edit) == std::pair{2, 2});
    edit->SetSel(0, 1);
    PressKey(VK_LEFT);
    CHECK(SelectionOf(*edit) == std::pair{0, 0});
    edit->DestroyWindow();
    // No window to notify was given, so the end of the edit goes unreported.
    CHECK(host.TakeNotifications().empty());
}

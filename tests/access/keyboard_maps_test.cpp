/*
 * Chains each keyboard map ahead of HostWindow, so a message that the map handles stops there, and
 * one that it passes on is recorded by the host. The cases press real keys and then read that
 * record with Take, which also empties it for the next step. The popup case checks window state
 * instead: which focus is saved and when it is dropped.
 */
#include "navigation_fixture.h"

namespace {

/// A host that has a keyboard mixin ahead of its own map.
template <class Map>
class HostWith : public HostWindow, public Map {
public:
    HostWith() : Map(this) {}

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .template Chain<Map>()
            .template Chain<HostWindow>()
            .Handled();
    }
};

class ConsumingActionMap : public CZorUIKeyboardActionMap {
public:
    using CZorUIKeyboardActionMap::CZorUIKeyboardActionMap;

    LRESULT DoDefaultAction(UINT key, BOOL* handled) override {
        // Enter and Space both return 1, so only the flag differs: the key that sets it is
        // swallowed, the other still reaches the host.
        if (key == VK_RETURN) {
            *handled = TRUE;
        }
        return 1;
    }
};

} // namespace

TEST_CASE("Enter and Space click the middle of the control wherever the cursor was") {
    HostWith<CZorUIKeyboardActionMap> control;
    for (const WORD key : {VK_RETURN, VK_SPACE, VK_DOWN}) {
        ParkCursor();
        PressKey(key);
        const auto presses = control.Take(WM_LBUTTONDOWN);
        // The down arrow is the counter-example: it must reach the host as a key without producing
        // a click.
        REQUIRE(presses.size() == (key == VK_DOWN ? 0 : 1));
        CHECK(control.Take(WM_LBUTTONUP).size() == presses.size());
        CHECK(control.Take(WM_KEYDOWN).size() == 1);
        if (!presses.empty()) {
            CHECK(presses[0].Point() == CenterOf(control.ClientRect()));
        }
        Click(control, {1, 1}, Button::kMiddle); // Keeps the next press from making a double click.
    }

    BOOL handled = FALSE;
    CHECK(CZorUIKeyboardActionMap{nullptr}.DoDefaultAction(VK_SPACE, &handled) == 0);
}

TEST_CASE("a default action decides whether the key goes on") {
    HostWith<ConsumingActionMap> control;
    PressKey(VK_RETURN);
    CHECK(control.Take(WM_KEYDOWN).empty());
    PressKey(VK_SPACE);
    CHECK(control.Take(WM_KEYDOWN).size() == 1);
}

TEST_CASE("a popup remembers the focus from deactivation until it is hidden") {
    HostWith<CZorUIKeyboardRestorePopupWindow> popup;
    const CWindow stop = MakeStop(popup, L"A");
    stop.SetFocus();

    // Creating another host takes the activation from the popup, and that is the moment the focus
    // on A is saved.
    const HostWindow other;
    CHECK(popup.GetSavedFocus() == stop.m_hWnd);
    popup.ShowWindow(SW_HIDE);
    CHECK(popup.GetSavedFocus() == nullptr);
}

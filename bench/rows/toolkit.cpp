/*
 * Measures what the toolkit's dispatch adds to a message, by sending WM_NULL to a button with a
 * message walk and to a plain CButton.
 */
#include "bench.h"

#include <zorui/toolkit/basic_controls.h>

using namespace zorui;

namespace {

class Superclass : public CWindowImpl<CButton> {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .On(WM_ERASEBKGND, [] { return TRUE; })
            .DefaultReflection()
            .Handled();
    }
};

double SendUnhandled() {
    const bench::Parent parent;
    Superclass ours;
    ours.Create(parent, {0, 0, 80, 24});
    CButton bare;
    bare.Create(parent, {0, 30, 80, 54}, nullptr, kChildWindowStyle);
    // WM_NULL matches no entry of the walk and asks nothing of the button, so the time is almost
    // entirely that of the route.
    return bench::Ratio([&] { ours.Send(WM_NULL); }, [&] { bare.Send(WM_NULL); });
}

const bench::Row unhandled{"toolkit: a message that no handler takes / bare BUTTON", 1.5, SendUnhandled};

} // namespace

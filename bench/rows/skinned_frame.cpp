/*
 * Compares a skinned dialog with one in the system's frame, for a resize step and for hit testing.
 * Shown builds and shows either dialog at the same bounds, so both sides of a ratio run the same
 * functions on windows of equal size.
 */
#include "bench.h"

#include "support/dialog_template.h"

#include <zorui/frames/dialog.h>

using namespace zorui;

namespace {

constexpr RECT kBounds = RectAt({20, 20}, {1024, 768});

/// The reference: the same dialog with the same background, in the system's frame.
class SystemDialog : public CDialogImpl, public CZorPaintBkgnd {
public:
    SystemDialog() : CZorPaintBkgnd(this) {}

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return CZorPaintBkgnd::ProcessWindowMessage(window, id, wParam, lParam, result, mapId);
    }
};

template <class Dialog>
class Shown : public Dialog {
public:
    // Moved after creation because a dialog template measures in dialog units, while kBounds is in
    // pixels.
    Shown() {
        const testing::EmptyDialogTemplate layout{WS_POPUP | WS_OVERLAPPEDWINDOW};
        this->SetDialogTemplate(&layout.header);
        this->Create(nullptr);
        this->SetWindowText(L"A dialog that can be sized");
        this->MoveWindow(kBounds);
        this->ShowWindow(SW_SHOW);
    }
    // Runs before the destructor of Dialog, so the window goes while the object that handles its
    // messages is still whole.
    ~Shown() override { this->DestroyWindow(); }
};

void RaiseAndPaint(CWindow dialog) {
    // Both dialogs share kBounds, so one covers the other; HWND_TOP brings this one to the front.
    dialog.SetWindowPos(HWND_TOP, kBounds, 0);
    bench::Repaint(dialog);
}

void ResizeStep(CWindow dialog) {
    dialog.MoveWindow(RectAt(TopLeft(kBounds), {Width(kBounds) + 4, Height(kBounds) + 4}));
    // RDW_UPDATENOW paints frame and client before the call returns; otherwise the painting would
    // wait for a message loop and escape the step.
    dialog.RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
}

double Resize() {
    const Shown<SkinnedDialog> ours;
    const Shown<SystemDialog> theirs;
    const auto step = [](CWindow dialog) {
        // ResizeStep goes from 1024 x 768 to 1028 x 772, and RaiseAndPaint goes back. Without the
        // way back, a repeated step would set the size the window already has. The captures are
        // copies because the parameter is gone when Ratio runs the work.
        return bench::Work{[=] { ResizeStep(dialog); }, [=] { RaiseAndPaint(dialog); }};
    };
    return bench::Ratio(step(ours), step(theirs));
}

void HitTestCaptionBorderAndClient(CWindow dialog) {
    for (int round = 0; round < 100; ++round) {
        // Screen coordinates, as WM_NCHITTEST expects. With the window's corner at (20, 20), they
        // lie 15 pixels below the top edge, 1 pixel inside the left edge, and well inside the
        // window.
        for (const POINT point : {POINT{500, 35}, POINT{21, 400}, POINT{500, 400}}) {
            dialog.Send(WM_NCHITTEST, 0, PackPoint(point));
        }
    }
}

double HitTest() {
    const Shown<SkinnedDialog> ours;
    const Shown<SystemDialog> theirs;
    return bench::Ratio([&] { HitTestCaptionBorderAndClient(ours); }, [&] { HitTestCaptionBorderAndClient(theirs); });
}

const bench::Row resize{"skinned frame: resize step of 1024 x 768 / system frame", 2.0, Resize};
const bench::Row hitTest{"skinned frame: WM_NCHITTEST / system frame", 2.0, HitTest};

} // namespace

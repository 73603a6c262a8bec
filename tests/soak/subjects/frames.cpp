#include "soak/soak.h"

#include <zorui/core/resource_module.h>
#include <zorui/frames/alpha_frame.h>
#include <zorui/frames/message_box.h>

using namespace soak;

namespace {

template <class Frame>
class Framed : public zorui::CWindowImpl<>, public Frame {
public:
    Framed() : Frame(this) {}

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return Frame::ProcessWindowMessage(window, id, wParam, lParam, result, mapId);
    }
};

// Any template will do.
struct Dialog : CZorDialog {
    Dialog() : CZorDialog(ZOR_IDD_MESSAGE_BOX) {}
};

template <class Frame>
void SetUp(Framed<Frame>& window, HWND parent, Dice& d) {
    window.Create(parent, kBounds, d.Text(), WS_POPUP | WS_VISIBLE | WS_OVERLAPPEDWINDOW);
}

void SetUp(Dialog& dialog, HWND parent, Dice&) {
    ::ShowWindow(dialog.Create(parent, GetUILibResModule()), SW_SHOW);
}

void SetUp(CZorMessageBox& box, HWND parent, Dice& d) {
    box.SetMessage(d.TextOrNull());
    box.SetStyle(d.Between(0, MB_ICONMASK | MB_TYPEMASK));
    box.SetDefaultButton(d.Index());
    ::ShowWindow(box.Create(parent), SW_SHOW);
}

template <class Window>
void Poke(Window& w, Dice& d) {
    Pick(
        d, [&] { w.SetCaptionBitmap(d.Bitmap()); }, [&] { w.SetBottomBitmap(d.Bitmap()); },
        [&] { w.SetLeftBitmap(d.Bitmap()); }, [&] { w.SetSysBtnBitmap(d.Bitmap()); },
        [&] { w.SetSysIconBitmap(d.Bitmap()); }, [&] { w.SetNCFont(d.Font()); }, [&] { w.SetNCColorActive(d.Color()); },
        [&] { w.SetCaptionButtonMode(d.Between(0, 3)); }, [&] { w.ModifyFrameFlags(d.Between(0, 7), d.Between(0, 7)); },
        [&] { w.ModifyStyle(WS_CAPTION, d.Flag() ? WS_CAPTION : 0, SWP_FRAMECHANGED); });
}

const Subject<Framed<CZorNCDrawBase>> frame{"CZorNCDrawBase", SetUp, Poke};
const Subject<Framed<CZorNCDrawAlpha>> alphaFrame{"CZorNCDrawAlpha", SetUp, Poke};
const Subject<Dialog> skinnedDialog{"CZorDialog", SetUp, Poke};
const Subject<CZorMessageBox> messageBox{"CZorMessageBox", SetUp, Poke};

} // namespace

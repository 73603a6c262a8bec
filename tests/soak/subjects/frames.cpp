/*
 * Soaks windows with a custom-drawn frame: two frame mixins in a bare window, a dialog and a
 * message box. They share one Poke template, which changes frame pictures, colours and styles and
 * plays mouse input on the caption, while the message box adds calls of its own on top. Framed
 * lets the frame handle messages first and sends two of those left over to the owner.
 */
#include "soak/soak.h"

#include <zorui/core/resource_module.h>
#include <zorui/frames/alpha_frame.h>
#include <zorui/frames/message_box.h>

using namespace soak;

namespace {

template <class Frame>
class Framed : public zorui::CWindowImpl<>, public Frame {
public:
    // CWindowImpl is the first base, so it is already constructed when the frame receives the
    // pointer. With the bases swapped, the frame would be given a window whose constructor has not
    // run.
    Framed() : Frame(this) {}

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        // The chain comes first here, so the owner is asked only about what the frame has left
        // unhandled.
        return zorui::MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .template Chain<Frame>()
            .On({WM_NOTIFY, ZOR_UM_NCFRAME_GETCAPTIONCOLOR}, &Framed::AskOwner)
            .Handled();
    }

private:
    // The frame asks its own window, but the owner makes the mischief. Not in the middle of a click: if the
    // owner pumped the release away, the system's loop for a press on the caption would wait for ever.
    LRESULT AskOwner(zorui::Message& message) {
        // The high word tells which input is in the queue now; the low word would only tell what
        // has arrived since the last look.
        return HIWORD(::GetQueueStatus(QS_MOUSEBUTTON)) ? message.PassOn() : message.SendTo(GetParent());
    }
};

// Any template will do.
struct Dialog : CZorDialog {
    Dialog() : CZorDialog(ZOR_IDD_MESSAGE_BOX) {}
};

template <class Frame>
void SetUp(Framed<Frame>& window, HWND parent, Dice& d) {
    // With WS_POPUP the parent becomes the owner, and that is what GetParent returns for such a
    // window; AskOwner depends on it. WS_OVERLAPPEDWINDOW supplies the caption and the system
    // buttons that the frame draws.
    window.Create(parent, kBounds, d.Text(), WS_POPUP | WS_VISIBLE | WS_OVERLAPPEDWINDOW);
}

void SetUp(Dialog& dialog, HWND parent, Dice&) {
    ::ShowWindow(dialog.Create(parent, GetUILibResModule()), SW_SHOW);
}

void SetUp(CZorMessageBox& box, HWND parent, Dice& d) {
    box.SetMessage(d.TextOrNull());
    // The two masks together make 0xFF, so the draw covers button sets and icons alike. 0x24, for
    // one, is MB_YESNO with MB_ICONQUESTION, but values without a defined meaning come up too.
    box.SetStyle(d.Between(0, MB_ICONMASK | MB_TYPEMASK));
    box.SetDefaultButton(d.Index());
    ::ShowWindow(box.Create(parent), SW_SHOW);
}

template <class Window>
void Poke(Window& w, Dice& d) {
    const auto setOptions = [&] {
        const ZorFrameOptions options{.mask = static_cast<DWORD>(d.Between(0, 31)),
                                      .top = d.Bitmap(),
                                      .right = d.Bitmap(),
                                      .buttons = d.Bitmap()};
        // The options are a local, which is enough because Send returns only after the message is
        // handled. A posted message would find the pointer dangling.
        w.Send(ZOR_UM_NCFRAME_SETOPTIONS, d.OneIn(6) ? nullptr : &options);
    };
    // The storm's own mouse keeps to the client area.
    const auto useCaption = [&] {
        const RECT bounds = w.WindowRect();
        // Nonclient messages carry screen coordinates. With a right edge at 400, x falls between
        // 300 and 400, the end of the caption where the buttons sit.
        const LPARAM point = zorui::PackPoint({bounds.right - d.Between(0, 100), bounds.top + 15});
        // It has to be queued before the press is sent, because Send does not return until that
        // loop has ended.
        w.Post(WM_LBUTTONUP); // Ends the loop in which the system tracks a button that is left to it.
        // The hit code names the maximise button whatever the point is, so the two may disagree.
        w.Send(d.OneOf<UINT>({WM_NCMOUSEMOVE, WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, WM_NCMOUSELEAVE}), HTMAXBUTTON, point);
    };
    // Listing useCaption twice gives it more weight. ModifyStyle clears WS_CAPTION and a flag
    // decides whether it is set again; SWP_FRAMECHANGED makes Windows work out the frame anew,
    // which a change of style alone does not.
    Pick(
        d, setOptions, useCaption, useCaption, [&] { w.ShowWindow(SW_RESTORE); },
        [&] { w.SetCaptionBitmap(d.Bitmap()); }, [&] { w.SetBottomBitmap(d.Bitmap()); },
        [&] { w.SetLeftBitmap(d.Bitmap()); }, [&] { w.SetSysBtnBitmap(d.Bitmap()); },
        [&] { w.SetSysIconBitmap(d.Bitmap()); }, [&] { w.SetNCFont(d.Font()); }, [&] { w.SetNCColorActive(d.Color()); },
        [&] { w.SetCaptionButtonMode(d.Between(0, 3)); }, [&] { w.ModifyFrameFlags(d.Between(0, 7), d.Between(0, 7)); },
        [&] { w.ModifyStyle(WS_CAPTION, d.Flag() ? WS_CAPTION : 0, SWP_FRAMECHANGED); });
}

void Poke(CZorMessageBox& box, Dice& d) {
    // The explicit template argument selects the general Poke. A plain Poke(box, d) would prefer
    // this very overload and recurse.
    const auto frame = [&] { Poke<CZorMessageBox>(box, d); };
    Pick(
        d, frame, frame, [&] { box.SetMessage(d.TextOrNull()); },
        [&] { box.SetStyle(d.Between(0, MB_ICONMASK | MB_TYPEMASK)); },
        [&] { box.SetSymbolIcon(d.Flag() ? ::ImageList_GetIcon(d.Icons(), 0, ILD_NORMAL) : nullptr); });
}

const Subject<Framed<CZorNCDrawBase>> frame{"CZorNCDrawBase", SetUp, Poke};
const Subject<Framed<CZorNCDrawAlpha>> alphaFrame{"CZorNCDrawAlpha", SetUp, Poke};
const Subject<Dialog> skinnedDialog{"CZorDialog", SetUp, Poke};
const Subject<CZorMessageBox> messageBox{"CZorMessageBox", SetUp, Poke};

} // namespace

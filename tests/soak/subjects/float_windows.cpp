/*
 * Puts the floating window classes through random use, each as a soak subject made of a SetUp and
 * a Poke overload. SetUp builds the window under a given parent and loads it with drawn pictures
 * and text; Poke then offers Pick a list of calls with random arguments to choose from. All
 * randomness comes from the Dice passed in, and state between calls lives in the window object
 * alone. The constants at the end tie each window type to its label and its two functions.
 */
#include "soak/soak.h"

#include <zorui/frames/bitmap_window.h>
#include <zorui/frames/bubble_tip.h>
#include <zorui/frames/float_bar.h>
#include <zorui/frames/float_tray.h>

using namespace soak;

namespace {

// The button wrapper is a temporary and only the bare handle is returned. From then on the
// window's life hangs on its parent, since Windows destroys child windows together with their
// parent.
HWND MakeGuest(HWND parent) {
    return zorui::CButton{}.Create(parent, {0, 0, 30, 20}, nullptr, zorui::kChildWindowStyle);
}

void SetUp(CZorBmpWnd& window, HWND parent, Dice& d) {
    window.Create(parent, kBounds);
    window.SetBitmap(d.Strip(), 1);
}

void Poke(CZorBmpWnd& window, Dice& d) {
    Pick(
        d, [&] { window.SetBitmap(d.Bitmap(), d.Index()); }, [&] { window.SetCurImage(d.Index()); });
}

void SetUp(CZorFloatWnd& window, HWND parent, Dice& d) {
    window.Create(parent, kBounds);
    window.SetBitmap(d.Strip(), 1);
    window.SetCaption(d.Text());
    window.SetRightIcons(d.Icons());
}

void Poke(CZorFloatWnd& window, Dice& d) {
    Pick(
        d, [&] { window.SetCaption(d.TextOrNull()); }, [&] { window.SetCaptionFont(d.Font()); },
        [&] { window.SetCaptionHeight(d.Number()); }, [&] { window.SetLeftIcons(d.Images()); },
        [&] { window.SetRightIcons(d.Images()); },
        [&] { window.SetMargins(d.Number(), d.Number(), d.Number(), d.Number()); });
}

// There is no Create call here: Show is the one that is given the parent, so it comes last, when
// background, pointer images and child are in place.
void SetUp(CZorBubbleTipWnd& balloon, HWND parent, Dice& d) {
    const POINT anchor{200, 200};
    balloon.SetBackground(d.Strip());
    balloon.SetPointerImages(d.Icons());
    // The guest is made under the parent because the balloon has not been shown yet.
    balloon.SetChild(MakeGuest(parent));
    balloon.Show(&anchor, parent);
}

void Poke(CZorBubbleTipWnd& balloon, Dice& d) {
    const POINT anchor{d.Number(), d.Number()};
    // Each side is drawn on its own from a range that starts below zero, so negative margins turn
    // up beside ordinary ones.
    const RECT margins{d.Between(-5, 30), d.Between(-5, 30), d.Between(-5, 30), d.Between(-5, 30)};
    // Poke is not handed the parent, so the owner is read back from the window itself for the
    // calls that show the balloon again.
    const HWND owner = ::GetWindow(balloon, GW_OWNER);
    Pick(
        d, [&] { balloon.Show(&anchor, owner, d.Between(-5, 300), d.Between(-5, 300)); },
        [&] { balloon.ShowAtSide(&anchor, d.Flag(), owner, 0, 0, d.Index()); }, [&] { balloon.Hide(d.OneIn(8)); },
        [&] { balloon.SetFrameMargins(&margins); }, [&] { balloon.SetChildMargins(&margins); },
        [&] { balloon.SetPointerPos(d.Number(), d.Number()); }, [&] { balloon.SetMaxWidth(d.Number()); },
        [&] { balloon.SetMinWidth(d.Number()); }, [&] { balloon.SetBackground(d.Bitmap()); },
        [&] { balloon.SetPointerImages(d.Images()); }, [&] { balloon.EnableFader(d.Flag()); });
}

/// Lets its parent have a say in the layout.
struct ConsultingTray : CZorFloatTrayWnd {
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        // The entry stands before the chain, so the parent is asked about the position before the
        // base class gets its turn.
        return zorui::MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .On(ZOR_UM_FLOATTRAY_ADJUSTPOS, [this](const zorui::Message& message) { message.SendTo(GetParent()); })
            .Chain<CZorFloatTrayWnd>()
            .Handled();
    }
};

void SetUp(ConsultingTray& tray, HWND parent, Dice& d) {
    // The tray must exist before the guests, because they are created as its children. One is
    // added with the flag set and one without.
    tray.Create(parent, kBounds);
    tray.AddWindow(MakeGuest(tray), TRUE);
    tray.AddWindow(MakeGuest(tray), FALSE);
    tray.SetBitmap(d.Strip(), 1);
}

void Poke(ConsultingTray& tray, Dice& d) {
    // MakeGuest is called inside the lambda, so a new window comes into being only when the
    // insertion is the call that runs.
    Pick(
        d, [&] { tray.InsertWindow(d.Index(), MakeGuest(tray), d.Flag()); },
        [&] { tray.RemoveWindow(tray.GetWindowAt(d.Index(), d.Flag()), d.Flag()); },
        [&] { tray.SetLayoutKind(d.Between(0, 7)); }, [&] { tray.SetAlignment(static_cast<short>(d.Index())); },
        [&] { tray.SetSpacing(static_cast<short>(d.Number())); }, [&] { tray.Relayout(); });
}

void SetUp(CZorFloatBar& bar, HWND parent, Dice& d) {
    // A flag decides between the two ways to make a bar, Create with the parent passed twice or
    // CreateChild. What follows is the same for both.
    if (d.Flag()) {
        bar.Create(parent, parent, d.Flag(), d.Between(0, 2));
    } else {
        bar.CreateChild(parent, d.Flag(), d.Between(0, 2));
    }
    bar.SetGripBitmap(d.Strip(), 10);
    bar.SetButton2Bitmap(d.Strip(), 10);
    bar.AddImageChild(1, d.Strip(), 10);
    bar.AddButton(2, d.Icons(), d.Text());
}

void Poke(CZorFloatBar& bar, Dice& d) {
    // SetUp used id 1 for an image child and id 2 for a button. A draw of 2 therefore starts out
    // with a button to work on, 1 with the image child, and another value such as 4 names nothing
    // until AddButton or AddImageChild has used it.
    const auto id = static_cast<UINT>(d.Between(0, 5));
    // RemoveWindow gets whatever GetWindow finds first among the bar's children, and that is null
    // once the bar has none.
    Pick(
        d, [&] { bar.AddButton(id, d.Images(), d.TextOrNull(), 0, d.Flag(), d.Flag(), d.TextOrNull()); },
        [&] { bar.RemoveButtonAt(d.Index()); }, [&] { bar.HideButton(id); },
        [&] { bar.FlashButton(id, d.Flag(), d.Flag()); }, [&] { bar.SetIconOnly(d.Flag()); },
        [&] { bar.SetButton1Bitmap(d.Bitmap(), d.Index()); }, [&] { bar.SetButton2Bitmap(d.Bitmap(), d.Index()); },
        [&] { bar.SetGripBitmap(d.Bitmap(), d.Index()); }, [&] { bar.ShowButton2(d.Flag()); },
        [&] { bar.SetButton2Text(d.TextOrNull()); }, [&] { bar.AddImageChild(id, d.Bitmap(), d.Index()); },
        [&] { bar.SetImageChildHidden(id, d.Flag()); }, [&] { bar.InsertWindow(d.Index(), MakeGuest(bar), d.Flag()); },
        [&] { bar.SetBarHeight(d.Number()); }, [&] { bar.SetMinWidth(d.Number()); },
        [&] { bar.SetMaxButtonWidth(d.Number()); }, [&] { bar.HitTestButton(d.Number(), d.Number()); },
        [&] { bar.RemoveWindow(::GetWindow(bar, GW_CHILD), d.Flag()); }, [&] { bar.ShowButton1(d.Flag()); },
        [&] { bar.SetButton2Active(d.Flag()); }, [&] { bar.SetMagic(d.Flag()); },
        [&] { zorui::Send(bar.GetButtonWnd(id), ZOR_UM_FBBUTTON_SETTEXT, d.Flag(), d.TextOrNull()); },
        [&] { zorui::Send(bar.GetButtonWnd(id), BM_CLICK); });
}

struct LoneButton : CZorFBButton {
    // Fixes every argument of the base constructor, so that the button can be made without any.
    // The first one is null: it stands alone, as the type's name says.
    LoneButton() : CZorFBButton(nullptr, 1, nullptr, L"Caption", 0, FALSE, ZOR_FLOATBAR_FRAMED) {}
};

void SetUp(LoneButton& button, HWND parent, Dice&) {
    button.Create(parent, kBounds);
}

void Poke(LoneButton& button, Dice& d) {
    Pick(
        d, [&] { button.SetFlash(d.Flag(), d.Flag()); }, [&] { button.SetCompact(d.Flag()); },
        [&] { button.Send(ZOR_UM_FBBUTTON_SETTEXT, d.Index(), d.TextOrNull()); },
        [&] {
            // The frame is drawn straight onto a temporary canvas of 8 by 8, outside any paint
            // message. The canvas lasts until the end of the full expression and so outlives the
            // call.
            button.DrawRoundFrame(testing::Canvas{{8, 8}});
        });
}

// SetUp and Poke name whole overload sets; the window type of the subject settles which pair is
// meant. Where a derived helper is used, as with ConsultingTray, the label still carries the name
// of the library class.
const Subject<CZorBmpWnd> bitmapWindow{"CZorBmpWnd", SetUp, Poke};
const Subject<CZorFloatWnd> floatWindow{"CZorFloatWnd", SetUp, Poke};
const Subject<CZorBubbleTipWnd> balloon{"CZorBubbleTipWnd", SetUp, Poke};
const Subject<ConsultingTray> tray{"CZorFloatTrayWnd", SetUp, Poke};
const Subject<CZorFloatBar> floatBar{"CZorFloatBar", SetUp, Poke};
const Subject<LoneButton> button{"CZorFBButton", SetUp, Poke};

} // namespace

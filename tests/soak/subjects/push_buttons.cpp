/*
 * Puts three kinds of push button through random use in the soak test. Each control type has a
 * SetUp overload that creates it under a given parent and a Poke overload that works on the
 * created control, with the dice supplying texts, images and numbers. The Subject constants at the
 * end bind a printed name to such a pair, and everything sits in an unnamed namespace so that the
 * repeated names do not clash with those of other subjects.
 */
#include "soak/soak.h"

#include <zorui/controls/bitmap_button.h>
#include <zorui/controls/button_ex.h>
#include <zorui/core/skin_manager.h>

using namespace soak;

namespace {

void SetUp(CZorButtonEx& button, HWND parent, Dice& d) {
    button.Create(parent, kBounds, d.Text());
    button.SetImageList(CZorSkinMgrUILib::GetButtonBkImageList());
    button.SetImageListLeft(d.Icons());
    button.SetToolTipText(L"Tip");
}

// Dice are rolled inside the lambdas, so an action that does not run uses up no rolls. The lambdas
// hold references to `button` and `d` and must not outlive this call.
void Poke(CZorButtonEx& button, Dice& d) {
    Pick(
        d, [&] { button.SetImageList(d.Images()); }, [&] { button.SetImageListRight(d.Images()); },
        [&] {
            button.SetAddonBitmap(d.Index(), {d.Bitmap(), d.Index()});
        },
        [&] { button.SetCurState(d.Index(), d.Index()); }, [&] { button.SetState(d.Index(), d.Flag()); },
        [&] { button.SetPadding(d.Number(), d.Number(), d.Number(), d.Number()); },
        [&] { button.SetBtnLayout(d.Index()); }, [&] { button.SetCustomStyle(d.Between(0, 3)); },
        [&] { button.SetImageFixedRect(d.Index(), d.Rect()); }, [&] { button.SetTextFont(d.Font()); },
        [&] { button.EnableBtnDrawShadow(d.Flag()); }, [&] { button.EnableRedrawLock(d.Flag()); },
        [&] { button.SetToolTipText(d.TextOrNull()); }, [&] { button.SetBmpStyle(d.Between(0, 31)); },
        [&] {
            // The temporary canvas lives until the end of the full expression, so its DC outlasts
            // the drawing call.
            button.DrawToDC(testing::Canvas{{50, 50}}, d.Rect());
        });
}

void SetUp(CZorBmpButton& button, HWND parent, Dice& d) {
    button.Create(parent, kBounds, d.Text());
    button.SetIconBitmap(d.Strip());
    button.SetToolTipText(L"Tip");
}

void Poke(CZorBmpButton& button, Dice& d) {
    // This stands twice in the list below, so changes of style take two of its fourteen places.
    const auto setKind = [&] {
        button.SetStyle(d.Between(0, ZOR_BMPBUTTON_SPLIT_BITMAP));
        button.Invalidate();
    };
    Pick(
        d, setKind, setKind, [&] { button.SetBmpNormal(d.Bitmap()); }, [&] { button.SetBmpPressed(d.Bitmap()); },
        [&] { button.SetBmpOver(d.Bitmap()); }, [&] { button.SetBmpDisable(d.Bitmap()); },
        [&] { button.SetIconGap(d.Number()); }, [&] { button.SetTextAlign(d.Index()); },
        [&] { button.SetTextBold(d.Flag()); }, [&] { button.SetCheck(d.Flag()); }, [&] { button.SetActive(d.Flag()); },
        [&] { button.SetDlgButtonLook(d.Flag()); }, [&] { button.SetToolTipText(d.TextOrNull()); },
        [&] { button.GetIdealWidth(); });
}

void SetUp(CZorButton& button, HWND parent, Dice& d) {
    // The window is created first and subclassed afterwards, unlike the two controls above, which
    // create their own. The temporary wrapper is still alive while SubclassWindow runs.
    button.SubclassWindow(zorui::CButton{}.Create(parent, kBounds, d.Text(), zorui::kChildWindowStyle));
}

void Poke(CZorButton& button, Dice& d) {
    button.SetCheck(d.Index());
}

// The control type in Subject selects the matching overloads of SetUp and Poke.
const Subject<CZorButtonEx> buttonEx{"CZorButtonEx", SetUp, Poke};
const Subject<CZorBmpButton> bitmapButton{"CZorBmpButton", SetUp, Poke};
const Subject<CZorButton> plainButton{"CZorButton", SetUp, Poke};

} // namespace

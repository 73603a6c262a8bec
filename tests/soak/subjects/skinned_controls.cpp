/*
 * Random use of six skinned controls that are all created in the same way. One SetUp template
 * serves them all, with the window style as its only variation, while the Poke functions carry
 * names of their own and are matched to a control in the Subject constants at the end.
 */
#include "soak/soak.h"

#include <zorui/controls/skinned_buttons.h>
#include <zorui/controls/skinned_fields.h>
#include <zorui/controls/waiting_indicator.h>

using namespace soak;

namespace {

// `style` adds the bits that a control needs at creation: the group box gets kChildWindowStyle |
// BS_GROUPBOX, and a control that names no style gets kChildWindowStyle unchanged.
template <class Control, DWORD style = 0>
void SetUp(Control& control, HWND parent, Dice& d) {
    control.Create(parent, kBounds, d.Text(), zorui::kChildWindowStyle | style);
}

void PokeButton(CZorUIControlButtonMenu& button, Dice& d) {
    Pick(
        d, [&] { button.SetCheckMode(d.Flag()); }, [&] { button.SetCheck(d.Flag()); },
        [&] { button.SetImageList(d.Images()); }, [&] { button.SetCheckedImageList(d.Images()); },
        [&] { button.SetBoldFont(d.Flag()); });
}

// A template because the check box and the group box offer the same members. The group calls thus
// reach the check box too, and SetCheck reaches the group box. A member added here must exist in
// both classes.
template <class Box>
void PokeBox(Box& box, Dice& d) {
    Pick(
        d, [&] { box.SetCheck(d.Index()); }, [&] { box.SetImageList(d.Images()); }, [&] { box.EnableMarkup(d.Flag()); },
        [&] { box.SetImageIndex(d.Index(), d.Index(), d.Flag()); }, [&] { box.SetGroupStyle(d.Index()); },
        [&] { box.SetGroupCorner(d.Index(), d.Index()); }, [&] { box.SetGroupBkBitmap(d.Bitmap()); });
}

// No action takes strings out again, so the list only grows during a run.
void PokeCombo(CZorUIControlComboBox& combo, Dice& d) {
    Pick(
        d, [&] { combo.SetArrowImageList(d.Images()); }, [&] { combo.AddString(d.Text()); });
}

// The dice stay unnamed because nothing is random here, but the parameter is needed to fit the
// Subject. A WM_NCPAINT with 1 in place of a region handle asks for the entire frame, which
// WS_BORDER provides.
void PokeEdit(CZorUIControlEditbox& edit, Dice&) {
    edit.Send(WM_NCPAINT, 1);
}

// Sending WM_TIMER by hand runs the timer handler without waiting, also before Start or after
// RemoveAllTexts.
void PokeIndicator(CZorUIControlAnimateWaiting& waiting, Dice& d) {
    Pick(
        d, [&] { waiting.SetImageList(d.Images()); }, [&] { waiting.AddText(d.TextOrNull()); },
        [&] { waiting.Start(10, d.Index(), d.Index()); }, [&] { waiting.ShowText(d.Number(), d.TextOrNull()); },
        [&] { waiting.Send(WM_TIMER, ZOR_WAITING_TIMER); }, [&] { waiting.RemoveAllTexts(); });
}

const Subject<CZorUIControlButtonMenu> button{"CZorUIControlButtonMenu", SetUp<CZorUIControlButtonMenu>, PokeButton};
const Subject<CZorUIControlCheckbox> check{"CZorUIControlCheckbox", SetUp<CZorUIControlCheckbox, BS_AUTO3STATE>,
                                           PokeBox<CZorUIControlCheckbox>};
const Subject<CZorUIControlGroupbox> group{"CZorUIControlGroupbox", SetUp<CZorUIControlGroupbox, BS_GROUPBOX>,
                                           PokeBox<CZorUIControlGroupbox>};
const Subject<CZorUIControlComboBox> combo{"CZorUIControlComboBox", SetUp<CZorUIControlComboBox, CBS_DROPDOWN>,
                                           PokeCombo};
const Subject<CZorUIControlEditbox> edit{"CZorUIControlEditbox", SetUp<CZorUIControlEditbox, WS_BORDER>, PokeEdit};
const Subject<CZorUIControlAnimateWaiting> waiting{"CZorUIControlAnimateWaiting", SetUp<CZorUIControlAnimateWaiting>,
                                                   PokeIndicator};

} // namespace

/*
 * Random use of two toolbars, a colour picker and a popup toolbar. Each is created with some
 * buttons, images or colours, and then poked with calls that add, remove, restyle and send
 * keyboard-navigation messages. AnyButton and SetColors build the input that SetUp and Poke share.
 */
#include "soak/soak.h"

#include <zorui/access/navigation_messages.h>
#include <zorui/bars/color_picker.h>
#include <zorui/bars/popup_toolbar.h>
#include <zorui/bars/toolbar.h>
#include <zorui/bars/toolbar_ex.h>

using namespace soak;

namespace {

void SetUp(CZorToolBar& bar, HWND parent, Dice& d) {
    bar.Create(parent, 1, kBounds, d.Icons(), d.Images(), d.Images(), d.Images(), 16, 16, 6, 0);
}

void Poke(CZorToolBar& bar, Dice& d) {
    Pick(
        d, [&] { bar.SetNormalImageList(d.Images()); }, [&] { bar.SetHotImageList(d.Images()); },
        [&] { bar.SetDropDownImageList(d.Images()); }, [&] { bar.SetCustomDraw(d.Flag()); },
        [&] { bar.SetButtonWidth(d.Index(), d.Number()); }, [&] { bar.InsertSeparator(d.Index(), d.Number()); },
        [&] { bar.SetDropDownButton(d.Index()); }, [&] { bar.SetCheckButton(d.Index()); });
}

// Builds a button with a random style and the given id. Zero stands twice among the five styles,
// so two entries are plain buttons. The braced list is evaluated from left to right; a separator
// gets 0 for its second index, without a roll. The window and create flags are set together or not
// at all.
ZorToolBarButton AnyButton(Dice& d, int id) {
    const BYTE style = d.OneOf<BYTE>({0, 0, BTNS_SEP, BTNS_CHECK, BTNS_DROPDOWN});
    const DWORD flags = d.Flag() ? ZOR_TBF_WINDOW | ZOR_TBF_CREATE : 0;
    return {d.Index(), id, TBSTATE_ENABLED, style, {}, 0, style == BTNS_SEP ? 0 : d.Index(), flags};
}

void SetUp(CZorToolBarEx& bar, HWND parent, Dice& d) {
    // The wrap and transparent styles are alternatives here: a bar gets one of them or neither,
    // never both.
    const DWORD style = ZOR_TBS_TOOLTIPS | d.OneOf<DWORD>({0, ZOR_TBS_WRAP, ZOR_TBS_TRANSPARENT});
    bar.Create(parent, kBounds, nullptr, zorui::kChildWindowStyle | style);
    bar.SetImageList(d.Icons());
    bar.AddString(d.Text());
    const ZorToolBarButton buttons[] = {AnyButton(d, 0), AnyButton(d, 1), AnyButton(d, 2), AnyButton(d, 3)};
    bar.AddButtons(buttons, std::size(buttons));
}

void Poke(CZorToolBarEx& bar, Dice& d) {
    // Adds one button whose id may repeat one already on the bar. It takes two places in the list
    // below, against one for RemoveAllButtons.
    const auto add = [&] {
        const ZorToolBarButton button = AnyButton(d, d.Index());
        bar.AddButtons(&button, 1);
    };
    Pick(
        d, add, add, [&] { bar.RemoveAllButtons(); }, [&] { bar.MoveButton(d.Index(), d.Index()); },
        [&] { bar.AddString(d.TextOrNull()); }, [&] { bar.EnableButton(d.Index(), d.Flag()); },
        [&] { bar.CheckButton(d.Index(), d.Flag()); }, [&] { bar.PressButton(d.Index(), d.Flag()); },
        [&] { bar.HideButton(d.Index(), d.Flag(), d.Flag()); }, [&] { bar.HideAllButtons(d.Flag()); },
        [&] { bar.SetButtonSize(d.Number(), d.Number()); }, [&] { bar.SetButtonMargins(d.Number(), d.Number()); },
        [&] { bar.SetFaceImageList(d.Images()); }, [&] { bar.SetImageList(d.Images()); }, [&] { bar.AutoSize(); },
        [&] { bar.SetFocusButton(d.Index()); }, [&] { bar.UpdateAccName(); },
        [&] {
            bar.Send(d.OneOf({ZOR_UM_KBNAV_NEXT, ZOR_UM_KBNAV_FIRST, ZOR_UM_KBNAV_TABOUT}), 0, ZOR_CHORD_TAB);
        });
}

// The braces zero the new array, so every colour is black. A count of 0 is valid and gives an
// array without elements.
void SetColors(CZorColorPickerWnd& picker, int count) {
    const ZorColorTable table{0, count, new COLORREF[count]{}};
    picker.SetColors(&table);
}

void SetUp(CZorColorPickerWnd& picker, HWND parent, Dice&) {
    picker.Create(parent, 4, 8);
    // 32 is the product of the 4 and 8 passed to Create. Poke later sets counts between 0 and 50,
    // so the table may be smaller or larger than that.
    SetColors(picker, 32);
}

// SelectColor(0) asks for black, which each entry of the table holds; after a count of 0 there is
// no entry to find.
void Poke(CZorColorPickerWnd& picker, Dice& d) {
    Pick(
        d, [&] { SetColors(picker, d.Between(0, 50)); }, [&] { picker.SelectId(d.Index()); },
        [&] { picker.SelectColor(0); }, [&] { picker.Send(ZOR_UM_KBNAV_FIRST); });
}

void SetUp(CZorTBPopWindow& popup, HWND parent, Dice& d) {
    popup.Create(parent, kBounds);
    popup.AddButton(1, d.Icons());
    popup.SetPinned(TRUE);
}

// GetDlgItem returns null when no child has the rolled id, so AttachWindow is called with null as
// well as with real children. ShowWindow lets a popup that was hidden by another action come back.
void Poke(CZorTBPopWindow& popup, Dice& d) {
    Pick(
        d, [&] { popup.AddButton(d.Index(), d.Images()); }, [&] { popup.RemoveButtonAt(d.Index()); },
        [&] { popup.RemoveAllButtons(); }, [&] { popup.SetMoveBarImageList(d.Images()); },
        [&] { popup.ShowGrip(d.Flag()); }, [&] { popup.SetPinned(d.Flag()); }, [&] { popup.DetachWindow(TRUE); },
        [&] { popup.AttachWindow(popup.GetDlgItem(d.Index())); }, [&] { popup.ShowWindow(SW_SHOW); });
}

const Subject<CZorToolBar> toolBar{"CZorToolBar", SetUp, Poke};
const Subject<CZorToolBarEx> toolBarEx{"CZorToolBarEx", SetUp, Poke};
const Subject<CZorColorPickerWnd> colorPicker{"CZorColorPickerWnd", SetUp, Poke};
const Subject<CZorTBPopWindow> popupToolBar{"CZorTBPopWindow", SetUp, Poke};

} // namespace

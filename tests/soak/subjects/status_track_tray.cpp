/*
 * Random use of a status bar, two track bars, a tray button and the tray window. SetUp leaves each
 * control in a working state with its images or first children in place, and Poke then changes it
 * with values that are not matched to that state. Indexes, ids, sizes and positions are rolled
 * independently, so calls may well refer to items that are not there.
 */
#include "soak/soak.h"

#include <zorui/bars/status_bar.h>
#include <zorui/bars/track_bar.h>
#include <zorui/bars/track_bar_ex.h>
#include <zorui/bars/tray_window.h>

#include <climits>

using namespace soak;

namespace {

// The label is a child of the bar, so the bar's window must exist first; SetUp therefore calls
// this after Create. The handle is used after the temporary CStatic wrapper is gone.
void AddLabel(CZorStatusBar& bar, Dice& d) {
    const HWND label = zorui::CStatic{}.Create(bar, {0, 0, 40, 20}, L"Pane", WS_CHILD | WS_VISIBLE);
    bar.AddPane(d.Index(), label, d.Number(), TRUE);
}

void SetUp(CZorStatusBar& bar, HWND parent, Dice& d) {
    bar.Create(parent, kBounds);
    AddLabel(bar, d);
}

// Labels can be added repeatedly, so the bar may hold many panes or, after removals, none. Sending
// WM_SIZE to the parent runs its resize handling without any change of size.
void Poke(CZorStatusBar& bar, Dice& d) {
    Pick(
        d, [&] { AddLabel(bar, d); }, [&] { bar.RemovePane(d.Index()); },
        [&] { bar.SetPaneWidth(d.Index(), d.Number()); }, [&] { bar.SetPaneRightAlign(d.Index(), d.Flag()); },
        [&] { bar.SetPaneTipText(d.Index(), d.TextOrNull()); }, [&] { bar.SetHeight(d.Number()); },
        [&] { bar.RecalcLayout(); }, [&] { bar.GetParent().Send(WM_SIZE); });
}

// Orientation is rolled once, at creation, and no Poke changes it later. TBS_HORZ is zero, so a
// horizontal bar has just the plain child style.
DWORD TrackBarStyle(Dice& d) {
    return zorui::kChildWindowStyle | (d.Flag() ? TBS_VERT : TBS_HORZ);
}

void SetUp(CZorTrackBar& bar, HWND parent, Dice& d) {
    bar.Create(parent, kBounds, nullptr, TrackBarStyle(d));
    bar.SetThumbImageList(d.Icons(), d.Icons());
    bar.SetDrawChannel(TRUE);
}

void Poke(CZorTrackBar& bar, Dice& d) {
    Pick(
        d, [&] { bar.SetThumbImageList(d.Images(), d.Images()); }, [&] { bar.SetBkColor(d.Color()); },
        [&] { bar.SetDrawChannel(d.Flag()); }, [&] { bar.SetPos(d.Number()); });
}

// Poke later replaces the channel, fill and thumb lists, but the second fill keeps the list given
// here.
void SetUp(CZorTrackBarEx& bar, HWND parent, Dice& d) {
    bar.Create(parent, kBounds, nullptr, TrackBarStyle(d));
    bar.SetChannelImageList(d.Icons());
    bar.SetFillImageList(d.Icons());
    bar.SetSecondFillImageList(d.Icons());
    bar.SetThumbImageList(d.Icons());
}

void Poke(CZorTrackBarEx& bar, Dice& d) {
    // Two of the four entries are the limits of int. SetRange rolls its ends separately, so they
    // may come out reversed, or as INT_MIN to INT_MAX, a span of 4294967295 that does not fit in
    // an int. Positions are rolled without regard to the range and may lie outside it.
    const auto value = [&] { return d.OneOf({d.Number(), d.Number(), INT_MIN, INT_MAX}); };
    Pick(
        d, [&] { bar.SetChannelImageList(d.Images()); }, [&] { bar.SetFillImageList(d.Images()); },
        [&] { bar.SetThumbImageList(d.Images()); }, [&] { bar.SetSecondFillIndex(d.Index()); },
        [&] { bar.SetRange(value(), value()); }, [&] { bar.SetPos(value()); }, [&] { bar.SetSecondPos(value()); },
        [&] { bar.SetStepCount(d.Number()); }, [&] { bar.SetTileChannelMiddle(d.Flag()); },
        [&] { bar.SetUseChannelMargins(d.Flag()); },
        [&] { bar.SetChannelMargins(d.Number(), d.Number(), d.Number(), d.Number()); },
        [&] { bar.SetChannelInsets(d.Number(), d.Number(), d.Number(), d.Number()); },
        [&] { bar.SetFillOffset(d.Number(), d.Number(), 0, 0); });
}

void SetUp(CZorTrayBtn& button, HWND parent, Dice& d) {
    button.Create(parent, kBounds, d.Text());
    button.SetImageListLeft(d.Icons());
}

// The flash timer message is sent whether or not SetFlash has started any flashing.
void Poke(CZorTrayBtn& button, Dice& d) {
    Pick(
        d, [&] { button.SetImageList(d.Images()); }, [&] { button.SetAuxValue(d.Index()); },
        [&] { button.SetFlash(d.Flag(), d.Flag()); }, [&] { button.HideText(d.Flag()); },
        [&] { button.SetBtnLayout(d.Index()); }, [&] { button.CanShowText(d.Number(), d.Index()); },
        [&] { button.Send(WM_TIMER, ZOR_FLASH_DEFAULTTIMER); });
}

void SetUp(CZorTrayWindow& tray, HWND parent, Dice& d) {
    tray.Create(parent, kBounds);
    tray.SetStyle(ZOR_TRAY_ALWAYS_REPOSITION | ZOR_TRAY_EQUAL_WIDTHS);
    tray.SetButtonsImageList(d.Icons());
    // The buttons come after the style and the shared image list, so both are in force when the
    // first one is added. Their ids are 1, 2 and 3.
    for (const UINT id : {1, 2, 3}) {
        tray.AddButton(id, d.Icons(), d.Text());
    }
}

// d.Index() supplies both ids and positions. Nothing here keeps ids unique, so a new button may
// repeat one in use. SetStyle is always passed ZOR_TRAY_ALWAYS_REPOSITION: a roll of 0 passes that
// flag alone, and a roll of 31 adds the five lowest bits.
void Poke(CZorTrayWindow& tray, Dice& d) {
    Pick(
        d, [&] { tray.AddButton(d.Index(), d.Images(), d.TextOrNull(), 0, d.Flag()); },
        [&] { tray.InsertButton(d.Index(), d.Index(), d.Images(), d.TextOrNull()); },
        [&] { tray.RemoveButtonAt(d.Index()); }, [&] { tray.MoveButton(d.Index(), d.Index()); },
        [&] { tray.HideButton(d.Index()); }, [&] { tray.ShowButton(d.Index()); },
        [&] { tray.FlashButton(d.Index(), d.Flag(), d.Flag()); }, [&] { tray.SetButtonState(d.Index(), d.Index()); },
        [&] { tray.SetButtonsImageList(d.Images()); }, [&] { tray.SetFixedWidth(d.Flag()); },
        [&] { tray.SetStyle(ZOR_TRAY_ALWAYS_REPOSITION | d.Between(0, 31)); }, [&] { tray.SetAutoSize(d.Flag()); },
        [&] { tray.SetSpacing(d.Number(), d.Number()); }, [&] { tray.SetPreferredLength(d.Number()); },
        [&] { tray.SetMinButtonWidth(d.Number()); }, [&] { tray.Refresh(); });
}

const Subject<CZorStatusBar> statusBar{"CZorStatusBar", SetUp, Poke};
const Subject<CZorTrackBar> trackBar{"CZorTrackBar", SetUp, Poke};
const Subject<CZorTrackBarEx> trackBarEx{"CZorTrackBarEx", SetUp, Poke};
const Subject<CZorTrayBtn> trayButton{"CZorTrayBtn", SetUp, Poke};
const Subject<CZorTrayWindow> tray{"CZorTrayWindow", SetUp, Poke};

} // namespace

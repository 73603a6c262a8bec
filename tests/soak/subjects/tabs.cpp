/*
 * Random use of three tab controls, each of which starts with at least one tab. The Pokes add,
 * remove, select and restyle tabs by rolled index or id, where the control allows it, without
 * asking first whether such a tab exists.
 */
#include "soak/soak.h"

#include <zorui/bars/tab_ctrl.h>
#include <zorui/bars/tab_ctrl_ex.h>
#include <zorui/bars/tab_strip.h>

using namespace soak;

namespace {

void SetUp(CZorTabCtrl& tabs, HWND parent, Dice& d) {
    tabs.Create(parent, kBounds);
    tabs.AddItem(d.Text());
}

void Poke(CZorTabCtrl& tabs, Dice& d) {
    Pick(
        d, [&] { tabs.AddItem(d.Text()); }, [&] { tabs.SetCurSel(d.Index()); }, [&] { tabs.SetBkColor(d.Color()); });
}

void SetUp(CZorTabCtrlEx& tabs, HWND parent, Dice& d) {
    tabs.Create(parent, kBounds);
    tabs.SetTabBkImageList(d.Icons());
    // One tab without images of its own and one with them, so both forms are present from the
    // start.
    tabs.AddTab(1, d.Text());
    tabs.AddTab(2, d.Text(), nullptr, FALSE, d.Icons());
}

// Clear can leave the control without tabs, and the other actions then run on an empty one until
// AddTab fills it again. The item-changed message is sent without any selection having changed.
void Poke(CZorTabCtrlEx& tabs, Dice& d) {
    Pick(
        d, [&] { tabs.AddTab(d.Index(), d.TextOrNull(), nullptr, d.Flag(), d.Images()); },
        [&] { tabs.RemoveTab(d.Index()); }, [&] { tabs.SetActivateTab(d.Index()); },
        [&] { tabs.EnableTab(d.Index(), d.Flag()); }, [&] { tabs.SetTabTipText(d.Index(), d.TextOrNull()); },
        [&] { tabs.SetTabBkImageList(d.Images()); }, [&] { tabs.SetTabBkBitmap(d.Bitmap()); },
        [&] { tabs.SetTabFixedSize(d.Number(), d.Number()); }, [&] { tabs.GetNextTab(d.Flag()); },
        [&] { tabs.Clear(); }, [&] { tabs.Send(ZOR_UM_TAB_ITEMCHANGED); });
}

void SetUp(CZorTabCtrlRX& tabs, HWND parent, Dice& d) {
    tabs.Create(parent, kBounds);
    tabs.SetDefaultImageList(d.Icons());
    tabs.SetNormalBitmap(d.Strip(), 10);
    // Makes ids 0 to 3, with the third argument true for the first tab only.
    for (UINT id = 0; id < 4; ++id) {
        tabs.AddTab(d.Text(), id, id == 0);
    }
}

void Poke(CZorTabCtrlRX& tabs, Dice& d) {
    // An order for SortTabs that does not match the set-up: 7 is not among the ids made there, and
    // 0 is left out. The count passed with it runs from -1, a negative length, up to 4, the full
    // array. More than 4 would read past its end.
    const UINT ids[] = {3, 1, 7, 2};
    Pick(
        d, [&] { tabs.AddTab(d.TextOrNull(), d.Index(), d.OneIn(5), 0, d.Flag(), d.OneIn(5), d.Flag(), d.Flag()); },
        [&] { tabs.InsertTab(d.Index(), d.TextOrNull(), d.Index(), d.OneIn(5), 0, d.Flag(), d.Index()); },
        [&] { tabs.RemoveTab(d.Index(), d.Flag()); }, [&] { tabs.CloseTab(tabs.GetTab(d.Index())); },
        [&] { tabs.SelectTab(d.Index()); }, [&] { tabs.HideTab(d.Index(), d.Flag()); },
        [&] { tabs.SetTabStyle(d.Index(), d.Between(0, 0x7F)); }, [&] { tabs.SwapTabs(d.Index(), d.Index()); },
        [&] { tabs.SortTabs(ids, d.Between(-1, 4)); }, [&] { tabs.EnsureVisible(tabs.GetTab(d.Index())); },
        [&] { tabs.SetMaxNormalTabs(d.Index()); }, [&] { tabs.SetNormalTabWidth(d.Number()); },
        [&] { tabs.SetDefaultBitmap(d.Bitmap(), d.Index()); }, [&] { tabs.SetNormalImageList(d.Images()); },
        [&] { tabs.Send(ZOR_UM_TABRX_BEGINRENAME, 0, d.Index()); },
        [&] { tabs.Send(ZOR_UM_TABRX_ENDRENAME, d.Flag()); });
}

// The constants are named after the kind of tab control, the strings after the class.
const Subject<CZorTabCtrl> systemTabs{"CZorTabCtrl", SetUp, Poke};
const Subject<CZorTabCtrlEx> pagedTabs{"CZorTabCtrlEx", SetUp, Poke};
const Subject<CZorTabCtrlRX> tabStrip{"CZorTabCtrlRX", SetUp, Poke};

} // namespace

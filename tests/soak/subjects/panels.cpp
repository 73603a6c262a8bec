/*
 * Soaks panels and their parts: the panel, its title strip and child window without a panel, the
 * extended title and the container. The title and the container are driven largely by messages,
 * the others by methods. Where a window takes content, SetUp creates the window first, because the
 * content is made as its child. Messages that carry pointers to locals are sent and not posted, so
 * the data is still there when they are handled.
 */
#include "soak/soak.h"

#include <zorui/access/navigation_messages.h>
#include <zorui/frames/panel.h>
#include <zorui/frames/panel_container.h>
#include <zorui/toolkit/basic_controls.h>

#include <array>

using namespace soak;
using namespace zorui;

namespace {

/// Lets its first parent hear of the title's buttons, as a host's derived class would.
struct ReportingPanel : CZorPanel {
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        // The docked parent is asked for because SetFloating can take the panel out of its place.
        // The entry precedes the chain, so that window hears of a command before the panel acts on
        // it.
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .On(WM_COMMAND, [this](const Message& message) { message.SendTo(GetDockedParent()); })
            .Chain<CZorPanel>()
            .Handled();
    }

    // As a member it is constructed after the panel's base part and destroyed before it, so the
    // pointer it is given stays good for its whole life.
    CZorPanelChildWnd content{this};
};

void SetUp(ReportingPanel& panel, HWND parent, Dice& d) {
    // Images and texts are set before Create, so the panel starts out with them. The content has
    // to wait, as it needs the panel's window for a parent.
    panel.SetRollUpImageList(d.Icons());
    panel.SetCloseImageList(d.Icons());
    panel.SetTitle(d.Text());
    panel.SetTooltipText(L"Tip");
    panel.Create(parent, kBounds);
    panel.SetContentWnd(panel.content.Create(panel, {0, 20, 200, 100}));
}

void Poke(ReportingPanel& panel, Dice& d) {
    // SetContentWnd is given the content that the panel got in SetUp, so the call also covers
    // setting the same window twice.
    Pick(
        d, [&] { panel.SetFloating(d.Flag(), d.Flag(), d.Flag()); }, [&] { panel.RollUp(d.Flag()); },
        [&] { panel.SetPanelState(d.Index()); }, [&] { panel.EnableRollUp(d.Flag()); },
        [&] { panel.SetMagic(d.Flag()); }, [&] { panel.SetFixedSize(d.Flag()); },
        [&] { panel.SetBottomFrameWidth(d.Number(), d.Flag()); }, [&] { panel.SetTitleHeight(d.Number()); },
        [&] { panel.SetTitle(d.TextOrNull()); }, [&] { panel.SetTooltipText(d.TextOrNull()); },
        [&] { panel.SetRollUpImageList(d.Images()); }, [&] { panel.SetCloseImageList(d.Images()); },
        [&] { panel.SetTitleIcon(d.Images(), d.Index()); }, [&] { panel.SetTitleBkBitmap(d.Bitmap()); },
        [&] { panel.SetHighlight(d.Flag()); }, [&] { panel.SetRolledHighlight(d.Flag()); },
        [&] { panel.Send(ZOR_UM_PANEL_CLOSE); }, [&] { panel.GetRollUpButton().Click(); },
        [&] { panel.SetContentWnd(panel.content); }, [&] { panel.SetFixedFrameWidths(d.Number(), d.Number()); });
}

/// A window that belongs to a panel, without one.
template <class Window>
struct Orphan : Window {
    // The constructor wants the panel that the window belongs to; null says that there is none, so
    // each method has to do without it.
    Orphan() : Window(nullptr) {}
};

template <class Window>
void SetUp(Orphan<Window>& window, HWND parent, Dice&) {
    window.Create(parent, kBounds);
}

void Poke(Orphan<CZorPanelStatic>& strip, Dice& d) {
    Pick(
        d, [&] { strip.SetPanelState(d.Index()); }, [&] { strip.SetTextIndent(d.Number()); },
        [&] { strip.SetCloseImageList(d.Images()); }, [&] { strip.SetRolledHighlight(d.Flag()); });
}

// A subject needs a Poke in any case. This overload makes no calls, so the child window is
// exercised only by what else reaches it.
void Poke(Orphan<CZorPanelChildWnd>&, Dice&) {}

struct TitleWithItems : CZorPanelTitleEx {
    // Kept in the subject and not in SetUp, so the addresses sent with ZOR_UM_PANELTITLE_ADDITEM
    // stay valid as long as the title object does.
    std::array<ZorPanelTitleItem, 4> items{};
};

void SetUp(TitleWithItems& title, HWND parent, Dice& d) {
    const CWindow window = title.Create(parent, kBounds);
    int id = 0;
    for (ZorPanelTitleItem& item : title.items) {
        // The ids run from 0 to 3, in the order in which the items are added.
        item = {d.Images(), id++, ZOR_PANELITEM_NORMAL, 0, TRUE};
        window.Send(ZOR_UM_PANELTITLE_ADDITEM, 0, &item);
    }
    window.Send(ZOR_UM_PANELTITLE_SETLEADINGIMAGES, d.Icons());
    window.Send(ZOR_UM_PANELTITLE_SETNOTIFYWND, parent);
    window.MoveWindow(kBounds);
}

void Poke(TitleWithItems& title, Dice& d) {
    const ZorPanelTitleItem values{nullptr, 0, d.Index(), d.Index(), d.Flag()};
    const RECT margins = d.Rect();
    // Messages that take the same kind of parameters share one lambda, and the draw here settles
    // which of them it sends. All four draws are made on every call, even though the lambda chosen
    // may use none of them.
    const UINT setImages =
        d.OneOf({ZOR_UM_PANELTITLE_SETBKIMAGES, ZOR_UM_PANELTITLE_SETTRAILINGIMAGES, ZOR_UM_PANELTITLE_SETLEADINGIMAGES,
                 ZOR_UM_PANELTITLE_SETICONIMAGES, ZOR_UM_PANELTITLE_SETEXTRAIMAGES});
    const UINT onPart =
        d.OneOf({ZOR_UM_PANELTITLE_SETPARTIMAGE, ZOR_UM_PANELTITLE_REDRAWPART, ZOR_UM_PANELTITLE_ENABLEPART});
    const UINT setText = d.OneOf({ZOR_UM_PANELTITLE_SETTEXT, ZOR_UM_PANELTITLE_SETTIPTEXT});
    const UINT navigate = d.OneOf({ZOR_UM_KBNAV_FIRST, ZOR_UM_KBNAV_NEXT, ZOR_UM_KBNAV_TABOUT});
    // The navigation message carries a Tab chord, with Shift added by a flag, so both directions
    // through the items occur.
    Pick(
        d, [&] { title.Send(setImages, d.Images()); }, [&] { title.Send(onPart, d.Index(), d.Index()); },
        [&] { title.Send(setText, d.TextOrNull(), d.Index()); },
        [&] { title.Send(navigate, 0, ZOR_CHORD_TAB | (d.Flag() ? ZOR_CHORD_SHIFT : 0)); },
        [&] { title.Send(ZOR_UM_PANELTITLE_SETITEM, d.Index(), &values); },
        [&] { title.Send(ZOR_UM_PANELTITLE_SETHIGHLIGHT, d.Flag(), d.Color()); },
        [&] { title.Send(ZOR_UM_PANELTITLE_SETITEMMARGINS, 0, &margins); },
        [&] { title.Send(ZOR_UM_PANELTITLE_SETFONT, d.Font()); }, [&] { title.Send(ZOR_UM_ACC_UPDATENAME); });
}

HWND MakeLabel(HWND parent) {
    // The wrapper is dropped at once and the container, as parent, takes the label's window down
    // with it.
    return CStatic{}.Create(parent, {0, 0, 30, 20}, nullptr, kChildWindowStyle);
}

void SetUp(CZorPanelContainerEx& container, HWND parent, Dice& d) {
    // Everything up to Create works on an object without a window. The label comes after it, since
    // it is created inside the container.
    container.SetNotifyWnd(parent);
    container.SetBitmap(d.Strip(), 10);
    container.SetShowGrip(TRUE);
    container.Create(parent, kBounds);
    container.SetContentWnd(MakeLabel(container));
}

void Poke(CZorPanelContainerEx& container, Dice& d) {
    // Read afresh on each call, because an earlier one may have replaced the title.
    const CWindow title = container.GetTitleWnd();
    const RECT rect = d.Rect();
    const UINT setRect = d.OneOf({ZOR_UM_PANELCONTAINER_SETMINSIZE, ZOR_UM_PANELCONTAINER_SETEXPANDEDRECT});
    // One time in eight a plain label takes the title's place. Otherwise the present title is set
    // again, so SetTitleWnd also meets a window that it already has.
    Pick(
        d, [&] { container.Send(ZOR_UM_PANELCONTAINER_EXPANDCOLLAPSE, 0, d.Index()); },
        [&] { container.Send(ZOR_UM_PANELCONTAINER_FLOAT, d.Flag(), container.GetNotifyWnd()); },
        [&] { container.Send(ZOR_UM_PANELCONTAINER_SETEXPANDEDFLAG, 0, d.Flag()); },
        [&] { container.SetMargins(d.Number(), d.Number(), d.Number(), d.Number()); },
        [&] { container.SetShowGrip(d.Flag()); },
        [&] { container.SetTitleWnd(d.OneIn(8) ? MakeLabel(container) : title.m_hWnd); },
        [&] { container.Send(setRect, 0, &rect); }, [&] { container.SetBitmap(d.Bitmap(), d.Index()); },
        [&] { title.Send(ZOR_UM_PANELTITLE_SETNOTIFYWND, container.GetNotifyWnd()); });
}

// ReportingPanel, Orphan and TitleWithItems are helpers; the labels name the library classes
// beneath them.
const Subject<ReportingPanel> panel{"CZorPanel", SetUp, Poke};
const Subject<Orphan<CZorPanelStatic>> strip{"CZorPanelStatic", SetUp, Poke};
const Subject<Orphan<CZorPanelChildWnd>> child{"CZorPanelChildWnd", SetUp, Poke};
const Subject<TitleWithItems> title{"CZorPanelTitleEx", SetUp, Poke};
const Subject<CZorPanelContainerEx> container{"CZorPanelContainerEx", SetUp, Poke};

} // namespace

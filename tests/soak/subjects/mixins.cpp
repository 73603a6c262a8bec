/*
 * Soaks the message-handling mixins, each in a MixinHost window, and the tooltip and component
 * windows directly. Most hosts are set up with a checkbox child, so that mixins concerned with
 * children have one to work on. The Poke overloads call methods and also send the messages, such
 * as timer ticks and tooltip notifications, that would otherwise depend on time or the mouse.
 */
#include "soak/mixin_host.h"

#include <zorui/core/components/component_window.h>
#include <zorui/core/mixins/background.h>
#include <zorui/core/mixins/bitmap_window_map.h>
#include <zorui/core/mixins/flash_window_map.h>
#include <zorui/core/tooltips/direct_draw_tooltip.h>
#include <zorui/core/tooltips/tooltip.h>
#include <zorui/core/tooltips/tooltip_map.h>
#include <zorui/toolkit/basic_controls.h>

using namespace soak;
using namespace zorui;

namespace {

constexpr int kHostId = 7;
constexpr int kChildId = 8;

using HoverHost = MixinHost<CZorMouseHover>;
using BackgroundHost = MixinHost<CZorPaintBkgnd>;
using BlendingHost = MixinHost<CZorTransparentButtonBk>;
using FlashHost = MixinHost<CZorFlashWndMap>;
using TipHost = MixinHost<CZorToolTipMap>;

struct PictureHost : MixinHost<CZorBmpWndMap> {
    // Supplies the style that the base constructor takes, so that the host can be made without
    // arguments.
    PictureHost() : MixinHost(ZOR_BMPWND_SKINNED) {}
};

struct ItemTipHost : MixinHost<CZorUIDirectDrawTooltip> {
    int DetectCurItem() override {
        // Divides the host into columns 40 wide: x = 85 gives item 2. Division truncates toward
        // zero, so -10 still gives 0, while -45 gives -1.
        const int item = ToClient(CursorPosition()).x / 40;
        // The parent may do anything while it handles this message, so the item is worked out
        // before it and only a local is used after it.
        GetParent().Send(WM_APP);
        return item;
    }
};

// Takes the common base, so one function serves the different hosts. The host must exist before
// the checkbox, which is created in it under the id that GetDlgItem looks for later.
void SetUp(CWindowImpl<>& host, HWND parent) {
    host.Create(parent, kBounds, nullptr, 0, 0, kHostId);
    CButton{}.Create(host, {0, 0, 80, 20}, L"Child", kChildWindowStyle | BS_AUTOCHECKBOX, 0, kChildId);
}

// Adapts the two-parameter SetUp to the form with Dice. Being generic, it fits each host type
// without an overload for every one.
constexpr auto kWithChild = [](auto& host, HWND parent, Dice&) { SetUp(host, parent); };

void Poke(HoverHost& host, Dice& d) {
    Pick(
        d, [&] { host.SetHovering(d.Flag()); }, [&] { host.SetHoverRepaint(d.Flag()); },
        [&] { host.SetHoverUpdateNow(d.Flag()); }, [&] { CZorMouseHover::_CancelMouseTrack(host); });
}

void Poke(BackgroundHost& host, Dice& d) {
    host.SetBkColor(d.Color());
    host.RedrawWindow();
}

void Poke(BlendingHost& host, Dice& d) {
    host.SetTextBkColor(d.Color());
    // It is the child that is redrawn: a checkbox asks its parent for its background while it
    // paints, and so the host comes into play.
    host.GetDlgItem(kChildId).RedrawWindow();
}

void SetUp(PictureHost& host, HWND parent, Dice& d) {
    // The images are set before the window exists, so the host already has them during its
    // creation.
    host.SetImageList(d.Icons());
    host.Create(parent, kBounds);
}

void Poke(PictureHost& host, Dice& d) {
    const RECT rect = d.Rect();
    // The stretched bitmap belongs to the caller; UniqueBitmap deletes it as the lambda ends.
    Pick(
        d, [&] { host.SetBitmap(d.Bitmap(), d.Index(), d.Flag()); }, [&] { host.SetImageList(d.Images(), d.Flag()); },
        [&] { host.Send(ZOR_UM_BMPWND_SETBITMAP, d.Bitmap(), d.Index()); }, [&] { host.SetCurImage(d.Index()); },
        [&] { host.SetBmpStyle(d.Between(0, 31)); }, [&] { host.Send(ZOR_UM_BMPWND_SETEDGERECT, 0, &rect); },
        [&] { host.ApplyBitmap(&rect); }, [&] { const UniqueBitmap picture{host.GetActiveStretchBitmap(&rect)}; });
}

void SetUp(FlashHost& host, HWND parent, Dice&) {
    host.Create(parent, kBounds);
    host.Start(USER_TIMER_MINIMUM, 3);
}

void Poke(FlashHost& host, Dice& d) {
    // Static, because Start is given a pointer to the array and the flashing goes on after Poke
    // has returned.
    static constexpr int kFrames[] = {4, -1, 2};
    // The default id is listed twice to favour the timer that SetUp started; 5 names one that runs
    // only if a Start below has used that id.
    const auto timerId = d.OneOf<UINT>({ZOR_FLASH_DEFAULTTIMER, ZOR_FLASH_DEFAULTTIMER, 5});
    // Sent directly, so a step of the flashing does not have to wait for the real timer.
    const auto tick = [&] { host.Send(WM_TIMER, timerId); };
    Pick(
        d, tick, tick, tick, [&] { host.Start(d.Number(), d.Index(), nullptr, d.Index(), timerId); },
        [&] { host.Start(d.Number(), std::size(kFrames), kFrames, d.Index()); },
        [&] { host.Stop(d.Index(), timerId); });
}

void Poke(TipHost& host, Dice& d) {
    const auto tool = d.OneOf<HWND>({nullptr, host.m_hWnd, host.GetDlgItem(kChildId)});
    const auto notify = [&] {
        NMTTDISPINFOW request{};
        // The header carries the handle of the host's own tooltip as sender. Both codes share the
        // larger structure, though TTN_SHOW needs no more than its header.
        request.hdr = {host.GetToolTip().m_hWnd, 0, d.OneOf<UINT>({TTN_GETDISPINFOW, TTN_SHOW})};
        host.Send(WM_NOTIFY, 0, &request);
    };
    Pick(
        d, notify, notify, [&] { host.Send(ZOR_UM_TOOLTIP_ADDTOOL, tool); }, [&] { host.AddTool(tool); },
        [&] { host.DelTool(tool); }, [&] { host.Reset(); }, [&] { host.CloseToolTip(); },
        [&] { host.SetToolTipOwner(tool); });
}

void Poke(ItemTipHost& host, Dice& d) {
    Pick(
        d, [&] { host.Reset(); }, [&] { host._CreateToolTip(); });
}

void SetUp(CZorToolTip& tip, HWND parent, Dice& d) {
    tip.Create(parent, kBounds);
    tip.SetText(d.Text());
    tip.Show();
}

void Poke(CZorToolTip& tip, Dice& d) {
    Pick(
        d, [&] { tip.SetText(d.TextOrNull()); }, [&] { tip.SetBackColor(d.Color()); }, [&] { tip.Show(); },
        [&] { tip.Hide(); }, [&] { tip.GetTextWidth(); });
}

void SetUp(CZorToolTipEx& tip, HWND parent, Dice&) {
    tip.CreatePopup();
    // The tool is an area of the parent, not a window of its own, so the tip belongs to a
    // rectangle in the parent's client area.
    tip.AddTool(ToolInfo::ForArea(parent, kBounds, L"Tip"));
}

void Poke(CZorToolTipEx& tip, Dice&) {
    FollowMagicWindowFlag(tip);
    tip.Restart();
}

void SetUp(CZorUIComponentWnd& mount, HWND parent, Dice&) {
    mount.MountIn(parent);
}

void Poke(CZorUIComponentWnd& mount, Dice& d) {
    // SetUp has already mounted the component in the parent. The second call mounts it again and
    // names its own window as the target.
    Pick(
        d, [&] { mount.Send(WM_TIMER); }, [&] { mount.MountIn(mount); });
}

// The label marks classes that are tested through a host; the last three subjects are windows in
// their own right.
const Subject<HoverHost> hover{"mixin CZorMouseHover", kWithChild, Poke};
const Subject<BackgroundHost> background{"mixin CZorPaintBkgnd", kWithChild, Poke};
const Subject<BlendingHost> blending{"mixin CZorTransparentButtonBk", kWithChild, Poke};
const Subject<PictureHost> picture{"mixin CZorBmpWndMap", SetUp, Poke};
const Subject<FlashHost> flash{"mixin CZorFlashWndMap", SetUp, Poke};
const Subject<TipHost> tipMap{"mixin CZorToolTipMap", kWithChild, Poke};
const Subject<ItemTipHost> itemTip{"mixin CZorUIDirectDrawTooltip", kWithChild, Poke};
const Subject<CZorToolTip> tip{"CZorToolTip", SetUp, Poke};
const Subject<CZorToolTipEx> systemTip{"CZorToolTipEx", SetUp, Poke};
const Subject<CZorUIComponentWnd> component{"CZorUIComponentWnd", SetUp, Poke};

} // namespace

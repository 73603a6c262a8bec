/*
 * Random use of a rich-text static control and a rich-text tooltip. What the two have in common is
 * poked through PokeLook, which takes their shared CZorUIRichWndMap interface; each Poke lists it
 * as one action beside the control's own.
 */
#include "soak/soak.h"

#include <zorui/richtext/rich_static.h>
#include <zorui/richtext/rich_tooltip.h>

using namespace soak;

namespace {

// Called from inside an outer Pick, so these seven actions together hold one place of five for the
// static control and one of seven for the tooltip.
void PokeLook(CZorUIRichWndMap& rich, Dice& d) {
    Pick(
        d, [&] { rich.SetOption(d.Index(), d.Between(-20, 60)); }, [&] { rich.SetSkinBitmap(d.Bitmap()); },
        [&] { rich.SetCalloutStyle(d.Flag(), d.Flag(), d.Between(-1, 90), nullptr, d.Flag()); },
        [&] { rich.SetShadowOffset(d.Between(-9, 9), d.Between(-9, 9), d.Flag()); },
        [&] { rich.SetFrameColor(0, d.Index(), d.Index()); }, [&] { rich.SetImageList(d.Images()); },
        [&] { rich.Refresh(d.Flag()); });
}

void SetUp(CZorUIRichStatic& text, HWND parent, Dice&) {
    // Selection and the link target are set before Create, so they already hold when the window
    // gets its first text.
    text.EnableSelection(TRUE);
    text.SetLinkNotify(parent, WM_APP);
    text.Create(parent, kBounds, L"<a msg='link' tips='Tip'>A link</a> and <b>text</b>");
}

void Poke(CZorUIRichStatic& text, Dice& d) {
    Pick(
        d, [&] { PokeLook(text, d); }, [&] { text.SetStyle(d.Between(0, 15), d.Flag()); },
        [&] { text.SetVCenter(d.Flag()); }, [&] { text.SetTrackTip(d.Flag()); }, [&] { text.SetBalloonTip(d.Flag()); });
}

void SetUp(CZorUIRichTooltip& tip, HWND parent, Dice& d) {
    tip.Create(parent, d.Flag(), d.Flag());
    tip.AddTool(parent, ZOR_RICHTIP_TEXTCALLBACK);
}

// The WM_TIMER message is sent directly, with an id counted up from ZOR_RICHTIP_TIMER_SHOW. The
// handler therefore runs at once, even when no such timer is set.
void Poke(CZorUIRichTooltip& tip, Dice& d) {
    Pick(
        d, [&] { PokeLook(tip, d); }, [&] { tip.ShowTip(d.Flag(), d.TextOrNull(), d.Between(-1, 90)); },
        [&] { tip.ShowText(d.Flag(), d.TextOrNull()); }, [&] { tip.ShowToolTip(d.Flag(), d.TextOrNull()); },
        [&] { tip.EnableSticky(d.Flag()); }, [&] { tip.EnableClickHide(d.Flag()); },
        [&] { tip.Send(WM_TIMER, ZOR_RICHTIP_TIMER_SHOW + d.Between(0, 4)); });
}

const Subject<CZorUIRichStatic> richStatic{"CZorUIRichStatic", SetUp, Poke};
const Subject<CZorUIRichTooltip> richTooltip{"CZorUIRichTooltip", SetUp, Poke};

} // namespace

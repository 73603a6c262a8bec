#include "soak/soak.h"

#include <zorui/controls/hyperlink.h>
#include <zorui/controls/in_place_edit.h>
#include <zorui/controls/move_bar.h>
#include <zorui/controls/progress_bar.h>
#include <zorui/controls/static_text.h>

#include <climits>

using namespace soak;
using namespace zorui;

namespace {

constexpr DWORD kStaticStyle = kChildWindowStyle | SS_NOTIFY;

void SetUp(CZorStatic& label, HWND parent, Dice& d) {
    label.Create(parent, kBounds, d.Text(), kStaticStyle | d.OneOf<DWORD>({SS_LEFT, SS_CENTER, SS_CENTERIMAGE}));
}

void Poke(CZorStatic& label, Dice& d) {
    Pick(
        d, [&] { label.SetTextColor(d.Color()); }, [&] { label.SetBkColor(d.Color()); },
        [&] { label.SetTextFont(d.Font()); }, [&] { label.SetText(d.TextOrNull()); },
        [&] { label.SetBitmap(d.Bitmap(), d.Color()); }, [&] { label.SetTransparent(d.Flag()); },
        [&] { label.EnableRealSize(); });
}

void SetUp(CZorMoveBar& bar, HWND parent, Dice& d) {
    bar.Create(parent, kBounds, nullptr, kStaticStyle);
    bar.SetMoveBarBitmap(d.Strip(), 10);
}

void Poke(CZorMoveBar& bar, Dice& d) {
    Pick(
        d, [&] { bar.SetMoveBarImageList(d.Images()); }, [&] { bar.SetMoveBarBitmap(d.Bitmap(), d.Index()); },
        [&] { bar.SetMoveBarState(d.Index()); }, [&] { bar = CZorMoveBar{bar}; }, [&] { bar.Send(WM_CANCELMODE); });
}

void SetUp(CZorHyperLink& link, HWND parent, Dice& d) {
    if (d.Flag()) {
        link.Create(parent, kBounds, d.Text());
    } else {
        link.SubclassWindow(CStatic{}.Create(parent, kBounds, d.Text(), kChildWindowStyle | SS_CENTER));
    }
    link.SetToolTipText(L"Tip");
}

void Poke(CZorHyperLink& link, Dice& d) {
    Pick(
        d, [&] { link.SetLabel(d.TextOrNull()); },
        [&] {
            link.SetLabel(d.OneOf({L"See <A>this</A> page", L"</a>backwards<a>", L"<a>", L"<a></a>"}));
        },
        [&] { link.SetToolTipText(d.TextOrNull()); }, [&] { link.SetHyperLinkExtendedStyle(d.Between(0, 0xFF)); },
        [&] { link.SetLinkFont(d.Font()); }, [&] { link.SetLinkColor(d.Color()); }, [&] { link.GetIdealSize(); },
        [&] { link.Navigate(); }, [&] { link = CZorHyperLink{link}; });
}

// On one line: Wine's own multi-line EDIT leaks heap blocks.
void SetUp(CZorEditBox& edit, HWND parent, Dice& d) {
    const DWORD style = kChildWindowStyle | WS_BORDER | ES_AUTOHSCROLL;
    edit.Create(parent, kBounds, d.Text(), style, d.OneOf<DWORD>({0, WS_EX_CLIENTEDGE}));
}

void Poke(CZorEditBox& edit, Dice& d) {
    Pick(
        d, [&] { edit.SetBorderColor(d.Color()); }, [&] { edit.SetDisableBkColor(d.Color()); },
        [&] { edit.SetTopLeftColor(d.Color()); }, [&] { edit.SetBottomRightColor(d.Color()); },
        [&] { edit.SetReadOnly(d.Flag()); }, [&] { edit.SetSel(d.Index(), d.Index()); });
}

/// The editor owns itself, so only its window is kept.
struct Renaming : CWindow {};

void SetUp(Renaming& renaming, HWND parent, Dice& d) {
    auto* edit = new CZorInPlaceEdit{d.Index(), d.TextOrNull(), parent};
    renaming.m_hWnd = edit->Create(parent, kBounds, d.Text(), kChildWindowStyle | WS_BORDER | ES_AUTOHSCROLL);
}

void Poke(Renaming& renaming, Dice& d) {
    if (!renaming.IsWindow()) {
        renaming.m_hWnd = nullptr;
    }
    Pick(
        d, [&] { renaming.SetFocus(); }, [&] { renaming.SetWindowText(d.Text()); });
}

void SetUp(CZorProgressBar& bar, HWND parent, Dice&) {
    bar.Create(parent, kBounds);
    bar.SetPos(40);
}

void Poke(CZorProgressBar& bar, Dice& d) {
    Pick(
        d, [&] { bar.SetImageList(d.Images()); }, [&] { bar.SetInset(d.Number()); }, [&] { bar.SetPos(d.Number()); },
        [&] { bar.Send(PBM_SETRANGE32, d.Number(), d.Number()); }, [&] { bar.Send(PBM_SETRANGE32, 0, INT_MAX); },
        [&] { bar.Send(PBM_DELTAPOS, d.Number()); });
}

const Subject<CZorStatic> staticText{"CZorStatic", SetUp, Poke};
const Subject<CZorMoveBar> moveBar{"CZorMoveBar", SetUp, Poke};
const Subject<CZorHyperLink> hyperLink{"CZorHyperLink", SetUp, Poke};
const Subject<CZorEditBox> editBox{"CZorEditBox", SetUp, Poke};
const Subject<Renaming> inPlaceEdit{"CZorInPlaceEdit", SetUp, Poke};
const Subject<CZorProgressBar> progressBar{"CZorProgressBar", SetUp, Poke};

} // namespace

#include "support/testing.h"

#include <zorui/bars/toolbar.h>
#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/notify.h>

namespace {

constexpr int kFirstId = 100;

UniqueImageList ThreeOf(COLORREF color) {
    return MakeImageList({16, 16}, {color, color, color});
}

struct Fixture {
    Fixture() {
        bar->Create(host, 7, {0, 0, 300, 24}, normal.get(), hot.get(), disabled.get(), checked.get(), 16, 16, 3,
                    kFirstId);
    }

    Color Shown(int index) const { return Canvas::OfClient(*bar).At(bar->ItemRect(index).left, 8); }

    /// As the system toolbar would ask.
    Color Drawn(int id, UINT itemState) const {
        const Canvas canvas{{16, 16}};
        NMTBCUSTOMDRAW draw{};
        draw.nmcd = {{}, CDDS_ITEMPREPAINT, canvas, canvas.Bounds(), static_cast<DWORD_PTR>(id), itemState, 0};
        CHECK(SendNotify(*bar, host, NM_CUSTOMDRAW, draw) == CDRF_SKIPDEFAULT);
        return canvas.At(0, 0);
    }

    HostWindow host{HostWindow::kReflects};
    UniqueImageList normal = ThreeOf(kRed);
    UniqueImageList hot = ThreeOf(kGreen);
    UniqueImageList disabled = ThreeOf(kGray);
    UniqueImageList checked = ThreeOf(kBlue);
    std::unique_ptr<CZorToolBar> bar = std::make_unique<CZorToolBar>();
};

} // namespace

TEST_CASE_FIXTURE(Fixture, "toolbar: each state has its image list, and a drop-down takes the next drawing") {
    CHECK(bar->GetStyle() == 0x50008944);
    const struct {
        UINT state;
        UINT itemState;
        COLORREF color;
    } cases[] = {{TBSTATE_ENABLED, 0, kRed},
                 {TBSTATE_ENABLED, CDIS_HOT, kGreen},
                 {0, CDIS_HOT, kGray},
                 {TBSTATE_CHECKED, 0, kBlue},
                 {TBSTATE_ENABLED | TBSTATE_PRESSED, CDIS_HOT, kBlue}};
    for (const auto& [state, itemState, color] : cases) {
        bar->SetState(kFirstId + 1, state);
        CHECK(Drawn(kFirstId + 1, itemState) == color);
    }
    CHECK(Shown(1) == kBlue);

    const UniqueImageList dropped = ThreeOf(kYellow);
    bar->SetDropDownImageList(dropped.get());
    host.AnswerNotify(TBN_DROPDOWN, 5);
    CHECK(SendNotify(*bar, host, TBN_DROPDOWN) == 5);
    CHECK(Drawn(kFirstId, 0) == kYellow);
    CHECK(Drawn(kFirstId, 0) == kRed);

    bar->SetHotImageList(nullptr);
    CHECK(Drawn(kFirstId, CDIS_HOT) == kRed);
    bar->SetCustomDraw(FALSE);
    CHECK(Shown(1) != kBlue);
}

TEST_CASE_FIXTURE(Fixture, "toolbar: a disabled parent freezes the hot item, and is let go with the toolbar") {
    bar->SetHotItem(0);
    host.EnableWindow(FALSE);
    bar->SetHotItem(1);
    CHECK(bar->GetHotItem() == 0);

    const CWindow window = bar->m_hWnd;
    bar.reset();
    host.AnswerNotify(TBN_HOTITEMCHANGE, 5);
    CHECK(SendNotify(window, host, TBN_HOTITEMCHANGE) == 5);
}

TEST_CASE_FIXTURE(Fixture, "toolbar: buttons change style and width, and a window sits on a separator") {
    CHECK(bar->SetCheckButton(kFirstId));
    CHECK(bar->SetDropDownButton(kFirstId));
    CHECK_FALSE(bar->SetCheckButton(99));
    TBBUTTON button{};
    bar->GetButton(0, &button);
    CHECK(button.fsStyle == (BTNS_CHECK | BTNS_DROPDOWN));
    bar->SetButtonWidth(kFirstId + 1, 40);
    CHECK(Width(bar->ItemRect(1)) == 40);

    const CWindow edit = CEdit{}.Create(host, {0, 50, 10, 60}, nullptr, kChildWindowStyle);
    CHECK_FALSE(bar->InsertWindow(nullptr, 2, 80));
    CHECK(bar->InsertWindow(edit, 2, 80));
    CHECK(bar->GetButtonCount() == 4);
    CHECK(edit.GetParent() == bar->m_hWnd);
    CHECK(edit.RectInParent() == bar->ItemRect(2));
    CHECK(Width(edit.WindowRect()) == 80);
}

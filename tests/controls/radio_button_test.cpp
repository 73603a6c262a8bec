#include "support/skins.h"
#include "support/testing.h"

#include <zorui/controls/radio_button.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>

namespace {

constexpr RECT kBounds{10, 10, 170, 70};
constexpr POINT kOnBox{5, 30};
const std::vector<COLORREF> kFaces{kRed, kGreen, kBlue, kYellow, kCyan, kGray, kBlack};

struct Fixture {
    explicit Fixture(DWORD style, const wchar_t* text = L"") {
        host.Answer(WM_CTLCOLORSTATIC, ToParam(StockBrush(WHITE_BRUSH)));
        button.Create(host, kBounds, text, kChildWindowStyle | style);
    }

    Canvas Shown() const { return Canvas::AsShown(button); }

    HostWindow host;
    UniqueImageList faces = MakeImageList({12, 12}, kFaces);
    CZorRadioButton button;
};

} // namespace

TEST_CASE("radio button: the style decides the kind, and the system paints push buttons") {
    const int kinds[] = {4, 4, 3, 3, 2, 3, 3, 1, 4, 2, 3, 0, 2, 3, 3, 0};
    Fixture f{BS_PUSHBUTTON, L"Push"};
    const CWindow reference = CButton{}.Create(f.host, Offset(kBounds, 0, 80), L"Push", kChildWindowStyle);
    CHECK(Canvas::OfClient(f.button).Count(::GetSysColor(COLOR_BTNFACE)) ==
          Canvas::OfClient(reference).Count(::GetSysColor(COLOR_BTNFACE)));
    f.button.ShowWindow(SW_HIDE);
    for (DWORD type = 0; type <= BS_TYPEMASK; ++type) {
        f.button.ModifyStyle(BS_TYPEMASK, type);
        CHECK(f.button.GetButtonKind() == kinds[type]);
    }
}

TEST_CASE("radio button: the box shows check, press and disabling") {
    const struct {
        int check;
        int resting, pressed, disabled;
    } cases[] = {{BST_UNCHECKED, 1, 3, 3}, {BST_CHECKED, 0, 2, 4}, {BST_INDETERMINATE, 5, 5, 6}};
    for (const auto& [check, resting, pressed, disabled] : cases) {
        Fixture f{BS_3STATE};
        f.button.SetImageList(f.faces.get());
        f.button.SetCheck(check);
        CHECK(f.Shown().BoundsOf(kFaces[resting]) == RECT{0, 24, 12, 36});
        MouseDown(f.button, kOnBox);
        CHECK(f.Shown().At(kOnBox) == kFaces[pressed]);
        MouseUp(f.button, kOnBox);
        CHECK(f.host.TakeCommands() == std::vector<WORD>{BN_CLICKED});
        f.button.EnableWindow(FALSE);
        CHECK(f.Shown().At(kOnBox) == kFaces[disabled]);
    }
}

TEST_CASE("radio button: a check stays visible without an image for it") {
    Fixture box{BS_3STATE};
    const UniqueImageList five = MakeImageList({12, 12}, {kFaces.begin(), kFaces.begin() + 5});
    box.button.SetImageList(five.get());
    box.button.SetCheck(BST_INDETERMINATE);
    CHECK(box.Shown().At(kOnBox) == kFaces[ZOR_BOX_CHECKED]);

    Fixture radio{BS_RADIOBUTTON | WS_DISABLED};
    const Canvas unchecked = radio.Shown();
    radio.button.SetCheck(BST_CHECKED);
    CHECK_FALSE(radio.Shown().SameColorsAs(unchecked));
}

TEST_CASE("radio button: the caption wraps by style or format, may be markup, and follows new text") {
    Fixture f{BS_CHECKBOX | BS_MULTILINE, L"a caption with so many words that it needs a second line"};
    const UniqueImageList blank = MakeImageList({12, 12}, {kWhite, kWhite});
    f.button.SetImageList(blank.get());
    const auto ink = [&] { return f.Shown().BoundsOfAllBut(kWhite); };
    CHECK(Height(ink()) > 20);
    CHECK(ink().left >= 18);
    f.button.SetTextFormat(DT_SINGLELINE | DT_VCENTER);
    f.button.Invalidate();
    CHECK(Height(ink()) < 20);

    f.button.EnableMarkup(TRUE);
    f.button.SetMarkupImageList(f.faces.get());
    f.button.SetWindowText(L"<ilst index=99999 objid=7>");
    CHECK(f.button.SetImageIndex(7, 2, TRUE) == 2);
    CHECK(f.Shown().Count(kBlue) == 12 * 12);
    CHECK(CZorRadioButton{}.SetImageIndex(7, 2, TRUE) == -1);
}

TEST_CASE("radio button: in UI style 2 the focus rectangle follows the UI state") {
    const ScopedUIStyle style{UIStyle::kSystemAlways};
    Fixture f{BS_RADIOBUTTON};
    const Canvas unfocused = f.Shown();
    f.button.SetFocus();
    f.button.Send(WM_UPDATEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS));
    CHECK(f.Shown().SameColorsAs(unfocused));
    f.button.Send(WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS));
    CHECK_FALSE(f.Shown().SameColorsAs(unfocused));
}

TEST_CASE("group box: the frame is a rectangle, or rounded or a bitmap from the caption's middle down") {
    Fixture f{BS_GROUPBOX | BS_RIGHT, L"Caption"};
    f.button.SetFrameColor(kRed);
    CHECK(f.Shown().BoundsOf(kRed) == RECT{0, 0, 160, 60});

    const int captionHeight = FontMetrics(CZorSkinMgrUILib::GetUIFont()).tmHeight;
    f.button.SetFrameColor(kGreen);
    f.button.SetBkColor(kYellow);
    f.button.SetGroupStyle(ZOR_GROUP_ROUNDED);
    CHECK(f.Shown().BoundsOf(kGreen) == RECT{0, captionHeight / 2, 160, 60});
    CHECK(f.Shown().At(0, 59) != kGreen);
    CHECK(f.Shown().BoundsOf(kYellow).right == 160 - 7);

    const UniqueBitmap bitmap = MakeStrip({8, 8}, {kBlue});
    f.button.SetGroupBkBitmap(bitmap.get());
    CHECK(f.Shown().BoundsOf(kBlue) == RECT{0, captionHeight / 2, 160, 60});
}

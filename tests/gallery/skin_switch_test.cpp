// What docs/skins.md shows: its recipe for showing a new skin in windows that are open already, step by step, and the
// second skin that comes with the library.
#include "control_page.h"
#include "frames/framed_window.h"
#include "support/skins.h"
#include "support/testing.h"

#include <zorui/zorui.h>

#include <memory>
#include <optional>

namespace {

constexpr COLORREF kNewBackground = RGB(10, 20, 30);
constexpr COLORREF kNewFace = RGB(0, 160, 0);
constexpr COLORREF kNewFill = RGB(0, 0, 200);
constexpr COLORREF kNewBox = RGB(200, 0, 200);
constexpr COLORREF kNewArrow = RGB(0, 200, 200);
constexpr COLORREF kNewIdleFrame = RGB(1, 2, 3);
constexpr COLORREF kNewLitFrame = RGB(4, 5, 6);
constexpr SIZE kNewFaceSize{20, 25};
constexpr RECT kButton{10, 10, 110, 35};
constexpr RECT kSkinnedButton{120, 10, 220, 35};
constexpr RECT kProgress{10, 50, 210, 60};
constexpr RECT kCheck{10, 70, 110, 90};
constexpr RECT kCombo{150, 50, 290, 150};
constexpr RECT kEdit{120, 70, 220, 92};
constexpr POINT kOnCaption{150, 12};

/// A window that holds controls, made before the switch.
class Form : public ControlPage {
public:
    void Fill() {
        m_button.Create(m_hWnd, kButton, L"", 0, 0, IDOK);
        m_button.SetImageList(CZorSkinMgrUILib::GetButtonBkImageList());
        m_skinnedButton.Create(m_hWnd, kSkinnedButton, L"");
        m_progress.Create(m_hWnd, kProgress);
        m_progress.SetRange(0, 100);
        m_progress.SetPos(100);
        m_check.Create(m_hWnd, kCheck, L"", kChildWindowStyle | BS_AUTOCHECKBOX);
        m_combo.Create(m_hWnd, kCombo, nullptr, kChildWindowStyle | CBS_DROPDOWNLIST);
        m_edit.Create(m_hWnd, kEdit, L"", kChildWindowStyle, WS_EX_CLIENTEDGE);
    }

    /// After LoadSkin: what took the skin's colours and pictures by a setter takes them again.
    void TakeNewSkin() {
        CZorPaintBkgnd::SetBkColor(CZorSkinMgrUILib::GetBkColor());
        SetTextBkColor(CZorSkinMgrUILib::GetBkColor());
        m_button.SetImageList(CZorSkinMgrUILib::GetButtonBkImageList());
        m_edit.SetTopLeftColor(CZorSkinMgrUILib::GetNormalBorderColor());
        m_edit.SetBottomRightColor(CZorSkinMgrUILib::GetNormalBorderColor());
    }

    /// The skinned controls took their pictures when they were made.
    void GiveSkinnedControlsNewPictures() {
        m_check.SetImageList(CZorSkinMgrUILib::GetCheckImageList());
        m_combo.SetArrowImageList(CZorSkinMgrUILib::GetComboArrowImageList());
    }

    CZorButtonEx m_button;
    CZorUIControlButton m_skinnedButton;
    CZorProgressBar m_progress;
    CZorUIControlCheckbox m_check;
    CZorUIControlComboBox m_combo;
    CZorEditBox m_edit;
};

void RepaintAll(std::initializer_list<HWND> topLevelWindows) {
    for (const HWND window : topLevelWindows) {
        ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
}

} // namespace

TEST_CASE("after a switch, setters, frames made again and a repaint show the new skin in the windows that are open") {
    const ScopedUIStyle style{UIStyle::kClassic};
    HostWindow host;
    Form form;
    form.Create(host, {0, 0, 300, 100});
    form.Fill();
    auto framed = std::make_unique<FramedWindow<>>();
    framed->Open();
    const Color oldBackground = Canvas::OfClient(form).At(290, 90);
    const POINT onEditFrame{0, Height(kEdit) / 2};
    const Color oldEditFrame = Canvas::OfWindow(form.m_edit).At(onEditFrame);
    REQUIRE(Canvas::OfWindow(*framed).At(kOnCaption) != kRed);

    MadeUpSkin skin;
    skin.AddString(ZOR_IDS_COLOR_BACKGROUND, L"10,20,30")
        .AddString(ZOR_IDS_COLOR_NORMAL_BORDER, L"1,2,3")
        .AddString(ZOR_IDS_COLOR_HOT_BORDER, L"4,5,6")
        .AddStrip(ZOR_IDB_BUTTON, kNewFaceSize, std::vector(ZOR_BUTTON_STATE_COUNT, kNewFace))
        .AddStrip(ZOR_IDB_PROGRESS, {8, 10}, {kWhite, kNewFill})
        .AddStrip(ZOR_IDB_CHECK, {13, 13}, std::vector(5, kNewBox))
        .AddStrip(ZOR_IDB_COMBO_ARROW, {9, 9}, std::vector(ZOR_BUTTON_STATE_COUNT, kNewArrow));
    AddFramePictures(skin);
    skin.Load();
    CHECK(Canvas::OfClient(form).At(290, 90) == oldBackground);
    RepaintAll({host});
    CHECK(Canvas::OfWindow(form.m_edit).At(onEditFrame) == oldEditFrame);

    // What the host handed over by a setter, it hands over again.
    form.TakeNewSkin();
    // The rest asks the skin again when it paints, but for what took its pictures when it was made.
    RepaintAll({host, *framed});
    const Canvas shown = Canvas::AsShown(form);
    CHECK(shown.At(290, 90) == kNewBackground);
    CHECK(shown.Count(kNewFace, kButton) > Width(kButton) * Height(kButton) / 2);
    // The skinned push button takes the size of its faces.
    CHECK(shown.Count(kNewFace, kSkinnedButton) == kNewFaceSize.cx * kNewFaceSize.cy);
    CHECK(shown.Count(kNewFill, kProgress) > 0);
    CHECK(shown.Count(kNewBox, kCheck) == 0);
    CHECK(shown.Count(kNewArrow, kCombo) == 0);
    CHECK(Canvas::OfWindow(*framed).At(kOnCaption) != kRed);
    // The edit's idle frame took the skin's normal border colour; its lit frame asks the skin when it paints.
    CHECK(Canvas::OfWindow(form.m_edit).At(onEditFrame) == kNewIdleFrame);
    form.m_edit.SetFocus();
    CHECK(Canvas::OfWindow(form.m_edit).At(onEditFrame) == kNewLitFrame);

    // A frame takes the skin's pictures when its object is made: a new window of the same object keeps the old.
    framed->DestroyWindow();
    framed->Open();
    CHECK(Canvas::OfWindow(*framed).At(kOnCaption) != kRed);
    framed = std::make_unique<FramedWindow<>>();
    framed->Open();
    form.GiveSkinnedControlsNewPictures();

    RepaintAll({host, *framed});
    const Canvas remade = Canvas::AsShown(form);
    CHECK(remade.Count(kNewBox, kCheck) == 13 * 13);
    CHECK(remade.Count(kNewArrow, kCombo) == 9 * 9);
    CHECK(Canvas::OfWindow(*framed).At(kOnCaption) == kRed);
}

TEST_CASE("a skin folder gives no UI font: a button made after a switch to one draws in the system font until the "
          "host hands it one") {
    const ScopedUIStyle style{UIStyle::kClassic};
    HostWindow host;
    ControlPage page;
    page.Create(host, {0, 0, 300, 130});
    const auto make = [&page](CZorButtonEx& button, int top) {
        button.Create(page, {10, top, 200, top + 30}, L"Heavy words");
    };
    CZorButtonEx before;
    make(before, 10);
    REQUIRE(CZorSkinMgrUILib::GetUIFont());
    CHECK(before.GetUsedFont() == CZorSkinMgrUILib::GetUIFont());
    const Canvas beforeSwitch = Canvas::AsShown(before);

    MadeUpSkin folder;
    folder.LoadAsDirectory();
    CHECK_FALSE(CZorSkinMgrUILib::GetUIFont());
    CZorButtonEx after;
    make(after, 50);
    CHECK_FALSE(after.GetUsedFont());
    CZorButtonEx inSystemFont;
    make(inSystemFont, 90);
    inSystemFont.SetTextFont(static_cast<HFONT>(::GetStockObject(SYSTEM_FONT)));
    CHECK(Canvas::AsShown(after).SameColorsAs(Canvas::AsShown(inSystemFont)));
    // The button kept from before took its font when it was made.
    before.RedrawWindow();
    CHECK(Canvas::AsShown(before).SameColorsAs(beforeSwitch));

    // The resource module's font, whatever the skin.
    const UniqueFont hostFont{GetDefaultUIFont()};
    after.SetTextFont(hostFont.get());
    CHECK(Canvas::AsShown(after).SameColorsAs(beforeSwitch));
}

TEST_CASE(
    "a frame kept from before a switch shows the new skin's pictures when it is handed them, in its old thickness; "
    "null hands back those that it took when it was made") {
    const ScopedUIStyle style{UIStyle::kClassic};
    FramedWindow<> framed;
    framed.Open();
    const RECT oldThickness = framed.GetFrameMetrics();
    const Color oldCaption = framed.FrameColorAt(kOnCaption);
    REQUIRE(oldThickness != kFrameThickness);
    REQUIRE(oldCaption != kRed);
    // The default skin rounds its corners; the new one cuts off a single pixel.
    REQUIRE_FALSE(Covers(framed, {1, 0}));

    const FrameSkin skin;
    using Skin = CZorSkinMgrUILib;
    const DWORD all = ZorFrameOptions::kTop | ZorFrameOptions::kLeft | ZorFrameOptions::kBottom |
                      ZorFrameOptions::kRight | ZorFrameOptions::kButtons;
    ZorFrameOptions options{.mask = all,
                            .top = Skin::GetBorderTopBitmap(),
                            .left = Skin::GetBorderLeftBitmap(),
                            .bottom = Skin::GetBorderBottomBitmap(),
                            .right = Skin::GetBorderRightBitmap(),
                            .buttons = Skin::GetCapButtonsBitmap()};
    framed.Send(ZOR_UM_NCFRAME_SETOPTIONS, &options);
    framed.RedrawWindow(RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    CHECK(Canvas::OfWindow(framed).At(kOnCaption) == kRed);
    CHECK(ThicknessAroundClient(framed) == oldThickness);
    CHECK_FALSE(Covers(framed, {1, 0}));

    // The corners are the skin manager's, which follow the skin: the next size change shows the new ones.
    framed.SetWindowPos(nullptr, {0, 0, 320, 220}, SWP_NOMOVE | SWP_NOZORDER);
    CHECK(ThicknessAroundClient(framed) == oldThickness);
    CHECK_FALSE(Covers(framed, {0, 0}));
    CHECK(Covers(framed, {1, 0}));

    const ZorFrameOptions newSkin = options;
    options = {.mask = all};
    framed.Send(ZOR_UM_NCFRAME_SETOPTIONS, &options);
    framed.RedrawWindow(RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    CHECK(Canvas::OfWindow(framed).At(kOnCaption) == oldCaption);

    // A frame made while the skin had no borders is plain, and stays so.
    std::optional<FramedWindow<>> plain;
    {
        MadeUpSkin withoutBorders;
        withoutBorders.Load();
        plain.emplace();
    }
    plain->Open();
    plain->Send(ZOR_UM_NCFRAME_SETOPTIONS, &newSkin);
    plain->RedrawWindow(RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    CHECK(Canvas::OfWindow(*plain).At(kOnCaption) != kRed);
}

TEST_CASE("the classic skin beside the library has the check box of five images that UI styles 0 and 1 cut") {
    const ScopedUIStyle style{UIStyle::kClassic};
    const auto checkImageWidth = [] {
        int width = 0;
        int height = 0;
        ::ImageList_GetIconSize(CZorSkinMgrUILib::GetCheckImageList(), &width, &height);
        return width;
    };
    std::wstring classic = GetUILibResPath();
    classic.replace(classic.rfind(L'\\') + 1, std::wstring::npos, L"ClassicSkin.DLL");
    REQUIRE(GetSkinMgr()->LoadSkin(classic.c_str()));
    CHECK(::ImageList_GetImageCount(CZorSkinMgrUILib::GetCheckImageList()) == 5);
    CHECK(checkImageWidth() == 16);

    // The strip of style 2, cut into five.
    REQUIRE(GetSkinMgr()->LoadSkin(GetUILibResPath().c_str()));
    CHECK(checkImageWidth() == 7 * 16 / 5);
}

// The recipe of docs/skins.md for showing a new skin in windows that are open already, step by step.
#include "control_page.h"
#include "frames/framed_window.h"
#include "support/skins.h"
#include "support/testing.h"

#include <zorui/zorui.h>

#include <memory>

namespace {

constexpr COLORREF kNewBackground = RGB(10, 20, 30);
constexpr COLORREF kNewFace = RGB(0, 160, 0);
constexpr COLORREF kNewFill = RGB(0, 0, 200);
constexpr COLORREF kNewBox = RGB(200, 0, 200);
constexpr COLORREF kNewArrow = RGB(0, 200, 200);
constexpr SIZE kNewFaceSize{20, 25};
constexpr RECT kButton{10, 10, 110, 35};
constexpr RECT kSkinnedButton{120, 10, 220, 35};
constexpr RECT kProgress{10, 50, 210, 60};
constexpr RECT kCheck{10, 70, 110, 90};
constexpr RECT kCombo{150, 50, 290, 150};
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
    }

    /// After LoadSkin: what took the skin's colours and pictures by a setter takes them again.
    void TakeNewSkin() {
        CZorPaintBkgnd::SetBkColor(CZorSkinMgrUILib::GetBkColor());
        SetTextBkColor(CZorSkinMgrUILib::GetBkColor());
        m_button.SetImageList(CZorSkinMgrUILib::GetButtonBkImageList());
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
    REQUIRE(Canvas::OfWindow(*framed).At(kOnCaption) != kRed);

    MadeUpSkin skin;
    skin.AddString(ZOR_IDS_COLOR_BACKGROUND, L"10,20,30")
        .AddStrip(ZOR_IDB_BUTTON, kNewFaceSize, std::vector(ZOR_BUTTON_STATE_COUNT, kNewFace))
        .AddStrip(ZOR_IDB_PROGRESS, {8, 10}, {kWhite, kNewFill})
        .AddStrip(ZOR_IDB_CHECK, {13, 13}, std::vector(5, kNewBox))
        .AddStrip(ZOR_IDB_COMBO_ARROW, {9, 9}, std::vector(ZOR_BUTTON_STATE_COUNT, kNewArrow));
    AddFramePictures(skin);
    skin.Load();
    CHECK(Canvas::OfClient(form).At(290, 90) == oldBackground);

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

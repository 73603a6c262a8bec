// The recipe of docs/skins.md for showing a new skin in windows that are open already.
#include "support/skins.h"
#include "support/testing.h"

#include <zorui/zorui.h>

namespace {

constexpr COLORREF kNewBackground = RGB(10, 20, 30);
constexpr COLORREF kNewFace = RGB(0, 160, 0);
constexpr COLORREF kNewFill = RGB(0, 0, 200);

/// A window that holds controls, made before the switch.
class Form : public CWindowImpl<>, public CZorPaintBkgnd, public CZorTransparentButtonBk {
public:
    Form() : CZorPaintBkgnd(this), CZorTransparentButtonBk(this) {}

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .Chain<CZorPaintBkgnd>()
            .Chain<CZorTransparentButtonBk>()
            .ReflectNotifications()
            .Handled();
    }

    void Fill() {
        m_button.Create(m_hWnd, {10, 10, 110, 35}, L"", 0, 0, IDOK);
        m_button.SetImageList(CZorSkinMgrUILib::GetButtonBkImageList());
        m_progress.Create(m_hWnd, {10, 50, 210, 60});
        m_progress.SetRange(0, 100);
        m_progress.SetPos(100);
    }

    /// After LoadSkin: what took the skin's colours and pictures by a setter takes them again.
    void TakeNewSkin() {
        CZorPaintBkgnd::SetBkColor(CZorSkinMgrUILib::GetBkColor());
        SetTextBkColor(CZorSkinMgrUILib::GetBkColor());
        m_button.SetImageList(CZorSkinMgrUILib::GetButtonBkImageList());
    }

    CZorButtonEx m_button;
    CZorProgressBar m_progress;
};

} // namespace

TEST_CASE("after a switch, setters and a repaint show the new skin in the windows that are open") {
    HostWindow host;
    Form form;
    form.Create(host, {0, 0, 300, 100});
    form.Fill();
    const Color oldBackground = Canvas::OfClient(form).At(290, 90);

    MadeUpSkin skin;
    skin.AddString(ZOR_IDS_COLOR_BACKGROUND, L"10,20,30")
        .AddStrip(ZOR_IDB_BUTTON, {20, 25}, {kNewFace, kNewFace, kNewFace, kNewFace, kNewFace})
        .AddStrip(ZOR_IDB_PROGRESS, {8, 10}, {kWhite, kNewFill})
        .Load();
    CHECK(Canvas::OfClient(form).At(290, 90) == oldBackground);

    form.TakeNewSkin();
    ::RedrawWindow(host, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    const Canvas shown = Canvas::AsShown(form);
    CHECK(shown.At(290, 90) == kNewBackground);
    CHECK(shown.Count(kNewFace, {10, 10, 110, 35}) > 100 * 25 / 2);
    CHECK(shown.Count(kNewFill, {10, 50, 210, 60}) > 0);
}

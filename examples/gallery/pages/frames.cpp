#include "gallery.h"
#include "resource.h"

#include <zorui/controls/bitmap_button.h>
#include <zorui/core/skin_manager.h>
#include <zorui/frames/alpha_frame.h>
#include <zorui/frames/dialog.h>
#include <zorui/toolkit/pixel_buffer.h>

#include <algorithm>

using namespace zorui;

namespace {

/// All that a window needs for the skinned frame: the mixin as a base and in its map.
template <class Frame>
class FramedWindow : public CWindowImpl<>, public Frame, public CZorPaintBkgnd {
public:
    FramedWindow() : Frame(this), CZorPaintBkgnd(this) {}

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .template Chain<Frame>()
            .template Chain<CZorPaintBkgnd>()
            .Handled();
    }
};

/// A frame bitmap of one premultiplied colour, for the active and the inactive state alike.
PixelBuffer MakeGlass(SIZE size) {
    PixelBuffer glass{size};
    std::ranges::fill(glass.Pixels(), MakePixel(20, 62, 98, 170));
    return glass;
}

class FramesPage : public gallery::Page {
public:
    ~FramesPage() override { m_glassWindow.DestroyWindow(); }

    void Populate() override {
        AddHeading({24, 16}, L"CZorNCDrawBase");
        Show(m_samples[0], {24, 48}, L"Active", WS_OVERLAPPEDWINDOW);
        m_samples[0].Send(WM_SETICON, ICON_SMALL, CZorSkinMgrUILib::GetInfoIcon());
        Show(m_samples[1], {280, 48}, L"Inactive", WS_OVERLAPPEDWINDOW, FALSE);
        Show(m_samples[2], {536, 48}, L"A title that is too long for its caption", WS_CAPTION | WS_SYSMENU);

        Show(m_samples[3], {24, 184}, L"Collapsed", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
        m_samples[4].SetCaptionButtonMode(CZorNCDrawBase::kShowDisabledButtons);
        Show(m_samples[4], {280, 184}, L"Disabled", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
        Show(m_samples[5], {536, 184}, L"No buttons", WS_CAPTION);

        AddHeading({24, 328}, L"CZorDialog and CZorNCDrawAlpha");
        m_dialogButton.Create(m_hWnd, {24, 360, 164, 385}, L"Open a dialog", kButtonStyle, 0, kOpenDialog);
        m_glassButton.Create(m_hWnd, {412, 360, 552, 385}, L"Open an alpha frame", kButtonStyle, 0, kOpenGlass);
    }

    void Pose() override {
        m_samples[0].Send(WM_NCMOUSEMOVE, HTCLOSE, PackPoint(ToScreen(POINT{248, 62})));
        OpenGlassWindow();
        m_dialog.Create(m_hWnd, ::GetModuleHandleW(nullptr));
        m_dialog.SetWindowPos(nullptr, ToScreen(RectAt({24, 400}, {})), SWP_NOSIZE | SWP_SHOWWINDOW);
    }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .OnCommand(kOpenDialog, [&] { m_dialog.DoModal(::GetModuleHandleW(nullptr)); })
            .OnCommand(kOpenGlass, &FramesPage::OpenGlassWindow)
            .Chain<Page>()
            .Handled();
    }

private:
    enum Command : WORD { kOpenDialog = 100, kOpenGlass };
    static constexpr DWORD kButtonStyle = kChildWindowStyle | WS_TABSTOP;

    void Show(FramedWindow<CZorNCDrawBase>& sample, POINT at, const wchar_t* title, DWORD style, BOOL active = TRUE) {
        sample.Create(m_hWnd, RectAt(at, {240, 120}), title, kChildWindowStyle | style);
        sample.Send(WM_NCACTIVATE, active); // The system activates only top-level windows.
    }

    void OpenGlassWindow() {
        CZorNCDrawBase& host = m_glassWindow;
        CZorNCDrawBase& frame = m_glassWindow.GetFrameWindow();
        for (CZorNCDrawBase* each : {&host, &frame}) {
            each->SetCaptionBitmap(m_glassCaption.Bitmap());
            each->SetLeftBitmap(m_glassBorder.Bitmap());
            each->SetRightBitmap(m_glassBorder.Bitmap());
            each->SetBottomBitmap(m_glassBorder.Bitmap());
        }
        m_glassWindow.Create(m_hWnd, ToScreen(RectAt({412, 400}, {320, 180})), nullptr,
                             WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME);
        m_glassWindow.ShowWindow(SW_SHOW);
    }

    FramedWindow<CZorNCDrawBase> m_samples[6];
    CZorBmpButton m_dialogButton;
    CZorBmpButton m_glassButton;
    CZorDialog m_dialog{IDD_SAMPLE};
    const PixelBuffer m_glassCaption = MakeGlass({16, 60});
    const PixelBuffer m_glassBorder = MakeGlass({16, 16});
    FramedWindow<CZorNCDrawAlpha> m_glassWindow;
};

const gallery::Listing<FramesPage> listing{gallery::Section::kFrames, L"frames", L"Frames and dialogs"};

} // namespace

#include "framed_window.h"

#include <zorui/core/skin_manager.h>
#include <zorui/frames/dialog.h>

namespace {

// The templates of dialogs.rc.
constexpr WORD kWithGroupBox = 1;
constexpr WORD kWithoutCaption = 2;
constexpr int kGroupBox = 100;
constexpr int kPushButton = 101;

const HINSTANCE kModule = ::GetModuleHandleW(nullptr);

/// Runs `whileOpen` from inside the modal loop.
class ScriptedDialog : public CZorDialog {
public:
    using CZorDialog::CZorDialog;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .Chain<CZorDialog>()
            .Observe(WM_INITDIALOG, [&] { Post(WM_APP, 0, lParam); })
            .On(WM_APP, [&] { whileOpen(lParam); })
            .Handled();
    }

    std::function<void(LPARAM initParam)> whileOpen;
};

BOOL CALLBACK StopAtFirstProperty(HWND, LPCWSTR, HANDLE) {
    return FALSE;
}

// SetWindowTheme leaves its arguments in the window's properties.
bool HasOwnTheme(HWND window) {
    return ::EnumPropsW(window, StopAtFirstProperty) != -1;
}

} // namespace

TEST_CASE("dialog: it gets the frame and background, keeps its client size and opens centred") {
    FrameSkin skin;
    HostWindow parent;
    const CWindow plain = ::CreateDialogW(kModule, MAKEINTRESOURCEW(kWithGroupBox), parent, nullptr);
    CZorDialog dialog{kWithGroupBox};
    REQUIRE(dialog.Create(parent, kModule));

    CHECK(ThicknessAroundClient(dialog) == kFrameThickness);
    CHECK(dialog.ClientRect() == plain.ClientRect());
    CHECK(dialog.HasExStyle(WS_EX_DLGMODALFRAME));
    CHECK(std::abs(CenterOf(dialog.WindowRect()).x - CenterOf(parent.WindowRect()).x) <= 1);
    CHECK(HasOwnTheme(dialog.GetDlgItem(kGroupBox)));
    CHECK_FALSE(HasOwnTheme(dialog.GetDlgItem(kPushButton)));

    dialog.ShowWindow(SW_SHOW);
    CHECK(Canvas::OfClient(dialog).At(1, 1) == CZorSkinMgrUILib::GetBkColor());
    CHECK(dialog.GetDlgItem(kPushButton).HasFocus());
    CHECK_FALSE(Covers(dialog, {0, 0}));

    dialog.Send(WM_SYSCOMMAND, SC_CLOSE);
    CHECK(dialog.IsWindow());
    CHECK_FALSE(dialog.IsWindowVisible());
    dialog.DestroyWindow();
    plain.DestroyWindow();
}

TEST_CASE("dialog: the mouse moves, sizes, maximizes and closes it by the skinned frame") {
    CZorDialog dialog{kWithGroupBox};
    REQUIRE(dialog.Create(nullptr, kModule));
    dialog.ModifyStyle(0, WS_OVERLAPPEDWINDOW, SWP_FRAMECHANGED);
    dialog.MoveWindow({100, 100, 400, 300});
    dialog.ShowWindow(SW_SHOW);
    const auto drag = [](POINT from, POINT to) {
        QueueMouseMove(from);
        QueueMouseButton(Button::kLeft, true);
        QueueMouseMove(to);
        QueueMouseButton(Button::kLeft, false);
        PumpMessages();
    };
    drag({200, 115}, {250, 135});
    CHECK(dialog.WindowRect() == RECT{150, 120, 450, 320});
    drag({448, 200}, {400, 200}); // Inwards: input that is queued outside the window never reaches it.
    CHECK(dialog.WindowRect().right < 410);

    const auto clickButton = [&](int fromRight) { Click(dialog, {dialog.ClientRect().right - fromRight, -15}); };
    clickButton(45);
    CHECK(dialog.HasStyle(WS_MAXIMIZE));
    clickButton(15);
    CHECK_FALSE(dialog.IsWindowVisible());
    dialog.DestroyWindow();
}

TEST_CASE("dialog: without a caption it has no skinned frame") {
    CZorDialog dialog{kWithoutCaption};
    REQUIRE(dialog.Create(nullptr, kModule));
    CHECK(ThicknessAroundClient(dialog) == RECT{});
    CHECK_FALSE(ShapeOf(dialog));
    dialog.DestroyWindow();
}

TEST_CASE("dialog: a modal run refuses a second one, ends with closing, and can be repeated") {
    HostWindow parent;
    ScriptedDialog dialog{kWithGroupBox};
    dialog.whileOpen = [&](LPARAM initParam) {
        CHECK(initParam == 42);
        CHECK(dialog.DoModal(kModule, parent) == -1);
        CHECK_FALSE(dialog.Create(parent, kModule));
        const CZorDialog copy = dialog;
        CHECK_FALSE(copy.IsWindow());
        CHECK_FALSE(copy.IsModal());
        dialog.Send(WM_CLOSE);
    };
    CHECK(dialog.DoModal(kModule, parent, 42) == IDCANCEL);
    CHECK(dialog.m_hWnd == nullptr);
    CHECK(dialog.DoModal(kModule, parent, 42) == IDCANCEL);
}

TEST_CASE("dialog: without a template of its own only the base class finds one") {
    ScriptedDialog dialog;
    dialog.whileOpen = [&](LPARAM) { dialog.EndDialog(IDOK); };
    CHECK(dialog.DoModal(kModule) == -1);
    CHECK_FALSE(dialog.Create(nullptr, kModule));
    CHECK(dialog.CZorDialogImpl::DoModal() == -1);
    CHECK(dialog.CZorDialogImpl::DoModal(kModule) == IDOK);
}

TEST_CASE("dialog: a copy frames its own window and outlives its source") {
    auto source = std::make_unique<CZorDialog>(kWithGroupBox);
    const UniqueBitmap top = MakeStrip({10, 80}, {kCyan});
    source->SetCaptionBitmap(top.get());
    CZorDialog copy = *source;
    source.reset();
    REQUIRE(copy.Create(nullptr, kModule));
    CHECK(ThicknessAroundClient(copy).top == 40);
    CHECK(Covers(copy, {0, 0}));
    copy.DestroyWindow();
}

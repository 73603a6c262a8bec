#include "support/testing.h"

#include <zorui/core/window_helpers.h>
#include <zorui/frames/panel.h>

namespace {

constexpr RECT kBounds{20, 30, 280, 180};
constexpr int kTitleHeight = 17;
constexpr COLORREF kFrameColor = RGB(38, 71, 107);

/// The colour of the image with this index in the buttons' lists.
constexpr COLORREF Cell(int index) {
    return RGB(20 * index, 200, 0);
}

UniqueImageList MakeCells(int count) {
    std::vector<COLORREF> colors;
    for (int index = 0; index < count; ++index) {
        colors.push_back(Cell(index));
    }
    return MakeImageList({15, 15}, colors);
}

class RecordingPanel : public CZorPanel {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .Observe(WM_COMMAND, [this](const Message& message) { commands.push_back(message.CommandId()); })
            .On(WM_NCLBUTTONDOWN, [this](const Message& message) { drags += message.wParam == HTCAPTION; })
            .Chain<CZorPanel>()
            .Handled();
    }
    void OnFloatChanged() override { ++floatChanges; }

    std::vector<WORD> commands;
    int drags = 0;
    int floatChanges = 0;
};

struct Docked {
    Docked() {
        // One list before creation and one after: both orders must work.
        panel.SetRollUpImageList(rollUpImages.get());
        panel.Create(host, kBounds);
        panel.SetCloseImageList(closeImages.get());
    }
    ~Docked() { panel.DestroyWindow(); }

    Color RollUpFace() { return Canvas::OfClient(panel.GetRollUpButton()).At(7, 7); }
    Color CloseFace() { return Canvas::OfClient(panel.GetCloseButton()).At(7, 7); }

    /// How thick the frame is on each side.
    RECT Frame() const {
        const RECT window = panel.WindowRect();
        const RECT client = panel.ToScreen(panel.ClientRect());
        return {client.left - window.left, client.top - window.top, window.right - client.right,
                window.bottom - client.bottom};
    }

    UniqueImageList rollUpImages = MakeCells(8);
    UniqueImageList closeImages = MakeCells(6);
    HostWindow host;
    RecordingPanel panel;
};

} // namespace

TEST_CASE_FIXTURE(Docked, "panel: floats where it is and docks back, also after floating twice") {
    const RECT onScreen = panel.WindowRect();
    CHECK(::GetPropW(panel, kNotMinimizedAfterSharingProp));
    panel.SetFloating(TRUE, TRUE, TRUE);
    CHECK(::GetAncestor(panel, GA_PARENT) == ::GetDesktopWindow());
    CHECK(panel.HasStyle(WS_POPUP | WS_THICKFRAME));
    CHECK(panel.HasExStyle(WS_EX_TOPMOST));
    CHECK(panel.WindowRect() == onScreen);
    CHECK(Frame() == RECT{2, 1, 2, 13});

    panel.SetFloating(TRUE);
    panel.SetFloating(FALSE);
    CHECK(panel.GetParent() == host.m_hWnd);
    CHECK(panel.RectInParent() == kBounds);
    CHECK(Frame() == RECT{1, 1, 1, 1});
    CHECK(panel.floatChanges == 3);
}

TEST_CASE_FIXTURE(Docked, "panel: a panel that floats inside its parent keeps its place on the screen") {
    const RECT onScreen = panel.WindowRect();
    panel.SetFloating(TRUE, FALSE, FALSE);
    REQUIRE(::GetAncestor(panel, GA_PARENT) == host.m_hWnd);
    CHECK(panel.WindowRect() == onScreen);
    panel.RollUp(TRUE);
    CHECK(TopLeft(panel.WindowRect()) == TopLeft(onScreen));
    panel.RollUp(FALSE);
    CHECK(panel.WindowRect() == onScreen);
    panel.SetFloating(FALSE);
    CHECK(panel.RectInParent() == kBounds);
}

TEST_CASE_FIXTURE(Docked, "panel: rolling keeps the expanded size, however often it is asked for") {
    for (const BOOL floating : {FALSE, TRUE}) {
        panel.SetFloating(floating);
        const RECT expanded = panel.WindowRect();
        panel.RollUp(TRUE);
        panel.RollUp(TRUE);
        CHECK(panel.WindowRect() == RectAt(TopLeft(expanded), {Width(expanded), kTitleHeight}));
        CHECK(panel.GetPanelState() == ZOR_PANEL_ROLLED_UP);
        panel.RollUp(FALSE);
        CHECK(panel.WindowRect() == expanded);

        const RECT taller = Inflated(panel.RectInParent(), 0, 5);
        panel.MoveWindow(taller);
        panel.RollUp(FALSE);
        CHECK(panel.RectInParent() == taller);
    }
}

TEST_CASE_FIXTURE(Docked, "panel: a floating panel is dragged by its title and rolls down where it was dropped") {
    panel.Send(WM_LBUTTONDOWN, 0, PackPoint({60, 5}));
    panel.SetFloating(TRUE);
    panel.Send(WM_LBUTTONDOWN, 0, PackPoint({60, kTitleHeight}));
    CHECK(panel.drags == 0);

    const RECT expanded = panel.WindowRect();
    panel.RollUp(TRUE);
    CHECK(panel.GetBottomFrameWidth() == 1);
    panel.MoveWindow(Offset(panel.WindowRect(), 40, 25));
    panel.GetTitle().Send(WM_LBUTTONDOWN, 0, PackPoint({60, 5}));
    CHECK(panel.drags == 1);
    panel.RollUp(FALSE);
    CHECK(panel.WindowRect() == Offset(expanded, 40, 25));
    CHECK(panel.GetBottomFrameWidth() == 13);

    panel.SetBottomFrameWidth(6, TRUE);
    panel.SetFloating(TRUE);
    CHECK(Frame().bottom == 6);
}

TEST_CASE_FIXTURE(Docked, "panel: the buttons roll and hide it, and a double click rolls it only while allowed") {
    Click(panel.GetRollUpButton(), {7, 7});
    CHECK(panel.IsRolledUp());
    DoubleClick(panel, {60, 8});
    CHECK_FALSE(panel.IsRolledUp());

    CZorPanelChildWnd content{&panel};
    content.Create(panel, {0, 20, 100, 60});
    panel.EnableRollUp(FALSE);
    for (const HWND window : {panel.m_hWnd, panel.GetTitle().m_hWnd, content.m_hWnd}) {
        Send(window, WM_LBUTTONDBLCLK, 0, PackPoint({60, 8}));
        Send(window, WM_SYSCOMMAND, window == panel.GetTitle() ? 0 : SC_CLOSE);
        CHECK(panel.GetPanelState() == ZOR_PANEL_NORMAL);
    }
    CHECK(content.IsWindow());

    panel.Send(ZOR_UM_PANEL_CLOSE);
    CHECK(panel.GetPanelState() == ZOR_PANEL_HIDDEN);
    CHECK(panel.commands == std::vector{ZOR_ID_PANEL_ROLLUP, ZOR_ID_PANEL_ROLLUP, ZOR_ID_PANEL_CLOSE});
    panel.SetPanelState(ZOR_PANEL_ROLLED_UP);
    CHECK(panel.GetPanelState() == ZOR_PANEL_ROLLED_UP);
    panel.DestroyWindow();
    CHECK(panel.GetPanelState() == ZOR_PANEL_NO_WINDOW);
}

TEST_CASE_FIXTURE(Docked, "panel: the buttons' pictures follow state and highlight") {
    CHECK(RollUpFace() == Cell(0));
    CHECK(CloseFace() == Cell(2));
    CHECK_FALSE(panel.SetHighlight(TRUE));
    CHECK(RollUpFace() == Cell(6));
    panel.SetPanelState(ZOR_PANEL_ROLLED_UP);
    CHECK(RollUpFace() == Cell(4));
    CHECK(CloseFace() == Cell(0));
    CHECK(panel.SetHighlight(FALSE));
    CHECK(RollUpFace() == Cell(2));

    panel.SetRolledHighlight(TRUE);
    CHECK(RollUpFace() == Cell(4));
    panel.GetTitle().Send(WM_LBUTTONDBLCLK);
    panel.GetTitle().Send(WM_LBUTTONDBLCLK);
    CHECK(RollUpFace() == Cell(2));
}

TEST_CASE_FIXTURE(Docked, "panel: sizing stops at the minimum, and a fixed size does not give") {
    panel.SetFloating(TRUE);
    const struct {
        WPARAM edge;
        RECT expected;
    } cases[] = {{WMSZ_LEFT, {150, 300, 350, 340}},
                 {WMSZ_TOP, {300, 240, 350, 340}},
                 {WMSZ_TOPRIGHT, {300, 240, 500, 340}},
                 {WMSZ_BOTTOMLEFT, {150, 300, 350, 400}}};
    for (const auto& [edge, expected] : cases) {
        RECT dragged{300, 300, 350, 340};
        panel.Send(WM_SIZING, edge, &dragged);
        CHECK(dragged == expected);
    }
    panel.SetFixedSize(TRUE);
    panel.SetFloating(TRUE);
    RECT dragged{0, 0, 600, 600};
    panel.Send(WM_SIZING, WMSZ_RIGHT, &dragged);
    CHECK(dragged == panel.WindowRect());
    CHECK_FALSE(panel.HasStyle(WS_THICKFRAME));
}

TEST_CASE_FIXTURE(Docked, "panel: strip and frame are painted") {
    const UniqueImageList icons = MakeImageList({11, 11}, {kBlue});
    panel.SetTitle(std::wstring(300, L'W').c_str());
    panel.SetTitleIcon(icons.get(), 0);
    panel.GetTitle().SetTextColor(kRed);
    CHECK(panel.GetTitle().GetTitle().size() == 127);

    const Canvas strip = Canvas::OfClient(panel.GetTitle());
    CHECK(strip.BoundsOf(kBlue) == RECT{148, 3, 159, 14});
    CHECK(strip.Count(kRed, {28, 0, 148, kTitleHeight}) == strip.Count(kRed));
    CHECK(strip.Count(kRed) > 0);
    CHECK(strip.BoundsOf(RGB(168, 187, 199)) == RECT{166, 2, 167, 15});

    panel.SetFloating(TRUE, TRUE, TRUE);
    const Canvas window = Canvas::OfWindow(panel);
    const auto [width, height] = SizeOf(kBounds);
    CHECK(window.Count(kFrameColor, {0, height - 13, 50, height}) == 50 * 13);
    CHECK(window.At(width - 12, height - 3) == RGB(217, 229, 242));
}

TEST_CASE_FIXTURE(Docked, "panel: content is destroyed only when replaced, and a copy is a panel of its own") {
    CZorPanelChildWnd content{&panel};
    panel.SetContentWnd(content.Create(panel));
    panel.SetContentWnd(content);
    CHECK(content.IsWindow());

    CZorPanel copy{panel};
    copy.Create(host, Offset(kBounds, 300, 0));
    CHECK(copy.GetContentWnd() == nullptr);
    copy.Send(ZOR_UM_PANEL_CLOSE);
    CHECK(copy.GetPanelState() == ZOR_PANEL_HIDDEN);
    CHECK(panel.GetPanelState() == ZOR_PANEL_NORMAL);
    copy.DestroyWindow();
    CHECK(RollUpFace() == Cell(0));

    copy.Create(host, Offset(kBounds, 300, 0));
    static_cast<CZorPanel&>(panel) = copy;
    copy.DestroyWindow();
    CHECK(RollUpFace() == Cell(0));

    panel.SetContentWnd(nullptr);
    CHECK_FALSE(content.IsWindow());
}

/*
 * Opens two pop-up document windows over a gallery page, each with a menu bar and a toolbar
 * stacked in a rebar, the second one recoloured. Frame::Open builds the rebar, the toolbar and the
 * command bar in that order, because the command bar takes its icons from the toolbar's image
 * list. The frame stays hidden until a message it posts to itself arrives. A command that reaches
 * a frame ends up as a number in its title.
 */
#include "gallery.h"
#include "sample_menus.h"

#include <zorui/c_api.h>
#include <zorui/frames/skinned_frame.h>
#include <zorui/menus/command_bar.h>

using namespace gallery;
using namespace zorui;

namespace {

// WM_APP starts the range that Windows leaves to applications for private messages.
constexpr UINT kShowMessage = WM_APP;
constexpr SIZE kFrameSize{kPageSize.cx - 2 * kMargin, 380};
constexpr int kClassicFrameHeight = 110;

// Pairs each command with its index among the standard images of the common controls. Both the
// toolbar's buttons and the menu's icons are made from this table.
constexpr struct {
    SampleCommand command;
    int image;
} kCommandImages[] = {
    {kNewCommand, STD_FILENEW}, {kOpenCommand, STD_FILEOPEN}, {kSaveCommand, STD_FILESAVE}, {kPrintCommand, STD_PRINT}};

/// A skinned frame window whose rebar holds the command bar and a toolbar.
class Frame : public CWindowImpl<>, public CZorNCDrawBase {
public:
    Frame() : CZorNCDrawBase(this) {}
    // Destroys the window while the members that its messages use still exist; by the time the
    // base destructors run, they are gone.
    ~Frame() override { DestroyWindow(); }

    // The style lacks WS_VISIBLE, so the window is created hidden and the posted kShowMessage
    // shows it.
    void Open(HWND owner, const RECT& bounds) {
        Create(owner, bounds, L"Document", WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN);
        m_rebar.Create(m_hWnd, {}, nullptr, kChildWindowStyle | RBS_VARHEIGHT | CCS_NODIVIDER);
        ZorUI_DisableXPVisualStyle(m_rebar); // A visual style would hide the colours of the bands.
        CreateToolBar();
        CreateCommandBar();
        // InsertBand with -1 appends, so the order of these two calls puts the menu above the
        // toolbar. Both children must exist already, as AddBand asks them for their button height.
        AddBand(bar);
        AddBand(m_toolbar);
        bar.AddToolBar(m_toolbar);
        bar.PrepareRebar();
        // Later, so that it appears above a gallery that is itself only just opening.
        Post(kShowMessage);
    }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .Chain<CZorNCDrawBase>()
            .On(kShowMessage, [this] { ShowWindow(SW_SHOWNA); })
            .On(WM_SIZE, [this] { m_rebar.Send(WM_SIZE); })
            .On(WM_COMMAND, &Frame::OnCommand)
            .Handled();
    }

    CCommandBarXPCtrl bar;

private:
    void CreateToolBar() {
        m_toolbar.Create(m_rebar, {}, nullptr, kRebarChildStyle | TBSTYLE_FLAT);
        // Windows wants the structure size before the first button is added, so that it knows
        // which layout of TBBUTTON it is given.
        m_toolbar.SetButtonStructSize();
        m_toolbar.Send(TB_LOADIMAGES, IDB_STD_SMALL_COLOR, HINST_COMMCTRL);
        for (const auto& [command, image] : kCommandImages) {
            TBBUTTON button{};
            button.iBitmap = image;
            button.idCommand = command;
            button.fsState = command == kPrintCommand ? 0 : TBSTATE_ENABLED;
            // The zero from the initialiser would stand for the toolbar's first string; -1 stands
            // for none.
            button.iString = -1;
            m_toolbar.AddButtons(1, &button);
        }
    }

    void CreateCommandBar() {
        AppendFileItems(AppendPopup(m_menu.get(), L"&File", {}));
        AppendPopup(m_menu.get(), L"&Edit", {L"Cu&t\tCtrl+X", L"&Copy\tCtrl+C", L"&Paste\tCtrl+V"});
        AppendPopup(m_menu.get(), L"&View", {L"Zoom &in", L"Zoom &out"});
        AppendPopup(m_menu.get(), L"&Meeting", {L"&Leave"}, MF_GRAYED);
        AppendPopup(m_menu.get(), L"&Help", {L"&About"});

        bar.Create(m_rebar, {}, nullptr, kRebarChildStyle | TBSTYLE_WRAPABLE);
        bar.AttachMenu(m_menu.get());
        bar.SetHighlightItem(kUpgradeCommand);
        bar.SetImageSize({16, 16});
        bar.SetAlphaImages(TRUE);
        for (const auto& [command, image] : kCommandImages) {
            // ImageList_GetIcon makes a new icon that the caller has to destroy, which UniqueIcon
            // does at the end of each turn.
            const UniqueIcon icon{::ImageList_GetIcon(m_toolbar.GetImageList(), image, ILD_NORMAL)};
            bar.AddIcon(icon.get(), command);
        }
    }

    void AddBand(CToolBarCtrl child) const {
        // The mask says which fields the rebar reads: the child, its minimum size and the style. A
        // field set below without its mask bit would be ignored.
        auto band = CReBarCtrl::BandInfo(RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_STYLE);
        band.fStyle = RBBS_BREAK;
        band.hwndChild = child;
        band.cyMinChild = child.GetButtonSize().cy;
        m_rebar.InsertBand(-1, &band);
    }

    void OnCommand(Message& message) {
        SetWindowText((L"Document: command " + std::to_wstring(message.CommandId())).c_str());
    }

    UniqueMenu m_menu{::CreateMenu()};
    CReBarCtrl m_rebar;
    CToolBarCtrl m_toolbar;
};

class CommandBarPage : public Page {
public:
    void Populate() override {
        AddHeading({kMargin, kMargin}, L"CCommandBarXPCtrl in a frame's rebar: try the mouse, ALT, F10 and F6");
        // The frames are pop-up windows, which are placed in screen coordinates, hence ToScreen.
        // This one covers 56 to 436 on the page, clear of the heading at 456.
        m_frame.Open(m_hWnd, ToScreen(RectAt({kMargin, 56}, kFrameSize)));

        AddHeading({kMargin, 456}, L"Without the system look, in the host's colours");
        // The look is settled before Open, which creates the bar and prepares its rebar.
        m_classic.bar.ModifyXPStyle(CCommandBarXPCtrl::kNoSystemLook, 0);
        m_classic.bar.SetBarBkColor(RGB(44, 62, 92));
        m_classic.bar.SetBarTextColor(RGB(255, 255, 255));
        m_classic.Open(m_hWnd, ToScreen(RectAt({kMargin, 488}, {kFrameSize.cx, kClassicFrameHeight})));
    }

    /// The frames are windows of their own, so F6 takes the focus to them.
    std::vector<HWND> Panes() override { return {m_frame, m_classic}; }
    HWND MenuFrame() const override { return m_frame; }

    void Pose() override {
        m_classic.bar.SetHotItem(1);
        // Activating the gallery may have sunk it below its owner, where nobody would see it.
        m_classic.SetWindowPos(HWND_TOP, {}, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        ::SetActiveWindow(m_frame);
        // The keys are queued first, because a popup menu tracks input in a loop of its own and
        // returns when it closes.
        QueueKeysToSubmenu(m_frame.bar);
        m_frame.bar.DoPopupMenu(0, false);
    }

private:
    Frame m_frame;
    Frame m_classic;
};

const Listing<CommandBarPage> listing{Section::kMenus, L"command-bar", L"Command bar"};

} // namespace

// A window that works with the keyboard alone: the program that docs/keyboard.md explains.
//
// TAB and SHIFT+TAB run round the window: the folders, the tabs, the selected tab's page, About.
// CTRL+TAB turns the tabs, F6 goes between the folders and the tabs, and the focus comes back to
// About after its message box.
#include <zorui/zorui.h>

#include <algorithm>

using namespace zorui;

namespace {

enum Id : WORD { kFolders = 100, kTabs, kAbout, kApply, kGeneral = 1, kSharing };

constexpr SIZE kTabFace{8, 28};

/// Selected, normal and disabled; the tab row takes their height.
UniqueImageList MakeTabFaces() {
    UniqueImageList faces{::ImageList_Create(kTabFace.cx, kTabFace.cy, ILC_COLOR24, 3, 0)};
    for (const COLORREF color : {RGB(255, 255, 255), RGB(222, 228, 236), RGB(240, 240, 240)}) {
        PixelBuffer face{kTabFace};
        std::ranges::fill(face.Pixels(), ToPixel(color));
        ::ImageList_Add(faces.get(), face.Bitmap(), nullptr);
    }
    return faces;
}

/// A page of the tabs: a window that holds controls, and a TAB container of its own that lets the
/// key leave at its ends. Its background comes first, then the buttons' and labels' (which must see
/// WM_CTLCOLORBTN and WM_CTLCOLORSTATIC before reflection sends them back to the controls), then
/// reflection for the controls that draw themselves from their notifications.
class TabPage : public CWindowImpl<>, public CZorPaintBkgnd, public CZorTransparentButtonBk {
public:
    TabPage() : CZorPaintBkgnd(this), CZorTransparentButtonBk(this) {}

    void Fill(const wchar_t* option) {
        m_option.Create(m_hWnd, {12, 16, 300, 36}, option, kChildWindowStyle | WS_TABSTOP | BS_AUTOCHECKBOX);
        m_option.SetFont(CZorSkinMgrUILib::GetUIFont());
        m_apply.Create(m_hWnd, {12, 48, 112, 73}, L"Apply", 0, 0, kApply);
        m_apply.SetImageList(CZorSkinMgrUILib::GetButtonBkImageList());
        m_tabStops.AddItem(m_option);
        m_tabStops.AddItem(m_apply);
    }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .Chain(m_tabStops)
            .Chain<CZorPaintBkgnd>()
            .Chain<CZorTransparentButtonBk>()
            .ReflectNotifications()
            .Handled();
    }

private:
    CZorUIKeyboardNavigateContainerTABMap m_tabStops{this};
    CButton m_option;
    CZorButtonEx m_apply;
};

class MainWindow : public CWindowImpl<>, public CZorPaintBkgnd {
public:
    MainWindow() : CZorPaintBkgnd(this) {}

    WindowClass GetWindowClass() const override { return {.name = L"ZorKeyboardExample"}; }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .OnIf(id == ZOR_UM_KBNAV_NEXT && IsCtrlTabOnTabs(wParam, lParam),
                  [this](Message& message) { return m_tabs.OnUINavigateNext(message); })
            .Chain(m_tabStops)
            .Chain<CZorPaintBkgnd>()
            .On(WM_ACTIVATE, &MainWindow::OnActivate)
            .Observe(WM_CREATE, &MainWindow::CreateControls)
            .OnCommand(kAbout, &MainWindow::ShowAbout)
            .Observe(WM_DESTROY, [] { ::PostQuitMessage(0); })
            .Handled();
    }

private:
    void CreateControls() {
        constexpr DWORD kListStyle = kChildWindowStyle | WS_TABSTOP | WS_VSCROLL | LBS_NOINTEGRALHEIGHT;
        // A list box shows no window text: screen readers take it for the list's name.
        m_folders.Create(m_hWnd, {12, 12, 172, 348}, L"Folders", kListStyle, WS_EX_CLIENTEDGE, kFolders);
        m_folders.SetFont(CZorSkinMgrUILib::GetUIFont());
        for (const wchar_t* folder : {L"Inbox", L"Drafts", L"Sent"}) {
            m_folders.AddString(folder);
        }
        m_folders.SetCurSel(0);

        m_tabs.Create(m_hWnd, {184, 12, 548, 300}, L"Settings", 0, 0, kTabs);
        m_tabs.SetTabBkImageList(m_tabFaces.get());
        AddPage(m_general, kGeneral, L"General", L"Start with the inbox");
        AddPage(m_sharing, kSharing, L"Sharing", L"Send a summary every week");
        m_tabs.SetActivateTab(0);

        m_about.Create(m_hWnd, {184, 316, 284, 341}, L"About", 0, 0, kAbout);
        m_about.SetImageList(CZorSkinMgrUILib::GetButtonBkImageList());

        // The ring of a top-level window cycles. The pages follow their tabs; the hidden one is skipped.
        m_tabStops.SetFlags(ZOR_KBNAV_CYCLE);
        for (const HWND stop : {m_folders.m_hWnd, m_tabs.m_hWnd, m_general.m_hWnd, m_sharing.m_hWnd, m_about.m_hWnd}) {
            m_tabStops.AddItem(stop);
        }
        m_panes.AddObj(m_folders);
        m_panes.AddObj(m_tabs);
        m_panes.EnableNavigate(TRUE);
    }

    void AddPage(TabPage& page, Id id, const wchar_t* title, const wchar_t* option) {
        page.Create(m_hWnd);
        page.Fill(option);
        m_tabs.AddTab(id, title, page);
    }

    /// CTRL+TAB comes up from the tabs, or from a page, on its way through the containers.
    bool IsCtrlTabOnTabs(WPARAM from, LPARAM chord) const {
        const auto child = FromParam<HWND>(from);
        const bool onTabs = child == m_tabs || child == m_general || child == m_sharing;
        return onTabs && WithoutShift(static_cast<DWORD>(chord)) == ZOR_CHORD_CTRLTAB;
    }

    /// The container has put the focus back where it was when the window was left, if it knew. The
    /// default would move it to the window itself.
    LRESULT OnActivate(Message& message) {
        if (LOWORD(message.wParam) == WA_INACTIVE) {
            return message.PassOn();
        }
        if (!::IsChild(m_hWnd, ::GetFocus())) {
            m_tabStops.FocusFirstItem();
        }
        return 0;
    }

    void ShowAbout() { CZorMessageBox::MessageBox(m_hWnd, L"Every control here works with the keys.", L"About"); }

    CZorUIKeyboardNavigateContainerTABMap m_tabStops{this};
    CZorUIKeyboardNavigateObjMgrF6 m_panes;
    UniqueImageList m_tabFaces = MakeTabFaces();
    CZorListBox m_folders;
    CZorTabCtrlEx m_tabs;
    TabPage m_general;
    TabPage m_sharing;
    CZorButtonEx m_about;
};

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
    // One hook for the thread that runs the windows: it turns TAB, F6 and ESC into navigation.
    InstallKeyboardHook();
    MainWindow window;
    window.Create(nullptr, {100, 100, 664, 480}, L"Keyboard", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE);
    for (MSG message; ::GetMessageW(&message, nullptr, 0, 0) > 0;) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    UninstallKeyboardHook();
    return 0;
}

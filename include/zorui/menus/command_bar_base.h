// A menu bar made of a toolbar: one button for each top-level item of a menu, worked by mouse and by
// keyboard as the system's menu bar is. How it and its menus look is left to a derived class.
//
// The bar's top-level parent is its frame. The frame gets what the owner of a menu bar gets
// (WM_INITMENUPOPUP, WM_MENUSELECT, WM_COMMAND and so on), and has nothing to pass back to the bar.
#pragma once

#include <zorui/toolkit/bar_controls.h>
#include <zorui/toolkit/window_impl.h>

#include <memory>
#include <string>
#include <vector>

namespace zorui {

/// For a bar or toolbar that sits in a band of a rebar.
inline constexpr DWORD kRebarChildStyle = kChildWindowStyle | CCS_NODIVIDER | CCS_NORESIZE | CCS_NOPARENTALIGN;

/// A command bar extended style: the image of a selected item is not raised.
inline constexpr DWORD kCommandBarFlatImages = 0x10000000;

/// The item data of a popup's items while the popup is open and images are visible.
struct CommandBarItem {
    static constexpr DWORD kMagic = 0x1313;

    DWORD magic = kMagic;
    std::wstring text;
    UINT type = 0;
    UINT state = 0;
    int image = -1;
    ULONG_PTR dwOldItemData = 0; ///< The host's own item data.
};

template <class Record>
class OwnerDrawnItems;

class ZORUI_API CCommandBarCtrlImpl : public CWindowImpl<CToolBarCtrl> {
public:
    CCommandBarCtrlImpl();
    /// A copy takes the settings, but neither the menu nor the images.
    CCommandBarCtrlImpl(const CCommandBarCtrlImpl& other);
    CCommandBarCtrlImpl& operator=(const CCommandBarCtrlImpl& other);
    ~CCommandBarCtrlImpl() override;

    // The menu

    /// Builds the buttons; call it again after changing the top-level items. The menu stays the host's.
    /// Null empties the bar. Fails without a window, and for a handle that is no menu.
    BOOL AttachMenu(HMENU menu);
    /// Attaches a menu of the module's resource instance, which the bar then owns.
    BOOL LoadMenu(const wchar_t* resource);
    HMENU GetMenu() const { return m_live.menu; }

    /// Shows any popup menu in the bar's look, as a context menu.
    BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, TPMPARAMS* params = nullptr);

    // Command images. They are copied. Adding fails for a command that has one, the rest for one that has none.

    BOOL AddIcon(HICON icon, UINT command);
    BOOL AddBitmap(HBITMAP bitmap, UINT command);
    BOOL ReplaceIcon(HICON icon, UINT command);
    BOOL ReplaceBitmap(HBITMAP bitmap, UINT command);
    BOOL RemoveImage(UINT command);
    void RemoveAllImages();

    /// The next two fail while the bar has images.
    BOOL SetImageSize(SIZE size);
    BOOL SetAlphaImages(BOOL alpha);
    SIZE GetImageSize() const { return m_settings.imageSize; }
    BOOL GetAlphaImages() const { return m_settings.alphaImages; }

    /// The transparent colour of the bitmaps added from now on. Returns the previous one.
    COLORREF SetImageMaskColor(COLORREF color) { return std::exchange(m_settings.maskColor, color); }

    /// While off, the system draws the items. Returns the previous setting.
    BOOL SetImagesVisible(BOOL visible) { return std::exchange(m_settings.imagesVisible, visible); }
    BOOL GetImagesVisible() const { return m_settings.imagesVisible; }

    DWORD SetCommandBarExtendedStyle(DWORD style) { return std::exchange(m_settings.extendedStyle, style); }
    DWORD GetCommandBarExtendedStyle() const { return m_settings.extendedStyle; }

    /// The font of the buttons and menus. Until it is set, the bar follows the system's menu font.
    void SetMenuFont(const LOGFONTW& font);

    // Registered messages

    /// Posted to the bar, it opens the menu of button wParam; lParam holds `PopupOption` bits.
    static UINT GetAutoPopupMessage();
    /// The bar and its frame answer it with the bar's window.
    static UINT GetGetBarMessage();

    enum PopupOption : UINT { kSelectFirstItem = 1, kWithoutAnimation = 2 };

    /// The bar's own window is map 0.
    enum AlternateMap : DWORD {
        kFrameMap = 1,
        kHookMap = 3, ///< The thread's mouse and key input that may concern the bar. lParam: the MSG.
    };

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    // What a derived class supplies

    virtual void MeasureItem(MEASUREITEMSTRUCT* request) = 0;
    virtual void DrawItem(DRAWITEMSTRUCT* request) = 0;
    /// Ends in `ShowButtonMenu`.
    virtual void DoPopupMenu(int index, bool animate) = 0;
    /// Ends in `RunMenuLoop`, and reports menu windows to `OpenMenuWindows` meanwhile.
    virtual BOOL DoTrackPopupMenu(HMENU menu, UINT flags, int x, int y, TPMPARAMS* params) = 0;
    virtual BOOL CreateInternalImageList(int capacity) = 0;

protected:
    static constexpr int kNoButton = -1;

    void OnSubclassed() override;

    /// Presses a button and tracks its menu, no further left than `leftLimit`: below the button, or above it
    /// where there is no room below. Then goes where the user went.
    void ShowButtonMenu(int index, bool animate, int leftLimit);
    /// TrackPopupMenuEx for the bar; afterwards the items of the menus that opened are the host's again.
    BOOL RunMenuLoop(HMENU menu, UINT flags, int x, int y, TPMPARAMS* params);
    /// The menu windows of the tracked menu, outermost first.
    static std::vector<HWND>& OpenMenuWindows();

    CWindow Frame() const { return m_frame.m_hWnd; }
    int PoppedButton() const { return m_live.poppedButton; }
    bool ShowsContextMenu() const { return m_live.contextMenu; }
    const OwnerDrawnItems<CommandBarItem>& Items() const { return *m_items; }

    HFONT MenuFont() const { return m_font.get(); }
    const LOGFONTW& MenuLogFont() const { return m_settings.font; }
    HIMAGELIST CommandImages() const { return m_images.get(); }
    void SetCommandImages(UniqueImageList images) { m_images = std::move(images); }
    /// The room that an item keeps for its image or check mark.
    SIZE ImageButtonSize() const;

private:
    struct Settings {
        SIZE imageSize{16, 15};
        COLORREF maskColor = RGB(192, 192, 192);
        BOOL alphaImages = FALSE;
        BOOL imagesVisible = TRUE;
        DWORD extendedStyle = 0;
        LOGFONTW font{};
        bool hostSetFont = false;
    };

    /// What lasts no longer than the window.
    struct LiveState {
        HMENU menu = nullptr;
        int poppedButton = kNoButton;
        int nextButton = kNoButton; ///< Opens when the popped button's menu has closed.
        UINT nextOptions = 0;
        bool menuActive = false;
        bool contextMenu = false;
        bool escaped = false;    ///< ESC closed the menu, which leaves the keyboard with the bar.
        bool navigating = false; ///< The bar has taken the focus, and no menu is open.
        HWND previousFocus = nullptr;
        POINT lastCursor{}; ///< A window that opens or closes sends a resting cursor a WM_MOUSEMOVE too.
    };

    // Life cycle and buttons
    LRESULT OnCreate(Message& message);
    void Initialize();
    void Uninitialize();
    void ReadSystemSettings();
    void ApplyFont();
    void RebuildButtons();
    bool IsUsable(int index) const;
    int NeighbourButton(int index, int step) const;
    int ButtonWithMnemonic(wchar_t key) const;

    // Images
    int ImageOf(UINT command) const;
    BOOL AddImage(UINT command, auto append);

    // Open menus
    void OnAutoPopup(Message& message);
    void OpenMenu(int index, UINT options);
    void SwallowClickOn(const RECT& button);
    LRESULT OnInitMenuPopup(Message& message);
    void AdoptItems(HMENU menu);
    void ReleaseMenus(std::size_t keep);
    LRESULT OnMeasureItem(Message& message);
    LRESULT OnDrawItem(Message& message);
    LRESULT OnMenuChar(Message& message);
    LRESULT SendToFrame(Message& message);

    // Mouse and keyboard
    LRESULT OnDropDown(Message& message);
    LRESULT OnHotItemChange(Message& message);
    bool TakesKeys() const;
    LRESULT OnFrameSysCommand(Message& message);
    void OnKeyDown(Message& message);
    void OnChar(Message& message);
    void OnSetFocus();
    void TakeFocus(int hotButton);
    void GiveFocusBack();
    void StopNavigating();
    void OnHookedSysChar(Message& message);
    void OnHookedKeyDown(Message& message);
    void OnHookedMouseMove(Message& message);
    void OnHookedClick(Message& message);
    void SwitchMenu(int index, UINT options);

    // The thread's message hook
    void JoinMessageHook();
    void LeaveMessageHook();
    static CCommandBarCtrlImpl* BarConcernedWith(const MSG& input, bool removed);
    static LRESULT CALLBACK MessageHookProc(int code, WPARAM wParam, LPARAM lParam);

    Settings m_settings;
    LiveState m_live;
    CContainedWindow<> m_frame{this, kFrameMap};
    UniqueMenu m_loadedMenu;
    UniqueFont m_font;
    UniqueImageList m_images;
    std::vector<UINT> m_commands; ///< By image index.
    std::unique_ptr<OwnerDrawnItems<CommandBarItem>> m_items;
    std::vector<HMENU> m_poppedMenus;
    DWORD m_hookedThread = 0;
};

} // namespace zorui

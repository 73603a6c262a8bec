#include "gallery.h"
#include "sample_menus.h"

#include <zorui/controls/button_ex.h>
#include <zorui/core/skin_manager.h>
#include <zorui/menus/popup_menu.h>

using namespace gallery;
using namespace zorui;

namespace {

constexpr WORD kShowCommand = 100;
/// WM_CONTEXTMENU's point when the keyboard asked for the menu: SHIFT+F10 or the context-menu key.
constexpr LPARAM kFromKeyboard = -1;

class PopupMenuPage : public Page {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .On(WM_CONTEXTMENU, &PopupMenuPage::OnContextMenu)
            .OnCommand(kShowCommand, [this] { ShowMenu(BelowButton()); })
            .On({WM_MEASUREITEM, WM_DRAWITEM}, &CZorPopupMenu::OnOwnerDraw)
            .Chain<Page>()
            .Handled();
    }

    void Populate() override {
        AddHeading({kMargin, kMargin}, L"CZorPopupMenu");
        AddCaption({kMargin, 54}, L"Right-click anywhere, or press SHIFT+F10 or the menu key: an ordinary menu, shown "
                                  L"flat and in the skin's colours.");
        m_button.Create(m_hWnd, RectAt({kMargin, 84}, {140, 25}), L"Show the menu", 0, 0, kShowCommand);
        m_button.SetImageList(CZorSkinMgrUILib::GetButtonBkImageList());
    }

    void Pose() override {
        QueueKeysToSubmenu(m_hWnd);
        ShowMenu(BelowButton());
    }

private:
    POINT BelowButton() const {
        const RECT button = m_button.WindowRect();
        return {button.left, button.bottom};
    }

    /// The system sends it for a right-click that nobody took, and for the keys, to the focus and then up.
    void OnContextMenu(const Message& message) {
        ShowMenu(message.lParam == kFromKeyboard ? BelowButton() : message.Point());
    }

    void ShowMenu(POINT at) {
        const UniqueMenu menu{::CreatePopupMenu()};
        AppendFileItems(menu.get());

        CZorPopupMenu::AttachMenu(menu.get());
        CZorPopupMenu::SetHighlightItem(kUpgradeCommand);
        const int command = CZorPopupMenu::TrackPopupMenu(menu.get(), TPM_RETURNCMD, at.x, at.y, m_hWnd);
        CZorPopupMenu::DetachMenu(menu.get());
        Report(command ? L"Command " + std::to_wstring(command) : L"Nothing was chosen");
    }

    CZorButtonEx m_button;
};

const Listing<PopupMenuPage> listing{Section::kMenus, L"popup-menu", L"Popup menu"};

} // namespace

#include "gallery.h"
#include "sample_menus.h"

#include <zorui/menus/popup_menu.h>

using namespace gallery;
using namespace zorui;

namespace {

constexpr POINT kMenuPlace{kMargin, 84};

class PopupMenuPage : public Page {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .On(WM_RBUTTONUP, [this](Message& message) { ShowMenu(message.Point()); })
            .On({WM_MEASUREITEM, WM_DRAWITEM}, &CZorPopupMenu::OnOwnerDraw)
            .Chain<Page>()
            .Handled();
    }

    void Populate() override {
        AddHeading({kMargin, kMargin}, L"CZorPopupMenu");
        AddCaption({kMargin, 54}, L"Right-click anywhere: an ordinary menu, shown flat and in the skin's colours.");
    }

    void Pose() override {
        QueueKeysToSubmenu(m_hWnd);
        ShowMenu(kMenuPlace);
    }

private:
    void ShowMenu(POINT clientPoint) {
        const UniqueMenu menu{::CreatePopupMenu()};
        AppendFileItems(menu.get());

        const POINT at = ToScreen(clientPoint);
        CZorPopupMenu::AttachMenu(menu.get());
        CZorPopupMenu::SetHighlightItem(kUpgradeCommand);
        const int command = CZorPopupMenu::TrackPopupMenu(menu.get(), TPM_RETURNCMD, at.x, at.y, m_hWnd);
        CZorPopupMenu::DetachMenu(menu.get());
        Report(command ? L"Command " + std::to_wstring(command) : L"Nothing was chosen");
    }
};

const Listing<PopupMenuPage> listing{Section::kMenus, L"popup-menu", L"Popup menu"};

} // namespace

#include "bench.h"

#include <zorui/menus/popup_menu.h>
#include <zorui/toolkit/pixel_buffer.h>

using namespace zorui;

namespace {

constexpr SIZE kItemSize{240, 22};

/// An attached popup menu, and the requests that the system makes to show it.
class LongMenu {
public:
    explicit LongMenu(UINT count) {
        for (UINT id = 1; id <= count; ++id) {
            const std::wstring text = L"&Command " + std::to_wstring(1000 + id) + L"\tCtrl+K";
            ::AppendMenuW(m_menu.get(), id % 5 == 0 ? MF_CHECKED : MF_STRING, id, text.c_str());
        }
        CZorPopupMenu::AttachMenu(m_menu.get());
        for (UINT id = 1; id <= count; ++id) {
            MENUITEMINFOW item{};
            item.cbSize = sizeof(item);
            item.fMask = MIIM_DATA | MIIM_STATE;
            ::GetMenuItemInfoW(m_menu.get(), id, FALSE, &item);
            const UINT state = item.fState & MFS_CHECKED ? ODS_CHECKED : 0;
            m_requests.push_back({ODT_MENU, 0, id, ODA_DRAWENTIRE, state, FromParam<HWND>(m_menu.get()), m_dc,
                                  RectOf(kItemSize), item.dwItemData});
        }
    }
    ~LongMenu() { CZorPopupMenu::DetachMenu(m_menu.get()); }

    void MeasureAndDraw() {
        for (DRAWITEMSTRUCT& draw : m_requests) {
            MEASUREITEMSTRUCT measure{ODT_MENU, 0, draw.itemID, 0, 0, draw.itemData};
            CZorPopupMenu::MeasureItem(&measure);
            CZorPopupMenu::DrawItem(&draw);
        }
    }

private:
    UniqueMenu m_menu{::CreatePopupMenu()};
    PixelBuffer m_pixels{kItemSize};
    BitmapDC m_dc{m_pixels.Bitmap()};
    std::vector<DRAWITEMSTRUCT> m_requests;
};

double MeasureAndDrawLongMenu() {
    LongMenu large{200};
    LongMenu small{20};
    return bench::Ratio([&] { large.MeasureAndDraw(); }, [&] { small.MeasureAndDraw(); });
}

const bench::Row longMenu{"popup menu: measure and draw 200 items / 20 items", 12.0, MeasureAndDrawLongMenu};

} // namespace

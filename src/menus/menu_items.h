// Reading menu items, and making them owner-drawn for a while.
#pragma once

#include <zorui/toolkit/message.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zorui {

/// Type, state, id, submenu, bitmaps and data of the item at a position; all zero when there is none.
MENUITEMINFOW MenuItemAt(HMENU menu, int position);
std::wstring MenuItemText(HMENU menu, int position);

/// Changes type and data alone, so the item keeps its text or bitmap.
void SetOwnerDrawn(HMENU menu, int position, bool ownerDrawn, ULONG_PTR data);

/// Whether `key` is the character that an ampersand marks in `text`, in either case.
bool HasMnemonic(std::wstring_view text, wchar_t key);

/// Menu items whose item data is, for now, a `Record`; its `dwOldItemData` keeps the host's own.
/// Item data is only ever looked up here, never followed: it may be anything of the host's.
template <class Record>
class OwnerDrawnItems {
public:
    /// Null for anything but a live record.
    Record* Find(ULONG_PTR itemData) const {
        const auto found = m_entries.find(itemData);
        return found == m_entries.end() ? nullptr : &found->second->record;
    }

    /// Makes the item, which `item` describes, owner-drawn. The caller fills in the rest of the record.
    Record& Adopt(HMENU menu, int position, const MENUITEMINFOW& item) {
        auto entry = std::make_unique<Entry>(Entry{{}, menu, position, (item.fType & MFT_OWNERDRAW) != 0});
        Record& record = entry->record;
        record.dwOldItemData = item.dwItemData;
        const auto itemData = static_cast<ULONG_PTR>(ToParam(&record));
        m_entries.emplace(itemData, std::move(entry));
        SetOwnerDrawn(menu, position, true, itemData);
        return record;
    }

    /// Gives the items of one menu back, and drops the records of those that the host has removed from it.
    void Release(HMENU menu) {
        const int count = ::GetMenuItemCount(menu);
        for (int position = 0; position < count; ++position) {
            if (const auto node = m_entries.extract(MenuItemAt(menu, position).dwItemData)) {
                SetOwnerDrawn(menu, position, node.mapped()->wasOwnerDrawn, node.mapped()->record.dwOldItemData);
            }
        }
        std::erase_if(m_entries, [menu](const auto& pair) { return pair.second->menu == menu; });
    }

    void ForgetDestroyedMenus() {
        std::erase_if(m_entries, [](const auto& pair) { return !::IsMenu(pair.second->menu); });
    }

    /// The item that is to be drawn, as it is now. Its old position saves a search through the menu.
    MENUITEMINFOW Describe(const DRAWITEMSTRUCT& request) const {
        const Entry& entry = *m_entries.at(request.itemData);
        MENUITEMINFOW item = MenuItemAt(entry.menu, entry.position);
        const int count = item.dwItemData == request.itemData ? 0 : ::GetMenuItemCount(entry.menu);
        for (int position = 0; position < count && item.dwItemData != request.itemData; ++position) {
            item = MenuItemAt(entry.menu, position);
        }
        return item.dwItemData == request.itemData ? item : MENUITEMINFOW{};
    }

private:
    struct Entry {
        Record record;
        HMENU menu;
        int position;
        bool wasOwnerDrawn;
    };

    std::unordered_map<ULONG_PTR, std::unique_ptr<Entry>> m_entries;
};

} // namespace zorui

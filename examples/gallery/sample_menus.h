// The menus that the two menu pages show.
#pragma once

#include <zorui/toolkit/handles.h>
#include <zorui/toolkit/message.h>

#include <string>

namespace gallery {

enum SampleCommand : UINT {
    kNewCommand = 300,
    kOpenCommand,
    kSaveCommand,
    kPrintCommand,
    kUpgradeCommand,
    kAutoSaveCommand,
    kDraftCommand,
    kFinalCommand,
    kOtherCommand,
};

/// Appends a popup, which then belongs to `parent`, and returns it.
inline HMENU AppendPopup(HMENU parent, const wchar_t* text, std::initializer_list<const wchar_t*> items,
                         UINT state = 0) {
    const HMENU popup = ::CreatePopupMenu();
    for (const wchar_t* item : items) {
        ::AppendMenuW(popup, MF_STRING, kOtherCommand, item);
    }
    ::AppendMenuW(parent, MF_POPUP | state, zorui::ToParam(popup), text);
    return popup;
}

/// One item of every kind and state.
inline void AppendFileItems(HMENU menu) {
    ::AppendMenuW(menu, MF_STRING, kNewCommand, L"&New\tCtrl+N");
    ::AppendMenuW(menu, MF_STRING, kOpenCommand, L"&Open...\tCtrl+O");
    AppendPopup(menu, L"Open &recent", {L"&1 Agenda", L"&2 Minutes", L"&3 Budget"});
    ::AppendMenuW(menu, MF_STRING, kSaveCommand, L"&Save\tCtrl+S");
    ::AppendMenuW(menu, MF_GRAYED, kPrintCommand, L"&Print...\tCtrl+P");
    AppendPopup(menu, L"S&hare", {L"By &mail"}, MF_GRAYED);
    ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(menu, MF_CHECKED, kAutoSaveCommand, L"Save &automatically");
    ::AppendMenuW(menu, MF_STRING, kDraftCommand, L"&Draft");
    ::AppendMenuW(menu, MF_STRING, kFinalCommand, L"&Final");
    ::CheckMenuRadioItem(menu, kDraftCommand, kFinalCommand, kDraftCommand, MF_BYCOMMAND);
    ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(menu, MF_STRING, kUpgradeCommand, L"&Upgrade now");
}

/// Queues the keys that lead from an open menu into its "Open recent" submenu.
inline void QueueKeysToSubmenu(HWND owner) {
    for (const int key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT}) {
        zorui::Post(owner, WM_KEYDOWN, key);
    }
}

} // namespace gallery

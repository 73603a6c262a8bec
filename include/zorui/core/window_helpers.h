// Window properties that mark popups, and the message that asks a window for an item's text.
#pragma once

#include <zorui/export.h>

#include <cstddef>
#include <string>

/// SetProp and RemoveProp that turn to the shell window when the desktop window refuses.
/// FALSE when the handle is not a window; the second also when nothing was removed.
ZORUI_API BOOL SetPropWithShellFallback(HWND window, const WCHAR* name, HANDLE value);
ZORUI_API BOOL RemovePropWithShellFallback(HWND window, const WCHAR* name);

/// Asks for the tooltip text or accessible name of an item. wParam: the item; lParam: a ZorTooltipTextRecord.
/// The receiver writes `text` and answers nonzero.
constexpr UINT ZOR_UM_ACC_GETTOOLTIPTEXT = WM_USER + 4152;

struct ZorTooltipTextRecord {
    NMTTDISPINFOW info;
    BYTE reserved[4];
    WCHAR text[514];
};
static_assert(sizeof(void*) != 4 ||
              (offsetof(ZorTooltipTextRecord, text) == 192 && sizeof(ZorTooltipTextRecord) == 1220));

/// Sends ZOR_UM_ACC_GETTOOLTIPTEXT with the record, whose `info` the caller has filled in.
/// Empty when the window does not answer.
ZORUI_API std::wstring QueryWindowTextByMessage(HWND window, WPARAM item, ZorTooltipTextRecord* record);

/// All four members are 0.
ZORUI_API BOOL IsRectNull(const RECT* rect);

namespace zorui {

// The properties that tell the host's sharing and annotation features how to treat a popup.
constexpr wchar_t kNotMinimizedAfterSharingProp[] = L"ZorNotMinimizedAfterSharing";
constexpr wchar_t kNoRemoteControlProp[] = L"AsNoRemoteControlWindowProp";
constexpr wchar_t kBringToTopWhenAnnotationProp[] = L"AsBringToTopWhenAnnotationProp";
constexpr wchar_t kMeetingProp[] = L"VelmoraMeeting";

/// A number as the value of a property; most marks are 1.
inline HANDLE PropValue(UINT_PTR number = 1) {
    return reinterpret_cast<HANDLE>(number);
}

} // namespace zorui

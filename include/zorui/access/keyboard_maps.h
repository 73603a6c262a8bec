// Small keyboard mixins. A window class constructs them with the address of its handle and chains them.
#pragma once

#include <zorui/toolkit/lifetime.h>
#include <zorui/toolkit/message_map.h>

/// Base of the keyboard mixins.
class ZORUI_API CZorMessageMap : public zorui::CMessageMap {
public:
    explicit CZorMessageMap(zorui::HostRef host) : m_host(host) {}
    CZorMessageMap(const CZorMessageMap&) = default;
    CZorMessageMap& operator=(const CZorMessageMap&) = default;
    virtual ~CZorMessageMap();

protected:
    zorui::HostRef m_host;
};

/// Runs a control's default action when Enter or Space is pressed on it.
class ZORUI_API CZorUIKeyboardActionMap : public CZorMessageMap {
public:
    explicit CZorUIKeyboardActionMap(zorui::HostRef host) : CZorMessageMap(host) {}

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// Moves the cursor to the middle of the window and clicks there; answers 0 without a window.
    /// `*handled` starts FALSE: an override sets it to consume the key, with its answer as the result.
    virtual LRESULT DoDefaultAction(UINT key, BOOL* handled);

private:
    LRESULT RunActionForKey(zorui::Message& message);
};

/// Remembers which window had the focus when a popup was deactivated, until the popup is hidden.
class ZORUI_API CZorUIKeyboardRestorePopupWindow : public CZorMessageMap {
public:
    explicit CZorUIKeyboardRestorePopupWindow(zorui::HostRef host) : CZorMessageMap(host) {}

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    HWND GetSavedFocus() const { return m_savedFocus; }

private:
    void ForgetFocusIfHidden(zorui::Message& message);
    void SaveFocusIfDeactivated(zorui::Message& message);

    HWND m_savedFocus = nullptr;
};

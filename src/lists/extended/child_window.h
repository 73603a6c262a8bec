#pragma once

#include <zorui/lists/extended_list.h>

namespace zorui::extended_list {

/// The extended list's subclass of its list view. It has a map of its own, so that the map of a
/// host's derived list sees only the container's messages.
class ChildWindow : public BoundWindow<CListViewCtrl> {
public:
    explicit ChildWindow(CZorListViewCtrlEx& owner) : m_owner(owner) {}
    ~ChildWindow() override;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// Between WM_SETREDRAW off and on, after which the list view repaints everything.
    bool IsRedrawOff() const { return m_redrawOff; }

private:
    using Handler = IZorListViewCtrlExMsgHandle;
    using HandlerCall = int (Handler::*)(HWND, WPARAM, LPARAM, BOOL*, LPARAM);

    /// Returns whether the handler has marked the message as handled.
    bool Tell(HandlerCall call, const Message& message) const;

    void OnSubclassed() override;
    LRESULT OfferToHandler(Message& message) const;
    void OnSetFocus() const;
    void OnPaint() const;
    void OnScroll() const;
    void OnMouseMove(const Message& message) const;
    void OnButtonDown(const Message& message) const;
    void OnMouseLeave(const Message& message) const;
    LRESULT OnSetCursor(Message& message) const;
    void OnCommand(Message& message) const;

    CZorListViewCtrlEx& m_owner;
    bool m_redrawOff = false;
};

} // namespace zorui::extended_list

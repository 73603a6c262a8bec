#pragma once

#include <zorui/lists/container_list.h>

namespace zorui::container_list {

/// The container list's subclass of its list view. It has a map of its own, so that the map of a
/// host's derived list sees only the container's messages.
class ChildWindow : public BoundWindow<CWindow> {
public:
    explicit ChildWindow(CZorListViewCtrl& owner) : m_owner(owner) {}
    ~ChildWindow() override;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// Between WM_SETREDRAW off and on, after which the list view repaints everything.
    bool IsRedrawOff() const { return m_redrawOff; }

private:
    void OnSubclassed() override;
    LRESULT OnSetCursor(Message& message) const;
    LRESULT OnBeginTrack(Message& message) const;
    void OnMouseMove(Message& message) const;
    LRESULT OnButtonUp(Message& message) const;

    CZorListViewCtrl& m_owner;
    bool m_redrawOff = false;
};

} // namespace zorui::container_list

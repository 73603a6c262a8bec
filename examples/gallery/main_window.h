#pragma once

#include "gallery.h"

#include <zorui/access/navigation_container.h>
#include <zorui/access/navigation_objects.h>
#include <zorui/frames/skinned_frame.h>

namespace gallery {

/// The index on the left, and the page chosen there on the right. TAB runs from the index through the page
/// and back; F6 moves between the panes, which for some pages are windows of their own.
class MainWindow : public zorui::CWindowImpl<>, public CZorNCDrawBase {
public:
    MainWindow() : CZorNCDrawBase(this) {}

    void Open(std::size_t pageIndex);
    Page* CurrentPage() const { return m_page.get(); }

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

private:
    void CreateIndex();
    void ShowPage(std::size_t pageIndex);
    void ListPanes();
    void OnSize();
    LRESULT OnActivate(zorui::Message& message);
    LRESULT OnSystemCommand(zorui::Message& message);
    void OnIndexCommand(zorui::Message& message);
    void OnDrawIndexEntry(zorui::Message& message);

    CZorUIKeyboardNavigateContainerTABMap m_tabStops{this};
    zorui::CWindow m_index;
    std::unique_ptr<Page> m_page;
    CZorUIKeyboardNavigateObjMgrF6 m_panes;
};

} // namespace gallery

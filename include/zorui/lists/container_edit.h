#pragma once

#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/window_impl.h>

#include <memory>
#include <string>

class CZorListViewCtrl;

namespace zorui::container_list {
struct CellAnchor;
}

/// The in-place editor that a CZorListViewCtrl opens over a cell, as a child of its list view.
/// It lives on the heap and deletes itself with its window.
///
/// Enter and the loss of the focus commit, Escape cancels. Either way the list's container window
/// gets one LVN_ENDLABELEDITW, without a text when the edit was cancelled or nothing was typed. An
/// emptied text is not stored. The editor follows its cell when rows and columns move; if the cell
/// is gone or no longer shown, the edit is cancelled and reports item -1.
class ZORUI_API CZorListViewEdit : public zorui::CWindowImpl<zorui::CEdit>, zorui::Pinned {
public:
    static constexpr const wchar_t* kWindowClassName = L"ZorListViewEdit";

    CZorListViewEdit(CZorListViewCtrl& owner, int item, int column, const wchar_t* initialText);

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;
    void OnFinalMessage(HWND window) override;

private:
    LRESULT OnCreate(zorui::Message& message);
    LRESULT OnKeyDown(zorui::Message& message);
    void Commit();
    int FindItem();

    CZorListViewCtrl& m_owner; ///< Certain to exist only while the anchor does.
    std::weak_ptr<zorui::container_list::CellAnchor> m_anchor;
    int m_column;
    std::wstring m_initialText;
    bool m_cancelled = false;
    bool m_committed = false;
};

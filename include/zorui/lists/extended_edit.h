#pragma once

#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/window_impl.h>

#include <memory>

class CZorListViewCtrlEx;

namespace zorui::extended_list {
struct Row;
}

/// The in-place editor that a CZorListViewCtrlEx opens over an edit cell. The list owns the object.
///
/// Enter, Tab and the loss of the focus commit, Escape cancels. A committed edit is reported as the
/// window is destroyed, with ZOR_NM_LISTEDITEX_ENDEDIT. The editor follows its cell when rows and
/// columns move; if the cell is gone or no longer shown, the edit is cancelled.
class ZORUI_API CZorListViewEditEx : public zorui::CWindowImpl<zorui::CEdit>, zorui::Pinned {
public:
    CZorListViewEditEx(CZorListViewCtrlEx& owner, int item, int column, UINT_PTR value);

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    void SetNotifyWindow(HWND window) { m_notifyWindow = window; }

    /// Where the edited cell is now; -1 once it is gone.
    int GetItem() const;
    int GetColumn() const { return m_column; }

private:
    friend CZorListViewCtrlEx;

    LRESULT OnKeyDown(zorui::Message& message);
    void OnDestroy();
    void FollowInsertedColumn(int column);
    void FollowDeletedColumn(int column);

    UINT_PTR m_value;
    bool m_cancelled = false;
    bool m_ended = false;
    HWND m_notifyWindow = nullptr;
    std::weak_ptr<zorui::extended_list::Row> m_row;
    int m_column;
    CZorListViewCtrlEx& m_owner; ///< Certain to exist only while the row is shown.
};

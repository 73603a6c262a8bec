// A list box with a check box in front of each entry.
//
// Create it with LBS_OWNERDRAWFIXED | LBS_HASSTRINGS under a parent that reflects notifications. Its entries
// keep the height measured when it was created, in the font that it had then, whatever SetFont gives it later:
// call `InitItemHeight` after each SetFont, for the least height that the text and the check box need
// (`CalcMinimumItemHeight`), or, for room between the rows, `SetItemHeight(0, CalcMinimumItemHeight() + 2)`
// in its place, as the gallery does. The list's own item data holds the control's records: keep values
// through `SetItemData`, not LB_SETITEMDATA.
#pragma once

#include <zorui/controls/list_box.h>
#include <zorui/toolkit/owner_draw.h>

#include <memory>
#include <unordered_map>

/// To the parent after a click or Space has toggled a check box; no parameters.
inline constexpr UINT ZOR_UM_CHECKLIST_CHECKCHANGED = WM_USER + 30;

/// The check style without check boxes.
inline constexpr int ZOR_CHECKLIST_NO_BOXES = 0;

/// The pictures of a check box, side by side in one bitmap: unchecked, checked and indeterminate.
class ZORUI_API ATL_CHECKLIST_STATE {
public:
    /// Loads bitmap 100 of the resource instance.
    ATL_CHECKLIST_STATE();
    ATL_CHECKLIST_STATE(const ATL_CHECKLIST_STATE& other) : ATL_CHECKLIST_STATE() { *this = other; }
    ATL_CHECKLIST_STATE& operator=(const ATL_CHECKLIST_STATE& other);
    virtual ~ATL_CHECKLIST_STATE() = default;

    /// The bitmap stays the host's; null goes back to the loaded one.
    void SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const { return m_hostBitmap ? m_hostBitmap : m_loadedBitmap.get(); }
    /// Of one picture; 1 x 1 without a bitmap.
    SIZE GetCheckSize() const { return m_checkSize; }

private:
    HBITMAP m_hostBitmap = nullptr;
    zorui::UniqueBitmap m_loadedBitmap;
    SIZE m_checkSize{};
};

class ZORUI_API CZorCheckListBox : public CZorListBox, public zorui::COwnerDraw {
public:
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// ZOR_CHECKLIST_NO_BOXES, or a BS_ check-box style: clicks, double clicks and Space toggle the boxes
    /// of all but BS_CHECKBOX and BS_3STATE. At first BS_AUTOCHECKBOX. Does not repaint.
    /// In a list of several selected entries, toggling one of them gives every enabled selected entry the
    /// same check. A click on its box then keeps the selection; Space selects as in any list box.
    void SetCheckStyle(int style) { m_checkStyle = style; }
    int GetCheckStyle() const { return m_checkStyle; }
    /// See ATL_CHECKLIST_STATE.
    void SetCheckBitmap(HBITMAP bitmap) { m_checkImages.SetBitmap(bitmap); }

    // A new entry is unchecked and enabled, with item data 0. A bad index changes nothing.

    /// A BST_ value. BS_CHECKBOX and BS_AUTOCHECKBOX refuse BST_INDETERMINATE.
    void SetCheck(int index, int check);
    int GetCheck(int index) const { return RecordOf(index).check; }
    /// `SetCheck` for every selected entry that is enabled.
    void SetSelectionCheck(int check);
    /// A disabled entry is grey, and in a list with check boxes ignores clicks.
    void Enable(int index, BOOL enabled = TRUE);
    BOOL IsEnabled(int index) const { return RecordOf(index).enabled; }
    /// Both answer LB_ERR for a bad index.
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;

    /// The entry under a client point, or -1; `inCheck` learns whether the point is on its check box.
    int CheckFromPoint(POINT point, BOOL* inCheck) const;
    void InvalidateCheck(int index) const;
    void InvalidateItem(int index) const;

    /// The height that text and check box need.
    int CalcMinimumItemHeight() const;
    /// Gives the entries of a fixed-height list with strings that height. TRUE.
    BOOL InitItemHeight();

    void DrawItem(DRAWITEMSTRUCT* item) override;

private:
    struct Record {
        int check = BST_UNCHECKED;
        BOOL enabled = TRUE;
        DWORD_PTR itemData = 0;
    };

    /// By their addresses, which are what the list holds. Any other item data counts as no record.
    using Records = std::unordered_map<DWORD_PTR, std::unique_ptr<Record>>;

    bool HasEntry(int index) const { return index >= 0 && index < GetCount(); }
    Record* FindRecord(int index) const;
    Record RecordOf(int index) const;
    Record* EnsureRecord(int index);
    void FreeRecord(int index);
    void FreeRecords();

    bool HasBoxes() const { return m_checkStyle != ZOR_CHECKLIST_NO_BOXES; }
    int CheckColumnWidth() const;
    RECT ItemRect(int index) const;
    int EntryAt(POINT point) const;
    void DrawCheck(HDC dc, const RECT& bounds, int check) const;
    void DrawEntry(DRAWITEMSTRUCT& item, const RECT& textBounds) const;

    bool TogglesByItself() const;
    LRESULT OnButtonDown(zorui::Message& message);
    LRESULT OnDoubleClick(zorui::Message& message);
    LRESULT OnKeyDown(zorui::Message& message);
    void Toggle(int index, const zorui::Message& input);

    ATL_CHECKLIST_STATE m_checkImages;
    int m_checkStyle = BS_AUTOCHECKBOX;
    zorui::Uncopied<Records> m_records;
};

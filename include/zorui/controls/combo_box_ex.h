// A flat, owner-drawn combo box for choosing by number: its field takes digits only, and Enter selects
// the entry with that number, counted from 1. A selected text that is too wide shows as a tooltip.
//
// The parent must reflect notifications. It gets ZOR_NM_COMBOEX_ENTER, then CBN_SELCHANGE for any number
// but 0, even one past the last entry. When the focus leaves the combo and its edit for a window that stays,
// that counts as Enter; closing, destroying or hiding the combo or a window above it takes nothing.
#pragma once

#include <zorui/core/tooltips/tooltip.h>
#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/combo_box_ctrl.h>
#include <zorui/toolkit/owner_draw.h>

/// To the parent on Enter, with a ZorComboEnterNotify. Nonzero means it has dealt with the text itself.
inline constexpr UINT ZOR_NM_COMBOEX_ENTER = WM_USER + 1201;

struct ZorComboEnterNotify {
    NMHDR header;
    WCHAR text[32];
};
static_assert(sizeof(void*) != 4 || sizeof(ZorComboEnterNotify) == 76);

/// A style flag, set at first: the selection field is 13 pixels high.
inline constexpr DWORD ZOR_COMBOEX_LOW_FIELD = 0x2;

class ZORUI_API CZorComboBoxEx : public zorui::CWindowImpl<zorui::CComboBox>, public zorui::COwnerDraw {
public:
    CZorComboBoxEx();
    CZorComboBoxEx(const CZorComboBoxEx& other) : CZorComboBoxEx() { *this = other; }
    CZorComboBoxEx& operator=(const CZorComboBoxEx&) = default;
    ~CZorComboBoxEx() override;

    /// Adds CBS_OWNERDRAWFIXED and CBS_HASSTRINGS to any style.
    HWND Create(HWND parent, zorui::Placement placement = {}, const wchar_t* text = nullptr, DWORD style = 0,
                DWORD exStyle = 0, zorui::MenuOrId id = {}, void* param = nullptr);
    HWND UnsubclassWindow(BOOL force = FALSE);
    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// Resets font and frame colour, as creating and subclassing do. Returns the previous flags.
    DWORD SetStyleFlags(DWORD flags);

    /// The font of the entries; it stays the host's. Null is ignored. Does not repaint.
    void SetFont(HFONT font);
    HFONT GetFont() const { return m_font; }
    /// Only stored: the frame is always grey.
    void SetFrameColor(COLORREF color);
    COLORREF GetFrameColor() const { return m_frameColor; }

    // Null and 0 for a combo without an edit field.
    HWND GetEditWnd() const { return m_edit.IsWindow() ? m_edit.m_hWnd : nullptr; }
    int GetEditWidth() const { return zorui::Width(m_edit.ClientRect()); }
    int GetEditHeight() const { return zorui::Height(m_edit.ClientRect()); }

    /// Ignored without a window.
    void SetTipText(const wchar_t* text);

    /// Whether the last Enter found a number other than 0. The setter returns its argument.
    BOOL IsNumberEntered() const { return m_numberEntered; }
    BOOL SetNumberEntered(BOOL entered) { return m_numberEntered = entered; }
    /// The selection after the last key that the combo itself got; -1 at first.
    int GetLastSelection() const { return m_lastSelection; }

    void DrawItem(DRAWITEMSTRUCT* item) override;
    void MeasureItem(MEASUREITEMSTRUCT* item) override;

protected:
    /// The map id under which the messages of the edit field arrive.
    static constexpr DWORD kEditMap = 2;

    void OnSubclassed() override { Start(); }

private:
    void Start();
    void Init();
    void PaintFrame(HDC dc, const RECT& client, const RECT& arrowBox) const;
    void EnterNumber();
    void HideToolTip();
    void FocusField() const;
    bool IsPartOfCombo(HWND window) const;

    LRESULT OnCreate(const zorui::Message& message);
    LRESULT OnPaint(const zorui::Message& message);
    void OnSetFocus(const zorui::Message& message) const;
    LRESULT OnKillFocus(const zorui::Message& message) const;
    LRESULT OnKeyDown(const zorui::Message& message);
    LRESULT OnNavigateNext(const zorui::Message& message) const;
    void OnNavigateFirst() const;
    BOOL OnTabOut() const;

    void OnEditKeyUp(const zorui::Message& message);
    void OnEditMouseMove();
    void OnEditMouseHover();
    void OnEditMouseLeave();

    zorui::CContainedWindow<zorui::CEdit> m_edit;
    DWORD m_styleFlags = ZOR_COMBOEX_LOW_FIELD;
    HFONT m_font = nullptr;
    COLORREF m_frameColor;
    zorui::Uncopied<bool> m_tracking;
    int m_lastSelection = CB_ERR;
    BOOL m_numberEntered = FALSE;
    CZorToolTip m_toolTip;
};

// An edit for lists of names or addresses: tokens between separators, with suggestions for the one being typed.
//
// The owner (the notify window, else the parent) fills the suggestions in answer to ZOR_NM_FILTER_QUERY, and says
// what a chosen one turns into in answer to ZOR_NM_RICHEDIT_INSERTTEXT; rich_edit_protocol.h has the rest.
// The parent must reflect WM_COMMAND and WM_NOTIFY, as CZorUIRichEditCon does.
//
// Creating or subclassing resets the separators, the filtering, the drop-down's colours and both buttons.
// Positions are the control's own: a line break counts as one character.
#pragma once

#include <zorui/access/navigation_container.h>
#include <zorui/controls/combo_button.h>
#include <zorui/controls/edit_commands.h>
#include <zorui/controls/rich_edit_protocol.h>
#include <zorui/core/tooltips/tooltip_map.h>
#include <zorui/toolkit/rich_edit_ctrl.h>

class ZORUI_API CZorUIRichEdit : public zorui::CWindowImpl<zorui::CRichEditCtrl>,
                                 public CZorToolTipMap,
                                 public CZorUIFilterPopupWndMap,
                                 public CZorUIKeyboardNavigateContainerMap,
                                 public zorui::CEditCommands<CZorUIRichEdit> {
public:
    CZorUIRichEdit();
    CZorUIRichEdit(const CZorUIRichEdit& other) : CZorUIRichEdit() { *this = other; }
    CZorUIRichEdit& operator=(const CZorUIRichEdit&) = default;
    ~CZorUIRichEdit() override;

    zorui::WindowClass GetWindowClass() const override;
    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    // Tokens

    /// There are two, at first ";" and ",". Separator 0 is the one that is appended.
    void SetSeparator(wchar_t separator, int index);
    wchar_t GetSeparator(int index) const;
    /// Whether an inserted entry that does not end in a separator gets one. On at first.
    void EnableAppendSeparator(BOOL enable) { m_appendSeparator = enable; }
    BOOL IsAppendSeparator() const { return m_appendSeparator; }
    /// Whether a change of the text opens the drop-down. On at first.
    void EnableFilterWhileTyping(BOOL enable) { m_filterWhileTyping = enable; }
    BOOL IsFilterWhileTyping() const { return m_filterWhileTyping; }

    /// Copies the text from the last separator to the caret and returns its length; `size` includes the
    /// terminator. Empty while the caret is scrolled out of sight.
    int GetCurrentToken(wchar_t* buffer, int size) const;

    /// Replaces the token that ends at `caretIndex` (negative: at the caret) by the selected entry and closes
    /// the drop-down. No EN_CHANGE is raised without `keepNotifications`. FALSE if the drop-down was hidden.
    BOOL ChooseFromPopup(BOOL keepNotifications, int caretIndex);

    // Formats

    /// For the whole text. `size` is in pixels.
    BOOL SetDefaultFont(const wchar_t* face, int size, BOOL bold, BOOL italic, BOOL underline);
    /// For the selection, or the word at the caret.
    BOOL SetWordColor(COLORREF color);
    /// These two also format what is typed next, and leave the caret at the end.
    void SetTextFormat(int start, int end, const ZorRichEditFormat& format);
    /// Formats every token that is underlined.
    void FormatTokens(const ZorRichEditFormat& format);

    // Text

    /// Sets a text of at most `length` characters that goes at the first click, key or paste.
    BOOL SetPlaceholderText(const wchar_t* text, int length);
    void EnablePlainPaste(BOOL enable) { m_plainPaste = enable; }
    BOOL IsPlainPaste() const { return m_plainPaste; }
    void Paste();

    // The buttons at the right edge: the clear button while there is text, the drop button while there is none.
    // Each is as large as an image of its list, which holds a button's five faces and stays the caller's.

    void EnableClearButton(BOOL enable) { EnableButton(m_clear, enable); }
    void EnableDropButton(BOOL enable) { EnableButton(m_drop, enable); }
    void SetClearImageList(HIMAGELIST faces);
    void SetDropImageList(HIMAGELIST faces);
    void SetClearButtonTip(const wchar_t* text);
    void SetDropButtonTip(const wchar_t* text);
    /// Null until the button has first shown, and again once the control's window is gone.
    CZorButtonEx* GetClearButton() const { return m_clearButton.get(); }
    CZorUIComboButton* GetDropButton() const { return m_dropButton.get(); }

    // A one-pixel frame over the window's border

    void EnableFrame(BOOL enable);
    BOOL IsFrameEnabled() const { return m_frameEnabled; }
    void SetFrameColor(COLORREF color);
    COLORREF GetFrameColor() const { return m_frameColor; }
    /// While hovered or focused. CLR_INVALID, as at first, means the skin's hot border colour.
    void SetHotFrameColor(COLORREF color);
    COLORREF GetHotFrameColor() const { return m_hotFrameColor; }

protected:
    void OnSubclassed() override;

private:
    friend class CZorUIRichEditCon;

    struct ButtonSettings {
        bool enabled = false;
        HIMAGELIST faces = nullptr;
        std::optional<std::wstring> tip;
    };

    void StartUp();
    LRESULT OnCreate(const zorui::Message& message);
    LRESULT OnKillFocus(const zorui::Message& message);
    LRESULT OnPaintFrame(zorui::Message& message) const;
    void RepaintFrame() const;
    template <class Record>
    LRESULT NotifyOwner(UINT code, Record& record) const;

    // Tokens
    std::wstring_view Separators() const { return {m_separators.data(), m_separators.size()}; }
    bool EndsWithSeparator(std::wstring_view text) const;
    int CaretIndex() const;
    std::wstring LastCharacter() const;
    LRESULT OnGetEditText(const zorui::Message& message) const;
    void ReplaceToken(const std::wstring& entry, int caretIndex);
    void InsertEntry(const std::wstring& entry, const std::wstring& displayText);

    // Typing
    void OnTextChanged();
    void SuggestAtCorner();
    void ReportTextChange();
    void FollowLineCount();
    bool CheckLineCount();
    void OnDeferredLineCheck();
    void OnDeferredRepaint() const;
    LRESULT OnSetText(zorui::Message& message);
    LRESULT OnReplaceSelection(zorui::Message& message);
    LRESULT CutToRoom(zorui::Message& message, int room);
    void RemovePlaceholder();

    // Keys, mouse and menu
    void OnKeyDown(zorui::Message& message);
    bool ChooseByEnter(bool clicked);
    bool RunEditingKey(UINT key);
    void OnChar(zorui::Message& message);
    void OnPaste(zorui::Message& message);
    void CloseIfSelecting();
    LRESULT OnGetDialogCode(const zorui::Message& message) const;
    void OnContextMenu(const zorui::Message& message) const;
    void OnInitMenuPopup(const zorui::Message& message) const;

    // Buttons
    void EnableButton(ButtonSettings& settings, BOOL enable);
    void UpdateButtons();
    template <class Button>
    bool ShowButton(std::unique_ptr<Button>& button, const ButtonSettings& settings, int id, bool show);
    void SetButtonFaces(ButtonSettings& settings, CZorButtonEx* button, HIMAGELIST faces);
    void ListForTab();
    void ArrangeButtons();
    void DestroyButtons();
    void OnEnable(const zorui::Message& message) const;
    void OnCommand(const zorui::Message& message);
    void OnClearButton();
    void OnDropButton();
    zorui::CWindow ClearButtonWindow() const { return m_clearButton ? m_clearButton->m_hWnd : nullptr; }
    zorui::CWindow DropButtonWindow() const { return m_dropButton ? m_dropButton->m_hWnd : nullptr; }

    static constexpr std::array kDefaultSeparators{L';', L','};

    CZorMouseHover m_hover;
    std::array<wchar_t, 2> m_separators = kDefaultSeparators;
    BOOL m_filterWhileTyping = TRUE;
    BOOL m_appendSeparator = TRUE;
    BOOL m_plainPaste = FALSE;
    ButtonSettings m_clear;
    ButtonSettings m_drop;
    zorui::Uncopied<std::unique_ptr<CZorButtonEx>> m_clearButton;
    zorui::Uncopied<std::unique_ptr<CZorUIComboButton>> m_dropButton;
    BOOL m_frameEnabled = FALSE;
    COLORREF m_frameColor = 0;
    COLORREF m_hotFrameColor = CLR_INVALID;
    int m_lastLineCount = 1;
    int m_caretAtFocusLoss = -1;
    UINT m_changesHeard = 0;
    std::optional<std::wstring> m_placeholder; ///< Until it is removed.
};

#include "gallery.h"
#include "sample_icons.h"

#include <zorui/controls/rich_edit_container.h>
#include <zorui/core/drawing/image_list.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

using namespace gallery;
using namespace zorui;

namespace {

constexpr SIZE kEditSize{340, 20};
constexpr int kRightColumn = 420;
constexpr UINT_PTR kPoseTimer = 1;
constexpr UINT kPoseDelayMs = 300; ///< Without a window manager, a window that is still coming up covers popups.
constexpr COLORREF kRuleColor = RGB(208, 212, 218);
constexpr ZorRichEditFormat kKnownName{.color = kAccentInk, .underline = TRUE};

constexpr const wchar_t* kColleagues[] = {L"Ann Lee", L"Hannah Berg", L"Joanna Silva", L"Bob Okafor", L"Mei Tanaka"};
constexpr const wchar_t* kGroups[] = {L"Planning team", L"Finance", L"Support"};
constexpr const wchar_t* kAudiences[] = {L"Everyone", L"Owners", L"Editors", L"Readers"};

/// An icon on white, so that the button is its whole rectangle.
UniqueImageList MakeButtonFaces(Icon icon) {
    const UniqueImageList icons = MakeStateIconList({icon});
    const PixelBuffer strip{{kIconSize.cx * ZOR_BUTTON_STATE_COUNT, kIconSize.cy}};
    {
        const BitmapDC dc{strip.Bitmap()};
        FillSolid(dc, RectOf(strip.Size()), RGB(255, 255, 255));
        for (int state = 0; state < ZOR_BUTTON_STATE_COUNT; ++state) {
            ::ImageList_Draw(icons.get(), state, dc, state * kIconSize.cx, 0, ILD_TRANSPARENT);
        }
    }
    return UniqueImageList{CreateImageListFromBitmap(strip.Bitmap(), ZOR_BUTTON_STATE_COUNT, ILC_COLOR24 | ILC_MASK)};
}

void AddMatches(CZorUIFilterPopupWndMap& list, std::span<const wchar_t* const> names, std::wstring_view typed) {
    for (const wchar_t* name : names) {
        if (ToLower(name).find(ToLower(Trimmed(typed))) != std::wstring::npos) {
            list.AddString(name);
        }
    }
}

class SuggestionsPage : public Page {
public:
    void Populate() override {
        AddHeading({kMargin, 20}, L"CZorUIRichEdit: names with suggestions");
        AddEdit(m_recipients, {kMargin, 72}, L"Type a name; Down and Enter, or a click, choose it");
        m_recipients.SetWindowText(L"Bob Okafor;");
        m_recipients.SetTextFormat(0, m_recipients.CharCount() - 1, kKnownName);
        AddEdit(m_empty, {kRightColumn, 72}, L"Empty: the drop button lists the groups");
        AddEdit(m_search, {kRightColumn, 124}, L"A placeholder, until the first click or key");
        m_search.SetPlaceholderText(L"Search people", 13);
        AddEdit(m_disabled, {kRightColumn, 176}, L"Disabled");
        m_disabled.SetWindowText(L"Support;");
        m_disabled.EnableWindow(FALSE);

        AddHeading({kMargin, 240}, L"CZorUIRichEditCon: margins and a picture around the edit");
        m_container.Create(m_hWnd, RectAt({kMargin, 276}, {kEditSize.cx, 32}));
        m_container.ModifyStyleEx(0, WS_EX_CONTROLPARENT); // TAB looks inside, for the edit.
        m_container.SetImageList(CZorSkinMgrUILib::GetButtonBkImageList());
        m_container.SetMargins(7, 7, 7, 7);
        Equip(*m_container.GetRichEdit());
        m_container.GetRichEdit()->SetWindowText(L"Mei Tanaka;Finance;");

        AddHeading({kMargin, 340}, L"CZorUIComboButton: the owner draws the choice");
        AddComboButton(m_unchosen, {kMargin, 376});
        AddComboButton(m_chosen, {kMargin + 180, 376});
        m_chosen.SetCurSel(2, TRUE);
    }

    void Pose() override {
        m_recipients.SetFocus();
        SetTimer(kPoseTimer, kPoseDelayMs);
    }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .OnTimer(kPoseTimer, &SuggestionsPage::OpenDropDowns)
            .OnNotify(ZOR_NM_FILTER_QUERY, &SuggestionsPage::OnQuery)
            .OnNotify(ZOR_NM_FILTER_CHOSEN, &SuggestionsPage::OnChosen)
            .OnNotify(ZOR_NM_RICHEDIT_INSERTTEXT, &OnInsertText)
            .OnNotify(ZOR_NM_RICHEDIT_TEXTCHANGED, &SuggestionsPage::OnTextChanged)
            .OnNotify(ZOR_NM_RICHEDIT_CLEARBUTTON, [this] { Report(L"Cleared"); })
            .OnNotify(ZOR_NM_COMBOBTN_DRAWCONTENT, &SuggestionsPage::OnDrawChoice)
            .Chain<Page>()
            .Handled();
    }

private:
    void OpenDropDowns() {
        KillTimer(kPoseTimer);
        m_chosen.ShowPopupAt(nullptr, ZOR_FILTER_PLACE_RIGHT);
        m_recipients.Send(WM_CHAR, L'a');
        m_recipients.Send(WM_CHAR, L'n');
        m_recipients.Send(WM_KEYDOWN, VK_DOWN);
    }

    void AddEdit(CZorUIRichEdit& edit, POINT at, const wchar_t* caption) {
        AddLabel({at.x, at.y - 20}, caption);
        edit.Create(m_hWnd, RectAt(at, kEditSize), nullptr, kChildWindowStyle | WS_BORDER | ES_AUTOHSCROLL);
        edit.EnableFrame(TRUE);
        edit.SetFrameColor(CZorSkinMgrUILib::GetNormalBorderColor());
        Equip(edit);
    }

    void Equip(CZorUIRichEdit& edit) {
        edit.SetDefaultFont(L"Tahoma", 12, FALSE, FALSE, FALSE);
        edit.SetOption(ZOR_FILTER_OPTION_MATCHCOLOR, kAccentInk);
        edit.SetClearImageList(m_clearFaces.get());
        edit.SetClearButtonTip(L"Clear");
        edit.EnableClearButton(TRUE);
        edit.SetDropImageList(m_dropFaces.get());
        edit.SetDropButtonTip(L"Groups");
        edit.EnableDropButton(TRUE);
        for (const wchar_t* group : kGroups) {
            edit.GetDropButton()->AddString(group);
        }
    }

    void AddComboButton(CZorUIComboButton& button, POINT at) {
        button.Create(m_hWnd, RectAt(at, {160, 25}), L"Send to");
        button.SetImageList(CZorSkinMgrUILib::GetButtonBkImageList());
        button.SetImageListRight(m_chevron.get());
        button.SetPadding(2, 6, 2, 4);
        button.SetTextAlign(DT_LEFT);
        button.SetPopupWidth(160);
        for (const wchar_t* audience : kAudiences) {
            button.AddString(audience);
        }
    }

    CZorUIRichEdit* SenderOf(const NMHDR& header) {
        for (CZorUIRichEdit* edit : {&m_recipients, &m_empty, &m_search, m_container.GetRichEdit()}) {
            if (edit && *edit == header.hwndFrom) {
                return edit;
            }
        }
        return nullptr;
    }

    /// The buttons' lists are filled already.
    void OnQuery(Message& message) {
        const auto& query = *message.As<ZorFilterQuery>();
        if (CZorUIRichEdit* edit = SenderOf(query.header)) {
            Suggest(*edit, query.text);
        }
    }

    static void Suggest(CZorUIRichEdit& edit, std::wstring_view typed) {
        edit.ResetContent();
        AddMatches(edit, kColleagues, typed);
        const int colleagues = edit.GetCount();
        AddMatches(edit, kGroups, typed);
        if (colleagues > 0) {
            edit.InsertSeparator(colleagues, kRuleColor, 1);
        }
    }

    void OnChosen(Message& message) {
        const auto& chosen = *message.As<ZorFilterChosen>();
        if (chosen.header.idFrom == ZOR_IDC_RICHEDIT_DROPBUTTON && chosen.selection >= 0) {
            const CWindow edit = CWindow{chosen.header.hwndFrom}.GetParent();
            edit.SetWindowText((std::wstring{kGroups[chosen.selection]} + L";").c_str());
        }
    }

    static LRESULT OnInsertText(Message& message) {
        auto& request = *message.As<ZorRichEditInsertText>();
        request.format = kKnownName;
        request.applyFormat = TRUE;
        return !ViewOf(request.entry).starts_with(L"<hr");
    }

    /// The first letter of a new name would be underlined like the name before it.
    void OnTextChanged(Message& message) {
        const auto& change = *message.As<ZorRichEditTextChanged>();
        CZorUIRichEdit* edit = SenderOf(change.header);
        if (edit && ViewOf(change.token).size() == 1 && edit->Selection().cpMax == edit->CharCount()) {
            edit->SetTextFormat(edit->CharCount() - 1, edit->CharCount(), {});
        }
    }

    void OnDrawChoice(Message& message) {
        auto& content = *message.As<ZorComboButtonDrawContent>();
        content.skipText = TRUE;
        if (wchar_t choice[64]; content.button->GetItemText(content.savedSelection, choice, 64) > 0) {
            ::ImageList_Draw(m_person.get(), 0, content.dc, 7, 4, ILD_TRANSPARENT);
            const ScopedTextStyle style{content.dc, Font(), CZorSkinMgrUILib::GetTextColor()};
            DrawString(content.dc, choice, Deflated(content.rect, {28, 0, 24, 0}), DT_SINGLELINE | DT_VCENTER);
        }
    }

    UniqueImageList m_clearFaces = MakeButtonFaces(Icon::kCross);
    UniqueImageList m_dropFaces = MakeButtonFaces(Icon::kChevron);
    UniqueImageList m_chevron = MakeStateIconList({Icon::kChevron});
    UniqueImageList m_person = MakeIconList({Icon::kPerson});
    CZorUIRichEdit m_recipients;
    CZorUIRichEdit m_empty;
    CZorUIRichEdit m_search;
    CZorUIRichEdit m_disabled;
    CZorUIRichEditCon m_container;
    CZorUIComboButton m_unchosen;
    CZorUIComboButton m_chosen;
};

const Listing<SuggestionsPage> listing{Section::kControls, L"suggestions", L"Suggestions and choices"};

} // namespace

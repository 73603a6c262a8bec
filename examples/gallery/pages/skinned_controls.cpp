#include "gallery.h"
#include "sample_icons.h"

#include <zorui/controls/skinned_buttons.h>
#include <zorui/controls/skinned_fields.h>
#include <zorui/controls/waiting_indicator.h>

#include <memory>

using namespace gallery;
using namespace zorui;

namespace {

constexpr int kColumnWidth = 190;
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

RECT Cell(int column, int top, int height = 20) {
    return RectAt({kMargin + column * kColumnWidth, top}, {170, height});
}

class SkinnedControlsPage : public Page {
public:
    void Populate() override {
        AddHeading({kMargin, 20}, L"Push buttons");
        AddButtons(52);
        AddHeading({kMargin, 96}, L"Check boxes and radio buttons: skinned, then plain");
        AddBoxes<CZorUIControlCheckbox>(128, BS_AUTO3STATE);
        AddBoxes<CZorUIControlRadio>(152, BS_AUTORADIOBUTTON);
        AddBoxes<CZorCheckBoxButton>(184, BS_AUTOCHECKBOX);
        AddBoxes<CZorRadioButton>(208, BS_AUTORADIOBUTTON);
        Add<CZorUIControlCheckbox>(Cell(0, 240), L"Indeterminate", BS_AUTO3STATE).SetCheck(BST_INDETERMINATE);
        Add<CZorUIControlCheckbox>(Cell(1, 240), L"With <b>markup</b>", BS_AUTOCHECKBOX).EnableMarkup(TRUE);
        AddHeading({kMargin, 278}, L"Group boxes");
        AddGroups(310);
        AddHeading({kMargin, 396}, L"Fields");
        AddFields(428);
        AddHeading({kMargin, 516}, L"Waiting indicator");
        AddIndicators(548);
    }

private:
    template <class Control>
    Control& Add(const RECT& bounds, const wchar_t* text, DWORD style = 0, DWORD exStyle = 0) {
        auto control = std::make_shared<Control>();
        control->Create(m_hWnd, bounds, text, kChild | style, exStyle);
        m_controls.push_back(control);
        return *control;
    }

    void AddButtons(int top) {
        Add<CZorUIControlButton>(Cell(0, top), L"Bold").SetBoldFont(TRUE);
        auto& toggle = Add<CZorUIControlButton>(Cell(1, top), L"Checked");
        toggle.SetCheckMode(TRUE);
        toggle.SetCheck(TRUE);
        Add<CZorUIControlButtonMenu>(Cell(2, top), L"Menu").SetImageListRight(m_chevron.get());
        Add<CZorUIControlButton>(Cell(3, top), L"Disabled", WS_DISABLED);
    }

    template <class Box>
    void AddBoxes(int top, DWORD type) {
        Add<Box>(Cell(0, top), L"Unchecked", type | WS_GROUP | WS_TABSTOP);
        Add<Box>(Cell(1, top), L"Checked", type | WS_TABSTOP).SetCheck(BST_CHECKED);
        Add<Box>(Cell(2, top), L"Disabled", type | WS_GROUP | WS_DISABLED);
        Add<Box>(Cell(3, top), L"Disabled and checked", type | WS_DISABLED).SetCheck(BST_CHECKED);
    }

    void AddGroups(int top) {
        Add<CZorUIControlGroupbox>(Cell(0, top, 66), L"Skinned", BS_GROUPBOX);
        Add<CZorGroupBoxButton>(Cell(1, top, 66), L"Rounded", BS_GROUPBOX | BS_CENTER).SetGroupStyle(ZOR_GROUP_ROUNDED);
        Add<CZorGroupBoxButton>(Cell(2, top, 66), L"Rectangle", BS_GROUPBOX);
        Add<CZorGroupBoxButton>(Cell(3, top, 66), L"Highlight", BS_GROUPBOX | BS_RIGHT).Enable3DHighlight(TRUE);
    }

    void AddFields(int top) {
        auto& edit = Add<CZorUIControlEditbox>(Cell(0, top, 22), L"Edit box", WS_TABSTOP, WS_EX_CLIENTEDGE);
        auto& combo =
            Add<CZorUIControlComboBox>(Cell(1, top, 120), nullptr, WS_TABSTOP | CBS_DROPDOWN | WS_CLIPCHILDREN);
        auto& choice =
            Add<CZorUIControlComboBox>(Cell(2, top, 120), nullptr, WS_TABSTOP | CBS_DROPDOWNLIST | WS_CLIPCHILDREN);
        auto& list = Add<CZorUIControlListBox>(Cell(3, top, 70), L"Devices",
                                               WS_TABSTOP | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, WS_EX_CLIENTEDGE);
        for (const CWindow field : {edit.m_hWnd, combo.m_hWnd, choice.m_hWnd, list.m_hWnd}) {
            field.SetFont(Font());
        }
        list.InitItemHeight();
        for (const wchar_t* entry : {L"Speaker", L"Headset", L"Telephone"}) {
            combo.AddString(entry);
            choice.AddString(entry);
            list.AddString(entry);
        }
        combo.SetWindowText(L"Type or choose");
        choice.SetCurSel(1);
        list.SetCurSel(1);
    }

    void AddIndicators(int top) {
        auto& running = Add<CZorUIControlAnimateWaiting>(Cell(0, top, 28), nullptr);
        auto& done = Add<CZorUIControlAnimateWaiting>(Cell(1, top, 28), nullptr);
        for (auto* indicator : {&running, &done}) {
            indicator->SetImageList(m_frames.get());
            indicator->SetMargins(6, 0, 6, 0);
        }
        for (const wchar_t* text : {L"Connecting.", L"Connecting..", L"Connecting..."}) {
            running.AddText(text);
        }
        running.Start(300, 0, 2);
        done.ShowText(3, L"<b>Connected</b>");
    }

    UniqueImageList m_chevron = MakeStateIconList({Icon::kChevron});
    UniqueImageList m_frames = MakeIconList({Icon::kPlay, Icon::kCheck}, {kAccentInk, kInk, kDisabledInk});
    std::vector<std::shared_ptr<WindowObject>> m_controls;
};

const Listing<SkinnedControlsPage> listing{Section::kControls, L"skinned-controls", L"Skinned controls"};

} // namespace

// List boxes, combo boxes and the zoom picker.
#include "gallery.h"

#include <zorui/controls/check_list_box.h>
#include <zorui/controls/combo_box.h>
#include <zorui/controls/combo_holders.h>
#include <zorui/controls/zoom_picker.h>

#include <array>

using namespace zorui;
using gallery::kMargin;

namespace {

constexpr DWORD kControl = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
// A cell is 172 wide, so this step leaves 20 pixels between neighbours.
constexpr int kColumnWidth = 192;
constexpr int kCellWidth = 172;
// Also used for the combo boxes, where Windows counts the dropped list as part of the height given
// at creation.
constexpr int kListHeight = 116;
constexpr int kPickerId = 100;

constexpr const wchar_t* kTopics[] = {L"Welcome",    L"Last quarter in figures, region by region",
                                      L"Roadmap",    L"Hiring",
                                      L"Budget",     L"Questions",
                                      L"Next steps", L"Thanks",
                                      L"Appendix"};
// The picker is created with the first entry, which matches m_zoomLevel starting at 0. Clicks then
// walk the array in this order.
constexpr const wchar_t* kZoomLevels[] = {L"100 %", L"150 %", L"200 %", L"50 %"};

// A template in effect: anything with an AddString that takes a wide string will do, so list
// boxes, combo boxes and their containers share it.
void AddTopics(auto& control) {
    for (const wchar_t* topic : kTopics) {
        control.AddString(topic);
    }
}

// Populate stacks four sections from fixed tops, and Cell places the controls within each. The
// controls are members, so the handlers and Pose can reach them after Populate has returned.
class ChoicesPage : public gallery::Page {
public:
    void Populate() override {
        AddLists(kMargin);
        AddCombos(216);
        AddPickers(316);
        AddNumberCombos(416);
    }

    void Pose() override { CComboBox{m_shortening.GetComboWnd()}.ShowDropDown(); }

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override {
        // The page's own handlers are listed ahead of the base class, which comes last in the
        // chain.
        return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
            .On(ZOR_UM_CHECKLIST_CHECKCHANGED, [this] { Report(L"A check box was toggled."); })
            .OnCommand(kPickerId, [this] { m_picker.SetText(kZoomLevels[++m_zoomLevel % std::size(kZoomLevels)]); })
            .Chain<Page>()
            .Handled();
    }

private:
    /// Writes a caption and returns the room below it.
    RECT Cell(int column, int top, int height, const wchar_t* caption) {
        // The caption sits 32 below the section's top and the control 52 below it. A combo box at
        // 216 thus gets room from 268 to 384, past the next section at 316, but just its dropped
        // list reaches that far.
        const int left = kMargin + column * kColumnWidth;
        AddCaption({left, top + 32}, caption);
        return RectAt({left, top + 52}, {kCellWidth, height});
    }

    void AddLists(int top) {
        AddHeading({kMargin, top}, L"List boxes");
        // Without LBS_NOINTEGRALHEIGHT a list box shrinks to a whole number of rows, and lists
        // with different row heights would no longer end on the same line.
        constexpr DWORD kStyle = kControl | WS_VSCROLL | LBS_NOINTEGRALHEIGHT;
        // A list box shows no window text; screen readers read it as the list's name.
        m_list.Create(m_hWnd, Cell(0, top, kListHeight, L"Plain"), L"Plain", kStyle, WS_EX_CLIENTEDGE);
        m_list.SetFont(Font());
        AddTopics(m_list);
        m_list.SetCurSel(2);

        const wchar_t* captions[] = {L"Check boxes", L"Three states", L"Disabled"};
        for (int index = 0; CZorCheckListBox & list : m_checkLists) {
            // An owner-drawn list box stores plain item data unless LBS_HASSTRINGS is set; with
            // it, the texts from AddTopics are kept as strings.
            list.Create(m_hWnd, Cell(index + 1, top, kListHeight, captions[index]), captions[index],
                        kStyle | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, WS_EX_CLIENTEDGE);
            list.SetFont(Font());
            // With LBS_OWNERDRAWFIXED one height serves all rows, so setting it for index 0 is
            // enough.
            list.SetItemHeight(0, list.CalcMinimumItemHeight() + 2);
            AddTopics(list);
            // Checks refer to rows by index, so the topics have to be in the list by now.
            list.SetCheck(0, BST_CHECKED);
            list.SetCheck(2, BST_CHECKED);
            ++index;
        }
        m_checkLists[0].SetCurSel(2);
        m_checkLists[0].Enable(4, FALSE);
        // The indeterminate state exists just in the three-state styles, so the style is changed
        // before row 3 is given it.
        m_checkLists[1].SetCheckStyle(BS_AUTO3STATE);
        m_checkLists[1].SetCheck(3, BST_INDETERMINATE);
        m_checkLists[2].EnableWindow(FALSE);
    }

    void AddCombos(int top) {
        AddHeading({kMargin, top}, L"Combo boxes");
        const wchar_t* captions[] = {L"Editable", L"List only", L"Own colours", L"Disabled"};
        for (int column = 0; CZorComboBox & combo : m_combos) {
            // CBS_DROPDOWN gives the first box an edit field; the other three let the user choose
            // from the list and nothing else.
            combo.Create(m_hWnd, Cell(column, top, kListHeight, captions[column]), nullptr,
                         kControl | WS_VSCROLL | (column == 0 ? CBS_DROPDOWN : CBS_DROPDOWNLIST));
            combo.SetFont(Font());
            AddTopics(combo);
            combo.SetCurSel(0);
            ++column;
        }
        m_combos[2].SetButtonBkColor(RGB(42, 125, 186));
        m_combos[2].SetButtonHotBkColor(RGB(31, 99, 150));
        m_combos[2].SetArrowColor(RGB(255, 255, 255));
        m_combos[3].EnableWindow(FALSE);
    }

    void AddPickers(int top) {
        AddHeading({kMargin, top}, L"Zoom picker");
        // The id is what ties a click to the OnCommand handler above; the disabled picker is given
        // none.
        m_picker.Create(m_hWnd, Cell(0, top, 21, L"Click to step"), kZoomLevels[0], kControl, 0, kPickerId);
        m_disabledPicker.Create(m_hWnd, Cell(1, top, 21, L"Disabled"), kZoomLevels[0], kControl | WS_DISABLED);
    }

    void AddNumberCombos(int top) {
        AddHeading({kMargin, top}, L"Choosing by number: type one, then press Enter or leave the field");
        m_numbered.Create(m_hWnd, Cell(0, top, kListHeight, L"By itself"), nullptr, kControl | CBS_DROPDOWN);
        m_listOnly.Create(m_hWnd, Cell(1, top, kListHeight, L"List only"), nullptr, kControl | CBS_DROPDOWNLIST);
        // This control and m_shortening are containers around a combo box, so they get the height
        // of a closed field. GetComboWnd reaches the box inside.
        m_container.Create(m_hWnd, Cell(2, top, 23, L"In a container"));
        m_container.ModifyStyleEx(0, WS_EX_CONTROLPARENT); // TAB looks inside, for its combo box.
        m_shortening.Create(m_hWnd, Cell(3, top, 23, L"With shortened texts"));
        AddTopics(m_numbered);
        AddTopics(m_listOnly);
        AddTopics(m_container);
        AddTopics(m_shortening);
        // Runs after the topics are added, because selecting index 2 in an empty box would fail.
        // All four then show \"Roadmap\".
        for (const CComboBox combo :
             {m_numbered.m_hWnd, m_listOnly.m_hWnd, m_container.GetComboWnd(), m_shortening.GetComboWnd()}) {
            combo.SetCurSel(2);
        }
    }

    CZorListBox m_list;
    // AddLists and AddCombos index a local array of captions while they walk these, so a longer
    // array here needs more captions there.
    std::array<CZorCheckListBox, 3> m_checkLists;
    std::array<CZorComboBox, 4> m_combos;
    CZorZoomPickerWnd m_picker;
    CZorZoomPickerWnd m_disabledPicker;
    size_t m_zoomLevel = 0;
    CZorComboBoxEx m_numbered;
    CZorComboBoxEx m_listOnly;
    CZorComboContainer m_container;
    CZorComboBoxDV m_shortening;
};

const gallery::Listing<ChoicesPage> listing{gallery::Section::kControls, L"choices", L"List and combo boxes"};

} // namespace

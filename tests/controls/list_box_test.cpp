#include "access/navigation_fixture.h"
#include "support/testing.h"

#include <zorui/controls/check_list_box.h>
#include <zorui/toolkit/basic_controls.h>
#include <zorui/toolkit/gdi.h>

#include <algorithm>
#include <memory>

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | LBS_NOINTEGRALHEIGHT;
constexpr int kRowHeight = 20;

/// Unchecked is red, checked green and indeterminate yellow.
struct CheckList {
    explicit CheckList(DWORD style = 0, int entries = 4, const wchar_t* text = L"entry") {
        list.Create(host, {0, 0, 200, 110}, nullptr, kChild | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | style, 0, 1);
        list.SetCheckBitmap(boxes.get());
        list.SetItemHeight(0, kRowHeight);
        for (int entry = 0; entry < entries; ++entry) {
            list.AddString(text);
        }
    }

    void ClickBox(int row) { Click(list, {5, row * kRowHeight + 10}); }
    size_t TakeChanges() { return host.Take(ZOR_UM_CHECKLIST_CHECKCHANGED).size(); }

    std::vector<int> Checks() const {
        std::vector<int> checks;
        for (int index = 0; index < list.GetCount(); ++index) {
            checks.push_back(list.GetCheck(index));
        }
        return checks;
    }

    HostWindow host{HostWindow::kReflects};
    UniqueBitmap boxes = MakeStrip({10, 10}, {kRed, kGreen, kYellow});
    CZorCheckListBox list;
};

std::string Flags(const std::vector<int>& values) {
    std::string flags;
    for (const int value : values) {
        flags += static_cast<char>('0' + value);
    }
    return flags;
}

std::string SelectionOf(const CListBox& box) {
    std::vector<int> selection;
    for (int index = 0; index < box.GetCount(); ++index) {
        selection.push_back(box.GetSel(index) > 0 ? 1 : 0);
    }
    return Flags(selection);
}

} // namespace

TEST_CASE("list box: it has the flat frame, and finds a scroll bar on the left") {
    HostWindow host;
    CZorListBox list;
    list.Create(host, {0, 0, 100, 80}, nullptr, kChild | WS_VSCROLL | LBS_DISABLENOSCROLL,
                WS_EX_CLIENTEDGE | WS_EX_LEFTSCROLLBAR);
    CHECK(Canvas::OfWindow(list).BoundsOf(0x6B4726) == RECT{1, 1, 100, 80});
    CHECK(list.Send(WM_NCHITTEST, 0, PackPoint(list.ToScreen(POINT{-3, 20}))) == HTVSCROLL);
}

TEST_CASE("check list box: a record stays with its entry") {
    CheckList fixture;
    CZorCheckListBox& list = fixture.list;
    list.SetCheck(1, BST_CHECKED);
    list.SetCheck(2, BST_INDETERMINATE);
    CHECK(fixture.Checks() == std::vector{0, 1, 0, 0});
    list.SetCheckStyle(BS_AUTO3STATE);
    list.SetCheck(2, BST_INDETERMINATE);
    list.SetItemData(2, ~DWORD_PTR{7});
    list.Enable(2, FALSE);

    list.DeleteString(1);
    CHECK(fixture.Checks() == std::vector{0, 2, 0});
    CHECK(list.GetItemData(1) == ~DWORD_PTR{7});
    CHECK(list.GetItemData(2) == 0);
    CHECK_FALSE(list.IsEnabled(1));

    for (const int bad : {-1, 3}) {
        list.SetCheck(bad, BST_CHECKED);
        CHECK(list.SetItemData(bad, 5) == LB_ERR);
        CHECK(list.GetItemData(bad) == static_cast<DWORD_PTR>(LB_ERR));
        CHECK(list.IsEnabled(bad));
    }
    CHECK(fixture.Checks() == std::vector{0, 2, 0});
}

TEST_CASE("check list box: item data from elsewhere is no record, and is left alone") {
    CheckList fixture{0, 2};
    fixture.list.SetCheck(0, BST_CHECKED);
    fixture.list.Send(LB_SETITEMDATA, 1, 0x1234);
    CHECK(fixture.Checks() == std::vector{1, 0});
    Canvas::OfClient(fixture.list);

    DWORD_PTR deletedData = 0;
    fixture.host.On(WM_DELETEITEM, [&](Message& message) {
        deletedData |= message.As<DELETEITEMSTRUCT>()->itemData;
        return TRUE;
    });
    fixture.list.ResetContent();
    CHECK(deletedData == 0x1234);
}

TEST_CASE("check list box: a click on the box toggles it under the automatic styles only") {
    const struct {
        int style, before, after;
    } cases[] = {{BS_AUTOCHECKBOX, 0, 1}, {BS_AUTOCHECKBOX, 1, 0}, {BS_AUTO3STATE, 2, 0},
                 {BS_CHECKBOX, 0, 0},     {BS_3STATE, 1, 1},       {ZOR_CHECKLIST_NO_BOXES, 0, 0}};
    CheckList fixture;
    CZorCheckListBox& list = fixture.list;
    for (const auto& [style, before, after] : cases) {
        list.SetCheckStyle(style);
        list.SetCheck(1, before);
        list.SetCurSel(0);
        fixture.ClickBox(1);
        CHECK(list.GetCheck(1) == after);
        CHECK(list.GetCurSel() == 1);
        CHECK(fixture.TakeChanges() == (before != after ? 1 : 0));
    }

    list.SetCheckStyle(BS_AUTOCHECKBOX);
    list.Enable(2, FALSE);
    Click(list, {50, 10});
    fixture.ClickBox(2);
    CHECK(fixture.Checks() == std::vector{0, 0, 0, 0});
    CHECK(list.GetCurSel() == 0);
}

TEST_CASE("check list box: the box of a selected entry acts for the enabled part of the selection") {
    CheckList fixture{LBS_EXTENDEDSEL};
    for (const int index : {0, 1, 3}) {
        fixture.list.SetSel(index);
    }
    fixture.list.Enable(1, FALSE);
    fixture.ClickBox(3);
    CHECK(fixture.Checks() == std::vector{1, 0, 0, 1});
    CHECK(fixture.list.GetSelCount() == 3);
    CHECK(fixture.TakeChanges() == 1);
}

TEST_CASE("check list box: a double click on a box is two clicks, as on a check box button beside it") {
    CheckList fixture{LBS_NOTIFY};
    CZorCheckListBox& list = fixture.list;
    CButton button;
    button.Create(fixture.host, {210, 0, 300, 20}, L"Button", kChild | BS_AUTOCHECKBOX);
    DoubleClick(button, {5, 10});
    CHECK(button.GetCheck() == BST_UNCHECKED);
    CHECK(fixture.host.TakeCommands() == std::vector<WORD>{BN_CLICKED, BN_CLICKED});

    list.SetCurSel(0);
    list.SetFocus();
    fixture.host.TakeCommands();
    DoubleClick(list, {5, kRowHeight + 10});
    CHECK(fixture.TakeChanges() == 2);
    CHECK(fixture.Checks() == std::vector{0, 0, 0, 0});
    CHECK(list.GetCurSel() == 1);
    CHECK(fixture.host.TakeCommands() == std::vector<WORD>{LBN_SELCHANGE, LBN_DBLCLK});

    // Beside the box the double click is the list's, and in a disabled entry's box nobody's.
    DoubleClick(list, {50, 2 * kRowHeight + 10});
    list.Enable(3, FALSE);
    DoubleClick(list, {5, 3 * kRowHeight + 10});
    CHECK(fixture.TakeChanges() == 0);
    CHECK(fixture.Checks() == std::vector{0, 0, 0, 0});
    CHECK(list.GetCurSel() == 2);
    CHECK(fixture.host.TakeCommands() == std::vector<WORD>{LBN_SELCHANGE, LBN_DBLCLK});
}

TEST_CASE("check list box: a double click on the box of a selected entry is reported as on any other") {
    // The system list box tells of the double click wherever it lands; the first click has selected.
    const struct {
        DWORD style;
        int row;
        std::vector<WORD> commands;
        std::string selection;
    } cases[] = {
        {LBS_EXTENDEDSEL, 3, {LBN_DBLCLK}, "1001"},
        {LBS_EXTENDEDSEL, 2, {LBN_SELCHANGE, LBN_DBLCLK}, "0010"},
        {LBS_MULTIPLESEL, 3, {LBN_DBLCLK}, "1001"},
        {LBS_MULTIPLESEL, 2, {LBN_SELCHANGE, LBN_DBLCLK}, "1011"},
    };
    for (const auto& [style, row, commands, selection] : cases) {
        CAPTURE(style);
        CAPTURE(row);
        CheckList fixture{style | LBS_NOTIFY};
        CListBox system;
        system.Create(fixture.host, {210, 0, 400, 110}, nullptr, kChild | LBS_NOTIFY | LBS_HASSTRINGS | style);
        system.SetItemHeight(0, kRowHeight);
        for (int entry = 0; entry < 4; ++entry) {
            system.AddString(L"entry");
        }
        for (const CListBox box : {CListBox{fixture.list.m_hWnd}, system}) {
            box.SetSel(0);
            box.SetSel(3);
        }
        system.SetFocus();
        fixture.host.TakeCommands();
        DoubleClick(system, {5, row * kRowHeight + 10});
        const std::vector<WORD> systemCommands = fixture.host.TakeCommands();
        CHECK(systemCommands.back() == LBN_DBLCLK);

        fixture.list.SetFocus();
        fixture.host.TakeCommands();
        DoubleClick(fixture.list, {5, row * kRowHeight + 10});
        CHECK(fixture.host.TakeCommands() == commands);
        CHECK(std::count(commands.begin(), commands.end(), LBN_DBLCLK) ==
              std::count(systemCommands.begin(), systemCommands.end(), LBN_DBLCLK));
        CHECK(fixture.TakeChanges() == 2);
        CHECK(Flags(fixture.Checks()) == "0000");
        CHECK(SelectionOf(fixture.list) == selection);
    }
}

TEST_CASE("check list box: Space leaves a character that the host posted before it to the list") {
    // Both keys carry the same key data, as a host's own messages often do.
    constexpr LPARAM kKeyData = 1;
    CheckList fixture{0, 0};
    CListBox system;
    system.Create(fixture.host, {210, 0, 400, 110}, nullptr, kChild | LBS_HASSTRINGS);
    for (const wchar_t* name : {L"alpha", L"beta", L"gamma"}) {
        fixture.list.AddString(name);
        system.AddString(name);
    }
    for (const CListBox box : {CListBox{fixture.list.m_hWnd}, system}) {
        box.SetCurSel(0);
        box.SetFocus();
        box.Post(WM_CHAR, L'b', kKeyData);
        box.Send(WM_KEYDOWN, VK_SPACE, kKeyData);
        PumpMessages();
    }
    CHECK(system.GetCaretIndex() == 1);
    CHECK(fixture.list.GetCaretIndex() == 1);
    CHECK(Flags(fixture.Checks()) == "100");
}

TEST_CASE("check list box: Space selects as a system list box does, and toggles by the selection before it") {
    const ScopedKeyboardHook hook;
    // Entry 1 is disabled and swallows the key. The checks are those after each of three presses.
    const struct {
        DWORD style;
        std::vector<int> selected;
        int caret;
        bool control;
        std::vector<std::string> checks;
    } cases[] = {
        {0, {2}, 2, false, {"0010", "0000", "0010"}},
        {LBS_MULTIPLESEL, {}, 0, false, {"1000", "0000", "1000"}},
        {LBS_MULTIPLESEL, {0, 3}, 2, false, {"0010", "0000", "0010"}},
        {LBS_MULTIPLESEL, {0, 3}, 3, true, {"1001", "1000", "1001"}},
        {LBS_MULTIPLESEL, {1}, 1, false, {"0000", "0000", "0000"}},
        {LBS_EXTENDEDSEL, {0, 1, 3}, 3, false, {"1001", "1000", "1001"}},
        {LBS_EXTENDEDSEL, {0, 1, 3}, 3, true, {"1001", "1000", "1001"}},
        {LBS_EXTENDEDSEL, {0, 1}, 2, true, {"0010", "0000", "0010"}},
    };
    for (const auto& [style, selected, caret, control, checks] : cases) {
        CAPTURE(style);
        CAPTURE(caret);
        CAPTURE(control);
        // The list box would move the caret to the next entry that starts with the character typed.
        CheckList fixture{style, 4, L" entry"};
        fixture.list.Enable(1, FALSE);
        CListBox system;
        system.Create(fixture.host, {210, 0, 400, 110}, nullptr, kChild | LBS_HASSTRINGS | style);
        for (int entry = 0; entry < 4; ++entry) {
            system.AddString(L"entry");
        }
        const bool swallowed = caret == 1;
        for (const CListBox box : {CListBox{fixture.list.m_hWnd}, system}) {
            for (const int index : selected) {
                style == 0 ? box.SetCurSel(index) : box.SetSel(index);
            }
            box.SetCaretIndex(caret);
        }
        const std::string start = SelectionOf(system);
        for (const std::string& after : checks) {
            for (const CListBox box : {CListBox{fixture.list.m_hWnd}, system}) {
                box.SetFocus();
                control ? PressKey(VK_SPACE, {VK_CONTROL}) : PressKey(VK_SPACE);
            }
            CHECK(Flags(fixture.Checks()) == after);
            CHECK(fixture.TakeChanges() == (swallowed ? 0 : 1));
            CHECK(fixture.list.GetCaretIndex() == caret);
            CHECK(SelectionOf(fixture.list) == (swallowed ? start : SelectionOf(system)));
        }
    }
}

TEST_CASE("check list box: Space leaves boxes that clicks leave alone") {
    const ScopedKeyboardHook hook;
    CheckList fixture;
    CZorCheckListBox& list = fixture.list;
    list.SetCurSel(1);
    list.SetFocus();
    for (const int style : {int{BS_CHECKBOX}, int{BS_3STATE}, ZOR_CHECKLIST_NO_BOXES}) {
        list.SetCheckStyle(style);
        PressKey(VK_SPACE);
    }
    CHECK(fixture.Checks() == std::vector{0, 0, 0, 0});
    CHECK(fixture.TakeChanges() == 0);
    list.SetCheckStyle(BS_AUTOCHECKBOX);
    PressKey(VK_RETURN);
    PressKey(VK_DOWN);
    PressKey(VK_SPACE);
    CHECK(fixture.Checks() == std::vector{0, 0, 1, 0});
}

TEST_CASE("check list box: points find entries and boxes, and nothing under the last entry") {
    CheckList scrolled{WS_VSCROLL, 8};
    scrolled.list.SetTopIndex(3);
    BOOL inCheck = FALSE;
    CHECK(scrolled.list.CheckFromPoint({11, 25}, &inCheck) == 4);
    CHECK(inCheck);
    CHECK(scrolled.list.CheckFromPoint({12, 25}, &inCheck) == 4);
    CHECK_FALSE(inCheck);
    CHECK(scrolled.list.CheckFromPoint({5, 105}, &inCheck) == -1);
    CHECK_FALSE(inCheck);

    CheckList columns{LBS_MULTICOLUMN, 8};
    columns.list.SetColumnWidth(80);
    CHECK(columns.list.CheckFromPoint({85, 5}, &inCheck) == 5);
    CHECK(inCheck);
    CHECK(columns.list.CheckFromPoint({85, 90}, nullptr) == -1);
}

TEST_CASE("check list box: entries of any length show their box and their selection") {
    CheckList fixture;
    CZorCheckListBox& list = fixture.list;
    list.AddString(std::wstring(5000, L'i').c_str());
    Canvas::OfClient(list);
    list.SetCheck(1, BST_CHECKED);
    list.SetCurSel(2);
    CHECK(Canvas::AsShown(list).BoundsOf(kGreen) == RectAt({1, kRowHeight + 6}, {10, 10}));
    CHECK(Canvas::AsShown(list).At(150, 50) == ::GetSysColor(COLOR_HIGHLIGHT));

    list.Enable(2, FALSE);
    CHECK(Canvas::AsShown(list).At(150, 50) == ::GetSysColor(COLOR_WINDOW));
    list.SetCheckStyle(ZOR_CHECKLIST_NO_BOXES);
    CHECK(Canvas::OfClient(list).Count(kRed) == 0);

    list.InitItemHeight();
    CHECK(list.GetItemHeight(0) == FontMetrics(nullptr).tmHeight);
}

TEST_CASE("check list box: a copy of the images loads its own bitmap and shares only the host's") {
    auto original = std::make_unique<ATL_CHECKLIST_STATE>();
    ATL_CHECKLIST_STATE copy = *original;
    original.reset();
    CHECK(BitmapSize(copy.GetBitmap()) == SIZE{3 * copy.GetCheckSize().cx, copy.GetCheckSize().cy});

    const UniqueBitmap boxes = MakeStrip({30, 40}, {kRed, kGreen, kYellow});
    copy.SetBitmap(boxes.get());
    CHECK(ATL_CHECKLIST_STATE{copy}.GetBitmap() == boxes.get());
    CHECK(ATL_CHECKLIST_STATE{copy}.GetCheckSize() == SIZE{30, 40});
}

TEST_CASE("check list box: the entries keep the height measured at creation until InitItemHeight fits them to the "
          "font, or to the box") {
    HostWindow host{HostWindow::kReflects};
    CZorCheckListBox list;
    list.Create(host, {0, 0, 200, 110}, nullptr, kChild | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS);
    list.AddString(L"entry");
    const int boxHeight = ATL_CHECKLIST_STATE{}.GetCheckSize().cy;
    CHECK(list.GetItemHeight(0) == FontMetrics(nullptr).tmHeight);

    for (const int fontHeight : {-30, -6}) {
        const UniqueFont font{
            ::CreateFontW(fontHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma")};
        const int before = list.GetItemHeight(0);
        list.SetFont(font.get());
        CHECK(list.GetItemHeight(0) == before);
        const int fitting = std::max<int>(FontMetrics(font.get()).tmHeight, boxHeight + 1);
        CHECK(list.CalcMinimumItemHeight() == fitting);
        list.InitItemHeight();
        CHECK(list.GetItemHeight(0) == fitting);
        // With room between the boxes, as the gallery leaves.
        list.SetItemHeight(0, list.CalcMinimumItemHeight() + 2);
        CHECK(list.GetItemHeight(0) == fitting + 2);
        list.SetFont(nullptr);
    }
}

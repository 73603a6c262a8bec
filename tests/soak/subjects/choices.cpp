#include "soak/soak.h"

#include <zorui/controls/check_list_box.h>
#include <zorui/controls/combo_box.h>
#include <zorui/controls/combo_holders.h>
#include <zorui/controls/zoom_picker.h>

using namespace soak;
using namespace zorui;

namespace {

constexpr DWORD kScrolling = kChildWindowStyle | WS_VSCROLL;

void Fill(auto& list, Dice& d) {
    for (int entry = 0; entry < 12; ++entry) {
        list.AddString(d.Text());
    }
}

void ChangeEntries(auto& list, Dice& d) {
    Pick(
        d, [&] { Fill(list, d); }, [&] { list.AddString(d.Text()); }, [&] { list.DeleteString(d.Index()); },
        [&] { list.SetCurSel(d.Between(-1, 12)); }, [&] { list.ResetContent(); });
}

void SetUp(CZorListBox& list, HWND parent, Dice& d) {
    list.Create(parent, kBounds, nullptr, kScrolling | LBS_NOTIFY, WS_EX_CLIENTEDGE);
    Fill(list, d);
}

void Poke(CZorListBox& list, Dice& d) {
    ChangeEntries(list, d);
}

void SetUp(CZorCheckListBox& list, HWND parent, Dice& d) {
    const auto kind = d.OneOf<DWORD>({LBS_OWNERDRAWFIXED, LBS_OWNERDRAWFIXED | LBS_EXTENDEDSEL,
                                      LBS_OWNERDRAWFIXED | LBS_MULTIPLESEL, LBS_OWNERDRAWVARIABLE});
    list.Create(parent, kBounds, nullptr, kScrolling | LBS_NOTIFY | LBS_HASSTRINGS | kind, WS_EX_CLIENTEDGE);
    list.InitItemHeight();
    Fill(list, d);
    list.SetCheck(1, BST_CHECKED);
}

void Poke(CZorCheckListBox& list, Dice& d) {
    const auto change = [&] { ChangeEntries(list, d); };
    Pick(
        d, change, change, [&] { list.SetCheck(d.Index(), d.Index()); }, [&] { list.Enable(d.Index(), d.Flag()); },
        [&] { list.SetItemData(d.Index(), d.Number()); }, [&] { list.Send(LB_SETITEMDATA, d.Index(), d.Number()); },
        [&] { list.SetSelectionCheck(d.Index()); }, [&] { list.SetCheckStyle(d.Between(0, BS_AUTO3STATE)); },
        [&] { list.SetCheckBitmap(d.Bitmap()); }, [&] { list.InitItemHeight(); },
        [&] {
            list.CheckFromPoint({d.Number(), d.Number()}, nullptr);
        },
        [&] { list = CZorCheckListBox{list}; });
}

template <class Combo>
void SetUpCombo(Combo& combo, HWND parent, Dice& d) {
    combo.Create(parent, kBounds, nullptr, kScrolling | d.OneOf<DWORD>({CBS_DROPDOWN, CBS_DROPDOWNLIST}));
    Fill(combo, d);
    combo.SetCurSel(1);
}

void Poke(CZorComboBox& combo, Dice& d) {
    Pick(
        d, [&] { ChangeEntries(combo, d); }, [&] { combo.SetButtonBkColor(d.Color()); },
        [&] { combo.SetButtonHotBkColor(d.Color()); }, [&] { combo.SetArrowColor(d.Color()); },
        [&] { combo.Send(CB_SHOWDROPDOWN, d.Flag()); });
}

/// Does to a CZorComboBoxEx what only reaches it through its edit field.
void UseField(CComboBox combo, Dice& d) {
    const CWindow edit = ::GetWindow(combo, GW_CHILD);
    const auto enterNumber = [&] {
        edit.SetWindowText(std::to_wstring(d.Index()).c_str());
        edit.Send(WM_KEYUP, VK_RETURN);
    };
    Pick(
        d, enterNumber, [&] { edit.Send(WM_MOUSEHOVER); }, [&] { edit.Send(WM_MOUSELEAVE); },
        [&] { ChangeEntries(combo, d); });
}

void Poke(CZorComboBoxEx& combo, Dice& d) {
    const auto useField = [&] { UseField(combo.m_hWnd, d); };
    Pick(
        d, useField, useField, useField, [&] { combo.SetStyleFlags(d.Between(0, 3)); },
        [&] { combo.SetFont(d.Font()); }, [&] { combo.SetFrameColor(d.Color()); },
        [&] { combo.SetTipText(d.TextOrNull()); }, [&] { combo = CZorComboBoxEx{combo}; });
}

void SetUp(CZorComboContainer& container, HWND parent, Dice& d) {
    container.Create(parent, kBounds);
    container.SetImageList(d.Icons());
    container.CreateButtons();
    Fill(container, d);
}

void Poke(CZorComboContainer& container, Dice& d) {
    Pick(
        d, [&] { UseField(container.GetComboWnd(), d); }, [&] { container.SetImageList(d.Images()); },
        [&] { container.CreateButtons(); }, [&] { container.AddString(d.TextOrNull()); },
        [&] { container.SetDroppedWidth(d.Number()); }, [&] { container.SelectPrevious(); },
        [&] { container.SelectNext(); });
}

void SetUp(CZorComboBoxDV& holder, HWND parent, Dice& d) {
    holder.Create(parent, kBounds, nullptr, 0, 0, 1);
    holder.SetBkBitmap(d.Strip());
    Fill(holder, d);
}

void Poke(CZorComboBoxDV& holder, Dice& d) {
    const auto useField = [&] { UseField(holder.GetComboWnd(), d); };
    Pick(
        d, useField, useField, [&] { holder.SetBkBitmap(d.Bitmap()); }, [&] { holder.AddString(d.TextOrNull()); },
        [&] { holder.AdjustDroppedWidth(); }, [&] { holder.SetComboFrameColor(d.Color()); });
}

void SetUp(CZorZoomPickerWnd& picker, HWND parent, Dice& d) {
    picker.Create(parent, kBounds, d.Text());
}

void Poke(CZorZoomPickerWnd& picker, Dice& d) {
    picker.SetText(d.TextOrNull());
}

const Subject<CZorListBox> listBox{"CZorListBox", SetUp, Poke};
const Subject<CZorCheckListBox> checkListBox{"CZorCheckListBox", SetUp, Poke};
const Subject<CZorComboBox> comboBox{"CZorComboBox", SetUpCombo, Poke};
const Subject<CZorComboBoxEx> comboBoxEx{"CZorComboBoxEx", SetUpCombo, Poke};
const Subject<CZorComboContainer> comboContainer{"CZorComboContainer", SetUp, Poke};
const Subject<CZorComboBoxDV> comboBoxDV{"CZorComboBoxDV", SetUp, Poke};
const Subject<CZorZoomPickerWnd> zoomPicker{"CZorZoomPickerWnd", SetUp, Poke};

} // namespace

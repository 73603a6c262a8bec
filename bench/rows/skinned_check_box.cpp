/*
 * Compares the repaint time of a skinned check box with that of a system BUTTON. Both get the same
 * size, text, style and check mark, and the reference takes the skin manager's font, so they draw
 * like content.
 */
#include "bench.h"

#include <zorui/controls/skinned_buttons.h>
#include <zorui/core/skin_manager.h>

using namespace zorui;

namespace {

double Repaint() {
    const bench::Parent parent;
    CZorUIControlCheckbox ours;
    CButton reference;
    ours.Create(parent, {10, 10, 160, 30}, L"Remember me", kChildWindowStyle | BS_AUTOCHECKBOX);
    reference.Create(parent, {10, 50, 160, 70}, L"Remember me", kChildWindowStyle | BS_AUTOCHECKBOX);
    reference.SetFont(CZorSkinMgrUILib::GetUIFont());
    ours.SetCheck(BST_CHECKED);
    reference.SetCheck(BST_CHECKED);
    return bench::Ratio([&] { bench::Repaint(ours); }, [&] { bench::Repaint(reference); });
}

const bench::Row repaint{"skinned check box: repaint / BUTTON", 2.0, Repaint};

} // namespace

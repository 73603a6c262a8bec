#include "bench.h"

#include <zorui/controls/button_ex.h>
#include <zorui/core/skin_manager.h>

using namespace zorui;

namespace {

struct Buttons {
    Buttons() {
        ours.Create(parent, {10, 10, 110, 35}, L"Button");
        ours.SetImageList(CZorSkinMgrUILib::GetButtonBkImageList());
        reference.Create(parent, {10, 50, 110, 75}, L"Button", kChildWindowStyle);
        reference.SetFont(ours.GetUsedFont());
    }

    bench::Parent parent;
    CZorButtonEx ours;
    CButton reference;
};

double Repaint() {
    const Buttons buttons;
    return bench::Ratio([&] { bench::Repaint(buttons.ours); }, [&] { bench::Repaint(buttons.reference); });
}

double ChangeHover() {
    Buttons buttons;
    const auto toggleHover = [&] {
        buttons.ours.Send(buttons.ours.GetState() == ZOR_BUTTON_STATE_HOVERED ? WM_MOUSELEAVE : WM_MOUSEHOVER);
        buttons.ours.UpdateWindow();
    };
    return bench::Ratio(toggleHover, [&] { bench::Repaint(buttons.reference); });
}

const bench::Row repaint{"image-list button: repaint / BUTTON", 2.0, Repaint};
const bench::Row hover{"image-list button: hover change with repaint / BUTTON repaint", 4.0, ChangeHover};

} // namespace

/*
 * Measures a wrapping toolbar: its repaint against the system's toolbar with the same texts and
 * pictures, and its hit test on the last of 500 buttons against the last of 50. Bar fills the
 * toolbar and then notes where its last button lies, so that the timed part is the lookup alone.
 */
#include "bench.h"

#include "support/canvas.h"

#include <zorui/bars/toolbar_ex.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/bar_controls.h>

using namespace zorui;

namespace {

std::wstring TextOf(int index) {
    return L"Tool " + std::to_wstring(index);
}

/// It wraps, so that all of its buttons have a place.
struct Bar {
    Bar(HWND parent, int count, const RECT& bounds) {
        buttons.Create(parent, bounds, nullptr, kChildWindowStyle | ZOR_TBS_WRAP);
        buttons.SetImageList(images.get());
        for (int index = 0; index < count; ++index) {
            // The result less one serves as the button's string index, so the first string, index
            // 0, is expected to return 1.
            const int text = buttons.AddString(TextOf(index).c_str()) - 1;
            const ZorToolBarButton button{
                .iBitmap = 0, .idCommand = index, .fsState = TBSTATE_ENABLED, .iString = text};
            buttons.AddButtons(&button, 1);
        }
        // Asked for only once every button is in place. The count must be at least 1, or the index
        // would be -1.
        buttons.GetButtonRect(count - 1, &last);
    }

    // Left and top belong to a rectangle, right and bottom do not, so this corner is inside the
    // button.
    int HitLast() const { return buttons.HitTest(last.left, last.top); }

    UniqueImageList images = testing::MakeImageList({16, 16}, {testing::kGray});
    CZorToolBarEx buttons;
    RECT last{};
};

double Repaint() {
    constexpr int kCount = 50;
    constexpr SIZE kSize{1050, 140};
    const bench::Parent parent;
    const Bar ours{parent, kCount, RectOf(kSize)};
    CToolBarCtrl reference;
    // Without the two CCS styles the control would align itself to the parent's top edge and width
    // and lose the given bounds.
    reference.Create(parent, RectAt({0, 200}, kSize), nullptr,
                     kChildWindowStyle | TBSTYLE_FLAT | TBSTYLE_LIST | TBSTYLE_WRAPABLE | CCS_NOPARENTALIGN |
                         CCS_NORESIZE);
    // The system's toolbar has to know the size of TBBUTTON before any button is added.
    reference.SetButtonStructSize();
    reference.SetFont(CZorSkinMgrUILib::GetUIFont());
    // The list still belongs to `ours`, which is declared earlier and so outlives the reference.
    reference.SetImageList(ours.images.get());
    for (int index = 0; index < kCount; ++index) {
        const std::wstring text = TextOf(index);
        const TBBUTTON button{0, index, TBSTATE_ENABLED, BTNS_AUTOSIZE, {}, 0, ToParam(text.c_str())};
        reference.AddButtons(1, &button);
    }
    reference.AutoSize();
    return bench::Ratio([&] { bench::Repaint(ours.buttons); }, [&] { bench::Repaint(reference); });
}

double HitTest() {
    constexpr RECT kBounds{0, 0, 1100, 1400};
    const bench::Parent parent;
    const Bar many{parent, 500, kBounds};
    const Bar few{parent, 50, kBounds};
    return bench::Ratio([&] { many.HitLast(); }, [&] { few.HitLast(); });
}

const bench::Row repaint{"toolbar: repaint 50 text buttons / ToolbarWindow32", 1.5, Repaint};
const bench::Row hitTest{"toolbar: hit test, last of 500 / of 50", 12.0, HitTest};

} // namespace

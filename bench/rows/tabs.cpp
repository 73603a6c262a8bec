/*
 * Measures a tab strip in two ways: its repaint against the system's tab control with the same
 * titles and tab width, and its hit test against itself with a tenth of the tabs.
 */
#include "bench.h"

#include "support/canvas.h"

#include <zorui/bars/tab_strip.h>
#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/tab_control.h>

using namespace zorui;

namespace {

constexpr int kTabWidth = 100;
constexpr SIZE kStripSize{1050, 30};

std::wstring TitleOf(int index) {
    return L"Page " + std::to_wstring(index);
}

/// All of its tabs are shown.
struct Strip {
    Strip(HWND parent, int count) {
        tabs.Create(parent, RectOf(kStripSize));
        tabs.SetDefaultImageList(cells.get());
        tabs.SetNormalImageList(cells.get());
        // Narrows the tabs until all fit into 1050 pixels: 10 tabs stay 100 wide, 50 become 21 and
        // 500 become 2. A count of zero would divide by zero.
        tabs.SetNormalTabWidth(std::min<int>(kTabWidth, kStripSize.cx / count));
        tabs.SetMaxNormalTabs(count);
        for (int index = 0; index < count; ++index) {
            tabs.AddTab(TitleOf(index).c_str(), index);
        }
        tabs.SelectTab(0);
    }

    // x is 990, which is tab 495 of 500 or tab 47 of 50 if they lie side by side from the left
    // edge.
    int HitNearEnd() const { return tabs.HitTest(kStripSize.cx - 60, 20); }

    // Declared before the tabs, so the pictures they were given are destroyed after them.
    UniqueImageList cells = testing::MakeImageList({kTabWidth, 28}, {testing::kGray, testing::kWhite});
    CZorTabCtrlRX tabs;
};

double Repaint() {
    constexpr int kCount = 10;
    const bench::Parent parent;
    const Strip ours{parent, kCount};
    CTabCtrl reference;
    reference.Create(parent, RectAt({0, 50}, kStripSize), nullptr, kChildWindowStyle | TCS_FIXEDWIDTH);
    reference.SetFont(CZorSkinMgrUILib::GetUIFont());
    reference.SetItemSize(kTabWidth, 26);
    for (int index = 0; index < kCount; ++index) {
        reference.AddItem(TitleOf(index).c_str());
    }
    return bench::Ratio([&] { bench::Repaint(ours.tabs); }, [&] { bench::Repaint(reference); });
}

// With ten times the tabs, a search that walks them one by one would give a ratio near 10.
double HitTest() {
    const bench::Parent parent;
    const Strip many{parent, 500};
    const Strip few{parent, 50};
    return bench::Ratio([&] { many.HitNearEnd(); }, [&] { few.HitNearEnd(); });
}

const bench::Row repaint{"tab strip: repaint with 10 tabs / SysTabControl32", 2.0, Repaint};
const bench::Row hitTest{"tab strip: HitTest with 500 tabs / with 50", 12.0, HitTest};

} // namespace

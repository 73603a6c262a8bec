// The edit box, the progress bar and the check list box, each beside the system control that it is built on.
#include "bench.h"

#include <zorui/controls/check_list_box.h>
#include <zorui/controls/edit_box.h>
#include <zorui/controls/progress_bar.h>

using namespace zorui;

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr int kEntries = 10'000;

double RepaintEditBox() {
    bench::Parent parent;
    CZorEditBox ours;
    ours.Create(parent, {10, 10, 250, 34}, L"Quarterly report", kChild, WS_EX_CLIENTEDGE);
    CEdit theirs;
    theirs.Create(parent, {10, 50, 250, 74}, L"Quarterly report", kChild, WS_EX_CLIENTEDGE);

    constexpr UINT kWithFrame = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW;
    return bench::Ratio([&] { ours.RedrawWindow(kWithFrame); }, [&] { theirs.RedrawWindow(kWithFrame); });
}

double RepaintProgressBar() {
    bench::Parent parent;
    CZorProgressBar ours;
    ours.Create(parent, {10, 10, 310, 30});
    ours.SetPos(60);
    CProgressBarCtrl theirs;
    theirs.Create(parent, Offset(ours.RectInParent(), 0, 40), nullptr, kChild);
    theirs.SetPos(60);

    return bench::Ratio([&] { bench::Repaint(ours); }, [&] { bench::Repaint(theirs); });
}

/// With redrawing off, as hosts fill a long list: else the scroll bar's painting hides everything else.
void FillAndReset(CListBox list) {
    list.SetRedraw(FALSE);
    for (int entry = 0; entry < kEntries; ++entry) {
        list.AddString(L"An entry of ordinary length");
    }
    list.ResetContent();
    list.SetRedraw(TRUE);
}

double FillCheckListBox() {
    constexpr DWORD kStyle = kChild | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
    bench::Parent parent;
    CZorCheckListBox ours;
    ours.Create(parent, {10, 10, 250, 300}, nullptr, kStyle, WS_EX_CLIENTEDGE, 1);
    CListBox theirs;
    theirs.Create(parent, {260, 10, 500, 300}, nullptr, kChild | WS_VSCROLL, WS_EX_CLIENTEDGE, 2);

    return bench::Ratio([&] { FillAndReset(ours); }, [&] { FillAndReset(theirs); });
}

const bench::Row editBox{"edit box: repaint / EDIT", 2.0, RepaintEditBox};
const bench::Row progressBar{"progress bar: repaint / system progress bar", 2.0, RepaintProgressBar};
const bench::Row checkList{"check list box: 10,000 entries and reset / LISTBOX", 2.0, FillCheckListBox};

} // namespace

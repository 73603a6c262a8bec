/*
 * Turns the mouse and keyboard messages of a panel's title bar into presses, focus moves and
 * requests to the panel container. A press moves the focus and shows the pressed look; the action
 * waits for the release, which goes through the same Activate as Space and Return. TAB walks over
 * numbered stops until one can take the focus. The focused, pressed and hot spots live in m_input,
 * which the painting reads as well. SetFocus, capture changes and messages to the parent can run
 * foreign code, so handlers that go on afterwards ask Watch whether the title still exists.
 */
#include <zorui/frames/panel_title.h>

#include "frames/panels/title_layout.h"

#include <zorui/access/navigation_messages.h>
#include <zorui/frames/panel_container_messages.h>
#include <zorui/toolkit/notify.h>

using namespace zorui;

namespace {

constexpr int kForwards = 1;
constexpr int kBackwards = -1;

/// The places where TAB stops, numbered from left to right: leading button, items, trailing button.
struct TabStops {
    // Items are laid out from right to left, so item 0 has the highest item stop. With 3 items the
    // stops are 0 to 4: item 2 is stop 1, item 0 is stop 3 and the trailing button is stop 4.
    int itemCount;

    int First() const { return 0; }
    int Last() const { return itemCount + 1; }

    PanelTitleSpot SpotOf(int stop) const {
        if (stop == First()) {
            return {ZOR_PANELTITLE_LEADING};
        }
        return stop == Last() ? PanelTitleSpot{ZOR_PANELTITLE_TRAILING}
                              : PanelTitleSpot{ZOR_PANELTITLE_ITEM, itemCount - stop};
    }

    // May return -1 or Last() + 1, which FocusFirstStop takes as the end of the title. With 3
    // items, going forwards from item 1 gives 3 - 1 + 1 = 3, which is item 0.
    int After(int part, int item, int step) const {
        switch (part) {
        case ZOR_PANELTITLE_LEADING:
            return First() + step;
        case ZOR_PANELTITLE_ITEM:
            return item >= 0 ? itemCount - item + step : First(); // A press on the caption forgets the item.
        case ZOR_PANELTITLE_EXTRA:                                // No stop of its own: it lies just before the last.
            return step == kForwards ? Last() : Last() - 1;
        case ZOR_PANELTITLE_TRAILING:
            return Last() + step;
        default:
            return First();
        }
    }
};

} // namespace

// The mouse

void CZorPanelTitleEx::OnButtonDown(Message& message) {
    const auto alive = Watch();
    SetCapture();
    if (!alive) {
        return;
    }
    const auto [part, item] = SpotAt(message.Point());
    if (!IsPanelTitleButton(part) && !IsUsable(ItemAt(item))) {
        SetItemState(std::exchange(m_input.focusItem, item), ZOR_PANELITEM_NORMAL);
        if (part == ZOR_PANELTITLE_CAPTION) {
            StartDrag(message);
        }
        return;
    }
    // Must come before SetFocus, whose WM_SETFOCUS makes OnSetFocus restore the saved spot: the
    // new one has to be saved by then.
    MoveFocusTo(part, item);
    SetFocus();
    if (!alive) {
        return;
    }
    if (part == ZOR_PANELTITLE_LEADING) {
        ClearFixedImages();
    }
    // Must follow the focus calls, which put the item in the focused state and would wipe out the
    // pressed one.
    if (part == ZOR_PANELTITLE_ITEM) {
        SetItemState(item, ZOR_PANELITEM_PRESSED);
    } else {
        ShowPressed(part);
    }
    message.PassOn(); // Screen readers hear of the new focus.
}

// The capture from OnButtonDown is given up first, so that it is free when the container hears of
// the drag.
void CZorPanelTitleEx::StartDrag(const Message& press) const {
    const CWindow parent = GetParent();
    ::ReleaseCapture();
    press.SendTo(parent);
    parent.Send(ZOR_UM_PANELCONTAINER_STARTDRAG, press.wParam, press.lParam);
}

void CZorPanelTitleEx::ShowPressed(int part) {
    if (part != m_input.pressedPart) {
        // The old part is redrawn too, or it would keep its pressed look. RedrawPart ignores
        // ZOR_PANELTITLE_NONE, so a release needs no case of its own.
        RedrawPart(std::exchange(m_input.pressedPart, part));
        RedrawPart(part);
    }
}

/// A release acts on the button under it, wherever the press was.
void CZorPanelTitleEx::OnButtonUp(Message& message) {
    const auto alive = Watch();
    ::ReleaseCapture();
    if (!alive) {
        return;
    }
    ShowPressed(ZOR_PANELTITLE_NONE);
    const auto [part, item] = SpotAt(message.Point());
    Activate(part, item);
    if (!alive) {
        return;
    }
    SetItemState(FocusedItem(), ZOR_PANELITEM_FOCUSED);
    if (part != ZOR_PANELTITLE_TRAILING) {
        message.PassOn();
    }
    message.SendTo(GetParent());
}

// The container or the host may destroy this title in answer, so a caller must ask Watch before it
// touches a member again.
void CZorPanelTitleEx::Activate(int part, int item) {
    if (part == ZOR_PANELTITLE_LEADING) {
        GetParent().Send(ZOR_UM_PANELCONTAINER_EXPANDCOLLAPSE, TRUE, ZOR_PANELCONTAINER_TOGGLE);
    } else if (part == ZOR_PANELTITLE_TRAILING) {
        GetParent().Send(ZOR_UM_PANELCONTAINER_TRAILINGCLICK, TRUE);
    } else if (part == ZOR_PANELTITLE_EXTRA) {
        GetParent().Send(ZOR_UM_PANELCONTAINER_EXTRACLICK, TRUE);
    } else if (part == ZOR_PANELTITLE_ITEM && IsUsable(ItemAt(item))) {
        SetItemState(item, ZOR_PANELITEM_FOCUSED);
        ZorPanelTitleItemNotify record{{}, part, ItemAt(item)};
        SendNotify(m_hWnd, NotifyTarget(m_hWnd, m_notifyWindow), ZOR_NM_PANELTITLE_ITEMCLICK, record);
    }
}

void CZorPanelTitleEx::OnDoubleClick(const Message& message) const {
    if (SpotAt(message.Point()).part == ZOR_PANELTITLE_CAPTION) {
        GetParent().Send(ZOR_UM_PANELCONTAINER_EXPANDCOLLAPSE, FALSE, ZOR_PANELCONTAINER_TOGGLE);
    }
}

void CZorPanelTitleEx::OnMouseMove(const Message& message) {
    const auto [part, item] = SpotAt(message.Point());
    // Compared before the hot spot is overwritten below. Items share one part number, so a move
    // from one to the next shows only in the index.
    const bool entered = part != m_input.hotPart || item != m_input.hotItem;
    ShowPressed(ZOR_PANELTITLE_NONE);
    if (part != m_input.hotPart) {
        RedrawPart(std::exchange(m_input.hotPart, part));
        RedrawPart(part);
    }
    m_input.hotItem = item;
    SettleItemStates();

    if (entered) {
        m_toolTip.Restart();
    } else if (part == ZOR_PANELTITLE_NONE) {
        m_toolTip.Activate(FALSE);
    }
}

void CZorPanelTitleEx::OnMouseLeave() {
    m_input.hotPart = m_input.pressedPart = ZOR_PANELTITLE_NONE;
    m_input.hotItem = kNoItem;
    SettleItemStates();
    Invalidate(FALSE);
}

// The focus

int CZorPanelTitleEx::FocusedItem() const {
    // focusItem outlives the loss of the focus, so it counts only while focusPart says that an
    // item is focused.
    return m_input.focusPart == ZOR_PANELTITLE_ITEM ? m_input.focusItem : kNoItem;
}

// The old spot is reset while FocusedItem still names it, then the fields change, then the new
// spot is marked. In another order the old item would keep its focused look.
void CZorPanelTitleEx::MoveFocusTo(int part, int item) {
    SetItemState(FocusedItem(), ZOR_PANELITEM_NORMAL);
    RedrawPart(m_input.focusPart);
    m_input.focusPart = m_input.savedFocusPart = part;
    m_input.focusItem = item;
    SetItemState(FocusedItem(), ZOR_PANELITEM_FOCUSED);
    RedrawPart(part);
}

void CZorPanelTitleEx::OnSetFocus() {
    MoveFocusTo(m_input.savedFocusPart, m_input.focusItem);
}

// savedFocusPart and focusItem stay, so that OnSetFocus can bring the focus back to the same spot.
void CZorPanelTitleEx::OnKillFocus() {
    SetItemState(FocusedItem(), ZOR_PANELITEM_NORMAL);
    RedrawPart(std::exchange(m_input.focusPart, ZOR_PANELTITLE_NONE));
}

void CZorPanelTitleEx::OnKeyDown(Message& message) {
    if (message.Key() != VK_SPACE && message.Key() != VK_RETURN) {
        message.PassOn();
    } else if (IsPartEnabled(m_input.focusPart)) {
        // Comes before Activate, after which m_hWnd may no longer exist.
        RemoveCharactersOfKey(m_hWnd, message.wParam, message.lParam);
        Activate(m_input.focusPart, m_input.focusItem);
    }
}

bool CZorPanelTitleEx::OnNavigateNext(const Message& message) {
    const auto chord = message.LParamAs<DWORD>();
    if (WithoutShift(chord) != ZOR_CHORD_TAB) {
        return false;
    }
    const int step = IsBackwards(chord) ? kBackwards : kForwards;
    return FocusFirstStop(TabStops{ItemCount()}.After(m_input.focusPart, m_input.focusItem, step), step);
}

bool CZorPanelTitleEx::OnNavigateFirst(const Message& message) {
    const auto alive = Watch();
    // This restores the old spot through OnSetFocus; the search below then replaces it.
    SetFocus();
    if (!alive) {
        return false;
    }
    const auto chord = message.LParamAs<DWORD>();
    const TabStops stops{ItemCount()};
    const bool fromEnd = WithoutShift(chord) == ZOR_CHORD_TAB && IsBackwards(chord);
    return fromEnd ? FocusFirstStop(stops.Last(), kBackwards) : FocusFirstStop(stops.First(), kForwards);
}

/// Focuses the first stop from `stop` on that can take the focus, and tells screen readers where it is.
bool CZorPanelTitleEx::FocusFirstStop(int stop, int step) {
    const TabStops stops{ItemCount()};
    bool found = false;
    // Stepping out of the range ends the search without a find, and the false result lets TAB
    // leave the title.
    for (; !found && stop >= stops.First() && stop <= stops.Last(); stop += step) {
        const auto [part, item] = stops.SpotOf(stop);
        found = part == ZOR_PANELTITLE_ITEM ? IsUsable(ItemAt(item)) : IsPartEnabled(part);
        if (found) {
            MoveFocusTo(part, item);
        }
    }
    Send(ZOR_UM_ACC_FOCUSEVENT);
    return found;
}

bool CZorPanelTitleEx::OnTabOut() {
    OnSetFocus();
    const int part = m_input.focusPart;
    if (part == ZOR_PANELTITLE_LEADING || part == ZOR_PANELTITLE_TRAILING || ItemAt(FocusedItem())) {
        SetFocus();
    }
    return true;
}

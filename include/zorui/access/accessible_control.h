// The mixin that lets a screen reader read a window.
//
// A window class inherits it, constructs it with the address of its handle and chains its map last. To
// show items it overrides `UpdateAccName`, which calls `RemoveAllChildren` and then `AddChild` for each
// item, and `GetCurrentFocusID`; after moving its item focus it sends itself ZOR_UM_ACC_FOCUSEVENT.
//
// The map takes WM_GETOBJECT and only observes the rest: WM_CREATE, WM_SIZE, WM_SETFOCUS, WM_KILLFOCUS,
// WM_LBUTTONDOWN and the two messages below. A class that consumes the focus messages ahead of the mixin
// calls `SetAccFocused` itself.
#pragma once

#include <zorui/access/accessible_view.h>
#include <zorui/toolkit/message_map.h>

/// To a control: raise EVENT_OBJECT_FOCUS for the item that has the focus. lParam: ZOR_ACC_REFRESH_NAMES or 0.
inline constexpr UINT ZOR_UM_ACC_FOCUSEVENT = WM_USER + 4150;
inline constexpr LPARAM ZOR_ACC_REFRESH_NAMES = 1;

/// To a control, after a change of what it shows: run `UpdateAccName`.
inline constexpr UINT ZOR_UM_ACC_UPDATENAME = WM_USER + 4151;

/// The focus id that says that no item has the focus, but the window itself.
inline constexpr int ZOR_ACC_FOCUS_ON_WINDOW = -1;

/// The object id of the EVENT_SYSTEM_ALERT that new controls raise until some client has asked for it.
inline constexpr LONG ZOR_OBJID_CLIENT_PROBE = 1;

class ZORUI_API CZorUIAccControl : public zorui::CMessageMap, public CZorUIAccView {
public:
    explicit CZorUIAccControl(zorui::HostRef host);
    CZorUIAccControl(const CZorUIAccControl&) = default;
    CZorUIAccControl& operator=(const CZorUIAccControl&) = default;

    BOOL ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD mapId) override;

    /// Brings the name and the child views up to date. The mixin does not use the answer.
    virtual int UpdateAccName();
    /// The id of the child view that has the focus, or ZOR_ACC_FOCUS_ON_WINDOW.
    virtual int GetCurrentFocusID();
    /// Raises the event for the view, if `fire` is set.
    virtual void NotifyWinEvent(CZorUIAccView* view, DWORD event, BOOL fire);
    /// Returns the view with that id; without one nothing is raised.
    virtual CZorUIAccView* NotifyWinEventByID(int id, DWORD event, BOOL fire);
    /// Whether a client has answered the probe. One flag serves the process and is never cleared.
    virtual void SetClientDetected();
    virtual BOOL IsClientDetected() const;

    ~CZorUIAccControl() override;
    BOOL IsAccControl() const override;
    CZorUIAccControl* GetAccControl() override;
    const CZorUIAccControl* GetAccControl() const override;
    void OnChildChanged(BOOL added, CZorUIAccView* parent, CZorUIAccView* child) override;

    /// What the map does on WM_CREATE; a class calls it after `SubclassWindow`.
    void InitAccessibility();

    /// Null when the host has no window.
    HWND GetOwnerWindow() const;

    using CZorUIAccView::AddChild;
    using CZorUIAccView::RemoveAllChildren;
    /// Appends a view that the control owns. `rect` is in client coordinates.
    BOOL AddChild(int id, const wchar_t* name, const RECT* rect, int role, BOOL visible, BOOL enabled);
    /// Deletes those that the control owns.
    void RemoveAllChildren();

    /// Gives the view the focus mark and raises EVENT_OBJECT_FOCUS; for an unknown id, raises it for the window.
    void SetFocusedChild(int id);

    /// The child id for an event: the view's own or, for no view, the next of -1 to -20 in turn.
    int AcquireChildID(CZorUIAccView* view);
    /// The view that such a negative id stands for, or null.
    CZorUIAccView* GetAccView(int childId) const;
    void ClearEventChild(const CZorUIAccView* view);

private:
    struct EventRing {
        static constexpr int kSize = 20;
        std::array<CZorUIAccView*, kSize> views{};
        int lastSlot = -1;
    };

    LRESULT AnswerGetObject(zorui::Message& message);
    void TrackFocusGained();
    void TrackFocusLost();
    void TrackClick();
    void TrackClientArea();
    void AnnounceFocus(zorui::Message& message);
    bool MoveFocusMark(int id);

    zorui::HostRef m_host;
    zorui::Uncopied<EventRing> m_eventRing;
};

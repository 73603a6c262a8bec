#include <zorui/access/accessible_control.h>

#include <zorui/access/accessible_object.h>
#include <zorui/core/accessible_lib.h>

#include <algorithm>

using namespace zorui;

namespace {

bool g_clientDetected = false;

/// Clears the marks below `view`, but for those on the way to `kept`, by which clients find it.
/// Returns whether `kept` is at or below `view`. A nested control keeps its own marks.
bool ClearFocusMarks(const CZorUIAccView& view, const CZorUIAccView* kept = nullptr) {
    bool leadsToKept = &view == kept;
    for (int index = 0; index < view.GetChildCount(); ++index) {
        CZorUIAccView& child = *view.GetChild(index);
        if (child.IsAccControl()) {
            continue;
        }
        if (ClearFocusMarks(child, kept)) {
            leadsToKept = true;
        } else {
            child.SetAccFocused(FALSE);
        }
    }
    return leadsToKept;
}

} // namespace

CZorUIAccControl::CZorUIAccControl(HostRef host) : m_host(host) {
    SetAccRole(ROLE_SYSTEM_WINDOW);
    SetAccState(STATE_SYSTEM_DEFAULT);
}

CZorUIAccControl::~CZorUIAccControl() {
    RemoveAllChildren();
}

BOOL CZorUIAccControl::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                            DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Observe(WM_CREATE, &CZorUIAccControl::InitAccessibility)
        .On(WM_GETOBJECT, &CZorUIAccControl::AnswerGetObject)
        .Observe(WM_SETFOCUS, &CZorUIAccControl::TrackFocusGained)
        .Observe(WM_KILLFOCUS, &CZorUIAccControl::TrackFocusLost)
        .Observe(WM_SIZE, &CZorUIAccControl::TrackClientArea)
        .Observe(WM_LBUTTONDOWN, &CZorUIAccControl::TrackClick)
        .Observe(ZOR_UM_ACC_FOCUSEVENT, &CZorUIAccControl::AnnounceFocus)
        .Observe(ZOR_UM_ACC_UPDATENAME, [this] { UpdateAccName(); })
        .Handled();
}

HWND CZorUIAccControl::GetOwnerWindow() const {
    return m_host.Window().IsWindow() ? static_cast<HWND>(m_host) : nullptr;
}

void CZorUIAccControl::InitAccessibility() {
    const auto alive = m_host.Watch();
    TrackClientArea();
    if (alive && !IsClientDetected() && GetOwnerWindow()) {
        ::NotifyWinEvent(EVENT_SYSTEM_ALERT, m_host, ZOR_OBJID_CLIENT_PROBE, CHILDID_SELF);
    }
}

void CZorUIAccControl::TrackClientArea() {
    if (const CWindow owner = GetOwnerWindow()) {
        const RECT client = owner.ClientRect();
        SetAccRect(&client);
        UpdateAccName();
    }
}

// Consumed for every object id: for an answer of 0 the system supplies its own object.
LRESULT CZorUIAccControl::AnswerGetObject(Message& message) {
    const auto objectId = message.LParamAs<LONG>();
    if (objectId == OBJID_CLIENT) {
        return CZorUIAccessibleLibAuto::LresultFromObject(IID_IAccessible, message.wParam, GetAccessibleObject());
    }
    if (objectId == ZOR_OBJID_CLIENT_PROBE) {
        SetClientDetected();
    }
    return 0;
}

void CZorUIAccControl::SetClientDetected() {
    g_clientDetected = true;
}

BOOL CZorUIAccControl::IsClientDetected() const {
    return g_clientDetected;
}

// The focus

int CZorUIAccControl::GetCurrentFocusID() {
    return ZOR_ACC_FOCUS_ON_WINDOW;
}

void CZorUIAccControl::TrackFocusGained() {
    if (const CWindow owner = GetOwnerWindow()) {
        SetAccFocused(TRUE);
        ClearFocusMarks(*this);
        owner.Send(ZOR_UM_ACC_FOCUSEVENT);
    }
}

void CZorUIAccControl::TrackFocusLost() {
    SetAccFocused(FALSE);
    ClearFocusMarks(*this);
}

void CZorUIAccControl::TrackClick() {
    if (const CWindow owner = GetOwnerWindow()) {
        owner.Send(ZOR_UM_ACC_FOCUSEVENT, 0, ZOR_ACC_REFRESH_NAMES);
    }
}

void CZorUIAccControl::AnnounceFocus(Message& message) {
    const auto alive = m_host.Watch();
    if (message.lParam == ZOR_ACC_REFRESH_NAMES) {
        UpdateAccName();
    }
    if (!alive) {
        return;
    }

    const int id = GetCurrentFocusID();
    if (id == ZOR_ACC_FOCUS_ON_WINDOW) {
        NotifyWinEvent(this, EVENT_OBJECT_FOCUS, TRUE);
    } else if (MoveFocusMark(id)) {
        NotifyWinEventByID(id, EVENT_OBJECT_FOCUS, TRUE);
    }
}

void CZorUIAccControl::SetFocusedChild(int id) {
    if (MoveFocusMark(id)) {
        NotifyWinEventByID(id, EVENT_OBJECT_FOCUS, TRUE);
    } else {
        NotifyWinEvent(this, EVENT_OBJECT_FOCUS, TRUE);
    }
}

bool CZorUIAccControl::MoveFocusMark(int id) {
    CZorUIAccView* const view = GetView(id);
    if (view) {
        ClearFocusMarks(*this, view);
        view->SetAccFocused(TRUE);
    }
    return view != nullptr;
}

// Events

void CZorUIAccControl::NotifyWinEvent(CZorUIAccView* view, DWORD event, BOOL fire) {
    if (fire && GetOwnerWindow()) {
        ::NotifyWinEvent(event, m_host, OBJID_CLIENT, AcquireChildID(view));
    }
}

CZorUIAccView* CZorUIAccControl::NotifyWinEventByID(int id, DWORD event, BOOL fire) {
    CZorUIAccView* const view = GetView(id);
    if (view) {
        NotifyWinEvent(view, event, fire);
    }
    return view;
}

int CZorUIAccControl::AcquireChildID(CZorUIAccView* view) {
    if (view) {
        return view->GetID();
    }
    const int slot = (m_eventRing.lastSlot + 1) % EventRing::kSize;
    m_eventRing.lastSlot = slot;
    m_eventRing.views[slot] = nullptr;
    return -(slot + 1);
}

CZorUIAccView* CZorUIAccControl::GetAccView(int childId) const {
    return childId < 0 && childId >= -EventRing::kSize ? m_eventRing.views[-childId - 1] : nullptr;
}

void CZorUIAccControl::ClearEventChild(const CZorUIAccView* view) {
    std::ranges::replace(m_eventRing.views, view, nullptr);
}

// The tree

int CZorUIAccControl::UpdateAccName() {
    return -1;
}

BOOL CZorUIAccControl::IsAccControl() const {
    return TRUE;
}

CZorUIAccControl* CZorUIAccControl::GetAccControl() {
    return this;
}

const CZorUIAccControl* CZorUIAccControl::GetAccControl() const {
    return this;
}

void CZorUIAccControl::OnChildChanged(BOOL added, CZorUIAccView*, CZorUIAccView* child) {
    if (!added) {
        ClearEventChild(child);
    }
}

BOOL CZorUIAccControl::AddChild(int id, const wchar_t* name, const RECT* rect, int role, BOOL visible, BOOL enabled) {
    std::unique_ptr<CZorUIAccView> view{new (std::nothrow) CZorUIAccView};
    if (!view) {
        return FALSE;
    }
    view->SetID(id);
    view->SetAccName(name);
    view->SetAccRect(rect);
    view->SetAccRole(role);
    view->SetAccVisible(visible);
    view->SetAccEnabled(enabled);
    view->SetAccState(STATE_SYSTEM_DEFAULT);
    AddChild(view.release());
    return TRUE;
}

void CZorUIAccControl::RemoveAllChildren() {
    RemoveAllChildren(TRUE);
}

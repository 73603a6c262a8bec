#include <zorui/controls/rich_edit_container.h>

#include <zorui/toolkit/notify.h>

using namespace zorui;

CZorUIRichEditCon::~CZorUIRichEditCon() {
    LeaveWindow();
    DestroyEdit();
}

BOOL CZorUIRichEditCon::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                             DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain<CZorBmpWndMap>()
        .Observe(WM_CREATE, &CZorUIRichEditCon::CreateEdit)
        .Observe(WM_DESTROY, &CZorUIRichEditCon::DestroyEdit)
        .Observe(WM_SIZE, &CZorUIRichEditCon::PlaceEdit)
        .On({WM_NOTIFY, WM_COMMAND}, &CZorUIRichEditCon::ForwardThenReflect)
        .ReflectNotifications()
        .Handled();
}

void CZorUIRichEditCon::OnSubclassed() {
    CreateEdit();
}

void CZorUIRichEditCon::SetMargins(int left, int top, int right, int bottom) {
    m_margins = {left, top, right, bottom};
    PlaceEdit();
}

void CZorUIRichEditCon::CreateEdit() {
    if (!m_edit) {
        m_edit = std::make_unique<CZorUIRichEdit>();
    }
    m_edit->Create(m_hWnd, Deflated(ClientRect(), m_margins), nullptr, WS_CHILD | WS_VISIBLE, 0, GetDlgCtrlID());
}

void CZorUIRichEditCon::DestroyEdit() const {
    if (m_edit) {
        m_edit->DestroyWindow();
    }
}

void CZorUIRichEditCon::PlaceEdit() const {
    if (m_edit) {
        m_edit->MoveWindow(Deflated(ClientRect(), m_margins));
    }
}

LRESULT CZorUIRichEditCon::ForwardThenReflect(const Message& message) const {
    const auto alive = Watch();
    const auto changesHeard = [this] { return m_edit ? m_edit->m_changesHeard : 0; };
    const UINT before = changesHeard();
    const LRESULT ownersAnswer = message.SendTo(NotifyTarget(m_hWnd, m_notifyWindow));

    // An owner that reflects has told the edit of its change already.
    if (!alive || changesHeard() != before) {
        return ownersAnswer;
    }
    Message reflected = message;
    const LRESULT childsAnswer = ReflectToChild(reflected);
    return ownersAnswer != 0 ? ownersAnswer : childsAnswer;
}

#include <zorui/richtext/html_drawer.h>

#include "richtext/markup/engine.h"

#include <zorui/core/skin_manager.h>
#include <zorui/toolkit/shell.h>

#include <utility>

using namespace zorui;
using namespace zorui::markup;

namespace {

/// The repaint request tells the host which link is hot now.
void SetHotLink(Engine& engine, int hotLink) {
    if (std::exchange(engine.hotLink, hotLink) != hotLink) {
        engine.RequestRepaint(hotLink);
    }
}

} // namespace

int CZorUIHtmlDrawer::HitTestLink(const POINT* point) const {
    return m_engine->links.HitTest(point);
}

BOOL CZorUIHtmlDrawer::IsOverLink(const POINT* point) const {
    return HitTestLink(point) >= 0;
}

std::wstring CZorUIHtmlDrawer::GetHref(const POINT* point) const {
    const Link* link = m_engine->links.At(point);
    return std::wstring{link ? link->text : L""};
}

std::wstring CZorUIHtmlDrawer::GetLinkTips(const POINT* point) const {
    const Link* link = m_engine->links.At(point);
    return std::wstring{link && !link->text.empty() ? link->tips : L""};
}

std::wstring CZorUIHtmlDrawer::GetSingleLinkHref() const {
    return std::wstring{m_engine->links.Count() == 1 ? m_engine->links[0].text : L""};
}

void CZorUIHtmlDrawer::ActivateLink(int index) {
    if (!m_engine->links.Has(index) || m_engine->links[index].text.empty()) {
        return;
    }
    // The receiver may set new text or delete the engine while it reads this.
    const std::wstring target{m_engine->links[index].text};
    if (m_engine->links[index].kind == LinkKind::kHref) {
        HandleLinkClick(target.c_str(), SW_SHOW);
    } else {
        m_engine->linkNotifier.Send(reinterpret_cast<WPARAM>(target.c_str()));
    }
}

HINSTANCE CZorUIHtmlDrawer::HandleLinkClick(const wchar_t* target, int showCommand) {
    return OpenLinkWithResult(target, showCommand);
}

void CZorUIHtmlDrawer::FocusSingleLink() {
    if (m_engine->links.Count() == 1) {
        m_engine->links[0].focused = true;
        m_engine->RequestRepaint();
    }
}

void CZorUIHtmlDrawer::ClearLinkFocus() {
    for (Link& link : m_engine->links) {
        link.focused = false;
    }
    m_engine->RequestRepaint();
}

BOOL CZorUIHtmlDrawer::EnableLinkFocusRect(BOOL enable) {
    return std::exchange(m_engine->linkFocusRects, enable != FALSE);
}

BOOL CZorUIHtmlDrawer::IsLinkFocusRectEnabled() const {
    return m_engine->linkFocusRects;
}

HCURSOR CZorUIHtmlDrawer::SetLinkCursor(HCURSOR cursor) {
    m_engine->linkCursor = cursor;
    return cursor;
}

HCURSOR CZorUIHtmlDrawer::GetLinkCursor() const {
    return m_engine->linkCursor;
}

BOOL CZorUIHtmlDrawer::OnSetCursor(const POINT* point) {
    if (!point) {
        return FALSE;
    }
    const Link* link = m_engine->links.At(point);
    HCURSOR cursor = nullptr;
    if (link && !link->text.empty()) {
        cursor = m_engine->linkCursor ? m_engine->linkCursor : CZorSkinMgrUILib::GetHandCursor();
    } else if (!link && m_engine->selectionEnabled) {
        cursor = ::LoadCursorW(nullptr, IDC_IBEAM);
    }

    SetHotLink(*m_engine, link ? link->number : ZOR_HTML_NO_HOT_LINK);
    if (cursor) {
        ::SetCursor(cursor);
    }
    return cursor != nullptr;
}

void CZorUIHtmlDrawer::OnMouseLeave() {
    SetHotLink(*m_engine, ZOR_HTML_NO_HOT_LINK);
}

LRESULT CZorUIHtmlDrawer::OnKeyDown(UINT, WPARAM key, LPARAM keyData, BOOL*) {
    if (key == VK_TAB) {
        FocusSingleLink();
    } else if ((key == VK_RETURN || key == VK_SPACE) && m_engine->links.Has(0)) {
        if (::IsWindow(m_engine->owner)) {
            RemoveCharactersOfKey(m_engine->owner, key, keyData);
        }
        ActivateLink(0);
    }
    return 0;
}

void CZorUIHtmlDrawer::OnSetFocus(WPARAM, LPARAM) {
    FocusSingleLink();
}

void CZorUIHtmlDrawer::OnKillFocus() {
    const auto alive = m_engine->Watch();
    if (m_engine->selectionEnabled) {
        ClearSelection();
    }
    if (alive) {
        ClearLinkFocus();
    }
}

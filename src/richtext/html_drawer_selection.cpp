#include <zorui/richtext/html_drawer.h>

#include "richtext/markup/engine.h"

#include <zorui/toolkit/strings.h>

#include <utility>

using namespace zorui;
using namespace zorui::markup;

namespace {

constexpr std::size_t kMaxCopiedLength = 1023;

UniqueGlobal ToGlobalMemory(std::wstring_view text) {
    const std::size_t capacity = text.size() + 1;
    UniqueGlobal memory{::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, capacity * sizeof(wchar_t))};
    auto* characters = memory ? static_cast<wchar_t*>(::GlobalLock(memory.get())) : nullptr;
    if (!characters) {
        return nullptr;
    }
    CopyTruncated({characters, capacity}, text);
    ::GlobalUnlock(memory.get());
    return memory;
}

bool PutOnClipboard(HWND owner, std::wstring_view text) {
    UniqueGlobal memory = ToGlobalMemory(text);
    if (!memory || !::OpenClipboard(owner)) {
        return false;
    }
    const bool taken = ::EmptyClipboard() && ::SetClipboardData(CF_UNICODETEXT, memory.get());
    if (taken) {
        static_cast<void>(memory.release()); // The clipboard owns it now.
    }
    ::CloseClipboard();
    return taken;
}

} // namespace

BOOL CZorUIHtmlDrawer::EnableSelection(BOOL enable) {
    return std::exchange(m_engine->selectionEnabled, enable != FALSE);
}

BOOL CZorUIHtmlDrawer::IsSelectionEnabled() const {
    return m_engine->selectionEnabled;
}

BOOL CZorUIHtmlDrawer::HasSelection() const {
    return m_engine->selection.HasSelection();
}

BOOL CZorUIHtmlDrawer::ClearSelection() {
    const bool hadSelection = HasSelection();
    m_engine->selection.Clear();
    if (hadSelection) {
        m_engine->RequestRepaint();
    }
    return hadSelection;
}

int CZorUIHtmlDrawer::HitTestRun(int x, int y) const {
    return m_engine->selection.HitTestRun({x, y});
}

int CZorUIHtmlDrawer::SelectRange(int x, int y, int startRun, int startChar, int endRun, int endChar) {
    const int hit = HitTestRun(x, y);
    if (hit >= 0) {
        m_engine->selection.SelectRange({startRun, startChar}, {endRun, endChar});
    }
    m_engine->RequestRepaint();
    return hit;
}

BOOL CZorUIHtmlDrawer::GetSelectedText(wchar_t* buffer, int size) const {
    if (!buffer || size < 1) {
        return FALSE;
    }
    const std::wstring text = m_engine->selection.SelectedText();
    CopyTruncated({buffer, static_cast<std::size_t>(size)}, text);
    return !text.empty();
}

BOOL CZorUIHtmlDrawer::CopySelection() const {
    if (!m_engine->selectionEnabled || !::IsWindow(m_engine->owner)) {
        return FALSE;
    }
    const std::wstring text = m_engine->selection.SelectedText();
    const std::size_t length = kMaxCopiedLength - (SplitsPair(text, kMaxCopiedLength) ? 1 : 0);
    return !text.empty() && PutOnClipboard(m_engine->owner, text.substr(0, length));
}

void CZorUIHtmlDrawer::OnLButtonDown(const POINT* point) {
    if (!m_engine->selectionEnabled) {
        return;
    }
    const auto alive = m_engine->Watch();
    ClearSelection();
    if (!alive || !point) {
        return;
    }
    m_engine->dragAnchor = *point;
    if (const auto caret = m_engine->selection.CharFromPoint(m_engine->owner, *point)) {
        ::SetCaretPos(caret->x, caret->y);
    }
    if (::IsWindow(m_engine->owner)) {
        ::SetCapture(m_engine->owner);
    }
}

void CZorUIHtmlDrawer::OnMouseMove(const POINT* point) {
    if (point && m_engine->selectionEnabled && m_engine->dragAnchor && m_engine->selection.HasRuns()) {
        m_engine->selection.UpdateSelection(m_engine->owner, *m_engine->dragAnchor, *point);
        m_engine->RequestRepaint();
    }
}

void CZorUIHtmlDrawer::OnLButtonUp(const POINT* point) {
    if (!point) {
        return;
    }
    const auto alive = m_engine->Watch();
    ActivateLink(HitTestLink(point));
    if (alive && std::exchange(m_engine->dragAnchor, std::nullopt) && ::IsWindow(m_engine->owner)) {
        ::ReleaseCapture();
    }
}

void CZorUIHtmlDrawer::OnLButtonDblClk(const POINT* point) {
    if (!m_engine->selectionEnabled) {
        return;
    }
    const auto alive = m_engine->Watch();
    ClearSelection();
    if (!alive) {
        return;
    }
    if (point) {
        m_engine->selection.SelectRun(HitTestRun(point->x, point->y));
        ::SetCaretPos(-1, -1);
    }
    m_engine->RequestRepaint();
}

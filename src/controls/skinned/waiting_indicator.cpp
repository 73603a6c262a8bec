#include <zorui/controls/waiting_indicator.h>

#include "controls/centered_markup.h"

#include <zorui/toolkit/gdi.h>
#include <zorui/toolkit/strings.h>

#include <climits>

using namespace zorui;

namespace {

constexpr int kTextGap = 2;

/// Smoothed text would blend with the buffer's key colour and keep magenta fringes.
void EraseBuffer(const Message& prePaint) {
    Send(prePaint.window, WM_ERASEBKGND, prePaint.DC());
}

} // namespace

WindowClass CZorUIControlAnimateWaiting::GetWindowClass() const {
    return {.name = L"CZorUIControlAnimateWaiting"};
}

BOOL CZorUIControlAnimateWaiting::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam,
                                                       LRESULT& result, DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId)
        .Chain<CZorBmpWndMap>()
        .Observe(ZOR_UM_BMPWND_PREPAINT, &EraseBuffer)
        .On(ZOR_UM_BMPWND_PAINTCONTENT, &CZorUIControlAnimateWaiting::PaintFrame)
        .Observe(WM_TIMER, &CZorUIControlAnimateWaiting::OnTimer)
        .Observe(WM_DESTROY, &CZorUIControlAnimateWaiting::Reset)
        .Handled();
}

// Settings

BOOL CZorUIControlAnimateWaiting::SetMargins(int left, int top, int right, int bottom) {
    m_content.margins = {left, top, right, bottom};
    return TRUE;
}

BOOL CZorUIControlAnimateWaiting::GetMargins(RECT* margins) const {
    StoreIfAsked(margins, m_content.margins);
    return TRUE;
}

BOOL CZorUIControlAnimateWaiting::SetFrameRange(int first, int last) {
    if (!m_content.frames) {
        return FALSE;
    }
    const int count = ImageCount(m_content.frames);
    if (last == ZOR_WAITING_LAST_FRAME) {
        last = count - 1;
    }
    if (first >= 0 && first < count) {
        m_content.first = m_content.current = first;
    }
    if (last >= 0 && last < count) {
        m_content.last = last;
    }
    return TRUE;
}

BOOL CZorUIControlAnimateWaiting::GetFrameRange(int* first, int* last) const {
    if (!m_content.frames) {
        return FALSE;
    }
    StoreIfAsked(first, m_content.first);
    StoreIfAsked(last, m_content.last);
    return TRUE;
}

// Texts

BOOL CZorUIControlAnimateWaiting::AddText(const wchar_t* markup) {
    if (ViewOf(markup).empty()) {
        return FALSE;
    }
    m_content.texts.emplace_back(markup);
    return TRUE;
}

BOOL CZorUIControlAnimateWaiting::RemoveAllTexts() {
    m_content.texts.clear();
    m_content.fixedText.clear();
    return TRUE;
}

SIZE CZorUIControlAnimateWaiting::Measure(const std::wstring& markup) {
    SIZE size{};
    m_drawer.PreMeasure(ClientDC{m_hWnd}, markup.c_str(), &size);
    return size;
}

BOOL CZorUIControlAnimateWaiting::GetMaxTextSize(SIZE* size) {
    if (!IsWindow()) {
        return FALSE;
    }
    SIZE widest{};
    for (const std::wstring& text : m_content.texts) {
        if (const SIZE measured = Measure(text); measured.cx > widest.cx) {
            widest = measured;
        }
    }
    return StoreIfAsked(size, {widest.cx + ImageSize(m_content.frames).cx, widest.cy});
}

// Running

UINT_PTR CZorUIControlAnimateWaiting::Start(UINT interval, int first, int last) {
    m_stopped = false;
    SetFrameRange(first, last);
    return SetTimer(ZOR_WAITING_TIMER, interval);
}

BOOL CZorUIControlAnimateWaiting::Stop() {
    KillTimer(ZOR_WAITING_TIMER);
    m_stopped = true;
    return TRUE;
}

int CZorUIControlAnimateWaiting::ShowText(int frame, const wchar_t* markup) {
    if (!IsWindow()) {
        return -1;
    }
    Stop();
    m_content.fixedText = ViewOf(markup);
    m_content.current = frame;
    Invalidate();
    return Measure(m_content.fixedText).cx;
}

void CZorUIControlAnimateWaiting::OnTimer(const Message& message) {
    if (message.TimerId() != ZOR_WAITING_TIMER || (m_content.frames && ImageCount(m_content.frames) == 0)) {
        return;
    }
    int next = m_content.current < INT_MAX ? m_content.current + 1 : 0;
    if (m_content.frames) {
        next %= m_content.last + 1;
        next = next == 0 ? m_content.first : next;
    }
    m_content.current = next;
    Invalidate();
}

// Painting

const std::wstring* CZorUIControlAnimateWaiting::CurrentText() const {
    if (m_stopped) {
        return &m_content.fixedText;
    }
    const auto& texts = m_content.texts;
    return texts.empty() || m_content.current < 0 ? nullptr : &texts[m_content.current % texts.size()];
}

void CZorUIControlAnimateWaiting::PaintFrame(const Message& message) {
    const RECT area = Deflated(ClientRect(), m_content.margins);
    RECT image{area.left, area.top, area.left, area.bottom};
    if (m_content.frames && m_content.current >= 0) {
        if (m_content.current >= ImageCount(m_content.frames)) {
            return;
        }
        const SIZE size = ImageSize(m_content.frames);
        image = RectAt({area.left, area.top + (Height(area) - size.cy) / 2}, size);
        ::ImageList_DrawEx(m_content.frames, m_content.current, message.DC(), image.left, image.top, size.cx, size.cy,
                           CLR_NONE, CLR_NONE, ILD_TRANSPARENT);
    }
    if (const std::wstring* text = CurrentText()) {
        DrawMarkupAtVCenter(m_drawer, message.DC(), *text,
                            {image.right + kTextGap, image.top, area.right, image.bottom});
    }
}

#include <zorui/richtext/html_drawer.h>

#include "richtext/markup/entities.h"
#include "richtext/markup/pass.h"

#include <zorui/toolkit/strings.h>

#include <utility>

using namespace zorui;
using namespace zorui::markup;

CZorUIHtmlDrawer::CZorUIHtmlDrawer() : m_engine(std::make_unique<Engine>()) {}

CZorUIHtmlDrawer::CZorUIHtmlDrawer(const CZorUIHtmlDrawer& other)
    : m_engine(std::make_unique<Engine>(*other.m_engine)) {}

CZorUIHtmlDrawer& CZorUIHtmlDrawer::operator=(const CZorUIHtmlDrawer& other) {
    *m_engine = *other.m_engine;
    return *this;
}

CZorUIHtmlDrawer::~CZorUIHtmlDrawer() = default;

BOOL CZorUIHtmlDrawer::Reset() {
    SetResourceModule(nullptr);
    m_engine->resources.SetOwnList(nullptr);
    m_engine->objectImages.clear();
    m_engine->drawnTexts = {};
    m_engine->selection = {};
    return TRUE;
}

// Measuring and drawing

void CZorUIHtmlDrawer::PreMeasure(HDC dc, const wchar_t* markup, SIZE* size) {
    if (!dc || !markup || !size) {
        return;
    }
    *size = m_engine->Measure(dc, markup);
    m_engine->measurement = Measurement{markup, ::GetDeviceCaps(dc, LOGPIXELSY), *size};
}

void CZorUIHtmlDrawer::MeasureIfChanged(HDC dc, const wchar_t* markup, SIZE* size) {
    if (!dc || !markup || !size) {
        return;
    }
    const auto& last = m_engine->measurement;
    if (last && last->markup == markup && last->pixelsPerInch == ::GetDeviceCaps(dc, LOGPIXELSY)) {
        *size = last->size;
    } else {
        PreMeasure(dc, markup, size);
    }
}

void CZorUIHtmlDrawer::DrawInRect(HDC dc, const RECT* rect) {
    if (dc && rect) {
        m_engine->Draw(dc, *rect);
    }
}

void CZorUIHtmlDrawer::DrawAtVCenter(HDC dc, const wchar_t* markup, int left, int top, int right, int bottom) {
    SIZE size{};
    PreMeasure(dc, markup, &size);
    if (size != SIZE{}) {
        const int y = Saturate(top + (std::int64_t{bottom} - top) / 2 - size.cy / 2);
        m_engine->Draw(dc, {left, y, right, y + size.cy});
    }
}

void CZorUIHtmlDrawer::DrawAt(HDC dc, const wchar_t* markup, const POINT* origin) {
    if (!origin) {
        return;
    }
    SIZE size{};
    PreMeasure(dc, markup, &size);
    if (size != SIZE{}) {
        m_engine->Draw(dc, RectAt({Saturate(origin->x), Saturate(origin->y)}, size));
    }
}

int CZorUIHtmlDrawer::GetDrawnText(wchar_t* buffer, int size) const {
    if (!buffer || size < 1) {
        return 0;
    }
    const auto pieces = m_engine->drawnTexts.Distinct();
    std::wstring joined;
    for (const std::wstring_view piece : pieces) {
        joined += joined.empty() ? L"" : L" ";
        joined += piece;
    }
    CopyTruncated({buffer, static_cast<std::size_t>(size)}, joined);
    return static_cast<int>(pieces.size());
}

void CZorUIHtmlDrawer::SetMaxWidth(int width) {
    if (std::exchange(m_engine->maxWidth, width) != width) {
        m_engine->measurement.reset();
    }
}

int CZorUIHtmlDrawer::GetMaxWidth() const {
    return m_engine->maxWidth;
}

void CZorUIHtmlDrawer::EnableControlChars(BOOL enable) {
    m_engine->controlCharsAsTags = enable;
    m_engine->measurement.reset();
}

std::wstring CZorUIHtmlDrawer::DecodeEntities(const std::wstring& markup) {
    return markup::DecodeEntities(markup);
}

std::wstring CZorUIHtmlDrawer::EncodeEntities(const std::wstring& text) {
    return markup::EncodeEntities(text);
}

// Colours

void CZorUIHtmlDrawer::EnableColor(BOOL enable) {
    m_engine->palette.enabled = enable;
}

void CZorUIHtmlDrawer::SetDisabledColor(COLORREF color) {
    m_engine->palette.disabledColor = color;
}

COLORREF CZorUIHtmlDrawer::GetColor(const wchar_t* name, COLORREF fallback) const {
    const Palette& palette = m_engine->palette;
    return name ? palette.Ink(palette.FindName(name).value_or(fallback)) : fallback;
}

COLORREF CZorUIHtmlDrawer::ParseColor(const std::wstring& value, COLORREF fallback) const {
    return Palette::IsName(value) ? GetColor(value.c_str(), fallback) : m_engine->palette.ParseColor(value, fallback);
}

// Style sheet

void CZorUIHtmlDrawer::SetCssText(const wchar_t* text) {
    m_engine->SetStyleSheet(text ? StyleSheet{text} : StyleSheet::BuiltIn());
}

std::wstring CZorUIHtmlDrawer::GetCssText() const {
    return m_engine->styleSheet.Text();
}

void CZorUIHtmlDrawer::SetDefaultCss() {
    SetCssText(nullptr);
}

void CZorUIHtmlDrawer::LoadCssFromResource(UINT id, const wchar_t* modulePath) {
    m_engine->SetStyleSheet(StyleSheet{LoadMarkupString(static_cast<int>(id), ViewOf(modulePath))});
}

void CZorUIHtmlDrawer::SetTextStyle(const wchar_t* selector, const wchar_t* declarations) {
    if (selector && declarations) {
        m_engine->styleSheet.Set(selector, declarations);
        m_engine->measurement.reset();
    }
}

void CZorUIHtmlDrawer::RemoveTextStyle(const wchar_t* selector) {
    if (selector) {
        m_engine->styleSheet.Remove(selector);
        m_engine->measurement.reset();
    }
}

int CZorUIHtmlDrawer::GetLengthValue(const std::wstring& value, int base, BOOL allowHtmlSizes) const {
    const ClientDC screen{nullptr};
    Pass pass{*m_engine, screen, Mode::kMeasure};
    return markup::GetLengthValue(value, base, pass.canvas, allowHtmlSizes);
}

// Messages to the host

void CZorUIHtmlDrawer::SetRedrawNotify(HWND window, UINT message, LPARAM lParam) {
    m_engine->redrawNotifier = Notifier::To(window, message, lParam);
}

void CZorUIHtmlDrawer::SetLinkNotify(HWND window, UINT message, LPARAM lParam) {
    m_engine->linkNotifier = Notifier::To(window, message, lParam);
}

LPARAM CZorUIHtmlDrawer::SetPositionNotify(HWND window, UINT message, LPARAM lParam) {
    m_engine->positionNotifier = Notifier::To(window, message, lParam);
    return m_engine->positionNotifier.lParam;
}

LRESULT CZorUIHtmlDrawer::NotifyPosition(WORD x, WORD y) const {
    return m_engine->positionNotifier.Send(MAKEWPARAM(x, y)).value_or(-1);
}

HWND CZorUIHtmlDrawer::SetOwnerWnd(HWND window) {
    return std::exchange(m_engine->owner, window);
}

HWND CZorUIHtmlDrawer::GetOwnerWnd() const {
    return m_engine->owner;
}

#include "bench.h"

#include "support/canvas.h"
#include "support/leaks.h"

#include <zorui/richtext/html_drawer.h>
#include <zorui/toolkit/gdi.h>

#include <iterator>
#include <string>

using namespace zorui;

namespace {

constexpr int kWords = 5000;
constexpr int kWidth = 400;

std::wstring Word(int index) {
    static constexpr const wchar_t* kVocabulary[] = {L"the",  L"meeting", L"starts", L"in",     L"five",  L"minutes,",
                                                     L"with", L"slides",  L"and",    L"shared", L"notes."};
    return kVocabulary[(index + index / 13) % std::size(kVocabulary)];
}

std::wstring Plain(int index) {
    return Word(index) + L' ';
}

std::wstring EveryTenthStyled(int index) {
    const std::wstring tag{L"biu"[index / 10 % 3]};
    return index % 10 == 9 ? L"<" + tag + L">" + Word(index) + L"</" + tag + L"> " : Plain(index);
}

std::wstring Link(int index) {
    return L"<a msg=" + std::to_wstring(index) + L">" + Word(index) + L"</a> ";
}

std::wstring TableRow(int index) {
    return (index == 0 ? L"<table border=1>" : L"") + (L"<tr><td>" + std::to_wstring(index)) + L"</td><td>" +
           Word(index) + L"</td></tr>";
}

using Item = std::wstring (*)(int index);

std::wstring Joined(Item item, int count) {
    std::wstring text;
    for (int index = 0; index < count; ++index) {
        text += item(index);
    }
    return text;
}

/// Its canvas is high enough for all of the text, so that no drawing is clipped away.
class Document {
public:
    Document(Item item, int count)
        : m_markup(Joined(item, count)), m_canvas(SIZE{kWidth, Measure(ClientDC{nullptr}).cy}) {}

    CZorUIHtmlDrawer& Drawer() { return m_drawer; }
    HDC DC() const { return m_canvas; }

    void MeasureAndDraw() {
        const RECT bounds{0, 0, kWidth, Measure(m_canvas).cy};
        m_drawer.DrawInRect(m_canvas, &bounds);
    }

private:
    SIZE Measure(HDC dc) {
        SIZE size{};
        m_drawer.SetMaxWidth(kWidth);
        m_drawer.PreMeasure(dc, m_markup.c_str(), &size);
        return size;
    }

    CZorUIHtmlDrawer m_drawer;
    std::wstring m_markup;
    testing::Canvas m_canvas;
};

double AgainstDrawText(Item item) {
    Document document{item, kWords};
    const std::wstring text = Joined(Plain, kWords);
    const UniqueFont font{::CreateFontW(13, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, L"Tahoma")};
    const ScopedTextStyle style{document.DC(), font.get(), 0};
    const auto drawText = [&] {
        RECT bounds{0, 0, kWidth, 0};
        ::DrawTextW(document.DC(), text.c_str(), -1, &bounds, DT_CALCRECT | DT_WORDBREAK);
        ::DrawTextW(document.DC(), text.c_str(), -1, &bounds, DT_WORDBREAK);
    };
    return bench::Ratio([&] { document.MeasureAndDraw(); }, drawText);
}

double TenTimes(Item item, int count) {
    Document many{item, 10 * count};
    Document few{item, count};
    many.Drawer().EnableSelection(TRUE);
    few.Drawer().EnableSelection(TRUE);
    return bench::Ratio([&] { many.MeasureAndDraw(); }, [&] { few.MeasureAndDraw(); });
}

double SelectableMegabytes() {
    const std::wstring markup = Joined(EveryTenthStyled, kWords);
    const testing::Canvas canvas{SIZE{kWidth, 100}};
    const std::size_t before = testing::CountHeapBytes();
    CZorUIHtmlDrawer drawer;
    drawer.SetMaxWidth(kWidth);
    drawer.EnableSelection(TRUE);
    const POINT origin{};
    drawer.DrawAt(canvas, markup.c_str(), &origin);
    return static_cast<double>(testing::CountHeapBytes() - before) / (1024 * 1024);
}

const bench::Row plain{"markup: 5,000 plain words / DrawText", 1.0, [] { return AgainstDrawText(Plain); }};
const bench::Row styled{"markup: 5,000 words, every tenth styled / DrawText", 1.5,
                        [] { return AgainstDrawText(EveryTenthStyled); }};
const bench::Row words{"markup: 10 times the words", 12, [] { return TenTimes(Plain, kWords / 10); }};
const bench::Row links{"markup: 10 times the links", 12, [] { return TenTimes(Link, 500); }};
const bench::Row rows{"markup: 10 times the table rows", 12, [] { return TenTimes(TableRow, 50); }};
const bench::Row memory{"markup: MB for 5,000 selectable words", 2, SelectableMegabytes};

} // namespace

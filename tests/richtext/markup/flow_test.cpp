/*
 * Checks how markup is broken into lines, measured, aligned and painted, by drawing on the
 * fixture's canvas and reading the result back. Sizes come from Measure or Draw, the pieces of
 * text and their order from Drawn, and positions from the bounds of a colour. Expected values are
 * mostly computed from TextWidth and LineHeight, so they hold for whatever body font is installed.
 * The drawer keeps its maximum width and styles between calls, so the order of the calls within a
 * test matters.
 */
#include "markup_fixture.h"

#include <zorui/c_api.h>

namespace {

/// Text on red, so that its rectangles can be read from the canvas.
const std::wstring kOnRed = L"<font bkgnd=red color=red>";

// Samples only the top pixel row of the line, where the red background shows in each column that
// text covers. It assumes that all lines above are LineHeight tall. UnionRect ignores an empty
// rectangle, so the first red column starts the bounds, and a line without red gives an empty one.
RECT LineBounds(const Canvas& canvas, int line) {
    RECT bounds{};
    const int y = line * LineHeight();
    for (int x = 0; x < canvas.Bounds().right; ++x) {
        const RECT column = RectAt({x, y}, {1, LineHeight()});
        if (canvas.At(x, y) == kRed) {
            ::UnionRect(&bounds, &bounds, &column);
        }
    }
    return bounds;
}

} // namespace

TEST_CASE_FIXTURE(MarkupFixture, "markup: the measured size, and where the one-call forms draw") {
    // The odd starting size tells "left alone" from "set to zero": null markup does not touch it,
    // a lone carriage return gives 0 by 0, and an unknown tag by itself 1 by 1.
    SIZE size{7, 7};
    drawer.PreMeasure(canvas, nullptr, &size);
    CHECK(size == SIZE{7, 7});
    drawer.PreMeasure(canvas, L"\r", &size);
    CHECK(size == SIZE{0, 0});
    drawer.PreMeasure(canvas, L"<what>", &size);
    CHECK(size == SIZE{1, 1});

    // The 10 pixel image is centred in a height of 21, and (21 - 10) / 2 rounds down to 5.
    drawer.DrawAtVCenter(canvas, L"<ilst index=0>", 3, 0, 100, 21);
    CHECK(canvas.BoundsOf(kRed) == RECT{3, 5, 13, 15});
    const POINT origin{40, 50};
    drawer.DrawAt(canvas, L"<ilst index=2>", &origin);
    CHECK(canvas.BoundsOf(kBlue) == RECT{40, 50, 50, 60});

    drawer.SetMaxWidth(100);
    CHECK(Measure(L"<ilst width=300>") == SIZE{100, LineHeight() + 10});

    Draw(L"one<br>two<br>one");
    // Room for five characters and the terminator, so the text is cut inside "two". The separator
    // between pieces takes one of the five.
    wchar_t text[6];
    CHECK(drawer.GetDrawnText(text, 6) == 2);
    CHECK(std::wstring{text} == L"one t");
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: breaks, tabs and rules") {
    const int x = TextWidth(L"x");
    const int line = LineHeight();
    // Tab stops are 32 pixels apart: one tab and then two reach 96. A rule adds 8 pixels to its
    // thickness, so size 3 takes 11 and the default of 1 takes 9. A closing br breaks nothing.
    const struct {
        const wchar_t* markup;
        SIZE size;
    } cases[] = {
        {L"x<br>x", {x, 2 * line}},
        {L"x<br=2>x", {x, 3 * line}},
        {L"x</br>", {x, line}},
        {L"<br>", {0, line}},
        {L"x<t>", {32, line}},
        {L"<t><t=2>", {96, line}},
        {L"<hr width=40 size=3>", {40, 11}},
        {L"<t><br><hr>", {33, line + 9}},
    };
    for (const auto& [markup, size] : cases) {
        CHECK(Measure(markup) == size);
    }

    // Half of 200 is 100. The rule has 4 of its 8 spare pixels above it, so it is painted in row
    // 4.
    Draw(L"<hr width=50% color=red>", 200);
    CHECK(canvas.BoundsOf(kRed) == RECT{0, 4, 100, 5});
    drawer.SetTextStyle(L"hr", L"color:blue");
    Draw(L"<right><hr width=20>", 200);
    CHECK(canvas.BoundsOf(kBlue) == RECT{180, 4, 200, 5});
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: lines wrap after a break character, and inside a word only when they must") {
    // `roomFor` is the text whose width becomes the limit, and `pieces` has a space between the
    // parts drawn. A space or comma that no longer fits stays with the word before it. With room
    // for only an "i", each line still takes one character, a full stop stays with its letter, and
    // a surrogate pair is not split.
    const struct {
        const wchar_t* markup;
        const wchar_t* roomFor;
        const wchar_t* pieces;
        int lines;
    } cases[] = {
        {L"aaa bbb", L"aaa b", L"aaa bbb", 2},
        {L"aaa   bbb", L"aaa", L"aaa bbb", 2},
        {L"aaa,bbb", L"aaa", L"aaa, bbb", 2},
        {L"aaaabb", L"aaaa", L"aaaa bb", 2},
        {L"WM.", L"i", L"W M.", 2},
        {L"a<z>bbbb", L"bbbb", L"a bbbb", 2},
        {L"aa<z> bbbb", L"bbbb", L"aa bbbb", 2},
        {L"aaa <z>'", L"aaa'", L"aaa '", 2},
        {L"\U0001F600\U0001F601", L"i", L"\U0001F600 \U0001F601", 2},
        {L"<center>aaaabb", L"aaaa", L"aaaa bb", 2},
    };
    for (const auto& [markup, roomFor, pieces, lines] : cases) {
        CAPTURE(std::wstring{markup});
        drawer.SetMaxWidth(TextWidth(roomFor));
        CHECK(Draw(markup).cy == lines * LineHeight());
        CHECK(Drawn() == pieces);
    }
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: East Asian languages fill the line instead of moving a word down") {
    // 2052 is Chinese (China) and 1041 Japanese. The limit is the width of "1234", yet the
    // ideographic full stop stays on the line that it ends instead of starting the next.
    const struct {
        LANGID language;
        const wchar_t* markup;
        const wchar_t* pieces;
    } cases[] = {
        {2052, L"1<z>23456", L"1 2345 6"},
        {2052, L"1234\u30025", L"1234\u3002 5"},
        {2052, L"1$.2345", L"1$. 2345"},
        {1041, L"1.23456", L"1.234 56"},
    };
    for (const auto& [language, markup, pieces] : cases) {
        ZorUI_SetCurLangID(language);
        // Drops the limit of the row before, so that "1234" is not measured against it.
        drawer.SetMaxWidth(0);
        drawer.SetMaxWidth(Measure(L"1234").cx);
        Draw(markup);
        CHECK(Drawn() == pieces);
    }
    // The language is set outside the drawer and would otherwise carry over into later tests.
    ZorUI_SetCurLangID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: each line is aligned by its own width") {
    const int width = TextWidth(L"word");
    Draw(kOnRed + L"<center>word</center><br><right>word</right><br>word", 100);
    CHECK(LineBounds(canvas, 0).left == (100 - width) / 2);
    CHECK(LineBounds(canvas, 1).right == 100);
    CHECK(LineBounds(canvas, 2).right == width);

    // Wrapping goes by the maximum width, but alignment by the 200 pixels drawn into. The space at
    // the break does not count, so "word" itself ends at 200.
    drawer.SetMaxWidth(width + 2);
    Draw(kOnRed + L"<right>word i", 200);
    CHECK(LineBounds(canvas, 0) == RECT{200 - width, 0, 200, LineHeight()});
    CHECK(LineBounds(canvas, 1).left == 200 - TextWidth(L"i"));
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: justification stretches wrapped lines to the edge, and no others") {
    // One pixel too narrow for the four pairs, so "dd" moves down. The second line, "dd bb cc", is
    // stretched across three runs of text. The third ends at a br and the fourth ends the text, so
    // both keep their natural width.
    const int width = TextWidth(L"aa bb cc dd") - 1;
    drawer.SetMaxWidth(width);
    Draw(kOnRed + L"<justify>aa bb cc dd <u>bb</u> cc <z>aa b<br>c d");
    CHECK(LineBounds(canvas, 0).right == width);
    CHECK(LineBounds(canvas, 1).right == width);
    CHECK(LineBounds(canvas, 2).right == TextWidth(L"aa b"));
    CHECK(LineBounds(canvas, 3).right == TextWidth(L"c d"));
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: vertical alignment places text and images within the line") {
    const TEXTMETRICW font = FontMetrics(BodyFont().get());
    // The 40 pixel image stands on the baseline and the font's descent hangs below it, which gives
    // the line its height. Red then marks the text, and blue the 10 pixel image that is being
    // aligned.
    const int line = 40 + font.tmDescent;
    const struct {
        const wchar_t* tag;
        int textTop;
        int imageTop;
    } cases[] = {
        {L"<top>", 0, 0},
        {L"<middle>", (line - font.tmHeight) / 2, (line - 10) / 2},
        {L"<bottom>", line - font.tmAscent, line - 10},
        {L"<baseline>", 40 - font.tmAscent, 30},
    };
    for (const auto& [tag, textTop, imageTop] : cases) {
        CHECK(Draw(kOnRed + L"<ilst index=1 height=40>" + tag + L"x<ilst index=2>").cy == line);
        CHECK(canvas.BoundsOf(kRed).top == textTop);
        CHECK(canvas.BoundsOf(kBlue).top == imageTop);
    }
}

TEST_CASE_FIXTURE(MarkupFixture, "markup: a colour moves no glyph") {
    // A colour tag splits a line into separate runs. Rounding each run's width, or sharing out the
    // justified space run by run, would shift the glyphs after it. The pairs put such splits
    // inside sentences, links, bold text, table cells and justified lines.
    const struct {
        const wchar_t* plain;
        const wchar_t* coloured;
    } cases[] = {
        {L"is recorded", L"is <font color=red>recorded</font>"},
        {L"the meeting is recorded.", L"the meeting is <font color=#C03030>recorded</font>."},
        {L"see the notes of the meeting", L"see <a href=x>the notes</a> of the meeting"},
        {L"<b>the meeting is recorded</b>", L"<b>the meeting <font color=green>is</font> recorded</b>"},
        {L"<table><tr><td>it is recorded</td><td>we met</td></tr></table>",
         L"<table><tr><td>it <font color=blue>is</font> recorded</td><td><font color=red>we</font> met</td></tr>"
         L"</table>"},
        {L"from the module is recorded",
         L"<font color=red><string iddll=10 srcdll=markup_pictures.dll></font> is recorded"},
        {L"<justify>the notes of the meeting that is recorded and shared with all",
         L"<justify>the notes of the <font color=red>meeting</font> that is recorded and shared with all"},
        {L"<justify>the notes of the meeting that is recorded and shared with all of us today",
         L"<justify><font color=red>the notes of the meeting that is recorded and</font> shared with all of us today"},
    };
    drawer.SetMaxWidth(200);
    for (const auto& [plain, coloured] : cases) {
        CAPTURE(std::wstring{coloured});
        Draw(plain);
        // Copied before the second draw replaces the picture on the same canvas.
        const std::vector<int> columns = canvas.InkColumns();
        Draw(coloured);
        CHECK(canvas.InkColumns() == columns);
    }
}
